#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh app    -> build/app  (the client, optimised)
#   scripts/build.sh test   -> build/test (client, tests and sanitizers)
#   scripts/build.sh bench  -> build/bench (optimised, with the benchmarks)
#   scripts/build.sh tsan [target...] -> build/tsan (client and tests under ThreadSanitizer;
#                                        only the named targets when any are given)
# Run tests of the tsan tree with ctest as usual: tests/run-isolated.sh points
# ThreadSanitizer at tests/tsan.supp (Qt's own locks are invisible to it).
set -euo pipefail
kind=${1:-app}
top=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$top"
# Worktrees of one repository share cached objects: the build folder's own path stays out of the hash.
export CCACHE_NOHASHDIR=true
case "$kind" in
  app)   flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  test)  flags=(-DCMAKE_BUILD_TYPE=Debug -DULVO_BUILD_TESTS=ON -DULVO_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1") ;;
  bench) flags=(-DCMAKE_BUILD_TYPE=Release -DULVO_BUILD_BENCH=ON) ;;
  tsan)  flags=(-DCMAKE_BUILD_TYPE=Debug -DULVO_BUILD_TESTS=ON -DULVO_TSAN=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1") ;;
  *) echo "usage: $0 app|test|bench|tsan [target...]" >&2; exit 2 ;;
esac
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
dir="$top/build/$kind"
cmake -S "$top" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
jobs=${ULVO_JOBS:-$(nproc)}
cmake --build "$dir" -j "$jobs" "${targets[@]}"
