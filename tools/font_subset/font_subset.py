#!/usr/bin/python3
"""font_subset: cuts a font down to the characters the game can show.

    font_subset.py --font FONT [--face N] --data DIR --src DIR --out OUT.ttf

The characters are every text of the designer data (each string, keys included, of every
DIR/**/*.json of --data), every string and character literal of the C++ sources (each
*.cpp and *.h under --src, escapes decoded), printable ASCII and the few characters FreeType's
auto-hinter measures. Run at build time, so a new text never misses its glyphs. One face of a
collection (--face, default 0) is written as a TrueType file, hinting kept: without it some
glyphs (a bold caption) come out a shade different from the whole font's.
"""

import argparse
import json
import pathlib
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont, TTLibError

from cpp_literals import LiteralError, literals

_PRINTABLE_ASCII = {chr(c) for c in range(0x20, 0x7F)}
# FreeType's auto-hinter, which light hinting mostly uses, measures the top and bottom lines of
# Chinese text on these characters and its stroke width on 田 and 囗 (its afblue.dat and
# afscript.h).
# Without them the subset's glyphs are drawn a shade differently from the whole font's; with them
# the window's pixels are the same.
_AUTOHINT_REFERENCE = set(
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗")
# Tables nothing of the game reads: signatures, tool stamps, device metrics, the vertical layout.
_DROPPED_TABLES = ["DSIG", "FFTM", "hdmx", "LTSH", "VDMX", "PCLT", "vhea", "vmtx"]


def _json_strings(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, dict):
        for key, inner in value.items():
            out.append(key)
            _json_strings(inner, out)
    elif isinstance(value, list):
        for inner in value:
            _json_strings(inner, out)


def data_texts(folder):
    texts = []
    for path in sorted(folder.rglob("*.json")):
        try:
            _json_strings(json.loads(path.read_text(encoding="utf-8")), texts)
        except (ValueError, UnicodeDecodeError) as error:
            raise SystemExit("font_subset: %s: %s" % (path, error))
    return texts


def source_texts(folder):
    texts = []
    for path in sorted(p for p in folder.rglob("*") if p.suffix in (".cpp", ".h")):
        try:
            texts += literals(path.read_text(encoding="utf-8"))
        except (LiteralError, UnicodeDecodeError) as error:
            raise SystemExit("font_subset: %s: %s" % (path, error))
    return texts


def shown_characters(texts):
    """The characters of `texts` that are drawn (control characters are not), printable ASCII
    and the auto-hinter's reference characters always among them."""
    chars = _PRINTABLE_ASCII | _AUTOHINT_REFERENCE
    for text in texts:
        chars.update(c for c in text if not unicodedata.category(c).startswith("C"))
    return chars


def write_subset(font_path, face, chars, out_path):
    """Writes the subset; the characters the font has no glyph for."""
    try:
        font = TTFont(font_path, fontNumber=face, lazy=False)
        cmap = font.getBestCmap() or {}
    except (TTLibError, OSError, IndexError, KeyError) as error:
        raise SystemExit("font_subset: %s (face %d) cannot be read: %s" % (font_path, face, error))
    missing = sorted(c for c in chars if ord(c) not in cmap)
    options = subset.Options()
    options.drop_tables += _DROPPED_TABLES
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in chars if ord(c) in cmap))
    subsetter.subset(font)
    out_path.parent.mkdir(parents=True, exist_ok=True)
    # Whole or not at all: a build stopped halfway leaves no cut font behind.
    partial = out_path.with_name(out_path.name + ".partial")
    font.save(partial)
    partial.replace(out_path)
    return missing


def main(argv):
    parser = argparse.ArgumentParser(description="Cut a font to the characters the game shows.")
    parser.add_argument("--font", required=True, type=pathlib.Path, help=".ttf, .otf or .ttc")
    parser.add_argument("--face", type=int, default=0, help="face of a collection (default 0)")
    parser.add_argument("--data", required=True, type=pathlib.Path, help="designer data folder")
    parser.add_argument("--src", required=True, type=pathlib.Path, help="C++ source folder")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="subset .ttf to write")
    args = parser.parse_args(argv)
    for folder in (args.data, args.src):
        if not folder.is_dir():
            raise SystemExit("font_subset: no folder %s" % folder)
    if not args.font.is_file():
        raise SystemExit("font_subset: no font file %s" % args.font)

    chars = shown_characters(data_texts(args.data) + source_texts(args.src))
    missing = write_subset(args.font, args.face, chars, args.out)
    for c in missing:
        print("font_subset: the font has no glyph for U+%04X %s" % (ord(c), c), file=sys.stderr)
    print("font_subset: %d characters, %d bytes in %s"
          % (len(chars) - len(missing), args.out.stat().st_size, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
