#pragma once
#include <QThreadPool>

#include <memory>
#include <utility>

// Frees a large value (a reply of 100,000 rows, a list window's records) on a pool thread,
// so that the thread that lets go of it, the GUI's or the network's, goes on at once. The
// value must be this call's alone: nothing else may point into it once it is handed over.
// Callable from any thread.
template <typename T>
void FreeOnPoolThread(T value)
{
    auto garbage = std::make_shared<T>(std::move(value));
    QThreadPool::globalInstance()->start([garbage = std::move(garbage)]() mutable { garbage.reset(); });
}
