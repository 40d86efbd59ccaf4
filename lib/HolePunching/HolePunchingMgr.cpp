#include "lib/HolePunching/HolePunchingMgr.h"

#include "lib/HolePunching/HolePunchingWorker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent>

namespace {
QAtomicPointer<HolePunchingMgr> instance;
QMutex instanceMutex;

#define MGR_LOG(...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG, __VA_ARGS__)
}

HolePunchingMgr* HolePunchingMgr::Instance()
{
    HolePunchingMgr* current = instance.loadAcquire();
    if (current)
        return current;
    QMutexLocker lock(&instanceMutex);
    current = instance.loadAcquire();
    if (!current) {
        current = new HolePunchingMgr;
        // First used perhaps from a pool thread: the manager belongs to the main thread.
        if (QCoreApplication::instance())
            current->moveToThread(QCoreApplication::instance()->thread());
        instance.storeRelease(current);
    }
    return current;
}

void HolePunchingMgr::Connect(bool blHttps, const QString& serverId, const QString& hbExternalIp, int hbUdpPunchPort)
{
    MGR_LOG("HolePunchingMgr Connect() start... blHttps=[%d]", blHttps);
    Disconnect();
    {
        QMutexLocker lock(&m_mutex);
        m_thread = new QThread;
        m_worker = new HolePunchingWorker(blHttps, serverId, hbExternalIp, hbUdpPunchPort);
        m_worker->MarkPunching();
        m_worker->moveToThread(m_thread);
        HolePunchingWorker* worker = m_worker;
        connect(m_thread, &QThread::started, worker, [worker] { worker->Run(); });
        m_thread->start(QThread::InheritPriority);
    }
    MGR_LOG("HolePunchingMgr Connect() end!");
}

void HolePunchingMgr::Disconnect()
{
    QMutexLocker lock(&m_mutex);
    MGR_LOG("HolePunchingMgr Disconnect() start...");
    HolePunchingWorker* worker = m_worker;
    m_worker = nullptr;
    if (worker) {
        worker->Stop();
        MGR_LOG("m_pWorker Stop() done!");
    }
    if (m_thread) {
        m_thread->quit();
        MGR_LOG("m_pThread quit() done!");
        m_thread->wait();
        MGR_LOG("m_pThread wait() done!");
    }
    // Both go once the thread has ended, whatever thread this is: nothing of them is
    // left to run, and a pool thread would have no event loop to delete them later.
    delete worker;
    delete m_thread;
    m_thread = nullptr;
    MGR_LOG("HolePunchingMgr Disconnect() end!");
}

void HolePunchingMgr::DisconnectInBackground()
{
    QMutexLocker lock(&m_backgroundMutex);
    m_background = QtConcurrent::run([this] { Disconnect(); });
}

void HolePunchingMgr::GetStatus(int& status, int& port)
{
    QMutexLocker lock(&m_mutex);
    if (m_worker)
        m_worker->GetStatus(status, port);
}

void HolePunchingMgr::Shutdown()
{
    HolePunchingMgr* current = instance.loadAcquire();
    if (!current)
        return;
    {
        QMutexLocker lock(&current->m_backgroundMutex);
        current->m_background.waitForFinished();
    }
    current->Disconnect();
}
