"""The pictures the tables name (hero figures, item and card icons, buildings, battle backgrounds,
animations), and the check that every frame the tables name is in the pack."""
from .frames import Frame

HERO_ATLASES = ("hero1", "hero2", "hero3")
HERO_SIZE = (160, 170)
ITEM_SIZE = (80, 80)
CARD_ICON_SIZE = (84, 108)
BUILDING_SIZE = (256, 256)
FIGURES = range(1, 7)  # pawn figures: the four lords, the thief (5) and the mysterious general (6)
PAWN_SIZE = (200, 220)
PAWN_ANIMATIONS = ("front", "back", "front_dai", "back_dai")
VIP_LEVELS = range(1, 11)
# Animations whose frames the board needs at any time: they live in an atlas that the loading scene
# loads, never in one of their own that a battle would unload.
BOARD_ATLAS = "skill/other20"
FINGER = ("other20", 4)
# The sleeve, the hand, a spark and a glow. The hand stands 1.1 sleeve widths from the sleeve's left edge,
# at its mid-height: with the sleeve 80 wide and the hand 100, a finger left of its button has its tip 36
# units over the button, and 4 short of it when drawn back its 40 units; one on the right, turned, 32 and
# 72 units in from the button's right edge (see effects.finger).
FINGER_SIZES = ((80, 80), (100, 90), (90, 90), (90, 90))
BOARD_MARKERS = (("other25", 3), ("other26", 4))
# Animations that the code names with their frame counts, beyond the effect table's.
NAMED_ANIMATIONS = {"skill38": 2, "other38": 2}


def _rows(tables, name):
    return tables.get(name, [])


def hero_rows(tables):
    return sorted((r for r in _rows(tables, "HeroInfo") if r.get("image")), key=lambda r: r.num("id"))


def atlases(tables):
    out = {}
    heroes = hero_rows(tables)
    per = max(1, -(-len(heroes) // len(HERO_ATLASES)))
    seen = set()
    for i, row in enumerate(heroes):
        name = f"{row.get('image')}.png"
        if name in seen:
            continue
        seen.add(name)
        out.setdefault(HERO_ATLASES[min(i // per, len(HERO_ATLASES) - 1)], []).append(
            Frame(name, *HERO_SIZE, "figures.hero",
                  {"seed": row.num("id"), "grade": row.num("grade"), "troop": row.num("troop"),
                   "magic": row.num("magicRatio") >= 100}))
    for atlas in HERO_ATLASES:
        out.setdefault(atlas, [])
    # the formation page shows this figure, hidden, before it has a hero to show
    if "hero_1.png" not in seen:
        out["hero1"].append(Frame("hero_1.png", *HERO_SIZE, "figures.hero", {"seed": 1, "grade": 0, "troop": 1}))

    items, cards = [], []
    icons_seen = set()
    for row in sorted(_rows(tables, "ItemInfo"), key=lambda r: r.num("id")):
        icon = row.get("icon")
        if not icon or icon in icons_seen:
            continue
        icons_seen.add(icon)
        if icon.startswith("card_"):
            continue
        items.append(Frame(f"{icon}.png", *ITEM_SIZE, "items.item",
                           {"icon": icon, "id": row.num("id"), "quality": row.num("quality")}))
    # a card's icon, and the picture of its text strip ("card_%d.png" of its row), which is the same card
    for row in sorted(_rows(tables, "cardInfo"), key=lambda r: r.num("id")):
        n = row.num("id")
        for name in (f"{row.get('icon')}.png" if row.get("icon") else None, f"card_{n}.png"):
            if name and name not in {c.name for c in cards}:
                cards.append(Frame(name, *CARD_ICON_SIZE, "items.card", {"card": n}))
    for row in sorted(_rows(tables, "ItemInfo"), key=lambda r: r.num("id")):
        icon = row.get("icon")
        if icon and icon.startswith("card_") and f"{icon}.png" not in {c.name for c in cards}:
            cards.append(Frame(f"{icon}.png", *CARD_ICON_SIZE, "items.card", {"card": row.num("id") % 100}))
    for row in sorted(_rows(tables, "VipMallInfo"), key=lambda r: (r.num("type"), r.num("id"))):
        icon = row.get("icon")
        if icon and icon not in icons_seen and not icon.startswith("card_"):
            icons_seen.add(icon)
            items.append(Frame(f"{icon}.png", *ITEM_SIZE, "items.item", {"icon": icon, "id": 0, "quality": 4}))
    items += [Frame(f"VIP_{n}.png", 40, 26, "items.vip_badge", {"level": n}) for n in VIP_LEVELS]
    out["itemicon"] = items
    out["card"] = cards

    can, fun = [], []
    for row in sorted(_rows(tables, "BuildInfo"), key=lambda r: r.num("id")):
        image = row.get("image")
        if not image:
            continue
        target = can if row.num("buildable") else fun
        target.append(Frame(f"{image}.png", *BUILDING_SIZE, "buildings.building",
                            {"image": image, "id": row.num("id")}))
    fun += fixed_buildings()
    out["map/canbuilder"] = can
    out["map/funbuilder"] = fun

    kinds = sorted({r.num("kind") for r in _rows(tables, "BattlePointInfo")} | {1})
    # the battle page lays a point's stars at x -25, 35 and 95 from the icon's left edge: an icon about
    # 70 wide keeps them centred under it
    out["battle"] = [Frame(f"battleicon{k}.png", 80, 80, "scenes.battle_icon", {"kind": k}) for k in kinds if k > 0]

    board = [Frame(f"{FINGER[0]}_{n}.png", *FINGER_SIZES[n - 1], "effects.finger", {"part": n})
             for n in range(1, FINGER[1] + 1)]
    for name, count in BOARD_MARKERS:
        board += [Frame(f"{name}_{n}.png", 140, 150, "figures.monster", {"kind": name, "frame": n})
                  for n in range(1, count + 1)]
    counts = animation_counts(tables)
    for name in sorted(counts):
        if name.startswith("soldier_"):
            board += [Frame(f"{name}_{n}.png", 90, 80, "figures.soldier", {"troop": name[8:], "frame": n})
                      for n in range(1, counts[name] + 1)]
        elif name == FINGER[0]:
            continue
        else:
            out[f"skill/{name}"] = [Frame(f"{name}_{n}.png", *effect_size(name), "effects.effect",
                                          {"name": name, "frame": n, "count": counts[name]})
                                    for n in range(1, counts[name] + 1)]
    out[BOARD_ATLAS] = board

    for figure in FIGURES:
        pawn = []
        for animation in PAWN_ANIMATIONS:
            pawn += [Frame(f"hero{figure}_{animation}{n}.png", *PAWN_SIZE, "figures.pawn",
                           {"figure": figure, "animation": animation, "frame": n}) for n in range(1, 5)]
        out[f"heroanimation/hero{figure}animation"] = pawn
    return out


def fixed_buildings():
    names = ["BUIBingShu", "BUIDu", "BUIJiu", "BUITieJiang", "BUIXiaoChang", "BUIYiGong", "BUIJianYu",
             "BUICity0", "BUICity1", "BUICity2", "BUIWeiQiang1", "BUIWeiQiang2", "BUIWeiQiang3", "BUIWeiQiang4",
             "BUIluzhang"]
    return [Frame(f"{n}.png", *BUILDING_SIZE, "buildings.building", {"image": n, "id": 0}) for n in names]


def animation_counts(tables):
    counts = dict(NAMED_ANIMATIONS)
    for row in _rows(tables, "EffectInfo"):
        name = row.get("animation")
        if name:
            counts[name] = max(counts.get(name, 0), row.num("frames"))
    return counts


def effect_size(name):
    if name.startswith("fly_"):
        return (120, 80)
    if name.startswith("card") or name in ("other07", "other08"):
        return (160, 160)
    if name in ("other02", "other06"):
        return (256, 256)
    if name == "skill38":
        return (150, 150)
    return (150, 150)


def files(tables):
    out = []
    backgrounds = sorted({r.num("background") for r in _rows(tables, "BattleInfo")} | {1})
    from . import catalogue
    have = {p for p, *_ in catalogue.loose_files()}
    for n in backgrounds:
        path = f"fight/fightbackground{n}.png"
        if n > 0 and path not in have:
            out.append((path, 800, 600, "scenes.battlefield", {"kind": n}))
    for row in _rows(tables, "cardInfo"):
        n = row.num("id")
        out.append((f"cardtext/card_{n}.png", 600, 196, "items.card_picture", {"card": n}))
    return out


def check(tables, jobs, problems):
    """Every frame that a table row names must be in an atlas; an animation's frames in its own."""
    frames = {}
    for job in jobs:
        if job.kind == "atlas":
            for fr in job.items:
                frames.setdefault(fr.name, job.name)

    def need(row, column, name):
        if name not in frames:
            problems.add(row.where, row.line, f"{column} '{name}' is a frame that the pack does not draw")

    for row in _rows(tables, "HeroInfo"):
        if row.get("image"):
            need(row, "image", f"{row.get('image')}.png")
    for table in ("ItemInfo", "cardInfo", "VipMallInfo"):
        for row in _rows(tables, table):
            if row.get("icon"):
                need(row, "icon", f"{row.get('icon')}.png")
    from . import items as item_art
    for table in ("ItemInfo", "VipMallInfo"):
        for row in _rows(tables, table):
            icon = row.get("icon")
            if icon and not icon.startswith("card_") and item_art.drawing(icon) is None:
                problems.add(row.where, row.line, f"icon '{icon}' has no drawing in content/builder/art/items.py")
    for row in _rows(tables, "BuildInfo"):
        if row.get("image"):
            need(row, "image", f"{row.get('image')}.png")
    for row in _rows(tables, "BattlePointInfo"):
        if row.num("kind") > 0:
            need(row, "kind", f"battleicon{row.num('kind')}.png")
    from . import effects
    for row in _rows(tables, "EffectInfo"):
        name = row.get("animation")
        if name and not (name.startswith("soldier_") or effects.known(name)):
            problems.add(row.where, row.line, f"animation '{name}' has no drawing in content/builder/art/effects.py")
            continue
        for n in range(1, row.num("frames") + 1):
            need(row, "animation", f"{name}_{n}.png")
    groups = [r for r in _rows(tables, "skillEffectConfig")]
    effects = {r.num("id"): r for r in _rows(tables, "EffectInfo")}
    for group in groups:
        for k in range(4):
            effect = effects.get(group.num(f"effect{k}"))
            if effect is not None and frames.get(f"{effect.get('animation')}_1.png") == BOARD_ATLAS:
                problems.add(group.where, group.line,
                             f"the battle would unload {BOARD_ATLAS}, which the board needs, through effect "
                             f"{effect.get('id')}")
