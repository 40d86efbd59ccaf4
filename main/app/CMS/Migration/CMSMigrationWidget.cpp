/*
 * Shows the camera migration tasks a page at a time and lets the user add or cancel them.
 * SlotReloadData asks for a page and EnumCallback rebuilds the table from it; while a task on that
 * page is running it also starts the single-shot timer that asks again. Listing and cancelling
 * share m_nReqId, so starting one aborts the other. The item in the first column carries the task
 * id, both server ids and the status, which IsServerMigrating and the delete path read back.
 */
#include "main/app/CMS/Migration/CMSMigrationWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Migration/MigrateWizard.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cmath>

namespace {
const char* kMigrationApi = "ULVO.Tarnwatch.Camera";
constexpr int kMigrationPollMs = 5000;

// Accepts a number or a number written as text, so 12.5 and "12.5" read the same. A missing
// member, another type or text that is no number gives 0.
double JsonReal(const Json::Value& data, const char* key)
{
    if (!data.isObject() || !data.isMember(key))
        return 0;
    const Json::Value& v = data[key];
    if (v.isString())
        return QString::fromStdString(v.asString()).toDouble();
    return v.isNumeric() ? v.asDouble() : 0;
}

// As JsonReal, for whole numbers: 250 and "250" both give 250.
int JsonIntOrText(const Json::Value& data, const char* key)
{
    if (!data.isObject() || !data.isMember(key))
        return 0;
    const Json::Value& v = data[key];
    if (v.isString())
        return QString::fromStdString(v.asString()).toInt();
    // One beyond the int range is no limit this page can compare with, as a text beyond it
    // reads 0.
    return NumberInIntRange(v, 0);
}

// The shown text is also the sort key; a column that has to sort otherwise sets ROLE_SORT again,
// as EnumCallback does for the status.
QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(text, CMSMigrationWidget::ROLE_SORT);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    item->setEditable(false);
    return item;
}
} // namespace

// The progress matters for status 1 only and is cut, not rounded: 99.9 shows as 99%, so 100% does
// not appear early.
MigrationStatusCell GetMigrationStatusCell(int status, double progress)
{
    const QColor normal(QStringLiteral("#36434D"));
    const QColor failed(QStringLiteral("#FA4B4B"));
    switch (status) {
    case 0:
        return {TranslateTextKey("camera_migrating") + QStringLiteral(" (0%)"), QString(), normal};
    case 1:
        return {TranslateTextKey("camera_migrating") + QStringLiteral(" (%1%)").arg(static_cast<int>(progress)),
                QString(), normal};
    case 2:
        return {TranslateTextKey("tq_common_common_finish"), QString(), normal};
    // The one failure with a known cause, which goes into the tool tip.
    case 3:
        return {TranslateTextKey("camera_migration_failed"),
                TranslateTextKey("camera_migration_failed_rb_version_diff"), failed};
    // Also the value ReadMigrationTasks puts in when an entry has no usable status, so such a task
    // shows as failed.
    case -1:
        return {TranslateTextKey("camera_migration_failed"), QString(), failed};
    default:
        return {TranslateTextKey("camera_conn_status_unknown"), QString(), failed};
    }
}

// Entries that are not objects are skipped, and missing ids read as -1. A reply without a
// "camInfo" array gives an empty list, but total is still set.
QList<MigrationTask> ReadMigrationTasks(const Json::Value& data, int& total)
{
    QList<MigrationTask> tasks;
    if (data.isObject() && data.isMember("camInfo") && data["camInfo"].isArray())
        for (const Json::Value& entry : data["camInfo"]) {
            if (!entry.isObject())
                continue;
            MigrationTask task;
            task.id = GetJsonIntInRange(entry, "id", -1);
            task.from = GetJsonIntInRange(entry, "from", -1);
            task.to = GetJsonIntInRange(entry, "to", -1);
            task.status = GetJsonIntInRange(entry, "status", -1);
            task.name = QString::fromUtf8(GetJsonString(entry, "name", "").c_str());
            task.ip = QString::fromUtf8(GetJsonString(entry, "ip", "").c_str());
            task.progress = JsonReal(entry, "progress");
            task.occupiedGb =
                GetMigrationOccupiedGb(JsonReal(entry, "occupied"), JsonIntOrText(entry, "rotation_by_space"),
                                       GetJsonBool(entry, "is_rotated_by_space", false));
            tasks.append(task);
        }
    // "total" is the server's word; the page bar never counts fewer than the rows shown.
    total = qMax(GetJsonIntInRange(data, "total", 0), tasks.size());
    return tasks;
}

// Rounds up, so a camera with little data does not show as 0, but rounds down once a camera
// rotated by space is over its limit. With a limit of 100, 99.2 gives 100 and 100.4 gives 100 too,
// so a small overshoot shows as the limit; without rotation 100.4 gives 101.
int GetMigrationOccupiedGb(double occupied, int rotationBySpace, bool rotatedBySpace)
{
    if (!std::isfinite(occupied))
        return 0;
    const double gb = rotatedBySpace && occupied > rotationBySpace ? std::floor(occupied) : std::ceil(occupied);
    // Bounded so a wild reply cannot overflow the int.
    return static_cast<int>(qBound(-2.0e9, gb, 2.0e9));
}

CMSMigrationWidget::CMSMigrationWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new UlvoButtonBar(this);
    m_pAddBtn = new UlvoButton(bar);
    m_pAddBtn->SetElidedText(TranslateTextKey("tq_common_common_add"));
    m_pDeleteBtn = new UlvoButton(bar);
    m_pDeleteBtn->SetElidedText(TranslateTextKey("tq_common_common_delete"));
    m_pDeleteBtn->setEnabled(false);
    bar->AddLeft(m_pAddBtn);
    bar->AddLeft(m_pDeleteBtn);
    layout->addWidget(bar);

    m_pStack = new QStackedWidget(this);
    m_pStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pHint = new UlvoHintPanel(m_pStack);
    m_pHint->SetHint(MakeHtmlLink(TranslateTextKey("camera_no_migrate_tip"), QStringLiteral("#AddMigration")), 1);
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, &CMSMigrationWidget::SlotAdd);
    // The hint is index 0 and the table page index 1. EnumCallback switches by these numbers, so
    // the two have to be added in this order.
    m_pStack->addWidget(m_pHint);

    auto* tablePage = new QWidget(m_pStack);
    auto* tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    m_pTable = CreateGridTable(tablePage, true);
    m_pTable->setObjectName(QStringLiteral("CMSMigrationTable"));
    // The six columns have to agree with the header labels, the stretches below and the cells
    // EnumCallback appends.
    m_pModel = new QStandardItemModel(0, 6, m_pTable);
    m_pModel->setHorizontalHeaderLabels({TranslateTextKey("tq_common_common_camera"),
                                         TranslateTextKey("tq_common_ip_address_header"),
                                         TranslateTextKey("tq_common_from"), TranslateTextKey("tq_common_to"),
                                         TranslateTextKey("tq_common_occupied"), TranslateTextKey("tq_common_status")});
    m_pTable->setModel(m_pModel);
    m_pTable->SetupHeaderResizeOne(true, -1);
    m_pTable->SetSortingEnabled(true, ROLE_SORT);
    // Section -1 means that no column is marked as sorted at the start.
    m_pTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const int stretches[] = {200, 160, 160, 160, 140, 130};
    for (int c = 0; c < 6; ++c)
        m_pTable->SetColumnStretch(c, stretches[c]);
    // Rows are remembered by the task id in column 0, because each reload replaces the items and
    // may move a task to another row.
    m_pTable->SetSelectionKey(ROLE_TASK_ID, 0);
    m_pTable->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_delete")), SLOT(SlotConfirmDelete()),
                                   m_pDeleteBtn, this);
    connect(m_pTable, &UlvoTable::SigSelected, this, &CMSMigrationWidget::SlotUpdateBtnStatus);
    m_pPageBar = new UlvoCategoryPageBar(tablePage);
    m_pPageBar->SetPageSize(kPageSize);
    connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, &CMSMigrationWidget::SlotReloadData);
    tableLayout->addWidget(m_pTable, 1);
    tableLayout->addWidget(m_pPageBar);
    m_pStack->addWidget(tablePage);
    m_pStack->setCurrentWidget(m_pHint);
    layout->addWidget(m_pStack, 1);

    connect(m_pAddBtn, &QPushButton::clicked, this, &CMSMigrationWidget::SlotAdd);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CMSMigrationWidget::SlotConfirmDelete);
    // The mask signals go to the window around the parent; without one they have no receiver here.
    if (UlvoBaseWindow* win = GetParentBaseWin(parent)) {
        connect(this, &CMSMigrationWidget::SigMaskAll, win, &UlvoBaseWindow::SlotMask);
        connect(this, &CMSMigrationWidget::SigUnmaskAll, win, &UlvoBaseWindow::SlotUnmask);
    }
    // Single-shot, so polling goes on only as long as EnumCallback starts the timer again.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kMigrationPollMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CMSMigrationWidget::SlotReloadData);
    // The first load waits for the event loop, so the owner can finish building and connecting
    // before the request goes out.
    QTimer::singleShot(0, this, &CMSMigrationWidget::SlotReloadData);
}

CMSMigrationWidget::~CMSMigrationWidget()
{
    // The callback is bound to this object, so an open request must not outlive it.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

bool CMSMigrationWidget::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

// Answers from the rows of the page last loaded, without a request. A server counts both when
// cameras leave it and when they come to it; a finished or failed task does not count.
bool CMSMigrationWidget::IsServerMigrating(const QList<int>& serverIds) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (IsMigrationRunning(index.data(ROLE_STATUS).toInt()) &&
            (serverIds.contains(index.data(ROLE_FROM).toInt()) || serverIds.contains(index.data(ROLE_TO).toInt())))
            return true;
    }
    return false;
}

void CMSMigrationWidget::SlotReloadData()
{
    // A reload by hand or by page button takes the place of the waiting poll, which would
    // otherwise ask again right after it.
    m_refreshTimer.stop();
    // Only the newest request may fill the table; an older reply could belong to another page.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    Json::Value params(Json::objectValue);
    // Pages count from 0, so page 2 at 50 rows a page would start at 100.
    params["start"] = m_pPageBar->GetCurrentPage() * kPageSize;
    params["limit"] = kPageSize;
    params["ownerHbId"] = 0;
    params["blGetSortInfo"] = true;
    m_nReqId = SendWebApi(QString::fromLatin1(kMigrationApi), QStringLiteral("MigrationEnum"), 7, 0, params,
                          MakeCustomCallback(this, &CMSMigrationWidget::EnumCallback));
}

void CMSMigrationWidget::EnumCallback(bool blSuccess, const Json::Value& data)
{
    m_nReqId = 0;
    // Also ends the mask SlotDelete put up, which stays on through the reload that follows a
    // successful cancel.
    emit SigUnmaskAll();
    // On failure the old rows stay and the timer is not started, so the message does not come back
    // with every poll; the next reload by the user resumes it.
    if (!blSuccess) {
        ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        SlotUpdateBtnStatus();
        return;
    }
    // Has to come before the rows are removed, as their selection goes with them.
    m_pTable->SaveSelection();
    m_pModel->removeRows(0, m_pModel->rowCount());
    bool running = false;
    int total = 0;
    UlvoServerList* servers = GlobalStore::GetServerList();
    // The call runs once before the first pass, so total is complete by the time the page bar gets
    // it.
    for (const MigrationTask& task : ReadMigrationTasks(data, total)) {
        running = running || IsMigrationRunning(task.status);
        QList<QStandardItem*> row;
        QStandardItem* name = Cell(task.name);
        // These roles sit on the first column only, which is why the readers take column 0 of a
        // row.
        name->setData(task.id, ROLE_TASK_ID);
        name->setData(task.from, ROLE_FROM);
        name->setData(task.to, ROLE_TO);
        name->setData(task.status, ROLE_STATUS);
        row << name << Cell(task.ip) << Cell(servers->GetServerName(task.from, false))
            << Cell(servers->GetServerName(task.to, false));
        row << Cell(QString::number(task.occupiedGb) + QStringLiteral(" (") + TranslateTextKey("tq_common_size_gb") +
                    QLatin1Char(')'));
        const MigrationStatusCell cell = GetMigrationStatusCell(task.status, task.progress);
        QStandardItem* statusItem = Cell(cell.text);
        // Sorts by the status number instead of the text, where "(10%)" would come before "(9%)".
        statusItem->setData(task.status, ROLE_SORT);
        statusItem->setData(cell.color, Qt::ForegroundRole);
        if (!cell.toolTip.isEmpty())
            statusItem->setToolTip(cell.toolTip);
        row << statusItem;
        m_pModel->appendRow(row);
    }
    m_pPageBar->SetTotalCount(total);
    m_pStack->setCurrentIndex(m_pModel->rowCount() > 0 ? 1 : 0);
    m_pTable->RestoreSelection();
    // A page without running tasks is not polled; it changes again only through a reload.
    if (running)
        m_refreshTimer.start(kMigrationPollMs);
    // A task that was selected may be gone from the new page, so Delete is judged again after the
    // selection is restored.
    SlotUpdateBtnStatus();
}

// One id per selected row, empty when the table has no selection model.
QList<int> CMSMigrationWidget::SelectedTaskIds() const
{
    QList<int> ids;
    if (!m_pTable->selectionModel())
        return ids;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows(0))
        ids.append(index.data(ROLE_TASK_ID).toInt());
    return ids;
}

void CMSMigrationWidget::SlotUpdateBtnStatus()
{
    m_pDeleteBtn->setEnabled(m_pTable->selectionModel() && !m_pTable->selectionModel()->selectedRows(0).isEmpty());
}

void CMSMigrationWidget::SlotAdd()
{
    auto* wizard = new MigrateWizard;
    // The new task appears through a full reload, which also starts the polling if it is running.
    connect(wizard, &MigrateWizard::SigMigrateDone, this, &CMSMigrationWidget::SlotReloadData);
    OpenDesktopWin(wizard, this);
}

// The ids are not read here but in SlotDelete after the yes, so the selection at that moment
// counts.
void CMSMigrationWidget::SlotConfirmDelete()
{
    if (UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_migration_confirm_delete"), MSG_ICON_QUESTION,
                                        MSG_BUTTONS_YES_NO, true)
                                 ->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &CMSMigrationWidget::SlotDelete);
}

void CMSMigrationWidget::SlotDelete()
{
    QStringList ids;
    for (int id : SelectedTaskIds())
        ids << QString::number(id);
    // The selection can empty while the question is open, for instance when a poll finds the task
    // gone; no request is sent then.
    if (ids.isEmpty())
        return;
    emit SigMaskAll(true);
    // m_nReqId holds one request. An enumeration left running would no longer be abortable, and
    // its reply would reset the id and lift the mask while the cancel is still under way.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    Json::Value params(Json::objectValue);
    // Tasks 7 and 12 are sent as the one text "7,12".
    params["taskIds"] = ids.join(QLatin1Char(',')).toStdString();
    m_nReqId = SendWebApi(QString::fromLatin1(kMigrationApi), QStringLiteral("MigrationCancel"), 7, 0, params,
                          MakeCustomCallback(this, &CMSMigrationWidget::CancelCallback));
}

void CMSMigrationWidget::CancelCallback(bool blSuccess, const Json::Value& data)
{
    // Reset before the reload, which would otherwise try to abort this finished request.
    m_nReqId = 0;
    if (blSuccess) {
        SlotReloadData();
        return;
    }
    // A failure brings no reload, so the mask has to be lifted here; after a success EnumCallback
    // does it.
    emit SigUnmaskAll();
    ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
