#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the accessibility tree of the running application over AT-SPI, as a screen reader sees it,
# and lists every shown control that has no name. Exit 0 when there is none, 1 otherwise, 2 when the
# application never appeared on the bus. Usage: accessibility-check.py APPLICATION_NAME [SECONDS]
import os
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
}


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.5)
    return None


def walk(node, path, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        states = node.getState()
        role = node.getRole()
        name = node.name or ""
    except Exception:  # a node that went away while walking
        return
    shown = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    here = path + [node.getRoleName()]
    if shown and role in CONTROL_ROLES and not name.strip():
        out.append(" > ".join(here))
    # Rows of long lists are many and each named by its text: their parent is what counts.
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
        limit = min(node.childCount, 5)
    else:
        limit = node.childCount
    for i in range(limit):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, here, out, depth + 1)


def find_named(node, name, role, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.getRole() == role and node.name == name:
            return node
        n = node.childCount
    except Exception:
        return None
    for i in range(n):
        found = find_named(node.getChildAtIndex(i), name, role, depth + 1)
        if found is not None:
            return found
    return None


def select_first_row(app, list_name):
    for role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
        found = find_named(app, list_name, role)
        if found is not None:
            # Qt's lists offer the table interface for it, other toolkits the selection one.
            for select in (lambda: found.queryTable().addRowSelection(0),
                           lambda: found.querySelection().selectChild(0)):
                try:
                    if select():
                        return True
                except Exception:
                    pass
            return False
    return False


# The flag buttons of the filter bar and of the detail pane are on or off: a screen reader must hear
# which. Qt 6.4's bridge reports the "checked" state of a checkable button but never "checkable",
# so what tells a flag button from a plain one is its role (a toggle button) beside that state.
FLAG_TITLES = {"Guitar", "Bass", "Rythm", "Solo", "User IR", "Clean", "Crunch", "Drive", "Higain"}
FLAG_ROLES = {pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX}


SHOWN_FLAG_TITLES = set()


def flag_buttons(node, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        role = node.getRole()
        name = node.name or ""
        states = node.getState()
        n = node.childCount
    except Exception:
        return
    if name in SHOWN_FLAG_TITLES and states.contains(pyatspi.STATE_SHOWING) and role in (
            FLAG_ROLES | {pyatspi.ROLE_PUSH_BUTTON}):
        out.append((name, role, node.getRoleName()))
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
        n = min(n, 5)
    for i in range(n):
        try:
            flag_buttons(node.getChildAtIndex(i), out, depth + 1)
        except Exception:
            continue


def flags_without_state(app):
    """The flag buttons that do not say whether they are on, as "Title (role)"."""
    found = []
    flag_buttons(app, found)
    return sorted({f"{name} ({role_name})" for name, role, role_name in found if role not in FLAG_ROLES}), found


def translated(text):
    """The text as the translation the application runs in shows it (ACCESSIBILITY_TS)."""
    path = os.environ.get("ACCESSIBILITY_TS")
    if not path:
        return text
    for message in ET.parse(path).getroot().iter("message"):
        if message.findtext("source") == text and (message.findtext("translation") or "").strip():
            return message.findtext("translation")
    return text


def still_english(app):
    """Shown controls named by an English text of the translation (ACCESSIBILITY_TS) whose
    translation differs: the program runs without its translation, or sets that text without it."""
    path = os.environ.get("ACCESSIBILITY_TS")
    if not path:
        return [], 0
    english = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        text = message.findtext("translation") or ""
        if message.get("numerus") != "yes" and text.strip() and text != source and any(c.isalpha() for c in source):
            english[source] = text
    shown_translations = set(english.values())
    found = []
    translated_count = 0

    def visit(node, depth=0):
        nonlocal translated_count
        if node is None or depth > 40:
            return
        try:
            states = node.getState()
            role = node.getRole()
            name = node.name or ""
            n = node.childCount
        except Exception:
            return
        if states.contains(pyatspi.STATE_SHOWING) and role in CONTROL_ROLES:
            # Menu entries carry their letter ("&Library"): compared without it.
            plain = name.replace("&", "")
            if name in english or plain in english:
                found.append(f"{node.getRoleName()} {name!r}")
            elif name in shown_translations or plain in shown_translations:
                translated_count += 1
        if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
            return  # rows show the patches' own names
        for i in range(n):
            visit(node.getChildAtIndex(i), depth + 1)

    visit(app)
    return sorted(set(found)), translated_count


def untranslated(node, out, depth=0):
    """Shown controls whose name is not in the pseudo-locale: a text left out of the translation
    system. The pseudo-locale puts every text between brackets."""
    if node is None or depth > 40:
        return
    try:
        states = node.getState()
        role = node.getRole()
        name = node.name or ""
        n = node.childCount
    except Exception:
        return
    shown = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    if shown and role in CONTROL_ROLES and any(c.isalpha() for c in name) and "[" not in name:
        out.append(f"{node.getRoleName()} {name!r}")
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
        return  # rows show the patches' own names
    for i in range(n):
        try:
            untranslated(node.getChildAtIndex(i), out, depth + 1)
        except Exception:
            continue


def main():
    # The flags as the language the application runs in names them (the filter bar's and the
    # detail pane's buttons may come from different texts).
    SHOWN_FLAG_TITLES.update(FLAG_TITLES | {translated(title) for title in FLAG_TITLES})
    name = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    app = find_application(name, seconds)
    if app is None:
        print(f"accessibility-check: {name} did not appear on the accessibility bus", file=sys.stderr)
        return 2
    unnamed = []
    controls = []
    walk(app, [], unnamed)
    # Then with a library patch selected, so the detail pane's fields are on screen too.
    selected = select_first_row(app, translated("Library"))
    if selected:
        time.sleep(1.0)
        walk(app, [], unnamed)

    def count(node, depth=0):
        if node is None or depth > 40:
            return
        try:
            if node.getRole() in CONTROL_ROLES and node.getState().contains(pyatspi.STATE_SHOWING):
                controls.append(node.name)
            n = node.childCount
        except Exception:
            return
        for i in range(min(n, 5) if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE) else n):
            count(node.getChildAtIndex(i), depth + 1)

    count(app)
    stateless, flags = flags_without_state(app)
    print(f"accessibility-check: {len(flags)} flag buttons, {len(stateless)} without an on/off state")
    for flag in stateless:
        print(f"  no on/off state: {flag}")
    unnamed = sorted(set(unnamed))
    print(f"accessibility-check: {len(controls)} shown controls, a patch {'selected' if selected else 'NOT selected'}, "
          f"{len(unnamed)} without a name")
    if "-v" in sys.argv:
        for control in controls:
            print(f"  named: {control}")
    for path in unnamed:
        print(f"  unnamed: {path}")
    left_english = []
    if os.environ.get("ACCESSIBILITY_PSEUDO"):
        untranslated(app, left_english)
        left_english = sorted(set(left_english))
        print(f"accessibility-check: {len(left_english)} shown controls not translated")
        for control in left_english:
            print(f"  not translated: {control}")
    elif os.environ.get("ACCESSIBILITY_TS"):
        left_english, translated_count = still_english(app)
        print(f"accessibility-check: {translated_count} shown controls in the translation, "
              f"{len(left_english)} still in English")
        for control in left_english:
            print(f"  still English: {control}")
        if not selected:
            # The library list is found by its translated name: not found, the window is not in it.
            left_english.append("the library list under its translated name")
        if translated_count == 0:
            left_english.append("no shown control in the translation")
    return 1 if unnamed or stateless or not flags or left_english else 0


if __name__ == "__main__":
    sys.exit(main())
