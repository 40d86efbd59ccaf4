/*
 * Builds the download list window and keeps its rows in step with the download manager.
 * RefreshList rebuilds the model from the stored records; between rebuilds the manager's signals
 * alter single rows, found by task id. Speeds and remaining times of running tasks pass through
 * m_progress, which a timer paints, while status and percentage are written at once. The selection
 * decides which buttons are enabled, and the context menu follows their state. The pause, resume
 * and remove slots collect task ids from the selected rows, hand them to the manager and queue a
 * rebuild, because row numbers do not survive one.
 */
#include "main/desktop/Download/DownloadHistory.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Download/DownloadListFormat.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "platform/Shell/DesktopShell.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QItemSelectionModel>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Speed and time left are repainted at this pace, however often progress signals arrive, so the
// figures stay readable.
constexpr int kTimerMs = 500;

struct StatusLook
{
    int textId;
    const char* color;
};

// Returns false and leaves `look` untouched for a status without an entry; SetStatusItem then
// shows an empty text in the default colour.
bool StatusLookOf(int status, StatusLook& look)
{
    switch (status) {
    case DOWNLOAD_WAITING:
        look = {2521, "#FF7F00"};
        return true;
    case DOWNLOAD_FINISHED:
        look = {3256, "#575D61"};
        return true;
    case DOWNLOAD_DOWNLOADING:
        look = {3255, "#0079BC"};
        return true;
    case DOWNLOAD_PAUSED:
        look = {3257, "#FF7F00"};
        return true;
    case DOWNLOAD_CANCELED:
        look = {3254, "#FA4B4B"};
        return true;
    case DOWNLOAD_FAILED:
        look = {1362, "#FA4B4B"};
        return true;
    default:
        return false;
    }
}

QStandardItem* TextItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setToolTip(text);
    return item;
}

} // namespace

DownloadHistory::DownloadHistory() : QWidget(nullptr)
{
    setWindowTitle(GetText(1328));
    setMinimumSize(950, 600);
    setAttribute(Qt::WA_DeleteOnClose);

    m_buttonBar = new UlvoButtonBar(this);
    // The order of these calls fixes the positions 0 to 4 in m_buttons, by which SlotUpdateUi and
    // CreateContextMenu address the buttons. A button added in between shifts the later ones in
    // both places.
    AddButton("BtnPause", 3247, &DownloadHistory::SlotPauseSelected);
    AddButton("BtnResume", 3248, &DownloadHistory::SlotResumeSelected);
    AddButton("BtnOpenDownloadFolder", 3318, &DownloadHistory::SlotOpenSelectedDownloadFolder);
    AddButton("BtnRemove", 1014, &DownloadHistory::SlotRemoveSelected);
    AddButton("BtnClearCompleted", 3259, &DownloadHistory::SlotClearCompletedAndCanceledItems);
    CreateTable();

    // A way out that does not depend on the window's frame: Close under the list, and Escape.
    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->RetranslateButtons();
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_buttonBar);
    layout->addWidget(m_table);
    layout->addWidget(m_pBottomBar);

    // Needs the table and all five buttons, since it ends in SlotUpdateUi, which reads the
    // selection and sets each button.
    RefreshList();

    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::CoarseTimer);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &DownloadHistory::OnTimer);
    m_timer->start();

    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    connect(mgr, &FileDownloadMgr::SigDownloadProgress, this, &DownloadHistory::OnDownloadProgress);
    connect(mgr, &FileDownloadMgr::SigStatusChanged, this,
            [this](int id, DOWNLOAD_TASK_STATUS status) { OnStatusChanged(id, status); });
    connect(mgr, &FileDownloadMgr::SigNewTaskCreated, this, &DownloadHistory::RefreshList);
    // A login or logout changes which buttons may be enabled and which rows count as the user's
    // own, though the records stay the same.
    connect(GlobalStore::GetLoginInfo(), &UlvoLoginInfo::SigUserLoggedInChanged, this, &DownloadHistory::RefreshList);
}

DownloadHistory* DownloadHistory::ShowWindow()
{
    DownloadHistory* window = nullptr;
    // The window is looked up by its class instead of through a kept pointer, which would dangle
    // once the window has deleted itself on closing.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        window = qobject_cast<DownloadHistory*>(widget);
        if (window)
            break;
    }
    if (!window) {
        window = new DownloadHistory;
        window->PlaceOverMainWindow();
    }
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DownloadHistory::PlaceOverMainWindow()
{
    // Opened over the client's own window, in the middle of it, and inside the screen.
    QWidget* main = GetHostMainWidget();
    QScreen* screen = main && main->isVisible() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    resize(minimumSize().expandedTo(sizeHint()).boundedTo(available.size()));
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(main && main->isVisible() ? main->frameGeometry().center() : available.center());
    // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919 a 950 wide
    // window may start at 1920 - 950 = 970 at most, so a left edge of 1325 is pulled back to 970.
    frame.moveLeft(qBound(available.left(), frame.left(), available.right() + 1 - frame.width()));
    frame.moveTop(qBound(available.top(), frame.top(), available.bottom() + 1 - frame.height()));
    move(frame.topLeft());
}

DownloadHistory* ShowDownloadHistory()
{
    return DownloadHistory::ShowWindow();
}

UlvoFlatButton* DownloadHistory::AddButton(const char* objectName, int toolTipId, void (DownloadHistory::*slot)())
{
    auto* button = new UlvoFlatButton(m_buttonBar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(GetText(toolTipId));
    button->setFixedSize(28, 28);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(button, &QAbstractButton::clicked, this, slot);
    m_buttonBar->AddLeft(button);
    m_buttons.append(button);
    return button;
}

void DownloadHistory::CreateTable()
{
    m_table = CreateGridTable(this, true);
    m_model = new QStandardItemModel(0, ColCount, m_table);
    m_model->setHorizontalHeaderLabels(
        {GetText(5323), GetText(3258), GetText(1164), GetText(3633), GetText(3671), QString(), QString(), QString()});
    m_table->setModel(m_model);
    m_table->SetupHeaderResize(true, {ColPath, ColAccount, ColHost});
    // The record columns go first: a visible column without a width would make every
    // stretch equal, and the file name would be cut while the others have room.
    for (int column : {ColPath, ColAccount, ColHost})
        m_table->SetColumnVisible(column, false);
    m_table->SetColumnStretch(ColFileName, 430);
    m_table->SetColumnStretch(ColTimeLeft, 135);
    m_table->SetColumnStretch(ColSpeed, 95);
    m_table->SetColumnStretch(ColProgress, 140);
    m_table->SetColumnStretch(ColStatus, 150);
    // Ties the selection to the task id kept in the file name cell. A row number would not do, as
    // a new record moves the older rows down.
    m_table->SetSelectionKey(RoleId, ColFileName);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DownloadHistory::SlotUpdateUi);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &DownloadHistory::SlotOpenFile);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = CreateContextMenu();
        // popup() returns at once, so the menu has to delete itself when it closes. This is set
        // here and not in CreateContextMenu, whose other callers own the menu they get.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Views report this position in viewport coordinates, below the header; mapping it from
        // the table itself would place the menu too high.
        menu->popup(m_table->viewport()->mapToGlobal(pos));
    });
}

// Offers an action only where the matching button is enabled, so the conditions live in
// SlotUpdateUi alone. Opening the file has no button and is tested here: exactly one selected row,
// and that one finished.
QMenu* DownloadHistory::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    const QList<int> rows = SelectedRows();
    if (rows.size() == 1 && RowStatus(rows.first()) == DOWNLOAD_FINISHED)
        menu->addAction(GetText(3438), this, &DownloadHistory::SlotOpenFile);
    auto addIfEnabled = [&](int index, int textId, void (DownloadHistory::*slot)()) {
        if (m_buttons.at(index)->isEnabled())
            menu->addAction(GetText(textId), this, slot);
    };
    addIfEnabled(0, 3247, &DownloadHistory::SlotPauseSelected);
    addIfEnabled(1, 3248, &DownloadHistory::SlotResumeSelected);
    menu->addSeparator();
    addIfEnabled(2, 3318, &DownloadHistory::SlotOpenSelectedDownloadFolder);
    addIfEnabled(3, 1014, &DownloadHistory::SlotRemoveSelected);
    addIfEnabled(4, 3259, &DownloadHistory::SlotClearCompletedAndCanceledItems);
    return menu;
}

// Rebuilds every row from the stored records. The selection is saved before the rows go and
// restored once the new ones exist; the buttons are updated last, from the final selection.
void DownloadHistory::RefreshList()
{
    m_table->SaveSelection();
    const Json::Value records = LoadDownloadRecords();
    m_model->removeRows(0, m_model->rowCount());
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
        AppendRecord(DownloadTaskInfo::FromJson(records[i]), GetDownloadRecordFailReason(records[i]));
    m_table->RestoreSelection();
    SlotUpdateUi();
    // The keys are row numbers, which may now belong to other tasks. Speed and time left stay
    // blank until the next progress signal and timer tick.
    m_progress.clear();
}

// Inserts at the top despite its name: records stored as A, B, C end up as rows C, B, A. The row
// has to be in the model before the Set functions run, because they fetch its cells from there.
void DownloadHistory::AppendRecord(const DownloadTaskInfo& task, const QString& failReason)
{
    QList<QStandardItem*> items;
    QStandardItem* name = TextItem(task.FileName);
    name->setData(task.Id, RoleId);
    name->setData(task.FileType, RoleFileType);
    name->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // The items must follow the order of enum Column: name, four live cells left empty, then path,
    // account and host.
    items << name << TextItem(QString()) << TextItem(QString()) << TextItem(QString()) << TextItem(QString())
          << TextItem(task.DownloadPath) << TextItem(task.Account) << TextItem(task.Host);
    m_model->insertRow(0, items);
    SetStatusItem(0, task.Status, failReason);
    // A finished task counts as written in full; a paused one is measured by its partial file.
    // Other rows show no progress until a signal brings it.
    if (task.Status == DOWNLOAD_FINISHED)
        SetProgressText(0, task.FileSizeByte, task.FileSizeByte);
    else if (task.Status == DOWNLOAD_PAUSED)
        SetProgressText(0, GetPartialFileSize(task.Id), task.FileSizeByte);
}

// Sets the visible text and, under RoleStatus, the number RowStatus reads back. Code that decides
// by status uses the number, since the text depends on the language and may carry a failure
// reason.
void DownloadHistory::SetStatusItem(int row, int status, const QString& failReason)
{
    QStandardItem* item = m_model->item(row, ColStatus);
    StatusLook look{};
    const bool known = StatusLookOf(status, look);
    QString text = known ? GetText(look.textId) : QString();
    // A failed task says why beside its status.
    const QString why = status == DOWNLOAD_FAILED ? FormatDownloadFailReason(failReason) : QString();
    if (!why.isEmpty())
        text = QStringLiteral("%1: %2").arg(text, why);
    item->setText(text);
    item->setToolTip(text);
    // An invalid QVariant removes a colour set earlier, so an unknown status does not keep the one
    // before it.
    item->setData(known ? QVariant(QColor(QLatin1String(look.color))) : QVariant(), Qt::ForegroundRole);
    item->setData(status, RoleStatus);
}

void DownloadHistory::SetProgressText(int row, qint64 written, qint64 total)
{
    QStandardItem* item = m_model->item(row, ColProgress);
    const QString text = FormatProgress(written, total);
    item->setText(text);
    item->setToolTip(text);
}

void DownloadHistory::SetSpeedText(int row, double bps, bool shown)
{
    QStandardItem* item = m_model->item(row, ColSpeed);
    const QString text = shown ? FormatSpeed(bps) : QString();
    item->setText(text);
    item->setToolTip(text);
}

void DownloadHistory::SetTimeLeftText(int row, double bps, qint64 written, qint64 total)
{
    QStandardItem* item = m_model->item(row, ColTimeLeft);
    const QString text = FormatTimeLeft(bps, written, total);
    item->setText(text);
    item->setToolTip(text);
}

// Searches row by row and returns -1 for a task that is not listed; signals for such ids are
// ignored.
int DownloadHistory::FindRowById(int id) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (RowId(row) == id)
            return row;
    }
    return -1;
}

void DownloadHistory::OnDownloadProgress(int id, double speed, qint64 written, qint64 total)
{
    const int row = FindRowById(id);
    // A progress signal that arrives after the task was paused or has failed must not bring its
    // speed back.
    if (row < 0 || RowStatus(row) != DOWNLOAD_DOWNLOADING)
        return;
    if (written < total) {
        m_progress.insert(row, {total, written, speed});
    } else {
        // Nothing is left to wait for, so the entry goes and both cells are blanked now; the timer
        // would no longer visit this row. A total of 0 takes this path too.
        m_progress.remove(row);
        SetSpeedText(row, speed, false);
        SetTimeLeftText(row, speed, written, total);
    }
    SetProgressText(row, written, total);
}

// The signal carries no reason, so for a failure it is looked up in the stored records by id.
// Without a stored reason the plain status text is shown. Other statuses change only the status
// cell.
void DownloadHistory::OnStatusChanged(int id, int status)
{
    const int row = FindRowById(id);
    if (row < 0)
        return;
    if (status != DOWNLOAD_FAILED) {
        SetStatusItem(row, status);
        return;
    }
    QString reason;
    const Json::Value records = LoadDownloadRecords();
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
        if (DownloadTaskInfo::FromJson(records[i]).Id == id)
            reason = GetDownloadRecordFailReason(records[i]);
    SetStatusItem(row, status, reason);
    // A failed task neither moves nor has time left, and shows no progress, as after a refresh.
    m_progress.remove(row);
    SetSpeedText(row, 0, false);
    SetTimeLeftText(row, 0, 0, 0);
    m_model->item(row, ColProgress)->setText(QString());
    m_model->item(row, ColProgress)->setToolTip(QString());
}

void DownloadHistory::OnTimer()
{
    for (auto it = m_progress.constBegin(); it != m_progress.constEnd(); ++it) {
        // Skips an entry whose row is gone; item() would return null for it and the Set functions
        // dereference the result.
        if (it.key() >= m_model->rowCount())
            continue;
        SetSpeedText(it.key(), it->speed, it->written < it->total);
        SetTimeLeftText(it.key(), it->speed, it->written, it->total);
    }
}

QList<int> DownloadHistory::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows(ColFileName))
        rows.append(index.row());
    // The selection model gives rows in no promised order; sorted, the ids reach the manager in
    // the order of the list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int DownloadHistory::RowStatus(int row) const
{
    return m_model->index(row, ColStatus).data(RoleStatus).toInt();
}

int DownloadHistory::RowId(int row) const
{
    return m_model->index(row, ColFileName).data(RoleId).toInt();
}

// Compares the hidden account and host cells with the current login. Both must match, as the same
// user name may exist on another host.
bool DownloadHistory::IsOwnTask(int row) const
{
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    return m_model->index(row, ColAccount).data().toString() == login->GetUser() &&
           m_model->index(row, ColHost).data().toString() == login->GetHost();
}

bool DownloadHistory::IsResumable(int row) const
{
    // Paused and canceled tasks resume; Resume tries a failed task again, a recording or
    // address download from the bytes its partial file kept, any other from the start.
    const int status = RowStatus(row);
    return status == DOWNLOAD_PAUSED || status == DOWNLOAD_CANCELED || status == DOWNLOAD_FAILED;
}

// Joins folder and name with "/"; with `partial` set, the name is that of the file still being
// written.
QString DownloadHistory::RowFilePath(int row, bool partial) const
{
    const QString name = m_model->index(row, ColFileName).data().toString();
    return QStringLiteral("%1/%2").arg(m_model->index(row, ColPath).data().toString(),
                                       partial ? AppendPartialSuffix(name) : name);
}

// One fitting row is enough to enable Pause or Resume, even in a mixed selection, because the
// slots filter the rows again. For Resume, the same row must be both resumable and the user's own.
void DownloadHistory::SlotUpdateUi()
{
    const bool loggedIn = GlobalStore::GetLoginInfo()->IsUserLoggedIn();
    const QList<int> rows = SelectedRows();
    bool canPause = false;
    bool canResume = false;
    for (int row : rows) {
        const int status = RowStatus(row);
        canPause = canPause || status == DOWNLOAD_WAITING || status == DOWNLOAD_DOWNLOADING;
        canResume = canResume || (IsResumable(row) && IsOwnTask(row));
    }
    const int single = rows.size() == 1 ? RowStatus(rows.first()) : -1;
    m_buttons.at(0)->setEnabled(loggedIn && canPause);
    m_buttons.at(1)->setEnabled(loggedIn && canResume);
    // Leaves a single row that is downloading, paused or finished.
    m_buttons.at(2)->setEnabled(rows.size() == 1 && single != DOWNLOAD_WAITING && single != DOWNLOAD_CANCELED &&
                                single != DOWNLOAD_FAILED);
    m_buttons.at(3)->setEnabled(!rows.isEmpty());
    m_buttons.at(4)->setEnabled(m_model->rowCount() > 0);
}

// The rebuild waits for the event loop, so it runs after the calling slot has returned and not
// while a click is still being handled. It is dropped if the window is destroyed first.
void DownloadHistory::PostRefresh()
{
    QTimer::singleShot(0, this, &DownloadHistory::RefreshList);
}

void DownloadHistory::SlotPauseSelected()
{
    QList<int> ids;
    for (int row : SelectedRows()) {
        const int status = RowStatus(row);
        if (status == DOWNLOAD_WAITING || status == DOWNLOAD_DOWNLOADING)
            ids.append(RowId(row));
    }
    FileDownloadMgr::Instance()->PauseTasks(ids);
    PostRefresh();
}

void DownloadHistory::SlotResumeSelected()
{
    QList<int> ids;
    for (int row : SelectedRows()) {
        if (IsResumable(row) && IsOwnTask(row))
            ids.append(RowId(row));
    }
    FileDownloadMgr::Instance()->ResumeTasks(ids);
    PostRefresh();
}

// Takes selected rows of any status and any account, unlike pausing and resuming.
void DownloadHistory::SlotRemoveSelected()
{
    QList<int> ids;
    for (int row : SelectedRows())
        ids.append(RowId(row));
    FileDownloadMgr::Instance()->RemoveTasks(ids);
    PostRefresh();
}

void DownloadHistory::SlotClearCompletedAndCanceledItems()
{
    // Works on the stored records of the whole list, not on the selection; failed tasks stay.
    RemoveDownloadRecordsByStatus({DOWNLOAD_FINISHED, DOWNLOAD_CANCELED});
    PostRefresh();
}

// Double-clicks arrive here directly, without the menu's test, so the condition is checked again.
void DownloadHistory::SlotOpenFile()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1 || RowStatus(rows.first()) != DOWNLOAD_FINISHED)
        return;
    DesktopShell::OpenFile(RowFilePath(rows.first(), false));
}

void DownloadHistory::SlotOpenSelectedDownloadFolder()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.first();
    // Until a task is finished its data lies under the partial name, so that is the file to show.
    DesktopShell::RevealInFolder(QDir::toNativeSeparators(RowFilePath(row, RowStatus(row) != DOWNLOAD_FINISHED)));
}
