"""Shared brushes: colours of lacquer, bronze, jade and ink, and a few shapes that every family uses.

Every painter draws in design units; the caller scales the context for the 2x pack, so one drawing
serves both scales. Light comes from the upper left.
"""
import math

import cairo
import numpy

INK = (0.11, 0.09, 0.08)
BRONZE = (0.72, 0.53, 0.25)
BRONZE_LIGHT = (0.95, 0.80, 0.48)
BRONZE_DARK = (0.36, 0.24, 0.10)
LACQUER = (0.48, 0.08, 0.06)
LACQUER_DARK = (0.17, 0.04, 0.04)
VERMILION = (0.86, 0.24, 0.12)
JADE = (0.22, 0.62, 0.45)
GOLD = (0.93, 0.74, 0.22)
PARCHMENT = (0.93, 0.87, 0.72)
SILK = (0.97, 0.94, 0.86)
WHITE = (1.0, 1.0, 1.0)
SLATE = (0.20, 0.22, 0.26)
INDIGO = (0.16, 0.22, 0.42)
GREY = (0.45, 0.44, 0.42)

FONT = "Roboto Condensed"


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(math.ceil(w)), int(math.ceil(h)))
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


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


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


def radial_fill(cr, colour, cx, cy, r, strength=0.3):
    """A ball lit from the upper left."""
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1)
    g.add_color_stop_rgb(0, *shade(colour, strength))
    g.add_color_stop_rgb(1, *shade(colour, -strength))
    cr.set_source(g)


def ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(max(rx, 0.01), max(ry, 0.01))
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def rounded(cr, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def notched(cr, x, y, w, h, c):
    """A rectangle with its corners cut off: the shape of a lacquer plaque."""
    cr.move_to(x + c, y)
    cr.line_to(x + w - c, y)
    cr.line_to(x + w, y + c)
    cr.line_to(x + w, y + h - c)
    cr.line_to(x + w - c, y + h)
    cr.line_to(x + c, y + h)
    cr.line_to(x, y + h - c)
    cr.line_to(x, y + c)
    cr.close_path()


def bronze_stroke(cr, x0, y0, x1, y1, width):
    """Strokes the current path as a bronze rim lit from the upper left."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, *BRONZE_LIGHT)
    g.add_color_stop_rgb(0.5, *BRONZE)
    g.add_color_stop_rgb(1, *BRONZE_DARK)
    cr.set_source(g)
    cr.set_line_width(width)
    cr.stroke()


def cloud_scroll(cr, cx, cy, r, quadrant, colour=BRONZE_LIGHT, width=None):
    """A cloud-scroll ornament curling into a corner. quadrant: 0 top left, 1 top right, 2 bottom
    left, 3 bottom right; the scroll opens towards the panel's inside."""
    sx = 1 if quadrant in (0, 2) else -1
    sy = 1 if quadrant in (0, 1) else -1
    cr.save()
    cr.translate(cx, cy)
    cr.scale(sx, sy)
    cr.set_line_width(width or max(1.2, r * 0.16))
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_source_rgb(*colour)
    # a spiral, then a tail along each edge
    steps = 28
    for i in range(steps + 1):
        a = math.pi * 0.5 + i / steps * math.pi * 2.4
        rr = r * (0.15 + 0.85 * i / steps)
        px, py = r + rr * math.cos(a) * 0.9, r + rr * math.sin(a) * 0.9
        if i == 0:
            cr.move_to(px, py)
        else:
            cr.line_to(px, py)
    cr.stroke()
    cr.move_to(r * 0.2, r * 2.1)
    cr.curve_to(r * 0.2, r * 2.9, r * 0.5, r * 3.2, r * 0.2, r * 3.8)
    cr.move_to(r * 2.1, r * 0.2)
    cr.curve_to(r * 2.9, r * 0.2, r * 3.2, r * 0.5, r * 3.8, r * 0.2)
    cr.stroke()
    cr.restore()


def text_size(cr, text, size, bold=True):
    cr.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(size)
    e = cr.text_extents(text)
    return e.x_advance, e.height


def fit_size(cr, text, size, max_w, bold=True):
    """The largest size up to `size` at which the text fits in max_w."""
    w, _ = text_size(cr, text, size, bold)
    if w > max_w and w > 0:
        size = size * max_w / w
    return size


def text(cr, s, cx, cy, size, colour=WHITE, outline=INK, outline_w=None, bold=True, max_w=None, shadow=True):
    """Centred text with an ink outline and a soft drop shadow towards the lower right."""
    if max_w:
        size = fit_size(cr, s, size, max_w, bold)
    cr.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(size)
    fe = cr.font_extents()
    e = cr.text_extents(s)
    x = cx - e.x_advance / 2
    y = cy + (fe[0] - fe[1]) / 2
    ow = outline_w if outline_w is not None else max(1.0, size * 0.12)
    if shadow:
        cr.move_to(x + size * 0.06, y + size * 0.08)
        cr.text_path(s)
        cr.set_source_rgba(0, 0, 0, 0.35)
        cr.set_line_width(ow * 2)
        cr.stroke_preserve()
        cr.fill()
    cr.move_to(x, y)
    cr.text_path(s)
    if outline is not None and ow > 0:
        cr.set_source_rgb(*outline)
        cr.set_line_width(ow * 2)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.stroke_preserve()
    if isinstance(colour, cairo.Pattern):
        cr.set_source(colour)
    else:
        cr.set_source_rgb(*colour)
    cr.fill()
    return size


def gold_text_pattern(cy, size):
    g = cairo.LinearGradient(0, cy - size / 2, 0, cy + size / 2)
    g.add_color_stop_rgb(0, 1.0, 0.96, 0.70)
    g.add_color_stop_rgb(0.5, *GOLD)
    g.add_color_stop_rgb(1, 0.78, 0.48, 0.10)
    return g


def star(cr, cx, cy, r, points=5, inner=0.45, rotation=-math.pi / 2):
    for i in range(points * 2):
        a = rotation + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        if i == 0:
            cr.move_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
        else:
            cr.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
    cr.close_path()


def soft_shadow(cr, path_fn, dx=3, dy=4, alpha=0.3, spread=3):
    """A cheap soft shadow: the path filled a few times, widening and fading."""
    for k in range(spread, 0, -1):
        cr.save()
        cr.translate(dx, dy)
        path_fn()
        cr.set_source_rgba(0, 0, 0, alpha / spread)
        cr.set_line_width(k * 2)
        cr.stroke_preserve()
        cr.fill()
        cr.restore()


def painted_bounds(draw, w, h, pad=120, scale=2):
    """The box (x0, y0, x1, y1), in design units, of what `draw` paints with any opacity."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, (w + 2 * pad) * scale, (h + 2 * pad) * scale)
    cr = cairo.Context(surface)
    cr.scale(scale, scale)
    cr.translate(pad, pad)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(cr)
    surface.flush()
    alpha = numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(-1, surface.get_stride())[:, 3::4]
    rows, cols = numpy.nonzero(alpha[:, : (w + 2 * pad) * scale] > 8)
    if rows.size == 0:
        return 0, 0, w, h
    return (cols.min() / scale - pad, rows.min() / scale - pad, (cols.max() + 1) / scale - pad,
            (rows.max() + 1) / scale - pad)


def fit_about(bounds, w, h, px, py, margin=1.5):
    """The largest scale up to 1 about (px, py) that brings the box inside the frame."""
    x0, y0, x1, y1 = bounds
    fit = 1.0
    if y0 < margin:
        fit = min(fit, (py - margin) / (py - y0))
    if x0 < margin:
        fit = min(fit, (px - margin) / (px - x0))
    if x1 > w - margin:
        fit = min(fit, (w - margin - px) / (x1 - px))
    if y1 > h:
        fit = min(fit, (h - py) / (y1 - py))
    return fit


def scaled_about(cr, fit, px, py, draw):
    cr.save()
    cr.translate(px, py)
    cr.scale(fit, fit)
    cr.translate(-px, -py)
    draw(cr)
    cr.restore()
