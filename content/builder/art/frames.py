"""Frames and their rendering: a frame is a name, a size in design units and a painter with its
arguments. The painter draws in design units; rendering scales the context, so the 1x and the 2x
pictures come from one drawing."""
import importlib
import math

import cairo

SCALES = (1, 2)


class Frame:
    __slots__ = ("name", "w", "h", "painter", "kw")

    def __init__(self, name, w, h, painter, kw):
        self.name, self.w, self.h, self.painter, self.kw = name, int(w), int(h), painter, dict(kw)

    def key(self):
        return (self.name, self.w, self.h, self.painter, tuple(sorted((k, repr(v)) for k, v in self.kw.items())))

    def __repr__(self):
        return f"Frame{self.key()!r}"


def painter(path):
    module, func = path.split(".")
    return getattr(importlib.import_module(f"{__package__}.{module}"), func)


def render(frame, scale):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, frame.w * scale, frame.h * scale)
    cr = cairo.Context(s)
    cr.scale(scale, scale)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    painter(frame.painter)(cr, frame.w, frame.h, **frame.kw)
    s.flush()
    return s


PAD = 2
MOST = 2048


def pack(frames):
    """Shelf packing in design units: tallest first, rows of a width near the square root of the
    total area. Returns the picture's size and each frame's corner."""
    if not frames:
        return (1, 1), {}
    area = sum((fr.w + PAD) * (fr.h + PAD) for fr in frames)
    width = max(max(fr.w for fr in frames) + 2 * PAD, int(math.sqrt(area) * 1.08))
    width = min(MOST, (width + 15) // 16 * 16)
    order = sorted(frames, key=lambda fr: (-fr.h, -fr.w, fr.name))
    spots = {}
    x, y, row = PAD, PAD, 0
    for fr in order:
        if x + fr.w + PAD > width:
            x, y, row = PAD, y + row + PAD, 0
        spots[fr.name] = (x, y)
        x += fr.w + PAD
        row = max(row, fr.h)
    height = (y + row + PAD + 15) // 16 * 16
    return (width, height), spots


def plist(frames, spots, size, scale, texture):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>", "<key>frames</key>", "<dict>"]
    for fr in sorted(frames, key=lambda fr: fr.name):
        x, y = spots[fr.name]
        w, h = fr.w * scale, fr.h * scale
        out += [f"<key>{fr.name}</key>", "<dict>",
                f"<key>frame</key><string>{{{{{x * scale},{y * scale}}},{{{w},{h}}}}}</string>",
                "<key>offset</key><string>{0,0}</string>", "<key>rotated</key><false/>",
                f"<key>sourceColorRect</key><string>{{{{0,0}},{{{w},{h}}}}}</string>",
                f"<key>sourceSize</key><string>{{{w},{h}}}</string>", "</dict>"]
    out += ["</dict>", "<key>metadata</key>", "<dict>", "<key>format</key><integer>2</integer>",
            f"<key>realTextureFileName</key><string>{texture}</string>",
            f"<key>size</key><string>{{{size[0] * scale},{size[1] * scale}}}</string>",
            f"<key>textureFileName</key><string>{texture}</string>", "</dict>", "</dict>", "</plist>", ""]
    return "\n".join(out)


def atlas_picture(frames, spots, size, scale):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, size[0] * scale, size[1] * scale)
    cr = cairo.Context(s)
    for fr in frames:
        x, y = spots[fr.name]
        cr.set_source_surface(render(fr, scale), x * scale, y * scale)
        cr.paint()
    return s
