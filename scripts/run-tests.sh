#!/usr/bin/env bash
# Installs what is missing, builds the client, every test and every benchmark (compiled, not
# run) with sanitizers, checks that every source compiles on its own, runs all tests, and
# runs the playback and network suites again under ThreadSanitizer.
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
  "$top/scripts/check-includes.py"
fi
"$top/scripts/build.sh" test
# Each stage runs whatever the one before found, so that one run shows every failure.
failed=()
# The test tree compiles in unity batches, where a file missing an include may still build:
# each source the change brings in is compiled once more on its own (syntax only, without
# the precompiled header; the whole tree at about 6 s a file would not fit the run).
"$top/scripts/check-standalone.py" "$top/build/test" --changed || failed+=("standalone compile check")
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
ctest --output-on-failure -j "${ULVO_JOBS:-$jobs}" "$@" || failed+=("tests")
# CI's disk may be shared and nearly full: in CI each tree is emptied once its stage has run
# (its test logs stay), so that the three trees never take the disk at once (about 13 GB).
free_tree() {
  if [ "${CI:-}" = "true" ]; then
    find "$1" -mindepth 1 -maxdepth 1 ! -name Testing -exec rm -rf {} +
    echo "freed $1; disk now: $(df -h "$top" | awk 'NR == 2 { print $4 " free" }')"
  fi
}
cd "$top"
free_tree "$top/build/test"
# The playback suites race a section's release, a slow open's stop and a timeline seek
# against pool threads, the network suite its reply threads; AddressSanitizer sees none of
# those races, so these three run once more in the ThreadSanitizer tree (on two cores about
# 13 min to build from nothing and 3 min to run).
tsan_suites=(test_recplayer test_timeline test_network)
if "$top/scripts/build.sh" tsan "${tsan_suites[@]}"; then
  cd "$top/build/tsan"
  # Each suite has an entry per test class ("test_timeline.TestSectionView"), or one under its
  # own name; finding none is a failure, not a pass.
  pattern="^($(IFS='|'; echo "${tsan_suites[*]}"))(\\..*)?\$"
  ctest --output-on-failure --no-tests=error -j "${ULVO_JOBS:-$jobs}" -R "$pattern" ||
    failed+=("ThreadSanitizer suites")
  cd "$top"
  free_tree "$top/build/tsan"
else
  failed+=("ThreadSanitizer build")
fi
# CI also fuzzes the parsers for a bounded time (skipped without clang); set
# ULVO_FUZZ_RUN=1 to do the same locally.
if [ "${CI:-}" = "true" ] || [ "${ULVO_FUZZ_RUN:-}" = "1" ]; then
  "$top/scripts/fuzz.sh" "${ULVO_FUZZ_SECONDS:-25}" || failed+=("fuzzing")
fi
if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
