#!/usr/bin/env python3
"""The standalone compile check on a small tree of its own: a header edit that leaves an
unchanged includer uncompilable, directly or through another header, must fail the check
of a change, and one that leaves every includer whole must pass it.

    ULVO_CXX=clang++ tests/scripts/test_check_standalone.py
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(TOP, "scripts", "check-standalone.py")
CXX = os.environ.get("ULVO_CXX") or shutil.which("c++") or "g++"

# relay/Relay.h includes <vector> for an inline helper; its includers use std::vector
# without including it themselves, leaning on the header as a unity batch or a
# precompiled header would let them.
RELAY_BEFORE = """#pragma once
#include <vector>
inline int RelayCount(const std::vector<int>& v) { return int(v.size()); }
"""
FILES = {
    "relay/Relay.h": RELAY_BEFORE,
    "relay/RelayWrap.h": '#pragma once\n#include "Relay.h"\ninline int Wrapped() { return 1; }\n',
    "app/Direct.cpp": '#include "relay/Relay.h"\nint Direct() { std::vector<int> v{1}; return RelayCount(v); }\n',
    "app/Far.cpp": '#include "relay/RelayWrap.h"\nint Far() { std::vector<int> v; return int(v.size()) + Wrapped(); }\n',
    "app/Other.cpp": "int Other() { return 3; }\n",
    "app/Batch.cpp": "int Batch() { return 4; }\n",
}
# The tree's build compiles Direct.cpp and Batch.cpp in one unity batch, the others alone.
UNITY = "build/app/Unity/unity_0_cxx.cxx"


def git(tree, *args):
    subprocess.run(["git", "-C", tree, *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_tree(root):
    for name, text in FILES.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    with open(os.path.join(root, ".gitignore"), "w") as f:
        f.write("build/\n")
    unity = os.path.join(root, UNITY)
    os.makedirs(os.path.dirname(unity))
    with open(unity, "w") as f:
        f.write(f'#include "{root}/app/Direct.cpp"\n#include "{root}/app/Batch.cpp"\n')
    entries = []
    for source in (UNITY, "app/Far.cpp", "app/Other.cpp"):
        path = os.path.join(root, source)
        entries.append({"directory": os.path.join(root, "build"), "file": path,
                        "command": f"{CXX} -I{root} -std=c++17 -o x.o -c {path}"})
    with open(os.path.join(root, "build", "compile_commands.json"), "w") as f:
        json.dump(entries, f)
    git(root, "init", "-q", "-b", "main")
    git(root, "add", "-A")
    git(root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-m", "tree")
    git(root, "checkout", "-q", "-b", "work")


class TestCheckStandalone(unittest.TestCase):
    def run_check(self, relay, *extra):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            with open(os.path.join(root, "relay/Relay.h"), "w") as f:
                f.write(relay)
            run = subprocess.run([sys.executable, CHECK, os.path.join(root, "build"), "--source", root,
                                  "--changed", "--jobs", "2", *extra],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            return run.returncode, run.stdout.replace(root + "/", "")

    def test_header_edits(self):
        rows = [
            # name, new Relay.h, exit code, sources named as failing, sources named as passing
            ("header drops an include its includers used",
             "#pragma once\ninline int RelayCount(int n) { return n; }\n", 1,
             ["app/Direct.cpp", "app/Far.cpp"], []),
            ("header edit keeps its includers whole",
             RELAY_BEFORE + "inline int RelayTwice(int n) { return 2 * n; }\n", 0,
             [], ["0 changed and 2 of 2 including a changed file"]),
        ]
        for name, relay, code, failing, said in rows:
            with self.subTest(name):
                got, output = self.run_check(relay)
                self.assertEqual(got, code, output)
                for source in failing:
                    self.assertIn(f"FAIL: {source} does not compile on its own", output)
                self.assertNotIn("FAIL: app/Other.cpp", output)
                self.assertNotIn("FAIL: app/Batch.cpp", output)
                for text in said:
                    self.assertIn(text, output)

    def test_includers_past_the_time_are_named(self):
        code, output = self.run_check("#pragma once\n", "--includer-seconds", "-1")
        self.assertEqual(code, 0, output)
        self.assertIn("2 includers of changed files left unchecked", output)
        self.assertIn("app/Direct.cpp", output)


if __name__ == "__main__":
    unittest.main()
