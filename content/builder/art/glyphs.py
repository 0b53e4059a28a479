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
            ui.dice_face(cr, cw, ch, 6, size=ch * 0.62)
        else:
            glyph(cr, shown, x, ch / 2, cw, ch, style)
        cr.restore()


def glyph(cr, c, x, y, cw, ch, style):
    # white faces take the game's tint (pop-ups and counters); the others carry their own colours
    size = ch * 0.92 if style != "dice" else ch * 0.9
    colour = {"pop": WHITE, "counter": WHITE, "level": (1, 0.95, 0.75), "player": GOLD, "dice": GOLD,
              "vip": GOLD, "vipdis": (0.62, 0.62, 0.62)}[style]
    if style in ("player", "dice", "vip"):
        colour = paint.gold_text_pattern(y, size)
    paint.text(cr, c, x, y, size, colour, outline=INK, outline_w=max(1.0, size * 0.09), max_w=cw - 1,
               shadow=style in ("dice", "player"))
