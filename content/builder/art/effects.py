"""Frame animations: casts, projectiles and hits of the battle, the stun, the target marker, the card
effects on the board, the level-up, the building changes, the pointing finger."""
import colorsys
import math
import random
import zlib

import cairo

from . import figures, icons, items, paint
from .paint import GOLD, INK, SILK, VERMILION, WHITE

ELEMENTS = {"slash": (0.90, 0.92, 1.00), "fire": (1.00, 0.45, 0.12), "ice": (0.55, 0.85, 1.00),
            "thunder": (1.00, 0.92, 0.30), "wind": (0.60, 0.95, 0.70), "arrow": (0.95, 0.85, 0.60),
            "spear": (0.85, 0.88, 0.95), "rock": (0.70, 0.55, 0.38), "water": (0.30, 0.60, 1.00),
            "leaf": (0.40, 0.85, 0.30), "plain": (1.00, 0.95, 0.80)}
GLYPHS = {"slash": "sword-slice", "fire": "fire", "ice": "ice-spear", "thunder": "lightning-helix",
          "wind": "whirlwind", "arrow": "arrow-cluster", "spear": "thrown-spear", "rock": "rock",
          "water": "water-splash", "leaf": "leaf-swirl", "plain": "sparkles"}


def vivid(colour, saturation=0.7):
    """The colour at full brightness: effects are light, not paint."""
    h, _, _ = colorsys.rgb_to_hsv(*colour)
    return colorsys.hsv_to_rgb(h, saturation, 1.0)


def glow(cr, cx, cy, r, colour, alpha=0.8):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(0.35, *colour, alpha * 0.8)
    g.add_color_stop_rgba(1, *colour, 0)
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()


def rays(cr, cx, cy, r0, r1, n, colour, alpha, width, turn=0.0):
    cr.save()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(n):
        a = turn + k * 2 * math.pi / n
        cr.move_to(cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        cr.line_to(cx + r1 * math.cos(a), cy + r1 * math.sin(a))
    cr.set_source_rgba(*colour, alpha)
    cr.set_line_width(width)
    cr.stroke()
    cr.restore()


def sparks(cr, cx, cy, r, n, colour, rng, size=4):
    for _ in range(n):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.3, 1.0) * r
        paint.star(cr, cx + d * math.cos(a), cy + d * math.sin(a), size * rng.uniform(0.6, 1.2), 4, 0.35, a)
        cr.set_source_rgba(*colour, 0.95)
        cr.fill()


TARGET_RING = 52  # less the pulse (8 or 10 units), the target ring's radius
SINGLE = {"hit_plain", "skill18", "skill38", "other38", "levelup", "other02", "other06", "other07", "other08",
          "card13", "card13b"}


def known(name):
    """Whether there is a drawing for the animation of that name."""
    kind, _, element = name.partition("_")
    return (kind in ("cast", "hit", "fly") and element in ELEMENTS) or name in SINGLE or \
        (name.startswith("card") and name[4:].isdigit())


def effect(cr, w, h, name, frame, count):
    t = (frame - 1) / max(1, count - 1) if count > 1 else 0.0
    # a stable seed: str hashes change from one run of Python to the next
    rng = random.Random(zlib.crc32(name.encode()) % 1000 + frame)
    cx, cy = w / 2, h / 2
    kind, _, element = name.partition("_")
    if kind in ("cast", "hit", "fly") and element in ELEMENTS:
        colour = ELEMENTS[element]
        if kind == "cast":
            r = 20 + t * (min(w, h) / 2 - 22)
            glow(cr, cx, cy, r, colour, 0.9 - t * 0.5)
            cr.arc(cx, cy, r, 0, 2 * math.pi)
            cr.set_source_rgba(*colour, 1 - t * 0.7)
            cr.set_line_width(5 - t * 3)
            cr.stroke()
            rays(cr, cx, cy, r * 0.5, r * 1.05, 8, colour, 0.8 - t * 0.5, 3, turn=t)
            icons.draw(cr, GLYPHS[element], cx, cy, 40 + t * 20, colour, outline_w=1.5, strength=0.12)
        elif kind == "hit":
            r = 18 + math.sin(t * math.pi * 0.9) * (min(w, h) / 2 - 20)
            glow(cr, cx, cy, r, colour, 1 - t * 0.6)
            paint.star(cr, cx, cy, r * 0.9, 8, 0.4, t)
            cr.set_source_rgba(*paint.shade(colour, 0.4), 1 - t * 0.8)
            cr.fill()
            sparks(cr, cx, cy, r * 1.1, 8, colour, rng, 5)
        else:
            projectile(cr, w, h, element, colour, frame)
        return
    if name == "hit_plain":
        r = 16 + t * 40
        glow(cr, cx, cy, r, ELEMENTS["plain"], 1 - t * 0.6)
        paint.star(cr, cx, cy, r * 0.8, 6, 0.35, t * 2)
        cr.set_source_rgba(1, 1, 0.85, 1 - t * 0.7)
        cr.fill()
        sparks(cr, cx, cy, r * 1.2, 6, (1, 0.9, 0.5), rng)
        return
    if name == "skill18":  # the stun: stars circling over a dizzy head
        for k in range(3):
            a = frame * math.pi / 2 + k * 2 * math.pi / 3
            x, y = cx + 40 * math.cos(a), cy + 14 * math.sin(a)
            paint.star(cr, x, y, 13, 5, 0.45, a)
            paint.radial_fill(cr, GOLD, x, y, 13, 0.4)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(1.5)
            cr.stroke()
        paint.ellipse(cr, cx, cy, 44, 16)
        cr.set_source_rgba(1, 0.95, 0.6, 0.5)
        cr.set_line_width(2)
        cr.stroke()
        return
    if name == "skill38":  # the target marker: a ring of arrowheads pulsing in
        # The bottom line's cards stand 55 units over a 16:9 screen's lower edge, and the marker is
        # centred on them: ring and arrowheads keep within 48 units of the middle.
        r = TARGET_RING - (frame % 2) * 8 - t * 10
        cr.arc(cx, cy, r, 0, 2 * math.pi)
        cr.set_source_rgba(*VERMILION, 0.9)
        cr.set_line_width(4)
        cr.stroke()
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            x, y = cx + (r + 8) * math.cos(a), cy + (r + 8) * math.sin(a)
            cr.save()
            cr.translate(x, y)
            cr.rotate(a + math.pi)
            cr.move_to(10, 0)
            cr.line_to(-6, -8)
            cr.line_to(-6, 8)
            cr.close_path()
            cr.set_source_rgb(*VERMILION)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(1.5)
            cr.stroke()
            cr.restore()
        return
    if name == "other38":  # the tap mark
        r = 20 + (frame - 1) * 10
        cr.arc(cx, cy, r, 0, 2 * math.pi)
        cr.set_source_rgba(1, 0.95, 0.6, 0.9 - (frame - 1) * 0.3)
        cr.set_line_width(4)
        cr.stroke()
        icons.draw(cr, "pointing", cx + 6, cy + 14 - (frame - 1) * 6, 50, SILK, rotate=-0.6)
        return
    if name == "levelup":
        r = 20 + t * 60
        glow(cr, cx, cy, r, GOLD, 0.9 - t * 0.5)
        rays(cr, cx, cy, r * 0.4, r * 1.2, 12, (1, 0.9, 0.4), 0.8 - t * 0.5, 4, turn=t * 0.5)
        paint.text(cr, "LEVEL UP", cx, cy - t * 20, 24 + t * 6, paint.gold_text_pattern(cy, 28), outline_w=2,
                   max_w=w - 10)
        sparks(cr, cx, cy, r * 1.2, 10, (1, 0.95, 0.6), rng)
        return
    if name in ("other02", "other06"):  # a building falls (dust) or rises (golden light)
        up = name == "other06"
        colour = GOLD if up else (0.65, 0.58, 0.50)
        base = h * 0.75
        for k in range(6):
            x = w * (0.2 + 0.12 * k)
            y = base - (t * 90 if up else t * 30) - rng.uniform(0, 20)
            r = 18 + t * 26
            paint.ellipse(cr, x, y, r, r * (0.6 if not up else 1))
            cr.set_source_rgba(*colour, 0.7 - t * 0.5)
            cr.fill()
        if up:
            rays(cr, w / 2, base, 10, 120, 10, (1, 0.9, 0.5), 0.6 - t * 0.4, 6, turn=-math.pi / 2 + t)
            sparks(cr, w / 2, base - 60, 90, 14, (1, 0.95, 0.6), rng)
        return
    if name in ("other07", "other08"):  # labour and prison: the runners who take the pawn away
        cr.save()
        cr.translate(w / 2 - 45, h - 82)
        figures.soldier(cr, 90, 80, "foot" if name == "other07" else "bow", frame)
        cr.restore()
        if name == "other08":
            cr.rectangle(w * 0.62, h * 0.35, w * 0.32, h * 0.4)
            cr.set_source_rgb(0.45, 0.28, 0.14)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(2)
            cr.stroke()
            for k in range(5):
                x = w * 0.64 + k * w * 0.07
                cr.move_to(x, h * 0.36)
                cr.line_to(x, h * 0.74)
            cr.set_source_rgb(*INK)
            cr.set_line_width(3)
            cr.stroke()
            for x in (w * 0.68, w * 0.9):
                paint.ellipse(cr, x, h * 0.8, 12, 12)
                cr.set_source_rgb(0.3, 0.2, 0.1)
                cr.fill_preserve()
                cr.set_source_rgb(*INK)
                cr.stroke()
        else:
            icons.draw(cr, "hammer-drop", w * 0.8, h * 0.45, 44, (0.8, 0.8, 0.85), rotate=math.sin(frame) * 0.4)
        return
    if name in ("card13", "card13b"):  # the runner along the road
        lift = [0, 6, 10, 4][(frame - 1) % 4]
        icons.draw(cr, "cavalry" if name == "card13" else "cloaked-figure-on-horseback", cx, cy - lift, 100,
                   (0.80, 0.55, 0.32), strength=0.2)
        for k in range(3):
            cr.move_to(cx + 30 + k * 10, cy + 10 + k * 8)
            cr.line_to(cx + 60 + k * 10, cy + 10 + k * 8)
        cr.set_source_rgba(1, 1, 1, 0.7)
        cr.set_line_width(3)
        cr.stroke()
        return
    if name.startswith("card") and name[4:].isdigit():
        card = int(name[4:])
        glyph = items.CARDS.get(card, ("card-random", ""))[0]
        colour = items.CARD_COLOURS[card % len(items.CARD_COLOURS)]
        state = {10: "padlock", 16: "shield", 17: "night-sleep", 18: "spinning-top"}.get(card)
        if state and count == 4 and frame <= 4 and name in ("card10", "card16", "card17", "card18"):
            glyph = state
        r = 30 + t * 40
        glow(cr, cx, cy, r + 20, vivid(colour, 0.5), 0.8 - t * 0.3)
        rays(cr, cx, cy, r * 0.6, r * 1.4, 10, (1, 0.95, 0.7), 0.7 - t * 0.4, 3, turn=t)
        bright = vivid(colour)
        icons.draw(cr, glyph, cx, cy, 60 + t * 16, bright, outline_w=2, strength=0.12)
        sparks(cr, cx, cy, r * 1.3, 6, (1, 1, 0.8), rng)
        return
    raise KeyError(f"no drawing for the animation '{name}'")


def projectile(cr, w, h, element, colour, frame):
    cx, cy = w / 2, h / 2
    wob = math.sin(frame * 1.7) * 3
    # the trail towards the left: projectiles fly right, the game mirrors them for the other side
    g = cairo.LinearGradient(0, cy, cx, cy)
    g.add_color_stop_rgba(0, *colour, 0)
    g.add_color_stop_rgba(1, *colour, 0.7)
    paint.ellipse(cr, cx - 20, cy + wob * 0.3, 40, 10)
    cr.set_source(g)
    cr.fill()
    glow(cr, cx + 10, cy, 26, colour, 0.7)
    glyph = {"slash": "sword-slice", "fire": "fire", "ice": "ice-spear", "thunder": "lightning-helix",
             "wind": "whirlwind", "arrow": "arrow-cluster", "spear": "thrown-spear", "rock": "rock",
             "water": "water-splash", "leaf": "leaf-swirl"}[element]
    rotate = {"arrow": math.pi * 0.75, "spear": math.pi * 0.25, "ice": math.pi * 0.25}.get(element, frame * 0.4)
    icons.draw(cr, glyph, cx + 10, cy + wob, 46, colour, outline_w=1.2, rotate=rotate, strength=0.12)


HAND_AT = (0.53, 0.5)
HAND_SIZE = 0.86
HAND_TURN = -0.58


def finger(cr, w, h, part):
    """The tutorial's pointing finger: 1 the sleeve, 2 the hand, 3 a small spark, 4 a glow.

    The finger stands beside the button it points at and the hand, its first companion, is centred a
    little beyond the finger's edge on that side: the hand reaches over the gap, so that its tip lies on
    the button at rest and in the gap beside it when the finger draws back. Hence a sleeve narrower than
    the hand, and the fingertip at the hand's far edge, at mid-height."""
    if part == 1:
        # The cuff of a lacquered sleeve, its open end under the hand's wrist on the right.
        cr.save()
        cr.translate(w * 0.36, h * 0.5)
        cr.rotate(0.12)
        paint.rounded(cr, -w * 0.36, -h * 0.2, w * 0.66, h * 0.4, h * 0.08)
        g = cairo.LinearGradient(0, -h * 0.2, 0, h * 0.2)
        g.add_color_stop_rgb(0, *paint.shade(VERMILION, 0.2))
        g.add_color_stop_rgb(1, *paint.shade(VERMILION, -0.35))
        cr.set_source(g)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
        paint.rounded(cr, w * 0.16, -h * 0.23, w * 0.14, h * 0.46, h * 0.05)
        cr.set_source_rgb(*GOLD)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.5)
        cr.stroke()
        cr.restore()
    elif part == 2:
        icons.draw(cr, "pointing", w * HAND_AT[0], h * HAND_AT[1], h * HAND_SIZE, SILK, outline_w=2.5,
                   rotate=HAND_TURN)
        rng = random.Random(part)
        sparks(cr, w - 4, h / 2, 8, 3, (1, 0.9, 0.5), rng, 3)
    elif part == 3:
        rng = random.Random(part)
        paint.star(cr, w / 2, h / 2, min(w, h) * 0.2, 4, 0.25, 0.3)
        cr.set_source_rgba(1, 0.95, 0.6, 0.95)
        cr.fill()
        sparks(cr, w / 2, h / 2, min(w, h) * 0.4, 4, (1, 0.9, 0.5), rng, 4)
    else:
        # A faint light round the sleeve, not a ring: a ring reads as the mark of the button to tap.
        g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w * 0.45)
        g.add_color_stop_rgba(0, 1, 0.85, 0.3, 0.1)
        g.add_color_stop_rgba(0.7, 1, 0.85, 0.3, 0.18)
        g.add_color_stop_rgba(1, 1, 0.85, 0.3, 0)
        cr.arc(w / 2, h / 2, w * 0.45, 0, 2 * math.pi)
        cr.set_source(g)
        cr.fill()
