#pragma once
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QObject>
#include <QSharedPointer>
#include <QThread>

class FileDownloadWorker;

// One task of the download manager with its own thread, on which its worker sends
// the request and writes the file. Lives on the GUI thread, parented to the manager.
// The worker's signals arrive here queued; Pause, Cancel and SetWaiting reach the
// worker through its thread's event loop while that runs, else directly.
class FileDownloader : public QObject
{
    Q_OBJECT
public:
    FileDownloader(const DownloadTaskInfo& task, QObject* parent);
    ~FileDownloader() override;

    void Start(qint64 offset);
    void Pause();
    void Cancel();
    void SetWaiting();

    int GetId() const;
    DOWNLOAD_TASK_STATUS GetStatus() const;
    int GetFileType() const;

signals:
    void SigDownloadProgress(double EstimatedSpeedBps, qint64 WrittenBytes, qint64 TotalBytes);
    void SigStatusChanged(DOWNLOAD_TASK_STATUS DownloadStatus);
    void SigFileSizeChanged(qint64 FileSizeKB);
    void SigFileNameChanged(QString FileName);
    void SigFailReason(QString Reason);

private slots:
    void HandleStatusChanged(DOWNLOAD_TASK_STATUS status);

private:
    void CallWorker(const char* method, void (FileDownloadWorker::*direct)());
    void StopThread();

    QThread m_thread;
    QSharedPointer<FileDownloadWorker> m_worker;
};
