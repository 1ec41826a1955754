#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads, over the accessibility bus as a screen reader does, the bank slots each window of the
# running application shows, once WINDOWS windows show a bank whose first slot is filled. Prints one
# line per filled slot: "<window title>\t<slot's spoken name>". Exit 0 when read, 2 when the windows
# did not come within SECONDS. Usage: bank-slots.py APPLICATION_NAME WINDOWS SECONDS
import sys
import time

import pyatspi


def find_lists(node, role_name, name, out, depth=0):
    if node is None or depth > 30:
        return
    try:
        if node.getRoleName() == role_name and node.name == name:
            out.append(node)
            return
        count = node.childCount
    except Exception:  # a node that went away while walking
        return
    for i in range(count):
        try:
            find_lists(node.getChildAtIndex(i), role_name, name, out, depth + 1)
        except Exception:
            continue


def read(app_name, windows):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != app_name:
            continue
        lines = []
        shown = 0
        for w in range(app.childCount):
            frame = app.getChildAtIndex(w)
            if frame is None or frame.getRoleName() != "frame":
                continue
            lists = []
            find_lists(frame, "list", "Bank slots", lists)
            if len(lists) != 1 or lists[0].childCount == 0:
                return None
            slots = [lists[0].getChildAtIndex(s).name or "" for s in range(lists[0].childCount)]
            # A bank still being read shows only empty slots, named by their number alone.
            if " " not in slots[0]:
                return None
            shown += 1
            lines += ["%s\t%s" % (frame.name, slot) for slot in slots if " " in slot]
        return lines if shown == windows else None
    return None


def main():
    app_name, windows, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            lines = read(app_name, windows)
        except Exception:
            lines = None
        if lines is not None:
            print("\n".join(lines))
            return 0
        time.sleep(0.5)
    print("bank-slots: %d windows with a bank did not show within %g s" % (windows, seconds), file=sys.stderr)
    return 2


sys.exit(main())
