"""The packaged tables: read from content/tables/, derived where a rule is clearer than rows, checked."""
import os

from . import curves, references, talk, triggers
from .checks import check_keys, check_placeholders, placeholders
from .csvfiles import packaged, read_source
from .schema import BY_NAME, FIGHT_REPORTS, TABLES
from .uikeys import KEYS

DERIVED = {
    "LvlExp": curves.level_experience,
    "DataInfo": curves.hall_costs,
    "MoneyToGold": curves.gold_exchange,
    "ConsoInfo": curves.strengthening,
}
TALK_TABLES = ("mobologInfo", "monologConfig", "mobologTrigger")
TALK_COLUMNS = {"trigger": "int", "slot": "int", "kind": "int", "text": "text"}
# Source columns that the pack does not carry: the name under which the practice server knows a code.
NOTES = {"ErrorDescriptionInfo": ("name",)}
# Texts that the game shows as they are; a '%' in them would be printed literally at best.
PLAIN_TEXTS = {"ErrorDescriptionInfo": "text", "HeroInfo": "name", "ItemInfo": "name", "cardInfo": "name"}
BUILDING_DESCRIPTION = "sss"


def source_name(root, name):
    return os.path.join(root, "tables", name + ".csv"), f"content/tables/{name}.csv"


def load(root, problems):
    """Every table by name, as rows of named values."""
    tables = {}
    for table in TABLES + FIGHT_REPORTS:
        if table.name in DERIVED or table.name in TALK_TABLES:
            continue
        path, display = source_name(root, table.name)
        if not os.path.exists(path):
            problems.add(display, 0, "the source table is missing")
            tables[table.name] = []
            continue
        tables[table.name] = read_source(path, display, problems, dict(table.columns), NOTES.get(table.name, ()))
    for name, rule in DERIVED.items():
        tables[name] = rule()
    path, display = source_name(root, "talk")
    rows = read_source(path, display, problems, TALK_COLUMNS)
    tables["mobologInfo"], tables["monologConfig"], tables["mobologTrigger"] = talk.expand(rows, problems)
    return tables


def check(tables, problems):
    for table in TABLES + FIGHT_REPORTS:
        check_keys(problems, table, tables[table.name])
    texts = {row.get("key"): row for row in tables["uiinfo"]}
    for key, args in KEYS.items():
        if key not in texts:
            problems.add("content/tables/uiinfo.csv", 0, f"no row for the key '{key}', which the game looks up")
        else:
            check_placeholders(problems, texts[key], "text", args)
    for row in tables["BuildInfo"]:
        check_placeholders(problems, row, "description", BUILDING_DESCRIPTION)
    for name, column in PLAIN_TEXTS.items():
        for row in tables[name]:
            if placeholders(row.get(column, "")):
                problems.add(row.where, row.line, f"'{column}' is shown as it stands and may hold no placeholder")
    for row in tables["Dirty"]:
        if not row.get("word"):
            problems.add(row.where, row.line, "an empty word")
    references.check(tables, problems)
    triggers.check(tables, problems)


def write(pack, tables, problems):
    for table in TABLES + FIGHT_REPORTS:
        pack.write(table.path, packaged(table, tables[table.name], problems))


def server_address(pack, host, port):
    """The server-address file: no byte-order mark, no blanks round '='."""
    pack.write("client/config/IP.ini", f"[ServerInfo]\nIP={host}\nport={port}\n")
