#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the memory of a settled window over 100,000 patches goes, measured with heaptrack.

bench_ui_memory runs under heaptrack with RAVLO_MEMORY_HOLD=1: it starts the window over a library
of 100,000 patches, waits until every patch file has been read, and ends at once without freeing
anything, so heaptrack reports what the settled window holds as memory left at the end. The
allocations are sorted by the code that made them (the benchmark's own copy of the library, made
before the window, is left out) and the paragraph goes between the README's two marker lines.

Usage: memory-report.py BUILD_DIR [--readme README.md] [--patches N] [--print]
"""
import argparse
import collections
import datetime
import json
import os
import subprocess
import sys
import tempfile

BEGIN = "<!-- memory-report begin: written by scripts/memory-report, do not edit by hand -->"
END = "<!-- memory-report end -->"

# What holds the memory, by a function on the allocation's stack (the first that matches wins).
KINDS = [
    ("the bytes of the patch files as read (the blocks of each record point into them)",
     ["RegularFileReader::readPresetFile"]),
    ("the library's records (a fixed size each, with the fields of the blocks inline)",
     ["RavloLibrary::giveBlocks", "RavloLibrary::append", "RavloLibrary::insertPatch"]),
    ("names, comments and versions read from the library document",
     ["string (LibraryJsonReader", "Reader::string"]),
    ("the records of the library document, kept as the base that changes made elsewhere are merged against",
     ["LibraryJsonReader::read"]),
    ("the search index (names and comments in lower case)", ["LibrarySearchIndex"]),
    ("the files' headers", ["SHeaderDesc::fromData"]),
    ("the list's rows, order and other per-patch lists",
     ["LibraryViewFilter", "LibraryListModel", "RavloLibrary::"]),
]
REST = "the rest: the window's widgets, fonts, icons and styles"


def find_program(build, name):
    for root, _dirs, files in os.walk(os.path.join(build, "bench")):
        if name in files:
            return os.path.join(root, name)
    sys.exit(f"no {name} under {build}/bench (build it first)")


def run_counters(program, patches, env):
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        path = out.name
    subprocess.run([program, f"--benchmark_filter=^WindowMemory/{patches}(/|$)", f"--benchmark_out={path}",
                    "--benchmark_out_format=json"], env=env, stdout=subprocess.DEVNULL, check=True)
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    os.unlink(path)
    return report["benchmarks"][0]


def held_stacks(program, patches, env, folder):
    data = os.path.join(folder, "heap")
    hold = dict(env, RAVLO_MEMORY_HOLD="1")
    subprocess.run(["heaptrack", "-o", data, program, f"--benchmark_filter=^WindowMemory/{patches}(/|$)"],
                   env=hold, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    recorded = [os.path.join(folder, n) for n in os.listdir(folder) if n.startswith("heap")]
    stacks = os.path.join(folder, "stacks.txt")
    subprocess.run(["heaptrack_print", "-f", recorded[0], "-p", "0", "-a", "0", "-T", "0",
                    "--flamegraph-cost-type", "leaked", "-F", stacks],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(stacks, encoding="utf-8", errors="replace") as f:
        for line in f:
            stack, _, size = line.rstrip("\n").rpartition(" ")
            if size.isdigit():
                yield stack, int(size)


def kind_of(stack):
    for kind, marks in KINDS:
        if any(mark in stack for mark in marks):
            return kind
    return REST


def paragraph(patches, counters, held):
    total = sum(held.values())
    per_patch = total / patches
    file_bytes = counters["file_per_patch_bytes"]
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    parts = []
    for kind, _marks in KINDS + [(REST, [])]:
        size = held.get(kind, 0)
        if size > 0:
            parts.append(f"{kind}, {size / patches:.0f} bytes a patch ({size / total * 100:.0f} %)")
    return [
        BEGIN, "",
        f"Measured {now} by `scripts/memory-report` with heaptrack: a window over {patches:,} patches, "
        f"settled (every patch file read), holds {total / 1e6:.0f} MB of heap, "
        f"{per_patch / 1024:.2f} KB a patch, where each patch file takes {file_bytes:.0f} bytes on the "
        f"disk (malloc's own count, against the same window over an empty library: "
        f"{counters['heap_per_patch_bytes'] / 1024:.2f} KB a patch). It goes to " + "; ".join(parts) + ".",
        "", END,
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--readme", default="README.md")
    parser.add_argument("--patches", type=int, default=100000)
    parser.add_argument("--print", action="store_true", help="print the paragraph, leave the README")
    args = parser.parse_args()
    program = find_program(args.build, "bench_ui_memory")
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    counters = run_counters(program, args.patches, env)
    held = collections.Counter()
    with tempfile.TemporaryDirectory(prefix="memory-report-") as folder:
        for stack, size in held_stacks(program, args.patches, env, folder):
            # The benchmark's own copy of the library, made before any window, is not the window's.
            if "SavedSyntheticLibrary" in stack:
                continue
            held[kind_of(stack)] += size
    lines = paragraph(args.patches, counters, held)
    if args.print:
        print("\n".join(lines))
        return
    with open(args.readme, encoding="utf-8") as f:
        text = f.read().split("\n")
    if BEGIN not in text or END not in text:
        sys.exit(f"{args.readme} has no memory-report markers")
    start, end = text.index(BEGIN), text.index(END)
    with open(args.readme, "w", encoding="utf-8") as f:
        f.write("\n".join(text[:start] + lines + text[end + 1:]))


if __name__ == "__main__":
    main()
