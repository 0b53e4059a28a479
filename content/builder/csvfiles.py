"""Reading the editable source tables and writing the packaged ones.

Sources are ordinary UTF-8 CSV files with a header of column names; lines that begin with '#' are
comments and blank lines are skipped. The packaged form is the one the game's reader expects: a
byte-order mark, the header, one line per row ended by a line feed, no blank line, columns by position.
"""
import csv
import io
import re

BOM = "\ufeff"
NO_BREAK_SPACE = "\u00a0"
ROW_LIMIT = 1023
HEADER_LIMIT = 4095

INT = re.compile(r"-?\d+$")
FLOAT = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")


class Row(dict):
    """One row of a table: column name to value, and where it came from (file, line)."""

    def __init__(self, values, where, line):
        super().__init__(values)
        self.where = where
        self.line = line

    def num(self, name):
        value = self.get(name, 0)
        if isinstance(value, str):
            return int(value) if INT.match(value) else 0
        return value


def read_source(path, display, problems, allowed, extra=()):
    """The rows of a source table; unknown column names and unreadable numbers are refused."""
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    numbered = [(n + 1, text) for n, text in enumerate(lines) if text.strip() and not text.startswith("#")]
    if not numbered:
        return rows
    header_line, header_text = numbered[0]
    header = [h.strip() for h in next(csv.reader([header_text]))]
    for name in header:
        if name not in allowed and name not in extra:
            problems.add(display, header_line, f"unknown column '{name}'")
    for line, text in numbered[1:]:
        cells = next(csv.reader([text]))
        if len(cells) > len(header):
            problems.add(display, line, f"{len(cells)} cells under a header of {len(header)}")
            continue
        values = {}
        for name, cell in zip(header, cells):
            kind = allowed.get(name)
            if kind != "text":
                cell = cell.strip()
            if cell == "" or kind is None:
                if kind is None:
                    values[name] = cell
                continue
            if kind in ("int", "bool") and not INT.match(cell):
                problems.add(display, line, f"column '{name}' holds '{cell}', not a whole number")
            elif kind == "float" and not FLOAT.match(cell):
                problems.add(display, line, f"column '{name}' holds '{cell}', not a number")
            elif kind == "bool" and cell not in ("0", "1"):
                problems.add(display, line, f"column '{name}' holds '{cell}', not 0 or 1")
            values[name] = int(cell) if kind in ("int", "bool") and INT.match(cell) else cell
        rows.append(Row(values, display, line))
    return rows


def cell_text(value, kind):
    if value is None or value == "":
        return "0"
    text = str(value)
    if kind == "text":
        text = text.replace(" ", NO_BREAK_SPACE)
    if kind == "float" and isinstance(value, float):
        text = repr(value)
    if any(c in text for c in ',"\n'):
        text = '"' + text.replace('"', '""') + '"'
    return text


def packaged(table, rows, problems):
    """The bytes of a packaged table; a row past the reader's limit is refused."""
    out = io.StringIO()
    header = ",".join(table.names)
    if len(header.encode()) > HEADER_LIMIT:
        problems.add(table.path, 1, "the header is longer than the reader takes")
    out.write(BOM + header + "\n")
    for row in rows:
        line = ",".join(cell_text(row.get(name), kind) for name, kind in table.columns)
        size = len(line.encode("utf-8"))
        if size > ROW_LIMIT:
            problems.add(row.where, row.line, f"the packaged row is {size} bytes; the game reads at most {ROW_LIMIT}")
        out.write(line + "\n")
    return out.getvalue()
