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

    check-format.py BASE PATH...
Exit 0: formatted; 1: the printed lines are not.
"""
import difflib
import subprocess
import sys

from changed_lines import changed_lines, line_ranges


def clang_format(path, text, ranges=None):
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


def main(argv):
    base, paths = argv[1], argv[2:]
    faults = 0
    for path, numbers in changed_lines(base, paths).items():
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            original = f.read()
        checked = sorted(set(numbers) | realigned_neighbours(path, original, numbers))
        formatted = clang_format(path, original, line_ranges(checked))
        if formatted != original:
            faults += 1
            sys.stdout.writelines(difflib.unified_diff(original.splitlines(True), formatted.splitlines(True),
                                                       "a/" + path, "b/" + path))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
