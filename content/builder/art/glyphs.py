"""The number fonts: glyph atlases of equal cells in one row, in character order from their first
character. ':' and ';' after '9' are signs: plus and minus for pop-ups, 'V' for the VIP fonts."""
import cairo

from . import paint, ui
from .paint import GOLD, INK, WHITE

FONTS = [
    # path, cell w, cell h, characters, style
    ("font/hover.png", 22, 22, "0123456789:;", "pop"),
    ("font/infonumber.png", 14, 24, "0123456789:;", "counter"),
    ("font/lvnumber.png", 14, 18, "0123456789:;", "level"),
    ("font/dicenum.png", 66, 48, "123456789:;", "dice"),
    ("font/fontsysplayer.png", 20, 30, "0123456789:;", "player"),
    ("font/vipfont.png", 22, 30, "0123456789:", "vip"),
    ("font/vipfontdis.png", 22, 30, "0123456789:", "vipdis"),
]
SIGNS = {"pop": {":": "+", ";": "-"}, "counter": {":": "+", ";": "-"}, "level": {":": "+", ";": "-"},
         "player": {":": "+", ";": "-"}, "dice": {":": "+"}, "vip": {":": "V"}, "vipdis": {":": "V"}}

# Each digit fills its cell: a glyph atlas is drawn cell against cell, so a narrow numeral leaves
# gaps that split a number into loose figures.
FILL_WIDTH = 0.88   # of the cell, outline included, that a digit's ink spans
FILL_HEIGHT = 0.9
SIGN_WIDTH = 0.78   # plus and minus: a little narrower than a digit, so that they read as signs
MOST_ASPECT = 1.1  # width over height of the widest digit
EMBOLDEN = 0.07     # of the glyph's height: fill-coloured stroke that thickens the font's strokes


def files():
    return [(path, cw * len(chars), ch, "glyphs.sheet", {"chars": chars, "cw": cw, "ch": ch, "style": style})
            for path, cw, ch, chars, style in FONTS]


def sheet(cr, w, h, chars, cw, ch, style):
    for i, c in enumerate(chars):
        shown = SIGNS.get(style, {}).get(c, c)
        x = i * cw + cw / 2
        cr.save()
        cr.rectangle(i * cw, 0, cw, ch)
        cr.clip()
        if style == "dice" and c == ";":
            cr.translate(i * cw, 0)
            die_icon(cr, cw, ch, ch * 0.7)
        else:
            glyph(cr, shown, x, ch / 2, cw, ch, style)
        cr.restore()


def die_icon(cr, w, h, s):
    """A die seen from above a corner, one, two and three pips on its faces: it stands for "a die" beside
    any number, where a flat face would read as a number of its own."""
    cx, top = w / 2, (h - s) / 2
    half, q = s * 0.5, s * 0.25
    faces = [  # outline, colour, pip centres as (u, v) across the face from its top corner
        ([(cx, top), (cx + half, top + q), (cx, top + half), (cx - half, top + q)], (1, 0.98, 0.93), [(0.5, 0.5)]),
        ([(cx - half, top + q), (cx, top + half), (cx, top + s), (cx - half, top + s - q)], (0.86, 0.80, 0.70),
         [(0.3, 0.3), (0.7, 0.7)]),
        ([(cx, top + half), (cx + half, top + q), (cx + half, top + s - q), (cx, top + s)], (0.74, 0.67, 0.57),
         [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)]),
    ]
    for corners, colour, pips in faces:
        cr.move_to(*corners[0])
        for corner in corners[1:]:
            cr.line_to(*corner)
        cr.close_path()
        cr.set_source_rgb(*colour)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_join(1)
        cr.set_line_width(max(1.2, s * 0.05))
        cr.stroke()
        (ax, ay), (bx, by), _, (dx, dy) = corners
        for u, v in pips:
            # a point of the face: from its first corner along both of its edges
            px = ax + (bx - ax) * u + (dx - ax) * v
            py = ay + (by - ay) * u + (dy - ay) * v
            paint.ellipse(cr, px, py, s * 0.085, s * 0.06)
            cr.set_source_rgb(*(ui.VERMILION if len(pips) == 1 else INK))
            cr.fill()


def glyph(cr, c, x, y, cw, ch, style):
    # white faces take the game's tint (pop-ups and counters); the others carry their own colours
    colour = {"pop": WHITE, "counter": WHITE, "level": (1, 0.95, 0.75), "player": GOLD, "dice": GOLD,
              "vip": GOLD, "vipdis": (0.62, 0.62, 0.62)}[style]
    outline_w = max(1.0, min(cw, ch) * 0.08)
    if c in "+-":
        path = sign_path(cr, c, x, y, cw, ch, outline_w)
    else:
        path = numeral_path(cr, c, x, y, cw, ch, outline_w)
    if style in ("player", "dice", "vip"):
        colour = paint.gold_text_pattern(y, ch * FILL_HEIGHT)
    shadow = style in ("dice", "player")
    bold = ch * FILL_HEIGHT * EMBOLDEN
    cr.set_line_join(1)
    if shadow:
        cr.save()
        cr.translate(ch * 0.04, ch * 0.05)
        cr.new_path()
        cr.append_path(path)
        cr.restore()
        cr.set_source_rgba(0, 0, 0, 0.35)
        cr.set_line_width(outline_w * 2 + bold)
        cr.stroke_preserve()
        cr.fill()
    cr.new_path()
    cr.append_path(path)
    cr.set_source_rgb(*INK)
    cr.set_line_width(outline_w * 2 + bold)
    cr.stroke_preserve()
    if isinstance(colour, cairo.Pattern):
        cr.set_source(colour)
    else:
        cr.set_source_rgb(*colour)
    cr.set_line_width(bold)
    cr.stroke_preserve()
    cr.fill()


def _fit(cr, build, x, y, box_w, box_h):
    """The path that `build(context)` draws, stretched so that its ink fills box_w x box_h about (x, y).
    The ink is measured on a context of its own: the cell's clip would hide it."""
    scratch = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    build(scratch)
    x0, y0, x1, y1 = scratch.fill_extents()
    cr.save()
    cr.new_path()
    cr.translate(x - box_w / 2, y - box_h / 2)
    cr.scale(box_w / max(x1 - x0, 1e-6), box_h / max(y1 - y0, 1e-6))
    cr.translate(-x0, -y0)
    cr.append_path(scratch.copy_path())
    cr.restore()
    path = cr.copy_path()
    cr.new_path()
    return path


def numeral_path(cr, c, x, y, cw, ch, outline_w):
    """The font's bold numeral stretched to the cell; a '1' gets a foot so that it fills its cell as
    the other digits do."""
    size = 100.0
    margin = outline_w + ch * FILL_HEIGHT * EMBOLDEN / 2

    def build(scratch):
        scratch.select_font_face(paint.FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        scratch.set_font_size(size)
        scratch.move_to(0, 0)
        scratch.text_path(c)
        if c == "1":
            _, _, right, _ = scratch.fill_extents()
            stem = size * 0.16
            scratch.rectangle(right - stem * 2.6, -size * 0.13, stem * 4.2, size * 0.13)
    # no wider than a square and a little: the dice font's wide cells leave room for the die beside it
    box_w = min(cw * FILL_WIDTH, ch * FILL_HEIGHT * MOST_ASPECT) - 2 * margin
    box_h = ch * FILL_HEIGHT - 2 * margin
    return _fit(cr, build, x, y, box_w, box_h)


def sign_path(cr, c, x, y, cw, ch, outline_w):
    """Plus and minus as bars of a digit's stroke."""
    margin = outline_w + ch * FILL_HEIGHT * EMBOLDEN / 2
    span = min(cw * SIGN_WIDTH, ch * FILL_HEIGHT) - 2 * margin
    bar = max(1.0, ch * 0.13)
    cr.new_path()
    cr.rectangle(x - span / 2, y - bar / 2, span, bar)
    if c == "+":
        cr.rectangle(x - bar / 2, y - span / 2, bar, span)
    path = cr.copy_path()
    cr.new_path()
    return path
