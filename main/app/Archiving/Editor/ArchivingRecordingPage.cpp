#include "main/app/Archiving/Editor/ArchivingRecordingPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingSchedulePicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

uint ArchFieldTimestamp(const UlvoDateTimeField* field)
{
    return ArchDateTimeToTimestamp(field->GetDateField()->GetDate(), field->GetTimeField()->CurrentDataToInt());
}

void ArchShowTimestamp(UlvoDateTimeField* field, uint timestamp)
{
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    const QDateTime shown = time ? time->ToDateTime(timestamp, true) : QDateTime::fromSecsSinceEpoch(timestamp);
    field->GetDateField()->SetDate(shown.date());
    const QString text = shown.toString(QStringLiteral("hh:mm"));
    UlvoTimeField* list = field->GetTimeField();
    if (list->findText(text) < 0)
        list->AddItem(text, QTime(0, 0).secsTo(QTime::fromString(text, QStringLiteral("hh:mm"))));
    list->SetCurrentByText(text, -1);
}

namespace {
QWidget* RangePage(QWidget* parent, int firstColumn)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, firstColumn);
    grid->setColumnMinimumWidth(1, 320);
    grid->setColumnStretch(2, 1);
    return page;
}

QLabel* TipLabel(QWidget* parent)
{
    auto* tip = new QLabel(TranslateTextKey("archive_change_archive_range_tip"), parent);
    tip->setMinimumHeight(28);
    tip->setObjectName(QStringLiteral("ArchRangeTip"));
    return tip;
}
} // namespace

ArchivingRecordingPage::ArchivingRecordingPage(QWidget* parent, ArchivingPageMgr* mgr)
    : UlvoDelayInitPage(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    SetInitFunc([this]() { Init(); });
}

void ArchivingRecordingPage::Init()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pRangeSet = new UlvoFieldSet(this);
    auto* range = new QWidget(m_pRangeSet);
    range->setMinimumWidth(548);
    m_pStack = new QStackedLayout(range);

    QWidget* oneTime = RangePage(range, 230);
    auto* oneTimeGrid = static_cast<QGridLayout*>(oneTime->layout());
    m_pOneTimeStart = new UlvoDateTimeField(oneTime, true);
    m_pEnd = new UlvoDateTimeField(oneTime, true);
    m_pEnd->GetDateField()->SetDate(m_pEnd->GetDateField()->GetDate().addDays(1));
    m_pEnd->Commit();
    QLabel* oneTimeTip = TipLabel(oneTime);
    oneTimeGrid->addWidget(new QLabel(TranslateTextKey("archive_recording_start_datetime"), oneTime), 0, 0);
    oneTimeGrid->addWidget(m_pOneTimeStart, 0, 1);
    oneTimeGrid->addWidget(new QLabel(TranslateTextKey("archive_recording_end_datetime"), oneTime), 1, 0);
    oneTimeGrid->addWidget(m_pEnd, 1, 1);
    oneTimeGrid->addWidget(oneTimeTip, 2, 0, 1, -1);

    QWidget* scheduled = RangePage(range, 300);
    auto* scheduledGrid = static_cast<QGridLayout*>(scheduled->layout());
    m_pStartRadio = new UlvoRadioButton(TranslateTextKey("archive_recording_start_datetime"), scheduled);
    m_pFirstRadio = new UlvoRadioButton(TranslateTextKey("archive_archive_from_first_recording"), scheduled);
    m_pStartRadio->setChecked(true);
    m_pStartRadio->Commit();
    m_pFirstRadio->Commit();
    m_pScheduledStart = new UlvoDateTimeField(scheduled, true);
    QLabel* scheduledTip = TipLabel(scheduled);
    scheduledGrid->addWidget(m_pStartRadio, 0, 0);
    scheduledGrid->addWidget(m_pScheduledStart, 0, 1);
    scheduledGrid->addWidget(m_pFirstRadio, 1, 0, 1, -1);
    scheduledGrid->addWidget(scheduledTip, 2, 0, 1, -1);
    m_pStack->addWidget(oneTime);
    m_pStack->addWidget(scheduled);
    m_pStack->setCurrentIndex(1);
    m_pRangeSet->SetContentWidget(range);

    const bool edit = m_pMgr->IsEditMode();
    oneTimeTip->setVisible(edit);
    scheduledTip->setVisible(edit);
    if (edit)
        for (QWidget* w : QList<QWidget*>{m_pOneTimeStart, m_pEnd, m_pStartRadio, m_pFirstRadio, m_pScheduledStart})
            w->setEnabled(false);

    auto* selection = new UlvoFieldSet(this);
    selection->SetTitle(TranslateTextKey("archive_recording_select"));
    m_pPicker = new ArchivingSchedulePicker(selection, 1);
    m_pPicker->setMinimumWidth(548);
    m_pPicker->setEnabled(!(edit && m_pMgr->IsOneTimeTask()));
    selection->SetContentWidget(m_pPicker);
    layout->addWidget(m_pRangeSet);
    layout->addWidget(selection);
    layout->addStretch();
    UpdateRangeMode();
    const Json::Value kept = GetInitParam();
    if (!kept.isNull())
        Import(kept);
}

void ArchivingRecordingPage::UpdateRangeMode()
{
    if (!m_pStack)
        return;
    if (m_pMgr->IsScheduleTask()) {
        m_pStack->setCurrentIndex(1);
        m_pRangeSet->SetTitle(TranslateTextKey("archive_arch_rec_start_time"));
    } else {
        m_pStack->setCurrentIndex(0);
        m_pRangeSet->SetTitle(TranslateTextKey("archive_archive_time_range"));
    }
}

Json::Value ArchivingRecordingPage::Export()
{
    Json::Value result(Json::objectValue);
    if (!IsInitialized()) {
        const Json::Value kept = GetInitParam();
        for (const char* name : {"recStartTm", "recEndTm", "recSchedule"})
            result[name] = kept.isObject() && kept.isMember(name) ? kept[name] : Json::Value();
        return result;
    }
    const bool scheduled = m_pMgr->IsScheduleTask();
    if (m_pMgr->IsEditMode()) {
        result["recStartTm"] = m_nStoredStart;
        result["recEndTm"] = m_nStoredEnd;
    } else {
        if (scheduled && m_pFirstRadio->isChecked())
            result["recStartTm"] = 0;
        else
            result["recStartTm"] = Json::Int64(ArchFieldTimestamp(scheduled ? m_pScheduledStart : m_pOneTimeStart));
        result["recEndTm"] = scheduled ? Json::Int64(0) : Json::Int64(ArchFieldTimestamp(m_pEnd));
    }
    result["recSchedule"] = m_pPicker->GetScheduleString().toStdString();
    return result;
}

void ArchivingRecordingPage::Import(const Json::Value& task)
{
    if (!IsInitialized()) {
        SetInitParam(task);
        return;
    }
    m_nStoredStart = GetJsonIntInRange(task, "recStartTm", 0);
    m_nStoredEnd = GetJsonIntInRange(task, "recEndTm", 0);
    if (m_pMgr->IsScheduleTask()) {
        if (m_nStoredStart != 0) {
            m_pStartRadio->setChecked(true);
            ArchShowTimestamp(m_pScheduledStart, uint(m_nStoredStart));
        } else {
            m_pFirstRadio->setChecked(true);
        }
    } else {
        ArchShowTimestamp(m_pOneTimeStart, uint(m_nStoredStart));
        ArchShowTimestamp(m_pEnd, uint(m_nStoredEnd));
    }
    m_pPicker->SetSchedule(ParseScheduleString(QString::fromStdString(GetJsonString(task, "recSchedule", ""))));
    UpdateRangeMode();
    Commit();
}

bool ArchivingRecordingPage::IsDirty()
{
    if (!IsInitialized())
        return false;
    return m_pOneTimeStart->IsDirty() || m_pEnd->IsDirty() || m_pStartRadio->IsDirty() || m_pFirstRadio->IsDirty() ||
           m_pScheduledStart->IsDirty() || m_pPicker->IsDirty();
}

void ArchivingRecordingPage::Commit()
{
    if (!IsInitialized())
        return;
    m_pOneTimeStart->Commit();
    m_pEnd->Commit();
    m_pStartRadio->Commit();
    m_pFirstRadio->Commit();
    m_pScheduledStart->Commit();
    m_pPicker->Commit();
}

ArchivingRecordingWizardPage::ArchivingRecordingWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("archive_recording_select"));
    SetPageContent(mgr->GetRecordingPage(parent));
}

void ArchivingRecordingWizardPage::InitializePage()
{
    ArchivingRecordingPage* page = m_pMgr->GetRecordingPage(nullptr);
    page->UpdateRangeMode();
    if (page->GetPicker())
        page->GetPicker()->setEnabled(!(m_pMgr->IsEditMode() && m_pMgr->IsOneTimeTask()));
}
