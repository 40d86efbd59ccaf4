#!/usr/bin/env bash
# Runs each test class several times at once beside a CPU load and names the classes and rows
# that failed, with their output (scripts/stress_tests.py --help for the options):
#   scripts/stress-tests.sh                       # build/test, every class 5 times, 2 x cores at once
#   scripts/stress-tests.sh --cores 2 -R test_app_door
#   scripts/stress-tests.sh --tree build/release-tests --runs 8
set -euo pipefail
exec python3 "$(dirname "$0")/stress_tests.py" "$@"
