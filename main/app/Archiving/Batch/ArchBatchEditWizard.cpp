/*
 * Runs a two-page dialog that copies chosen settings of one archive task to other tasks, and
 * carries the requests behind it. Page 0 picks the settings and sets the field "IsAllGeneral" in
 * NextId; page 1 picks the tasks and reads that field when it is entered. Finishing merges both
 * tables into one JSON object for the helper to send; a usable process id closes the dialog and is
 * passed on by signal, while an error is shown in a message box. Progress polling is a separate
 * path of the helper, which the wizard does not start itself. The helper's requests share one
 * request id, so a new one aborts the one before.
 */
#include "main/app/Archiving/Batch/ArchBatchEditWizard.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/Batch/ArchBatchEditTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The apply, progress and closing requests all go to this API and differ in method name and
// parameters.
const char* const kBatchApi = "ULVO.Tarnwatch.Archiving.Pull";
// Counted from the arrival of a reply, not from the request: if a reply takes 3 s, the requests go
// out 4 s apart.
constexpr int kPollIntervalMs = 1000;
constexpr int kBatchStatusSaving = 0x202;

std::string Compact(const Json::Value& value)
{
    return JsonToString(value, true);
}

void ShowBatchMessage(QObject* parent, const QString& text)
{
    UlvoMsgWidget::ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

UlvoWordWrapLabel* NoteLabel(QWidget* parent, const char* key)
{
    auto* note = new UlvoWordWrapLabel(QStringLiteral("*") + TranslateTextKey(key), parent);
    note->SetLineHeight(28);
    return note;
}
} // namespace

// The derived pages call this from their constructors before they create their table, so nothing
// in here may reach SetTableMode, which uses that table. Callers rely on the positions in the
// returned list: collapse and expand are 2 and 3, and exist only with withExpand.
QList<QPushButton*> ArchBatchEditPage::BuildModeBar(QWidget* content, QVBoxLayout* layout, bool withExpand)
{
    auto* bar = new UlvoButtonBar(content);
    m_pFilter = new UlvoFilterTextBar(bar);
    m_pMode = new UlvoMenuButton(bar);
    UlvoMenuButton* mode = m_pMode;
    mode->SetButtonType(2);
    auto* edit = new UlvoTickButton(mode);
    auto* preview = new UlvoTickButton(mode);
    edit->setText(TranslateTextKey("tq_common_edit_mode"));
    preview->setText(TranslateTextKey("tq_common_preview_mode"));
    for (UlvoTickButton* tick : {edit, preview})
        tick->setCheckable(true);
    edit->setChecked(true);
    // Only edit and preview exclude each other. Collapse and expand are one-time actions, so they
    // stay out of the group and leave the checked mode as it is.
    auto* group = new QButtonGroup(mode);
    group->setExclusive(true);
    group->addButton(edit);
    group->addButton(preview);
    QList<QWidget*> menu{edit, preview};
    QList<QPushButton*> items{edit, preview};
    if (withExpand) {
        auto* collapse = new UlvoTickButton(mode);
        auto* expand = new UlvoTickButton(mode);
        collapse->setText(TranslateTextKey("tq_common_collapse_all"));
        expand->setText(TranslateTextKey("tq_common_expand_all"));
        menu << nullptr << collapse << expand;
        items << collapse << expand;
    }
    mode->InitMenu(menu);
    mode->SetItemList({0, 1});
    mode->SetCurrentIndex(0);
    bar->AddRight(m_pFilter);
    bar->AddRight(mode);
    layout->addWidget(bar);
    // Connected after SetCurrentIndex(0) above, so that setting the first index cannot reach the
    // page's slots while its table is still null.
    connect(m_pMode, &UlvoMenuButton::SigToggled, this, &ArchBatchEditPage::SlotSetFormMode);
    connect(edit, &QPushButton::clicked, this, &ArchBatchEditPage::SlotEditMode);
    connect(preview, &QPushButton::clicked, this, &ArchBatchEditPage::SlotPreviewMode);
    return items;
}

void ArchBatchEditPage::SlotEditMode()
{
    m_pMode->SetCurrentIndex(0);
    SetTableMode(0);
}

void ArchBatchEditPage::SlotPreviewMode()
{
    m_pMode->SetCurrentIndex(1);
    SetTableMode(1);
}

// Any nonzero mode counts as preview, so 3 sets both the table and the button to 1.
void ArchBatchEditPage::SlotSetFormMode(int Mode)
{
    SetTableMode(Mode != 0 ? 1 : 0);
    m_pMode->SetCurrentIndex(Mode != 0 ? 1 : 0);
}

ArchBatchEditHelper::ArchBatchEditHelper(QObject* parent) : QObject(parent) {}

// The callbacks of a pending request are bound to this object, so the request must not outlive it.
ArchBatchEditHelper::~ArchBatchEditHelper()
{
    Abort();
}

// Does nothing to the server when no request is pending (id 0). It leaves the poll timer alone: a
// caller that wants polling to end must stop the timer too.
void ArchBatchEditHelper::Abort()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = 0;
}

// Covers the wait between two progress requests as well as a request under way. The apply and
// closing requests use the same id, so it is also true while one of those is pending.
bool ArchBatchEditHelper::IsPolling() const
{
    return m_nReqId > 0 || (m_pPollTimer && m_pPollTimer->isActive());
}

void ArchBatchEditHelper::BatchEdit(const Json::Value& params)
{
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "Sending batch edit apply web api, params = '%s'", Compact(params).c_str());
    // Must come before the send: afterwards m_nReqId would hold the new request, and Abort would
    // cancel that one.
    Abort();
    m_nReqId = SendWebApi(QLatin1String(kBatchApi), QStringLiteral("BatchEditTask"), 1, 0, params, DestructiblePtr(),
                          MakeCustomCallback(this, &ArchBatchEditHelper::BatchEditBack));
}

void ArchBatchEditHelper::BatchEditBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Cleared before any signal goes out, so a slot that starts another request does not abort one
    // that has already been answered.
    m_nReqId = 0;
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "batch edit back, success = '%d', response = '%s'", ok, Compact(data).c_str());
    if (!ok) {
        emit SigBatchEditFailed(GetErrorMsg(data));
        return;
    }
    // A reply without a process to follow is a failure, not process 0.
    const int pid = ProcessIdOf(data);
    if (pid <= 0) {
        emit SigBatchEditFailed(TranslateTextKey("tq_common_error_system"));
        return;
    }
    emit SigBatchEditApplied(pid);
}

// With 99 or 101 in "progress", done becomes false; only 100 sets it to true. Callers that need
// just the number may pass null for done.
int ArchBatchEditHelper::ProgressOf(const Json::Value& data, bool* done)
{
    const int progress = GetJsonIntInRange(data, "progress", 0);
    // Only a process at 100 is done: a value past it is polled again, as any other.
    if (done)
        *done = progress == 100;
    return progress;
}

// Negative ids are folded into 0, so callers have one value to test for "no process": -5 and a
// missing "pid" both give 0.
int ArchBatchEditHelper::ProcessIdOf(const Json::Value& data)
{
    const int pid = GetJsonIntInRange(data, "pid", 0);
    return pid > 0 ? pid : 0;
}

// The first progress request goes out at once; the poll interval applies only from its reply on.
void ArchBatchEditHelper::StartAddProgressPolling(int processId)
{
    m_nProcessId = processId;
    SlotGetAddProgress();
}

// Runs for the first request and for each timeout of the poll timer, with the process id kept by
// StartAddProgressPolling.
void ArchBatchEditHelper::SlotGetAddProgress()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_nProcessId;
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "Start polling add progress, params = '%s'", Compact(params).c_str());
    Abort();
    m_nReqId = SendWebApi(QLatin1String(kBatchApi), QStringLiteral("GetBatchEditProgress"), 1, 0, params,
                          DestructiblePtr(), MakeCustomCallback(this, &ArchBatchEditHelper::GetProgressBack));
}

// Handles one round of polling. With replies of 40 and then 100, it emits 40 and starts the timer,
// and on the next round emits 100, then SigBatchProcessDone, and sends the closing request.
void ArchBatchEditHelper::GetProgressBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "Get progress back, success = '%d', response = '%s'", ok,
             Compact(data).c_str());
    // One failed reply ends the polling without a retry. Listeners get the error first and then
    // SigBatchProcessDone, so that signal means the polling is over, not that the process
    // succeeded.
    if (!ok) {
        emit SigGetProgressFailed(GetErrorMsg(data));
        emit SigBatchProcessDone();
        StopAddProgressPolling();
        return;
    }
    bool done = false;
    const int progress = ProgressOf(data, &done);
    emit SigUpdateAddProgress(progress);
    if (done) {
        emit SigBatchProcessDone();
        StopAddProgressPolling();
        return;
    }
    // Created on the first reply that needs another round, then reused. It is single-shot and
    // restarted per reply, so a slow server never has progress requests piling up.
    if (!m_pPollTimer) {
        m_pPollTimer = new QTimer(this);
        m_pPollTimer->setSingleShot(true);
        m_pPollTimer->setInterval(kPollIntervalMs);
        connect(m_pPollTimer, &QTimer::timeout, this, &ArchBatchEditHelper::SlotGetAddProgress);
    }
    m_pPollTimer->start();
}

// Ends the polling on this side and tells the server so. A progress request still under way is
// aborted, and its result is not reported.
void ArchBatchEditHelper::StopAddProgressPolling()
{
    // The timer goes first: a timeout after the closing request was sent would run
    // SlotGetAddProgress, whose Abort would cancel that request.
    if (m_pPollTimer)
        m_pPollTimer->stop();
    Json::Value params(Json::objectValue);
    params["pid"] = m_nProcessId;
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "Stop polling add progress, params = '%s'", Compact(params).c_str());
    Abort();
    m_nReqId = SendWebApi(QLatin1String(kBatchApi), QStringLiteral("BatchEditProgressDone"), 1, 0, params,
                          DestructiblePtr(), MakeCustomCallback(this, &ArchBatchEditHelper::StopProgressBack));
}

// Nobody is told of the result, even of a failure; clearing the id is what makes IsPolling false
// again.
void ArchBatchEditHelper::StopProgressBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "Stop progress back, success = '%d', response = '%s'", ok,
             Compact(data).c_str());
}

ArchBatchEditAttributePage::ArchBatchEditAttributePage(int sourceTaskId) : ArchBatchEditPage(sourceTaskId)
{
    SetTitle(TranslateTextKey("camera_attribute_source"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Creates m_pFilter as well, so it has to run before the table is given its filter bar. The
    // expand entries are asked for because items[2] and items[3] are used below.
    const QList<QPushButton*> items = BuildModeBar(content, layout, true);
    m_pTable = new ArchBatchEditAttributeTable(content, sourceTaskId);
    layout->addWidget(m_pTable, 1);
    layout->addSpacing(5);
    layout->addWidget(NoteLabel(content, "archive_bat_edit_attr_tip"));
    m_pTable->SetFilterTextBar(m_pFilter, TranslateTextKey("camera_no_attribute_available"));
    SetPageContent(content);
    connect(items[2], &QPushButton::clicked, m_pTable, &ArchBatchEditAttributeTable::SlotCollapseAll);
    connect(items[3], &QPushButton::clicked, m_pTable, &ArchBatchEditAttributeTable::SlotExpandAll);
}

// Loads once, so coming back from page 1 keeps the checks made here instead of filling the table
// anew.
void ArchBatchEditAttributePage::InitializePage()
{
    if (m_blLoaded)
        return;
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    SetTitle(TranslateTextKey("camera_attribute_source") + QStringLiteral(" - ") +
             (store ? store->GetTaskName(m_nSourceTaskId) : QString()));
    m_pTable->LoadData();
    m_blLoaded = true;
}

// With nothing checked, the page shows its own message and answers HANDLED instead of VALID.
void ArchBatchEditAttributePage::ValidatePage(int* result)
{
    if (m_pTable->IsNoneChecked()) {
        ShowBatchMessage(this, TranslateTextKey("camera_batch_no_sel_attribute_tip"));
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

// Sets the field before naming page 1, because that page reads it in InitializePage. The value is
// worked out anew on each call and so follows the current checks.
int ArchBatchEditAttributePage::NextId()
{
    emit SigFieldChanged(QStringLiteral("IsAllGeneral"), m_pTable->IsAllGeneral());
    return 1;
}

void ArchBatchEditAttributePage::SetTableMode(int mode)
{
    m_pTable->SetMode(mode);
}

ArchBatchEditSelectPage::ArchBatchEditSelectPage(int sourceTaskId) : ArchBatchEditPage(sourceTaskId)
{
    SetTitle(TranslateTextKey("archive_select_task"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildModeBar(content, layout, false);
    m_pTable = new ArchBatchEditSelectTable(content, sourceTaskId);
    layout->addWidget(m_pTable, 1);
    layout->addSpacing(5);
    layout->addWidget(NoteLabel(content, "archive_bat_edit_task_tip"));
    m_pTable->SetFilterTextBar(m_pFilter);
    SetPageContent(content);
}

void ArchBatchEditSelectPage::InitializePage()
{
    if (!m_blLoaded) {
        m_pTable->LoadData();
        m_blLoaded = true;
    }
    // Done on every entry, unlike the load above: the user may have gone back and checked other
    // settings. Without a wizard or a field value, the settings count as not all general.
    const bool allGeneral = GetWizard() && GetWizard()->Field(QStringLiteral("IsAllGeneral"), false).toBool();
    m_pTable->UpdatePartialMarks(allGeneral);
}

void ArchBatchEditSelectPage::ValidatePage(int* result)
{
    if (m_pTable->IsNoneChecked()) {
        ShowBatchMessage(this, TranslateTextKey("archive_no_task_sel_alert"));
        *result = HANDLED;
        return;
    }
    *result = VALID;
}

void ArchBatchEditSelectPage::SetTableMode(int mode)
{
    m_pTable->SetMode(mode);
}

ArchBatchEditWizard::ArchBatchEditWizard(int sourceTaskId) : m_nSourceTaskId(sourceTaskId)
{
    // The helper is a child of the wizard, so closing the dialog also deletes it, and its
    // destructor aborts what is pending.
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(TranslateTextKey("archive_bat_edit"));
    AddWindowFlags(4);
    SetStartId(0);
    m_pHelper = new ArchBatchEditHelper(this);
    connect(m_pHelper, &ArchBatchEditHelper::SigBatchEditApplied, this, &ArchBatchEditWizard::SlotArchEdited);
    connect(m_pHelper, &ArchBatchEditHelper::SigBatchEditFailed, this, &ArchBatchEditWizard::SlotShowMsgWidget);
    connect(m_pHelper, &ArchBatchEditHelper::SigGetProgressFailed, this, &ArchBatchEditWizard::SlotShowMsgWidget);
}

// Creates a page at most once, so the getters below can call it freely. A repeated call for 0 or 1
// falls through to the last branch, which therefore tests the id again before logging an error.
void ArchBatchEditWizard::CreatePage(int id)
{
    if (id == 0 && !m_pAttributePage)
        SetPage(0, m_pAttributePage = new ArchBatchEditAttributePage(m_nSourceTaskId));
    else if (id == 1 && !m_pSelectPage)
        SetPage(1, m_pSelectPage = new ArchBatchEditSelectPage(m_nSourceTaskId));
    else if (id != 0 && id != 1)
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Create page with unhandled id = '%d'", id);
}

// Creates the page when needed, so the result is not null even if the page has not been shown.
ArchBatchEditAttributePage* ArchBatchEditWizard::GetAttributePage()
{
    CreatePage(0);
    return m_pAttributePage;
}

ArchBatchEditSelectPage* ArchBatchEditWizard::GetSelectPage()
{
    CreatePage(1);
    return m_pSelectPage;
}

// Both tables write into the same object, one the settings and the other the task ids. The call
// returns before the server answers; the outcome arrives in SlotArchEdited or SlotShowMsgWidget.
void ArchBatchEditWizard::DoFinish()
{
    ShowStatusByCode(kBatchStatusSaving);
    Json::Value params;
    GetAttributePage()->GetTable()->FillAttrs(params);
    GetSelectPage()->GetTable()->FillTaskIds(params);
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "%s", Compact(params).c_str());
    m_pHelper->BatchEdit(params);
}

void ArchBatchEditWizard::SlotArchEdited(int EditProcessId)
{
    // WA_DeleteOnClose deletes through deleteLater, so the wizard still exists for the emit that
    // follows. Receivers should keep the process id and not the wizard.
    close();
    emit SigBatchEditProcessStart(EditProcessId);
}

// Leaves the dialog open, so the choices on both pages are still there after an error.
void ArchBatchEditWizard::SlotShowMsgWidget(QString strMsg)
{
    ShowBatchMessage(this, strMsg);
}
