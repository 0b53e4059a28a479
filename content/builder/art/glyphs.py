"""The number fonts: glyph atlases of equal cells in one row, in character order from their first
character. ':' and ';' after '9' are signs: plus and minus for pop-ups, 'V' for the VIP fonts."""
from . import icons, paint, ui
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
    size = ch * 0.92 if style != "dice" else ch * 0.9
    colour = {"pop": WHITE, "counter": WHITE, "level": (1, 0.95, 0.75), "player": GOLD, "dice": GOLD,
              "vip": GOLD, "vipdis": (0.62, 0.62, 0.62)}[style]
    if style in ("player", "dice", "vip"):
        colour = paint.gold_text_pattern(y, size)
    paint.text(cr, c, x, y, size, colour, outline=INK, outline_w=max(1.0, size * 0.09), max_w=cw - 1,
               shadow=style in ("dice", "player"))
