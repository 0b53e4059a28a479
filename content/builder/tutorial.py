"""What the tutorial's scripted walks and chapters need of maps 2 and 3."""
TUTORIAL_MAP, SECOND_MAP = 2, 3
SIZE = 15
RING = (3, 10, 4, 10)          # columns 3-10, rows 4-10
START, START_FACING = 153, 3
WALKS = ((4, 157), (5, 130), (6, 68))
HALL, CITY, LAND, BLACKSMITH = 7, 4, 2, 9
GENERAL_TILE = 158
FIRST_POINT = 1001
SECOND_MAP_LAND = 156
# Each step tries the neighbours in this order by facing: ahead, two sides, back.
CANDIDATES = {0: ((0, -1), (-1, 0), (1, 0), (0, 1)), 1: ((0, 1), (1, 0), (-1, 0), (0, -1)),
              2: ((-1, 0), (0, 1), (0, -1), (1, 0)), 3: ((1, 0), (0, -1), (0, 1), (-1, 0))}
FACING_OF = {(1, 0): 3, (0, 1): 1, (0, -1): 0, (-1, 0): 2}


def walk(board, tile, facing, steps):
    col, row = board.cell(tile)
    for _ in range(steps):
        for dc, dr in CANDIDATES[facing]:
            if board.road(col + dc, row + dr):
                col, row, facing = col + dc, row + dr, FACING_OF[(dc, dr)]
                break
    return board.tile(col, row), facing


def ring_tiles(board):
    c0, c1, r0, r1 = RING
    return {board.tile(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1) if c in (c0, c1) or r in (r0, r1)}


def check_maps(boards, problems):
    for map_id in (TUTORIAL_MAP, SECOND_MAP):
        board = boards.get(map_id)
        if board is None:
            continue
        road = {board.tile(c, r) for r in range(board.height) for c in range(board.width) if board.road(c, r)}
        if (board.width, board.height) != (SIZE, SIZE) or road != ring_tiles(board):
            problems.add(board.where, board.header_line, "the tutorial needs a 15x15 map whose road is the 26-tile ring")
            continue
        if (board.start, board.facing) != (START, START_FACING):
            problems.add(board.where, board.header_line, f"the tutorial starts on tile {START} facing {START_FACING}")
        kinds = {t: board.kind(*board.cell(t)) for t in road}
        if map_id == TUTORIAL_MAP:
            tile, facing = START, START_FACING
            for steps, expected in WALKS:
                tile, facing = walk(board, tile, facing, steps)
                if tile != expected:
                    problems.add(board.where, board.header_line, f"a walk of {steps} ends on {tile}, the tutorial expects {expected}")
            if kinds.get(130) != HALL:
                problems.add(board.where, board.header_line, "tile 130 must be the art-of-war hall")
            city = [p for c, r, p in board.props if board.tile(c, r) == 68]
            if not city or city[0].get("monster") != FIRST_POINT:
                problems.add(board.where, board.header_line, f"tile 68 must be the city of point {FIRST_POINT}")
        else:
            if kinds.get(SECOND_MAP_LAND) != LAND:
                problems.add(board.where, board.header_line, f"tile {SECOND_MAP_LAND} must be a land plot")
            if BLACKSMITH in kinds.values():
                problems.add(board.where, board.header_line, "map 3 has no blacksmith")
