#!/usr/bin/env bash
# Installs what is missing, builds the client and every test with sanitizers, and runs all tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" test
cd "$top/build/test"
ctest --output-on-failure -j "${ULVO_JOBS:-$(nproc)}" "$@"
