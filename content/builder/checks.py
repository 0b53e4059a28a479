"""The refusals that guard what the game takes for granted about its tables."""
import re

PLACEHOLDER = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?([a-zA-Z%])")
KEY_SPACE = 65536


def placeholders(text):
    """The conversions of a printf format in order, e.g. 'sd'; '%%' is a plain percent sign."""
    found = "".join(m.group(1) for m in PLACEHOLDER.finditer(str(text)))
    return found.replace("%", "")


def check_placeholders(problems, row, column, expected):
    got = placeholders(row.get(column, ""))
    if got != expected:
        want = " ".join("%" + c for c in expected) or "no placeholder"
        have = " ".join("%" + c for c in got) or "none"
        problems.add(row.where, row.line, f"'{column}' must hold {want}, it holds {have}")


def check_keys(problems, table, rows):
    """Ids that the game would file under one key: equal modulo 65536, or equal outright."""
    if table.key == "none":
        return
    first = table.names[0]
    seen = {}
    for row in rows:
        value = row.get(first, 0)
        if table.key == "u16":
            key = int(value) % KEY_SPACE
        elif table.key == "i32" and table.name == "VipMallInfo":
            key = (row.num("type"), int(value))
        else:
            key = value
        if key in seen:
            other = seen[key]
            how = "modulo 65536 " if table.key == "u16" and other.get(first) != value else ""
            problems.add(row.where, row.line,
                         f"{table.name} id {value} collides {how}with the row at {other.where}:{other.line}")
        else:
            seen[key] = row


class Index:
    """The rows of every table by id, for reference checks."""

    def __init__(self, tables):
        self.tables = tables
        self.by_id = {}
        for name, rows in tables.items():
            ids = {}
            for row in rows:
                first = next(iter(row.keys()), None)
                ids.setdefault(row.get(self.first_column(name)), row)
            self.by_id[name] = ids

    @staticmethod
    def first_column(name):
        from .schema import BY_NAME
        return BY_NAME[name].names[0]

    def has(self, table, key):
        return key in self.by_id.get(table, {})

    def row(self, table, key):
        return self.by_id.get(table, {}).get(key)


def refer(problems, index, row, column, target, allow_zero=True, label=None):
    """A row's column names a row of another table; 0 means none where that is allowed."""
    value = row.get(column, 0)
    if value in (0, "0", "", None) and allow_zero:
        return
    if not index.has(target, value):
        problems.add(row.where, row.line, f"{label or column} {value} names no row of {target}")
