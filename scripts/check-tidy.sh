#!/usr/bin/env bash
# Checks the names declared on the C++ lines changed since a base commit with clang-tidy's
# naming rule (.clang-tidy), as scripts/check-format.sh checks their layout: only those
# lines, so the names already in the tree stay until their line changes. clang-tidy reads
# the build tree's compile commands and generated files, so this runs once the tree is built.
#   scripts/check-tidy.sh [base]
# The base is the argument, $ULVO_TIDY_BASE, where this branch left main, or on main the
# commit before. The tree is build/test, or $ULVO_TIDY_BUILD.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if ! command -v clang-tidy >/dev/null 2>&1; then
  if [ "${ULVO_REQUIRE_TOOLS:-}" = 1 ]; then
    echo "check-tidy: clang-tidy is not installed" >&2
    exit 1
  fi
  echo "check-tidy: clang-tidy is not installed; skipped"
  exit 0
fi
base=${1:-${ULVO_TIDY_BASE:-}}
exec "$top/scripts/check-tidy.py" ${base:+--base "$base"} --build "${ULVO_TIDY_BUILD:-$top/build/test}"
