#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on a translation that is not finished: an entry still marked unfinished, vanished or
obsolete, an empty translation or plural form, a placeholder (%1, %n) of the English text missing
from it, or a text of the sources that lupdate would add (the sources read again into a scratch
copy of each .ts file).

    check-translations.py LUPDATE SCRATCH_DIR SOURCE_DIR... -- TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")


def messages(path):
    """(context, source, comment) -> message element."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message
    return found


def problems_of(path):
    problems = []
    for (context, source, _), message in messages(path).items():
        translation = message.find("translation")
        where = f"{os.path.basename(path)}: {context}: {source!r}"
        if translation is None:
            problems.append(f"{where}: no translation")
            continue
        kind = translation.get("type")
        if kind:
            problems.append(f"{where}: marked {kind}")
        forms = [f.text or "" for f in translation.findall("numerusform")] if message.get("numerus") == "yes" \
            else [translation.text or ""]
        if not forms or any(not f.strip() for f in forms):
            problems.append(f"{where}: empty")
            continue
        wanted = set(PLACEHOLDER.findall(source))
        for form in forms:
            missing = wanted - set(PLACEHOLDER.findall(form))
            # A plural form may spell the number out ("one patch"), never drop another placeholder.
            if message.get("numerus") == "yes":
                missing.discard("n")
            if missing:
                problems.append(f"{where}: {form!r} lacks %{', %'.join(sorted(missing))}")
    return problems


def main():
    separator = sys.argv.index("--")
    lupdate, scratch, *sources = sys.argv[1:separator]
    ts_files = sys.argv[separator + 1:]
    problems = []
    os.makedirs(scratch, exist_ok=True)
    for ts in ts_files:
        problems += problems_of(ts)
        copy = os.path.join(scratch, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *sources, "-ts", copy],
                       check=True)
        known = set(messages(ts))
        for key in sorted(set(messages(copy)) - known):
            problems.append(f"{os.path.basename(ts)}: {key[0]}: {key[1]!r}: in the sources, not in the "
                            "translation (cmake --build build --target update-translations)")
        for key in sorted(known - set(messages(copy))):
            problems.append(f"{os.path.basename(ts)}: {key[0]}: {key[1]!r}: no longer in the sources "
                            "(cmake --build build --target update-translations)")
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} translations checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
