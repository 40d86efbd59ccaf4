/*
 * Queues downloads and runs a limited number of them at once. A new task gets its folder, a space
 * check, an empty partial file and a history record, and then a FileDownloader in the waiting
 * list. Downloaders move between the waiting, running and paused lists, and StartWaitingTasks
 * alone fills the running one. Their status signals come back to HandleStatusChanged, which
 * updates the history, passes the news on and posts the next start. The lists are changed before a
 * downloader is told to pause, wait or cancel, so they already fit when its signal arrives.
 */
#include "main/desktop/Download/FileDownloadMgr.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/desktop/Download/DownloadFileName.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/FileDownloader.h"
#include "main/desktop/TaskQueue/TaskQueueAnimatedPanel.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>
#include <atomic>

namespace {

constexpr int kMaxRunning = 3;

std::atomic<FileDownloadMgr*> g_instance{nullptr};
QMutex g_instanceMutex;

// Used for the log lines: the ids 3 and 5 give "3,5", and an empty list gives an empty text.
QByteArray JoinIds(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(QString::number(id));
    return texts.join(QLatin1Char(',')).toUtf8();
}

QString AskSaveFile(const QString& startPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, QString(), startPath, filter);
}

} // namespace

FileDownloadMgr* FileDownloadMgr::Instance()
{
    // The application object becomes the parent, so it deletes the manager when it is itself
    // destroyed.
    return GetOrCreateUnderLock(g_instance, g_instanceMutex,
                                [] { return new FileDownloadMgr(QCoreApplication::instance()); });
}

ULVO_REGISTER_SEAM("FileDownloadMgr::SetNewTaskPanelHook");
ULVO_REGISTER_SEAM("FileDownloadMgr::SetSaveDialogHook");

FileDownloadMgr::FileDownloadMgr(QObject* parent) : QObject(parent), m_saveDialog(AskSaveFile)
{
    // Has to happen before the first status signal crosses threads: Qt cannot queue an argument
    // whose type is not registered.
    RegisterDownloadMetaTypes();
}

// The order of steps matters. The space check needs the folder chosen first, and the record is
// added last, so a task given up on the way leaves no entry in the history. The task is taken by
// value because its name, path and id are filled in here.
void FileDownloadMgr::InsertTask(DownloadTaskInfo task)
{
    task.FileName = MakePlainFileName(task.FileName);
    if (!SetupDownloadPath(task)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN, "Failed to setup download path. Task=[%s]",
                 task.FileName.toUtf8().constData());
        return;
    }
    if (!CheckFreeSpace(task)) {
        auto* box = new UlvoDialogMsgBox(GetHostMainWidget(), GetText(4723), MSG_BUTTONS_OK, MSG_ICON_INFO);
        box->setWindowModality(Qt::ApplicationModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->raise();
        // show() returns at once, so the box blocks input to the other windows but not this call;
        // it deletes itself when closed.
        box->show();
        return;
    }
    if (!CreateDownloadFile(task)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN, "Failed to create file. Task=[%s]",
                 task.FileName.toUtf8().constData());
        return;
    }
    task.Status = DOWNLOAD_WAITING;
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    task.Account = login->GetUser();
    task.Host = login->GetHost();
    CreateDownloader(task, true);
    ShowNewTaskPanel(task);
    emit SigNewTaskCreated();
    PostStartWaitingTasks();
}

// Uses the configured folder if the user need not be asked and the folder exists or can be made;
// otherwise the save dialog decides. False means that no file was chosen.
bool FileDownloadMgr::SetupDownloadPath(DownloadTaskInfo& task)
{
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    const QString location = settings->DownloadLocation;
    if (!settings->AlwaysAskDownloadLocation && !location.isEmpty() && QDir().mkpath(location)) {
        task.DownloadPath = location;
        task.NameFromDialog = false;
        return !task.DownloadPath.isEmpty();
    }
    const QString start = location + QDir::separator() + MakeUniqueFileName(location, task.FileName);
    QString filter;
    const int dot = task.FileName.lastIndexOf(QLatin1Char('.'));
    // "clip.mp4" gives the filter "MP4 Files (*.mp4)". A name without a dot, or one ending in a
    // dot, has no suffix to offer and leaves the filter empty.
    if (task.FileName.indexOf(QLatin1Char('.')) >= 0 && dot + 1 < task.FileName.size()) {
        const QString suffix = task.FileName.mid(dot + 1);
        filter = QStringLiteral("%1 Files (*.%2)").arg(suffix.toUpper(), suffix);
    }
    const QString chosen = m_saveDialog ? m_saveDialog(start, filter) : QString();
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    task.DownloadPath = info.absolutePath();
    task.FileName = info.fileName();
    // Tells CreateDownloadFile to keep the name exactly as chosen instead of making it unique.
    task.NameFromDialog = true;
    return true;
}

bool FileDownloadMgr::CheckFreeSpace(const DownloadTaskInfo& task)
{
    const QStorageInfo volume(task.DownloadPath);
    // A task whose size is not known yet has FileSizeByte 0 and passes on any writable volume that
    // is ready.
    return volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.bytesAvailable() >= task.FileSizeByte;
}

bool FileDownloadMgr::CreateDownloadFile(DownloadTaskInfo& task)
{
    if (task.FileName.isEmpty()) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_ERROR, "Filename cannot be empty.");
        return false;
    }
    if (!task.NameFromDialog)
        task.FileName = MakeUniqueFileName(task.DownloadPath, task.FileName);
    QFile partial(task.PartialFilePath());
    // Truncating empties a leftover partial file of the same name. ResumeTasks does not come
    // through here, which is what preserves the bytes a resumed download continues from.
    if (!partial.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    partial.close();
    return true;
}

void FileDownloadMgr::CreateDownloader(DownloadTaskInfo& task, bool record)
{
    // Must precede the FileDownloader, which is built from the task: AddDownloadRecord sets the
    // task's Id, and the history is updated by that id from then on. A resumed task already has
    // its record and id, so record is false for it.
    if (record)
        AddDownloadRecord(task);
    auto* downloader = new FileDownloader(task, this);
    connect(downloader, &FileDownloader::SigStatusChanged, this, &FileDownloadMgr::HandleStatusChanged);
    connect(downloader, &FileDownloader::SigDownloadProgress, this,
            [this, downloader](double speed, qint64 written, qint64 total) {
                // The downloader's own signal does not say which task it is about, so the id is
                // added here.
                emit SigDownloadProgress(downloader->GetId(), speed, written, total);
            });
    connect(downloader, &FileDownloader::SigFileSizeChanged, this,
            [downloader](qint64 size) { SetDownloadRecordFileSize(downloader->GetId(), size); });
    connect(downloader, &FileDownloader::SigFileNameChanged, this,
            [downloader](const QString& name) { SetDownloadRecordFileName(downloader->GetId(), name); });
    // Arrives before the failed status, so the list finds the reason when the status comes.
    connect(downloader, &FileDownloader::SigFailReason, this,
            [downloader](const QString& reason) { SetDownloadRecordFailReason(downloader->GetId(), reason); });
    m_waiting.append(downloader);
}

void FileDownloadMgr::ShowNewTaskPanel(const DownloadTaskInfo& task)
{
    const int titleId = DownloadTitleTextId(task.FileType);
    const QString title = titleId ? GetText(titleId) : QString();
    if (m_newTaskPanel)
        m_newTaskPanel(title, task.FileName);
    else
        new TaskQueueAnimatedPanel(title, task.FileName, 1);
}

void FileDownloadMgr::PostStartWaitingTasks()
{
    // Runs from the event loop, after the current handler has finished with the lists. Several
    // posted calls do no harm, as each one counts the free places again.
    QTimer::singleShot(0, this, &FileDownloadMgr::StartWaitingTasks);
}

FileDownloader* FileDownloadMgr::TakeNextWaitingTask()
{
    for (int i = 0; i < m_waiting.size(); ++i) {
        const DOWNLOAD_TASK_STATUS status = m_waiting.at(i)->GetStatus();
        // ResumeTasks puts a task into the waiting list before it calls SetWaiting, so a paused
        // status in this list still means ready to start. Tasks with another status are passed
        // over and stay in place.
        if (status == DOWNLOAD_WAITING || status == DOWNLOAD_PAUSED)
            return m_waiting.takeAt(i);
    }
    return nullptr;
}

void FileDownloadMgr::StartWaitingTasks()
{
    if (!m_waiting.isEmpty()) {
        // With two tasks running and five waiting, free is 1 and one task starts. With three
        // running it is 0, and the waiting tasks stay until a status change posts another start.
        const int free = kMaxRunning - m_running.size();
        for (int i = 0; i < free; ++i) {
            FileDownloader* next = TakeNextWaitingTask();
            if (!next)
                break;
            // Listed before Start, so that Forget would find the task even if it ended during that
            // call.
            m_running.append(next);
            next->Start(GetResumeOffset(next));
        }
    } else if (m_running.isEmpty()) {
        // Paused tasks do not hold this signal back, so pausing the last running task leads to it
        // too.
        emit SigAllNonPausedTaskFinished();
    }
}

qint64 FileDownloadMgr::GetResumeOffset(FileDownloader* downloader) const
{
    // The size is looked up through the history record, which SigFileNameChanged keeps up to date.
    // If the partial file is gone the offset is 0 and the download starts from the beginning.
    return IsResumableFileType(downloader->GetFileType()) ? GetPartialFileSize(downloader->GetId()) : 0;
}

void FileDownloadMgr::HandleStatusChanged(DOWNLOAD_TASK_STATUS status)
{
    // sender() is set only while a signal is being delivered, so this slot cannot simply be called
    // directly.
    auto* downloader = qobject_cast<FileDownloader*>(sender());
    const int id = downloader ? downloader->GetId() : -1;
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "HandleStatusChanged: Id=[%d] status=[%d]", id,
             int(status));
    switch (status) {
    case DOWNLOAD_WAITING:
    case DOWNLOAD_PAUSED:
        // The history is written before the signal goes out, so a listener that reads the record
        // sees the new status.
        SetDownloadRecordStatus(id, status);
        emit SigStatusChanged(id, status);
        PostStartWaitingTasks();
        break;
    case DOWNLOAD_FINISHED:
    case DOWNLOAD_FAILED:
        SetDownloadRecordStatus(id, status);
        emit SigStatusChanged(id, status);
        Forget(downloader);
        PostStartWaitingTasks();
        break;
    // Neither the record nor the listeners are touched, because whoever cancels deals with the
    // history: RemoveTasks deletes the records and CancelAllTasks marks them.
    case DOWNLOAD_CANCELED:
        Forget(downloader);
        PostStartWaitingTasks();
        break;
    default:
        SetDownloadRecordStatus(id, status);
        emit SigStatusChanged(id, status);
        break;
    }
}

// A task's end can cross a pause or a resume on its way from the task's thread: whichever
// list the task is in by then, it leaves it before it is deleted.
void FileDownloadMgr::Forget(FileDownloader* downloader)
{
    if (!downloader)
        return;
    for (QList<FileDownloader*>* list : {&m_waiting, &m_running, &m_paused})
        list->removeAll(downloader);
    // Deletion waits for the event loop, since the downloader's own signal is still being handled
    // here.
    downloader->deleteLater();
}

void FileDownloadMgr::PauseTasks(QList<int> ids)
{
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "Pause tasks = [%s]", JoinIds(ids).constData());
    QList<FileDownloader*> moved;
    for (QList<FileDownloader*>* list : {&m_running, &m_waiting}) {
        // There is no step in the loop header: takeAt moves the next task to the same index, and
        // advancing as well would skip it.
        for (int i = 0; i < list->size();) {
            if (ids.contains(list->at(i)->GetId())) {
                moved.append(list->takeAt(i));
                m_paused.append(moved.last());
            } else {
                ++i;
            }
        }
    }
    // Pausing waits until the lists are settled, because a status change may come back and work on
    // them. The running places are free by then, and the paused status posts the start that fills
    // them.
    for (FileDownloader* downloader : moved)
        downloader->Pause();
}

// Ids found in the paused list go back to waiting; the rest are looked up in the history. For the
// ids 4, 7 and 9, with 4 paused, 7 running and 9 only recorded, 4 moves, 7 is skipped and 9 gets a
// new downloader. An id given twice is also started once, as its new downloader is already
// waiting.
void FileDownloadMgr::ResumeTasks(QList<int> ids)
{
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "Resume tasks = [%s]", JoinIds(ids).constData());
    QList<FileDownloader*> moved;
    for (int i = 0; i < m_paused.size();) {
        FileDownloader* downloader = m_paused.at(i);
        if (ids.contains(downloader->GetId())) {
            ids.removeAll(downloader->GetId());
            m_waiting.append(m_paused.takeAt(i));
            moved.append(downloader);
        } else {
            ++i;
        }
    }
    bool restarted = false;
    if (!ids.isEmpty()) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "Try to resume canceled tasks = [%s]",
                 JoinIds(ids).constData());
        for (int id : qAsConst(ids)) {
            // A task that still has a downloader (waiting or running) is not started twice.
            bool alive = false;
            for (FileDownloader* downloader : qAsConst(m_waiting) + m_running)
                alive = alive || downloader->GetId() == id;
            DownloadTaskInfo task;
            if (alive || !LoadDownloadRecord(id, task))
                continue;
            task.Status = DOWNLOAD_WAITING;
            CreateDownloader(task, false);
            SetDownloadRecordStatus(id, DOWNLOAD_WAITING);
            restarted = true;
        }
        if (restarted)
            emit SigNewTaskCreated();
    }
    for (FileDownloader* downloader : moved)
        downloader->SetWaiting();
    // Restarted tasks are created as waiting and go through no SetWaiting call here, so their
    // start is posted explicitly.
    if (restarted)
        PostStartWaitingTasks();
}

// Hands over downloaders that are in none of the lists any more. They still have the manager as
// parent, and the canceled status they report leads to their deletion in Forget.
QList<FileDownloader*> FileDownloadMgr::TakeDownloaders(const QList<int>& ids)
{
    QList<FileDownloader*> taken;
    for (QList<FileDownloader*>* list : {&m_waiting, &m_running, &m_paused}) {
        for (int i = 0; i < list->size();) {
            if (ids.contains(list->at(i)->GetId()))
                taken.append(list->takeAt(i));
            else
                ++i;
        }
    }
    return taken;
}

void FileDownloadMgr::RemoveTasks(QList<int> ids)
{
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_DEBUG, "Remove tasks = [%s]", JoinIds(ids).constData());
    // Cancel comes before the records go, because removing a record also deletes the partial file
    // that its download writes to.
    for (FileDownloader* downloader : TakeDownloaders(ids))
        downloader->Cancel();
    RemoveDownloadRecords(ids);
}

void FileDownloadMgr::CancelAllTasks()
{
    // The copy is needed because the lists are emptied before any Cancel, which keeps a waiting
    // task from being started while the others are being canceled.
    const QList<FileDownloader*> all = m_waiting + m_running + m_paused;
    m_waiting.clear();
    m_running.clear();
    m_paused.clear();
    for (FileDownloader* downloader : all)
        downloader->Cancel();
    // Covers the whole history, so paused records without a downloader become canceled as well.
    MarkUnfinishedRecordsCanceled();
}

int FileDownloadMgr::GetUnfinishedTaskCount() const
{
    // Paused tasks are left out, in line with the condition for SigAllNonPausedTaskFinished.
    return m_waiting.size() + m_running.size();
}
