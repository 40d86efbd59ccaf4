#!/usr/bin/env python3
"""The core of scripts/check-format.sh: lays out the C++ lines changed since BASE as
.clang-format says and prints what would change. Lines that only moved (the same text
removed elsewhere in the change, as when a large file is split by concern) are not
checked: a move keeps the layout it had, and the tree's one-commit reformat takes it.

    check-format.py BASE PATH...
Exit 0: formatted; 1: the printed lines are not.
"""
import collections
import difflib
import re
import subprocess
import sys


def main(argv):
    base, paths = argv[1], argv[2:]
    diff = subprocess.run(["git", "diff", "-U0", "--no-color", "--no-ext-diff", "-M", base, "--", *paths],
                          check=True, capture_output=True, text=True).stdout
    added = collections.defaultdict(list)  # path -> [(line number, text)]
    removed = collections.Counter()
    path = None
    for row in diff.splitlines():
        if row.startswith("+++ "):
            path = row[6:] if row.startswith("+++ b/") else None
            if path and not re.search(r"\.(cpp|h)$", path):
                path = None
        elif row.startswith("--- "):
            continue
        elif row.startswith("@@"):
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            line = int(m.group(1))
        elif row.startswith("-"):
            removed[row[1:].strip()] += 1
        elif row.startswith("+") and path:
            added[path].append((line, row[1:]))
            line += 1
    faults = 0
    for path, rows in sorted(added.items()):
        changed = []
        for number, text in rows:
            key = text.strip()
            if key and removed[key] > 0:
                removed[key] -= 1  # moved here from elsewhere in the change
                continue
            changed.append(number)
        if not changed:
            continue
        ranges = []
        for n in changed:
            if ranges and n == ranges[-1][1] + 1:
                ranges[-1][1] = n
            else:
                ranges.append([n, n])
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
