#!/usr/bin/env python3
"""The demo start script's --help: it prints without building or starting anything, and names
every option the script reads itself (the long options of its case lists) as well as those it
passes on to the client."""
import os
import re
import subprocess
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(TOP, "scripts", "start-client.sh")


def OwnOptions():
    """The long options matched by the script's case patterns ("--name)" or "--name=*)")."""
    with open(SCRIPT, encoding="utf-8") as script:
        text = script.read()
    names = set()
    for pattern in re.findall(r"^\s*([-\w |=*]+)\)", text, re.M):
        for alternative in pattern.split("|"):
            match = re.fullmatch(r"\s*(--[\w-]+)(=\*)?\s*", alternative)
            if match:
                names.add(match.group(1))
    return names


class StartClientHelp(unittest.TestCase):
    def test_help_names_every_option_the_script_reads(self):
        env = dict(os.environ, TARN_CLIENT="/nonexistent/tarnclient")
        done = subprocess.run([SCRIPT, "--help"], capture_output=True, text=True, env=env, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        options = OwnOptions()
        # The parse of the case lists itself must see the script's own options.
        self.assertTrue({"--help", "--big-site", "--big-storm"} <= options, options)
        listed = set(re.findall(r"^\s+(?:-\w, )?(--[\w-]+)", done.stdout, re.M))
        self.assertEqual(sorted(options - listed), [])
        for name in ("--host", "--auto-login", "--standalone"):
            self.assertIn(name, listed)


if __name__ == "__main__":
    unittest.main()
