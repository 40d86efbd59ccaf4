// Linked into every executable of a ThreadSanitizer build (ULVO_TSAN) only.
//
// Qt is not built for ThreadSanitizer, and QMutex locks and unlocks out of line in
// libQt5Core on a futex, so TSan never learns that two accesses of ours were ordered
// by one of our own mutexes and reports every such pair as a race. These definitions
// take the place of Qt's exported lock functions for the calls our code makes (Qt's
// own internal calls stay bound inside the library), forward to Qt's originals and
// tell TSan of the order: a release before each unlock, an acquire after each lock.
//
// Queued signals and posted events cross threads through Qt's event queues, whose
// lock TSan does not see either. Every emission, posted event and queued invocation
// made by our code releases one process-wide sync address, and every event Qt
// delivers (its event-notify hook runs first in every thread) acquires it. That
// orders more than Qt strictly does, so a race ordered only by an unrelated event
// can go unseen; it never reports a race that is not there.
//
// A QThread ends detached, and QThread::wait learns of its end under Qt's own lock:
// an event loop run by our code releases the thread object when it returns, and a
// wait that saw the thread end acquires it.
#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QThread>
#include <QWaitCondition>

#include "TsanOriginal.h"
#include <sanitizer/tsan_interface.h>

namespace {
char g_eventOrder;

bool AcquireEventOrder(void**)
{
    __tsan_acquire(&g_eventOrder);
    return false; // the event goes on to its receiver as usual
}

const bool g_eventHookInstalled = QInternal::registerCallback(QInternal::EventNotifyCallback, &AcquireEventOrder);
} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto original = Original<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    original(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto original = Original<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = original(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto original = Original<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    original(this);
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    static const auto original =
        Original<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = original(this, mutex, time);
    __tsan_acquire(mutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    static const auto original = Original<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = original(this, mutex, deadline);
    __tsan_acquire(mutex);
    return woken;
}

void QReadWriteLock::lockForRead()
{
    static const auto original = Original<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    original(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto original = Original<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    original(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const auto original = Original<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = original(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    static const auto original = Original<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = original(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto original = Original<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = original(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto original = Original<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = original(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    static const auto original = Original<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    original(this);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex, void** argv)
{
    static const auto original =
        Original<void (*)(QObject*, const QMetaObject*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    (void)g_eventHookInstalled;
    __tsan_release(&g_eventOrder);
    original(sender, meta, localSignalIndex, argv);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    static const auto original =
        Original<void (*)(QObject*, int, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(&g_eventOrder);
    original(sender, signalOffset, localSignalIndex, argv);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    static const auto original = Original<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(&g_eventOrder);
    const bool invoked = original(object, slot, type, ret);
    // A blocking call comes back once the other thread has run it.
    __tsan_acquire(&g_eventOrder);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3,
                               QGenericArgument a4, QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                               QGenericArgument a8, QGenericArgument a9)
{
    using Fn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const auto original = Original<Fn>(
        "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgument"
        "S7_S7_S7_S7_S7_S7_S7_S7_S7_");
    __tsan_release(&g_eventOrder);
    return original(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    static const auto original =
        Original<void (*)(QObject*, QEvent*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&g_eventOrder);
    original(receiver, event, priority);
}

void QObject::deleteLater()
{
    static const auto original = Original<void (*)(QObject*)>("_ZN7QObject11deleteLaterEv");
    __tsan_release(&g_eventOrder);
    original(this);
}

int QThread::exec()
{
    static const auto original = Original<int (*)(QThread*)>("_ZN7QThread4execEv");
    const int code = original(this);
    __tsan_release(this);
    return code;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto original = Original<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = original(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto original = Original<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = original(this, time);
    if (ended)
        __tsan_acquire(this);
    return ended;
}
