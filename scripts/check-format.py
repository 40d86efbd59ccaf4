#!/usr/bin/env python3
"""The core of scripts/check-format.sh: lays out the C++ lines changed since BASE as
.clang-format says and prints what would change. Lines that only moved (the same text
removed elsewhere in the change, as when a large file is split by concern) are not
checked: a move keeps the layout it had, and the tree's one-commit reformat takes it.

A changed line can ask its unchanged neighbours to move: a new member with a longer name
realigns the trailing comments of the lines around it. clang-format told to format only
the changed lines leaves those neighbours as they were (and the changed line with them),
so the run of neighbours that the whole file's layout realigns around a changed line,
whitespace alone, is checked with it.

A change can also make an unchanged line wrong further off: a macro without its semicolon
changes how the declarations after it are read, and lines removed between two blank lines
leave them side by side. So every unchanged line that the whole file's layout kept as it was
before the change and would change after it fails too.

    check-format.py BASE PATH...
Exit 0: formatted; 1: the printed lines are not.
"""
import concurrent.futures
import difflib
import functools
import os
import subprocess
import sys

from changed_lines import changed_lines, line_ranges


def clang_format(path, text, ranges=None):
    if not ranges:
        return whole_file_format(path, text)
    return run_clang_format(path, text, ranges)


@functools.lru_cache(maxsize=None)
def whole_file_format(path, text):
    return run_clang_format(path, text, None)


def run_clang_format(path, text, ranges):
    args = ["clang-format", "--style=file", "--assume-filename=" + path]
    args += ["--lines=%d:%d" % (a, b) for a, b in ranges or []]
    return subprocess.run(args, input=text, check=True, capture_output=True, text=True,
                          errors="surrogateescape").stdout


def realigned_neighbours(path, original, numbers):
    """The line numbers (1-based) of the runs of lines that the whole file's layout changes
    by whitespace alone and that hold or border one of the given numbers (the changed line
    itself may already stand where the realigned block will)."""
    before = original.splitlines()
    after = clang_format(path, original).splitlines()
    wanted = set(numbers)
    found = set()

    def keep(run):
        if run and wanted.intersection(range(run[0] - 1, run[-1] + 2)):
            found.update(run)

    matcher = difflib.SequenceMatcher(None, before, after, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag != "replace" or i2 - i1 != j2 - j1:
            continue
        run = []
        for offset in range(i2 - i1):
            a, b = before[i1 + offset], after[j1 + offset]
            if a != b and "".join(a.split()) == "".join(b.split()):
                run.append(i1 + offset + 1)
                continue
            keep(run)
            run = []
        keep(run)
    return found


def misplaced_lines(path, text):
    """The numbers (0-based) of the lines the whole file's layout would change; where it only
    inserts (a line broken in two), the lines around the insertion."""
    before = text.splitlines()
    after = clang_format(path, text).splitlines()
    found = set()
    matcher = difflib.SequenceMatcher(None, before, after, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag == "equal":
            continue
        found.update(range(i1, i2) if i2 > i1 else {max(i1 - 1, 0), i1})
    return found


def unchanged_lines_made_wrong(base, path, text):
    """The lines (1-based) the change did not touch that were laid out right before it and are
    not after it."""
    old = subprocess.run(["git", "show", "%s:%s" % (base, path)], capture_output=True, text=True,
                         errors="surrogateescape")
    if old.returncode != 0:
        return []  # a new file: every line of it is a changed line
    wrong_before = misplaced_lines(path, old.stdout)
    wrong_now = misplaced_lines(path, text)
    if not wrong_now:
        return []
    kept = {}  # line now -> the same line before
    matcher = difflib.SequenceMatcher(None, old.stdout.splitlines(), text.splitlines(), autojunk=False)
    for i, j, size in matcher.get_matching_blocks():
        kept.update({j + k: i + k for k in range(size)})
    return sorted(n + 1 for n in wrong_now if n in kept and kept[n] not in wrong_before)


def changed_files(base, paths):
    names = subprocess.run(["git", "diff", "--name-only", "--diff-filter=AMR", base, "--", *paths], check=True,
                           capture_output=True, text=True, errors="surrogateescape").stdout.split()
    return [n for n in names if n.endswith((".cpp", ".h"))]


def check_file(base, path, numbers):
    """The faults of one file the change touches, as the text to print (empty: none)."""
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        original = f.read()
    out = []
    made_wrong = unchanged_lines_made_wrong(base, path, original)
    if made_wrong:
        out.append("%s: unchanged lines %s are laid out otherwise now that the change is in:\n" %
                   (path, ", ".join(str(n) for n in made_wrong)))
        formatted = clang_format(path, original, line_ranges(made_wrong))
        out += difflib.unified_diff(original.splitlines(True), formatted.splitlines(True), "a/" + path, "b/" + path)
    if numbers:
        checked = sorted(set(numbers) | realigned_neighbours(path, original, numbers))
        formatted = clang_format(path, original, line_ranges(checked))
        if formatted != original:
            out += difflib.unified_diff(original.splitlines(True), formatted.splitlines(True),
                                        "a/" + path, "b/" + path)
    return "".join(out)


def main(argv):
    base, paths = argv[1], argv[2:]
    changed = changed_lines(base, paths)
    files = sorted(set(changed_files(base, paths)) | set(changed))
    # Each file is a few runs of clang-format, which wait in their own processes.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        faults = [f for f in pool.map(lambda path: check_file(base, path, changed.get(path)), files) if f]
    for fault in faults:
        sys.stdout.write(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
