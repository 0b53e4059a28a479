"""Small reward and currency icons: gold, cards, hero souls, renown."""
from . import icons, paint
from .paint import GOLD

RENOWN = [(0.35, 0.55, 0.95), (0.70, 0.40, 0.85), (0.98, 0.78, 0.22)]


def gold(cr, w, h):
    icons.draw(cr, "two-coins", w / 2, h / 2, min(w, h) * 0.86, GOLD, outline_w=1.4)


def gold_bag(cr, w, h):
    icons.draw(cr, "swap-bag", w / 2, h / 2, min(w, h) * 0.95, (0.80, 0.55, 0.25), outline_w=1.4)
    icons.draw(cr, "two-coins", w * 0.66, h * 0.66, min(w, h) * 0.5, GOLD, outline_w=1)


def card_small(cr, w, h):
    paint.rounded(cr, 3, 2, w - 6, h - 4, 4)
    paint.lit_fill(cr, (0.25, 0.32, 0.60), 0, 0, w, h, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(2)
    cr.stroke()
    icons.draw(cr, "card-random", w / 2, h / 2, min(w, h) * 0.6, (1, 1, 1), outline=None)


def soul(cr, w, h):
    icons.draw(cr, "soul", w / 2, h / 2, min(w, h) * 0.95, (0.55, 0.85, 1.0), outline_w=1.4)


def renown(cr, w, h, grade):
    paint.star(cr, w / 2, h / 2 + 1, min(w, h) / 2 - 2, 6, 0.55)
    paint.radial_fill(cr, RENOWN[grade], w / 2, h / 2, w / 2, 0.4)
    cr.fill_preserve()
    cr.set_source_rgb(*paint.INK)
    cr.set_line_width(1.6)
    cr.stroke()
    icons.draw(cr, "laurel-crown", w / 2, h / 2 + 1, min(w, h) * 0.45, (1, 1, 1), outline=None)
