"""Shared brushes: colours of lacquer, bronze, jade and ink, and a few shapes that every family uses."""
import math

import cairo

INK = (0.11, 0.09, 0.08)
BRONZE = (0.72, 0.53, 0.25)
LACQUER = (0.48, 0.08, 0.06)
VERMILION = (0.86, 0.24, 0.12)
JADE = (0.22, 0.62, 0.45)
GOLD = (0.93, 0.74, 0.22)
PARCHMENT = (0.93, 0.87, 0.72)


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def png(s):
    import io
    out = io.BytesIO()
    s.write_to_png(out)
    return out.getvalue()


def shade(colour, amount):
    """Lighter for amount > 0, darker for amount < 0."""
    if amount >= 0:
        return tuple(c + (1 - c) * amount for c in colour)
    return tuple(c * (1 + amount) for c in colour)


def diamond(cr, cx, cy, w, h):
    cr.move_to(cx, cy - h / 2)
    cr.line_to(cx + w / 2, cy)
    cr.line_to(cx, cy + h / 2)
    cr.line_to(cx - w / 2, cy)
    cr.close_path()


def lit_fill(cr, colour, x0, y0, x1, y1, strength=0.25):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, *shade(colour, strength))
    g.add_color_stop_rgb(1, *shade(colour, -strength))
    cr.set_source(g)


def ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(rx, ry)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
