#pragma once
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

// Creation of a process-wide singleton on first use.
//
// Each singleton keeps its instance pointer and its own non-recursive creation
// lock side by side as static objects. The fast path reads the pointer with
// acquire ordering and takes no lock; only a caller that finds it empty locks,
// tests again and builds the instance, which is published with release ordering
// once it is complete, so a reader never sees a half-built object. The lock is
// held only for the second test and the creation, never while the instance is
// used. `make` runs at most once per process and must not ask for the same
// singleton again (the lock is not recursive).
template <typename T, typename Make>
T* GetOrCreateUnderLock(std::atomic<T*>& instance, QMutex& creationLock, Make&& make)
{
    T* existing = instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    QMutexLocker locker(&creationLock);
    existing = instance.load(std::memory_order_relaxed);
    if (!existing) {
        existing = make();
        instance.store(existing, std::memory_order_release);
    }
    return existing;
}

template <typename T>
T* GetOrCreateUnderLock(std::atomic<T*>& instance, QMutex& creationLock)
{
    return GetOrCreateUnderLock(instance, creationLock, [] { return new T; });
}
