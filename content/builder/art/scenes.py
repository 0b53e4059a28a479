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


def title_group(cr, w, h):
    """The game's title on crossed banners; the logo scene lays the seal over it."""
    for sx in (-1, 1):
        cr.save()
        cr.translate(w / 2 + sx * w * 0.36, h * 0.95)
        cr.rotate(sx * 0.25)
        cr.rectangle(-3, -h * 0.9, 6, h * 0.9)
        paint.lit_fill(cr, (0.45, 0.28, 0.14), -3, 0, 3, 0, 0.3)
        cr.fill()
        cr.move_to(0, -h * 0.88)
        cr.line_to(-sx * 70, -h * 0.85)
        cr.curve_to(-sx * 60, -h * 0.7, -sx * 78, -h * 0.55, -sx * 66, -h * 0.4)
        cr.line_to(0, -h * 0.45)
        cr.close_path()
        paint.lit_fill(cr, VERMILION if sx < 0 else JADE, -70, -h, 70, 0, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2.5)
        cr.stroke()
        icons.draw(cr, "dragon-head" if sx < 0 else "tiger-head", -sx * 34, -h * 0.66, 40, GOLD, outline_w=1.5)
        cr.restore()
    cr.save()
    cr.translate(w * 0.15, h * 0.28)
    ui.panel(cr, w * 0.7, h * 0.42)
    cr.restore()
    paint.text(cr, "Dice & Banners", w / 2, h * 0.43, 54, paint.gold_text_pattern(h * 0.43, 54), outline_w=3,
               max_w=w * 0.62)
    paint.text(cr, "Lords of the Nine Roads", w / 2, h * 0.6, 20, SILK, max_w=w * 0.6)


def logo(cr, w, h):
    """The studio seal that lands on the title."""
    paint.rounded(cr, 6, 6, h - 12, h - 12, 18)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    cr.save()
    cr.translate(4, 2)
    ui.seal(cr, h - 8, h - 8, "D&B")
    cr.restore()
    paint.text(cr, "Vermilion", h + (w - h) / 2, h * 0.38, 44, SILK, outline_w=3, max_w=w - h - 10)
    paint.text(cr, "Seal Games", h + (w - h) / 2, h * 0.68, 36, paint.gold_text_pattern(h * 0.68, 36),
               outline_w=3, max_w=w - h - 10)


def cloud(cr, w, h, seed):
    cloud_shape(cr, w / 2, h / 2, w * 0.86, h * 0.8, random.Random(seed))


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
    ui.panel(cr, w - 100, 318)
    cr.restore()
    cr.save()
    cr.translate(w / 2 - 110, 28)
    ui.title(cr, 220, 48, "Sign in")
    cr.restore()
    for y, word in ((362, "Account"), (242, "Password")):
        paint.text(cr, word, 132, h - y, 22, GOLD, max_w=104)
    paint.text(cr, "Remember me", 206, h - 154, 18, SILK, max_w=140)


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
    # the dais the four lords turn on
    paint.ellipse(cr, w / 2, h * 0.62, w * 0.34, h * 0.1)
    paint.lit_fill(cr, (0.62, 0.56, 0.48), 0, h * 0.5, 0, h * 0.72, 0.25)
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
    cr.save()
    if left:
        cr.translate(w, 0)
        cr.scale(-1, 1)
    ui.arrow(cr, w, h, colour=VERMILION)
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


def status_panel(cr, w, h):
    """The player's status at the top left: a level disc and two bar grooves on lacquer."""
    paint.notched(cr, 2, 2, w - 4, h - 4, 12)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 0.25, 0.07, 0.05, 0.95)
    g.add_color_stop_rgba(1, 0.10, 0.03, 0.02, 0.95)
    cr.set_source(g)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    # the grooves of the two bars (y up in the game: experience at 42, move points at 15)
    for x, y, bw, bh in ((54, h - 42 - 6, 182, 12), (26, h - 15 - 5, 172, 10)):
        paint.rounded(cr, x - 1, y - 1, bw + 2, bh + 2, bh / 2)
        cr.set_source_rgba(0, 0, 0, 0.7)
        cr.fill_preserve()
        cr.set_source_rgba(*BRONZE, 0.8)
        cr.set_line_width(1)
        cr.stroke()
    level_disc_at(cr, 36, h - 44, 20)
    icons.draw(cr, "footprint", 16, h - 15, 14, GOLD, outline_w=0.6)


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
    paint.rounded(cr, 2, 2, w - 4, h - 4, 10)
    cr.set_source_rgba(0.10, 0.04, 0.03, 0.9)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2)
    for i in range(1, rows):
        y = h - (9 + 50 * i)
        cr.move_to(14, y)
        cr.line_to(w - 14, y)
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
    """A cell of the 3 x 3 formation: a square of ground; an open cell holds a hero."""
    paint.diamond(cr, w / 2, h / 2 + 4, w - 4, h - 14)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.fill()
    paint.diamond(cr, w / 2, h / 2, w - 4, h - 14)
    paint.lit_fill(cr, (0.55, 0.42, 0.26) if hero else (0.30, 0.28, 0.26), 0, 0, w, h, 0.25)
    cr.fill_preserve()
    paint.bronze_stroke(cr, 0, 0, w, h, 2.5)
    if not hero:
        icons.draw(cr, "padlock", w / 2, h / 2, h * 0.4, (0.55, 0.52, 0.48), outline_w=1)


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
    paint.star(cr, w / 2, h / 2, min(w, h) / 2 - 2, 8, 0.75, 0)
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
    """The picture of a map in the world list: a scroll with a painted landscape under a lacquer band
    that carries the map's name, which the game writes 12 below the top."""
    band = 28
    cr.save()
    paint.rounded(cr, 10, band + 2, w - 20, h - band - 16, 6)
    cr.clip()
    landscape(cr, w, h, 51, "spring")
    cr.restore()
    paint.rounded(cr, 10, band + 2, w - 20, h - band - 16, 6)
    cr.set_source_rgb(*BRONZE_DARK)
    cr.set_line_width(3)
    cr.stroke()
    paint.rounded(cr, 2, 0, w - 4, band, 6)
    paint.lit_fill(cr, (0.30, 0.08, 0.06), 0, 0, 0, band, 0.25)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(1.5)
    cr.stroke()
    y = h - 14
    paint.rounded(cr, 4, y, w - 8, 8, 4)
    paint.lit_fill(cr, (0.50, 0.25, 0.12), 0, y, 0, y + 8, 0.3)
    cr.fill()


def dice_button(cr, w, h):
    """A button that picks a dice face; the game writes the face on it."""
    ui._button_body(cr, w, h, (0.30, 0.20, 0.40))
    ui.dice_face(cr, 60, h, 6, size=46)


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
    # Everything stays inside the ring of prize slots (x 165-635, y 85-255 from the top); the prize
    # highlight stands at the middle, 70 above the centre, and frames the purse.
    cr.save()
    cr.translate(w * 0.2125, h * 0.1875)
    ui.panel(cr, w * 0.575, h * 0.33)
    cr.restore()
    icons.draw(cr, "cash", w / 2, h / 2 - 70, 62, GOLD)
    paint.text(cr, "Wheel of Fortune", w / 2, h * 0.465, 22, paint.gold_text_pattern(h * 0.465, 22))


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


def result_title(cr, w, h, won):
    colour = paint.gold_text_pattern(h / 2, h * 0.7) if won else (0.75, 0.75, 0.78)
    if won:
        for k in range(10):
            a = k * math.pi / 5
            cr.move_to(w / 2, h / 2)
            cr.line_to(w / 2 + math.cos(a) * w * 0.5, h / 2 + math.sin(a) * h * 0.8)
        cr.set_source_rgba(1, 0.9, 0.5, 0.25)
        cr.set_line_width(10)
        cr.stroke()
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


def battlefield(cr, w, h, kind):
    palette, ground = BATTLEFIELDS.get(kind, BATTLEFIELDS[1])
    rng = landscape(cr, w, h * 0.6, 80 + kind, palette)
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


def upgrade_arrow(cr, w, h):
    """The big arrow from a building to its next level: jade, for a gain."""
    cr.move_to(4, h * 0.3)
    cr.line_to(w * 0.6, h * 0.3)
    cr.line_to(w * 0.6, 4)
    cr.line_to(w - 4, h / 2)
    cr.line_to(w * 0.6, h - 4)
    cr.line_to(w * 0.6, h * 0.7)
    cr.line_to(4, h * 0.7)
    cr.close_path()
    paint.lit_fill(cr, JADE, 0, 0, w, h, 0.35)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(3)
    cr.stroke()
    cr.move_to(10, h * 0.36)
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
