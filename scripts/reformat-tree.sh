#!/usr/bin/env bash
# Lays out every C++ source of the tree as .clang-format says, in one commit of its own, and
# lists that commit in .git-blame-ignore-revs (a second, small commit) so that
# `git blame` passes over it:
#   git config blame.ignoreRevsFile .git-blame-ignore-revs
# Run it on main once the branches of the moment have landed: every open branch conflicts
# with it. It stops on a tree with uncommitted changes. The reformat changes layout only;
# build and run the tests after it before pushing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "reformat-tree: commit or stash the changes first" >&2
  exit 1
fi
command -v clang-format >/dev/null || { echo "reformat-tree: clang-format is not installed" >&2; exit 1; }
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format -i --style=file
if [ -z "$(git status --porcelain --untracked-files=no)" ]; then
  echo "reformat-tree: the tree is formatted already"
  exit 0
fi
git commit -q -a -m "Lay out every C++ source as .clang-format says

Layout only: no token changes. Listed in .git-blame-ignore-revs, so that git blame passes over it."
rev=$(git rev-parse HEAD)
if [ ! -f .git-blame-ignore-revs ]; then
  echo "# Commits that only change layout; git config blame.ignoreRevsFile .git-blame-ignore-revs" > .git-blame-ignore-revs
fi
echo "$rev" >> .git-blame-ignore-revs
git add .git-blame-ignore-revs
git commit -q -m "List the tree's reformat in .git-blame-ignore-revs"
echo "reformat-tree: reformatted in $rev; $(git show --shortstat --format= "$rev" | sed 's/^ //')"
