#pragma once
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class FileDownloader;

// The one download queue of the client: every file saved from the server goes
// through InsertTask. It places the file, records the task in the download history,
// runs at most three downloads at a time in queue order and keeps the history's
// status of each task current. GUI thread only; the instance is created under a lock.
class FileDownloadMgr : public QObject
{
    Q_OBJECT
public:
    // Shows the pop-up of a new task (title text, file name) in place of the task queue's notice.
    using NewTaskPanelHook = std::function<void(const QString& title, const QString& fileName)>;
    // Asks where to save: the start path and filter in, the chosen file out (empty: cancelled).
    using SaveDialogHook = std::function<QString(const QString& startPath, const QString& filter)>;

    static FileDownloadMgr* Instance();

    void InsertTask(DownloadTaskInfo task);
    void PauseTasks(QList<int> ids);
    void ResumeTasks(QList<int> ids);
    void RemoveTasks(QList<int> ids);
    void CancelAllTasks();
    // Waiting plus running downloads; paused ones do not count.
    int GetUnfinishedTaskCount() const;
    // Waiting plus running downloads, as the task bar asks it.
    int GetPendingTaskCount() const { return GetUnfinishedTaskCount(); }

    void SetNewTaskPanelHook(NewTaskPanelHook hook) { m_newTaskPanel = std::move(hook); }
    void SetSaveDialogHook(SaveDialogHook hook) { m_saveDialog = std::move(hook); }

signals:
    void SigStatusChanged(int Id, DOWNLOAD_TASK_STATUS DownloadStatus);
    void SigDownloadProgress(int Id, double EstimatedSpeedBps, qint64 WrittenBytes, qint64 TotalBytes);
    void SigNewTaskCreated();
    void SigAllNonPausedTaskFinished();

public slots:
    void HandleStatusChanged(DOWNLOAD_TASK_STATUS status);

private:
    explicit FileDownloadMgr(QObject* parent);

    bool SetupDownloadPath(DownloadTaskInfo& task);
    bool CheckFreeSpace(const DownloadTaskInfo& task);
    bool CreateDownloadFile(DownloadTaskInfo& task);
    void CreateDownloader(DownloadTaskInfo& task, bool record);
    void ShowNewTaskPanel(const DownloadTaskInfo& task);
    void PostStartWaitingTasks();
    void StartWaitingTasks();
    FileDownloader* TakeNextWaitingTask();
    qint64 GetResumeOffset(FileDownloader* downloader) const;
    QList<FileDownloader*> TakeDownloaders(const QList<int>& ids);
    // Takes an ended task out of the queue's lists and deletes it.
    void Forget(FileDownloader* downloader);

    QList<FileDownloader*> m_waiting;
    QList<FileDownloader*> m_running;
    QList<FileDownloader*> m_paused;
    NewTaskPanelHook m_newTaskPanel;
    SaveDialogHook m_saveDialog;
};
