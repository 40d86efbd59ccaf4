#!/usr/bin/python3
"""Makes the test servers' envelope key once per build tree (the path given), before the
tests that start servers: every server then reads it instead of making a 4096-bit key of
its own, which on a loaded machine takes long enough to count against a test's waits."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tarnserver.envelope import load_or_make_key  # noqa: E402

if len(sys.argv) != 2:
    sys.exit("usage: make_envelope_key.py KEY.pem")
load_or_make_key(sys.argv[1])
print("envelope key ready: %s" % sys.argv[1])
