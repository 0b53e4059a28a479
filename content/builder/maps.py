"""Board maps: small text grids under content/maps/, built into isometric TMX files.

A map source has a header (map, size, start), a 'road' grid of square kinds, a 'ground' grid and a
'scenery' grid of decorations, and an 'objects' list for the squares that carry parameters and the
fixed buildings. Every road square is a walk tile; the road is one closed ring, one tile wide.
Each point of the map's battle stands on one city, the boss's listed last; a typed object ('O') names
the picture that the builder stands beside it.
"""
import base64
import os
import struct
import zlib
from xml.sax.saxutils import quoteattr

TILE_W, TILE_H = 256, 128
OBJECT_SIZE = 128
SCENERY_H = 256

ROAD_KINDS = {"L": 2, "?": 3, "C": 4, "T": 5, "D": 6, "A": 7, "H": 8, "B": 9, "G": 10, "P": 11, "X": 12,
              "M": 13, "O": 14, "=": 15, "K": 16}
NO_ROAD = "."
LAND, CITY, NO_EVENT, MONSTER, OBJECT, BLACKSMITH = 2, 4, 12, 13, 14, 9
WALK_KINDS = 16
GROUND = "gwfsrd"      # grass, water, flowers, stone, rice, dirt
SCENERY = "bptlhkmrs"  # bamboo, plum tree, pine, lantern, house, rock, pavilion, reeds, shrine
# What a typed object (kind 14) shows beside its square, by its "type": the builder stands that picture
# on the object's drawing tile.
OBJECT_PICTURES = {1: "s"}
# Fixed buildings: (buildType, index) by name.
BUILDINGS = {"hall": (0, 0), "gambling": (0, 1), "tavern": (0, 2), "smith": (0, 3), "drill": (0, 4), "labour": (0, 5),
             "jail": (0, 6), "gate0": (0, 7), "gate1": (0, 8), "gate2": (0, 9),
             "wall1": (2, 0), "wall2": (2, 1), "wall3": (2, 2), "wall4": (2, 3), "milestone": (2, 4)}
LABOUR_INDEX, JAIL_INDEX = 5, 6
BOSS_POINT = 4
LAST_LAND_MAP = 32
SPECIAL_MAPS = 1000
# Facing: the neighbour ahead (5.141's candidate order puts it first).
AHEAD = {0: (0, -1), 1: (0, 1), 2: (-1, 0), 3: (1, 0)}


class Board:
    def __init__(self, where):
        self.where = where
        self.id = 0
        self.width = self.height = 0
        self.start = self.facing = 0
        self.grids = {}
        self.grid_lines = {}
        self.objects = []  # (line, verb, tile, params)
        self.cities = []  # (line, battle point), in the order of the property group
        self.header_line = 1

    def kind(self, col, row):
        if 0 <= col < self.width and 0 <= row < self.height:
            return ROAD_KINDS.get(self.grids["road"][row][col], 0)
        return 0

    def road(self, col, row):
        return self.kind(col, row) != 0

    def tile(self, col, row):
        return col + row * self.width

    def cell(self, tile):
        return tile % self.width, tile // self.width


def parse(path, display, problems):
    board = Board(display)
    section = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        text = raw.rstrip()
        if not text or text.startswith("#"):
            continue
        words = text.split()
        if words[0] in ("road", "ground", "scenery", "objects") and len(words) == 1:
            section = words[0]
            board.grids.setdefault(section, [])
            board.grid_lines.setdefault(section, n)
            continue
        if section is None:
            try:
                if words[0] == "map":
                    board.id = int(words[1])
                elif words[0] == "size":
                    board.width, board.height = int(words[1]), int(words[2])
                elif words[0] == "start":
                    board.start, board.facing = int(words[1]), int(words[2])
                else:
                    problems.add(display, n, f"unknown header '{words[0]}'")
            except (IndexError, ValueError):
                problems.add(display, n, "a header line needs its numbers")
        elif section == "objects":
            params = {}
            for word in words[2:]:
                key, _, value = word.partition("=")
                params[key] = value
            try:
                board.objects.append((n, words[0], int(words[1]), params))
            except (IndexError, ValueError):
                problems.add(display, n, "an object needs a kind and a tile number")
        else:
            row = text.replace(" ", "")
            if len(row) != board.width:
                problems.add(display, n, f"a {section} row of {len(row)} tiles on a map {board.width} wide")
                row = (row + NO_ROAD * board.width)[:board.width]
            board.grids[section].append(row)
    for section in ("road", "ground", "scenery"):
        rows = board.grids.get(section)
        if rows is None:
            problems.add(display, 0, f"there is no {section} grid")
            board.grids[section] = [NO_ROAD * board.width] * board.height
        elif len(rows) != board.height:
            problems.add(display, board.grid_lines[section], f"the {section} grid has {len(rows)} rows, the map {board.height}")
            board.grids[section] = (rows + [NO_ROAD * board.width] * board.height)[:board.height]
    if board.width != board.height:
        problems.add(display, board.header_line, "a map is square")
    return board


def scenery_at(board, col, row):
    return board.grids["scenery"][row][col]


def stand_scenery(board, col, row, picture):
    rows = board.grids["scenery"]
    rows[row] = rows[row][:col] + picture + rows[row][col + 1:]


def check_road(board, problems):
    """One ring, one tile wide: every road square has exactly two road neighbours and all are joined."""
    line = board.grid_lines.get("road", 0)
    squares = [(c, r) for r in range(board.height) for c in range(board.width) if board.road(c, r)]
    for r, text in enumerate(board.grids["road"]):
        for c, ch in enumerate(text):
            if ch != NO_ROAD and ch not in ROAD_KINDS:
                problems.add(board.where, line + 1 + r, f"'{ch}' at column {c} is no square kind")
    for c, r in squares:
        near = [(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)) if board.road(c + dc, r + dr)]
        if len(near) != 2:
            problems.add(board.where, line + 1 + r, f"broken road at column {c}: the square has {len(near)} road neighbours, not 2")
        if board.road(c + 1, r) and board.road(c, r + 1) and board.road(c + 1, r + 1):
            problems.add(board.where, line + 1 + r, f"broken road at column {c}: roads touch sideways")
    if squares:
        seen, todo = {squares[0]}, [squares[0]]
        while todo:
            c, r = todo.pop()
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nxt = (c + dc, r + dr)
                if board.road(*nxt) and nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        if len(seen) != len(squares):
            problems.add(board.where, line, f"broken road: {len(squares) - len(seen)} squares are cut off from the rest")
    col, row = board.cell(board.start)
    if not board.road(col, row):
        problems.add(board.where, board.header_line, f"the start tile {board.start} is not on the road")
    elif board.facing not in AHEAD or not board.road(col + AHEAD[board.facing][0], row + AHEAD[board.facing][1]):
        problems.add(board.where, board.header_line, f"facing {board.facing} from the start does not look along the road")


def in_front_of_road(board, col, row):
    """Whether a picture standing on the tile would hide a pawn on the road behind it: the board
    draws a tile over those with a smaller column + row."""
    return any(board.road(col + dc, row + dr) for dc, dr in ((-1, 0), (0, -1), (-1, -1)))


def free_neighbour(board, col, row, taken):
    """A free tile beside a square to draw its picture on, behind the road where there is one."""
    free = []
    for dc, dr in ((0, 1), (1, 0), (0, -1), (-1, 0)):
        c, r = col + dc, row + dr
        if 0 <= c < board.width and 0 <= r < board.height and not board.road(c, r) and (c, r) not in taken:
            free.append((c, r))
    behind = [spot for spot in free if not in_front_of_road(board, *spot)]
    return (behind or free or [None])[0]


def linked_city(board, col, row):
    """The city that the board gives a city building to: the first beside it, left, right, up, down."""
    for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        if board.kind(col + dc, row + dr) == CITY:
            return col + dc, row + dr
    return None


def claim_spot(board, spot, taken, line, problems):
    """A drawing tile holds one picture, off the road."""
    if board.road(*spot):
        problems.add(board.where, line, f"tile {board.tile(*spot)} is road, not a place to draw on")
        return False
    if spot in taken:
        problems.add(board.where, line, f"tile {board.tile(*spot)} already has a picture of another square")
        return False
    taken.add(spot)
    return True


def place_objects(board, tables, problems):
    """Properties of the parameter squares and the fixed buildings, each with the tile it stands on."""
    points = {r.num("id"): r for r in tables["BattlePointInfo"]}
    teams = {r.num("id") for r in tables["MonTeamInfo"]}
    props, builds = [], []
    claimed = {}
    taken = set()
    for line, verb, tile, params in board.objects:
        if verb in BUILDINGS:
            col, row = board.cell(tile)
            if board.road(col, row):
                problems.add(board.where, line, f"a building stands on the road at tile {tile}")
            taken.add((col, row))
    for line, verb, tile, params in board.objects:
        col, row = board.cell(tile)
        kind = board.kind(col, row)
        if verb in BUILDINGS:
            build_type, index = BUILDINGS[verb]
            builds.append((col, row, {"buildType": build_type, "index": index, "direction": int(params.get("facing", 0))}))
            continue
        wanted = {"land": LAND, "city": CITY, "monster": MONSTER, "object": OBJECT}.get(verb)
        if wanted is None:
            problems.add(board.where, line, f"unknown object '{verb}'")
            continue
        if kind != wanted:
            problems.add(board.where, line, f"a {verb} needs a square of kind {wanted}, tile {tile} is of kind {kind}")
            continue
        claimed[tile] = line
        if verb in ("land", "object"):
            spot = board.cell(int(params["draw"])) if "draw" in params else free_neighbour(board, col, row, taken)
            if spot is None:
                problems.add(board.where, line, f"no free tile beside {tile} to draw on")
                continue
            if not claim_spot(board, spot, taken, line, problems):
                continue
            if verb == "land":
                props.append((col, row, {"tx": spot[0], "ty": spot[1], "strid": 0, "num": int(params.get("building", 0))}))
                continue
            kind_of_object = int(params.get("type", 0))
            picture = OBJECT_PICTURES.get(kind_of_object)
            if picture is None:
                problems.add(board.where, line, f"object type {kind_of_object} is none of {sorted(OBJECT_PICTURES)}")
                continue
            if scenery_at(board, *spot) != NO_ROAD:
                problems.add(board.where, line, f"the object's tile {board.tile(*spot)} already has scenery")
                continue
            stand_scenery(board, spot[0], spot[1], picture)
            props.append((col, row, {"tx": spot[0], "ty": spot[1], "type": kind_of_object}))
        elif verb == "city":
            point = int(params.get("point", 0))
            if point not in points or point not in teams:
                problems.add(board.where, line, f"city point {point} is not both a battle point and a monster team")
            props.append((col, row, {"monster": point, "direction": int(params.get("facing", 0)), "cityid": 0}))
            spot = board.cell(int(params["building"])) if "building" in params else free_neighbour(board, col, row, taken)
            board.cities.append((line, point))
            if spot is None:
                problems.add(board.where, line, f"no free tile beside the city at {tile} for its building")
                continue
            if not claim_spot(board, spot, taken, line, problems):
                continue
            linked = linked_city(board, *spot)
            if linked != (col, row):
                owner = f"the city on {board.tile(*linked)}" if linked else "no city"
                problems.add(board.where, line, f"the board would give the building on {board.tile(*spot)} to {owner}")
            builds.append((spot[0], spot[1], {"buildType": 1, "index": 0, "direction": 0}))
        else:
            team = int(params.get("team", 0))
            if team not in teams:
                problems.add(board.where, line, f"monster team {team} is not in MonTeamInfo")
            props.append((col, row, {"monster": team, "direction": int(params.get("facing", 0))}))
    for r in range(board.height):
        for c in range(board.width):
            if board.kind(c, r) in (LAND, CITY, MONSTER, OBJECT) and board.tile(c, r) not in claimed:
                problems.add(board.where, board.grid_lines["road"] + 1 + r,
                             f"square {board.tile(c, r)} (column {c}) needs an object line for its parameters")
    board.props, board.builds, board.taken = props, builds, taken
    return points


def check_rules(board, tables, points, problems):
    kinds = [board.kind(c, r) for r in range(board.height) for c in range(board.width)]
    row = next((r for r in tables["map"] if r.num("id") == board.id), None)
    if row is None:
        problems.add(board.where, board.header_line, f"map {board.id} has no row in map.csv")
        return
    if LAND in kinds and board.id > LAST_LAND_MAP:
        problems.add(board.where, board.header_line, f"land plots only on maps up to {LAST_LAND_MAP}")
    cities = [point for _, point in board.cities]
    bosses = [p for p in cities if points.get(p) and points[p].num("kind") == BOSS_POINT]
    if 3 <= board.id < SPECIAL_MAPS and not bosses:
        problems.add(board.where, board.header_line, "the map needs a boss city (a city of a kind-4 battle point)")
    if bosses and cities[-1] not in bosses:
        # The board takes the last city for the boss's: the arrival talk turns the camera to it.
        problems.add(board.where, board.cities[-1][0], f"the boss city (point {bosses[0]}) must be the last city listed")
    # Every point of the map's battle is a city on its board, as the battle list shows them.
    battle = row.num("battleId")
    own = [r.num("id") for r in tables["BattlePointInfo"] if r.num("battle") == battle]
    for point in own:
        if point not in cities:
            problems.add(board.where, board.header_line, f"point {point} of the map's battle {battle} stands on no city")
    seen = set()
    for line, point in board.cities:
        if point not in own:
            problems.add(board.where, line, f"city point {point} is not of the map's battle {battle}")
        elif point in seen:
            problems.add(board.where, line, f"point {point} stands on a second city")
        seen.add(point)
    for index, column in ((LABOUR_INDEX, "labourTile"), (JAIL_INDEX, "prisonTile")):
        if any(p["buildType"] == 0 and p["index"] == index for _, _, p in board.builds):
            tile = row.num(column)
            if not 0 <= tile < len(kinds) or kinds[tile] != NO_EVENT:
                problems.add(row.where, row.line, f"{column} {tile} must be a kind-12 square of map {board.id}")


def load(root, tables, problems):
    folder = os.path.join(root, "maps")
    boards = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        board = parse(os.path.join(folder, name), f"content/maps/{name}", problems)
        check_road(board, problems)
        points = place_objects(board, tables, problems)
        check_rules(board, tables, points, problems)
        boards.append(board)
    have = {b.id for b in boards}
    for row in tables["map"]:
        if row.num("id") not in have:
            problems.add(row.where, row.line, f"map {row.get('id')} has no source under content/maps/")
    from . import tutorial
    tutorial.check_maps({b.id: b for b in boards}, problems)
    return boards


def layer_data(gids):
    raw = b"".join(struct.pack("<I", g) for g in gids)
    return base64.b64encode(zlib.compress(raw, 9)).decode()


def tmx(board):
    w, h = board.width, board.height
    walk_gids = [board.kind(c, r) for r in range(h) for c in range(w)]
    ground_first = 1 + WALK_KINDS
    scenery_first = ground_first + len(GROUND)

    def gids(grid, alphabet, first):
        return [first + alphabet.index(ch) if ch in alphabet else 0 for row in board.grids[grid] for ch in row]

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="1.10" orientation="isometric" renderorder="right-down" width="{w}" height="{h}" '
           f'tilewidth="{TILE_W}" tileheight="{TILE_H}" infinite="0" nextlayerid="6" nextobjectid="{1 + len(board.props) + len(board.builds)}">']
    for name, first, count, tile_h, image in (("walk", 1, WALK_KINDS, TILE_H, "walk.png"),
                                              ("ground", ground_first, len(GROUND), TILE_H, "ground.png"),
                                              ("scenery", scenery_first, len(SCENERY), SCENERY_H, "scenery.png")):
        out.append(f' <tileset firstgid="{first}" name="{name}" tilewidth="{TILE_W}" tileheight="{tile_h}" '
                   f'tilecount="{count}" columns="{count}">')
        out.append(f'  <image source="{image}" width="{TILE_W * count}" height="{tile_h}"/>')
        out.append(' </tileset>')
    layers = (("ground", gids("ground", GROUND, ground_first)), ("walk", walk_gids),
              ("build0", gids("scenery", SCENERY, scenery_first)))
    for n, (name, data) in enumerate(layers, 1):
        out.append(f' <layer id="{n}" name="{name}" width="{w}" height="{h}">')
        out.append(f'  <data encoding="base64" compression="zlib">{layer_data(data)}</data>')
        out.append(' </layer>')
    next_id = 1
    for n, (name, objects) in enumerate((("property", board.props), ("buildproperty", board.builds)), len(layers) + 1):
        out.append(f' <objectgroup id="{n}" name="{name}">')
        for col, row, params in objects:
            out.append(f'  <object id="{next_id}" x="{OBJECT_SIZE * col}" y="{OBJECT_SIZE * row}" '
                       f'width="{OBJECT_SIZE}" height="{OBJECT_SIZE}">')
            out.append('   <properties>')
            for key, value in params.items():
                out.append(f'    <property name="{key}" value={quoteattr(str(value))}/>')
            out.append('   </properties>')
            out.append('  </object>')
            next_id += 1
        out.append(' </objectgroup>')
    out.append('</map>')
    return "\n".join(out) + "\n"


def write(pack, boards):
    for board in boards:
        pack.write(f"client/map/maps_{board.id}.tmx", tmx(board))
