#!/usr/bin/env bash
# Builds the fuzz targets in the test tree (build/test: its libraries carry the fuzzer's
# coverage instrumentation, so only the targets' own sources compile and each target links
# the objects the tests use) and runs each for a bounded time, starting from the seeds in
# fuzz/corpus/<name>; the runs' corpora, logs and failing inputs go to build/fuzz. Skipped,
# with a note, without clang's libFuzzer.
#   scripts/fuzz.sh [seconds per target]
# Without seconds (or ULVO_FUZZ_SECONDS) each target runs 25 s, or less on a machine of few
# cores, where the runs share ten minutes of the cores (at least 5 s a target): each target's
# start (Qt, its seeds) takes about 7 s beside its fuzzing, so on two cores 84 targets fuzz
# 7 s each and take about 10 minutes instead of 15, and every target still runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${ULVO_FUZZ_SECONDS:-}}
if ! why=$("$top/scripts/have-libfuzzer.sh"); then
  echo "fuzz: $why, fuzzing skipped"
  exit 0
fi
tree="$top/build/test"
dir="$top/build/fuzz"
jobs=${ULVO_JOBS:-$(nproc)}
# A line per half, as the test command prints one per stage (and adds to its summary).
stage_done() {
  local seconds_taken=$(($(date +%s) - $2))
  echo "stage: $1: ${seconds_taken} s"
  if [ -n "${ULVO_STAGE_LOG:-}" ]; then echo "$1|${seconds_taken}" >>"$ULVO_STAGE_LOG"; fi
}
# Each fuzz executable holds most of the client, instrumented: its link takes about 750 MB,
# so the links running at once are as many as 1.5 GB each of the memory now available
# allows.
avail_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 0)
links=$(( avail_mb / 1500 ))
[ "$links" -lt 1 ] && links=1
[ "$links" -gt "$jobs" ] && links=$jobs
# A leak an input causes is caught after that input (libFuzzer checks each input whose
# allocations outlive it). The check at the process's end is left out: a target keeps its
# application and widgets in statics for the whole run, and what Qt still holds of them
# (fonts, thread storage) as the statics go, in whatever order, is not the code under test.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0:leak_check_at_exit=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
names=()
for seeds in "$top"/fuzz/corpus/*/; do
  names+=("$(basename "$seeds")")
done
if [ -z "$seconds" ] && [ ${#names[@]} -gt 0 ]; then
  seconds=$(( 600 * jobs / ${#names[@]} - 7 ))
  [ "$seconds" -gt 25 ] && seconds=25
  [ "$seconds" -lt 5 ] && seconds=5
fi
started=$(date +%s)
# One build for every target, so that what they share is built in parallel once; in a test
# tree built before, only the targets' own sources and links are left.
if ! ULVO_CMAKE_ARGS="${ULVO_CMAKE_ARGS:-} -DULVO_LINK_JOBS=$links" "$top/scripts/build.sh" test "${names[@]/#/fuzz_}"; then
  # A compiler or linker ended by a signal is most often the machine running out of disk
  # or memory: say what was left of both.
  echo "fuzz: the build failed ($jobs jobs, $links links at once); disk and memory now:"
  df -h "$tree" /tmp 2>/dev/null || true
  grep -E '^(MemTotal|MemAvailable):' /proc/meminfo 2>/dev/null || true
  exit 1
fi
stage_done "fuzz targets built" "$started"

# The targets run side by side, as many at a time as there are jobs; each one's output
# is shown once it ends, and any failure fails the run.
mkdir -p "$dir/artifacts" "$dir/logs"
# A unit that runs over 20 s counts as a hang. The first unit of a target also starts Qt (locale,
# fonts), which has taken over 10 s on a busy machine.
run_one() {
  local name=$1 target="fuzz_$1"
  local work="$dir/corpus/$name"
  mkdir -p "$work"
  QT_QPA_PLATFORM=offscreen "$tree/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -artifact_prefix="$dir/artifacts/$target-" -print_final_stats=1 "$work" "$top/fuzz/corpus/$name/" \
    > "$dir/logs/$target.log" 2>&1
}
started=$(date +%s)
pids=()
failed=0
failures=()
finish() {
  local pid=$1 name=$2
  local status=ok
  wait "$pid" || { status=FAILED; failed=1; failures+=("$name"); }
  echo "fuzz: fuzz_$name ${status} after ${seconds}s"
  tail -n 40 "$dir/logs/fuzz_$name.log"
}
running=()
for name in "${names[@]}"; do
  if [ ${#pids[@]} -ge "$jobs" ]; then
    finish "${pids[0]}" "${running[0]}"
    pids=("${pids[@]:1}")
    running=("${running[@]:1}")
  fi
  echo "fuzz: fuzz_$name for ${seconds}s"
  run_one "$name" &
  pids+=($!)
  running+=("$name")
done
for i in "${!pids[@]}"; do
  finish "${pids[$i]}" "${running[$i]}"
done
stage_done "fuzzing (${#names[@]} targets, ${seconds} s each, ${jobs} at a time)" "$started"
# A CI log keeps only its last lines: the failures are repeated last, with the input that
# failed (under build/fuzz/artifacts) and the report's first lines.
for name in "${failures[@]}"; do
  echo "fuzz: fuzz_$name FAILED; inputs kept: $(ls "$dir/artifacts" | grep "^fuzz_$name-" | tr '\n' ' ')"
  grep -m 1 -A 25 -E "^==[0-9]+==|runtime error|ERROR: libFuzzer|Sanitizer" "$dir/logs/fuzz_$name.log" || tail -n 25 "$dir/logs/fuzz_$name.log"
  for input in "$dir/artifacts/fuzz_$name-"*; do
    [ -f "$input" ] && echo "fuzz: input $(basename "$input") as base64: $(head -c 3000 "$input" | base64 -w 0)"
  done
done
[ "$failed" = 0 ] && echo "fuzz: every target ran clean"
exit "$failed"
