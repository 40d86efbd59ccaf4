#!/usr/bin/env bash
# Checks that the C++ lines changed since a base commit are laid out as .clang-format says
# (only those lines: the rest of the tree keeps its layout until the one-commit reformat of
# scripts/reformat-tree.sh, and lines that only moved keep theirs). Prints the wanted change
# and fails when there is one.
#   scripts/check-format.sh [base]
# The base is, in this order: the argument, $ULVO_FORMAT_BASE, the merge base with main on
# another branch, or the last reformat listed in .git-blame-ignore-revs. Without any of
# them (main before its reformat) there is nothing to compare with and the check passes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if ! command -v clang-format >/dev/null 2>&1; then
  if [ "${ULVO_REQUIRE_TOOLS:-}" = 1 ]; then
    echo "check-format: clang-format is not installed" >&2
    exit 1
  fi
  echo "check-format: clang-format is not installed; skipped"
  exit 0
fi
base=${1:-${ULVO_FORMAT_BASE:-}}
if [ -z "$base" ]; then
  branch=$(git rev-parse --abbrev-ref HEAD 2>/dev/null || true)
  if [ "$branch" != main ] && git rev-parse -q --verify main >/dev/null; then
    base=$(git merge-base main HEAD)
  elif [ -f .git-blame-ignore-revs ]; then
    base=$(grep -E '^[0-9a-f]{40}$' .git-blame-ignore-revs | tail -n 1 || true)
  fi
fi
# A name given as the base is taken as a commit: "main" is also a folder of the tree, and git
# refuses a name that could be either.
if [ -n "$base" ]; then
  base=$(git rev-parse -q --verify "$base^{commit}" || echo "$base")
fi
if [ -z "$base" ]; then
  echo "check-format: no base commit to compare with; nothing checked"
  exit 0
fi
# Only this tree's sources; lines that only moved keep their layout (see check-format.py).
if out=$("$top/scripts/check-format.py" "$base" bench cmake fuzz gui lib main media platform resources tests tools); then
  echo "check-format: the lines changed since ${base:0:12} are formatted"
  exit 0
fi
echo "$out"
echo "check-format: the lines above changed since ${base:0:12} are not formatted as .clang-format says;" >&2
echo "  'git clang-format $base' formats them in place" >&2
exit 1
