"""Item icons, card icons, card pictures and VIP badges. Icons stand on a tile coloured by quality;
the game lays the quality frame over them."""
import re

import cairo

from . import icons, paint, ui
from .paint import BRONZE, GOLD, INK, SILK, VERMILION

QUALITY = {1: (0.55, 0.55, 0.52), 2: (0.22, 0.50, 0.26), 3: (0.20, 0.35, 0.70), 4: (0.62, 0.50, 0.12),
           5: (0.70, 0.32, 0.08)}
# The silhouettes of item_w1, item_w2, ... in order, one for each piece the item table names
# (Oak Staff, Bronze Sword, Hook Spear, Horn Bow, Iron Halberd, Crescent Blade, Tiger Fang, Crane Silk Fan).
WEAPONS = ["wizard-staff", "broadsword", "barbed-spear", "bow-arrow", "halberd", "crescent-blade", "fangs",
           "feather"]
# Lucky Coin, Jade Token, Bronze Mirror, Pearl Charm, Tiger Tally, Crane Pendant
TREASURES = ["two-coins", "stamper", "mirror-mirror", "pearl-necklace", "tiger-head", "gem-pendant"]
TREASURE_COLOURS = [(0.95, 0.78, 0.30), (0.35, 0.80, 0.50), (0.85, 0.60, 0.35), (0.95, 0.93, 0.88),
                    (0.98, 0.62, 0.20), (0.60, 0.85, 0.98)]
# Padded Coat, Leather Vest, Scale Mail, Lamellar, Lacquer Plate, Mountain Armour, Tiger Hide, Crane Robe
ARMOUR = ["leather-armor", "leather-vest", "scale-mail", "lamellar", "breastplate", "chest-armor", "tiger",
          "robe"]
# Farmer's Almanac, Camp Manual, Book of Rivers, Hidden Plans, Tiger Scroll, Crane Scroll
BOOKS = ["book-cover", "open-book", "tied-scroll", "spell-book", "scroll-unfurled", "scroll-quill"]
NAMED = {"item_chest1": ("locked-chest", (0.55, 0.35, 0.18)), "item_chest2": ("locked-chest", (0.75, 0.25, 0.20)),
         "item_chest3": ("locked-chest", GOLD), "item_key1": ("key", (0.35, 0.55, 0.95)),
         "item_key2": ("key", (0.90, 0.30, 0.25)), "item_key3": ("key", GOLD),
         "item_pill": ("medicine-pills", (0.95, 0.55, 0.55)), "item_pouch": ("swap-bag", (0.80, 0.55, 0.25)),
         "item_map": ("treasure-map", (0.92, 0.82, 0.60)), "vip_jade1": ("emerald", (0.35, 0.85, 0.55)),
         "vip_jade2": ("gems", (0.35, 0.85, 0.55)), "vip_jade3": ("crystal-ball", (0.35, 0.85, 0.55)),
         "vip_jade4": ("jewel-crown", (0.35, 0.85, 0.55)), "vip_cardbag": ("card-pickup", (0.55, 0.65, 1.0)),
         "vip_1": ("crown", GOLD), "vip_2": ("imperial-crown", GOLD), "vip_3": ("laurel-crown", GOLD)}
METALS = [(0.80, 0.82, 0.86), GOLD, (0.85, 0.60, 0.35), (0.60, 0.85, 0.95), (0.95, 0.95, 0.90)]

CARDS = {1: ("coins-pile", "Gold Rain"), 2: ("two-coins", "Toll Free"), 3: ("pagoda", "Mason"),
         4: ("spyglass", "Scout"), 5: ("burning-forest", "Fire Field"), 6: ("stone-block", "Stone Road"),
         7: ("trade", "Land Swap"), 8: ("castle-ruins", "Raze"), 9: ("snail", "Slow Horse"),
         10: ("wave-crest", "Flood"), 11: ("night-sleep", "Rest"), 12: ("shield-reflect", "Iron Shield"),
         13: ("horse-head", "Outrider"), 14: ("padlock", "Jail"), 15: ("lightning-helix", "Thunderbolt"),
         16: ("hammer-drop", "Labour"), 17: ("angel-wings", "Blessing"), 18: ("scroll-unfurled", "Tax Break"),
         19: ("hooded-assassin", "Spy"), 20: ("knight-banner", "Banner"), 21: ("mirror-mirror", "Mirror"),
         22: ("cursed-star", "Curse"), 23: ("sprint", "Leap"), 24: ("perspective-dice-six-faces-random", "Loaded Dice"),
         25: ("heart-plus", "Second Wind"), 26: ("cavalry", "Fast Horse")}
CARD_COLOURS = [(0.62, 0.14, 0.10), (0.18, 0.30, 0.58), (0.16, 0.45, 0.34), (0.45, 0.22, 0.55), (0.55, 0.40, 0.10)]


def _glyph(icon, quality):
    if icon in NAMED:
        return NAMED[icon]
    m = re.match(r"item_([wtab])(\d+)$", icon)
    if m:
        family, n = m.group(1), int(m.group(2))
        names = {"w": WEAPONS, "t": TREASURES, "a": ARMOUR, "b": BOOKS}[family]
        colour = METALS[(n + quality) % len(METALS)] if family in "wa" else \
            TREASURE_COLOURS[(n - 1) % len(TREASURE_COLOURS)] if family == "t" else \
            [(0.85, 0.30, 0.20), (0.30, 0.55, 0.90), (0.35, 0.75, 0.45)][n % 3]
        return names[(n - 1) % len(names)], colour
    return None, None


def drawing(icon):
    """The silhouette an item icon is drawn with, or None when there is none for that name."""
    return _glyph(icon, 1)[0]


def item(cr, w, h, icon, id=0, quality=1):
    glyph, colour = _glyph(icon, quality)
    if glyph is None:
        raise KeyError(f"no drawing for the item icon '{icon}'")
    tile = QUALITY.get(quality, QUALITY[1])
    paint.rounded(cr, 5, 5, w - 10, h - 10, 10)
    g = cairo.RadialGradient(w * 0.35, h * 0.3, 4, w / 2, h / 2, w * 0.6)
    g.add_color_stop_rgb(0, *paint.shade(tile, 0.35))
    g.add_color_stop_rgb(1, *paint.shade(tile, -0.45))
    cr.set_source(g)
    cr.fill()
    icons.draw(cr, glyph, w / 2, h / 2, w * 0.7, colour, outline_w=w * 0.025)
    m = re.match(r"item_[wtab](\d+)$", icon)
    if m and int(m.group(1)) > len(WEAPONS) // 2:  # the better pieces shine
        paint.star(cr, w * 0.78, h * 0.22, 7, 4, 0.3, 0)
        cr.set_source_rgb(1, 1, 0.85)
        cr.fill()


def card(cr, w, h, card):
    """A card: its sign on silk in a frame of its colour. The pages write its name beside the picture."""
    glyph, _ = CARDS.get(card, ("card-random", "Card"))
    colour = CARD_COLOURS[card % len(CARD_COLOURS)]
    paint.rounded(cr, 3, 3, w - 6, h - 6, 9)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.rounded(cr, 2, 1, w - 6, h - 6, 9)
    paint.lit_fill(cr, colour, 0, 0, w, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 3)
    silk_h = h - 30
    paint.rounded(cr, 8, 8, w - 18, silk_h, 6)
    g = cairo.RadialGradient(w * 0.4, h * 0.3, 2, w / 2, 8 + silk_h / 2, w * 0.6)
    g.add_color_stop_rgb(0, *SILK)
    g.add_color_stop_rgb(1, 0.80, 0.72, 0.55)
    cr.set_source(g)
    cr.fill()
    icons.draw(cr, glyph, w / 2 - 2, 8 + silk_h / 2, w * 0.66, paint.shade(colour, 0.1), outline_w=1.5)
    # a gold knot on the frame's foot, where the old cards carried their title
    foot = (8 + silk_h + h - 6) / 2
    for dx in (-14, 14):
        paint.ellipse(cr, w / 2 - 2 + dx, foot, 2.5, 2.5)
        cr.set_source_rgb(*GOLD)
        cr.fill()
    paint.diamond(cr, w / 2 - 2, foot, 14, 10)
    cr.set_source_rgb(*GOLD)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1)
    cr.stroke()


def card_strip(cr, w, h, card):
    """The small card picture of the card text popup: the card's sign on a silk medallion."""
    glyph, word = CARDS.get(card, ("card-random", "Card"))
    colour = CARD_COLOURS[card % len(CARD_COLOURS)]
    ui.medal(cr, h, h, glyph, colour, SILK)
    paint.text(cr, word, h + (w - h) / 2, h / 2, 22, GOLD, max_w=w - h - 6)


def card_picture(cr, w, h, card):
    """The card's large picture in its text popup."""
    glyph, word = CARDS.get(card, ("card-random", "Card"))
    colour = CARD_COLOURS[card % len(CARD_COLOURS)]
    ui.panel(cr, w, h, colour=paint.shade(colour, -0.55))
    for k in range(5):
        icons.draw(cr, glyph, w * (0.12 + 0.19 * k), h * 0.5, h * 0.3, paint.shade(colour, -0.2), outline=None)
    paint.ellipse(cr, w / 2, h / 2, h * 0.38, h * 0.38)
    paint.radial_fill(cr, paint.shade(colour, 0.2), w / 2, h / 2, h * 0.38, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 4)
    icons.draw(cr, glyph, w / 2, h / 2, h * 0.5, SILK)
    paint.text(cr, word, w / 2, h * 0.88, 26, paint.gold_text_pattern(h * 0.88, 26))


def vip_badge(cr, w, h, level):
    paint.notched(cr, 1, 1, w - 2, h - 2, 6)
    paint.lit_fill(cr, (0.75, 0.15, 0.10), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(1.5)
    cr.stroke()
    paint.text(cr, f"V{level}", w / 2, h / 2, h * 0.62, GOLD, max_w=w - 6)
