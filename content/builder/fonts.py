"""The label fonts: a condensed Latin face, with a CJK face behind it for any Chinese text."""
import shutil

FONTS = {
    "font/RobotoCondensed-Regular.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
    "font/RobotoCondensed-Bold.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    "font/wqy-microhei.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def copy(pack):
    for name, system in FONTS.items():
        with open(system, "rb") as f:
            pack.write(name, f.read())
