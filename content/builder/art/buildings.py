"""Buildings on the board: 256 units wide, the ground diamond of their tile in the lower half (the
game puts the frame's lower-left corner on the tile's). Tiled, upturned roofs grow grander by level."""
import math
import re

import cairo

from . import icons, paint
from .paint import BRONZE, GOLD, INK, JADE, VERMILION

TW, TH = 256, 128
CX, GY = 128, 192  # the tile's centre in the frame
CAMP_COLOURS = {0: (0.95, 0.95, 0.85), 1: (0.86, 0.24, 0.12), 2: (0.20, 0.40, 0.85), 3: (0.20, 0.65, 0.35),
                4: (0.85, 0.65, 0.15), 5: (0.55, 0.30, 0.70)}


def iso_box(cr, cx, gy, a, height, wall, side=None):
    """A box on the ground: footprint half-width a (half-depth a/2), `height` tall; lit from the left."""
    b = a / 2
    side = side or paint.shade(wall, -0.28)
    # left face
    cr.move_to(cx - a, gy)
    cr.line_to(cx, gy + b)
    cr.line_to(cx, gy + b - height)
    cr.line_to(cx - a, gy - height)
    cr.close_path()
    cr.set_source_rgb(*wall)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2)
    cr.stroke()
    # right face
    cr.move_to(cx + a, gy)
    cr.line_to(cx, gy + b)
    cr.line_to(cx, gy + b - height)
    cr.line_to(cx + a, gy - height)
    cr.close_path()
    cr.set_source_rgb(*side)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.stroke()
    return gy - height


def roof(cr, cx, eave_y, a, rise, colour, flick=14, tiles=True, ridge=GOLD):
    """An upturned hip roof over a footprint of half-width a whose eaves lie at eave_y."""
    b = a / 2
    over = a * 0.22
    left = (cx - a - over, eave_y + 2)
    front = (cx, eave_y + b + over * 0.5)
    right = (cx + a + over, eave_y + 2)
    top_l, top_r = (cx - a * 0.35, eave_y - rise), (cx + a * 0.35, eave_y - rise)
    # left slope
    cr.move_to(left[0] - flick * 0.6, left[1] - flick)
    cr.curve_to(left[0] + 6, left[1] - 2, front[0] - a * 0.5, front[1] - 4, front[0], front[1])
    cr.line_to(top_r[0] - a * 0.35, top_r[1] + rise * 0.35)
    cr.line_to(top_l[0], top_l[1])
    cr.close_path()
    paint.lit_fill(cr, colour, left[0], top_l[1], front[0], front[1], 0.28)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2.2)
    cr.stroke()
    # right slope
    cr.move_to(right[0] + flick * 0.6, right[1] - flick)
    cr.curve_to(right[0] - 6, right[1] - 2, front[0] + a * 0.5, front[1] - 4, front[0], front[1])
    cr.line_to(top_r[0] - a * 0.35, top_r[1] + rise * 0.35)
    cr.line_to(top_r[0], top_r[1])
    cr.close_path()
    paint.lit_fill(cr, paint.shade(colour, -0.25), front[0], top_r[1], right[0], front[1], 0.2)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.stroke()
    # the back slope seen over the ridge
    cr.move_to(top_l[0], top_l[1])
    cr.line_to(top_r[0], top_r[1])
    cr.line_to(right[0] + flick * 0.6, right[1] - flick)
    cr.curve_to(cx + a * 0.6, eave_y - rise * 0.6, cx - a * 0.6, eave_y - rise * 0.6, left[0] - flick * 0.6,
                left[1] - flick)
    cr.close_path()
    cr.set_source_rgb(*paint.shade(colour, -0.45))
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.stroke()
    if tiles:
        cr.save()
        for k in range(1, 8):
            t = k / 8
            x0 = left[0] + (front[0] - left[0]) * t
            y0 = left[1] + (front[1] - left[1]) * t
            x1 = top_l[0] + (top_r[0] - a * 0.35 - top_l[0]) * t
            y1 = top_l[1] + (top_r[1] + rise * 0.35 - top_l[1]) * t
            cr.move_to(x0, y0)
            cr.line_to(x1, y1)
            x0 = right[0] + (front[0] - right[0]) * t
            y0 = right[1] + (front[1] - right[1]) * t
            x1 = top_r[0] + (top_r[0] - a * 0.35 - top_r[0]) * t
            y1 = top_r[1] + (rise * 0.35) * t
            cr.move_to(x0, y0)
            cr.line_to(x1, y1)
        cr.set_source_rgba(*INK, 0.35)
        cr.set_line_width(1.2)
        cr.stroke()
        cr.restore()
    # ridge with its end ornaments
    cr.move_to(top_l[0] - 4, top_l[1] + 1)
    cr.line_to(top_r[0] + 4, top_r[1] + 1)
    cr.set_source_rgb(*INK)
    cr.set_line_width(6)
    cr.stroke_preserve()
    cr.set_source_rgb(*ridge)
    cr.set_line_width(3)
    cr.stroke()
    for x in (top_l[0] - 4, top_r[0] + 4):
        cr.move_to(x, top_l[1] + 1)
        cr.curve_to(x, top_l[1] - 8, x + (6 if x > cx else -6), top_l[1] - 10, x + (8 if x > cx else -8), top_l[1] - 6)
        cr.set_source_rgb(*INK)
        cr.set_line_width(3)
        cr.stroke()
    return eave_y - rise


def platform(cr, a, height=8, colour=(0.72, 0.68, 0.60)):
    return iso_box(cr, CX, GY, a, height, paint.shade(colour, 0.05), paint.shade(colour, -0.25)) if height else GY


def ground_shadow(cr, a):
    paint.diamond(cr, CX + 8, GY + 6, a * 2.3, a * 1.15)
    cr.set_source_rgba(0, 0, 0, 0.22)
    cr.fill()


def door(cr, cx, gy, a, height, colour=(0.30, 0.15, 0.08)):
    """A door on the right-hand (front) face of a box."""
    x0 = cx + a * 0.3
    x1 = cx + a * 0.6
    y0 = gy + a / 2 * 0.7
    y1 = gy + a / 2 * 0.4
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.line_to(x1, y1 - height)
    cr.line_to(x0, y0 - height)
    cr.close_path()
    cr.set_source_rgb(*colour)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()


def pillars(cr, cx, gy, a, height, colour=VERMILION):
    for t in (0.15, 0.85):
        x = cx - a + a * t
        y = gy + a / 2 * t
        cr.rectangle(x - 3, y - height, 6, height)
        cr.set_source_rgb(*colour)
        cr.fill()
        x = cx + a * t
        y = gy + a / 2 - a / 2 * t
        cr.rectangle(x - 3, y - height, 6, height)
        cr.set_source_rgb(*paint.shade(colour, -0.25))
        cr.fill()


def sign(cr, glyph, x, y, size=34, colour=GOLD):
    paint.rounded(cr, x - size * 0.6, y - size * 0.6, size * 1.2, size * 1.2, 6)
    paint.lit_fill(cr, (0.35, 0.08, 0.06), 0, y - size, 0, y + size, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(2)
    cr.stroke()
    icons.draw(cr, glyph, x, y, size * 0.9, colour, outline_w=1)


def hall(cr, a, wall_h, wall, roof_colour, levels=1, glyph=None, pillar=VERMILION, gold=False):
    """A hall of one to three roofs, each storey smaller."""
    ground_shadow(cr, a)
    top = platform(cr, a + 10, 8 + levels * 2)
    y = top
    for k in range(levels):
        s = a * (1 - k * 0.24)
        y = iso_box(cr, CX, y, s, wall_h * (1 - k * 0.15), wall)
        if k == 0:
            pillars(cr, CX, y + wall_h, s, wall_h, pillar)
            door(cr, CX, y + wall_h, s, wall_h * 0.6)
        y = roof(cr, CX, y, s, s * 0.5, roof_colour, ridge=GOLD if gold or k == levels - 1 else BRONZE) + s * 0.3
    if glyph:
        sign(cr, glyph, CX - a * 0.5, GY - 6 - wall_h * 0.45, 26)


def level_of(image):
    m = re.search(r"(\d+)$", image)
    return int(m.group(1)) if m else 1


def building(cr, w, h, image, id=0):
    """A building on its tile; one that would rise out of the top of its frame is drawn smaller
    about the tile's centre, so that no roof or flag is cut."""
    shape = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    _building(cairo.Context(shape), w, h, image)
    x, y, sw, sh = shape.ink_extents()
    margin = 3
    fit = 1.0 if sh <= 0 or y >= margin else min(1.0, (GY - margin) / (GY - y))
    cr.save()
    cr.translate(CX, GY)
    cr.scale(fit, fit)
    cr.translate(-CX, -GY)
    cr.set_source_surface(shape, 0, 0)
    cr.paint()
    cr.restore()


def _building(cr, w, h, image):
    lv = max(1, min(3, level_of(image)))
    if image.startswith("build_farm"):
        farm(cr, lv)
    elif image.startswith("build_market"):
        hall(cr, 50 + lv * 8, 34 + lv * 6, (0.93, 0.86, 0.70), (0.62, 0.18, 0.12), levels=lv, glyph="coins")
        awning(cr, lv)
    elif image.startswith("build_tower"):
        tower(cr, lv)
    elif image.startswith("build_temple"):
        hall(cr, 52 + lv * 9, 36 + lv * 6, (0.78, 0.22, 0.14), (0.85, 0.62, 0.15), levels=lv, glyph="lotus",
             pillar=(0.62, 0.10, 0.06), gold=True)
    elif image.startswith("build_city") or image.startswith("BUICity"):
        n = level_of(image) if image.startswith("build_city") else int(image[-1]) + 1
        city(cr, max(1, min(3, n)))
    elif image == "BUIBingShu":
        hall(cr, 70, 44, (0.92, 0.88, 0.78), (0.16, 0.32, 0.40), levels=2, glyph="scroll-unfurled")
    elif image == "BUIDu":
        hall(cr, 64, 40, (0.90, 0.78, 0.55), (0.55, 0.12, 0.10), levels=2, glyph="rolling-dices")
    elif image == "BUIJiu":
        hall(cr, 64, 42, (0.90, 0.82, 0.66), (0.25, 0.30, 0.40), levels=2, glyph="beer-stein")
        lanterns(cr)
    elif image == "BUITieJiang":
        hall(cr, 62, 40, (0.55, 0.50, 0.46), (0.30, 0.30, 0.34), levels=1, glyph="anvil-impact")
        chimney(cr)
    elif image == "BUIXiaoChang":
        yard(cr)
    elif image == "BUIYiGong":
        hall(cr, 62, 36, (0.62, 0.52, 0.38), (0.45, 0.36, 0.24), levels=1, glyph="hammer-drop")
    elif image == "BUIJianYu":
        prison(cr)
    elif image.startswith("BUIWeiQiang"):
        wall(cr, int(image[-1]))
    elif image == "BUIluzhang":
        roadblock_on_tile(cr)
    else:
        hall(cr, 60, 40, (0.9, 0.85, 0.75), (0.3, 0.3, 0.4))


def farm(cr, lv):
    ground_shadow(cr, 90)
    # fields of the tile in furrows
    paint.diamond(cr, CX, GY, 220, 110)
    paint.lit_fill(cr, (0.78, 0.70, 0.30), 0, GY - 55, 0, GY + 55, 0.15)
    cr.fill()
    cr.save()
    paint.diamond(cr, CX, GY, 220, 110)
    cr.clip()
    for k in range(-8, 9):
        cr.move_to(CX + k * 16 - 80, GY - 40)
        cr.line_to(CX + k * 16 + 80, GY + 40)
    cr.set_source_rgba(0.45, 0.55, 0.15, 0.8)
    cr.set_line_width(4)
    cr.stroke()
    cr.restore()
    a = 34 + lv * 8
    top = iso_box(cr, CX - 30, GY - 6, a, 26 + lv * 6, (0.92, 0.85, 0.68))
    roof(cr, CX - 30, top, a, a * 0.45, (0.70, 0.55, 0.25), ridge=BRONZE)
    for k in range(lv):  # granaries
        x = CX + 40 + k * 22
        y = GY + 10 - k * 8
        cr.rectangle(x - 10, y - 30, 20, 30)
        paint.lit_fill(cr, (0.85, 0.72, 0.45), x - 10, 0, x + 10, 0, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.5)
        cr.stroke()
        cr.move_to(x - 14, y - 28)
        cr.line_to(x, y - 44)
        cr.line_to(x + 14, y - 28)
        cr.close_path()
        cr.set_source_rgb(0.7, 0.5, 0.2)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.stroke()


def awning(cr, lv):
    for k in range(lv):
        x = CX + 46 + k * 14
        y = GY + 20 - k * 7
        cr.move_to(x - 16, y - 24)
        cr.line_to(x + 16, y - 32)
        cr.line_to(x + 18, y - 22)
        cr.line_to(x - 14, y - 14)
        cr.close_path()
        cr.set_source_rgb(*([VERMILION, JADE, GOLD][k % 3]))
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.5)
        cr.stroke()


def tower(cr, lv):
    ground_shadow(cr, 50)
    y = platform(cr, 48, 8)
    for k in range(lv + 1):
        s = 36 - k * 4
        y = iso_box(cr, CX, y, s, 30, (0.70, 0.66, 0.60) if k == 0 else (0.55, 0.20, 0.12))
        y = roof(cr, CX, y, s, s * 0.55, (0.20, 0.30, 0.36), flick=10) + s * 0.35
    cr.move_to(CX, y - s * 0.35)
    cr.line_to(CX, y - s * 0.35 - 30)
    cr.set_source_rgb(*INK)
    cr.set_line_width(2)
    cr.stroke()
    cr.move_to(CX, y - s * 0.35 - 30)
    cr.line_to(CX + 22, y - s * 0.35 - 24)
    cr.line_to(CX, y - s * 0.35 - 16)
    cr.close_path()
    cr.set_source_rgb(*VERMILION)
    cr.fill()


def city(cr, lv):
    ground_shadow(cr, 100)
    a = 96
    top = iso_box(cr, CX, GY, a, 30 + lv * 4, (0.66, 0.62, 0.56))
    # battlements along the two front walls
    for t in range(0, 11):
        x = CX - a + a * t / 10
        y = top + a / 2 * t / 10
        cr.rectangle(x - 3, y - 8, 6, 8)
        x2 = CX + a * t / 10
        y2 = top + a / 2 - a / 2 * t / 10
        cr.rectangle(x2 - 3, y2 - 8, 6, 8)
    cr.set_source_rgb(0.55, 0.52, 0.48)
    cr.fill()
    door(cr, CX, GY - 4, a, 26, (0.20, 0.10, 0.06))
    y = top - 4
    for k in range(lv):
        s = 54 - k * 12
        y = iso_box(cr, CX, y, s, 24, (0.85, 0.22, 0.12))
        y = roof(cr, CX, y, s, s * 0.5, (0.16, 0.30, 0.50) if lv < 3 else (0.85, 0.62, 0.15)) + s * 0.3
    for sx in (-1, 1):  # banners on the corners
        x = CX + sx * a
        cr.rectangle(x - 1.5, top - 40, 3, 40)
        cr.set_source_rgb(0.3, 0.2, 0.1)
        cr.fill()
        cr.rectangle(x + (0 if sx < 0 else -18), top - 38, 18, 14)
        cr.set_source_rgb(*VERMILION)
        cr.fill()


def lanterns(cr):
    for x, y in ((CX - 40, GY - 34), (CX + 40, GY - 28)):
        paint.ellipse(cr, x, y, 7, 9)
        paint.radial_fill(cr, VERMILION, x, y, 9, 0.4)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.2)
        cr.stroke()


def chimney(cr):
    cr.rectangle(CX + 24, GY - 120, 14, 40)
    paint.lit_fill(cr, (0.45, 0.40, 0.38), CX + 24, 0, CX + 38, 0, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()
    for k in range(3):
        paint.ellipse(cr, CX + 31 + k * 8, GY - 130 - k * 12, 8 + k * 3, 6 + k * 2)
        cr.set_source_rgba(0.6, 0.6, 0.6, 0.6 - k * 0.15)
        cr.fill()


def yard(cr):
    paint.diamond(cr, CX, GY, 230, 115)
    paint.lit_fill(cr, (0.76, 0.66, 0.46), 0, GY - 57, 0, GY + 57, 0.15)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(3)
    cr.stroke()
    for k in range(7):  # the palisade at the back
        x = CX - 100 + k * 17
        y = GY - 8 - k * 8.5
        cr.rectangle(x - 3, y - 26, 6, 26)
        cr.set_source_rgb(0.50, 0.32, 0.16)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1)
        cr.stroke()
    for k, (dx, dy) in enumerate(((-30, 0), (10, 14), (40, -10))):  # straw targets
        x, y = CX + dx, GY + dy
        cr.rectangle(x - 2, y - 30, 4, 30)
        cr.set_source_rgb(0.4, 0.25, 0.1)
        cr.fill()
        paint.ellipse(cr, x, y - 34, 10, 10)
        cr.set_source_rgb(0.9, 0.8, 0.5)
        cr.fill_preserve()
        cr.set_source_rgb(*VERMILION)
        cr.set_line_width(3)
        cr.stroke()
    cr.rectangle(CX + 70, GY - 110, 3, 80)
    cr.set_source_rgb(0.3, 0.2, 0.1)
    cr.fill()
    cr.move_to(CX + 73, GY - 110)
    cr.line_to(CX + 100, GY - 100)
    cr.line_to(CX + 73, GY - 88)
    cr.close_path()
    cr.set_source_rgb(*VERMILION)
    cr.fill()


def prison(cr):
    ground_shadow(cr, 70)
    top = platform(cr, 72, 6, (0.5, 0.5, 0.5))
    y = iso_box(cr, CX, top, 62, 44, (0.45, 0.43, 0.42))
    for t in range(1, 9):  # bars on the front face
        x = CX + 62 * t / 9
        yy = top + 31 - 31 * t / 9
        cr.move_to(x, yy)
        cr.line_to(x, yy - 40)
    cr.set_source_rgb(0.12, 0.12, 0.14)
    cr.set_line_width(3)
    cr.stroke()
    roof(cr, CX, y, 62, 30, (0.22, 0.22, 0.26), ridge=BRONZE)
    sign(cr, "prisoner", CX - 34, GY - 40, 26)


def wall(cr, n):
    """Walls: 1 runs one way, 2 the other, 3 and 4 are corner towers."""
    a = 120
    if n in (1, 2):
        cr.save()
        if n == 2:
            cr.translate(2 * CX, 0)
            cr.scale(-1, 1)
        # a wall along the tile's left-to-front edge
        cr.move_to(CX - a, GY)
        cr.line_to(CX + a * 0.0, GY + a / 2)
        cr.line_to(CX, GY + a / 2 - 40)
        cr.line_to(CX - a, GY - 40)
        cr.close_path()
        paint.lit_fill(cr, (0.66, 0.62, 0.56), CX - a, GY - 40, CX, GY + a / 2, 0.2)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
        for t in range(0, 12, 2):
            x = CX - a + a * t / 11
            y = GY - 40 + a / 2 * t / 11
            cr.rectangle(x - 4, y - 10, 8, 10)
        cr.set_source_rgb(0.55, 0.52, 0.48)
        cr.fill()
        cr.restore()
    else:
        ground_shadow(cr, 40)
        top = iso_box(cr, CX, GY, 36, 70 if n == 3 else 60, (0.66, 0.62, 0.56))
        roof(cr, CX, top, 36, 24, (0.55, 0.14, 0.08) if n == 3 else (0.16, 0.30, 0.45), flick=8)


def roadblock_on_tile(cr):
    cr.save()
    cr.translate(CX - 55, GY - 70)
    roadblock(cr, 110, 90)
    cr.restore()


def roadblock(cr, w, h):
    """A barrier of crossed stakes across the road."""
    paint.ellipse(cr, w / 2, h - 10, w * 0.45, 8)
    cr.set_source_rgba(0, 0, 0, 0.25)
    cr.fill()
    for k in range(4):
        x = 16 + k * 26
        cr.save()
        cr.translate(x, h - 14)
        cr.rotate(0.35 if k % 2 else -0.35)
        cr.rectangle(-4, -60, 8, 62)
        paint.lit_fill(cr, (0.55, 0.34, 0.16), -4, 0, 4, 0, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.8)
        cr.stroke()
        cr.move_to(-4, -60)
        cr.line_to(0, -70)
        cr.line_to(4, -60)
        cr.close_path()
        cr.set_source_rgb(0.9, 0.85, 0.7)
        cr.fill()
        cr.restore()
    cr.rectangle(6, h - 52, w - 12, 10)
    cr.set_source_rgb(*VERMILION)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.8)
    cr.stroke()
    for k in range(4):
        cr.rectangle(14 + k * 26, h - 52, 10, 10)
    cr.set_source_rgb(0.97, 0.95, 0.9)
    cr.fill()


def bomb(cr, w, h):
    paint.ellipse(cr, w / 2, h - 8, w * 0.3, 6)
    cr.set_source_rgba(0, 0, 0, 0.25)
    cr.fill()
    icons.draw(cr, "unlit-bomb", w / 2, h / 2 + 2, w * 0.86, (0.22, 0.22, 0.26))
    paint.star(cr, w * 0.74, h * 0.16, 9, 6, 0.4)
    cr.set_source_rgb(1, 0.8, 0.2)
    cr.fill()


def land(cr, w, h, camp):
    """The plot of a land square, tinted with its owner's colour; 0 is the square a card is aimed at."""
    if camp == 0:
        return aimed_square(cr, w, h)
    colour = CAMP_COLOURS.get(camp, CAMP_COLOURS[0])
    paint.diamond(cr, w / 2, h / 2, w - 20, h - 10)
    cr.set_source_rgba(*colour, 0.28 if camp else 0.18)
    cr.fill_preserve()
    cr.set_source_rgba(*colour, 0.95)
    cr.set_line_width(4)
    cr.set_dash([14, 8])
    cr.stroke()
    cr.set_dash([])
    paint.diamond(cr, w / 2, h / 2, w - 44, h - 22)
    cr.set_source_rgba(*paint.shade(colour, -0.3), 0.6)
    cr.set_line_width(1.5)
    cr.stroke()


def aimed_square(cr, w, h):
    """The chosen square of a card's target box, over road and land alike: a gold ring with corner marks."""
    cx, cy = w / 2, h / 2
    paint.diamond(cr, cx, cy, w - 16, h - 8)
    cr.set_source_rgba(*GOLD, 0.22)
    cr.fill_preserve()
    cr.set_source_rgba(*INK, 0.7)
    cr.set_line_width(6)
    cr.stroke_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(3)
    cr.stroke()
    # a mark pointing inwards at each corner
    for px, py, dx, dy in ((cx, 10, 0, 1), (cx, h - 10, 0, -1), (14, cy, 1, 0), (w - 14, cy, -1, 0)):
        cr.move_to(px + dx * 18 - dy * 10, py + dy * 9 - dx * 6)
        cr.line_to(px + dx * 4, py + dy * 2)
        cr.line_to(px + dx * 18 + dy * 10, py + dy * 9 + dx * 6)
        cr.close_path()
        cr.set_source_rgb(*VERMILION)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.5)
        cr.stroke()


def flag(cr, w, h, figure):
    """A lord's flag planted on the land he owns, in the colour of his figure."""
    from .figures import LORD_PARTS
    colour = LORD_PARTS.get(figure, LORD_PARTS[1])["robe"]
    cr.rectangle(4, 4, 3, h - 6)
    cr.set_source_rgb(0.35, 0.22, 0.12)
    cr.fill()
    cr.move_to(7, 6)
    cr.curve_to(18, 2, 26, 12, w - 3, 8)
    cr.line_to(w - 6, 30)
    cr.curve_to(26, 34, 18, 26, 7, 30)
    cr.close_path()
    paint.lit_fill(cr, paint.shade(colour, 0.15), 7, 6, w, 30, 0.25)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()
    paint.ellipse(cr, 20, 18, 6, 6)
    cr.set_source_rgb(*GOLD)
    cr.fill()
    paint.ellipse(cr, 5.5, h - 3, 6, 2.5)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
