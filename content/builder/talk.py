"""Talk lines: one source row per sentence, grouped by trigger and slot.

The game reads three tables: sentences, groups of up to twenty sentence ids, and triggers that name
up to seven groups. The source says only which trigger and slot a sentence belongs to; the builder
numbers sentences and groups and lists each group's ids from the first position on. A slot that has
no lines of its own names the group of the trigger's first slot.
"""
from .checks import check_placeholders
from .csvfiles import Row

GROUP_SIZE = 20
SLOTS = 7
# What the system message box passes to a sentence of each format kind.
KIND_ARGS = {0: "", 1: "sd", 2: "s", 3: "d", 4: "ss"}
LOADING_TIPS = 1006


def expand(rows, problems):
    sentences, groups, triggers = [], [], []
    by_group = {}
    for row in rows:
        trigger, slot, kind = row.num("trigger"), row.num("slot") or 1, row.num("kind")
        if not 1 <= slot <= SLOTS:
            problems.add(row.where, row.line, f"slot {slot} is not 1 to {SLOTS}")
            continue
        if kind not in KIND_ARGS:
            problems.add(row.where, row.line, f"format kind {kind} is not one of 0 to 4")
            continue
        check_placeholders(problems, row, "text", KIND_ARGS[kind])
        sentence = len(sentences) + 1
        sentences.append(Row({"id": sentence, "kind": kind, "text": row.get("text", "")}, row.where, row.line))
        by_group.setdefault((trigger, slot), []).append((sentence, row))
    group_ids = {}
    for (trigger, slot), members in sorted(by_group.items()):
        if len(members) > GROUP_SIZE:
            first = members[GROUP_SIZE][1]
            problems.add(first.where, first.line, f"trigger {trigger} slot {slot} has more than {GROUP_SIZE} lines")
            members = members[:GROUP_SIZE]
        gid = len(groups) + 1
        group_ids[(trigger, slot)] = gid
        values = {"id": gid}
        for i, (sentence, _) in enumerate(members):
            values[f"sentence{i + 1}"] = sentence
        groups.append(Row(values, members[0][1].where, members[0][1].line))
    for trigger in sorted({t for t, _ in by_group}):
        values = {"id": trigger}
        present = [slot for slot in range(1, SLOTS + 1) if (trigger, slot) in group_ids]
        # A pawn's bubble reads the slot of its speaker's figure; a slot the source leaves out speaks the
        # trigger's first lines rather than leaving that speaker's bubble empty.
        for slot in range(1, SLOTS + 1):
            values[f"group{slot}"] = group_ids[(trigger, slot if slot in present else present[0])]
        first = by_group[(trigger, present[0])][0][1]
        triggers.append(Row(values, first.where, first.line))
    tips = by_group.get((LOADING_TIPS, 1), [])
    if len(tips) != GROUP_SIZE:
        where = tips[0][1] if tips else rows[0]
        problems.add(where.where, where.line,
                     f"the loading tips (trigger {LOADING_TIPS}) need {GROUP_SIZE} lines, there are {len(tips)}")
    return sentences, groups, triggers
