"""Silhouettes from the game-icons set (CC BY 3.0, credited in content/README.md).

The set comes from npm; the builder installs it once into a folder of the build tree, never into the
sources. A silhouette is drawn as a mask: outlined in ink, filled with a colour lit from the upper left.
"""
import json
import math
import os
import subprocess

import cairo
import gi

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

from . import paint  # noqa: E402

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
_folder = None
_icons = None
_cache = {}


def set_folder(folder):
    """Where the npm package lives (a folder of the build tree); install() fills it."""
    global _folder
    _folder = folder


def icons_file(folder):
    return os.path.join(folder, "node_modules", "@iconify-json", "game-icons", "icons.json")


def install(folder):
    path = icons_file(folder)
    if not os.path.exists(path):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--no-save", "--prefix", folder,
                        f"{PACKAGE}@{VERSION}"], check=True, stdout=subprocess.DEVNULL)
    return path


def _load():
    global _icons
    if _icons is None:
        with open(icons_file(_folder), encoding="utf-8") as f:
            data = json.load(f)
        _icons = data["icons"]
        for alias, target in data.get("aliases", {}).items():
            if target.get("parent") in _icons:
                _icons.setdefault(alias, _icons[target["parent"]])
    return _icons


def exists(name):
    return name in _load()


def _handle(name):
    if name not in _cache:
        body = _load()[name]["body"].replace("currentColor", "#000")
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">{body}</svg>'
        _cache[name] = Rsvg.Handle.new_from_data(svg.encode())
    return _cache[name]


def mask(name, size):
    """The silhouette as an alpha surface of size x size device pixels."""
    px = max(1, int(math.ceil(size)))
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, px, px)
    cr = cairo.Context(s)
    rect = Rsvg.Rectangle()
    rect.x, rect.y, rect.width, rect.height = 0, 0, px, px
    _handle(name).render_document(cr, rect)
    return s


def draw(cr, name, cx, cy, size, colour, outline=paint.INK, outline_w=None, strength=0.35, flip=False,
         rotate=0.0):
    """Draws the silhouette centred on (cx, cy), size design units wide, at the context's scale."""
    scale = cr.get_matrix().xx or 1.0
    dev = size * abs(scale)
    m = mask(name, dev)
    cr.save()
    cr.translate(cx, cy)
    if rotate:
        cr.rotate(rotate)
    if flip:
        cr.scale(-1, 1)
    cr.translate(-size / 2, -size / 2)
    cr.scale(size / m.get_width(), size / m.get_height())
    ow = (outline_w if outline_w is not None else size * 0.035) * m.get_width() / size
    if outline is not None and ow > 0:
        cr.set_source_rgba(0, 0, 0, 0.3)
        cr.mask_surface(m, ow * 1.2, ow * 1.6)
        cr.set_source_rgb(*outline)
        for k in range(12):
            a = k * math.pi / 6
            cr.mask_surface(m, ow * math.cos(a), ow * math.sin(a))
    g = cairo.LinearGradient(0, 0, m.get_width(), m.get_height())
    g.add_color_stop_rgb(0, *paint.shade(colour, strength))
    g.add_color_stop_rgb(1, *paint.shade(colour, -strength))
    cr.set_source(g)
    cr.mask_surface(m, 0, 0)
    cr.restore()
