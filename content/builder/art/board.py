"""The board's tile sets: the sixteen road squares, the ground and the standing scenery."""
import math
import random

from . import paint
from .paint import BRONZE, GOLD, INK, JADE, LACQUER, VERMILION, diamond, ellipse, lit_fill

TW, TH = 256, 128
TALL = 256
STONE = (0.74, 0.70, 0.62)
# Square kinds 1-16: the colour of the medallion and the sign on it.
KINDS = [(STONE, None), ((0.80, 0.62, 0.30), "furrows"), ((0.50, 0.30, 0.62), "swirl"), (VERMILION, "battlement"),
         ((0.62, 0.18, 0.22), "jar"), ((0.55, 0.45, 0.30), "spears"), ((0.20, 0.36, 0.60), "scroll"),
         (JADE, "gourd"), ((0.35, 0.35, 0.38), "anvil"), (GOLD, "coin"), ((0.25, 0.45, 0.85), "flame"),
         ((0.55, 0.55, 0.55), "dot"), ((0.35, 0.10, 0.10), "claw"), ((0.15, 0.55, 0.58), "shrine"),
         (STONE, None), ((0.85, 0.65, 0.20), "card")]


def road_tile(cr, x, colour, sign):
    cx, cy = x + TW / 2, TH / 2
    diamond(cr, cx, cy + 4, TW - 8, TH - 8)
    cr.set_source_rgba(0, 0, 0, 0.25)
    cr.fill()
    diamond(cr, cx, cy, TW - 10, TH - 10)
    lit_fill(cr, STONE, cx - 60, cy - 40, cx + 60, cy + 40, 0.18)
    cr.fill_preserve()
    cr.set_source_rgb(*paint.shade(STONE, -0.45))
    cr.set_line_width(3)
    cr.stroke()
    # paving joints
    cr.set_source_rgba(*paint.shade(STONE, -0.35), 0.6)
    cr.set_line_width(1.5)
    for t in (0.33, 0.66):
        cr.move_to(cx - (TW - 10) / 2 * (1 - t), cy - (TH - 10) / 2 * t)
        cr.line_to(cx + (TW - 10) / 2 * t, cy + (TH - 10) / 2 * (1 - t))
        cr.move_to(cx + (TW - 10) / 2 * (1 - t), cy - (TH - 10) / 2 * t)
        cr.line_to(cx - (TW - 10) / 2 * t, cy + (TH - 10) / 2 * (1 - t))
    cr.stroke()
    if sign is None:
        return
    ellipse(cr, cx, cy, 62, 31)
    lit_fill(cr, colour, cx - 40, cy - 30, cx + 40, cy + 30, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*BRONZE)
    cr.set_line_width(4)
    cr.stroke()
    cr.set_source_rgb(*paint.shade(colour, 0.85))
    cr.set_line_width(4)
    draw_sign(cr, sign, cx, cy)


def draw_sign(cr, sign, cx, cy):
    if sign == "furrows":
        for k in (-14, 0, 14):
            cr.move_to(cx - 30, cy + k * 0.7 - 8)
            cr.curve_to(cx - 10, cy + k - 14, cx + 10, cy + k + 2, cx + 30, cy + k * 0.7 - 4)
        cr.stroke()
    elif sign == "swirl":
        for a in range(40):
            r = 2 + a * 0.6
            cr.line_to(cx + r * math.cos(a * 0.45), cy + 0.5 * r * math.sin(a * 0.45))
        cr.stroke()
    elif sign == "battlement":
        cr.rectangle(cx - 24, cy - 4, 48, 16)
        for k in (-24, -8, 8):
            cr.rectangle(cx + k, cy - 14, 10, 10)
        cr.fill()
    elif sign == "jar":
        ellipse(cr, cx, cy + 2, 16, 14)
        cr.rectangle(cx - 6, cy - 18, 12, 8)
        cr.fill()
    elif sign == "spears":
        cr.move_to(cx - 22, cy + 14)
        cr.line_to(cx + 22, cy - 14)
        cr.move_to(cx + 22, cy + 14)
        cr.line_to(cx - 22, cy - 14)
        cr.stroke()
    elif sign == "scroll":
        cr.rectangle(cx - 22, cy - 10, 44, 20)
        cr.stroke()
        cr.move_to(cx - 14, cy - 2)
        cr.line_to(cx + 14, cy - 2)
        cr.move_to(cx - 14, cy + 4)
        cr.line_to(cx + 8, cy + 4)
        cr.stroke()
    elif sign == "gourd":
        ellipse(cr, cx, cy + 6, 12, 10)
        ellipse(cr, cx, cy - 9, 8, 7)
        cr.fill()
    elif sign == "anvil":
        cr.move_to(cx - 24, cy - 8)
        cr.line_to(cx + 24, cy - 8)
        cr.line_to(cx + 12, cy)
        cr.line_to(cx + 8, cy + 12)
        cr.line_to(cx - 8, cy + 12)
        cr.line_to(cx - 12, cy)
        cr.close_path()
        cr.fill()
    elif sign == "coin":
        ellipse(cr, cx, cy, 20, 14)
        cr.stroke()
        cr.rectangle(cx - 5, cy - 4, 10, 8)
        cr.fill()
    elif sign == "flame":
        cr.move_to(cx, cy - 20)
        cr.curve_to(cx + 18, cy - 2, cx + 12, cy + 14, cx, cy + 14)
        cr.curve_to(cx - 12, cy + 14, cx - 18, cy - 2, cx, cy - 20)
        cr.fill()
    elif sign == "dot":
        ellipse(cr, cx, cy, 8, 6)
        cr.fill()
    elif sign == "claw":
        for k in (-12, 0, 12):
            cr.move_to(cx + k - 6, cy - 14)
            cr.curve_to(cx + k, cy - 4, cx + k + 2, cy + 6, cx + k - 4, cy + 14)
        cr.stroke()
    elif sign == "shrine":
        # a little roof on two posts: the landmark that stands beside the square
        cr.move_to(cx - 26, cy - 8)
        cr.curve_to(cx - 14, cy - 10, cx - 6, cy - 18, cx, cy - 20)
        cr.curve_to(cx + 6, cy - 18, cx + 14, cy - 10, cx + 26, cy - 8)
        cr.line_to(cx + 18, cy - 4)
        cr.line_to(cx - 18, cy - 4)
        cr.close_path()
        cr.fill()
        cr.rectangle(cx - 14, cy - 4, 6, 20)
        cr.rectangle(cx + 8, cy - 4, 6, 20)
        cr.rectangle(cx - 18, cy + 14, 36, 4)
        cr.fill()
    elif sign == "card":
        cr.rectangle(cx - 10, cy - 16, 20, 30)
        cr.fill()


def walk_picture(cr, w, h):
    for n, (colour, sign) in enumerate(KINDS):
        road_tile(cr, n * TW, colour, sign)


GROUNDS = [((0.45, 0.68, 0.30), "grass"), ((0.25, 0.52, 0.75), "water"), ((0.45, 0.68, 0.30), "flowers"),
           ((0.62, 0.60, 0.55), "stone"), ((0.52, 0.72, 0.32), "rice"), ((0.62, 0.50, 0.34), "dirt")]


def ground_tile(cr, x, colour, kind, rng):
    cx, cy = x + TW / 2, TH / 2
    diamond(cr, cx, cy, TW + 2, TH + 1)
    lit_fill(cr, colour, cx - 90, cy - 50, cx + 90, cy + 50, 0.12)
    cr.fill()
    cr.save()
    diamond(cr, cx, cy, TW, TH)
    cr.clip()
    if kind in ("grass", "flowers", "rice"):
        cr.set_source_rgba(*paint.shade(colour, -0.3), 0.7)
        cr.set_line_width(2)
        for _ in range(40):
            px, py = cx + rng.uniform(-110, 110), cy + rng.uniform(-50, 50)
            cr.move_to(px, py)
            cr.line_to(px + rng.uniform(-3, 3), py - rng.uniform(5, 10))
        cr.stroke()
    if kind == "flowers":
        for _ in range(22):
            px, py = cx + rng.uniform(-100, 100), cy + rng.uniform(-45, 45)
            cr.set_source_rgb(*rng.choice([(0.98, 0.75, 0.82), (1, 1, 0.9), (0.98, 0.55, 0.62)]))
            ellipse(cr, px, py, 4, 3)
            cr.fill()
    if kind == "rice":
        cr.set_source_rgba(0.3, 0.5, 0.2, 0.8)
        cr.set_line_width(3)
        for k in range(-5, 6):
            cr.move_to(cx + k * 24 - 60, cy - 30)
            cr.line_to(cx + k * 24 + 60, cy + 30)
        cr.stroke()
    if kind == "water":
        cr.set_source_rgba(0.85, 0.95, 1, 0.55)
        cr.set_line_width(2.5)
        for _ in range(9):
            px, py = cx + rng.uniform(-90, 90), cy + rng.uniform(-40, 40)
            cr.move_to(px - 14, py)
            cr.curve_to(px - 6, py - 5, px + 6, py + 5, px + 14, py)
        cr.stroke()
    if kind == "stone":
        cr.set_source_rgba(*paint.shade(colour, -0.3), 0.8)
        cr.set_line_width(2)
        for k in range(-4, 5):
            cr.move_to(cx + k * 30 - 64, cy - 32)
            cr.line_to(cx + k * 30 + 64, cy + 32)
        cr.stroke()
    if kind == "dirt":
        for _ in range(30):
            cr.set_source_rgba(*paint.shade(colour, rng.uniform(-0.3, 0.2)), 0.8)
            ellipse(cr, cx + rng.uniform(-100, 100), cy + rng.uniform(-45, 45), 3, 2)
            cr.fill()
    cr.restore()


def ground_picture(cr, w, h):
    rng = random.Random(2)
    for n, (colour, kind) in enumerate(GROUNDS):
        ground_tile(cr, n * TW, colour, kind, rng)


SCENERY = ["bamboo", "plum", "pine", "lantern", "house", "rock", "pavilion", "reeds", "shrine"]


def shadow(cr, cx, cy, rx):
    ellipse(cr, cx + 10, cy + 4, rx, rx / 2.4)
    cr.set_source_rgba(0, 0, 0, 0.22)
    cr.fill()


def upturned_roof(cr, cx, top, half, depth, colour):
    cr.move_to(cx - half - 14, top + depth - 10)
    cr.curve_to(cx - half, top + depth, cx - half * 0.6, top + 6, cx, top)
    cr.curve_to(cx + half * 0.6, top + 6, cx + half, top + depth, cx + half + 14, top + depth - 10)
    cr.line_to(cx + half, top + depth + 6)
    cr.line_to(cx - half, top + depth + 6)
    cr.close_path()
    lit_fill(cr, colour, cx - half, top, cx + half, top + depth, 0.3)
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.set_line_width(3)
    cr.stroke()


def scenery_tile(cr, x, kind, rng):
    cx, base = x + TW / 2, TALL - TH / 2
    shadow(cr, cx, base, 44)
    cr.set_line_cap(1)
    if kind == "bamboo":
        for k, h in ((-22, 160), (0, 180), (20, 140), (36, 115)):
            cr.set_source_rgb(0.30, 0.55, 0.22)
            cr.set_line_width(9)
            cr.move_to(cx + k, base)
            cr.line_to(cx + k + 6, base - h)
            cr.stroke()
            cr.set_source_rgb(0.18, 0.38, 0.14)
            for j in range(1, 5):
                cr.rectangle(cx + k - 5 + j * 1.2, base - h * j / 5, 11, 2)
                cr.fill()
            cr.set_source_rgb(0.38, 0.66, 0.28)
            for j in range(3):
                lx, ly = cx + k + 6, base - h + 20 + j * 30
                cr.move_to(lx, ly)
                cr.curve_to(lx + 20, ly - 10, lx + 34, ly - 4, lx + 40, ly + 2)
                cr.curve_to(lx + 26, ly + 4, lx + 12, ly + 4, lx, ly)
                cr.fill()
    elif kind in ("plum", "pine"):
        cr.set_source_rgb(0.35, 0.22, 0.14)
        cr.set_line_width(12)
        cr.move_to(cx, base)
        cr.curve_to(cx - 10, base - 50, cx + 12, base - 80, cx + 2, base - 120)
        cr.stroke()
        # the crown keeps inside the tile's 256 units of height, or its top would be cut flat
        blobs = [(-30, -118, 38), (24, -128, 34), (0, -152, 36), (-40, -144, 26), (40, -100, 26)]
        for bx, by, r in blobs:
            colour = (0.97, 0.72, 0.80) if kind == "plum" else (0.16, 0.42, 0.25)
            ellipse(cr, cx + bx, base + by, r, r * 0.8)
            lit_fill(cr, colour, cx + bx - r, base + by - r, cx + bx + r, base + by + r, 0.2)
            cr.fill()
        if kind == "plum":
            for _ in range(30):
                cr.set_source_rgb(1, 0.95, 0.97)
                ellipse(cr, cx + rng.uniform(-60, 60), base - rng.uniform(90, 176), 3, 3)
                cr.fill()
    elif kind == "lantern":
        cr.set_source_rgb(0.55, 0.55, 0.52)
        cr.rectangle(cx - 8, base - 70, 16, 70)
        cr.fill()
        cr.rectangle(cx - 24, base - 100, 48, 30)
        lit_fill(cr, (0.65, 0.64, 0.6), cx - 24, base - 100, cx + 24, base - 70)
        cr.fill()
        cr.set_source_rgb(1, 0.85, 0.4)
        cr.rectangle(cx - 10, base - 94, 20, 18)
        cr.fill()
        upturned_roof(cr, cx, base - 124, 30, 22, (0.5, 0.5, 0.48))
    elif kind == "house":
        cr.rectangle(cx - 56, base - 70, 112, 70)
        lit_fill(cr, (0.93, 0.88, 0.78), cx - 56, base - 70, cx + 56, base)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(3)
        cr.stroke()
        cr.set_source_rgb(*LACQUER)
        for k in (-40, 28):
            cr.rectangle(cx + k, base - 70, 12, 70)
            cr.fill()
        cr.set_source_rgb(0.35, 0.2, 0.12)
        cr.rectangle(cx - 12, base - 44, 24, 44)
        cr.fill()
        upturned_roof(cr, cx, base - 130, 66, 56, (0.25, 0.32, 0.42))
    elif kind == "rock":
        cr.move_to(cx - 50, base)
        cr.curve_to(cx - 56, base - 50, cx - 20, base - 90, cx + 4, base - 80)
        cr.curve_to(cx + 30, base - 100, cx + 56, base - 40, cx + 48, base)
        cr.close_path()
        lit_fill(cr, (0.55, 0.56, 0.55), cx - 50, base - 90, cx + 50, base, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(3)
        cr.stroke()
    elif kind == "reeds":
        # a reed bed standing in shallow water: tapered blades, and cattails on the taller stems
        cr.set_source_rgba(0.85, 0.95, 1, 0.6)
        cr.set_line_width(2.5)
        for k in (-34, 2, 34):
            cr.move_to(cx + k - 18, base + 8)
            cr.curve_to(cx + k - 6, base + 2, cx + k + 6, base + 14, cx + k + 18, base + 8)
        cr.stroke()

        def blade(root, height, lean, width, colour):
            tip = (cx + root + lean, base - height)
            cr.move_to(cx + root - width, base)
            cr.curve_to(cx + root - width, base - height * 0.5, tip[0] - width * 0.3, base - height * 0.85, *tip)
            cr.curve_to(tip[0] + width * 0.3, base - height * 0.85, cx + root + width, base - height * 0.5,
                        cx + root + width, base)
            cr.close_path()
            lit_fill(cr, colour, cx + root - width, base - height, cx + root + width, base, 0.25)
            cr.fill_preserve()
            cr.set_source_rgba(*INK, 0.7)
            cr.set_line_width(1.5)
            cr.stroke()

        back, front = (0.30, 0.46, 0.20), (0.44, 0.62, 0.26)
        for root, height, lean in ((-40, 110, -26), (-12, 150, -8), (16, 140, 18), (40, 104, 30)):
            blade(root, height, lean, 6, back)
        stems = ((-28, 150, -10), (-2, 174, 4), (24, 160, 12))
        for root, height, lean in stems:
            cr.set_source_rgb(0.36, 0.40, 0.20)
            cr.set_line_width(4)
            cr.move_to(cx + root, base)
            cr.curve_to(cx + root, base - height * 0.5, cx + root + lean * 0.6, base - height * 0.8, cx + root + lean,
                        base - height)
            cr.stroke()
            tx, ty = cx + root + lean * 0.92, base - height * 0.82
            ellipse(cr, tx, ty, 8, 20)
            lit_fill(cr, (0.50, 0.30, 0.15), tx - 8, ty - 20, tx + 8, ty + 20, 0.35)
            cr.fill_preserve()
            cr.set_source_rgb(*INK)
            cr.set_line_width(1.5)
            cr.stroke()
        for root, height, lean in ((-48, 80, -34), (-22, 120, -22), (6, 130, -16), (30, 120, 24), (50, 76, 36)):
            blade(root, height, lean, 7, front)
    elif kind == "shrine":
        # a wayside shrine: a stone plinth, red posts, an incense bowl and a tiled roof
        cr.move_to(cx - 54, base)
        cr.line_to(cx + 54, base)
        cr.line_to(cx + 46, base - 22)
        cr.line_to(cx - 46, base - 22)
        cr.close_path()
        lit_fill(cr, (0.70, 0.68, 0.63), cx - 54, base - 22, cx + 54, base, 0.3)
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.set_line_width(3)
        cr.stroke()
        cr.rectangle(cx - 32, base - 100, 64, 78)
        lit_fill(cr, (0.36, 0.20, 0.14), cx - 32, base - 100, cx + 32, base - 22, 0.25)
        cr.fill()
        cr.set_source_rgb(*VERMILION)
        for k in (-38, 28):
            cr.rectangle(cx + k, base - 108, 10, 86)
            cr.fill()
        cr.set_source_rgb(*INK)
        cr.set_line_width(2)
        for k in (-38, 28):
            cr.rectangle(cx + k, base - 108, 10, 86)
        cr.stroke()
        ellipse(cr, cx, base - 40, 16, 8)
        lit_fill(cr, BRONZE, cx - 16, base - 48, cx + 16, base - 32, 0.3)
        cr.fill()
        cr.set_source_rgba(0.95, 0.95, 0.95, 0.75)
        cr.set_line_width(2.5)
        for k in (-5, 5):
            cr.move_to(cx + k, base - 46)
            cr.curve_to(cx + k - 8, base - 58, cx + k + 8, base - 68, cx + k, base - 84)
        cr.stroke()
        upturned_roof(cr, cx, base - 158, 56, 48, (0.55, 0.20, 0.16))
        ellipse(cr, cx, base - 160, 6, 6)
        cr.set_source_rgb(*GOLD)
        cr.fill()
    elif kind == "pavilion":
        cr.set_source_rgb(*LACQUER)
        for k in (-44, 36):
            cr.rectangle(cx + k, base - 90, 10, 90)
            cr.fill()
        cr.set_source_rgb(0.6, 0.58, 0.52)
        cr.rectangle(cx - 60, base - 8, 120, 10)
        cr.fill()
        upturned_roof(cr, cx, base - 150, 62, 60, (0.16, 0.45, 0.36))
        ellipse(cr, cx, base - 154, 6, 6)
        cr.set_source_rgb(*GOLD)
        cr.fill()


def scenery_picture(cr, w, h):
    rng = random.Random(3)
    for n, kind in enumerate(SCENERY):
        scenery_tile(cr, n * TW, kind, rng)


def tile_files():
    """The tile sets, loaded by the maps by file name."""
    return [("client/map/walk.png", TW * len(KINDS), TH, "board.walk_picture", {}),
            ("client/map/ground.png", TW * len(GROUNDS), TH, "board.ground_picture", {}),
            ("client/map/scenery.png", TW * len(SCENERY), TALL, "board.scenery_picture", {})]
