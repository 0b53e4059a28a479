#!/usr/bin/python3
"""Builds the game's pack from the sources beside this file.

    build.py OUT         writes the pack under OUT/res and touches OUT/.stamp when it succeeds
    build.py OUT --sheets also draws a contact sheet of every atlas and picture under OUT/sheets
    build.py --self-test checks that bad sources are refused, naming file and row

Every refusal is printed as "file:row: what is wrong"; nothing is stamped then.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from builder import fonts, maps, tables  # noqa: E402
from builder.art import make as art  # noqa: E402
from builder.errors import BuildRefused, Problems  # noqa: E402
from builder.output import Pack  # noqa: E402
from builder import sound  # noqa: E402

PRACTICE_HOST, PRACTICE_PORT = "127.0.0.1", 5556


def build(source_root, out_root, sheets=False):
    problems = Problems()
    pack = Pack(os.path.join(out_root, "res"))
    loaded = tables.load(source_root, problems)
    problems.raise_any()
    boards = maps.load(source_root, loaded, problems)
    tables.check(loaded, problems)
    problems.raise_any()
    tables.write(pack, loaded, problems)
    tables.server_address(pack, PRACTICE_HOST, PRACTICE_PORT)
    maps.write(pack, boards)
    fonts.copy(pack)
    sound.build(pack, source_root, loaded, problems)
    art.build(pack, out_root, loaded, problems, sheets=sheets)
    problems.raise_any()
    return pack


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", nargs="?")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--sheets", action="store_true", help="also draw a contact sheet of each atlas under OUT/sheets")
    args = parser.parse_args()
    if args.self_test:
        from builder import selftest
        return selftest.run(HERE)
    if not args.out:
        parser.error("name the folder to build the pack in")
    try:
        build(HERE, args.out, sheets=args.sheets)
    except BuildRefused as refused:
        print(refused, file=sys.stderr)
        return 1
    with open(os.path.join(args.out, ".stamp"), "w") as stamp:
        stamp.write("built\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
