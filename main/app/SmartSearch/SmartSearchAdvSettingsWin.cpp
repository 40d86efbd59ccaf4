/*
 * Builds the dialog that edits the advanced search settings and hands them out by signal. Fill
 * puts the given settings into the controls and commits them as the clean state; from then on each
 * control knows whether it was changed. OK reads the controls back into m_Settings and emits them,
 * while cancelling closes the window without emitting, after a question if anything was changed.
 * Three check boxes switch the fields beside them on and off.
 */
#include "main/app/SmartSearch/SmartSearchAdvSettingsWin.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QString AdvText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

// The ids are those stored in RecModes, which RecordModeAllowed compares with a recording's record
// type. The list is built once, so its texts keep the language in use at the first call.
const QList<QPair<int, QString>>& TqRecModeField::Options()
{
    static const QList<QPair<int, QString>> options = {
        {10, AdvText("camera_abbre_advanced_continuous_recording")},
        {2, AdvText("recording_motion_detection_mode")},
        {5, AdvText("recording_manual_mode")},
        {8, AdvText("recording_edge_storage_mode")},
        {9, AdvText("recording_action_rule_mode")},
        {3, AdvText("tq_common_common_customize") + QStringLiteral(" 1")},
        {4, AdvText("tq_common_common_customize") + QStringLiteral(" 2")},
    };
    return options;
}

TqRecModeField::TqRecModeField(QWidget* parent) : UlvoMenuField(parent)
{
    SetKeepSelection(true);
    SetNoneVisible(false);
    SetAllText(AdvText("camera_all_modes"));
    // The actions get the menu's items widget as parent, or none if the field has no menu.
    QWidget* items = GetMenu() ? GetMenu()->GetItemsWidget() : nullptr;
    QList<int> ids;
    for (const auto& option : Options()) {
        AddOption(option.first, new UlvoAction(items, option.second, false, static_cast<QWidget*>(nullptr)), false);
        ids.append(option.first);
    }
    // Starts with every mode selected, which is what the field shows when Fill gets an empty mode
    // list.
    ApplySelection(ids);
}

TqAdvLegend::TqAdvLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    // The item values are the schedule's cell values: 1 searches a half hour, 0 skips it.
    SetItems({{1, AdvText("action_rule_available_time")}, {0, AdvText("camera_camera_no_recording")}}, true);
    if (auto* grid = findChild<QGridLayout*>()) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(4);
        grid->setHorizontalSpacing(0);
    }
}

ScheduleWidget::ScheduleWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    m_pLegend = new TqAdvLegend(this);
    m_pPicker = new SchedulePicker(this);
    m_pPicker->SetCustomized(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pLegend);
    box->addSpacing(2);
    box->addWidget(m_pPicker);
    box->addStretch(1);
    // Connected before the default type is selected, so that a type change signalled by that call
    // reaches the picker.
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
    m_pLegend->SelectDefaultType();
}

// The picker alone decides, since the legend only chooses what is painted and holds no setting.
bool ScheduleWidget::IsDirty()
{
    return m_pPicker->IsDirty();
}

void ScheduleWidget::Commit()
{
    m_pPicker->Commit();
}

// The order matters: the controls are created, then their initial state and connections are set,
// and Fill comes last because the check boxes it sets must already drive their fields.
SmartSearchAdvSettingsWin::SmartSearchAdvSettingsWin(const TqAdvSettings& settings) : UlvoWindow(Json::Value())
{
    setFixedSize(690, 520);
    SetTitle(AdvText("camera_advanced_settings"));
    QWidget* body = GetBodyWidget();

    auto* settingsSet = new UlvoFieldSet(body);
    settingsSet->SetTitle(AdvText("tq_common_setting"));
    auto* settingsContent = new QWidget(settingsSet);
    settingsContent->setMinimumSize(640, 0);
    auto* grid = new QGridLayout(settingsContent);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 124);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 90);
    m_pEndTimeBox = new UlvoCheckBox(AdvText("smartsearch_search_end_time"), settingsContent);
    m_pIntervalBox = new UlvoCheckBox(AdvText("smartsearch_specify_interval"), settingsContent);
    m_pRecModeBox = new UlvoCheckBox(AdvText("smartsearch_specify_attributes"), settingsContent);
    m_pDateField = new UlvoDateField(settingsContent);
    m_pDateField->setFixedWidth(180);
    m_pTimeField = new UlvoTimeField(settingsContent);
    m_pTimeField->SetStep(TIME_UNIT_MINUTE, 15);
    m_pTimeField->SetTimeFormat("H:i");
    m_pTimeField->setFixedWidth(90);
    m_pInterval = new UlvoComboBox(settingsContent);
    // 274 is the width of the date field, the gap and the time field above it: 180 + 4 + 90. The
    // mode field below spans the same two columns.
    m_pInterval->setFixedWidth(274);
    const QString second = AdvText("tq_common_common_second");
    m_pInterval->AddItem(AdvText("smartsearch_interval_all"), 0);
    // The item data is the interval in seconds. 1 is marked as the default because TqAdvSettings
    // starts with it and AnalysisInterval returns it while the box is unchecked.
    m_pInterval->AddItem(
        QStringLiteral("1 ") + second + QStringLiteral(" (") + AdvText("tq_common_default") + QStringLiteral(")"), 1);
    for (int i = 2; i <= 10; ++i)
        m_pInterval->AddItem(QString::number(i) + QLatin1Char(' ') + second, i);
    m_pRecMode = new TqRecModeField(settingsContent);
    m_pRecMode->setFixedWidth(274);
    grid->addWidget(m_pEndTimeBox, 0, 0);
    grid->addWidget(m_pDateField, 0, 1);
    grid->addWidget(m_pTimeField, 0, 2);
    grid->addWidget(m_pIntervalBox, 1, 0);
    grid->addWidget(m_pInterval, 1, 1, 1, 2);
    grid->addWidget(m_pRecModeBox, 2, 0);
    grid->addWidget(m_pRecMode, 2, 1, 1, 2);
    settingsSet->SetContentWidget(settingsContent);

    auto* slotSet = new UlvoFieldSet(body);
    slotSet->SetTitle(AdvText("smartsearch_available_time"));
    auto* slotContent = new QWidget(slotSet);
    slotContent->setMinimumSize(640, 0);
    auto* slotBox = new QVBoxLayout(slotContent);
    slotBox->setContentsMargins(0, 0, 0, 0);
    m_pSchedule = new ScheduleWidget(slotContent);
    slotBox->addWidget(m_pSchedule);
    slotSet->SetContentWidget(slotContent);

    // Reuses the box layout the body may already have, because a Qt widget takes only one layout.
    auto* bodyBox = qobject_cast<QVBoxLayout*>(body->layout());
    if (!bodyBox)
        bodyBox = new QVBoxLayout(body);
    bodyBox->addWidget(settingsSet);
    bodyBox->addWidget(slotSet);
    bodyBox->addStretch(1);

    // The check boxes start unchecked, and toggled is emitted only on a change. Without this, a
    // flag that Fill leaves false would send no signal and its field would stay enabled.
    for (QWidget* w : {static_cast<QWidget*>(m_pDateField), static_cast<QWidget*>(m_pTimeField),
                       static_cast<QWidget*>(m_pInterval), static_cast<QWidget*>(m_pRecMode)})
        w->setEnabled(false);
    connect(m_pEndTimeBox, &QAbstractButton::toggled, this, [this](bool on) {
        m_pDateField->setEnabled(on);
        m_pTimeField->setEnabled(on);
    });
    connect(m_pIntervalBox, &QAbstractButton::toggled, m_pInterval, &QWidget::setEnabled);
    connect(m_pRecModeBox, &QAbstractButton::toggled, m_pRecMode, &QWidget::setEnabled);

    // The buttons are added first, because GetButton is asked for them right below.
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &SmartSearchAdvSettingsWin::SlotOk);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked, this, &SmartSearchAdvSettingsWin::SlotCancel);
    // Closing from the window frame takes the same way as Cancel, so changes are not dropped
    // without the question.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &SmartSearchAdvSettingsWin::SlotCancel);

    Fill(settings);
}

void SmartSearchAdvSettingsWin::Fill(const TqAdvSettings& settings)
{
    m_Settings = settings;
    m_pEndTimeBox->setChecked(settings.blSpecifyEndTime);
    m_pIntervalBox->setChecked(settings.blSpecifyInterval);
    m_pRecModeBox->setChecked(settings.blSpecifyRecMode);
    m_pDateField->SetDate(settings.EndDate);
    // A value that is not in the list gives index -1, meaning no selection, and Commit then reads
    // 0. The interval below works alike: 0 to 10 are offered, so 15 would end as 0, the entry for
    // all.
    m_pTimeField->setCurrentIndex(m_pTimeField->findData(settings.EndTime));
    m_pInterval->setCurrentIndex(m_pInterval->findData(settings.Interval));
    // An empty list is not applied, so the field keeps its present selection and the Commit below
    // stores that in RecModes.
    if (!settings.RecModes.isEmpty())
        m_pRecMode->ApplySelection(settings.RecModes);
    m_pSchedule->GetPicker()->SetSchedule(settings.Schedule);
    // Makes the values just filled in the state that IsDirty compares with; otherwise an untouched
    // window could ask about changes on Cancel.
    Commit();
}

QList<UlvoRevertable*> SmartSearchAdvSettingsWin::Controls() const
{
    // IsDirty and Commit both go through this list. A new control has to be added here, or its
    // changes are neither noticed nor committed; the order has no effect.
    return {m_pEndTimeBox, m_pIntervalBox, m_pRecModeBox, m_pDateField,
            m_pTimeField,  m_pRecMode,     m_pInterval,   m_pSchedule};
}

bool SmartSearchAdvSettingsWin::IsDirty()
{
    for (UlvoRevertable* control : Controls()) {
        if (control->IsDirty())
            return true;
    }
    return false;
}

void SmartSearchAdvSettingsWin::Commit()
{
    // Values are stored even when their box is unchecked, so a date or interval is still there
    // when the option is switched on again.
    m_Settings.blSpecifyEndTime = m_pEndTimeBox->isChecked();
    m_Settings.blSpecifyInterval = m_pIntervalBox->isChecked();
    m_Settings.blSpecifyRecMode = m_pRecModeBox->isChecked();
    m_Settings.EndDate = m_pDateField->GetDate();
    m_Settings.EndTime = m_pTimeField->currentIndex() >= 0 ? m_pTimeField->currentData().toInt() : 0;
    m_Settings.Interval = m_pInterval->currentIndex() >= 0 ? m_pInterval->currentData().toInt() : 0;
    QList<int> modes = m_pRecMode->GetSelectedIds();
    // Sorting makes the list independent of the order of selection: 10, 2, 5 is stored as 2, 5,
    // 10.
    std::sort(modes.begin(), modes.end());
    m_Settings.RecModes = modes;
    m_Settings.Schedule = m_pSchedule->GetPicker()->GetSchedule();
    // Done after the values are read, so m_Settings and the clean state of the controls agree.
    for (UlvoRevertable* control : Controls())
        control->Commit();
}

void SmartSearchAdvSettingsWin::SlotOk()
{
    // Commit must come before the signal, which carries m_Settings. There is no test for changes,
    // so OK emits even when nothing was edited.
    Commit();
    emit SigApplyAdvSettings(m_Settings);
    close();
}

void SmartSearchAdvSettingsWin::SlotCancel()
{
    if (!IsDirty()) {
        close();
        return;
    }
    // Only Yes closes the window, and nothing is committed or emitted on that way, so the edits
    // are lost. If no box comes back, the window stays open.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
