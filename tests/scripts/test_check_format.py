#!/usr/bin/env python3
"""The layout check of changed lines (scripts/check-format.py) on a scratch repository with
the tree's .clang-format: a badly laid out new line fails it, and so does a new member whose
longer name asks the trailing comments of its unchanged neighbours to realign, and so does a
change that makes an unchanged line further off wrong (two blank lines left side by side, a
macro that changes how the lines after it are read); a well laid out change, a misaligned
block the change does not border and a line that only moved pass.
Exit 77 (skipped) when clang-format is missing, unless ULVO_REQUIRE_TOOLS=1."""
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

HEADER = """#pragma once

struct RowIndex
{
    int first = 0; // the first row
    int last = 0;  // one past the last row
};

struct OldIndex
{
    int a = 0;  // misaligned before the change, and left so
    int bb = 0; // by it
};

int CountRows();

int CountPages();

int CountBooks();

struct Fields
{
    int base = 0;
    bool operator!=(const Fields& other) const { return base != other.base; }
};
"""

# (name, text replaced, replacement, expected exit)
CASES = [
    ("unchanged", None, None, 0),
    ("a well laid out member", "    int last = 0;  // one past the last row\n",
     "    int last = 0;  // one past the last row\n    int rows = 0;  // the rows\n", 0),
    ("a badly laid out line", "int CountRows();", "int   CountRows( );", 1),
    ("a longer member realigns its neighbours", "    int last = 0;  // one past the last row\n",
     "    int last = 0;  // one past the last row\n    int rowCount = 0; // the rows\n", 1),
    ("a realigned block the change does not border", "int CountRows();", "int CountRows();\nint CountCells();", 0),
    ("misaligned lines that only moved", "    int a = 0;   // misaligned before the change, and left so\n    int bb = 0; // by it\n",
     "    int bb = 0; // by it\n    int a = 0;   // misaligned before the change, and left so\n", 0),
    ("lines removed between two blank lines", "int CountPages();\n", "", 1),
    ("a macro without its semicolon changes the layout of the lines after it", "    int base = 0;\n",
     "#define FIELD(name) int name = 0;\n    FIELDS(FIELD)\n#undef FIELD\n", 1),
]


def git(repo, *args):
    subprocess.run(["git", "-C", repo, *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    if shutil.which("clang-format") is None:
        if os.environ.get("ULVO_REQUIRE_TOOLS") == "1":
            print("clang-format is not installed")
            return 1
        print("clang-format is not installed; skipped")
        return 77
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        repo = os.path.realpath(os.path.join(tmp, "repo"))
        os.makedirs(os.path.join(repo, "main"))
        shutil.copy(os.path.join(TOP, ".clang-format"), repo)
        header = os.path.join(repo, "main", "RowIndex.h")
        with open(header, "w") as f:
            f.write(HEADER.replace("    int a = 0;  //", "    int a = 0;   //"))
        git(repo, "init", "-q")
        git(repo, "add", ".")
        git(repo, "-c", "user.name=t", "-c", "user.email=t@127.0.0.1", "commit", "-q", "-m", "base")
        for name, old, new, expected in CASES:
            git(repo, "checkout", "-q", "--", ".")
            if old:
                with open(header) as f:
                    text = f.read()
                assert old in text, name
                with open(header, "w") as f:
                    f.write(text.replace(old, new, 1))
            run = subprocess.run([sys.executable, os.path.join(TOP, "scripts", "check-format.py"), "HEAD", "main"],
                                 cwd=repo, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            ok = run.returncode == expected
            print("%s: %s (exit %d, wanted %d)" % ("PASS" if ok else "FAIL", name, run.returncode, expected))
            if not ok:
                print(run.stdout)
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
