#!/usr/bin/env python3
"""The naming check of changed lines (scripts/check-tidy.py) on a scratch repository with the
tree's .clang-tidy: a badly named new function, method or member fails it; a well-named
change, a bad name on a line the change leaves alone and a bad name that only moved pass.
Exit 77 (skipped) when clang-tidy is missing, unless ULVO_REQUIRE_TOOLS=1."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

HEADER = """#pragma once

class RowCounter
{
public:
    int CountRows() const;

private:
    int m_nRows = 0;
};
"""

OLD_HELPER = """int old_helper()
{
    return 1;
}
"""

REST = """int RowCounter::CountRows() const
{
    return m_nRows;
}

int LastRow()
{
    return 0;
}
"""

SOURCE = '#include "main/RowCounter.h"\n\n' + OLD_HELPER + "\n" + REST

# (name, file, text replaced, replacement, expected exit, name the output must show)
CASES = [
    ("unchanged", None, None, None, 0, None),
    ("well named function", "main/RowCounter.cpp", "int LastRow()", "int FirstRow()\n{\n    return 1;\n}\n\nint LastRow()", 0,
     None),
    ("planted function", "main/RowCounter.cpp", "int LastRow()", "int count_rows()\n{\n    return 1;\n}\n\nint LastRow()", 1,
     "count_rows"),
    ("planted method in a header", "main/RowCounter.h", "private:\n", "private:\n    void reset_rows();\n", 1,
     "reset_rows"),
    ("planted member in a header", "main/RowCounter.h", "private:\n", "private:\n    int rowCount = 0;\n", 1, "rowCount"),
    ("old name on an untouched line", "main/RowCounter.cpp", "return 0;", "return 2;", 0, None),
    ("old name only moved", "main/RowCounter.cpp", OLD_HELPER + "\n" + REST, REST + "\n" + OLD_HELPER, 0, None),
]


def git(repo, *args):
    subprocess.run(["git", "-C", repo, *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_repo(repo):
    os.makedirs(os.path.join(repo, "main"))
    shutil.copy(os.path.join(TOP, ".clang-tidy"), repo)
    with open(os.path.join(repo, "main", "RowCounter.h"), "w") as f:
        f.write(HEADER)
    with open(os.path.join(repo, "main", "RowCounter.cpp"), "w") as f:
        f.write(SOURCE)
    git(repo, "init", "-q")
    git(repo, "add", ".")
    git(repo, "-c", "user.name=t", "-c", "user.email=t@127.0.0.1", "commit", "-q", "-m", "base")
    build = os.path.join(repo, "build")
    os.makedirs(build)
    source = os.path.join(repo, "main", "RowCounter.cpp")
    with open(os.path.join(build, "compile_commands.json"), "w") as f:
        json.dump([{"directory": build, "file": source,
                    "arguments": ["clang++", "-std=c++17", "-I" + repo, "-c", source, "-o", "RowCounter.o"]}], f)
    return build


def main():
    if shutil.which("clang-tidy") is None:
        if os.environ.get("ULVO_REQUIRE_TOOLS") == "1":
            print("clang-tidy is not installed")
            return 1
        print("clang-tidy is not installed; skipped")
        return 77
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        repo = os.path.realpath(os.path.join(tmp, "repo"))
        build = make_repo(repo)
        for name, path, old, new, expected, shown in CASES:
            git(repo, "checkout", "-q", "--", ".")
            if path:
                full = os.path.join(repo, path)
                with open(full) as f:
                    text = f.read()
                assert old in text, name
                with open(full, "w") as f:
                    f.write(text.replace(old, new, 1))
            run = subprocess.run([sys.executable, os.path.join(TOP, "scripts", "check-tidy.py"), "--base", "HEAD",
                                  "--build", build, "--source", repo, "--jobs", "1"],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            ok = run.returncode == expected and (shown is None or "'%s'" % shown in run.stdout)
            print("%s: %s (exit %d, wanted %d)" % ("PASS" if ok else "FAIL", name, run.returncode, expected))
            if not ok:
                print(run.stdout)
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
