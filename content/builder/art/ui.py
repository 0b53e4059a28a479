"""The interface: lacquer panels with bronze rims and cloud-scroll corners, parchment plates, buttons,
tabs, titles, tags, bars, frames and marks. Every painter takes (cr, w, h, ...) in design units."""
import importlib
import math

import cairo

from . import icons, paint
from .paint import (BRONZE, BRONZE_DARK, BRONZE_LIGHT, GOLD, INDIGO, INK, JADE, LACQUER, LACQUER_DARK,
                    PARCHMENT, SILK, SLATE, VERMILION, WHITE)

BUTTON_COLOURS = {
    "vermilion": VERMILION,
    "jade": (0.16, 0.55, 0.40),
    "gold": (0.86, 0.62, 0.16),
    "lacquer": (0.42, 0.10, 0.08),
    "indigo": (0.22, 0.30, 0.55),
    "slate": (0.30, 0.32, 0.36),
    "grey": (0.42, 0.42, 0.42),
}
GRADE_COLOURS = [(0.20, 0.38, 0.78), (0.55, 0.22, 0.66), (0.86, 0.64, 0.14), (0.85, 0.32, 0.16)]


def _lacquer_body(cr, x, y, w, h, cut, colour=LACQUER_DARK):
    paint.notched(cr, x, y, w, h, cut)
    g = cairo.LinearGradient(x, y, x + w * 0.6, y + h)
    g.add_color_stop_rgb(0, *paint.shade(colour, 0.18))
    g.add_color_stop_rgb(1, *paint.shade(colour, -0.35))
    cr.set_source(g)
    cr.fill()


def panel(cr, w, h, colour=LACQUER_DARK, rim=None, corners=True, inner=True, shadow=True):
    """A dark lacquer plaque: a bronze rim, a thin inner line and cloud scrolls in the corners."""
    rim = rim or max(3.0, min(w, h) * 0.035)
    cut = min(w, h) * 0.08
    m = 2.0 if shadow else 0.5
    if shadow:
        paint.notched(cr, m + 2, m + 3, w - 2 * m - 1, h - 2 * m - 1, cut)
        cr.set_source_rgba(0, 0, 0, 0.35)
        cr.fill()
    x, y, bw, bh = m, m, w - 2 * m - 2, h - 2 * m - 2
    _lacquer_body(cr, x, y, bw, bh, cut, colour)
    paint.notched(cr, x + rim / 2, y + rim / 2, bw - rim, bh - rim, cut - rim * 0.3)
    paint.bronze_stroke(cr, x, y, x + bw, y + bh, rim)
    if inner:
        d = rim * 2.2
        paint.notched(cr, x + d, y + d, bw - 2 * d, bh - 2 * d, max(0, cut - d * 0.6))
        cr.set_source_rgba(*BRONZE, 0.55)
        cr.set_line_width(max(1, rim * 0.3))
        cr.stroke()
    if corners and min(w, h) > 60:
        r = min(w, h) * 0.06
        d = rim * 2.6
        for q, (cx, cy) in enumerate([(x + d, y + d), (x + bw - d, y + d), (x + d, y + bh - d), (x + bw - d, y + bh - d)]):
            paint.cloud_scroll(cr, cx, cy, r, q, BRONZE_LIGHT)


def parchment(cr, w, h, colour=PARCHMENT, rim=True, rolls=False, caption=None):
    """Parchment, which carries black text; `caption` (word, x) names a figure the game writes on it."""
    m = 1.5
    paint.rounded(cr, m + 1.5, m + 2, w - 2 * m - 1, h - 2 * m - 1, min(w, h) * 0.12)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    paint.rounded(cr, m, m, w - 2 * m - 1.5, h - 2 * m - 1.5, min(w, h) * 0.12)
    paint.lit_fill(cr, colour, 0, 0, w * 0.3, h, 0.08)
    cr.fill_preserve()
    if rim:
        cr.set_source_rgb(*paint.shade(colour, -0.45))
        cr.set_line_width(max(1.0, min(w, h) * 0.04))
        cr.stroke()
    else:
        cr.new_path()
    if rolls:
        for x in (m + 3, w - m - 6):
            cr.rectangle(x - 2, m, 6, h - 2 * m - 1.5)
            paint.lit_fill(cr, (0.55, 0.32, 0.14), x - 2, 0, x + 4, 0, 0.3)
            cr.fill()
    if caption:
        word, x = caption
        paint.text(cr, word, x, h / 2, h * 0.5, INK, outline=None, shadow=False, max_w=w * 0.6)


def dark_field(cr, w, h, alpha=0.72, colour=(0.05, 0.04, 0.05), rim_colour=BRONZE, radius=None):
    """A dimmed field behind white text, with a hairline bronze rim."""
    r = radius if radius is not None else min(w, h) * 0.2
    paint.rounded(cr, 1, 1, w - 2, h - 2, r)
    cr.set_source_rgba(*colour, alpha)
    cr.fill_preserve()
    cr.set_source_rgba(*rim_colour, 0.8)
    cr.set_line_width(1.2)
    cr.stroke()


# ---- nine-slice sets: a picture of 3 x 3 equal tiles, cut into frames 1-9 numbered down each column

NINE_TILE = {"group": 32, "wood": 16, "opacity": 16, "white": 16, "backLv": 16}


def nine_picture(cr, kind, t):
    size = 3 * t
    if kind == "group":
        # the page frame: a broad bronze-rimmed lacquer border with cloud scrolls at the corners
        cr.rectangle(0, 0, size, size)
        cr.set_source_rgb(*LACQUER_DARK)
        cr.fill()
        for inset, width, colour in ((2.5, 5, BRONZE), (9, 2, BRONZE_DARK), (13.5, 1.5, BRONZE_LIGHT)):
            cr.rectangle(inset, inset, size - 2 * inset, size - 2 * inset)
            cr.set_source_rgb(*colour)
            cr.set_line_width(width)
            cr.stroke()
        cr.rectangle(0.75, 0.75, size - 1.5, size - 1.5)
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.5)
        cr.stroke()
        cr.rectangle(t, t, t, t)
        cr.set_source_rgb(*paint.shade(LACQUER_DARK, 0.1))
        cr.fill()
        for q, (cx, cy) in enumerate([(4, 4), (size - 4, 4), (4, size - 4), (size - 4, size - 4)]):
            cr.save()
            # the corner boss: a bronze square with a scroll on it
            sx = 1 if q in (0, 2) else -1
            sy = 1 if q in (0, 1) else -1
            cr.rectangle(min(cx, cx + sx * 22), min(cy, cy + sy * 22), 22, 22)
            paint.lit_fill(cr, BRONZE, 0, 0, size, size, 0.35)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(1.2)
            cr.stroke()
            paint.cloud_scroll(cr, cx + sx * 3, cy + sy * 3, 4.2, q, BRONZE_DARK, 1.6)
            cr.restore()
    elif kind == "wood":
        cr.rectangle(0, 0, size, size)
        cr.set_source_rgb(*BRONZE_DARK)
        cr.fill()
        cr.rectangle(1, 1, size - 2, size - 2)
        cr.set_source_rgb(*BRONZE)
        cr.set_line_width(2)
        cr.stroke()
        cr.rectangle(4, 4, size - 8, size - 8)
        cr.set_source_rgb(*BRONZE_LIGHT)
        cr.set_line_width(1)
        cr.stroke()
        cr.rectangle(6, 6, size - 12, size - 12)
        cr.set_source_rgb(0.22, 0.11, 0.06)
        cr.fill()
    elif kind == "opacity":
        cr.rectangle(0, 0, size, size)
        cr.set_source_rgba(0.03, 0.02, 0.02, 0.6)
        cr.fill()
        cr.rectangle(1, 1, size - 2, size - 2)
        cr.set_source_rgba(*BRONZE, 0.7)
        cr.set_line_width(1.2)
        cr.stroke()
        cr.rectangle(t, t, t, t)
        cr.set_source_rgba(0, 0, 0, 0.0)
        cr.fill()
    elif kind == "white":
        # a list box sunk into a wood panel: dark lacquer inside a bronze rim, as the wood's own inside
        cr.rectangle(0, 0, size, size)
        cr.set_source_rgb(*BRONZE_DARK)
        cr.fill()
        cr.rectangle(1, 1, size - 2, size - 2)
        cr.set_source_rgb(*BRONZE)
        cr.set_line_width(2)
        cr.stroke()
        cr.rectangle(4, 4, size - 8, size - 8)
        cr.set_source_rgb(0.12, 0.06, 0.04)
        cr.fill_preserve()
        cr.set_source_rgba(*BRONZE_LIGHT, 0.6)
        cr.set_line_width(1)
        cr.stroke()
    elif kind == "backLv":
        # a VIP level's row: a gold rule and a glow along its top only, so that a row taller than its list
        # is not seen to be cut where the list ends
        g = cairo.LinearGradient(0, 0, 0, t)
        g.add_color_stop_rgba(0, *GOLD, 0.22)
        g.add_color_stop_rgba(1, *GOLD, 0.0)
        cr.rectangle(0, 0, size, t)
        cr.set_source(g)
        cr.fill()
        cr.move_to(0, 1.5)
        cr.line_to(size, 1.5)
        cr.set_source_rgba(*GOLD, 0.85)
        cr.set_line_width(1.5)
        cr.stroke()
        cr.move_to(0, 4.5)
        cr.line_to(size, 4.5)
        cr.set_source_rgba(*BRONZE_LIGHT, 0.35)
        cr.set_line_width(1)
        cr.stroke()


def nine_tile(cr, w, h, kind, k):
    t = NINE_TILE[kind]
    col, row = (k - 1) // 3, (k - 1) % 3
    cr.save()
    cr.rectangle(0, 0, w, h)
    cr.clip()
    cr.translate(-col * t, -row * t)
    nine_picture(cr, kind, t)
    cr.restore()


def wood_texture(cr, w, h):
    """Dark lacquered wood grain, laid over the middle of the 'wood' panel."""
    cr.rectangle(0, 0, w, h)
    g = cairo.LinearGradient(0, 0, w * 0.4, h)
    g.add_color_stop_rgb(0, 0.30, 0.15, 0.08)
    g.add_color_stop_rgb(1, 0.17, 0.08, 0.05)
    cr.set_source(g)
    cr.fill()
    import random
    rng = random.Random(7)
    for i in range(60):
        y = rng.uniform(0, h)
        amp = rng.uniform(1, 4)
        cr.move_to(0, y)
        for x in range(0, int(w) + 16, 16):
            cr.line_to(x, y + amp * math.sin(x / rng.uniform(20, 60) + i))
        cr.set_source_rgba(0.05, 0.02, 0.01, rng.uniform(0.15, 0.35))
        cr.set_line_width(rng.uniform(0.6, 2.0))
        cr.stroke()
    for _ in range(4):
        ex, ey = rng.uniform(20, w - 20), rng.uniform(20, h - 20)
        for r in (3, 6, 9):
            paint.ellipse(cr, ex, ey, r * 2.2, r)
            cr.set_source_rgba(0.05, 0.02, 0.01, 0.25)
            cr.set_line_width(1)
            cr.stroke()
    g = cairo.RadialGradient(w * 0.25, h * 0.2, 0, w * 0.25, h * 0.2, max(w, h))
    g.add_color_stop_rgba(0, 1, 0.85, 0.6, 0.10)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.0)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()


# ---- buttons

def _button_body(cr, w, h, colour, pressed=False, radius=None, rim=None):
    r = radius if radius is not None else h * 0.28
    rim = rim or max(2.0, h * 0.07)
    dy = 1.5 if pressed else 0
    paint.rounded(cr, 2, 3.5, w - 4, h - 5, r)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    paint.rounded(cr, 1.5 + rim / 2, 1.5 + rim / 2 + dy, w - 4 - rim, h - 5 - rim, r)
    g = cairo.LinearGradient(0, 0, 0, h)
    top = paint.shade(colour, 0.25 if not pressed else 0.05)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(0.5, *colour)
    g.add_color_stop_rgb(1, *paint.shade(colour, -0.35))
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, rim)
    # a gloss on the upper half
    paint.rounded(cr, rim + 3, rim + 2 + dy, w - 2 * rim - 8, (h - 5) * 0.38, r * 0.7)
    cr.set_source_rgba(1, 1, 1, 0.16 if not pressed else 0.06)
    cr.fill()
    return dy


def button(cr, w, h, word="", colour="vermilion", pressed=False, glyph=None, size=None, socket=None):
    """A push button with its word (and an optional silhouette before it). A socket (x, y, radius,
    from the upper left) is a dark round seat for a number that the game lays on the button; the
    word then keeps to the left of it."""
    c = BUTTON_COLOURS.get(colour, colour) if isinstance(colour, str) else colour
    dy = _button_body(cr, w, h, c, pressed)
    size = size or h * 0.46
    cx = w / 2
    if socket:
        sx, sy, sr = socket
        paint.ellipse(cr, sx, sy + dy, sr, sr)
        cr.set_source_rgba(0.08, 0.03, 0.02, 0.85)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE_LIGHT)
        cr.set_line_width(1.5)
        cr.stroke()
        left = sx - sr - 4
        cx = left / 2 + 2
        w = left + 8
    if glyph:
        gs = h * 0.58
        if word:
            tw, _ = paint.text_size(cr, word, paint.fit_size(cr, word, size, w - gs - 24))
            gx = cx - (tw + gs + 4) / 2 + gs / 2
            icons.draw(cr, glyph, gx, h / 2 - 1 + dy, gs, GOLD)
            paint.text(cr, word, gx + gs / 2 + 4 + tw / 2, h / 2 - 1 + dy, size, WHITE, max_w=w - gs - 24)
        else:
            icons.draw(cr, glyph, cx, h / 2 - 1 + dy, h * 0.66, GOLD)
    elif word:
        paint.text(cr, word, cx, h / 2 - 1 + dy, size, WHITE, max_w=w - 16)


def tab(cr, w, h, word, selected=False):
    """A tab: a rounded-top lacquer tongue; the selected one is brighter and carries gold text."""
    r = h * 0.35
    cr.move_to(1.5, h)
    cr.line_to(1.5, r + 1.5)
    cr.arc(r + 1.5, r + 1.5, r, math.pi, 1.5 * math.pi)
    cr.line_to(w - r - 1.5, 1.5)
    cr.arc(w - r - 1.5, r + 1.5, r, 1.5 * math.pi, 2 * math.pi)
    cr.line_to(w - 1.5, h)
    cr.close_path()
    colour = (0.62, 0.14, 0.08) if selected else (0.22, 0.09, 0.07)
    paint.lit_fill(cr, colour, 0, 0, 0, h, 0.25)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5 if selected else 1.8)
    if selected:
        paint.text(cr, word, w / 2, h * 0.52, h * 0.46, paint.gold_text_pattern(h * 0.52, h * 0.46), max_w=w - 12)
    else:
        paint.text(cr, word, w / 2, h * 0.54, h * 0.42, (0.80, 0.74, 0.64), max_w=w - 12)


def padded(cr, w, h, inner, top=0, bottom=0, side=0, left=0, right=0, **kw):
    """Another painter's picture with see-through room over and under it (and beside it): for a picture
    that a layout puts against the design screen's upper or lower edge, which a wider screen shows less
    of, or where a neighbour covers part of its place."""
    module, func = inner.split(".")
    cr.save()
    cr.translate(side + left, top)
    getattr(importlib.import_module(f"{__package__}.{module}"), func)(
        cr, w - 2 * side - left - right, h - top - bottom, **kw)
    cr.restore()


def round_button(cr, w, h, glyph, colour="lacquer", caption=None, glyph_colour=GOLD):
    """A round medallion with a silhouette: the heads-up display's entries."""
    c = BUTTON_COLOURS.get(colour, colour) if isinstance(colour, str) else colour
    r = min(w, h if not caption else h - 10) / 2 - 2.5
    cx, cy = w / 2, r + 2.5
    paint.ellipse(cr, cx + 1.5, cy + 2.5, r, r)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    paint.ellipse(cr, cx, cy, r, r)
    paint.radial_fill(cr, c, cx, cy, r, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, max(2.5, r * 0.13))
    paint.ellipse(cr, cx, cy, r * 0.78, r * 0.78)
    cr.set_source_rgba(*BRONZE_LIGHT, 0.5)
    cr.set_line_width(1)
    cr.stroke()
    icons.draw(cr, glyph, cx, cy, r * 1.15, glyph_colour)
    if caption:
        bw = min(w - 2, max(r * 2.1, paint.text_size(cr, caption, 12)[0] + 10))
        paint.rounded(cr, cx - bw / 2, h - 17, bw, 16, 5)
        cr.set_source_rgba(0.08, 0.04, 0.03, 0.92)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE)
        cr.set_line_width(1.2)
        cr.stroke()
        paint.text(cr, caption, cx, h - 9, 12, WHITE, max_w=bw - 4, shadow=False)


def close_button(cr, w, h):
    """A round vermilion cross, as wide as its picture and as low in it as its height leaves room: the
    smithy sets its close button 20 units higher than the other pages, 4 from a 16:9 screen's top."""
    r = w / 2 - 4
    cx, cy = w / 2, h - w / 2
    paint.ellipse(cr, cx + 1.5, cy + 2, r, r)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    paint.ellipse(cr, cx, cy, r, r)
    paint.radial_fill(cr, VERMILION, cx, cy, r, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, max(2.5, r * 0.16))
    d = r * 0.42
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for colour, width in ((INK, r * 0.36), (WHITE, r * 0.2)):
        cr.move_to(cx - d, cy - d)
        cr.line_to(cx + d, cy + d)
        cr.move_to(cx + d, cy - d)
        cr.line_to(cx - d, cy + d)
        cr.set_source_rgb(*colour)
        cr.set_line_width(width)
        cr.stroke()


# A list's side arrows stand on the edges of their list, over its first and last cells: the arrowhead
# keeps to the outer part of its picture (the game mirrors the left one), clear of the cells' icons.
SIDE_ARROW_INSET = 16


def arrow(cr, w, h, direction="right", colour=GOLD):
    """A bronze-rimmed arrowhead; the game mirrors it for the other side."""
    cr.save()
    if direction == "up":
        cr.translate(0, h)
        cr.rotate(-math.pi / 2)
        w, h = h, w
    else:
        cr.translate(SIDE_ARROW_INSET, 0)
        w -= SIDE_ARROW_INSET
    cr.move_to(3, 3)
    cr.line_to(w - 3, h / 2)
    cr.line_to(3, h - 3)
    cr.line_to(w * 0.3, h / 2)
    cr.close_path()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    paint.lit_fill(cr, colour, 0, 0, w, h, 0.35)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2)
    cr.stroke()
    cr.restore()


def title(cr, w, h, word, room=0):
    """A page title: gold words on a lacquer ribbon with bronze ends, under `room` units of see-through
    picture for a title that its page sets so high that a 16:9 screen would cut its top."""
    cr.translate(0, room)
    h -= room
    cut = h * 0.5
    cr.move_to(cut, 2)
    cr.line_to(w - cut, 2)
    cr.line_to(w - 2, h / 2)
    cr.line_to(w - cut, h - 2)
    cr.line_to(cut, h - 2)
    cr.line_to(2, h / 2)
    cr.close_path()
    paint.lit_fill(cr, (0.45, 0.08, 0.06), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    paint.text(cr, word, w / 2, h / 2, h * 0.56, paint.gold_text_pattern(h / 2, h * 0.56), max_w=w - 2 * cut - 4)


ORNAMENT_BAND = (0.32, 0.66)  # where the ornament's curves start down its picture, and how much of it they take


def ornament(cr, w, h):
    """The cloud ornament that flanks a page title (the right one is this, mirrored). Its curves keep
    to the lower part of the picture: the smithy sets its flourishes so high that a 16:9 screen shows
    only the picture's lower two thirds."""
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    top, share = ORNAMENT_BAND

    def curves(strokes):
        cr.save()
        cr.translate(0, h * top)
        cr.scale(1, share)
        strokes()
        cr.restore()  # the path stays; the stroke below is drawn unsquashed

    for colour, width in ((INK, 5), (GOLD, 2.6)):
        cr.set_source_rgb(*colour)
        cr.set_line_width(width)

        def scroll():
            cr.move_to(w - 3, h / 2)
            cr.curve_to(w * 0.6, h / 2, w * 0.5, h * 0.15, w * 0.3, h * 0.25)
            cr.curve_to(w * 0.12, h * 0.35, w * 0.12, h * 0.7, w * 0.3, h * 0.7)
            cr.curve_to(w * 0.42, h * 0.7, w * 0.45, h * 0.45, w * 0.34, h * 0.45)

        def tail():
            cr.move_to(w * 0.55, h * 0.62)
            cr.curve_to(w * 0.65, h * 0.85, w * 0.8, h * 0.7, w - 3, h * 0.62)

        curves(scroll)
        cr.stroke()
        curves(tail)
        cr.stroke()


def tag(cr, w, h, word, colour=(0.55, 0.12, 0.08), text_colour=GOLD, inset=0):
    """A small plaque with a word: the caption of a figure (ATK, Lv, Gold...). A plaque that the game sets
    against the edge of a clipped list stands inset from its left edge, so that the clip leaves it whole."""
    cr.translate(inset, 0)
    w -= inset
    paint.notched(cr, 1, 1, w - 2, h - 2, h * 0.28)
    paint.lit_fill(cr, colour, 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE_LIGHT)
    cr.set_line_width(1.2)
    cr.stroke()
    paint.text(cr, word, w / 2, h / 2, h * 0.6, text_colour, max_w=w - 6, outline_w=1.0)


def caption(cr, w, h, word, colour=WHITE, size=None):
    """Words alone, outlined in ink: text pictures that a panel carries."""
    paint.text(cr, word, w / 2, h / 2, size or h * 0.62, colour, max_w=w - 4)


def caption_lines(cr, w, h, lines, colour=WHITE, size=None, rise=0):
    """Lines centred on the picture, or `rise` units above its middle."""
    size = size or h / (len(lines) + 0.6)
    for i, line in enumerate(lines):
        paint.text(cr, line, w / 2, h / 2 - rise + (i - (len(lines) - 1) / 2) * size * 1.15, size, colour,
                   max_w=w - 6)


def value_back(cr, w, h):
    """The plate behind a figure: dark, so the game's white numbers read on it."""
    dark_field(cr, w, h, 0.8, radius=h * 0.45)


def bar(cr, w, h, colour, back=False, radius=None):
    r = radius if radius is not None else h / 2
    if back:
        paint.rounded(cr, 0.5, 0.5, w - 1, h - 1, r)
        cr.set_source_rgba(0.05, 0.03, 0.03, 0.85)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE)
        cr.set_line_width(1)
        cr.stroke()
        return
    paint.rounded(cr, 1, 1, w - 2, h - 2, max(0.5, r - 1))
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *paint.shade(colour, 0.45))
    g.add_color_stop_rgb(0.45, *colour)
    g.add_color_stop_rgb(1, *paint.shade(colour, -0.4))
    cr.set_source(g)
    cr.fill()


def square_bar(cr, w, h, colour):
    """A bar fill that the game crops from its left edge: flat ends, so any crop looks whole."""
    cr.rectangle(0, 1, w, h - 2)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *paint.shade(colour, 0.45))
    g.add_color_stop_rgb(0.45, *colour)
    g.add_color_stop_rgb(1, *paint.shade(colour, -0.4))
    cr.set_source(g)
    cr.fill()


def frame_square(cr, w, h, colour, width=4, glow=False, radius=8, backed=False):
    """A square frame (quality frames, selection marks); the middle stays clear, or, when `backed`, dark,
    so that an icon set in it hides whatever the place showed while it was empty."""
    if backed:
        paint.rounded(cr, width, width, w - 2 * width, h - 2 * width, radius)
        cr.set_source_rgb(*paint.shade((0.16, 0.10, 0.08), -0.3))
        cr.fill()
    if glow:
        for k in range(4, 0, -1):
            paint.rounded(cr, width, width, w - 2 * width, h - 2 * width, radius)
            cr.set_source_rgba(*colour, 0.12)
            cr.set_line_width(width + k * 2)
            cr.stroke()
    paint.rounded(cr, width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, radius)
    cr.set_source_rgb(*INK)
    cr.set_line_width(width + 2)
    cr.stroke_preserve()
    g = cairo.LinearGradient(0, 0, w, h)
    g.add_color_stop_rgb(0, *paint.shade(colour, 0.5))
    g.add_color_stop_rgb(0.5, *colour)
    g.add_color_stop_rgb(1, *paint.shade(colour, -0.35))
    cr.set_source(g)
    cr.set_line_width(width)
    cr.stroke()


def slot(cr, w, h, glyph=None, colour=(0.16, 0.10, 0.08), glyph_colour=(0.55, 0.45, 0.32), word=None):
    """An empty place for an icon: a recessed dark square with a faint silhouette of what goes in."""
    paint.rounded(cr, 2, 2, w - 4, h - 4, min(w, h) * 0.14)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *paint.shade(colour, -0.4))
    g.add_color_stop_rgb(1, *paint.shade(colour, 0.15))
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, w, h, 0, 0, 2.5)
    if glyph:
        icons.draw(cr, glyph, w / 2, h / 2 - (6 if word else 0), min(w, h) * 0.55, glyph_colour, outline=None)
    if word:
        paint.text(cr, word, w / 2, h - 12, 13, (0.85, 0.78, 0.62), max_w=w - 8, shadow=False)


def checkbox(cr, w, h):
    paint.rounded(cr, 3, 3, w - 6, h - 6, 5)
    paint.lit_fill(cr, PARCHMENT, 0, 0, 0, h, 0.1)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 3)


def tick(cr, w, h, colour=JADE):
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    for c, lw in ((INK, w * 0.24), (colour, w * 0.14)):
        cr.move_to(w * 0.15, h * 0.52)
        cr.line_to(w * 0.42, h * 0.80)
        cr.line_to(w * 0.88, h * 0.18)
        cr.set_source_rgb(*c)
        cr.set_line_width(lw)
        cr.stroke()


def star_mark(cr, w, h, lit=True):
    r = min(w, h) / 2 - 2
    paint.star(cr, w / 2 + 1.5, h / 2 + 2, r)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.star(cr, w / 2, h / 2, r)
    if lit:
        paint.radial_fill(cr, GOLD, w / 2, h / 2, r, 0.45)
    else:
        cr.set_source_rgba(0.15, 0.12, 0.10, 0.8)
    cr.fill_preserve()
    cr.set_source_rgb(*(INK if lit else BRONZE))
    cr.set_line_width(1.6)
    cr.stroke()


def medal(cr, w, h, glyph, colour, glyph_colour=WHITE, ring=BRONZE):
    """An icon on a round medallion."""
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    paint.ellipse(cr, cx + 1, cy + 1.5, r, r)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.ellipse(cr, cx, cy, r, r)
    paint.radial_fill(cr, colour, cx, cy, r, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, max(1.5, r * 0.14))
    icons.draw(cr, glyph, cx, cy, r * 1.3, glyph_colour, outline_w=r * 0.05)


def glyph_only(cr, w, h, glyph, colour, scale=0.92, outline=INK):
    icons.draw(cr, glyph, w / 2, h / 2, min(w, h) * scale, colour, outline=outline)


def name_plate(cr, w, h, grade):
    """The upright plate that carries a hero's name, one letter a line, coloured by grade."""
    colour = GRADE_COLOURS[grade % len(GRADE_COLOURS)]
    paint.rounded(cr, 2, 2, w - 4, h - 4, w * 0.3)
    paint.lit_fill(cr, paint.shade(colour, -0.35), 0, 0, w, 0, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    for y in (7, h - 7):
        paint.ellipse(cr, w / 2, y, 3, 3)
        cr.set_source_rgb(*GOLD)
        cr.fill()


def card_back(cr, w, h, kind):
    """Cards and their marks: 0 selection glow, 1 the card, 2 the chosen mark. The chosen mark is the
    tavern's chosen recruit, the hall's hero in training and the smithy's bought offer, and lies under
    the card's figure in the first two: a vermilion rim round the edge, the middle left clear."""
    if kind == 0:
        frame_square(cr, w, h, GOLD, 5, glow=True, radius=12)
        return
    if kind == 2:
        paint.rounded(cr, 3, 3, w - 6, h - 6, 12)
        cr.set_source_rgba(0.05, 0.03, 0.03, 0.28)
        cr.fill()
        frame_square(cr, w, h, VERMILION, 5, glow=True, radius=12)
        return
    # A card carries its name along the top and its price along the bottom, from 18 units in: its
    # ornaments are studs on the corners of the inner line, clear of both. The upper right corner
    # carries the card's own badge or info button, so it has no stud to hide.
    panel(cr, w, h, colour=(0.22, 0.08, 0.06), corners=False)
    rim = max(3.0, min(w, h) * 0.035)
    inner = 2.0 + rim * 2.2
    r = rim * 0.9
    for cx, cy in ((inner, inner), (inner, h - 2 - inner), (w - 2 - inner, h - 2 - inner)):
        cr.move_to(cx, cy - r)
        cr.line_to(cx + r, cy)
        cr.line_to(cx, cy + r)
        cr.line_to(cx - r, cy)
        cr.close_path()
        paint.lit_fill(cr, BRONZE_LIGHT, cx - r, cy - r, cx + r, cy + r, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE_DARK)
        cr.set_line_width(max(1.0, rim * 0.2))
        cr.stroke()


def icon_back(cr, w, h, selected=False):
    """The cell behind an item or card in a list."""
    colour = (0.30, 0.16, 0.08) if not selected else (0.55, 0.30, 0.08)
    paint.rounded(cr, 2, 2, w - 4, h - 4, 10)
    paint.lit_fill(cr, colour, 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 3 if not selected else 4)
    if selected:
        paint.rounded(cr, 6, 6, w - 12, h - 12, 7)
        cr.set_source_rgba(*GOLD, 0.8)
        cr.set_line_width(2)
        cr.stroke()


def list_row(cr, w, h, selected=False):
    """A list row: a lacquer strip; the selected or finished one glows gold."""
    if selected:
        paint.rounded(cr, 1.5, 1.5, w - 3, h - 3, h * 0.2)
        cr.set_source_rgba(*GOLD, 0.25)
        cr.fill_preserve()
        cr.set_source_rgb(*GOLD)
        cr.set_line_width(3)
        cr.stroke()
        return
    paint.rounded(cr, 2, 2, w - 4, h - 4, h * 0.2)
    paint.lit_fill(cr, (0.28, 0.12, 0.08), 0, 0, 0, h, 0.25)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2)


# The bubble's line is centred 100 units above the picture's lower edge in a box 60 high, so the body
# reaches from the top to a little below that box, and the tail hangs under it; the rest stays clear.
BUBBLE_TEXT_Y = 100
BUBBLE_TEXT_HALF = 30
# Round the text's box (its lines stand well inside it): a body no taller than it needs, so that a
# bubble over a card of a battle's top line keeps under a 16:9 screen's top and over the end button.
BUBBLE_TOP = 10
BUBBLE_BOTTOM_MARGIN = 4
BUBBLE_TAIL = 28


def bubble(cr, w, h):
    """A speech bubble of parchment around its line of text, its tail pointing down at the speaker."""
    body = min(h * 0.8, h - BUBBLE_TEXT_Y + BUBBLE_TEXT_HALF + BUBBLE_BOTTOM_MARGIN)
    paint.rounded(cr, 3, BUBBLE_TOP, w - 6, body - BUBBLE_TOP, 16)
    # the bubble stands with this picture's centre 0.36 of its width across a node centred on the speaker,
    # so the speaker is 0.64 of the way across: the tail points there
    cr.move_to(w * 0.52, body - 2)
    cr.line_to(w * 0.64, min(h - 3, body + BUBBLE_TAIL))
    cr.line_to(w * 0.72, body - 2)
    cr.close_path()
    cr.set_source_rgb(*SILK)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2.5)
    cr.stroke()


def fire_particle(cr, w, h):
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 1, 1, 0.9, 1)
    g.add_color_stop_rgba(0.35, 1, 0.8, 0.4, 0.7)
    g.add_color_stop_rgba(1, 1, 0.4, 0.1, 0)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()


def switch_part(cr, w, h, part, knob=36):
    """The four pictures of an on/off switch: mask, on side, off side, thumb. The switch slides both sides
    with the thumb, which stands over their joint and hides `knob` / 2 units of each: the "on" side
    shows left of the thumb, the "off" side right of it, so each is a track with one rounded end and
    leaves clear what the thumb covers."""
    if part == "mask":
        paint.rounded(cr, 0, 0, w, h, h / 2)
        cr.set_source_rgb(1, 1, 1)
        cr.fill()
    elif part in ("on", "off"):
        on = part == "on"
        half = knob / 2
        m = 3
        x0, x1 = (1, w - half) if on else (half, w - 1)
        r = (h - 2 * m) / 2
        if on:
            cr.new_sub_path()
            cr.arc(x0 + r, h / 2, r, math.pi / 2, math.pi * 1.5)
            cr.line_to(x1, m)
            cr.line_to(x1, h - m)
            cr.close_path()
        else:
            cr.move_to(x0, m)
            cr.arc(x1 - r, h / 2, r, -math.pi / 2, math.pi / 2)
            cr.line_to(x0, h - m)
            cr.close_path()
        paint.lit_fill(cr, JADE if on else (0.35, 0.30, 0.28), 0, 0, 0, h, 0.25)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE_DARK)
        cr.set_line_width(2)
        cr.stroke()
        # the word stands in the middle of what shows beside the thumb
        paint.text(cr, "ON" if on else "OFF", (x0 + x1) / 2, h / 2, h * 0.42, WHITE, max_w=x1 - x0 - 8)
    else:
        # a square lacquered block, so that it covers the joint from top to bottom
        paint.rounded(cr, 1, 1, w - 2, h - 2, 6)
        paint.lit_fill(cr, BRONZE_LIGHT, 0, 0, w, h, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE_DARK)
        cr.set_line_width(2)
        cr.stroke()
        cr.set_line_width(1.5)
        for k in (-1, 0, 1):
            cr.move_to(w / 2 + k * 6, h * 0.3)
            cr.line_to(w / 2 + k * 6, h * 0.7)
        cr.set_source_rgba(*BRONZE_DARK, 0.8)
        cr.stroke()


def seal(cr, w, h, word, colour=VERMILION):
    """A square seal stamp with a word, pressed at a slant."""
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.2)
    s = min(w, h) * 0.78
    paint.rounded(cr, -s / 2, -s / 2, s, s, s * 0.12)
    cr.set_source_rgba(*colour, 0.9)
    cr.set_line_width(s * 0.08)
    cr.stroke()
    paint.rounded(cr, -s / 2 + s * 0.1, -s / 2 + s * 0.1, s * 0.8, s * 0.8, s * 0.08)
    cr.set_source_rgba(*colour, 0.85)
    cr.fill()
    paint.text(cr, word, 0, 0, s * 0.3, SILK, outline=None, max_w=s * 0.74, shadow=False)
    cr.restore()


def banner_plate(cr, w, h, colour=(0.35, 0.08, 0.06), captions=(), caption_share=0.26):
    """A horizontal plate for a name or a title text set by the game; `captions` (word, x, y) name the
    numbers the game writes beside them, in letters `caption_share` of the plate's height."""
    paint.notched(cr, 2, 2, w - 4, h - 4, h * 0.3)
    paint.lit_fill(cr, colour, 0, 0, 0, h, 0.25)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    paint.notched(cr, 6, 6, w - 12, h - 12, h * 0.22)
    cr.set_source_rgba(*BRONZE_LIGHT, 0.45)
    cr.set_line_width(1)
    cr.stroke()
    for word, x, y in captions:
        size = h * caption_share
        paint.text(cr, word, x, y, size, paint.gold_text_pattern(y, size), max_w=w * 0.4)


def header_bar(cr, w, h, band=None):
    """A pale silk strip across a list, for headers; dark ink on it would be wrong, so it stays mid-dark.
    `band` draws only the top that many units, for a header whose lower part lies over the list."""
    h = band or h
    paint.rounded(cr, 1, 1, w - 2, h - 2, 6)
    paint.lit_fill(cr, (0.36, 0.26, 0.20), 0, 0, 0, h, 0.2)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(1.5)
    cr.stroke()


def progress_back(cr, w, h):
    """The loading bar's see-through frame: a bronze rim with a clear middle, laid over the fill."""
    paint.rounded(cr, 2, 2, w - 4, h - 4, h / 2 - 2)
    cr.set_source_rgb(*INK)
    cr.set_line_width(4)
    cr.stroke_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    for x in range(int(w * 0.1), int(w), int(w * 0.1)):
        cr.move_to(x, 4)
        cr.line_to(x, h - 4)
    cr.set_source_rgba(*BRONZE_DARK, 0.6)
    cr.set_line_width(1)
    cr.stroke()


def glint(cr, w, h):
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, min(w, h) / 2)
    g.add_color_stop_rgba(0, 1, 1, 0.9, 1)
    g.add_color_stop_rgba(0.3, 1, 0.9, 0.5, 0.7)
    g.add_color_stop_rgba(1, 1, 0.8, 0.3, 0)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()
    paint.star(cr, w / 2, h / 2, min(w, h) * 0.48, 4, 0.18, 0)
    cr.set_source_rgba(1, 1, 0.95, 0.9)
    cr.fill()


def dice_face(cr, w, h, face, size=None, tilt=0.0, spin=0.0):
    """A die showing a face, lit from the upper left; tilt and spin give the rolling frames."""
    s = size or min(w, h) * 0.8
    cx, cy = w / 2, h / 2
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(spin)
    paint.rounded(cr, -s / 2 + 3, -s / 2 + 4, s, s, s * 0.2)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.rounded(cr, -s / 2, -s / 2, s, s, s * 0.2)
    g = cairo.LinearGradient(-s / 2, -s / 2, s / 2, s / 2)
    g.add_color_stop_rgb(0, 1, 0.98, 0.93)
    g.add_color_stop_rgb(1, 0.80, 0.74, 0.64)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(max(1.5, s * 0.04))
    cr.stroke()
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
            4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
            6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[face]
    d = s * 0.26
    pr = s * (0.12 if face == 1 else 0.085)
    for px, py in pips:
        paint.ellipse(cr, px * d, py * d, pr, pr)
        cr.set_source_rgb(*(VERMILION if face in (1, 4) else INK))
        cr.fill()
    cr.restore()
