#!/usr/bin/env python3
"""The end of a red test run (scripts/test_failures.py) on a ctest log of a scratch project: a
failed QtTest class is listed with its FAIL! lines and their locations, a crash with its
sanitizer line, a failure without either with the end of its output, and a passing or
skipped test not at all."""
import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

QT_FAIL = (
    "PASS   : TestY::first()\n"
    "FAIL!  : TestY::second(empty row) Compared values are not the same\n"
    "   Actual   (model.rowCount()): 0\n"
    "   Expected (3)               : 3\n"
    "   Loc: [/src/tests/TestY.cpp(42)]\n"
    "PASS   : TestY::third()\n"
    "Totals: 2 passed, 1 failed, 0 skipped\n"
)
ASAN = "starting\n==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\nmore\n"
PLAIN = "".join("line %d\n" % i for i in range(100))

CMAKE = """cmake_minimum_required(VERSION 3.16)
project(summary NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo 'PASS   : TestX::a()'")
add_test(NAME skips COMMAND sh -c "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME qt_fails COMMAND sh -c "cat qt.txt; exit 1")
add_test(NAME crashes COMMAND sh -c "cat asan.txt; exit 23")
add_test(NAME says_nothing COMMAND sh -c "cat plain.txt; exit 2")
"""


class FailureSummary(unittest.TestCase):
    def test_lists_each_failed_test_with_its_reason(self):
        with tempfile.TemporaryDirectory() as root:
            src, tree = os.path.join(root, "src"), os.path.join(root, "tree")
            os.makedirs(src)
            with open(os.path.join(src, "CMakeLists.txt"), "w") as f:
                f.write(CMAKE)
            subprocess.run(["cmake", "-S", src, "-B", tree], check=True, capture_output=True)
            for name, text in (("qt.txt", QT_FAIL), ("asan.txt", ASAN), ("plain.txt", PLAIN)):
                with open(os.path.join(tree, name), "w") as f:
                    f.write(text)
            subprocess.run(["ctest"], cwd=tree, capture_output=True)
            out = subprocess.run([sys.executable, os.path.join(TOP, "scripts", "test_failures.py"), tree,
                                  "--title", "tests"], check=True, capture_output=True, text=True).stdout
        self.assertIn("tests: 3 failed", out)
        self.assertNotIn("--- passes", out)
        self.assertNotIn("--- skips", out)
        qt = out.split("--- qt_fails", 1)[1].split("---", 1)[0]
        self.assertIn("FAIL!  : TestY::second(empty row) Compared values are not the same", qt)
        self.assertIn("Loc: [/src/tests/TestY.cpp(42)]", qt)
        self.assertNotIn("TestY::first", qt)
        crash = out.split("--- crashes", 1)[1].split("---", 1)[0]
        self.assertIn("AddressSanitizer: heap-use-after-free", crash)
        self.assertNotIn("starting", crash)
        plain = out.split("--- says_nothing", 1)[1]
        self.assertIn("line 99", plain)
        self.assertNotIn("line 10\n", plain)


if __name__ == "__main__":
    unittest.main()
