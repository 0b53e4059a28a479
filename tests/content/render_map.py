#!/usr/bin/python3
"""render_map.py MAP.tmx: a built board must open in a standard TMX reader.

Renders the map with Tiled's tmxrasterizer, which draws a stand-in for any tile set picture it
cannot find and still succeeds; so the tile set pictures must lie beside the map, the rasterizer
must succeed, and the picture must be mostly painted ground: more than a third of it opaque and
the ground green or stony rather than the rasterizer's dark stand-in.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from PIL import Image

RASTERIZER = "tmxrasterizer"
SCALE = "0.25"
LEAST_OPAQUE_SHARE = 1 / 3
LEAST_COLOURS = 64
DARK = 60  # a pixel whose brightest channel is below this is counted as dark


def problems_with(tmx):
    problems = []
    folder = os.path.dirname(tmx)
    for image in ElementTree.parse(tmx).getroot().iter("image"):
        if not os.path.isfile(os.path.join(folder, image.get("source"))):
            problems.append(f"tile set picture {image.get('source')} is not beside the map")
    with tempfile.TemporaryDirectory() as scratch:
        picture = os.path.join(scratch, "map.png")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=scratch)
        run = subprocess.run([RASTERIZER, "--scale", SCALE, tmx, picture], env=env, capture_output=True, text=True)
        if run.returncode != 0 or not os.path.isfile(picture):
            return problems + [f"{RASTERIZER} failed ({run.returncode}): {run.stderr.strip()}"]
        rgba = Image.open(picture).convert("RGBA")
    pixels = list(rgba.getdata())
    opaque = [p for p in pixels if p[3] > 200]
    if len(opaque) < len(pixels) * LEAST_OPAQUE_SHARE:
        problems.append(f"only {len(opaque)} of {len(pixels)} pixels are painted")
    if len(set(opaque)) < LEAST_COLOURS:
        problems.append(f"the picture has only {len(set(opaque))} colours")
    dark = sum(1 for p in opaque if max(p[:3]) < DARK)
    if dark > len(opaque) / 2:
        problems.append(f"{dark} of {len(opaque)} painted pixels are dark, as the reader's stand-in tiles are")
    return problems


def main():
    tmx = sys.argv[1]
    problems = problems_with(tmx)
    for problem in problems:
        print(f"{tmx}: {problem}")
    print(f"{os.path.basename(tmx)}: {'refused' if problems else 'opens and renders'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
