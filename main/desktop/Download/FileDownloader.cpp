/*
 * Runs one download worker on a thread of its own and relays its signals to the owner. Start
 * launches the thread and posts the worker's Start to it. An end or pause status coming back stops
 * the thread before it is passed on, so a paused task can be started again with a new offset.
 */
#include "main/desktop/Download/FileDownloader.h"

#include "main/desktop/Download/FileDownloadWorker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>

FileDownloader::FileDownloader(const DownloadTaskInfo& task, QObject* parent)
    : QObject(parent), m_worker(new FileDownloadWorker(task))
{
    // Signals crossing threads are queued, which needs their argument types registered with Qt.
    RegisterDownloadMetaTypes();
    m_worker->moveToThread(&m_thread);
    connect(m_worker.data(), &FileDownloadWorker::SigStatusChanged, this, &FileDownloader::HandleStatusChanged);
    connect(m_worker.data(), &FileDownloadWorker::SigDownloadProgress, this, &FileDownloader::SigDownloadProgress);
    connect(m_worker.data(), &FileDownloadWorker::SigFileSizeChanged, this, &FileDownloader::SigFileSizeChanged);
    connect(m_worker.data(), &FileDownloadWorker::SigFileNameChanged, this, &FileDownloader::SigFileNameChanged);
    connect(m_worker.data(), &FileDownloadWorker::SigFailReason, this, &FileDownloader::SigFailReason);
}

FileDownloader::~FileDownloader()
{
    // The worker may only be deleted once its thread has ended, as its destructor deletes the
    // network handler.
    StopThread();
    m_worker.reset();
}

void FileDownloader::StopThread()
{
    m_thread.quit();
    m_thread.wait();
}

void FileDownloader::Start(qint64 offset)
{
    // Set by a plain call, so it must precede the thread's start.
    m_worker->SetStartOffset(offset);
    m_thread.start(QThread::InheritPriority);
    QTimer::singleShot(0, m_worker.data(), &FileDownloadWorker::Start);
}

// With no event loop running, a queued call would not be delivered; the direct one emits its
// status before returning.
void FileDownloader::CallWorker(const char* method, void (FileDownloadWorker::*direct)())
{
    if (m_thread.isRunning())
        QMetaObject::invokeMethod(m_worker.data(), method, Qt::QueuedConnection);
    else
        (m_worker.data()->*direct)();
}

void FileDownloader::Pause()
{
    CallWorker("Pause", &FileDownloadWorker::Pause);
}

void FileDownloader::Cancel()
{
    CallWorker("Cancel", &FileDownloadWorker::Cancel);
}

void FileDownloader::SetWaiting()
{
    CallWorker("SetWaiting", &FileDownloadWorker::SetWaiting);
}

int FileDownloader::GetId() const
{
    return m_worker->GetId();
}

DOWNLOAD_TASK_STATUS FileDownloader::GetStatus() const
{
    // Can be ahead of SigStatusChanged, which is still queued when the worker's status changes.
    return m_worker->GetStatus();
}

int FileDownloader::GetFileType() const
{
    return m_worker->GetFileType();
}

void FileDownloader::HandleStatusChanged(DOWNLOAD_TASK_STATUS status)
{
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "HandleStatusChanged: NewStatus=[%d]", int(status));
    if (status == DOWNLOAD_FINISHED || status == DOWNLOAD_PAUSED || status == DOWNLOAD_CANCELED ||
        status == DOWNLOAD_FAILED)
        StopThread();
    emit SigStatusChanged(status);
}
