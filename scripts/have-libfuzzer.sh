#!/usr/bin/env bash
# Exits 0 when clang++ can build a libFuzzer target with AddressSanitizer (libFuzzer ships
# with clang's runtime package); otherwise says what is missing and exits 1.
set -uo pipefail
if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "clang not found"
  exit 1
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "clang has no libFuzzer runtime"
  exit 1
fi
exit 0
