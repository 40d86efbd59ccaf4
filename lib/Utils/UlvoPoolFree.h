#pragma once
#include <QThreadPool>

#include <memory>
#include <utility>
#include <vector>

// Keeps what FreeOnPoolThread is given on the thread that made it, while it lasts, to be freed
// by Free() on that thread. For a thread that runs at a background weight: a pool thread it
// started would inherit that weight and run the user's pool work (a playback's start, a seek)
// behind everything else. One thread's own.
class UlvoThreadKeptGarbage
{
public:
    UlvoThreadKeptGarbage() : m_previous(std::exchange(Current(), this)) {}
    ~UlvoThreadKeptGarbage()
    {
        Current() = m_previous;
        Free();
    }
    UlvoThreadKeptGarbage(const UlvoThreadKeptGarbage&) = delete;
    UlvoThreadKeptGarbage& operator=(const UlvoThreadKeptGarbage&) = delete;

    void Keep(std::shared_ptr<void> garbage) { m_garbage.push_back(std::move(garbage)); }
    void Free() { std::vector<std::shared_ptr<void>>().swap(m_garbage); }
    // The calling thread's, or null.
    static UlvoThreadKeptGarbage* OfThisThread() { return Current(); }

private:
    static UlvoThreadKeptGarbage*& Current()
    {
        thread_local UlvoThreadKeptGarbage* current = nullptr;
        return current;
    }

    std::vector<std::shared_ptr<void>> m_garbage;
    UlvoThreadKeptGarbage* m_previous;
};

// Frees a large value (a reply of 100,000 rows, a list window's records) on a pool thread,
// so that the thread that lets go of it, the GUI's or the network's, goes on at once. The
// value must be this call's alone: nothing else may point into it once it is handed over.
// Callable from any thread; a thread that keeps its garbage (UlvoThreadKeptGarbage) frees it
// itself later.
template <typename T>
void FreeOnPoolThread(T value)
{
    auto garbage = std::make_shared<T>(std::move(value));
    if (UlvoThreadKeptGarbage* kept = UlvoThreadKeptGarbage::OfThisThread()) {
        kept->Keep(std::move(garbage));
        return;
    }
    QThreadPool::globalInstance()->start([garbage = std::move(garbage)]() mutable { garbage.reset(); });
}
