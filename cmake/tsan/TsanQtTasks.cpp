// Linked into every executable of a ThreadSanitizer build (ULVO_TSAN) only, beside
// TsanQtLocks.cpp, for two more hand-overs that Qt makes under its own locks.
//
// A thread's finished() handlers run on that thread after its event loop returned, and
// QThread::wait learns of the thread's end after them: a handler connected last, when
// our code starts the thread, releases the thread object that the wait acquires.
//
// A function started on a thread pool acquires what the start released before it runs.
//
// QtConcurrent::run gives its task to the thread pool and takes the result back through
// the future's private state: the pool start releases one process-wide address that the
// task's first call (isCanceled) acquires, and whatever a task reports (results, end,
// the last reference) releases another that the waits and the last reference acquire.
// Both order more than Qt strictly does; neither reports a race that is not there.
#include <QFutureInterfaceBase>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <functional>

#include "TsanOriginal.h"
#include <sanitizer/tsan_interface.h>

namespace {
char g_taskStart;
char g_taskReport;
} // namespace

void QThread::start(QThread::Priority priority)
{
    static const auto original = Original<void (*)(QThread*, QThread::Priority)>("_ZN7QThread5startENS_8PriorityE");
    static const char* const kMarked = "_ulvoTsanFinished";
    if (!property(kMarked).isValid()) {
        setProperty(kMarked, true);
        connect(
            this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    }
    original(this, priority);
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    static const auto original =
        Original<void (*)(QThreadPool*, QRunnable*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(&g_taskStart);
    original(this, runnable, priority);
}

// A plain function handed to the pool has no future: it acquires the start itself.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    static const auto original =
        Original<void (*)(QThreadPool*, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    // The wrapper is made before the release, so that its own copy of the function is ordered too.
    std::function<void()> wrapper = [function = std::move(functionToRun)] {
        __tsan_acquire(&g_taskStart);
        function();
    };
    __tsan_release(&g_taskStart);
    original(this, std::move(wrapper), priority);
}

bool QFutureInterfaceBase::isCanceled() const
{
    static const auto original =
        Original<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    const bool canceled = original(this);
    __tsan_acquire(&g_taskStart);
    return canceled;
}

void QFutureInterfaceBase::reportResultsReady(int beginIndex, int endIndex)
{
    static const auto original =
        Original<void (*)(QFutureInterfaceBase*, int, int)>("_ZN20QFutureInterfaceBase18reportResultsReadyEii");
    __tsan_release(&g_taskReport);
    original(this, beginIndex, endIndex);
}

void QFutureInterfaceBase::reportFinished()
{
    static const auto original =
        Original<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(&g_taskReport);
    original(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto original =
        Original<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    original(this);
    __tsan_acquire(&g_taskReport);
}

void QFutureInterfaceBase::waitForResult(int resultIndex)
{
    static const auto original =
        Original<void (*)(QFutureInterfaceBase*, int)>("_ZN20QFutureInterfaceBase13waitForResultEi");
    original(this, resultIndex);
    __tsan_acquire(&g_taskReport);
}

bool QFutureInterfaceBase::isFinished() const
{
    static const auto original =
        Original<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = original(this);
    if (finished)
        __tsan_acquire(&g_taskReport);
    return finished;
}

// The last of the future's references frees the results, on whichever side lets go last.
bool QFutureInterfaceBase::derefT() const
{
    static const auto original = Original<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase6derefTEv");
    __tsan_release(&g_taskReport);
    const bool referenced = original(this);
    __tsan_acquire(&g_taskReport);
    return referenced;
}
