#!/usr/bin/env python3
"""What a failed test said: its QtTest FAIL! lines with their locations, or the end of its output.

As a command it reads a build tree's Testing/Temporary/LastTest.log (written by ctest) and
prints, for each test that did not pass, the lines that explain it, so that a red run ends
with its reasons instead of a bare list of names:

    scripts/test_failures.py build/test [--title "tests"]

The stress script imports `explain` for the same lines of each failed run.
"""
import argparse
import os
import re
import sys

# QtTest prints "FAIL!  : Class::function(row) message", then detail lines, then "   Loc: [...]".
_FAIL = re.compile(r"^(FAIL!|XPASS) +: ")
_LOC = re.compile(r"^\s+Loc: \[")
# What sanitizers, crashes and Python's unittest say when they end a test.
_OTHER = re.compile(
    r"(ERROR: (Address|Leak|Thread|Undefined)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer|"
    r"Received signal|Segmentation fault|Aborted|terminate called|QFATAL|"
    r"^FAIL: |^ERROR: |^Traceback|AssertionError|Timeout)"
)


def explain(output, tail_lines=25, max_lines=60):
    """The lines of a test's output that say why it failed."""
    lines = output.splitlines()
    picked = []
    i = 0
    while i < len(lines):
        if _FAIL.match(lines[i]):
            picked.append(lines[i])
            j = i + 1
            # The detail lines up to and with the location; at most a handful.
            while j < len(lines) and j <= i + 8:
                if _FAIL.match(lines[j]) or lines[j].startswith(("PASS ", "QWARN ", "QDEBUG ", "Totals:")):
                    break
                picked.append(lines[j])
                if _LOC.match(lines[j]):
                    j += 1
                    break
                j += 1
            i = j
            continue
        i += 1
    if not picked:
        picked = [line for line in lines if _OTHER.search(line)][:20]
    if not picked:
        picked = lines[-tail_lines:]
    if len(picked) > max_lines:
        picked = picked[:max_lines] + ["... (%d more lines)" % (len(picked) - max_lines)]
    return picked


def _last_test_blocks(path):
    """(name, passed, output) for each test of a ctest LastTest.log."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    # Each block begins with "N/M Testing: name" and holds "Output:" ... "<end of output>",
    # then "Test Passed." or "Test Failed." (or another reason).
    for block in re.split(r"^\d+/\d+ Testing: ", text, flags=re.M)[1:]:
        name = block.split("\n", 1)[0].strip()
        out = ""
        m = re.search(r"^Output:\n-+\n(.*?)^<end of output>", block, flags=re.M | re.S)
        if m:
            out = m.group(1)
        passed = re.search(r"^Test Passed\.", block, flags=re.M) is not None
        skipped = re.search(r"^Test (Skipped|Not Run)", block, flags=re.M) is not None
        yield name, passed or skipped, out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("tree", help="a build tree that ctest ran in")
    ap.add_argument("--title", default="tests", help="what the tree's run was, for the heading")
    args = ap.parse_args()
    log = os.path.join(args.tree, "Testing", "Temporary", "LastTest.log")
    if not os.path.exists(log):
        print("%s: no ctest log at %s" % (args.title, log))
        return 0
    failed = [(n, o) for n, ok, o in _last_test_blocks(log) if not ok]
    if not failed:
        return 0
    print("\n%s: %d failed, with what each said:" % (args.title, len(failed)))
    for name, out in failed:
        print("--- %s" % name)
        for line in explain(out):
            print("    " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
