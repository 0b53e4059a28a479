"""Cross-table refusals: every id one table names must be a row of the table it names, and the ids
that the game's code names itself must be there with the meaning the code gives them."""
from .checks import Index, refer

HEROES_THE_CODE_NAMES = (2, 7, 54, 62, 68, 3001)
# Heroes from this id on serve only in monster teams; the tavern offers those below it.
FIRST_MONSTER_HERO = 3001
EFFECTS_THE_CODE_NAMES = (102, 205, 210, 214, 215, 216, 222, 223, 230, 231, 241, *range(254, 260), 263, 299)
EFFECT_TEAMS_THE_CODE_NAMES = (1013, 1023)
TEAM_IDS_THE_CODE_GIVES_OTHER_MEANINGS = (1, 4, 9, 10, 11)
SKILLS_PER_HERO = 6
TROOPS = range(1, 4)
TARGETS = range(1, 6)
MOST_FORMATION_HEROES = 5
SET_SKILL = 2
FORMATION_TECHNOLOGY, CITY_WORKS = 1, 2
TUTORIAL_CARD = 21024
DICE_CARD_USE = 13
DICE_CARD_CATEGORIES = (0, 1, 3)
LONGEST_ONE_SHOT = 0.9
MISSION_GOAL_KINDS = range(1, 13)
MISSION_GOAL_COLUMNS = tuple(f"goal{n}" for n in range(5, 11))
RANKED_FIGHT_POINT = 0  # of no battle: ranked fights take their music from it


def check(tables, problems):
    index = Index(tables)

    def each(table):
        return tables[table]

    for row in each("HeroInfo"):
        for n in range(1, SKILLS_PER_HERO + 1):
            refer(problems, index, row, f"skill{n}", "skillInfo", allow_zero=False)
        refer(problems, index, row, "skillEffect", "skillEffectConfig", allow_zero=False)
        if row.num("troop") not in TROOPS:
            problems.add(row.where, row.line, f"troop {row.get('troop')} is not 1 to 3")
        if row.num("skillTarget") not in TARGETS:
            problems.add(row.where, row.line, f"skill target {row.get('skillTarget')} is not 1 to 5")
        if row.num("attackRage") <= 0 and row.num("hitRage") <= 0:
            problems.add(row.where, row.line, "the hero never gains rage")
        # The tavern wants more renown than the requirement, so a 0 shows a hero free to enlist that a
        # player with no renown cannot have.
        if row.num("id") < FIRST_MONSTER_HERO and row.num("renownCost") <= 0:
            problems.add(row.where, row.line, "a hero of the tavern needs a renown requirement above 0")
    for hero in HEROES_THE_CODE_NAMES:
        if not index.has("HeroInfo", hero):
            problems.add("content/tables/HeroInfo.csv", 0, f"hero {hero}, which the game names, is missing")

    listed = {row.num(f"skill{n}") for row in each("HeroInfo") for n in range(1, SKILLS_PER_HERO + 1)}
    for row in each("skillInfo"):
        if row.num("kind") == SET_SKILL:
            for n in range(1, 6):
                refer(problems, index, row, f"set{n}", "ItemInfo")
            # A set takes effect through the skills of the hero who wears it, so one that no hero lists never does.
            if row.num("id") not in listed:
                problems.add(row.where, row.line, f"no hero lists the set {row.get('id')}, so it never takes effect")
    for row in each("skillEffectConfig"):
        if row.num("id") in TEAM_IDS_THE_CODE_GIVES_OTHER_MEANINGS:
            problems.add(row.where, row.line, f"effect team {row.get('id')} would be taken for a skill level")
        for n in range(4):
            refer(problems, index, row, f"effect{n}", "EffectInfo")
    for team in EFFECT_TEAMS_THE_CODE_NAMES:
        if not index.has("skillEffectConfig", team):
            problems.add("content/tables/skillEffectConfig.csv", 0, f"effect team {team} is missing")
    for effect in EFFECTS_THE_CODE_NAMES:
        if not index.has("EffectInfo", effect):
            problems.add("content/tables/EffectInfo.csv", 0, f"effect {effect}, which the game names, is missing")
    for row in each("cardInfo"):
        refer(problems, index, row, "effect", "EffectInfo")
    for row in each("BuildInfo"):
        refer(problems, index, row, "upgradesTo", "BuildInfo")
    for row in each("BattlePointInfo"):
        if row.num("id") == RANKED_FIGHT_POINT:
            continue
        refer(problems, index, row, "battle", "BattleInfo", allow_zero=False)
        refer(problems, index, row, "team", "MonTeamInfo", allow_zero=False)
    for row in each("MonTeamInfo"):
        refer(problems, index, row, "queueId", "QueueInfo", allow_zero=False)
        for n in range(1, 6):
            refer(problems, index, row, f"hero{n}", "HeroInfo")
        refer(problems, index, row, "dropHero", "HeroInfo")
        for n in (1, 2):
            refer(problems, index, row, f"drop{n}", "ItemInfo")
    for row in each("RefreshInfo"):
        for n in range(1, 9):
            refer(problems, index, row, f"hero{n}", "HeroInfo")
    for row in each("Mission"):
        refer(problems, index, row, "goal5", "MonTeamInfo", label="monster team")
        refer(problems, index, row, "goalBattle", "BattleInfo")
    _mission_kinds(tables, problems)
    for row in each("map"):
        refer(problems, index, row, "battleId", "BattleInfo", allow_zero=False)
        refer(problems, index, row, "nextMap", "map")
        refer(problems, index, row, "requiredMap", "map")
        refer(problems, index, row, "refreshId", "RefreshInfo", allow_zero=False)

    _formations(tables, index, problems)
    _tutorial_card(tables, index, problems)
    _fight_reports(tables, index, problems)


def sounds(tables, problems, known_files):
    """Every sound that a table plays must be one of the pack's files; gives the names played."""
    played = set()
    for table, column, what in (("EffectInfo", "sound", "sound"), ("map", "music", "music")):
        for row in tables[table]:
            name = row.get(column)
            played.add(name)
            if f"music/{name}.mp3" not in known_files:
                problems.add(row.where, row.line, f"{what} '{name}' is not in the pack")
    return played


def _mission_kinds(tables, problems):
    """The quest page tells apart goal kinds 1 to 12 and, for kind 0, the goal columns 5 to 10: each has a
    mission."""
    kinds = {row.num("goalKind") for row in tables["Mission"]}
    for kind in MISSION_GOAL_KINDS:
        if kind not in kinds:
            problems.add("content/tables/Mission.csv", 0, f"no mission has the goal kind {kind}")
    columns = {next((c for c in MISSION_GOAL_COLUMNS if row.num(c) != 0), None)
               for row in tables["Mission"] if row.num("goalKind") == 0}
    for column in MISSION_GOAL_COLUMNS:
        if column not in columns:
            problems.add("content/tables/Mission.csv", 0, f"no mission of goal kind 0 sets '{column}' first")


def _formations(tables, index, problems):
    technologies = tables["TechnologyInfo"]
    if technologies:
        first = min(technologies, key=lambda r: r.num("id"))
        if first.num("id") != 1 or first.num("openLevel") > 1:
            problems.add(first.where, first.line, "technology 1 must be the first row and open at level 1")
    if sum(1 for r in technologies if r.num("kind") == CITY_WORKS) != 1:
        problems.add("content/tables/TechnologyInfo.csv", 0, "exactly one technology must be the city works")
    for row in technologies:
        if row.num("kind") == FORMATION_TECHNOLOGY:
            refer(problems, index, row, "id", "QueueInfo", label="formation")
            if row.num("levyGold") != row.num("id"):
                problems.add(row.where, row.line, "a formation technology carries its own id in 'levyGold'")
    for row in tables["QueueInfo"]:
        marks = sum(1 for n in range(9) if row.num(f"slot{n}") > 0)
        if not 1 <= marks <= MOST_FORMATION_HEROES:
            problems.add(row.where, row.line, f"a formation marks 1 to 5 cells, this one {marks}")
        if not index.has("TechnologyInfo", row.num("id")):
            problems.add(row.where, row.line, f"formation {row.get('id')} has no technology of its id")


def _tutorial_card(tables, index, problems):
    card = index.row("cardInfo", TUTORIAL_CARD % 100)
    if not index.has("ItemInfo", TUTORIAL_CARD):
        problems.add("content/tables/ItemInfo.csv", 0, f"the tutorial's card {TUTORIAL_CARD} is missing")
    if card is None:
        problems.add("content/tables/cardInfo.csv", 0, f"card {TUTORIAL_CARD % 100} is missing")
        return
    if card.num("useType") != DICE_CARD_USE or card.num("category") not in DICE_CARD_CATEGORIES:
        problems.add(card.where, card.line, "the tutorial's card must be a dice card (use 13, category 0, 1 or 3)")
    effect = index.row("EffectInfo", card.num("effect"))
    if effect is not None and float(effect.get("frames", 0)) * float(effect.get("frameTime", 0)) > LONGEST_ONE_SHOT:
        problems.add(effect.where, effect.line, f"the dice card's effect must last at most {LONGEST_ONE_SHOT} s")


def _fight_reports(tables, index, problems):
    for name in ("fightReport1", "fightReport2"):
        for row in tables[name]:
            for side in "AB":
                slots = []
                for i in range(5):
                    hero = row.num(f"{side}Team{i}Id")
                    if hero:
                        if not index.has("HeroInfo", hero):
                            problems.add(row.where, row.line, f"{side}Team{i}Id {hero} names no hero")
                        slots.append(row.num(f"{side}Team{i}Pos"))
                if slots != sorted(set(slots)):
                    problems.add(row.where, row.line, f"side {side}'s slots must strictly ascend")
