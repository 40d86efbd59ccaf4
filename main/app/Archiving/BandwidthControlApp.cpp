/*
 * Edits one archive task's two pull speed limits and the weekly grid that says which applies when.
 * The constructor builds the widgets, fills them from the task store through LoadTask and enters
 * the window in a list that Launch searches before it opens another for the same task. CommitAll
 * takes the shown values as the saved state, and IsDirty tells whether they have changed since,
 * which decides if SlotSave sends anything and if closing asks first. SlotSave masks the window
 * until SaveBack has the answer.
 */
#include "main/app/Archiving/BandwidthControlApp.h"

#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Archiving/ArchivingResources.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
constexpr int kButtonSave = 4;
constexpr int kButtonClose = 5;
constexpr int kNumberType = 7;
// Nine digits keep a typed limit within an int: 999999999 is below 2147483647, while a tenth digit
// could exceed it and make toInt fail.
constexpr int kMaxDigits = 9;
constexpr int kStatusNoChange = 0x101;
constexpr int kStatusInvalid = 0x103;

QString BandwidthText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// Holds plain pointers and owns none of the windows: each one appends itself at the end of its
// constructor and removes itself in its destructor, so the list must not be used to delete them.
QList<BandwidthControlApp*>& OpenBandwidthWindows()
{
    static QList<BandwidthControlApp*> windows;
    return windows;
}

// A limit field holds digits only; anything else (the empty text) is no limit value.
bool ReadLimit(const UlvoLineEdit* edit, int* value)
{
    bool ok = false;
    *value = edit->text().toInt(&ok);
    // "0" is accepted as a limit, while the empty text makes toInt fail. On failure toInt returns
    // 0, so *value then looks like a typed 0 and callers must go by the returned flag.
    return ok && *value >= 0;
}
} // namespace

BandwidthControlLegend::BandwidthControlLegend(QWidget* parent) : StandardScheduleLegend(parent, 1)
{
    // The numbers are the type codes stored per half hour: 4 unlimited, 2 the first limit, 3 the
    // second. The order matters too, because the window puts the two limit fields in grid rows 1
    // and 2 beside this legend, level with its second and third entries.
    SetItems({{4, BandwidthText("archive_speed_unlimit")},
              {2, BandwidthText("archive_speed_limit_1") + QStringLiteral(" (KB/s)")},
              {3, BandwidthText("archive_speed_limit_2") + QStringLiteral(" (KB/s)")}},
             true);
    if (QGridLayout* grid = GetGrid()) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(12);
        grid->setHorizontalSpacing(0);
        grid->setRowStretch(3, 1);
    }
    setFixedHeight(100);
}

BandwidthControlApp::BandwidthControlApp(int taskId) : UlvoWindow(Json::Value()), m_nTaskId(taskId)
{
    InitArchivingResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(680, 420);
    AddWindowFlags(WIN_FLAG_MINIMIZE);
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    const QString name = store ? store->GetTaskName(taskId) : QString();
    SetTitle(BandwidthText("archive_bandwidth_control") + QStringLiteral(" - ") + name);
    SetIcon(GetAppIconPath(1, QStringLiteral("Archiving"), QStringLiteral("BandwidthControl")));

    auto* content = new QWidget(this);
    m_pLegend = new BandwidthControlLegend(content);
    m_pPicker = new SchedulePicker(content);
    m_pPicker->SetCustomized(true);
    m_pLimit1 = new UlvoLineEdit(content, kNumberType, false, kMaxDigits);
    m_pLimit2 = new UlvoLineEdit(content, kNumberType, false, kMaxDigits);
    auto* grid = new QGridLayout(content);
    grid->addWidget(m_pLegend, 0, 0, 3, 1);
    grid->addWidget(m_pLimit1, 1, 1);
    grid->addWidget(m_pLimit2, 2, 1);
    grid->addWidget(m_pPicker, 3, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 300);
    grid->setColumnMinimumWidth(1, 240);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    AddContentWidget(content);
    // Connected before SelectDefaultType, so that a type change made by that call already reaches
    // the picker.
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
    m_pLegend->SelectDefaultType();

    CreateBottomBar();
    AddRight(kButtonClose);
    AddRight(kButtonSave);
    connect(GetButton(kButtonSave), &QPushButton::clicked, this, &BandwidthControlApp::SlotSave);
    connect(GetButton(kButtonClose), &QPushButton::clicked, this, &BandwidthControlApp::SlotCheckClose);

    // Runs after the bottom bar and its buttons exist, because a task that cannot be read updates
    // the bar's save button.
    LoadTask();
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &BandwidthControlApp::SlotCheckClose);
    connect(AppSignaler::Instance(), &AppSignaler::SigArchivingDeleted, this,
            &BandwidthControlApp::SlotArchivingDeleted);
    OpenBandwidthWindows().append(this);
}

BandwidthControlApp::~BandwidthControlApp()
{
    OpenBandwidthWindows().removeAll(this);
}

void BandwidthControlApp::Launch(int taskId, QWidget* parentWin)
{
    if (BandwidthControlApp* open = FindOpened(taskId)) {
        RaiseHostDesktopWin(open);
        return;
    }
    auto* window = new BandwidthControlApp(taskId);
    // The cast yields null when parentWin is null or no UlvoBaseWindow; the window is opened all
    // the same.
    window->SetParentAppWin(qobject_cast<UlvoBaseWindow*>(parentWin));
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

BandwidthControlApp* BandwidthControlApp::FindOpened(int taskId)
{
    for (BandwidthControlApp* window : OpenBandwidthWindows())
        if (window->GetTaskId() == taskId)
            return window;
    return nullptr;
}

QString BandwidthControlApp::ScheduleForGrid(const QString& bwSchedule)
{
    // "0042" becomes "5542" for the grid, and ScheduleFromGrid turns it into "0042" again. The way
    // back maps each 5 to 0, so a 5 that was already in the stored string would also be saved as
    // 0.
    QString grid = bwSchedule;
    return grid.replace(QLatin1Char('0'), QLatin1Char('5'));
}

QString BandwidthControlApp::ScheduleFromGrid(const QString& gridSchedule)
{
    QString schedule = gridSchedule;
    return schedule.replace(QLatin1Char('5'), QLatin1Char('0'));
}

void BandwidthControlApp::LoadTask()
{
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    const Json::Value task = store ? store->GetTask(m_nTaskId) : Json::Value();
    // The save sends both limits and the whole grid: a task whose limits or schedule cannot
    // be read (of another kind, wider than an int, or missing) opens empty and cannot be
    // saved, rather than showing 0 and sending it back.
    UlvoMemberReader read(task);
    read.Require({"bandwidthLimit1", "bandwidthLimit2", "bwSchedule"});
    const int limit1 = read.Int("bandwidthLimit1", 0);
    const int limit2 = read.Int("bandwidthLimit2", 0);
    const QString schedule = read.Text("bwSchedule", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::ARCHIVING, "archive task's bandwidth control", read);
        m_load.SetFailed(PAGE_TASK);
        m_load.UpdateBar(GetBottomBar(), kButtonSave);
        // Takes the empty fields as the saved state, so that closing a window that could not be
        // loaded does not ask about changes.
        CommitAll();
        return;
    }
    m_pLimit1->setText(QString::number(limit1));
    m_pLimit2->setText(QString::number(limit2));
    // A half hour the string does not reach is shown as never set.
    QList<QList<int>> week = ParseScheduleString(ScheduleForGrid(schedule));
    // For the stored string "04" the first two half hours of Sunday read 5 and 4, and the other
    // 334 of the 336 cells read -1 and become 5 here. Digits above 5 end up as 5 as well, so the
    // picker is given no code outside 0 to 5.
    for (QList<int>& day : week)
        for (int& cell : day)
            if (cell < 0 || cell > 5)
                cell = 5;
    m_pPicker->SetSchedule(week);
    CommitAll();
}

void BandwidthControlApp::CommitAll()
{
    m_pLimit1->Commit();
    m_pLimit2->Commit();
    m_pPicker->Commit();
}

bool BandwidthControlApp::IsDirty()
{
    return m_pLimit1->IsDirty() || m_pLimit2->IsDirty() || m_pPicker->IsDirty();
}

void BandwidthControlApp::SlotSave()
{
    if (m_load.RefuseSaveInBox(this))
        return;
    if (!IsDirty()) {
        ShowWarningByCode(kStatusNoChange, 0);
        return;
    }
    int limit1 = 0;
    int limit2 = 0;
    // An empty or unreadable limit is refused rather than saved as no limit at all.
    if (!ReadLimit(m_pLimit1, &limit1) || !ReadLimit(m_pLimit2, &limit2)) {
        ShowWarningByCode(kStatusInvalid, 0);
        return;
    }
    // Masked only after the checks above have passed, since SaveBack is what lifts the mask and it
    // runs only for a request that was sent.
    SlotMask(false);
    if (UlvoBottomBar* bar = GetBottomBar())
        bar->ShowStatusByCode(0x202);
    Json::Value params(Json::objectValue);
    params["id"] = m_nTaskId;
    params["bandwidthLimit1"] = limit1;
    params["bandwidthLimit2"] = limit2;
    params["bwSchedule"] = ScheduleFromGrid(m_pPicker->GetScheduleString()).toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Archiving.Pull"), QStringLiteral("SaveTask"), 1, 0, params,
               DestructiblePtr(), MakeCustomCallback(this, &BandwidthControlApp::SaveBack));
}

void BandwidthControlApp::SaveBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    SlotUnmask();
    UlvoBottomBar* bar = GetBottomBar();
    // 514 is 0x202, the code SlotSave put on the bar when it sent the request.
    if (bar)
        bar->ClearStatusAfter(514);
    // A failed save leaves without CommitAll: the edits stay in the fields and still count as
    // changes, so the user can save again and closing still asks.
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, BandwidthText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "%s", MaskedJsonText(data).constData());
    CommitAll();
    if (bar)
        bar->ShowStatusByCode(0x401);
}

void BandwidthControlApp::SlotCheckClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

void BandwidthControlApp::SlotArchivingDeleted(int ArchId)
{
    // Closes without asking even when there are changes, as the task they belong to is gone.
    if (ArchId == m_nTaskId)
        close();
}

void BandwidthControlApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The mask is made at most once, and the task's state is looked up only on a show event. A
    // one-time task that completes while the window is visible is therefore not masked before the
    // window is next shown.
    if (m_pMask || !IsOneTimeTaskCompleted(m_nTaskId))
        return;
    QWidget* content = GetBodyWidget();
    m_pMask = new UlvoLoadingMask(m_pPicker ? m_pPicker->parentWidget() : content);
    m_pMask->Show(false);
}
