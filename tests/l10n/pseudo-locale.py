#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-locale translation: every text of a .ts file, accented and a third longer,
between brackets, so that a cut text, a text left out of the translation system and a layout that
does not grow show at a glance. Placeholders (%1, %n, %L1), mnemonics (&), HTML tags and entities
are kept as they are.

    pseudo-locale.py IN.ts OUT.ts LANGUAGE
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("aeiouycnsAEIOUYCNS", "áéîöüÿçñšÅÉÎÖÜŸÇÑŠ"))
# Kept whole: placeholders, HTML tags and entities, and a mnemonic's letter after "&".
KEPT = re.compile(r"%L?\d+|%n|%Ln|<[^>]*>|&[a-zA-Z]+;|&&|&.|\\.")


def pseudo(text: str) -> str:
    if not text:
        return text
    out = []
    pos = 0
    for match in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[pos:match.start()]))
        out.append(match.group())
        pos = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    body = "".join(out)
    # A third longer, as German or French texts often are; the padding goes before the closing
    # bracket so that a cut end shows.
    padding = "·" * max(1, (len(text) + 2) // 3 - 2)
    return "[" + body + padding + "]"


def main() -> int:
    source, target, language = sys.argv[1:4]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", language)
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        translation.text = None
        if message.get("numerus") == "yes":
            # English plural rules: one and other.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
