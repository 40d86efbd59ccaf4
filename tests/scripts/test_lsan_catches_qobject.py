#!/usr/bin/env python3
"""The leak check of the sanitizer tree reports a lost QObject: the probe (tests/support/
LsanQObjectProbe.cpp), run the way CTest runs every test executable (tests/run-isolated.sh, its
leak options and tests/lsan.supp), fails with a report when it loses a timer and the receiver
connected to it, and passes when it deletes them. A suppression that matches a frame of every
QObject (the object's inner data is made in its constructor) hides the whole lost object with
all it holds, and fails the first case."""
import os
import subprocess
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNNER = os.path.join(TOP, "tests", "run-isolated.sh")


def RunProbe(*arguments):
    probe = os.environ["ULVO_LSAN_PROBE"]
    return subprocess.run([RUNNER, probe, *arguments], capture_output=True, text=True, timeout=120)


class LeakCheckCatchesQObject(unittest.TestCase):
    def test_lost_qobject_with_a_connection_fails_the_run(self):
        done = RunProbe()
        # The code is the sanitizers' own (run-isolated.sh gives ASan and UBSan one each, and
        # the leak check ends with one of them): any but 0 fails the CTest entry.
        self.assertNotEqual(done.returncode, 0, done.stderr[-4000:])
        self.assertIn("ERROR: LeakSanitizer: detected memory leaks", done.stderr)
        # The report names the probe's own allocations, not only Qt's inner ones.
        self.assertIn("MakeTimerAndReceiver", done.stderr)

    def test_deleted_objects_leave_the_run_clean(self):
        done = RunProbe("--clean")
        self.assertEqual(done.returncode, 0, done.stderr[-4000:])
        self.assertNotIn("LeakSanitizer", done.stderr)


if __name__ == "__main__":
    unittest.main()
