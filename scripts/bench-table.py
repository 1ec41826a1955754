# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmarks named by bench/table-rows.txt and writes the README's table of figures.

Every figure is measured in this run beside its baseline, also measured in this run; nothing in
the table is typed by hand. The table goes between the two marker lines of README.md, with the
date, the core count and the commands that made it.

Usage: bench-table.py BUILD_DIR [--readme README.md] [--rows bench/table-rows.txt]
                      [--repetitions N] [--only TEXT] [--print]
"""

import argparse
import collections
import datetime
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

BEGIN = "<!-- bench-table begin: written by scripts/bench-table, do not edit by hand -->"
END = "<!-- bench-table end -->"


@dataclass
class Measure:
    """One number from one benchmark: a user counter, or the benchmark's own time."""
    program: str
    benchmark: str
    counter: str = ""
    env: tuple = ()

    @staticmethod
    def parse(text, env):
        parts = text.split()
        if len(parts) not in (2, 3):
            raise ValueError(f"a measure is 'program benchmark [counter]', not {text!r}")
        return Measure(parts[0], parts[1], parts[2] if len(parts) == 3 else "", env)

    def key(self):
        return (self.program, self.env)


@dataclass
class Row:
    what: str
    figure: Measure
    baseline_text: str
    baseline: Measure
    goal: str
    why: str
    line: int


@dataclass
class Result:
    """Milliseconds, or the counter's plain value for a counter that is not a time."""
    value: float
    is_time: bool
    spread: tuple = field(default_factory=tuple)
    is_bytes: bool = False


def parse_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            # A bar with a blank (or the end) after it separates fields, so empty fields may follow.
            fields = [part.strip() for part in re.split(r"\s+\|(?=\s|$)", line)]
            if len(fields) < 5:
                sys.exit(f"{path}:{number}: a row needs at least 5 fields separated by ' | '")
            while len(fields) < 7:
                fields.append("")
            what, figure, baseline_text, baseline, goal, env_text, why = fields[:7]
            env = tuple(sorted(item for item in env_text.split() if "=" in item))
            for item in env:
                if item.startswith("repetitions=") and not item.split("=", 1)[1].isdigit():
                    sys.exit(f"{path}:{number}: repetitions= takes a number")
            rows.append(Row(what, Measure.parse(figure, env), baseline_text,
                            Measure.parse(baseline, env) if baseline else None, goal, why, number))
    return rows


def find_program(build, program):
    for root, _dirs, files in os.walk(os.path.join(build, "bench")):
        if program in files:
            path = os.path.join(root, program)
            if os.access(path, os.X_OK):
                return path
    sys.exit(f"no benchmark program {program} under {build}/bench (build it first)")


def run_program(build, program, env, benchmarks, repetitions):
    """Runs the program once for all its benchmarks that the table needs; name -> list of runs."""
    path = find_program(build, program)
    names = "|".join(re.escape(name) for name in sorted(benchmarks))
    # The report goes to a file of its own: some programs print diagnostic lines on stdout.
    report_file = tempfile.NamedTemporaryFile(prefix="bench-table-", suffix=".json", delete=False)
    report_file.close()
    # "repetitions=N" among a row's words runs its program so many times instead.
    for item in env:
        if item.startswith("repetitions="):
            repetitions = int(item.split("=", 1)[1])
    env = tuple(item for item in env if not item.startswith("repetitions="))
    command = [path, f"--benchmark_filter=^({names})(/|$)", f"--benchmark_repetitions={repetitions}"]
    environment = dict(os.environ)
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    for item in env:
        key, value = item.split("=", 1)
        environment[key] = value
    shown = " ".join(list(env) + [program] + command[1:])
    print(f"bench-table: {shown}", file=sys.stderr, flush=True)
    done = subprocess.run(command + [f"--benchmark_out={report_file.name}", "--benchmark_out_format=json"],
                          env=environment, stdout=subprocess.DEVNULL, check=False)
    if done.returncode != 0:
        sys.exit(f"{program} failed with status {done.returncode}")
    with open(report_file.name, encoding="utf-8") as f:
        report = json.load(f)
    os.unlink(report_file.name)
    runs = {}
    for entry in report.get("benchmarks", []):
        if entry.get("run_type") == "aggregate" or entry.get("error_occurred"):
            continue
        name = entry["run_name"]
        # Names carry what the benchmark fixed (iterations:3, manual_time); rows name the rest.
        base = FIXED.sub("", name)
        runs.setdefault(base, []).append(entry)
    return runs, shown


TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


FIXED = re.compile(r"/(iterations:\d+|manual_time|real_time|min_time:[\d.]+)")


def value_of(measure, runs):
    entries = runs.get(FIXED.sub("", measure.benchmark))
    if not entries:
        return None
    if measure.counter:
        values = [float(e[measure.counter]) for e in entries if measure.counter in e]
        if not values:
            return None
        is_time = measure.counter.endswith("_ms")
    else:
        values = [float(e["real_time"]) * TO_MS[e.get("time_unit", "ns")] for e in entries]
        is_time = True
    is_bytes = measure.counter.endswith("_bytes")
    return Result(statistics.median(values), is_time, (min(values), max(values)), is_bytes)


def format_value(result):
    if result is None:
        return "not measured"
    v = result.value
    if result.is_bytes:
        return f"{v / 1024:.2f} KB" if v >= 1024 else f"{v:.0f} B"
    if not result.is_time:
        return f"{v:.3g}"
    if v >= 100:
        return f"{v:,.0f} ms"
    if v >= 1:
        return f"{v:.3g} ms"
    if v >= 0.001:
        return f"{v * 1e3:.3g} µs"
    return f"{v * 1e6:.3g} ns"


def verdict(row, figure, ratio):
    """The goal column: the goal, and whether this run met it; a miss says by how much and why."""
    goal = row.goal
    if not goal or goal == "-":
        return row.why
    ratio_goal = re.fullmatch(r"([\d.]+)x", goal)
    time_goal = re.fullmatch(r"<\s*([\d.]+)\s*(?:ms|B)", goal)
    if ratio_goal and ratio is not None:
        limit = float(ratio_goal.group(1))
        met = ratio <= limit
        miss = ratio / limit - 1
    elif time_goal and figure is not None:
        limit = float(time_goal.group(1))
        met = figure.value <= limit
        miss = figure.value / limit - 1
    else:
        return f"{goal}: not measured"
    if met:
        return f"{goal}: met"
    text = f"{goal}: **missed by {miss * 100:.0f} %**"
    return f"{text} ({row.why})" if row.why else text


def build_table(rows, results):
    lines = ["| What | Figure | Baseline in the same run | Ratio | Goal |", "|---|---|---|---|---|"]
    for row in rows:
        figure = value_of(row.figure, results[row.figure.key()])
        baseline = value_of(row.baseline, results[row.baseline.key()]) if row.baseline else None
        ratio = None
        if figure is not None and baseline is not None and baseline.value > 0:
            ratio = figure.value / baseline.value
        baseline_cell = row.baseline_text
        if row.baseline:
            baseline_cell = f"{row.baseline_text}, {format_value(baseline)}"
        ratio_cell = f"{ratio:.2f}x" if ratio is not None else ""
        lines.append(f"| {row.what} | {format_value(figure)} | {baseline_cell} | {ratio_cell} | "
                     f"{verdict(row, figure, ratio)} |")
    return lines


def run_rows(args, rows):
    """Runs the programs the rows need; the results and the commands shown."""
    wanted = {}
    for row in rows:
        for measure in (row.figure, row.baseline):
            if measure:
                wanted.setdefault(measure.key(), set()).add(measure.benchmark)
    results = {}
    commands = []
    for (program, env), benchmarks in sorted(wanted.items()):
        results[(program, env)], shown = run_program(args.build, program, env, benchmarks,
                                                     args.repetitions)
        commands.append(shown)
    return results, commands


def add_missing(args, rows):
    """Adds the rows that the README's table does not hold yet, measured now, in their places."""
    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"{args.readme} has no markers:\n{BEGIN}\n{END}")
    start = text.index(BEGIN)
    stop = text.index(END) + len(END)
    lines = text[start:stop].split("\n")
    table_at = [i for i, line in enumerate(lines) if line.startswith("| ")]
    if len(table_at) < 1:
        sys.exit("the README's table has no rows to keep: run without --add-missing")
    # Rows are told apart by their text and, for texts that repeat ("Its redo, on tmpfs"), by
    # which of them they are.
    def keys(whats):
        seen = collections.Counter()
        out = []
        for what in whats:
            out.append((what, seen[what]))
            seen[what] += 1
        return out

    kept = {}
    table_lines = [lines[i] for i in table_at[1:]]
    for key, line in zip(keys(line[2:].split(" | ", 1)[0] for line in table_lines), table_lines):
        kept[key] = line
    row_keys = keys(r.what for r in rows)
    missing = [r for r, key in zip(rows, row_keys) if key not in kept]
    if not missing:
        print("bench-table: every row is in the table already", file=sys.stderr)
        return
    results, commands = run_rows(args, missing)
    measured = iter(build_table(missing, results)[2:])
    table = lines[table_at[0]:table_at[0] + 2]
    for key in row_keys:
        table.append(kept[key] if key in kept else next(measured))
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    note = (f"Added {now} by `scripts/bench-table --add-missing` (medians of {args.repetitions} "
            f"repetitions, each figure beside its baseline from that run): "
            + "; ".join(r.what for r in missing) + ".")
    before = lines[:table_at[0]]
    while before and before[-1] == "":
        before.pop()
    after = lines[table_at[-1] + 1:]
    for i, line in enumerate(after):
        if line.startswith("Commands of this run:"):
            after[i] = line + " Commands of the added rows: " + "; ".join(f"`{c}`" for c in commands) + "."
    block = "\n".join(before + ["", note, ""] + table + after)
    if args.print:
        print(block)
        return
    with open(args.readme, "w", encoding="utf-8") as f:
        f.write(text[:start] + block + text[stop:])
    print(f"bench-table: {len(missing)} rows added to {args.readme}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--readme", default="README.md")
    parser.add_argument("--rows", default=os.path.join("bench", "table-rows.txt"))
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--only", default="", help="only the rows whose text contains this")
    parser.add_argument("--print", action="store_true", help="print the table, leave the README")
    parser.add_argument("--add-missing", action="store_true",
                        help="measure only the rows the README's table lacks and add them in their "
                             "places, keeping the other rows as they were measured")
    args = parser.parse_args()

    rows = [r for r in parse_rows(args.rows) if args.only in r.what]
    if args.add_missing:
        add_missing(args, rows)
        return
    wanted = {}
    for row in rows:
        for measure in (row.figure, row.baseline):
            if measure:
                wanted.setdefault(measure.key(), set()).add(measure.benchmark)
    results = {}
    commands = []
    for (program, env), benchmarks in sorted(wanted.items()):
        results[(program, env)], shown = run_program(args.build, program, env, benchmarks,
                                                     args.repetitions)
        commands.append(shown)

    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    header = [BEGIN, "",
              f"Measured {now} on {os.cpu_count()} cores by `scripts/bench-table` "
              f"(medians of {args.repetitions} repetitions; the figure and its baseline come from "
              "the same run).", ""]
    table = build_table(rows, results)
    footer = ["", "Commands of this run: " + "; ".join(f"`{c}`" for c in commands) + ".", "", END]
    block = "\n".join(header + table + footer)
    if args.print:
        print(block)
        return
    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"{args.readme} has no markers:\n{BEGIN}\n{END}")
    start = text.index(BEGIN)
    stop = text.index(END) + len(END)
    with open(args.readme, "w", encoding="utf-8") as f:
        f.write(text[:start] + block + text[stop:])
    print(f"bench-table: {len(rows)} rows written to {args.readme}", file=sys.stderr)


if __name__ == "__main__":
    main()
