#!/usr/bin/python3
"""Prints every character the game may draw with the emoji font, one text, for
pyftsubset --text-file: the emoji of resources/sprites.json, and any emoji in the
language files and the sources (a label or a test scene may name one)."""
import json
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
# Pictographs, symbols and dingbats, arrows, keycaps, flags, skin tones, the joiner and
# the variation selectors that make up emoji sequences.
emoji = re.compile("[\u00a9\u00ae\u200d\u203c\u2049\u20e3\u2122\u2139\u2194-\u21aa\u231a-\u23ff\u24c2\u25aa-\u25fe"
                   "\u2600-\u27bf\u2934\u2935\u2b00-\u2bff\u3030\u303d\u3297\u3299\ufe0e\ufe0f"
                   "\U0001f000-\U0001faff\U000e0020-\U000e007f]")
chars = set()
manifest = json.loads((root / "resources" / "sprites.json").read_text(encoding="utf-8"))
for entry in manifest.values():
    chars.update(entry.get("emoji", ""))
for pattern in ("resources/**/*.json", "src/**/*.cpp", "src/**/*.h"):
    for path in root.glob(pattern):
        chars.update(emoji.findall(path.read_text(encoding="utf-8", errors="replace")))
sys.stdout.write("".join(sorted(chars)))
