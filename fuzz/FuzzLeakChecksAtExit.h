#pragma once
#include <vector>

// For a target whose state outlives its inputs (windows made once, a script engine): libFuzzer
// checks for leaks after every input that ends with more allocations than frees, scanning the
// whole heap, and with such state nearly every input does, without leaking anything. Such a
// target includes this header, which turns those checks off; LeakSanitizer's check when the
// process ends still runs, so a leak is still found, only not tied to the input that made it.
// A -detect_leaks=1 given on the command line still wins, coming later.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<char*> args(*argv, *argv + *argc);
    static char noChecksAfterInputs[] = "-detect_leaks=0";
    args.insert(args.begin() + 1, noChecksAfterInputs);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}
