#!/usr/bin/env bash
# Installs what is missing, builds the client and every test with sanitizers, and runs all tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" test
cd "$top/build/test"
ctest --output-on-failure -j "${ULVO_JOBS:-$(nproc)}" "$@"
# CI also fuzzes the parsers for a bounded time (skipped without clang); set
# ULVO_FUZZ_RUN=1 to do the same locally.
if [ "${CI:-}" = "true" ] || [ "${ULVO_FUZZ_RUN:-}" = "1" ]; then
  "$top/scripts/fuzz.sh" "${ULVO_FUZZ_SECONDS:-25}"
fi
