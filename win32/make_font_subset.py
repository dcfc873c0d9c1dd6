"""Cuts the characters the game writes out of AR PL UKai CN, under a name of
its own, with a notice of the change beside the font's copyright and licence,
as the Arphic Public License asks of a modified font.

    make_font_subset.py UKAI.TTC TEXT OUTPUT.TTF

The subset's dates are the face's own, or the build's date where
SOURCE_DATE_EPOCH gives one: never the time it was made, so that two builds
of the game are the same to the byte.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Tovrel Kai"
NOTICE = ("Modified for the game Tovrel from AR PL UKai CN (fonts-arphic-ukai): cut down to the characters the "
          "game writes and renamed " + FAMILY + ". The glyphs are unchanged.")

# The name table's family, subfamily-free full name, unique name and PostScript name.
RENAMED = {1: FAMILY, 3: FAMILY + " (subset of AR PL UKai CN)", 4: FAMILY, 6: FAMILY.replace(" ", "")}
DESCRIPTION = 10


def main(source, text, output):
    font = TTFont(source, fontNumber=0, recalcTimestamp="SOURCE_DATE_EPOCH" in os.environ)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)

    names = font["name"]
    for record in names.names:
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in names.names}:
        names.setName(NOTICE, DESCRIPTION, platform, encoding, language)
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
