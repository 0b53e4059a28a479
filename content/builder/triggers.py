"""Every talk trigger that the game's code asks the talk table for, and what asks for it.

A trigger with no line leaves its box or bubble empty, so the builder refuses a pack that lacks one. The
card and building families follow their tables: every card row and every building has its triggers.
"""

# Speech bubbles: 3000 + the talk type.
BUBBLES = {
    3009: "a pawn sent to prison",
    3010: "a pawn out of prison",
    3012: "a pawn sent to labour",
    3013: "a pawn's turn at labour",
    3014: "a pawn's labour ends",
    3017: "a thief arrives",
    3026: "a pawn's daze ends",
    3027: "a card state that starts or ends",
    3032: "a mysterious general arrives",
    3035: "a thief leaves",
    3040: "a thief struck",
    3041: "a duel with a rival",
    3042: "a debate with a rival",
    3044: "random event 1, gold found",
    3045: "random event 3, volunteers",
    3046: "random event 11, study",
    3048: "random event 17, desertion",
    3049: "random event 16, fame",
    3050: "random event 2, gold lost",
    3052: "a pawn's turn in prison",
    3069: "a duel with no rival",
    3070: "a debate with no rival",
    3730: "the player's answer to a boss",
    3807: "a pawn steps on a bomb",
    3811: "a pawn stopped by a roadblock",
    3819: "a dazed pawn",
    3820: "a pawn gone astray",
}

# The system message box on the board: 1000 + the box's kind, 2000 + a random event's kind.
BOXES = {
    1006: "the loading screen's tips, also told by random event 6",
    1007: "random event 7, the stocks",
    1012: "a card turned back by a mirror",
    1013: "a card stopped by a shield, or an invincible state that ends",
    1014: "a dazed pawn's turn",
    1022: "a mysterious general arrives",
    1024: "a thief arrives",
    1026: "a turn of a pawn gone astray",
    1027: "a pawn's daze ends",
    1028: "a card state that starts or ends",
    1029: "a pawn's labour ends",
    1030: "a pawn out of prison",
    1031: "a pawn's turn at labour",
    1032: "a pawn's turn in prison",
    1036: "a marker announced",
    2001: "random event 1, gold found",
    2002: "random event 2, gold lost",
    2003: "random event 3, volunteers",
    2009: "a duel with a rival",
    2010: "a debate with a rival",
    2011: "random event 11, study",
    2016: "random event 16, fame",
    2017: "random event 17, desertion",
    7019: "land bought with no building",
    7020: "a building pulled down a level",
}

# The tutorial's dialogues and bubbles, by the trigger each step names.
TUTORIAL = {
    **{t: "a tutorial dialogue" for t in (*range(8101, 8125), *range(8135, 8143), 8144, *range(8201, 8206), 8301)},
    **{t: "a tutorial bubble" for t in (3721, 3725, 8207, 8302, 8401, 8402, 8501, 8601)},
}

FIXED = {**BUBBLES, **BOXES, **TUTORIAL}

# A box of BOXES gets one name at most (its second text is always empty), and these are also shown with no
# name at all, so a line that asks for more shows a blank where a name should stand.
NAMELESS_BOXES = {1022, 1024, 1028, 1036}
TWO_NAMES = 4
NOTHING = 0

# Base + the card's row, for every row of cardInfo.
PER_CARD = {
    1700: "the box of the card in use",
    3500: "the bubble of the card used on oneself",
    3700: "the bubble of the card that fails on its target",
    3800: "the bubble of the card that takes effect",
    3900: "the bubble of the card in use",
}

# The tip of a building raised or bought: 7000 + its id, or 7013 + its id's last digit above this.
BUILDING_TIP_BASE = 7000
BUILDING_TIP_ABOVE = 900
BUILDING_TIP_BASE_ABOVE = 7013


def building_tip(building_id):
    if building_id > BUILDING_TIP_ABOVE:
        return BUILDING_TIP_BASE_ABOVE + building_id % 10
    return BUILDING_TIP_BASE + building_id


def check(tables, problems):
    """Refuses every trigger that the code asks for and the talk table lacks, naming the row that asks."""
    present = {row.num("id") for row in tables["mobologTrigger"]}
    check_fillings(tables, problems)
    for trigger, what in sorted(FIXED.items()):
        if trigger not in present:
            problems.add("content/tables/talk.csv", 0, f"trigger {trigger} ({what}) has no line")
    for row in tables["cardInfo"]:
        for base, what in PER_CARD.items():
            trigger = base + row.num("id")
            if trigger not in present:
                problems.add(row.where, row.line, f"trigger {trigger} ({what}) has no line in content/tables/talk.csv")
    for row in tables["BuildInfo"]:
        trigger = building_tip(row.num("id"))
        if trigger not in present:
            problems.add(row.where, row.line,
                         f"trigger {trigger} (the tip of this building) has no line in content/tables/talk.csv")


def check_fillings(tables, problems):
    """Refuses a box line whose format kind asks for names that the box's callers do not pass."""
    sentences = {row.num("id"): row for row in tables["mobologInfo"]}
    groups = {row.num("id"): row for row in tables["monologConfig"]}
    for trigger_row in tables["mobologTrigger"]:
        trigger = trigger_row.num("id")
        if trigger not in BOXES:
            continue
        group_ids = {trigger_row.num(f"group{slot}") for slot in range(1, 8)}
        sentence_ids = {groups[g].num(f"sentence{i}") for g in group_ids if g in groups for i in range(1, 21)}
        for sentence in sorted(sentence_ids - {0}):
            row = sentences.get(sentence)
            if row is None:
                continue
            kind = row.num("kind")
            if trigger in NAMELESS_BOXES and kind != NOTHING:
                problems.add(row.where, row.line, f"trigger {trigger} ({BOXES[trigger]}) is also shown with no "
                             f"name or number: its lines must be of format kind {NOTHING}")
            elif kind == TWO_NAMES:
                problems.add(row.where, row.line, f"trigger {trigger} ({BOXES[trigger]}) gets one name, and "
                             f"format kind {TWO_NAMES} asks for two")
