#!/usr/bin/env python3
"""Checks that every quoted include with a folder in it ("main/app/Camera/CamInfo.h",
"Window/LiveviewWidget.h") names a file of the tree: read from the top of the tree or from
the including file's folder. A folder moved without its includes rewritten shows up here
before a build, including in sources no build tree compiles (fuzz targets, other platforms).

    scripts/check-includes.py          (prints each include it cannot find; exit 1 if any)

Generated headers (ui_*.h, moc files) carry no folder and are not checked.
"""
import os
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "cmake"))
from include_lines import SOURCE_SUFFIXES, include_candidates, quoted_includes, read_source  # noqa: E402


def main():
    listed = subprocess.check_output(["git", "-C", TOP, "ls-files", "-z"], text=True)
    sources = [f for f in listed.split("\0") if f.endswith(SOURCE_SUFFIXES)]
    missing = 0
    for source in sources:
        path = os.path.join(TOP, source)
        if not os.path.isfile(path):
            continue
        text = read_source(path)
        if text is None:
            continue
        for name, line in quoted_includes(text):
            if "/" not in name or any(os.path.isfile(p) for p in include_candidates(name, path, TOP)):
                continue
            print(f"{source}:{line}: no file for \"{name}\"")
            missing += 1
    print(f"check-includes: {len(sources)} sources, {missing} includes name no file",
          file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
