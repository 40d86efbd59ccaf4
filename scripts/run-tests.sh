#!/usr/bin/env bash
# Installs what is missing, builds the client, every test and every benchmark (compiled, not
# run) with sanitizers, and runs all tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# Everything the end-to-end tests use (ffmpeg, GStreamer's RTSP server, Xvfb) is installed
# now: a test that finds a tool missing fails instead of skipping.
export ULVO_REQUIRE_TOOLS=1
"$top/scripts/build.sh" test
cd "$top/build/test"
ctest --output-on-failure -j "${ULVO_JOBS:-$(nproc)}" "$@"
# CI also fuzzes the parsers for a bounded time (skipped without clang); set
# ULVO_FUZZ_RUN=1 to do the same locally.
if [ "${CI:-}" = "true" ] || [ "${ULVO_FUZZ_RUN:-}" = "1" ]; then
  "$top/scripts/fuzz.sh" "${ULVO_FUZZ_SECONDS:-25}"
fi
