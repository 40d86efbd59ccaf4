#pragma once
#include <QCoreApplication>
#include <QThread>

// Tile widgets may only be touched on the GUI thread; a call from another thread is a
// program error and ends the program with the function's name.
#define ULVO_REQUIRE_GUI_THREAD(function)                                                                              \
    do {                                                                                                               \
        if (QThread::currentThread() != QCoreApplication::instance()->thread())                                        \
            qFatal("[%s:%d - %s] Calling this function inside main thread is not safe.", __FILE__, __LINE__,           \
                   function);                                                                                          \
    } while (0)
