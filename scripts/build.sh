#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh app    -> build/app  (the client, optimised)
#   scripts/build.sh test   -> build/test (client, tests and sanitizers)
#   scripts/build.sh bench  -> build/bench (optimised, with the benchmarks)
set -euo pipefail
kind=${1:-app}
top=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$top"
case "$kind" in
  app)   flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  test)  flags=(-DCMAKE_BUILD_TYPE=Debug -DULVO_BUILD_TESTS=ON -DULVO_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1") ;;
  bench) flags=(-DCMAKE_BUILD_TYPE=Release -DULVO_BUILD_BENCH=ON) ;;
  *) echo "usage: $0 app|test|bench" >&2; exit 2 ;;
esac
dir="$top/build/$kind"
cmake -S "$top" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
jobs=${ULVO_JOBS:-$(nproc)}
cmake --build "$dir" -j "$jobs"
