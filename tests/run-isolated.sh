#!/usr/bin/env bash
# Runs one test executable headless, in fresh HOME and XDG folders that are removed afterwards,
# so that settings, logs and autostart files never touch the real user's.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/ulvo-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home/Desktop" "$root/config" "$root/data" "$root/cache" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime" XDG_DESKTOP_DIR="$root/home/Desktop"
export TMPDIR="$root"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
here=$(dirname "$(readlink -f "$0")")
# A sanitizer report ends the run with a failing exit code.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=23:strict_string_checks=1:detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=24${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Only a ThreadSanitizer build reads this; a report there fails the test too.
export TSAN_OPTIONS="suppressions=$here/tsan.supp:halt_on_error=0:exitcode=25:second_deadlock_stack=1:history_size=4${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$root"
"$@"
