"""Backgrounds and the pieces of particular scenes and pages: painted landscapes, the title, the
server rows, the status panel, the dice, the lottery board, the battlefields."""
import math
import random

import cairo

from . import figures, icons, paint, ui
from .paint import BRONZE, BRONZE_DARK, BRONZE_LIGHT, GOLD, INK, JADE, LACQUER_DARK, SILK, VERMILION, WHITE


# ---- landscapes

def sky(cr, w, h, top, bottom):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()


def mountains(cr, w, base, height, colour, rng, peaks=6, alpha=1.0):
    cr.move_to(0, base)
    x = 0
    step = w / peaks
    while x <= w + step:
        px = x + rng.uniform(-step * 0.2, step * 0.2)
        ph = base - height * rng.uniform(0.5, 1.0)
        cr.curve_to(px - step * 0.35, base - height * 0.2, px - step * 0.15, ph, px, ph)
        cr.curve_to(px + step * 0.15, ph, px + step * 0.35, base - height * 0.25, x + step * 0.5, base - height * 0.15)
        x += step
    cr.line_to(w, base + 400)
    cr.line_to(0, base + 400)
    cr.close_path()
    g = cairo.LinearGradient(0, base - height, 0, base)
    g.add_color_stop_rgba(0, *paint.shade(colour, 0.1), alpha)
    g.add_color_stop_rgba(1, *paint.shade(colour, 0.35), alpha)
    cr.set_source(g)
    cr.fill()


def mist(cr, w, y, h, alpha=0.5):
    g = cairo.LinearGradient(0, y - h, 0, y + h)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.rectangle(0, y - h, w, 2 * h)
    cr.set_source(g)
    cr.fill()


def cloud_shape(cr, cx, cy, w, h, rng, colour=(1, 1, 1), alpha=0.95):
    blobs = [(rng.uniform(-0.4, 0.4) * w, rng.uniform(-0.25, 0.15) * h, rng.uniform(0.22, 0.36) * w) for _ in range(6)]
    blobs.append((0, 0.1 * h, 0.42 * w))
    for bx, by, r in blobs:
        paint.ellipse(cr, cx + bx + 3, cy + by + 4, r, r * 0.55)
        cr.set_source_rgba(0.5, 0.55, 0.7, 0.25 * alpha)
        cr.fill()
    for bx, by, r in blobs:
        paint.ellipse(cr, cx + bx, cy + by, r, r * 0.55)
        g = cairo.LinearGradient(0, cy + by - r * 0.5, 0, cy + by + r * 0.5)
        g.add_color_stop_rgba(0, *colour, alpha)
        g.add_color_stop_rgba(1, *paint.shade(colour, -0.12), alpha)
        cr.set_source(g)
        cr.fill()
    # a scroll of ink along the bottom, the painted-cloud manner
    cr.move_to(cx - w * 0.45, cy + h * 0.3)
    cr.curve_to(cx - w * 0.2, cy + h * 0.42, cx + w * 0.2, cy + h * 0.42, cx + w * 0.45, cy + h * 0.3)
    cr.set_source_rgba(0.55, 0.60, 0.75, 0.5 * alpha)
    cr.set_line_width(2)
    cr.stroke()


def pagoda(cr, cx, base, size, colour=(0.55, 0.12, 0.08), roof=(0.18, 0.28, 0.32), levels=3):
    y = base
    for k in range(levels):
        s = size * (1 - k * 0.2)
        cr.rectangle(cx - s * 0.35, y - s * 0.4, s * 0.7, s * 0.4)
        paint.lit_fill(cr, colour, cx - s, y - s, cx + s, y, 0.25)
        cr.fill()
        y -= s * 0.4
        cr.move_to(cx - s * 0.7, y + 2)
        cr.curve_to(cx - s * 0.4, y - s * 0.05, cx - s * 0.2, y - s * 0.25, cx, y - s * 0.3)
        cr.curve_to(cx + s * 0.2, y - s * 0.25, cx + s * 0.4, y - s * 0.05, cx + s * 0.7, y + 2)
        cr.close_path()
        paint.lit_fill(cr, roof, cx - s, y - s * 0.3, cx + s, y, 0.3)
        cr.fill_preserve()
        cr.set_source_rgba(*INK, 0.6)
        cr.set_line_width(1.2)
        cr.stroke()
        y -= s * 0.2
    cr.move_to(cx, y)
    cr.line_to(cx, y - size * 0.3)
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(2)
    cr.stroke()


def pine(cr, x, base, size, colour=(0.14, 0.32, 0.22)):
    cr.move_to(x, base)
    cr.curve_to(x - size * 0.1, base - size * 0.4, x + size * 0.15, base - size * 0.6, x, base - size)
    cr.set_source_rgb(0.25, 0.16, 0.10)
    cr.set_line_width(size * 0.06)
    cr.stroke()
    for k in range(4):
        y = base - size * (0.45 + k * 0.17)
        wdt = size * (0.5 - k * 0.08)
        paint.ellipse(cr, x + (k % 2 - 0.5) * size * 0.1, y, wdt, size * 0.08)
        paint.lit_fill(cr, colour, x - wdt, y - 10, x + wdt, y + 10, 0.25)
        cr.fill()


def landscape(cr, w, h, seed, palette="spring"):
    rng = random.Random(seed)
    palettes = {
        "spring": ((0.55, 0.78, 0.95), (0.95, 0.93, 0.85), [(0.55, 0.68, 0.80), (0.40, 0.58, 0.52), (0.30, 0.50, 0.30)]),
        "dusk": ((0.35, 0.30, 0.55), (0.98, 0.70, 0.45), [(0.50, 0.40, 0.55), (0.40, 0.30, 0.40), (0.25, 0.22, 0.28)]),
        "autumn": ((0.60, 0.78, 0.92), (0.98, 0.90, 0.70), [(0.65, 0.60, 0.60), (0.62, 0.45, 0.28), (0.55, 0.35, 0.18)]),
        "snow": ((0.62, 0.72, 0.85), (0.92, 0.94, 0.97), [(0.72, 0.78, 0.86), (0.80, 0.84, 0.90), (0.88, 0.90, 0.94)]),
        "night": ((0.06, 0.08, 0.20), (0.22, 0.25, 0.42), [(0.20, 0.22, 0.35), (0.14, 0.17, 0.28), (0.09, 0.12, 0.18)]),
        "desert": ((0.70, 0.82, 0.92), (0.98, 0.88, 0.65), [(0.80, 0.66, 0.50), (0.72, 0.55, 0.35), (0.62, 0.45, 0.25)]),
    }
    top, bottom, hills = palettes[palette]
    sky(cr, w, h, top, bottom)
    if palette in ("dusk", "night"):
        paint.ellipse(cr, w * 0.78, h * 0.2, h * 0.07, h * 0.07)
        cr.set_source_rgba(1, 0.95, 0.8, 0.95)
        cr.fill()
    else:
        g = cairo.RadialGradient(w * 0.15, h * 0.12, 0, w * 0.15, h * 0.12, h * 0.35)
        g.add_color_stop_rgba(0, 1, 1, 0.9, 0.9)
        g.add_color_stop_rgba(1, 1, 1, 0.9, 0)
        cr.rectangle(0, 0, w, h)
        cr.set_source(g)
        cr.fill()
    for k in range(3):
        cloud_shape(cr, rng.uniform(0, w), rng.uniform(h * 0.08, h * 0.3), rng.uniform(90, 180), 40, rng,
                    alpha=0.7 if palette != "night" else 0.25)
    for i, colour in enumerate(hills):
        base = h * (0.55 + i * 0.13)
        mountains(cr, w, base, h * (0.35 - i * 0.08), colour, rng, peaks=5 + i * 2)
        mist(cr, w, base + h * 0.02, h * 0.05, 0.35 if palette != "night" else 0.1)
    return rng


# ---- the title, the login, the creation and the loading scenes

def title_backdrop(cr, w, h):
    rng = landscape(cr, w, h, 11, "spring")
    pagoda(cr, w * 0.82, h * 0.72, 90)
    pagoda(cr, w * 0.12, h * 0.78, 60, levels=2)
    for k in range(7):
        pine(cr, rng.uniform(0, w), h * rng.uniform(0.86, 1.0), rng.uniform(60, 120))


def _banner_pole(cr, x, base, top, side, colour, beast):
    """A war banner on a pole, the cloth flying away from the middle of the picture."""
    cr.rectangle(x - 3, top, 6, base - top)
    paint.lit_fill(cr, (0.45, 0.28, 0.14), x - 3, 0, x + 3, 0, 0.3)
    cr.fill()
    paint.ellipse(cr, x, top - 4, 6, 6)
    cr.set_source_rgb(*GOLD)
    cr.fill()
    cw, ch = 64, 150
    cr.move_to(x, top + 6)
    cr.line_to(x + side * cw, top + 12)
    cr.curve_to(x + side * (cw - 10), top + ch * 0.45, x + side * (cw + 8), top + ch * 0.75, x + side * (cw - 6),
                top + ch)
    cr.line_to(x + side * cw * 0.5, top + ch - 18)
    cr.line_to(x, top + ch - 4)
    cr.close_path()
    paint.lit_fill(cr, colour, x - cw, top, x + cw, top + ch, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2.5)
    cr.stroke()
    icons.draw(cr, beast, x + side * cw * 0.5, top + ch * 0.42, 40, GOLD, outline_w=1.5)


def _gate_roof(cr, x0, x1, y, depth):
    """An upturned tiled roof from x0 to x1 whose eaves line is at y, on a row of gilded brackets."""
    for k in range(int((x1 - x0 - 80) / 30) + 1):
        bx = x0 + 40 + k * 30
        cr.rectangle(bx - 7, y - 2, 14, 12)
        paint.lit_fill(cr, GOLD, bx - 7, y, bx + 7, y + 10, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(1.2)
        cr.stroke()
    ridge = y - depth

    def outline():
        cr.move_to(x0 - 30, y - 26)
        cr.curve_to(x0 - 4, y - 4, x0 + 40, y + 2, x0 + 90, y)
        cr.line_to(x1 - 90, y)
        cr.curve_to(x1 - 40, y + 2, x1 + 4, y - 4, x1 + 30, y - 26)
        cr.curve_to(x1 - 10, y - 18, x1 - 30, ridge + 10, x1 - 44, ridge)
        cr.line_to(x0 + 44, ridge)
        cr.curve_to(x0 + 30, ridge + 10, x0 + 10, y - 18, x0 - 30, y - 26)
        cr.close_path()

    outline()
    paint.lit_fill(cr, (0.16, 0.30, 0.34), x0, ridge, x1, y, 0.35)
    cr.fill()
    cr.save()
    outline()
    cr.clip()
    for k in range(int((x1 - x0 + 60) / 13)):
        tx = x0 - 30 + k * 13
        cr.move_to(tx, ridge)
        cr.line_to(tx + (tx - (x0 + x1) / 2) * 0.06, y + 4)
    cr.set_source_rgba(0.04, 0.09, 0.10, 0.45)
    cr.set_line_width(1.6)
    cr.stroke()
    cr.rectangle(x0 - 40, y - 7, x1 - x0 + 80, 8)
    cr.set_source_rgba(0.05, 0.12, 0.14, 0.6)
    cr.fill()
    cr.restore()
    outline()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2.5)
    cr.stroke()
    # the ridge, its ends turned up into curls
    cr.move_to(x0 + 30, ridge - 3)
    cr.line_to(x1 - 30, ridge - 3)
    cr.set_source_rgb(*INK)
    cr.set_line_width(10)
    cr.stroke()
    cr.move_to(x0 + 30, ridge - 3)
    cr.line_to(x1 - 30, ridge - 3)
    cr.set_source_rgb(0.12, 0.22, 0.25)
    cr.set_line_width(6)
    cr.stroke()
    for sx, end in ((-1, x0 + 30), (1, x1 - 30)):
        cr.move_to(end, ridge - 3)
        cr.curve_to(end + sx * 10, ridge - 4, end + sx * 14, ridge - 14, end + sx * 6, ridge - 20)
        cr.curve_to(end, ridge - 23, end - sx * 4, ridge - 16, end + sx * 2, ridge - 13)
        cr.set_source_rgb(*INK)
        cr.set_line_width(6)
        cr.stroke_preserve()
        cr.set_source_rgb(*GOLD)
        cr.set_line_width(3)
        cr.stroke()


# The logo scene's hint stands a quarter of the screen's height under its middle: 112 to 150 units under
# it on the screens of 450 (16:9) to 600 (4:3) units.
HINT_BELOW = (112.5, 150)
HINT_HALF_HEIGHT = 20
# The scenes' pictures stand in the middle of screens 450 to 600 high, composed round the 5:3 one.
SCENE_HEIGHT = 480


def title_group(cr, w, h):
    """A painted gateway with war banners round the middle of the screen, where the logo scene lays
    the game's logo; the gate's shade low in the middle carries the scene's white hint."""
    full_h = h
    cr.save()
    cr.translate(0, (full_h - SCENE_HEIGHT) / 2)
    h = SCENE_HEIGHT
    left, right = w * 0.17, w * 0.83
    base = h * 0.93
    lintel = h * 0.26
    for x in (left, right):
        cr.rectangle(x - 30, base - 16, 60, 22)
        paint.lit_fill(cr, (0.62, 0.60, 0.56), x - 30, base - 16, x + 30, base + 6, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
        cr.rectangle(x - 13, lintel, 26, base - 16 - lintel)
        paint.lit_fill(cr, VERMILION, x - 13, 0, x + 13, 0, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
        for y in (lintel + 40, base - 40):
            cr.rectangle(x - 15, y, 30, 8)
            cr.set_source_rgb(*GOLD)
            cr.fill()
    # two beams between the pillars, the upper with its plaque
    for y, t in ((lintel, 22), (lintel + 34, 12)):
        cr.rectangle(left - 40, y, right - left + 80, t)
        paint.lit_fill(cr, paint.shade(VERMILION, -0.15), 0, y, 0, y + t, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
    cr.rectangle(left - 40, lintel + 8, right - left + 80, 3)
    cr.set_source_rgba(*GOLD, 0.8)
    cr.fill()
    _gate_roof(cr, left - 40, right + 40, lintel, 46)
    cr.save()
    cr.translate(w / 2 - 150, lintel - 6)
    ui.banner_plate(cr, 300, 44)
    cr.restore()
    paint.text(cr, "Lords of the Nine Roads", w / 2, lintel + 16, 21, GOLD, max_w=270)
    _banner_pole(cr, w * 0.06, base, h * 0.20, 1, VERMILION, "dragon-head")
    _banner_pole(cr, w * 0.94, base, h * 0.20, -1, JADE, "tiger-head")
    cr.restore()
    _hint_shade(cr, w, full_h)


def _hint_shade(cr, w, h):
    """A soft dark shade between the pillars, over every height at which the hint may stand."""
    top = h / 2 + HINT_BELOW[0] - HINT_HALF_HEIGHT - 12
    bottom = h / 2 + HINT_BELOW[1] + HINT_HALF_HEIGHT + 12
    down = cairo.LinearGradient(0, top, 0, bottom)
    for stop, alpha in ((0, 0), (0.2, 0.7), (0.8, 0.7), (1, 0)):
        down.add_color_stop_rgba(stop, 0.06, 0.05, 0.06, alpha)
    across = cairo.LinearGradient(w * 0.2, 0, w * 0.8, 0)
    for stop, alpha in ((0, 0), (0.12, 1), (0.88, 1), (1, 0)):
        across.add_color_stop_rgba(stop, 0, 0, 0, alpha)
    cr.save()
    cr.rectangle(w * 0.2, top, w * 0.6, bottom - top)
    cr.clip()
    cr.set_source(down)
    cr.mask(across)
    cr.restore()


def logo(cr, w, h):
    """The game's logo: its name on a lacquer plaque, and a die on a vermilion seal at its left."""
    cr.save()
    cr.translate(h * 0.32, h * 0.12)
    ui.panel(cr, w - h * 0.32, h * 0.76)
    cr.restore()
    cr.save()
    cr.translate(h * 0.5, h * 0.5)
    cr.rotate(-0.2)
    s = h * 0.74
    paint.rounded(cr, -s / 2 + 4, -s / 2 + 6, s, s, s * 0.14)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.rounded(cr, -s / 2, -s / 2, s, s, s * 0.14)
    paint.lit_fill(cr, VERMILION, -s / 2, -s / 2, s / 2, s / 2, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*paint.shade(VERMILION, -0.45))
    cr.set_line_width(3)
    cr.stroke()
    paint.rounded(cr, -s / 2 + 8, -s / 2 + 8, s - 16, s - 16, s * 0.1)
    cr.set_source_rgba(*SILK, 0.8)
    cr.set_line_width(2.5)
    cr.stroke()
    cr.translate(-h * 0.5, -h * 0.5)
    ui.dice_face(cr, h, h, 5, size=h * 0.44)
    cr.restore()
    tx = h + (w - h) / 2 - 6
    paint.text(cr, "Dice &", tx, h * 0.33, 40, SILK, outline_w=3, max_w=w - h - 30)
    paint.text(cr, "Banners", tx, h * 0.64, 52, paint.gold_text_pattern(h * 0.64, 52), outline_w=3,
               max_w=w - h - 30)


def _puffs(cr, w, h, rng):
    """A cloud as a row of round puffs over a flat underside, centred on (0, 0), w by h."""
    n = rng.randint(4, 6)
    base = h * 0.3
    puffs = []
    for k in range(n):
        t = (k + 0.5) / n
        r = h * (0.28 + 0.30 * math.sin(math.pi * t)) * rng.uniform(0.85, 1.1)
        puffs.append((-w / 2 + w * t, base - r * 0.7, r))
    cr.new_path()
    for px, py, r in puffs:
        cr.new_sub_path()
        cr.arc(px, py, r, 0, 2 * math.pi)
    cr.rectangle(-w / 2 + puffs[0][2] * 0.4, base - h * 0.35, w - puffs[0][2] * 0.8, h * 0.35)
    return base


def cloud(cr, w, h, seed):
    """A drifting cloud, drawn once and then fitted inside its frame so that no edge is cut."""
    shape = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    sc = cairo.Context(shape)
    rng = random.Random(seed)
    cw, ch = w * 0.9, h * 0.8
    state = rng.getstate()
    sc.translate(4, 5)
    _puffs(sc, cw, ch, rng)
    sc.set_source_rgba(0.45, 0.52, 0.70, 0.25)
    sc.set_fill_rule(cairo.FILL_RULE_WINDING)
    sc.fill()
    sc.translate(-4, -5)
    rng.setstate(state)
    base = _puffs(sc, cw, ch, rng)
    g = cairo.LinearGradient(0, -ch / 2, 0, base)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.96)
    g.add_color_stop_rgba(0.7, 0.97, 0.97, 1, 0.94)
    g.add_color_stop_rgba(1, 0.80, 0.84, 0.94, 0.94)
    sc.set_source(g)
    sc.fill()
    # a scroll of ink along the underside, the painted-cloud manner
    sc.move_to(-cw * 0.38, base - 2)
    sc.curve_to(-cw * 0.15, base - ch * 0.12, cw * 0.1, base + ch * 0.02, cw * 0.2, base - ch * 0.1)
    sc.curve_to(cw * 0.26, base - ch * 0.16, cw * 0.34, base - ch * 0.1, cw * 0.3, base - ch * 0.04)
    sc.set_source_rgba(0.50, 0.56, 0.74, 0.7)
    sc.set_line_width(2)
    sc.stroke()
    x, y, sw, sh = shape.ink_extents()
    margin = 1
    fit = min(1.0, (w - 2 * margin) / sw, (h - 2 * margin) / sh)
    cr.translate(w / 2, h / 2)
    cr.scale(fit, fit)
    cr.translate(-(x + sw / 2), -(y + sh / 2))
    cr.set_source_surface(shape, 0, 0)
    cr.paint()


def message_back(cr, w, h, part):
    """The floating message's strip in three pieces: a rounded left end, a middle, a right end."""
    cr.save()
    if part == 3:
        cr.translate(w, 0)
        cr.scale(-1, 1)
    x0 = 2 if part in (1, 3) else -10
    x1 = w + 10
    paint.rounded(cr, x0, 3, x1 - x0, h - 6, (h - 6) / 2 if part != 2 else 0)
    cr.set_source_rgba(0.10, 0.04, 0.03, 0.92)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(2)
    cr.stroke()
    if part != 2:
        paint.ellipse(cr, 12, h / 2, 3, 3)
        cr.set_source_rgb(*GOLD)
        cr.fill()
    cr.restore()


def login_back(cr, w, h):
    rng = landscape(cr, w, h, 23, "autumn")
    pagoda(cr, w * 0.88, h * 0.7, 80)
    for k in range(5):
        pine(cr, rng.uniform(0, w), h * rng.uniform(0.88, 1.0), rng.uniform(60, 110))
    # the sign-in plaque under the two fields the scene lays on it (at y 362 and 242, y up)
    cr.save()
    cr.translate(50, 52)
    ui.panel(cr, w - 100, 318, corners=False)
    cr.restore()
    cr.save()
    cr.translate(w / 2 - 110, 28)
    ui.title(cr, 220, 48, "Sign in")
    cr.restore()
    for y, word in ((362, "Account"), (242, "Password")):
        paint.text(cr, word, 132, h - y, 22, GOLD, max_w=104)
    paint.text(cr, "Remember me", 196, h - 154, 18, SILK, max_w=140)


def login_field(cr, w, h):
    """A sign-in field: a dark inset with a bronze rim, under the scene's white typing."""
    paint.rounded(cr, 1.5, 1.5, w - 3, h - 3, 8)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, 0.06, 0.04, 0.03)
    g.add_color_stop_rgb(1, 0.16, 0.11, 0.08)
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, w, h, 0, 0, 2.5)


def ticked_box(cr, w, h):
    ui.checkbox(cr, w, h)
    ui.tick(cr, w, h)


def arrow_down(cr, w, h):
    cr.save()
    cr.translate(0, h)
    cr.scale(1, -1)
    ui.arrow(cr, w, h, direction="up")
    cr.restore()


def server_row(cr, w, h, state, lamp=True):
    """A row of the server list: 1 open, 0 down (greyed), 3 selected; without the lamp where the game
    writes at the row's right end."""
    colour = {1: (0.30, 0.12, 0.08), 0: (0.22, 0.21, 0.21), 3: (0.55, 0.20, 0.08)}[state]
    paint.notched(cr, 2, 2, w - 4, h - 4, h * 0.25)
    paint.lit_fill(cr, colour, 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 3 if state == 3 else 2)
    if not lamp:
        return
    lamp = {1: JADE, 0: (0.5, 0.5, 0.5), 3: GOLD}[state]
    paint.ellipse(cr, w - 34, h / 2, 9, 9)
    paint.radial_fill(cr, lamp, w - 34, h / 2, 9, 0.4)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()


def create_back(cr, w, h):
    rng = landscape(cr, w, h, 31, "spring")
    for k in range(6):
        pine(cr, rng.uniform(0, w), h * rng.uniform(0.88, 1.0), rng.uniform(60, 110))
    # the dais the four lords turn on, round the carousel at the middle of any screen
    dais_y = h / 2
    paint.ellipse(cr, w / 2, dais_y, w * 0.34, SCENE_HEIGHT * 0.1)
    paint.lit_fill(cr, (0.62, 0.56, 0.48), 0, dais_y - SCENE_HEIGHT * 0.12, 0, dais_y + SCENE_HEIGHT * 0.1, 0.25)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 4)


def page_dot(cr, w, h, lit):
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    if lit:
        paint.radial_fill(cr, GOLD, w / 2, h / 2, w / 2, 0.4)
    else:
        cr.set_source_rgba(0.1, 0.08, 0.08, 0.7)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(1.5)
    cr.stroke()


def loading_back(cr, w, h):
    rng = landscape(cr, w, h, 41, "dusk")
    pagoda(cr, w * 0.5, h * 0.62, 110)
    # The scene's tip stands a third of the way up the screen in white on a faint grey strip: the mist
    # behind it darkens into a band of dusk so that the tip reads on any screen height.
    band = cairo.LinearGradient(0, h * 0.58, 0, h * 0.74)
    band.add_color_stop_rgba(0, 0.10, 0.08, 0.14, 0)
    band.add_color_stop_rgba(0.35, 0.10, 0.08, 0.14, 0.55)
    band.add_color_stop_rgba(0.65, 0.10, 0.08, 0.14, 0.55)
    band.add_color_stop_rgba(1, 0.10, 0.08, 0.14, 0)
    cr.rectangle(0, h * 0.58, w, h * 0.16)
    cr.set_source(band)
    cr.fill()
    for k in range(8):
        pine(cr, rng.uniform(0, w), h * rng.uniform(0.85, 1.0), rng.uniform(50, 120), (0.12, 0.18, 0.16))
    paint.text(cr, "Dice & Banners", w / 2, h * 0.16, 46, paint.gold_text_pattern(h * 0.16, 46), outline_w=3)


def loading_fill(cr, w, h):
    paint.rounded(cr, 4, 4, w - 8, h - 8, (h - 8) / 2)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, 1.0, 0.70, 0.40)
    g.add_color_stop_rgb(0.5, *VERMILION)
    g.add_color_stop_rgb(1, 0.50, 0.10, 0.05)
    cr.set_source(g)
    cr.fill()


def page_arrow(cr, w, h, left):
    """The ranking's page arrows: they stand over the list's outer columns, so the arrow keeps to the
    outer two thirds of its picture, clear of the rank badges and the win boxes."""
    shown = w * 2 / 3
    cr.save()
    if left:
        cr.translate(w, 0)
        cr.scale(-1, 1)
    cr.translate(w - shown, 0)
    ui.arrow(cr, shown, h, colour=VERMILION)
    cr.restore()


def chat_strip(cr, w, h):
    paint.rounded(cr, 1, 2, w - 2, h - 4, 10)
    cr.set_source_rgba(0.97, 0.94, 0.86, 0.88)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(2)
    cr.stroke()


def chat_toggle(cr, w, h):
    paint.rounded(cr, 2, 2, w - 4, h - 4, 8)
    paint.lit_fill(cr, (0.45, 0.12, 0.08), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2)
    icons.draw(cr, "talk", w / 2, h / 2, w * 0.7, SILK)


def warning_mark(cr, w, h):
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 1.5, h / 2 - 1.5)
    paint.radial_fill(cr, VERMILION, w / 2, h / 2, w / 2, 0.35)
    cr.fill_preserve()
    cr.set_source_rgb(*WHITE)
    cr.set_line_width(2)
    cr.stroke()
    paint.text(cr, "!", w / 2, h / 2, h * 0.7, WHITE, outline_w=0.8, shadow=False)


EXP_BAR, MOVE_BAR = (100, 12), (136, 10)


def status_panel(cr, w, h):
    """The player's status at the top left: a level disc and two bar grooves on lacquer."""
    paint.notched(cr, 2, 2, w - 4, h - 4, 12)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, 0.25, 0.07, 0.05)
    g.add_color_stop_rgb(1, 0.10, 0.03, 0.02)
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    # the grooves of the two bars (y up in the game: experience at 42, move points at 15); each ends
    # before the number that the panel writes on its row (gold from 178, move points from 168), and a
    # coin and a jade stand before the gold and the money numbers (from 178 and 326)
    for x, y, bw, bh in ((54, h - 42 - 6, EXP_BAR[0], EXP_BAR[1]), (26, h - 15 - 5, MOVE_BAR[0], MOVE_BAR[1])):
        paint.rounded(cr, x - 1, y - 1, bw + 2, bh + 2, bh / 2)
        cr.set_source_rgba(0, 0, 0, 0.7)
        cr.fill_preserve()
        cr.set_source_rgba(*BRONZE, 0.8)
        cr.set_line_width(1)
        cr.stroke()
    level_disc_at(cr, 36, h - 44, 20)
    icons.draw(cr, "footprint", 16, h - 15, 14, GOLD, outline_w=0.6)
    icons.draw(cr, "two-coins", 166, h - 44, 16, GOLD, outline_w=0.6)
    icons.draw(cr, "emerald", 314, h - 44, 15, (0.35, 0.85, 0.55), outline_w=0.6)


def level_disc_at(cr, cx, cy, r):
    paint.ellipse(cr, cx, cy, r, r)
    paint.radial_fill(cr, (0.55, 0.10, 0.06), cx, cy, r, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, cx - r, cy - r, cx + r, cy + r, 3)


def level_disc(cr, w, h):
    level_disc_at(cr, w / 2, h / 2, min(w, h) / 2 - 2)


def plus_button(cr, w, h):
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    paint.radial_fill(cr, JADE, w / 2, h / 2, w / 2, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2)
    paint.text(cr, "+", w / 2, h / 2 - 1, h * 0.8, WHITE, outline_w=1)


def list_tab(cr, w, h):
    cr.move_to(4, 0)
    cr.line_to(w - 4, 0)
    cr.line_to(w - 14, h - 3)
    cr.line_to(14, h - 3)
    cr.close_path()
    paint.lit_fill(cr, (0.35, 0.09, 0.06), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2)


def chevron(cr, w, h):
    cr.move_to(3, 3)
    cr.line_to(w / 2, h - 3)
    cr.line_to(w - 3, 3)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_source_rgb(*INK)
    cr.set_line_width(6)
    cr.stroke_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(3.5)
    cr.stroke()


def npc_list(cr, w, h, rows):
    """The opponents' list under the status panel. Its lower rim shows under the panel while the
    list is hidden, so the body ends short of the right edge, clear of the account button beside
    the panel; the rows' last figure stands at x 416."""
    bw = w - 28
    paint.rounded(cr, 2, 2, bw - 4, h - 4, 10)
    cr.set_source_rgba(0.10, 0.04, 0.03, 0.95)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, bw, h, 2)
    for i in range(1, rows):
        y = h - (9 + 50 * i)
        cr.move_to(14, y)
        cr.line_to(bw - 14, y)
        cr.set_source_rgba(*BRONZE, 0.5)
        cr.set_line_width(1)
        cr.stroke()


def level_badge(cr, w, h):
    paint.notched(cr, 1, 1, w - 2, h - 2, 6)
    paint.lit_fill(cr, (0.62, 0.14, 0.08), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(1.5)
    cr.stroke()


def formation_cell(cr, w, h, hero):
    """A cell of the 3 x 3 formation: a bronze-rimmed tile of ground. An open cell has a lacquer
    strip down its left side for the name of the hero that stands in it (the pages write it in an
    18 x 68 box about (18, 44)) and room for the hero about (62, 44); a closed cell is locked."""
    paint.rounded(cr, 3, 4, w - 4, h - 5, 9)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    paint.rounded(cr, 1.5, 1.5, w - 4, h - 5, 9)
    paint.lit_fill(cr, (0.55, 0.42, 0.26) if hero else (0.32, 0.30, 0.28), 0, 0, w, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    if not hero:
        paint.diamond(cr, w / 2, h / 2, w * 0.7, h * 0.55)
        cr.set_source_rgba(0, 0, 0, 0.18)
        cr.fill()
        icons.draw(cr, "padlock", w / 2, h / 2, h * 0.4, (0.60, 0.57, 0.52), outline_w=1)
        return
    # the ground the hero stands on, and the name strip
    paint.diamond(cr, 62, h / 2 + 14, 58, 24)
    cr.set_source_rgba(0.25, 0.16, 0.08, 0.35)
    cr.fill()
    paint.rounded(cr, 8, 9, 21, h - 20, 5)
    paint.lit_fill(cr, (0.50, 0.09, 0.06), 8, 0, 29, 0, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(1.2)
    cr.stroke()


def formation_dot(cr, w, h, lit):
    paint.diamond(cr, w / 2, h / 2, w - 4, h - 4)
    if lit:
        paint.lit_fill(cr, JADE, 0, 0, w, h, 0.35)
    else:
        cr.set_source_rgb(0.55, 0.55, 0.55)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()


def rank_plate(cr, w, h):
    """A lacquer plaque pointed at both ends, wide enough for a rank of several figures."""
    tip = h / 2 - 1
    cr.move_to(1, h / 2)
    cr.line_to(1 + tip, 1)
    cr.line_to(w - 1 - tip, 1)
    cr.line_to(w - 1, h / 2)
    cr.line_to(w - 1 - tip, h - 1)
    cr.line_to(1 + tip, h - 1)
    cr.close_path()
    paint.lit_fill(cr, (0.55, 0.12, 0.08), 0, 0, w, h, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(1.5)
    cr.stroke()


def divider(cr, w, h):
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, *BRONZE, 0)
    g.add_color_stop_rgba(0.5, *BRONZE_LIGHT, 1)
    g.add_color_stop_rgba(1, *BRONZE, 0)
    cr.rectangle(0, h / 2 - 1, w, 2)
    cr.set_source(g)
    cr.fill()


def diamond_mark(cr, w, h):
    paint.diamond(cr, w / 2, h / 2, w - 3, h - 3)
    paint.lit_fill(cr, GOLD, 0, 0, w, h, 0.4)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(1.5)
    cr.stroke()


def map_icon(cr, w, h):
    """The picture of a map in the world list: a painted landscape under a name plate, where the
    page writes the map's name (12 units below the top) and lays its selection frame."""
    plate = 30
    cr.save()
    paint.rounded(cr, 10, plate + 6, w - 20, h - plate - 20, 6)
    cr.clip()
    landscape(cr, w, h, 51, "spring")
    cr.restore()
    paint.rounded(cr, 10, plate + 6, w - 20, h - plate - 20, 6)
    cr.set_source_rgb(*BRONZE_DARK)
    cr.set_line_width(3)
    cr.stroke()
    paint.rounded(cr, 4, h - 14, w - 8, 8, 4)
    paint.lit_fill(cr, (0.50, 0.25, 0.12), 0, h - 14, 0, h - 6, 0.3)
    cr.fill()
    cr.save()
    cr.translate(4, -2)
    ui.banner_plate(cr, w - 8, plate)
    cr.restore()


def dice_button(cr, w, h):
    """A button that picks a dice face; the game writes the face and a die across its middle."""
    ui._button_body(cr, w, h, (0.30, 0.20, 0.40))


def slide_track(cr, w, h, part, vertical):
    cr.rectangle(2, 0, w - 4, h) if vertical else cr.rectangle(0, 2, w, h - 4)
    cr.set_source_rgba(0.1, 0.05, 0.04, 0.8)
    cr.fill()


def slide_thumb(cr, w, h, vertical):
    paint.rounded(cr, 1, 1, w - 2, h - 2, min(w, h) / 2 - 1)
    paint.lit_fill(cr, BRONZE_LIGHT, 0, 0, w, h, 0.3)
    cr.fill()


def lottery_back(cr, w, h):
    rng = landscape(cr, w, h, 61, "dusk")
    cr.save()
    # the page rings this panel with its prizes: it keeps inside the ring (x 175-625, y 97-303, the
    # prizes standing 12 units lower in their pictures than the page puts them); its highlight stands
    # 70 above the middle (down to y 214 here), so the prize is drawn in it and the title under it
    cr.translate(w * 0.23, 105)
    ui.panel(cr, w * 0.54, 189, inner=False)
    cr.restore()
    icons.draw(cr, "cash", w / 2, h / 2 - 70, 58, GOLD)
    paint.text(cr, "Wheel of Fortune", w / 2, 252, 22, paint.gold_text_pattern(252, 22))


def drill_yard(cr, w, h):
    paint.ellipse(cr, w / 2, h * 0.72, w * 0.45, h * 0.2)
    paint.lit_fill(cr, (0.72, 0.62, 0.42), 0, h * 0.5, 0, h, 0.2)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE_DARK)
    cr.set_line_width(3)
    cr.stroke()
    for k, x in enumerate((0.3, 0.5, 0.7)):
        cr.save()
        cr.translate(w * x - 45, h * 0.68 - 80 - (k == 1) * 10)
        figures.soldier(cr, 90, 80, ("foot", "bow", "foot")[k], k + 1)
        cr.restore()
    cr.rectangle(w * 0.12, h * 0.1, 4, h * 0.6)
    cr.set_source_rgb(0.35, 0.22, 0.12)
    cr.fill()
    cr.move_to(w * 0.12 + 4, h * 0.1)
    cr.line_to(w * 0.36, h * 0.16)
    cr.line_to(w * 0.12 + 4, h * 0.26)
    cr.close_path()
    cr.set_source_rgb(*VERMILION)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(2)
    cr.stroke()


def fortune_god(cr, w, h):
    """The fortune page's picture: a heap of gold bars between two piles of coins."""
    for row, n in ((0, 7), (1, 5), (2, 3)):
        for k in range(n):
            x = w / 2 + (k - (n - 1) / 2) * 30
            y = h * 0.80 - row * 22
            icons.draw(cr, "gold-bar", x, y, 40, GOLD, outline_w=1.2)
    icons.draw(cr, "coins-pile", w * 0.13, h * 0.6, 64, GOLD)
    icons.draw(cr, "coins-pile", w * 0.87, h * 0.6, 64, GOLD)


def cup_base(cr, w, h):
    paint.ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 4)
    paint.lit_fill(cr, (0.40, 0.20, 0.10), 0, 0, 0, h, 0.3)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 3)


def hand(cr, w, h, hand):
    """The drinking game's hands: 0 fist, 1 open palm, 2 scissors; each beats the next."""
    glyph = {0: "fist", 1: "open-palm", 2: "scissors"}[hand]
    icons.draw(cr, glyph, w / 2, h / 2, min(w, h) * 0.86, (0.98, 0.82, 0.66))


def lord_backdrop(cr, w, h):
    paint.ellipse(cr, w / 2, h * 0.55, w * 0.45, h * 0.42)
    g = cairo.RadialGradient(w * 0.4, h * 0.4, 10, w / 2, h * 0.55, w * 0.5)
    g.add_color_stop_rgb(0, 0.55, 0.30, 0.18)
    g.add_color_stop_rgb(1, 0.22, 0.08, 0.05)
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 4)


def shadow(cr, w, h):
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(1, h / w)
    cr.translate(-w / 2, -w / 2)
    cr.rectangle(0, 0, w, w)
    g = cairo.RadialGradient(w / 2, w / 2, 0, w / 2, w / 2, w / 2)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.set_source(g)
    cr.fill()
    cr.restore()


def battle_icon(cr, w, h, kind):
    """A battle point on the campaign page: 1 camp, 2 fort, 3 stronghold, 4 the boss's citadel."""
    colour = {1: (0.30, 0.45, 0.30), 2: (0.35, 0.35, 0.55), 3: (0.55, 0.35, 0.20), 4: (0.55, 0.10, 0.08)}.get(
        kind, (0.4, 0.4, 0.4))
    glyph = {1: "camping-tent", 2: "watchtower", 3: "castle", 4: "dragon-head"}.get(kind, "castle")
    r = min(w, h) / 2 - 4
    paint.ellipse(cr, w / 2 + 2, h / 2 + 3, r, r)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    paint.ellipse(cr, w / 2, h / 2, r, r)
    paint.radial_fill(cr, colour, w / 2, h / 2, r, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 5 if kind == 4 else 3.5)
    icons.draw(cr, glyph, w / 2, h / 2, r * 1.3, GOLD if kind == 4 else SILK)


def captioned_plate(cr, w, h, captions, rows):
    """A name plate whose left half carries the captions of the numbers that the game writes on its
    right half, one caption a row (rows are heights from the top)."""
    ui.banner_plate(cr, w, h)
    for caption, y in zip(captions, rows):
        paint.text(cr, caption, w * 0.36, y, 17, GOLD, max_w=w * 0.3)


def result_ribbon(cr, w, h):
    """The battle result's ribbon: a lacquer band with swallowtail ends and a bronze rim across the
    middle of the frame, where the page centres its title; above and below it the frame is clear, so
    that the summary under it keeps its lines."""
    band = 84
    cr.save()
    cr.translate(0, (h - band) / 2)
    h = band
    tail = h * 0.55
    for sx in (-1, 1):  # the ends, folded behind the band
        x = w / 2 + sx * (w / 2 - 2)
        cr.move_to(x - sx * tail * 1.6, h * 0.22)
        cr.line_to(x, h * 0.22)
        cr.line_to(x - sx * tail * 0.55, h * 0.6)
        cr.line_to(x, h - 4)
        cr.line_to(x - sx * tail * 1.6, h - 4)
        cr.close_path()
        paint.lit_fill(cr, paint.shade(LACQUER_DARK, 0.25), 0, 0, 0, h, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*BRONZE)
        cr.set_line_width(2)
        cr.stroke()
    x0, x1 = tail * 1.2, w - tail * 1.2
    paint.notched(cr, x0, 4, x1 - x0, h - 8, h * 0.18)
    paint.lit_fill(cr, (0.45, 0.08, 0.06), 0, 4, 0, h - 4, 0.35)
    cr.fill_preserve()
    paint.bronze_stroke(cr, x0, 4, x1, h - 4, 3)
    paint.notched(cr, x0 + 7, 11, x1 - x0 - 14, h - 22, h * 0.12)
    cr.set_source_rgba(*BRONZE_LIGHT, 0.5)
    cr.set_line_width(1.2)
    cr.stroke()
    for q, cx in ((0, x0 + 22), (1, x1 - 22)):
        paint.cloud_scroll(cr, cx, h * 0.42, h * 0.14, q, BRONZE_LIGHT)
    cr.restore()


def result_title(cr, w, h, won):
    colour = paint.gold_text_pattern(h / 2, h * 0.7) if won else (0.75, 0.75, 0.78)
    if won:  # a soft golden glow behind the word
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.scale(w / 2, h / 2)
        g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        g.add_color_stop_rgba(0, 1, 0.9, 0.5, 0.55)
        g.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.set_source(g)
        cr.fill()
        cr.restore()
    paint.text(cr, "Victory!" if won else "Defeat", w / 2, h / 2, h * 0.7, colour, outline_w=3, max_w=w - 10)


# ---- the dice: wide canvases whose left edge lies 400 units left of the pawn

DIE_X, DIE_Y, DIE = 400, 52, 60


def dice_roll(cr, w, h, frame):
    rng = random.Random(frame)
    face = [3, 5, 2, 6, 1, 4][frame - 1]
    for k in range(3):  # motion streaks
        cr.move_to(DIE_X - 40 - k * 8, DIE_Y - 10 + k * 10)
        cr.line_to(DIE_X - 10, DIE_Y - 10 + k * 10)
        cr.set_source_rgba(1, 1, 1, 0.5)
        cr.set_line_width(3)
        cr.stroke()
    cr.save()
    cr.translate(DIE_X - DIE / 2 - 10, DIE_Y - DIE / 2 - 10)
    ui.dice_face(cr, DIE + 20, DIE + 20, face, size=DIE * rng.uniform(0.85, 1.0), spin=frame * 0.5)
    cr.restore()


def dice_rest(cr, w, h, face):
    g = cairo.RadialGradient(DIE_X, DIE_Y, 0, DIE_X, DIE_Y, DIE)
    g.add_color_stop_rgba(0, 1, 0.9, 0.5, 0.6)
    g.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
    cr.rectangle(DIE_X - DIE, DIE_Y - DIE, 2 * DIE, 2 * DIE)
    cr.set_source(g)
    cr.fill()
    cr.save()
    cr.translate(DIE_X - DIE / 2 - 10, DIE_Y - DIE / 2 - 10)
    ui.dice_face(cr, DIE + 20, DIE + 20, face, size=DIE)
    cr.restore()


# ---- battle backgrounds: opaque, covering 800 x 600

def battle_list_back(cr, w, h):
    rng = landscape(cr, w, h, 71, "autumn")
    cr.rectangle(0, h * 0.62, w, h * 0.38)
    paint.lit_fill(cr, (0.62, 0.55, 0.35), 0, h * 0.62, 0, h, 0.15)
    cr.fill()
    for k in range(12):  # a dotted campaign road
        x = w * (0.05 + k * 0.08)
        y = h * (0.78 + 0.06 * math.sin(k))
        paint.ellipse(cr, x, y, 6, 4)
        cr.set_source_rgba(*VERMILION, 0.7)
        cr.fill()
    for k in range(6):
        pine(cr, rng.uniform(0, w), h * rng.uniform(0.64, 0.72), rng.uniform(40, 80))


BATTLEFIELDS = {1: ("spring", (0.40, 0.60, 0.28)), 2: ("autumn", (0.60, 0.50, 0.30)), 3: ("snow", (0.85, 0.88, 0.92)),
                4: ("dusk", (0.40, 0.32, 0.28)), 5: ("desert", (0.80, 0.68, 0.45)), 6: ("night", (0.18, 0.22, 0.20))}


# The enemy's names are pure blue and the damage figures take their tint over the sky and the far
# hills, so a pale haze lies over both: (colour, opacity at the top, opacity where the ground starts).
BATTLE_HAZE = ((0.97, 0.95, 0.90), 0.62, 0.38)


def battlefield(cr, w, h, kind):
    palette, ground = BATTLEFIELDS.get(kind, BATTLEFIELDS[1])
    rng = landscape(cr, w, h * 0.6, 80 + kind, palette)
    colour, top, low = BATTLE_HAZE
    haze = cairo.LinearGradient(0, 0, 0, h * 0.6)
    haze.add_color_stop_rgba(0, *colour, top)
    haze.add_color_stop_rgba(1, *colour, low)
    cr.rectangle(0, 0, w, h * 0.6)
    cr.set_source(haze)
    cr.fill()
    g = cairo.LinearGradient(0, h * 0.5, 0, h)
    g.add_color_stop_rgb(0, *paint.shade(ground, 0.1))
    g.add_color_stop_rgb(1, *paint.shade(ground, -0.3))
    cr.rectangle(0, h * 0.5, w, h * 0.5)
    cr.set_source(g)
    cr.fill()
    mist(cr, w, h * 0.52, h * 0.04, 0.4)
    for _ in range(160):
        x, y = rng.uniform(0, w), rng.uniform(h * 0.55, h)
        cr.move_to(x, y)
        cr.line_to(x + rng.uniform(-3, 3), y - rng.uniform(3, 8))
        cr.set_source_rgba(*paint.shade(ground, -0.4), 0.5)
        cr.set_line_width(1.5)
        cr.stroke()
    for side in (-1, 1):  # banners of the two hosts
        for k in range(3):
            x = w / 2 + side * (w * 0.42 - k * 30)
            y = h * 0.5 + k * 6
            cr.rectangle(x - 1.5, y - 60, 3, 60)
            cr.set_source_rgb(0.3, 0.2, 0.1)
            cr.fill()
            cr.rectangle(x + (0 if side < 0 else -22), y - 58, 22, 30)
            cr.set_source_rgb(*(VERMILION if side < 0 else (0.20, 0.32, 0.62)))
            cr.fill()


# The hall's works tab shows this arrow at 0.4 of its size with its middle 20 units right of where its
# "Gold per levy" line ends: the shaft starts this far in, so that it keeps clear of that line.
UPGRADE_ARROW_TAIL = 26


def upgrade_arrow(cr, w, h):
    """The big arrow from a building to its next level: jade, for a gain."""
    tail = UPGRADE_ARROW_TAIL
    cr.move_to(tail, h * 0.3)
    cr.line_to(w * 0.6, h * 0.3)
    cr.line_to(w * 0.6, 4)
    cr.line_to(w - 4, h / 2)
    cr.line_to(w * 0.6, h - 4)
    cr.line_to(w * 0.6, h * 0.7)
    cr.line_to(tail, h * 0.7)
    cr.close_path()
    paint.lit_fill(cr, JADE, 0, 0, w, h, 0.35)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(3)
    cr.stroke()
    cr.move_to(tail + 6, h * 0.36)
    cr.line_to(w * 0.62, h * 0.36)
    cr.set_source_rgba(1, 1, 1, 0.35)
    cr.set_line_width(3)
    cr.stroke()


def scroll(cr, w, h):
    """A silk scroll hung between two rollers, for black text."""
    cr.save()
    cr.translate(20, 12)
    ui.parchment(cr, w - 40, h - 24, colour=(0.95, 0.90, 0.76))
    cr.restore()
    for x in (4, w - 22):
        paint.rounded(cr, x, 2, 18, h - 4, 8)
        paint.lit_fill(cr, (0.50, 0.24, 0.12), x, 0, x + 18, 0, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        cr.stroke()
        for y in (2, h - 14):
            paint.rounded(cr, x - 2, y, 22, 12, 5)
            paint.lit_fill(cr, GOLD, x, 0, x + 18, 0, 0.35)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(1.5)
            cr.stroke()
