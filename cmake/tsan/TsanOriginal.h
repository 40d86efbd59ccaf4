// ThreadSanitizer build only: the Qt function a stand-in of ours replaces, found in the
// library that follows this executable in lookup order.
#pragma once
#include <dlfcn.h>

template <class Fn>
Fn Original(const char* symbol)
{
    void* found = dlsym(RTLD_NEXT, symbol);
    if (!found)
        __builtin_trap();
    return reinterpret_cast<Fn>(found);
}
