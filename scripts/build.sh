#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh app    -> build/app  (the client, optimised)
#   scripts/build.sh test   -> build/test (client, tests and sanitizers; the benchmarks are
#                              compiled there too, so that none stops building unseen;
#                              sources compile in unity batches, about 40% less compile time,
#                              and the code under main/, tests/ and bench/ without the
#                              optimiser, which takes two thirds of its compile time; with
#                              clang's libFuzzer the libraries also carry the fuzzer's
#                              coverage instrumentation, so the fuzz targets link them:
#                              scripts/fuzz.sh builds those here when it runs)
#   scripts/build.sh bench  -> build/bench (optimised, with the benchmarks)
#   scripts/build.sh tsan [target...] -> build/tsan (client and tests under ThreadSanitizer;
#                                        only the named targets when any are given; unity
#                                        batches and unoptimised cold code as in build/test:
#                                        on two cores the playback and network suites build
#                                        in 13 min instead of 21, and the races they hunt
#                                        are in the media engine and libraries, which stay
#                                        optimised)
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
  test)  flags=(-DCMAKE_BUILD_TYPE=Debug -DULVO_BUILD_TESTS=ON -DULVO_BUILD_BENCH=ON -DULVO_SANITIZE=ON -DULVO_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DULVO_COLD_FLAGS=-O0) ;;
  bench) flags=(-DCMAKE_BUILD_TYPE=Release -DULVO_BUILD_BENCH=ON) ;;
  tsan)  flags=(-DCMAKE_BUILD_TYPE=Debug -DULVO_BUILD_TESTS=ON -DULVO_TSAN=ON -DULVO_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DULVO_COLD_FLAGS=-O0) ;;
  *) echo "usage: $0 app|test|bench|tsan [target...]" >&2; exit 2 ;;
esac
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# The sanitizer trees build with clang when it is there: with its precompiled headers they
# build in about half of GCC's time, and its sanitizers check more (misaligned upcasts,
# enum values out of range).
if [ "$kind" = test ] || [ "$kind" = tsan ]; then
  if command -v clang >/dev/null 2>&1 && command -v clang++ >/dev/null 2>&1; then
    flags+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    # Without libFuzzer the test tree has no fuzz targets.
    if [ "$kind" = test ]; then
      if "$top/scripts/have-libfuzzer.sh" >/dev/null; then
        flags+=(-DULVO_FUZZ=ON)
      else
        flags+=(-DULVO_FUZZ=OFF)
      fi
    fi
  fi
fi
dir="$top/build/$kind"
# A tree configured earlier with another compiler is configured afresh.
if [ -f "$dir/CMakeCache.txt" ]; then
  want=$(printf '%s\n' "${flags[@]}" | sed -n 's/^-DCMAKE_CXX_COMPILER=//p')
  have=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
  if [ -n "$want" ] && [ "$(basename "$have")" != "$want" ]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
fi
# Extra configure arguments, e.g. ULVO_CMAKE_ARGS=-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON so that
# several worktrees share ccache's objects (a precompiled header differs with each path).
read -r -a extra <<<"${ULVO_CMAKE_ARGS:-}"
cmake -S "$top" -B "$dir" -G Ninja "${flags[@]}" "${extra[@]}" >/dev/null
jobs=${ULVO_JOBS:-$(nproc)}
cmake --build "$dir" -j "$jobs" "${targets[@]}"
