#!/usr/bin/env bash
# Installs what is missing, builds the client, every test and every benchmark (compiled, not
# run) with sanitizers, checks that every source compiles on its own, runs all tests, fuzzes
# the parsers (in CI), and runs the playback and network suites again under ThreadSanitizer.
# Each stage prints a line with its seconds, and the run ends with all of them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run_started=$(date +%s)
ULVO_STAGE_LOG=$(mktemp)
export ULVO_STAGE_LOG
trap 'rm -f "$ULVO_STAGE_LOG"' EXIT
stage_started=$run_started
stage_done() {
  local now seconds_taken
  now=$(date +%s)
  seconds_taken=$((now - stage_started))
  echo "stage: $1: ${seconds_taken} s"
  echo "$1|${seconds_taken}" >>"$ULVO_STAGE_LOG"
  stage_started=$now
}
print_stages() {
  echo "stages (seconds):"
  while IFS='|' read -r name seconds_taken; do
    printf '  %6s  %s\n' "$seconds_taken" "$name"
  done <"$ULVO_STAGE_LOG"
  printf '  %6s  %s\n' "$(($(date +%s) - run_started))" "the whole run"
}
"$top/scripts/install-deps.sh"
# Everything the end-to-end tests use (ffmpeg, GStreamer's RTSP server, Xvfb) is installed
# now: a test that finds a tool missing fails instead of skipping.
export ULVO_REQUIRE_TOOLS=1
stage_done "install"
# CI first checks the layout and names of the lines its change touches (seconds, before the build).
if [ "${CI:-}" = "true" ] || [ "${ULVO_CHECK_FORMAT:-}" = "1" ]; then
  "$top/scripts/check-format.sh"
  "$top/scripts/check-naming.py"
  "$top/scripts/check-includes.py"
  stage_done "format, naming and include checks"
fi
"$top/scripts/build.sh" test
stage_done "test tree built"
# Each stage runs whatever the one before found, so that one run shows every failure.
failed=()
# The test tree compiles in unity batches, where a file missing an include may still build:
# each source the change brings in is compiled once more on its own (syntax only, without
# the precompiled header; the whole tree at 2 to 6 s a file would not fit the run), and so
# is each unchanged source that includes a file the change touches, for as long as the
# check allows (scripts/check-standalone.py).
"$top/scripts/check-standalone.py" "$top/build/test" --changed || failed+=("standalone compile check")
stage_done "standalone compile check"
# The names on the changed lines, by clang-tidy's naming rule (it reads the built tree's
# compile commands and generated headers; only the changed files are parsed).
"$top/scripts/check-tidy.sh" || failed+=("naming check of changed lines (clang-tidy)")
stage_done "naming check of changed lines"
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
stage_done "tests"
cd "$top"
# CI's disk may be shared and nearly full: in CI each tree is emptied once its stage has run
# (its test logs stay), so that the trees never take the disk at once.
in_ci() { [ "${CI:-}" = "true" ]; }
free_tree() {
  if in_ci; then
    find "$1" -mindepth 1 -maxdepth 1 ! -name Testing -exec rm -rf {} +
    echo "freed $1; disk now: $(df -h "$top" | awk 'NR == 2 { print $4 " free" }')"
  fi
}
# CI also fuzzes the parsers for a bounded time (skipped without clang's libFuzzer); set
# ULVO_FUZZ_RUN=1 to do the same locally. The fuzz targets link the test tree's libraries,
# so in CI the test and benchmark executables, whose run is over, make room for them first.
if in_ci || [ "${ULVO_FUZZ_RUN:-}" = "1" ]; then
  if in_ci; then
    find "$top/build/test" -path "$top/build/test/Testing" -prune -o -type f -perm -u+x \
      \( -name 'test_*' -o -name 'bench_*' -o -name tarnclient -o -name ulvo_gallery \) -print0 | xargs -0 -r rm -f
    echo "freed the test tree's executables; disk now: $(df -h "$top" | awk 'NR == 2 { print $4 " free" }')"
  fi
  "$top/scripts/fuzz.sh" || failed+=("fuzzing")
  # fuzz.sh gives its build and its runs a line each.
  stage_started=$(date +%s)
fi
free_tree "$top/build/test"
# The playback suites race a section's release, a slow open's stop and a timeline seek
# against pool threads, the network suite its reply threads; AddressSanitizer sees none of
# those races, so these three run once more in the ThreadSanitizer tree (on two cores about
# 2 min to build from nothing and 1 min to run).
tsan_suites=(test_recplayer test_timeline test_network)
if "$top/scripts/build.sh" tsan "${tsan_suites[@]}"; then
  stage_done "ThreadSanitizer tree built"
  cd "$top/build/tsan"
  # Each suite has an entry per test class ("test_timeline.TestSectionView"), or one under its
  # own name; finding none is a failure, not a pass.
  pattern="^($(IFS='|'; echo "${tsan_suites[*]}"))(\\..*)?\$"
  ctest --output-on-failure --no-tests=error -j "${ULVO_JOBS:-$jobs}" -R "$pattern" ||
    failed+=("ThreadSanitizer suites")
  stage_done "ThreadSanitizer suites"
  cd "$top"
  free_tree "$top/build/tsan"
else
  failed+=("ThreadSanitizer build")
  stage_done "ThreadSanitizer tree built (failed)"
fi
print_stages
if [ ${#failed[@]} -gt 0 ]; then
  # A red run explains itself at its end: each failed test with its FAIL! lines and their
  # locations (or the end of its output), read from ctest's logs, which CI keeps.
  for stage in "${failed[@]}"; do
    case "$stage" in
      tests) python3 "$top/scripts/test_failures.py" "$top/build/test" --title "tests" || true ;;
      "ThreadSanitizer suites")
        python3 "$top/scripts/test_failures.py" "$top/build/tsan" --title "$stage" || true ;;
    esac
  done
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
