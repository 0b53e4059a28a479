"""Figures: big-headed and outlined, put together from parts (face, beard, headgear, robe, weapon,
colours) chosen from the hero's id, so that no two heroes look alike."""
import functools
import math
import random

import cairo

from . import icons, paint
from .paint import BRONZE, BRONZE_LIGHT, GOLD, INK, JADE, VERMILION

SKINS = [(0.98, 0.84, 0.70), (0.93, 0.76, 0.60), (0.86, 0.67, 0.50), (0.96, 0.80, 0.66)]
HAIR = [(0.10, 0.08, 0.07), (0.22, 0.16, 0.12), (0.35, 0.33, 0.32), (0.85, 0.85, 0.82)]
ROBES = [
    [(0.20, 0.36, 0.70), (0.16, 0.50, 0.62), (0.25, 0.30, 0.55), (0.14, 0.42, 0.36)],   # blue grade
    [(0.50, 0.22, 0.60), (0.62, 0.18, 0.36), (0.40, 0.20, 0.52), (0.55, 0.30, 0.55)],   # purple grade
    [(0.80, 0.56, 0.14), (0.72, 0.20, 0.12), (0.85, 0.42, 0.10), (0.65, 0.48, 0.12)],   # gold grade
    [(0.25, 0.25, 0.28), (0.40, 0.12, 0.10), (0.20, 0.30, 0.22), (0.35, 0.28, 0.22)],   # foes
]
TRIMS = [GOLD, (0.92, 0.90, 0.84), (0.95, 0.50, 0.20), JADE, (0.85, 0.25, 0.20)]
HEADGEAR = ["helmet", "plume_helmet", "cap", "topknot", "crown", "hood", "horned", "band", "wide_hat"]
BEARDS = ["none", "none", "long", "goatee", "full", "moustache", "stubble"]
WEAPONS = {1: ["sword", "halberd", "axe", "guandao", "mace"], 2: ["bow", "crossbow", "bow"],
           3: ["spear", "lance", "guandao"]}
MAGIC_WEAPONS = ["fan", "staff", "scroll"]


class Look:
    """The parts of one figure."""

    def __init__(self, seed, grade=0, troop=1, magic=False, female=False):
        rng = random.Random(seed * 7919 + 13)
        self.skin = rng.choice(SKINS)
        self.hair = rng.choice(HAIR[:3]) if rng.random() < 0.85 else HAIR[3]
        palette = ROBES[min(max(grade, 0), 3)]
        self.robe = rng.choice(palette)
        self.robe2 = paint.shade(rng.choice(palette), -0.25)
        self.trim = rng.choice(TRIMS)
        self.metal = rng.choice([BRONZE, (0.62, 0.64, 0.68), (0.30, 0.30, 0.34), GOLD])
        self.female = female
        self.headgear = rng.choice(HEADGEAR if not female else ["topknot", "crown", "band", "hood"])
        self.beard = "none" if female or self.headgear == "hood" and rng.random() < 0.5 else rng.choice(BEARDS)
        if self.hair == HAIR[3] and self.beard == "none":
            self.beard = "long"
        self.weapon = rng.choice(MAGIC_WEAPONS if magic else WEAPONS.get(troop, WEAPONS[1]))
        self.eyes = rng.choice(["round", "narrow", "fierce", "calm"])
        self.brows = rng.choice(["thick", "thin", "angry", "arched"])
        self.armour = troop in (1, 3) and not magic
        self.cape = troop == 3 or rng.random() < 0.3
        self.plume = rng.choice([VERMILION, (0.95, 0.85, 0.3), (0.25, 0.45, 0.85), (0.95, 0.95, 0.92)])
        self.face_w = rng.uniform(0.92, 1.06)
        self.scar = rng.random() < 0.12 and not female


def outline(cr, width=2.4):
    cr.set_source_rgb(*INK)
    cr.set_line_width(width)
    cr.stroke()


def fill_lit(cr, colour, x0, y0, x1, y1, strength=0.22, keep=True):
    paint.lit_fill(cr, colour, x0, y0, x1, y1, strength)
    if keep:
        cr.fill_preserve()
    else:
        cr.fill()


# ---- weapons, drawn upright with the grip at (0, 0)

def weapon(cr, kind, length, metal):
    cr.save()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    wood = (0.45, 0.28, 0.14)

    def shaft(top, width=4.0):
        cr.rectangle(-width / 2, -top, width, top + length * 0.25)
        fill_lit(cr, wood, -3, 0, 3, 0)
        outline(cr, 1.6)

    if kind in ("sword",):
        cr.rectangle(-2.5, 4, 5, 12)
        fill_lit(cr, wood, -3, 0, 3, 0)
        outline(cr, 1.5)
        cr.rectangle(-9, 0, 18, 4.5)
        fill_lit(cr, GOLD, -9, 0, 9, 4)
        outline(cr, 1.5)
        cr.move_to(-4, 0)
        cr.line_to(-4, -length * 0.8)
        cr.line_to(0, -length * 0.9)
        cr.line_to(4, -length * 0.8)
        cr.line_to(4, 0)
        cr.close_path()
        fill_lit(cr, (0.85, 0.88, 0.92), -4, 0, 4, 0, 0.35)
        outline(cr, 1.6)
    elif kind in ("spear", "lance", "halberd", "guandao"):
        shaft(length * 0.82)
        top = -length * 0.82
        if kind in ("spear", "lance"):
            cr.move_to(0, top - 22)
            cr.line_to(6, top - 2)
            cr.line_to(-6, top - 2)
            cr.close_path()
            fill_lit(cr, (0.86, 0.88, 0.92), -6, top, 6, top, 0.35)
            outline(cr, 1.6)
            # a red tassel hanging under the blade
            cr.move_to(-2, top)
            cr.curve_to(-8, top + 6, -9, top + 14, -6, top + 20)
            cr.line_to(-1, top + 16)
            cr.line_to(2, top + 21)
            cr.curve_to(4, top + 12, 2, top + 5, 2, top)
            cr.close_path()
            fill_lit(cr, VERMILION, -9, top, 4, top + 20, 0.3)
            outline(cr, 1.2)
        elif kind == "halberd":
            cr.move_to(0, top - 20)
            cr.line_to(4, top)
            cr.line_to(-4, top)
            cr.close_path()
            fill_lit(cr, (0.86, 0.88, 0.92), -4, top, 4, top, 0.35)
            outline(cr, 1.5)
            cr.move_to(2, top + 4)
            cr.curve_to(18, top - 6, 22, top + 10, 14, top + 18)
            cr.curve_to(12, top + 12, 6, top + 10, 2, top + 12)
            cr.close_path()
            fill_lit(cr, (0.80, 0.82, 0.86), 2, top, 20, top + 18, 0.3)
            outline(cr, 1.5)
        else:
            cr.move_to(-2, top + 6)
            cr.curve_to(-4, top - 10, 6, top - 30, 16, top - 34)
            cr.curve_to(14, top - 18, 12, top - 2, 2, top + 6)
            cr.close_path()
            fill_lit(cr, (0.86, 0.88, 0.92), -2, top - 34, 16, top, 0.35)
            outline(cr, 1.6)
    elif kind == "axe":
        shaft(length * 0.7)
        top = -length * 0.7
        cr.move_to(2, top + 2)
        cr.curve_to(20, top - 14, 26, top + 8, 20, top + 24)
        cr.curve_to(14, top + 18, 8, top + 16, 2, top + 18)
        cr.close_path()
        fill_lit(cr, (0.84, 0.86, 0.90), 2, top, 24, top + 24, 0.35)
        outline(cr, 1.6)
    elif kind == "mace":
        shaft(length * 0.6)
        top = -length * 0.6
        paint.ellipse(cr, 0, top - 6, 10, 10)
        fill_lit(cr, metal, -10, top - 16, 10, top + 4, 0.4)
        outline(cr, 1.6)
        for a in range(8):
            ang = a * math.pi / 4
            cr.move_to(10 * math.cos(ang), top - 6 + 10 * math.sin(ang))
            cr.line_to(15 * math.cos(ang), top - 6 + 15 * math.sin(ang))
        outline(cr, 2.4)
    elif kind in ("bow", "crossbow"):
        if kind == "bow":
            cr.move_to(0, length * 0.3)
            cr.curve_to(16, length * 0.1, 16, -length * 0.6, 0, -length * 0.75)
            cr.set_source_rgb(*INK)
            cr.set_line_width(6.5)
            cr.stroke_preserve()
            cr.set_source_rgb(0.55, 0.30, 0.12)
            cr.set_line_width(4)
            cr.stroke()
            cr.move_to(0, length * 0.3)
            cr.line_to(0, -length * 0.75)
            cr.set_source_rgb(0.95, 0.92, 0.85)
            cr.set_line_width(1.2)
            cr.stroke()
        else:
            cr.rectangle(-3, -length * 0.5, 6, length * 0.6)
            fill_lit(cr, wood, -3, 0, 3, 0)
            outline(cr, 1.5)
            cr.move_to(-22, -length * 0.38)
            cr.curve_to(-10, -length * 0.48, 10, -length * 0.48, 22, -length * 0.38)
            cr.set_source_rgb(*INK)
            cr.set_line_width(5)
            cr.stroke_preserve()
            cr.set_source_rgb(*metal)
            cr.set_line_width(3)
            cr.stroke()
    elif kind == "fan":
        cr.move_to(0, 0)
        cr.arc(0, 0, length * 0.45, -math.pi * 0.85, -math.pi * 0.15)
        cr.close_path()
        fill_lit(cr, (0.97, 0.95, 0.88), -20, -30, 20, 0, 0.15)
        outline(cr, 1.6)
        for k in range(1, 7):
            a = -math.pi * 0.85 + k * math.pi * 0.7 / 7
            cr.move_to(0, 0)
            cr.line_to(length * 0.45 * math.cos(a), length * 0.45 * math.sin(a))
        cr.set_source_rgba(*INK, 0.5)
        cr.set_line_width(1)
        cr.stroke()
        cr.rectangle(-2, 0, 4, 14)
        fill_lit(cr, wood, -2, 0, 2, 0)
        outline(cr, 1.2)
    elif kind == "staff":
        shaft(length * 0.85, 4.5)
        top = -length * 0.85
        for r, c in ((10, JADE), (6, (0.7, 1.0, 0.85))):
            paint.ellipse(cr, 0, top - 6, r, r)
            cr.set_source_rgb(*c)
            cr.fill_preserve() if r == 10 else cr.fill()
            if r == 10:
                outline(cr, 1.6)
    else:  # scroll
        cr.rectangle(-14, -length * 0.35, 28, 18)
        fill_lit(cr, (0.95, 0.90, 0.75), -14, 0, 14, 0, 0.15)
        outline(cr, 1.5)
        for x in (-16, 14):
            cr.rectangle(x, -length * 0.35 - 3, 3, 24)
            cr.set_source_rgb(0.55, 0.25, 0.12)
            cr.fill()
    cr.restore()


# ---- the head

def head(cr, look, cx, cy, r, view="front", expression=0):
    """A big round head at (cx, cy) of radius r; view 'front' or 'back'."""
    w = r * look.face_w
    # hair behind the head
    if look.female and look.headgear != "hood":
        paint.ellipse(cr, cx, cy + r * 0.35, w * 1.05, r * 0.95)
        fill_lit(cr, look.hair, cx - r, cy - r, cx + r, cy + r, 0.15)
        outline(cr)
    if view == "back":
        paint.ellipse(cr, cx, cy, w, r)
        fill_lit(cr, look.hair, cx - r, cy - r, cx + r, cy + r, 0.25)
        outline(cr)
        headgear(cr, look, cx, cy, r, back=True)
        return
    # ears
    for sx in (-1, 1):
        paint.ellipse(cr, cx + sx * w * 0.98, cy + r * 0.08, r * 0.16, r * 0.22)
        fill_lit(cr, look.skin, cx - r, cy, cx + r, cy, 0.1)
        outline(cr, 2)
    paint.ellipse(cr, cx, cy, w, r)
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.15)
    g.add_color_stop_rgb(0, *paint.shade(look.skin, 0.25))
    g.add_color_stop_rgb(1, *paint.shade(look.skin, -0.18))
    cr.set_source(g)
    cr.fill_preserve()
    outline(cr, 2.6)
    # cheeks
    for sx in (-1, 1):
        paint.ellipse(cr, cx + sx * w * 0.55, cy + r * 0.32, r * 0.16, r * 0.1)
        cr.set_source_rgba(0.95, 0.45, 0.45, 0.35)
        cr.fill()
    # hair line on the forehead
    if look.headgear not in ("helmet", "plume_helmet", "horned", "hood"):
        cr.move_to(cx - w * 0.95, cy - r * 0.05)
        cr.curve_to(cx - w * 0.9, cy - r * 1.2, cx + w * 0.9, cy - r * 1.2, cx + w * 0.95, cy - r * 0.05)
        cr.curve_to(cx + w * 0.6, cy - r * 0.55, cx + w * 0.1, cy - r * 0.35, cx - w * 0.2, cy - r * 0.6)
        cr.curve_to(cx - w * 0.5, cy - r * 0.35, cx - w * 0.8, cy - r * 0.4, cx - w * 0.95, cy - r * 0.05)
        cr.close_path()
        fill_lit(cr, look.hair, cx - r, cy - r, cx + r, cy, 0.2)
        outline(cr, 2)
    face(cr, look, cx, cy, w, r, expression)
    headgear(cr, look, cx, cy, r)


def face(cr, look, cx, cy, w, r, expression):
    ey = cy + r * 0.05
    ex = w * 0.36
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for sx in (-1, 1):
        x = cx + sx * ex
        if look.eyes == "round":
            paint.ellipse(cr, x, ey, r * 0.12, r * 0.15)
            cr.set_source_rgb(*INK)
            cr.fill()
            paint.ellipse(cr, x - r * 0.04, ey - r * 0.05, r * 0.04, r * 0.045)
            cr.set_source_rgb(1, 1, 1)
            cr.fill()
        elif look.eyes == "narrow":
            cr.move_to(x - r * 0.14, ey)
            cr.line_to(x + r * 0.14, ey)
            cr.set_source_rgb(*INK)
            cr.set_line_width(r * 0.08)
            cr.stroke()
        elif look.eyes == "fierce":
            cr.move_to(x - r * 0.14, ey - sx * r * 0.04)
            cr.line_to(x + r * 0.14, ey + sx * r * 0.04)
            cr.line_to(x, ey + r * 0.1)
            cr.close_path()
            cr.set_source_rgb(*INK)
            cr.fill()
        else:
            cr.arc(x, ey - r * 0.02, r * 0.12, 0.15 * math.pi, 0.85 * math.pi)
            cr.set_source_rgb(*INK)
            cr.set_line_width(r * 0.07)
            cr.stroke()
        by = ey - r * 0.24
        if look.brows == "thick":
            cr.move_to(x - r * 0.18, by)
            cr.line_to(x + r * 0.18, by)
            cr.set_line_width(r * 0.1)
        elif look.brows == "angry":
            cr.move_to(x - sx * r * 0.2, by - r * 0.06)
            cr.line_to(x + sx * r * 0.16, by + r * 0.05)
            cr.set_line_width(r * 0.09)
        elif look.brows == "arched":
            cr.arc(x, by + r * 0.1, r * 0.17, 1.15 * math.pi, 1.85 * math.pi)
            cr.set_line_width(r * 0.06)
        else:
            cr.move_to(x - r * 0.15, by)
            cr.line_to(x + r * 0.15, by - r * 0.02)
            cr.set_line_width(r * 0.05)
        cr.set_source_rgb(*(look.hair if look.hair != HAIR[3] else (0.5, 0.5, 0.5)))
        cr.stroke()
    # nose and mouth
    cr.move_to(cx, ey + r * 0.14)
    cr.line_to(cx - r * 0.04, ey + r * 0.24)
    cr.set_source_rgba(*INK, 0.5)
    cr.set_line_width(r * 0.04)
    cr.stroke()
    my = cy + r * 0.5
    if look.beard in ("full", "long"):
        pass
    elif expression > 0 or look.female:
        cr.arc(cx, my - r * 0.08, r * 0.13, 0.15 * math.pi, 0.85 * math.pi)
        cr.set_source_rgb(0.55, 0.15, 0.12)
        cr.set_line_width(r * 0.06)
        cr.stroke()
    else:
        cr.move_to(cx - r * 0.1, my)
        cr.line_to(cx + r * 0.1, my)
        cr.set_source_rgb(0.45, 0.15, 0.12)
        cr.set_line_width(r * 0.06)
        cr.stroke()
    if look.scar:
        cr.move_to(cx + w * 0.2, ey - r * 0.3)
        cr.line_to(cx + w * 0.5, ey + r * 0.25)
        cr.set_source_rgb(0.7, 0.3, 0.3)
        cr.set_line_width(r * 0.05)
        cr.stroke()
    beard(cr, look, cx, cy, w, r)


def beard(cr, look, cx, cy, w, r):
    b = look.beard
    colour = look.hair
    if b == "none":
        return
    if b == "long":
        cr.move_to(cx - w * 0.55, cy + r * 0.35)
        cr.curve_to(cx - w * 0.5, cy + r * 1.3, cx - w * 0.1, cy + r * 1.7, cx, cy + r * 1.8)
        cr.curve_to(cx + w * 0.1, cy + r * 1.7, cx + w * 0.5, cy + r * 1.3, cx + w * 0.55, cy + r * 0.35)
        cr.curve_to(cx + w * 0.3, cy + r * 0.7, cx - w * 0.3, cy + r * 0.7, cx - w * 0.55, cy + r * 0.35)
    elif b == "full":
        cr.move_to(cx - w * 0.92, cy + r * 0.1)
        cr.curve_to(cx - w * 0.9, cy + r * 1.1, cx + w * 0.9, cy + r * 1.1, cx + w * 0.92, cy + r * 0.1)
        cr.curve_to(cx + w * 0.5, cy + r * 0.55, cx - w * 0.5, cy + r * 0.55, cx - w * 0.92, cy + r * 0.1)
    elif b == "goatee":
        cr.move_to(cx - w * 0.15, cy + r * 0.62)
        cr.curve_to(cx - w * 0.12, cy + r * 1.1, cx + w * 0.12, cy + r * 1.1, cx + w * 0.15, cy + r * 0.62)
        cr.close_path()
    elif b == "stubble":
        paint.ellipse(cr, cx, cy + r * 0.62, w * 0.5, r * 0.25)
        cr.set_source_rgba(*colour, 0.3)
        cr.fill()
        return
    if b in ("long", "full", "goatee"):
        fill_lit(cr, colour, cx - w, cy, cx + w, cy + r * 1.5, 0.2)
        outline(cr, 2)
    # moustache with every beard but the goatee
    if b in ("moustache", "long", "full"):
        for sx in (-1, 1):
            cr.move_to(cx, cy + r * 0.38)
            cr.curve_to(cx + sx * w * 0.2, cy + r * 0.3, cx + sx * w * 0.4, cy + r * 0.45, cx + sx * w * 0.5,
                        cy + r * 0.62)
            cr.curve_to(cx + sx * w * 0.35, cy + r * 0.55, cx + sx * w * 0.15, cy + r * 0.5, cx, cy + r * 0.48)
            cr.close_path()
            fill_lit(cr, colour, cx - w, cy, cx + w, cy + r, 0.2)
            outline(cr, 1.5)


def headgear(cr, look, cx, cy, r, back=False):
    g = look.headgear
    metal = look.metal
    if g in ("helmet", "plume_helmet", "horned"):
        cr.move_to(cx - r * 1.08, cy - r * 0.05)
        cr.curve_to(cx - r * 1.1, cy - r * 1.35, cx + r * 1.1, cy - r * 1.35, cx + r * 1.08, cy - r * 0.05)
        cr.line_to(cx + r * 0.85, cy - r * 0.25)
        cr.curve_to(cx + r * 0.4, cy - r * 0.45, cx - r * 0.4, cy - r * 0.45, cx - r * 0.85, cy - r * 0.25)
        cr.close_path()
        fill_lit(cr, metal, cx - r, cy - r * 1.3, cx + r, cy, 0.35)
        outline(cr, 2.4)
        # the brow band and a boss
        cr.move_to(cx - r * 0.95, cy - r * 0.22)
        cr.curve_to(cx - r * 0.4, cy - r * 0.5, cx + r * 0.4, cy - r * 0.5, cx + r * 0.95, cy - r * 0.22)
        cr.set_source_rgb(*look.trim)
        cr.set_line_width(r * 0.1)
        cr.stroke()
        if not back:
            paint.ellipse(cr, cx, cy - r * 0.5, r * 0.13, r * 0.13)
            fill_lit(cr, look.trim, cx - 5, cy - r * 0.6, cx + 5, cy - r * 0.4, 0.4)
            outline(cr, 1.4)
        if g == "plume_helmet":
            cr.move_to(cx, cy - r * 1.0)
            cr.curve_to(cx - r * 0.1, cy - r * 1.6, cx + r * 0.6, cy - r * 1.9, cx + r * 0.9, cy - r * 1.5)
            cr.curve_to(cx + r * 0.5, cy - r * 1.5, cx + r * 0.3, cy - r * 1.3, cx + r * 0.15, cy - r * 0.95)
            cr.close_path()
            fill_lit(cr, look.plume, cx, cy - r * 1.9, cx + r, cy - r, 0.3)
            outline(cr, 2)
        if g == "horned":
            for sx in (-1, 1):
                cr.move_to(cx + sx * r * 0.55, cy - r * 0.9)
                cr.curve_to(cx + sx * r * 0.9, cy - r * 1.3, cx + sx * r * 1.2, cy - r * 1.5, cx + sx * r * 1.25,
                            cy - r * 1.8)
                cr.curve_to(cx + sx * r * 0.95, cy - r * 1.5, cx + sx * r * 0.7, cy - r * 1.35, cx + sx * r * 0.3,
                            cy - r * 1.05)
                cr.close_path()
                fill_lit(cr, GOLD, cx, cy - r * 1.8, cx + r, cy - r, 0.35)
                outline(cr, 2)
    elif g == "cap":
        cr.move_to(cx - r * 0.75, cy - r * 0.65)
        cr.line_to(cx - r * 0.6, cy - r * 1.35)
        cr.line_to(cx + r * 0.6, cy - r * 1.35)
        cr.line_to(cx + r * 0.75, cy - r * 0.65)
        cr.close_path()
        fill_lit(cr, (0.12, 0.12, 0.14), cx - r, cy - r * 1.4, cx + r, cy - r * 0.6, 0.3)
        outline(cr, 2.2)
        for sx in (-1, 1):  # the wings of an official's cap
            cr.rectangle(cx + (r * 0.7 if sx > 0 else -r * 1.55), cy - r * 1.0, r * 0.85, r * 0.14)
            fill_lit(cr, (0.12, 0.12, 0.14), cx - r, cy - r, cx + r, cy, 0.3)
            outline(cr, 1.6)
    elif g == "topknot":
        paint.ellipse(cr, cx, cy - r * 1.12, r * 0.34, r * 0.3)
        fill_lit(cr, look.hair, cx - r * 0.3, cy - r * 1.4, cx + r * 0.3, cy - r * 0.8, 0.3)
        outline(cr, 2)
        cr.rectangle(cx - r * 0.5, cy - r * 1.1, r, r * 0.1)
        cr.set_source_rgb(*look.trim)
        cr.fill()
        if look.female:
            cr.move_to(cx - r * 0.7, cy - r * 1.25)
            cr.line_to(cx + r * 0.7, cy - r * 0.95)
            cr.set_source_rgb(*GOLD)
            cr.set_line_width(r * 0.07)
            cr.stroke()
            paint.ellipse(cr, cx + r * 0.72, cy - r * 0.95, r * 0.1, r * 0.1)
            cr.set_source_rgb(*VERMILION)
            cr.fill()
    elif g == "crown":
        cr.rectangle(cx - r * 0.45, cy - r * 1.3, r * 0.9, r * 0.45)
        fill_lit(cr, GOLD, cx - r * 0.45, cy - r * 1.3, cx + r * 0.45, cy - r * 0.85, 0.35)
        outline(cr, 2)
        cr.move_to(cx - r * 0.9, cy - r * 1.15)
        cr.line_to(cx + r * 0.9, cy - r * 1.15)
        cr.set_source_rgb(*GOLD)
        cr.set_line_width(r * 0.08)
        cr.stroke()
        paint.ellipse(cr, cx, cy - r * 1.08, r * 0.1, r * 0.1)
        cr.set_source_rgb(*JADE)
        cr.fill()
    elif g == "hood":
        cr.move_to(cx - r * 1.15, cy + r * 0.5)
        cr.curve_to(cx - r * 1.3, cy - r * 1.5, cx + r * 1.3, cy - r * 1.5, cx + r * 1.15, cy + r * 0.5)
        cr.curve_to(cx + r * 0.9, cy - r * 0.1, cx + r * 0.7, cy - r * 0.5, cx, cy - r * 0.6)
        cr.curve_to(cx - r * 0.7, cy - r * 0.5, cx - r * 0.9, cy - r * 0.1, cx - r * 1.15, cy + r * 0.5)
        cr.close_path()
        fill_lit(cr, look.robe2, cx - r, cy - r * 1.4, cx + r, cy + r * 0.5, 0.25)
        outline(cr, 2.2)
    elif g == "band":
        cr.move_to(cx - r * 0.98, cy - r * 0.35)
        cr.curve_to(cx - r * 0.5, cy - r * 0.65, cx + r * 0.5, cy - r * 0.65, cx + r * 0.98, cy - r * 0.35)
        cr.set_source_rgb(*INK)
        cr.set_line_width(r * 0.22)
        cr.stroke_preserve()
        cr.set_source_rgb(*look.trim)
        cr.set_line_width(r * 0.14)
        cr.stroke()
        cr.move_to(cx + r * 0.9, cy - r * 0.38)
        cr.curve_to(cx + r * 1.3, cy - r * 0.3, cx + r * 1.4, cy, cx + r * 1.5, cy + r * 0.2)
        cr.set_source_rgb(*look.trim)
        cr.set_line_width(r * 0.1)
        cr.stroke()
    elif g == "wide_hat":
        paint.ellipse(cr, cx, cy - r * 0.75, r * 1.45, r * 0.3)
        fill_lit(cr, (0.78, 0.66, 0.40), cx - r * 1.4, cy - r, cx + r * 1.4, cy - r * 0.5, 0.3)
        outline(cr, 2)
        cr.move_to(cx - r * 0.6, cy - r * 0.8)
        cr.curve_to(cx - r * 0.4, cy - r * 1.5, cx + r * 0.4, cy - r * 1.5, cx + r * 0.6, cy - r * 0.8)
        cr.close_path()
        fill_lit(cr, (0.78, 0.66, 0.40), cx - r * 0.6, cy - r * 1.5, cx + r * 0.6, cy - r * 0.8, 0.3)
        outline(cr, 2)


# ---- the body

def body(cr, look, cx, top, bw, bh, view="front", arm_swing=0.0, weapon_side=1, hold=True, weapon_len=None):
    """Robe or armour from the shoulders at `top` down bh, bw wide at the shoulders."""
    if look.cape:
        cr.move_to(cx - bw * 0.5, top + 4)
        cr.curve_to(cx - bw * 0.75, top + bh * 0.5, cx - bw * 0.8, top + bh, cx - bw * 0.7, top + bh)
        cr.line_to(cx + bw * 0.7, top + bh)
        cr.curve_to(cx + bw * 0.8, top + bh, cx + bw * 0.75, top + bh * 0.5, cx + bw * 0.5, top + 4)
        cr.close_path()
        fill_lit(cr, paint.shade(look.trim if look.trim != GOLD else VERMILION, -0.3), cx - bw, top, cx + bw,
                 top + bh, 0.2)
        outline(cr)
    # the robe, flaring to the hem
    cr.move_to(cx - bw * 0.42, top)
    cr.curve_to(cx - bw * 0.58, top + bh * 0.3, cx - bw * 0.62, top + bh * 0.8, cx - bw * 0.6, top + bh)
    cr.line_to(cx + bw * 0.6, top + bh)
    cr.curve_to(cx + bw * 0.62, top + bh * 0.8, cx + bw * 0.58, top + bh * 0.3, cx + bw * 0.42, top)
    cr.close_path()
    fill_lit(cr, look.robe, cx - bw, top, cx + bw * 0.6, top + bh, 0.25)
    outline(cr)
    if view == "front":
        # the crossed collar
        cr.move_to(cx - bw * 0.25, top)
        cr.line_to(cx + bw * 0.12, top + bh * 0.45)
        cr.move_to(cx + bw * 0.25, top)
        cr.line_to(cx - bw * 0.05, top + bh * 0.25)
        cr.set_source_rgb(*INK)
        cr.set_line_width(5)
        cr.stroke_preserve()
        cr.set_source_rgb(*look.trim)
        cr.set_line_width(3)
        cr.stroke()
    if look.armour:
        # lamellar plates over the chest
        plate_top = top + bh * 0.08
        cr.rectangle(cx - bw * 0.36, plate_top, bw * 0.72, bh * 0.42)
        fill_lit(cr, look.metal, cx - bw * 0.4, plate_top, cx + bw * 0.4, plate_top + bh * 0.4, 0.35)
        outline(cr, 2)
        for k in range(1, 4):
            y = plate_top + bh * 0.42 * k / 4
            cr.move_to(cx - bw * 0.36, y)
            cr.line_to(cx + bw * 0.36, y)
        cr.set_source_rgba(*INK, 0.55)
        cr.set_line_width(1.2)
        cr.stroke()
        if view == "front":
            paint.ellipse(cr, cx, plate_top + bh * 0.18, bw * 0.1, bw * 0.1)
            fill_lit(cr, GOLD, cx - 6, plate_top, cx + 6, plate_top + 12, 0.4)
            outline(cr, 1.4)
        for sx in (-1, 1):  # shoulder guards
            paint.ellipse(cr, cx + sx * bw * 0.42, top + bh * 0.1, bw * 0.18, bh * 0.13)
            fill_lit(cr, look.metal, cx - bw, top, cx + bw, top + bh * 0.2, 0.35)
            outline(cr, 2)
    # belt
    by = top + bh * 0.55
    cr.rectangle(cx - bw * 0.5, by, bw, bh * 0.1)
    fill_lit(cr, look.robe2, cx - bw, by, cx + bw, by, 0.2)
    outline(cr, 1.8)
    if view == "front":
        cr.rectangle(cx - bw * 0.08, by - 1, bw * 0.16, bh * 0.12)
        fill_lit(cr, GOLD, cx - 5, by, cx + 5, by + 8, 0.4)
        outline(cr, 1.4)
    # arms and hands
    for sx in (-1, 1):
        swing = arm_swing * sx
        hx = cx + sx * bw * 0.55 + swing * 0.3
        hy = top + bh * 0.58 - abs(swing) * 0.2
        cr.move_to(cx + sx * bw * 0.38, top + 3)
        cr.curve_to(cx + sx * bw * 0.62, top + bh * 0.15, hx + sx * 4, hy - bh * 0.2, hx + sx * 3, hy)
        cr.line_to(hx - sx * 7, hy - 2)
        cr.curve_to(hx - sx * 6, hy - bh * 0.25, cx + sx * bw * 0.35, top + bh * 0.2, cx + sx * bw * 0.28, top + 6)
        cr.close_path()
        fill_lit(cr, look.robe2 if not look.armour else look.metal, cx - bw, top, cx + bw, top + bh, 0.25)
        outline(cr, 2)
        if view == "front":
            paint.ellipse(cr, hx - sx * 1, hy + 2, 6, 6)
            fill_lit(cr, look.skin, hx - 6, hy - 4, hx + 6, hy + 8, 0.2)
            outline(cr, 1.8)
    return (cx + weapon_side * bw * 0.55, top + bh * 0.6)


# ---- whole figures

def hero(cr, w, h, seed, grade=0, troop=1, magic=False, female=None):
    """A hero's picture, 160 x 170: the face lies where the portrait crops expect it."""
    if female is None:
        female = seed in FEMALE_IDS
    look = Look(seed, grade, troop, magic, female)
    cx, hy, r = 68, 83, 33
    # ground shadow and body
    paint.ellipse(cr, cx + 6, h - 8, 46, 7)
    cr.set_source_rgba(0, 0, 0, 0.25)
    cr.fill()
    hand = body(cr, look, cx, hy + r * 0.75, 88, h - 6 - (hy + r * 0.75), weapon_side=1)
    cr.save()
    cr.translate(hand[0] + 2, hand[1])
    cr.rotate(0.12)
    weapon(cr, look.weapon, 118, look.metal)
    cr.restore()
    head(cr, look, cx, hy, r)


FEMALE_IDS = {2, 9, 16, 23, 27}


def pawn(cr, w, h, figure, animation, frame):
    """A lord's pawn on the board, 200 x 220, feet at the bottom centre; facing left."""
    look = lord_look(figure)
    phase = (frame - 1) / 4 * 2 * math.pi
    walking = animation in ("front", "back")
    bob = abs(math.sin(phase)) * (5 if walking else 2)
    swing = math.sin(phase) * (12 if walking else 0)
    cx = w / 2
    ground = h - 8
    paint.ellipse(cr, cx, ground, 40, 8)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    view = "back" if animation.startswith("back") else "front"
    # feet
    for sx, lift in ((-1, max(0, math.sin(phase)) * 6 if walking else 0), (1, max(0, -math.sin(phase)) * 6 if walking else 0)):
        paint.ellipse(cr, cx + sx * 14, ground - 4 - lift, 11, 6)
        cr.set_source_rgb(0.15, 0.10, 0.08)
        cr.fill_preserve()
        outline(cr, 1.8)
    r = 40
    hy = 95 - bob
    top = hy + r * 0.72
    body(cr, look, cx, top, 96, ground - 6 - top, view=view, arm_swing=swing, hold=False)
    if figure == 5:  # the thief's sack
        paint.ellipse(cr, cx + 48, top + 30, 22, 26)
        fill_lit(cr, (0.70, 0.58, 0.38), cx + 26, top + 4, cx + 70, top + 56, 0.25)
        outline(cr)
    head(cr, look, cx, hy, r, view=view, expression=1 if animation.endswith("dai") else 0)
    if figure == 5 and view == "front":  # a mask over the eyes
        cr.rectangle(cx - r * 0.85, hy - r * 0.12, r * 1.7, r * 0.3)
        cr.set_source_rgba(0.08, 0.08, 0.1, 0.9)
        cr.fill()
        for sx in (-1, 1):
            paint.ellipse(cr, cx + sx * r * 0.36, hy + r * 0.03, r * 0.1, r * 0.07)
            cr.set_source_rgb(1, 1, 1)
            cr.fill()


LORDS = {
    1: dict(seed=101, grade=2, troop=1, magic=True),
    2: dict(seed=102, grade=1, troop=3),
    3: dict(seed=103, grade=0, troop=2, female=True),
    4: dict(seed=104, grade=2, troop=1),
    5: dict(seed=105, grade=3, troop=2),
    6: dict(seed=106, grade=3, troop=3),
    7: dict(seed=107, grade=1, troop=1),
}
LORD_PARTS = {
    1: dict(headgear="cap", beard="long", robe=(0.20, 0.36, 0.70), trim=GOLD, cape=False),
    2: dict(headgear="plume_helmet", beard="full", robe=(0.62, 0.18, 0.16), trim=GOLD, cape=True),
    3: dict(headgear="topknot", beard="none", robe=(0.16, 0.50, 0.40), trim=(0.95, 0.85, 0.3), cape=False),
    4: dict(headgear="crown", beard="goatee", robe=(0.50, 0.22, 0.60), trim=GOLD, cape=True),
    5: dict(headgear="band", beard="stubble", robe=(0.18, 0.18, 0.22), trim=(0.55, 0.10, 0.10), cape=False),
    6: dict(headgear="horned", beard="full", robe=(0.22, 0.20, 0.26), trim=(0.65, 0.12, 0.10), cape=True),
    7: dict(headgear="wide_hat", beard="moustache", robe=(0.55, 0.40, 0.18), trim=JADE, cape=False),
}


def lord_look(figure):
    traits = LORDS.get(figure, LORDS[1])
    look = Look(traits["seed"], traits["grade"], traits["troop"], traits.get("magic", False), traits.get("female", False))
    for k, v in LORD_PARTS.get(figure, {}).items():
        setattr(look, k, v)
    look.robe2 = paint.shade(look.robe, -0.3)
    return look


def lord(cr, w, h, figure):
    """The lord's portrait (creation, rivals): a bust before a round silk backdrop."""
    look = lord_look(figure)
    cx = w / 2
    paint.ellipse(cr, cx, h * 0.46, w * 0.46, w * 0.46)
    g = cairo.RadialGradient(cx - 30, h * 0.35, 10, cx, h * 0.46, w * 0.5)
    g.add_color_stop_rgb(0, *paint.shade(look.robe, 0.6))
    g.add_color_stop_rgb(1, *paint.shade(look.robe, -0.1))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(4)
    cr.stroke()
    r = 52
    body(cr, look, cx, 118 + r * 0.2, 140, h - 4 - (118 + r * 0.2))
    head(cr, look, cx, 104, r, expression=1)


def head_icon(cr, w, h, figure):
    """The small head that hangs bubbles on a pawn."""
    look = lord_look(figure)
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    paint.radial_fill(cr, paint.shade(look.robe, 0.3), w / 2, h / 2, w / 2, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(2.5)
    cr.stroke()
    cr.save()
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3)
    cr.clip()
    head(cr, look, w / 2, h * 0.6, w * 0.3, expression=1)
    cr.restore()


def guide(cr, w, h):
    """The advisor who speaks in the tutorial and the message boxes."""
    look = Look(9001, 0, 1, True)
    look.headgear, look.beard, look.hair = "cap", "long", HAIR[3]
    look.robe, look.robe2, look.trim = (0.18, 0.42, 0.36), (0.12, 0.30, 0.26), GOLD
    look.cape = False
    look.eyes, look.brows = "calm", "arched"
    cx = w / 2
    r = 46
    body(cr, look, cx, 92 + r * 0.6, 130, h - 4 - (92 + r * 0.6))
    cr.save()
    cr.translate(cx + 50, 150)
    weapon(cr, "fan", 70, BRONZE)
    cr.restore()
    head(cr, look, cx, 92, r, expression=1)


def doctor(cr, w, h):
    """The hospital's doctor, standing above a tablet for the move points that the game writes on it at
    (0.63 w, 0.105 h from the foot); the tablet names them on its left."""
    look = Look(9002, 0, 1, True)
    look.headgear, look.beard, look.robe, look.trim, look.cape = "wide_hat", "goatee", (0.85, 0.82, 0.72), JADE, False
    look.robe2 = (0.55, 0.50, 0.42)
    cx = w / 2
    r = 44
    head_y = 84
    tx, ty, th = w * 0.63, h * (1 - 0.105), 28
    foot = ty - th / 2 - 4
    body(cr, look, cx, head_y + r * 0.6, 128, foot - (head_y + r * 0.6))
    cr.save()
    cr.translate(cx + 58, 150)
    weapon(cr, "staff", 132, BRONZE)
    cr.restore()
    head(cr, look, cx, head_y, r, expression=1)
    icons.draw(cr, "medicines", cx - 58, foot - 30, 40, (0.85, 0.25, 0.2))
    left, right = 8, tx + 38
    paint.rounded(cr, left, ty - th / 2, right - left, th, 9)
    paint.lit_fill(cr, (0.20, 0.07, 0.05), 0, ty - th / 2, 0, ty + th / 2, 0.25)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(1.5)
    cr.stroke()
    word_right = tx - 24
    paint.text(cr, "Moves", (left + word_right) / 2 + 2, ty, 15, paint.gold_text_pattern(ty, 15),
               max_w=word_right - left - 8)


def monster(cr, w, h, kind=0, frame=1):
    """A monster on the board: a bandit band's banner-bearer; kinds 'other25' and 'other26' animate.
    The still one is drawn smaller about its feet where its horns would leave the picture."""
    if kind != 0:
        return _monster(cr, w, h, kind, frame)
    fit = paint.fit_about(paint.painted_bounds(lambda c: _monster(c, w, h), w, h), w, h, w / 2, h - 6)
    paint.scaled_about(cr, fit, w / 2, h - 6, lambda c: _monster(c, w, h))


def _monster(cr, w, h, kind=0, frame=1):
    seed = {0: 3100, "other25": 3200, "other26": 3300}.get(kind, 3100)
    look = Look(seed, 3, 1)
    look.headgear = {0: "horned", "other25": "hood", "other26": "helmet"}.get(kind, "horned")
    look.robe = {0: (0.35, 0.10, 0.10), "other25": (0.20, 0.25, 0.20), "other26": (0.25, 0.20, 0.35)}[kind]
    look.robe2 = paint.shade(look.robe, -0.3)
    phase = (frame - 1) * 2 * math.pi / (3 if kind == "other25" else 4)
    bob = math.sin(phase) * 3
    cx = w / 2
    ground = h - 6
    paint.ellipse(cr, cx, ground, w * 0.3, 7)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    # the banner behind
    pole_x = cx + w * 0.28
    cr.rectangle(pole_x - 2, 6, 4, ground - 10)
    cr.set_source_rgb(0.35, 0.22, 0.12)
    cr.fill()
    wave = math.sin(phase) * 4
    cr.move_to(pole_x, 10)
    cr.curve_to(pole_x - 20, 14 + wave, pole_x - 34, 8 - wave, pole_x - 44, 14)
    cr.line_to(pole_x - 44, 54)
    cr.curve_to(pole_x - 34, 48 + wave, pole_x - 20, 56 - wave, pole_x, 52)
    cr.close_path()
    fill_lit(cr, (0.10, 0.10, 0.12), pole_x - 44, 10, pole_x, 54, 0.3)
    outline(cr, 2)
    icons.draw(cr, "wolf-head", pole_x - 22, 32, 28, (0.9, 0.2, 0.15), outline=None)
    r = h * 0.2
    hy = h * 0.34 + bob
    body(cr, look, cx - 6, hy + r * 0.7, w * 0.5, ground - 4 - (hy + r * 0.7), arm_swing=bob)
    look.eyes, look.brows = "fierce", "angry"
    head(cr, look, cx - 6, hy, r)


def soldier(cr, w, h, troop, frame):
    """A soldier of a hero's troop, facing left: foot, bow or horse; four frames of a march. All four
    frames of a troop share one scale about the soldier's feet, the largest that keeps every frame
    inside the picture."""
    cx, ground = w * 0.45, h - 5
    paint.scaled_about(cr, _soldier_fit(w, h, troop), cx, ground, lambda c: _soldier(c, w, h, troop, frame))


@functools.lru_cache(maxsize=None)
def _soldier_fit(w, h, troop):
    cx, ground = w * 0.45, h - 5
    return min(paint.fit_about(paint.painted_bounds(lambda cr: _soldier(cr, w, h, troop, frame), w, h), w, h, cx,
                               ground) for frame in range(1, 5))


def _soldier(cr, w, h, troop, frame):
    phase = (frame - 1) * math.pi / 2
    bob = abs(math.sin(phase)) * 2
    look = Look({"foot": 11, "bow": 22, "horse": 33}.get(troop, 11), 0, 1)
    look.headgear = {"foot": "helmet", "bow": "band", "horse": "plume_helmet"}.get(troop, "helmet")
    look.robe = {"foot": (0.55, 0.18, 0.12), "bow": (0.20, 0.42, 0.30), "horse": (0.22, 0.30, 0.55)}.get(troop)
    look.robe2 = paint.shade(look.robe, -0.3)
    look.beard, look.cape, look.armour = "none", False, troop != "bow"
    ground = h - 5
    cx = w * (0.5 if troop == "horse" else 0.45)
    paint.ellipse(cr, cx, ground, w * 0.32, 5)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    if troop == "horse":
        # the horse, then the rider on it
        step = math.sin(phase) * 4
        for lx in (-24, -12, 14, 26):
            cr.rectangle(cx + lx - 3, ground - 26, 6, 24 + (step if lx < 0 else -step) * 0.5)
            fill_lit(cr, (0.45, 0.28, 0.16), cx + lx - 3, 0, cx + lx + 3, 0, 0.2)
            outline(cr, 1.5)
        paint.ellipse(cr, cx, ground - 32, 34, 15)
        fill_lit(cr, (0.55, 0.34, 0.18), cx - 34, ground - 47, cx + 34, ground - 17, 0.25)
        outline(cr, 2)
        cr.move_to(cx - 26, ground - 40)
        cr.line_to(cx - 42, ground - 62)
        cr.line_to(cx - 50, ground - 56)
        cr.line_to(cx - 40, ground - 36)
        cr.close_path()
        fill_lit(cr, (0.55, 0.34, 0.18), cx - 50, ground - 62, cx - 26, ground - 36, 0.25)
        outline(cr, 2)
        r = 13
        top = ground - 56 - bob
        body(cr, look, cx, top, 28, 22)
        head(cr, look, cx, top - r * 0.6, r)
        cr.save()
        cr.translate(cx - 16, top + 14)
        cr.rotate(-0.35 + math.sin(phase) * 0.05)
        weapon(cr, "spear", 36, look.metal)
        cr.restore()
        return
    r = 15
    top = ground - 40 - bob
    for sx in (-1, 1):
        paint.ellipse(cr, cx + sx * 7 + math.sin(phase) * sx * 3, ground - 3, 6, 3.5)
        cr.set_source_rgb(0.15, 0.1, 0.08)
        cr.fill()
    body(cr, look, cx, top, 32, 36, arm_swing=math.sin(phase) * 4)
    head(cr, look, cx, top - r * 0.55, r)
    cr.save()
    cr.translate(cx - 18, top + 20)
    if troop == "bow":
        cr.rotate(-0.1)
        weapon(cr, "bow", 40, look.metal)
    else:
        cr.rotate(-0.3)
        weapon(cr, "spear", 42, look.metal)
    cr.restore()
