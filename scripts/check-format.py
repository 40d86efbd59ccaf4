#!/usr/bin/env python3
"""The core of scripts/check-format.sh: lays out the C++ lines changed since BASE as
.clang-format says and prints what would change. Lines that only moved (the same text
removed elsewhere in the change, as when a large file is split by concern) are not
checked: a move keeps the layout it had, and the tree's one-commit reformat takes it.

    check-format.py BASE PATH...
Exit 0: formatted; 1: the printed lines are not.
"""
import difflib
import subprocess
import sys

from changed_lines import changed_lines, line_ranges


def main(argv):
    base, paths = argv[1], argv[2:]
    faults = 0
    for path, numbers in changed_lines(base, paths).items():
        ranges = line_ranges(numbers)
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            original = f.read()
        args = ["clang-format", "--style=file", "--assume-filename=" + path]
        args += ["--lines=%d:%d" % (a, b) for a, b in ranges]
        formatted = subprocess.run(args, input=original, check=True, capture_output=True, text=True,
                                   errors="surrogateescape").stdout
        if formatted != original:
            faults += 1
            sys.stdout.writelines(difflib.unified_diff(original.splitlines(True), formatted.splitlines(True),
                                                       "a/" + path, "b/" + path))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
