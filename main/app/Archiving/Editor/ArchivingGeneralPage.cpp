/*
 * Builds the form for a task's name, run type, run time and schedule, and converts it to and from
 * the task's JSON. Import fills the widgets and commits them as the clean state, IsDirty asks each
 * widget whether it has left that state, and Export reads the widgets back. The type box knows
 * only 3 (schedule) and 1 (one time), while the exported type also has 2 for a one-time task that
 * runs later, so the two numberings must not be mixed. The wizard page at the end shows the same
 * widget and turns IsLocked into its verdict.
 */
#include "main/app/Archiving/Editor/ArchivingGeneralPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "main/app/Archiving/Editor/ArchivingRecordingPage.h"
#include "main/app/Archiving/Editor/ArchivingSchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
constexpr int kNameMaxLength = 64;

} // namespace

// The signals are connected only after the boxes are filled, because a combo box already changes
// its index when its first item arrives. The closing SlotUpdateVisibility call therefore sets the
// first state itself.
ArchivingGeneralPage::ArchivingGeneralPage(QWidget* parent, ArchivingPageMgr* mgr) : QWidget(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pInfoSet = new UlvoFieldSet(this);
    m_pInfoSet->SetTitle(TranslateTextKey("tq_common_device_info"));
    auto* info = new QWidget(m_pInfoSet);
    info->setMinimumWidth(548);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 370);
    grid->setColumnStretch(2, 1);
    // The fields use rows 0 to 3. The empty row 4 takes the spare height, so the visible rows stay
    // together at the top when others are hidden.
    grid->setRowStretch(4, 1);
    m_pName = new UlvoLineEdit(info, ARCH_EDIT_NAME, false, kNameMaxLength);
    m_pType = new UlvoComboBox(info);
    // The numbers are item data, not positions. SlotUpdateVisibility, Export and Import compare
    // with them, so rows may be reordered but the values may not change alone.
    m_pType->AddItem(TranslateTextKey("archive_schedule_execution"), 3);
    m_pType->AddItem(TranslateTextKey("archive_one_time"), 1);
    m_pExecTime = new UlvoComboBox(info);
    m_pExecTime->AddItem(TranslateTextKey("archive_one_time_exec_now"), 0);
    m_pExecTime->AddItem(TranslateTextKey("archive_one_time_exec_later"), 1);
    m_pDateTime = new UlvoDateTimeField(info, true);
    m_pExecTimeLabel = new UlvoElideLabel(ArchColonText("tq_common_run_time"), info);
    grid->addWidget(new UlvoElideLabel(ArchColonText("tq_common_common_name"), info), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(new UlvoElideLabel(ArchColonText("archive_task_type"), info), 1, 0);
    grid->addWidget(m_pType, 1, 1);
    grid->addWidget(m_pExecTimeLabel, 2, 0);
    grid->addWidget(m_pExecTime, 2, 1);
    grid->addWidget(m_pDateTime, 3, 1);
    m_pInfoSet->SetContentWidget(info);

    m_pScheduleSet = new UlvoFieldSet(this);
    m_pScheduleSet->SetTitle(TranslateTextKey("archive_task_schedule"));
    auto* scheduleBox = new QWidget(m_pScheduleSet);
    scheduleBox->setMinimumWidth(548);
    auto* scheduleLayout = new QVBoxLayout(scheduleBox);
    scheduleLayout->setContentsMargins(4, 8, 4, 8);
    m_pSchedule = new ArchivingSchedulePicker(scheduleBox, 0);
    scheduleLayout->addWidget(m_pSchedule);
    m_pScheduleSet->SetContentWidget(scheduleBox);

    layout->addWidget(m_pInfoSet);
    layout->addWidget(m_pScheduleSet);
    layout->addStretch();

    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ArchivingGeneralPage::SlotUpdateVisibility);
    // The signal is passed on without the index, so a listener must ask the manager for the type
    // now selected.
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pMgr,
            &ArchivingPageMgr::SigTaskTypeChanged);
    connect(m_pExecTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ArchivingGeneralPage::SlotUpdateVisibility);

    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    if (store)
        m_pName->SetExistingNames(store->GetOtherTaskNames(m_pMgr->GetTaskId()));
    // Disabling stops only the user: Import can still set these widgets from code. The name and
    // the schedule stay editable for a stored task.
    if (m_pMgr->IsEditMode()) {
        m_pType->setEnabled(false);
        m_pExecTime->setEnabled(false);
        m_pDateTime->setEnabled(false);
    }
    SlotUpdateVisibility();
}

// Type 1 with run time 1 shows the run time row and the date field and hides the schedule. Type 3
// shows the schedule and hides the one-time widgets, whatever the run time box still holds.
// Updates are off meanwhile, so the half-changed form is not painted.
void ArchivingGeneralPage::SlotUpdateVisibility()
{
    setUpdatesEnabled(false);
    const int type = m_pType->CurrentDataToInt();
    const int exec = m_pExecTime->CurrentDataToInt();
    m_pExecTimeLabel->setVisible(type == 1);
    m_pExecTime->setVisible(type == 1);
    m_pDateTime->setVisible(type == 1 && exec == 1);
    m_pScheduleSet->setVisible(type == 3);
    m_pInfoSet->updateGeometry();
    setUpdatesEnabled(true);
}

Json::Value ArchivingGeneralPage::Export()
{
    Json::Value result(Json::objectValue);
    const int type = m_pType->CurrentDataToInt();
    const int exec = m_pExecTime->CurrentDataToInt();
    result["name"] = m_pName->text().toStdString();
    // Folds the two boxes into one number: schedule gives 3, one time with "now" (0) gives 1, one
    // time with "later" (1) gives 2.
    result["type"] = type == 3 ? 3 : (exec != 0 ? 2 : 1);
    // A stored task sends back the exact run time it was imported with, so showing it in the date
    // widgets cannot alter it. For a new task, a schedule or an immediate run sends 0, and only a
    // later run reads the date and time fields.
    if (m_pMgr->IsEditMode())
        result["execTime"] = m_nImportedExecTime;
    else if (type == 3 || exec == 0)
        result["execTime"] = 0;
    else
        result["execTime"] = Json::Int64(ArchDateTimeToTimestamp(m_pDateTime->GetDateField()->GetDate(),
                                                                 m_pDateTime->GetTimeField()->CurrentDataToInt()));
    // Sent for one-time tasks too, although the schedule is hidden then.
    result["schedule"] = m_pSchedule->GetScheduleString().toStdString();
    return result;
}

void ArchivingGeneralPage::Import(const Json::Value& task)
{
    setUpdatesEnabled(false);
    const int type = GetJsonIntInRange(task, "type", 0);
    m_nImportedExecTime = GetJsonIntInRange(task, "execTime", 0);
    // The kind is checked first because asString fails on an array or object. A missing or unfit
    // name clears the field instead.
    m_pName->setText(task.isObject() && task.isMember("name") && task["name"].isString()
                         ? QString::fromStdString(task["name"].asString())
                         : QString());
    m_pType->SetCurrentByData(IsOneTimeType(type) ? 1 : 3, 0);
    // The run time box is derived from the time, not from the stored type: an execTime of 0
    // selects "now", 1700000000 selects "later".
    m_pExecTime->SetCurrentByData(m_nImportedExecTime > 0 ? 1 : 0, 0);
    ArchShowTimestamp(m_pDateTime, uint(m_nImportedExecTime));
    const QString schedule = task.isObject() && task.isMember("schedule") && task["schedule"].isString()
                                 ? QString::fromStdString(task["schedule"].asString())
                                 : QString();
    m_pSchedule->SetSchedule(ParseScheduleString(schedule));
    // Must follow the last setter. Committed earlier, the values loaded afterwards would count as
    // the user's edits and a freshly opened task would look changed.
    Commit();
    SlotUpdateVisibility();
    setUpdatesEnabled(true);
}

// Each widget is asked before the results are joined, so the log line shows all five states
// instead of stopping at the first change. Hidden fields count as well.
bool ArchivingGeneralPage::IsDirty()
{
    const bool name = m_pName->IsDirty();
    const bool type = m_pType->IsDirty();
    const bool exec = m_pExecTime->IsDirty();
    const bool date = m_pDateTime->IsDirty();
    const bool schedule = m_pSchedule->IsDirty();
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG3, "Name:%d, TaskType:%d, ExecTime:%d, Date:%d, Schedule:%d",
             name, type, exec, date, schedule);
    return name || type || exec || date || schedule;
}

// Covers the same five widgets as IsDirty. A new field has to be added to both, or the page would
// stay dirty after a commit.
void ArchivingGeneralPage::Commit()
{
    m_pName->Commit();
    m_pType->Commit();
    m_pExecTime->Commit();
    m_pDateTime->Commit();
    m_pSchedule->Commit();
}

bool ArchivingGeneralPage::IsLocked()
{
    // The taken-name mark below is this page's own and would outlive any correction: it goes
    // first, and the field is judged afresh (this validates it).
    m_pName->SetLegalWithToolTip(true, QString(), false);
    if (!m_pName->IsLegal())
        return true;
    // Two tasks may not share a name that differs only in letter case.
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    // The names are read again here because the list given to the field in the constructor may
    // have aged since. With "backup" in the list, "Backup" is refused. Without a store the list is
    // empty and the name passes.
    const QStringList others = store ? store->GetOtherTaskNames(m_pMgr->GetTaskId()) : QStringList();
    if (others.contains(m_pName->text(), Qt::CaseInsensitive)) {
        m_pName->SetLegalWithToolTip(false, m_pName->GetErrorText(LINE_EDIT_NAME_TAKEN), false);
        return true;
    }
    return false;
}

ArchivingGeneralWizardPage::ArchivingGeneralWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("tq_common_general"));
    // Creates the general page if the manager has none yet, with the given parent. ValidatePage
    // relies on this when it passes null: by then the manager returns the existing page and needs
    // no parent.
    SetPageContent(mgr->GetGeneralPage(parent));
}

void ArchivingGeneralWizardPage::ValidatePage(int* result)
{
    *result = m_pMgr->GetGeneralPage(nullptr)->IsLocked() ? INVALID : VALID;
}
