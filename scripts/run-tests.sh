#!/usr/bin/env bash
# Installs what is missing, builds the client, every test and every benchmark (compiled, not
# run) with sanitizers, and runs all tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# Everything the end-to-end tests use (ffmpeg, GStreamer's RTSP server, Xvfb) is installed
# now: a test that finds a tool missing fails instead of skipping.
export ULVO_REQUIRE_TOOLS=1
# CI first checks the layout and names of the lines its change touches (seconds, before the build).
if [ "${CI:-}" = "true" ] || [ "${ULVO_CHECK_FORMAT:-}" = "1" ]; then
  "$top/scripts/check-format.sh"
  "$top/scripts/check-naming.py"
fi
"$top/scripts/build.sh" test
cd "$top/build/test"
# Most suites wait on servers, timers and child processes: on a machine of one to three
# cores, twice as many suites as cores keep the cores busy (on two cores the suites took
# 24 min at -j2, 19 at -j3 and 16 at -j4, the cores then 92 % busy). Larger machines run
# one suite per core.
cores=$(nproc)
jobs=$cores
if [ "$cores" -lt 4 ]; then
  jobs=$((cores * 2))
fi
ctest --output-on-failure -j "${ULVO_JOBS:-$jobs}" "$@"
# CI also fuzzes the parsers for a bounded time (skipped without clang); set
# ULVO_FUZZ_RUN=1 to do the same locally.
if [ "${CI:-}" = "true" ] || [ "${ULVO_FUZZ_RUN:-}" = "1" ]; then
  "$top/scripts/fuzz.sh" "${ULVO_FUZZ_SECONDS:-25}"
fi
