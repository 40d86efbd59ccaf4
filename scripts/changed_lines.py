"""The C++ lines a change touches, for the checks of changed lines (check-format.py,
check-tidy.py). Lines that only moved (the same text removed elsewhere in the change, as
when a large file is split by concern) do not count: a move keeps what it had, and only
what the change writes anew is held to the rules."""
import collections
import re
import subprocess


def changed_lines(base, paths, cwd=None):
    """{path: [line numbers]} of the .cpp and .h files that differ from base in the working
    tree, below the given folders, in the order of the diff."""
    diff = subprocess.run(["git", "diff", "-U0", "--no-color", "--no-ext-diff", "-M", base, "--", *paths],
                          check=True, capture_output=True, text=True, errors="surrogateescape", cwd=cwd).stdout
    added = collections.defaultdict(list)  # path -> [(line number, text)]
    removed = collections.Counter()
    path = None
    line = 0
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
    changed = {}
    for path, rows in sorted(added.items()):
        numbers = []
        for number, text in rows:
            key = text.strip()
            if key and removed[key] > 0:
                removed[key] -= 1  # moved here from elsewhere in the change
                continue
            numbers.append(number)
        if numbers:
            changed[path] = numbers
    return changed


def line_ranges(numbers):
    """[[first, last], ...] of the runs of consecutive numbers."""
    ranges = []
    for n in numbers:
        if ranges and n == ranges[-1][1] + 1:
            ranges[-1][1] = n
        else:
            ranges.append([n, n])
    return ranges
