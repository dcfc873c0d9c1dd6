"""Packs the game's icon, painted by the Linux build's icon export at each
size, into the Windows icon file the Windows build carries:

    make_icon.py ICON_THEME_FOLDER OUTPUT.ico

Each image is stored as the PNG the export wrote, as Windows Vista and later
read them, so the Windows icon is the Linux icons' artwork exactly."""

import struct
import sys

SIZES = [16, 32, 48, 64, 128, 256]
APP_ID = "org.tovrel.Tovrel"


def main(theme, output):
    images = []
    for size in SIZES:
        with open("%s/%dx%d/apps/%s.png" % (theme, size, size, APP_ID), "rb") as png:
            images.append((size, png.read()))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        # A size of 256 is written as 0; 32 bits a pixel, no palette.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(output, "wb") as icon:
        icon.write(header + entries + data)


if __name__ == "__main__":
    main(*sys.argv[1:])
