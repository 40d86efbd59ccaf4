/*
 * Builds the schedule page and carries its values between the widgets and the two state maps.
 * InitUI creates the picker, the legend and the custom area, sets blInited and then emits
 * SigUIInited; until then GetEditor, SaveState, Revert and the like return early.
 * SaveOriginalState fills originalState, IsDirty fills currentState and compares the two, and
 * Revert writes the original detections and inputs back while the picker reverts itself.
 * LegendChange swaps the legend widget and the picker's mode between the two schedules.
 */
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#define SCHEDULE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const char* const kLegendType = "legendType";
const char* const kCamSchedule = "camSchedule";
const char* const kEdgeSchedule = "edgeStgDownloadSch";
const char* const kCustom1Detect = "custom1Detect";
const char* const kCustom1DI = "custom1DIDetect";
const char* const kCustom2Detect = "custom2Detect";
const char* const kCustom2DI = "custom2DIDetect";
const int kScheduleFieldWidth = 276;
} // namespace

ScheduleEdit::ScheduleEdit(QWidget* parent) : ScheduleEdit(parent, QString()) {}

ScheduleEdit::ScheduleEdit(QWidget* parent, const QString& tip) : CamEditTab(parent), detectionTip(tip)
{
    SCHEDULE_LOG(LOG_DEBUG, "ScheduleEdit CONSTRUCT");
}

ScheduleEdit::~ScheduleEdit()
{
    SCHEDULE_LOG(LOG_DEBUG, "ScheduleEdit DESTRUCT");
}

void ScheduleEdit::InitUI()
{
    if (blInited)
        return;
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);

    content = new QWidget(scroll);
    // The picker exists before ConnectLegend, which links it to the legend, and the custom area
    // before the layouts that take it.
    picker = new SchedulePicker(content);
    legendType = LEGEND_GENERAL;
    legend = new GeneralLegend(content);
    ConnectLegend();
    BuildCustomArea();

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(10, 0, 0, 0);
    inner->setSpacing(7);
    inner->addWidget(customArea);
    inner->addWidget(picker);
    inner->addStretch();
    outerLayout = new QVBoxLayout(content);
    outerLayout->setContentsMargins(0, 0, 12, 8);
    outerLayout->setSpacing(10);
    outerLayout->addWidget(legend);
    // The legend's position in outerLayout, where LegendChange puts the next one.
    legendIndex = 0;
    outerLayout->addLayout(inner);
    outerLayout->addStretch();

    customSelector->setCurrentIndex(0);
    // Called directly because a combo box takes index 0 with its first item, and setting the same
    // index again emits nothing.
    SlotCustomChanged(0);
    // Set before the signal: listeners reach the widgets through GetEditor and SetEditorVisible,
    // which do nothing while this is false.
    blInited = true;
    scroll->setWidget(content);
    // Caps the width at the content's hint and leaves the height free: a hint of 700 by 400 gives
    // a maximum of 700 by QWIDGETSIZE_MAX.
    content->setMaximumSize(content->sizeHint().expandedTo(QSize(content->sizeHint().width(), QWIDGETSIZE_MAX)));
    emit SigUIInited();
}

void ScheduleEdit::BuildCustomArea()
{
    customArea = new QWidget(content);
    auto* grid = new QGridLayout(customArea);
    customLabel = new UlvoWordWrapLabel(customArea);
    customLabel->SetLineHeight(28);
    customLabel->SetText(GetText(949));
    customSelector = new UlvoComboBox(customArea);
    detectionLabel = new QLabel(GetText(955), customArea);
    detection1 = new DetectionModeField(customArea);
    detection2 = new DetectionModeField(customArea);
    inputLabel = new QLabel(GetText(3708), customArea);
    trigger1 = new UlvoTriggerButton(customArea);
    trigger2 = new UlvoTriggerButton(customArea);
    inputMenu1 = new DigitalInputMenu(content);
    inputMenu2 = new DigitalInputMenu(content);
    infoIcon = new UlvoInfoIcon(customArea);
    // Connected after the fields and buttons exist, since adding the first item below already
    // changes the index and runs the slot.
    connect(customSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScheduleEdit::SlotCustomChanged);

    // The widths are set before SetTriggerButton, which writes the default text at once, shortened
    // to the button's width at that moment.
    for (QWidget* widget : std::initializer_list<QWidget*>{customSelector, detection1, detection2, trigger1, trigger2})
        widget->setFixedWidth(kScheduleFieldWidth);
    // The menus open and close on toggled, which a button that is not checkable does not emit.
    trigger1->setCheckable(true);
    trigger2->setCheckable(true);
    inputMenu1->SetTriggerButton(trigger1);
    inputMenu2->SetTriggerButton(trigger2);
    const QString customize = GetText(3389);
    customSelector->addItem(customize + QStringLiteral(" 1"));
    customSelector->addItem(customize + QStringLiteral(" 2"));

    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, 250);
    grid->setColumnMinimumWidth(1, kScheduleFieldWidth);
    grid->setColumnMinimumWidth(2, 32);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 0);
    grid->setColumnStretch(3, 1);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->addWidget(customLabel, 0, 0);
    grid->addWidget(customSelector, 0, 1, Qt::AlignTop);
    grid->addWidget(detectionLabel, 1, 0);
    grid->addWidget(detection1, 1, 1);
    // Shares its cell with detection1, as trigger2 does with trigger1; SlotCustomChanged shows one
    // of each pair.
    grid->addWidget(detection2, 1, 1);
    grid->addWidget(infoIcon, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(inputLabel, 2, 0);
    grid->addWidget(trigger1, 2, 1);
    grid->addWidget(trigger2, 2, 1);
    infoIcon->setToolTip(detectionTip);
    infoIcon->setVisible(!detectionTip.isEmpty());
}

void ScheduleEdit::ConnectLegend()
{
    connect(legend, &AbstractScheduleLegend::SigScheduleTypeChanged, picker, &SchedulePicker::SlotSelectorChange);
}

QWidget* ScheduleEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_PICKER:
        return picker;
    case INDEX_CUSTOM_AREA:
        return customArea;
    case INDEX_CUSTOM1_DETECT:
        return detection1;
    case INDEX_CUSTOM2_DETECT:
        return detection2;
    case INDEX_CUSTOM1_DI:
        return inputMenu1;
    case INDEX_CUSTOM2_DI:
        return inputMenu2;
    default:
        SCHEDULE_LOG(LOG_ERROR, "request index '%d' unhandled in schedule edit", index);
        return nullptr;
    }
}

void ScheduleEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    switch (index) {
    case INDEX_PICKER:
        picker->setVisible(visible);
        legend->setVisible(visible);
        break;
    case INDEX_CUSTOM_AREA:
        customArea->setVisible(visible);
        break;
    case INDEX_CUSTOM1_DETECT:
    case INDEX_CUSTOM2_DETECT:
        detectionLabel->setVisible(visible);
        (index == INDEX_CUSTOM1_DETECT ? detection1 : detection2)->setVisible(visible);
        break;
    // GetEditor hands out the menu for these indexes, but the widget in the row is its trigger
    // button, so that is what is shown or hidden.
    case INDEX_CUSTOM1_DI:
    case INDEX_CUSTOM2_DI:
        inputLabel->setVisible(visible);
        (index == INDEX_CUSTOM1_DI ? trigger1 : trigger2)->setVisible(visible);
        break;
    default:
        SCHEDULE_LOG(LOG_ERROR, "request index '%d' unhandled in schedule edit", index);
        return;
    }
    customArea->layout()->activate();
}

void ScheduleEdit::SlotCustomChanged(int index)
{
    // The slot is public and may run before InitUI, when the fields are still null.
    if (!detection1)
        return;
    detection1->setVisible(index == 0);
    trigger1->setVisible(index == 0);
    detection2->setVisible(index == 1);
    trigger2->setVisible(index == 1);
    // Unchecking also closes a menu left open, through the toggled signal.
    trigger1->setChecked(false);
    trigger2->setChecked(false);
}

void ScheduleEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    state.insert(kLegendType, legendType);
    state.insert(kCamSchedule, picker->GetScheduleString());
    state.insert(kEdgeSchedule, picker->GetEdgeScheduleString());
    state.insert(kCustom1Detect, detection1->GetSelectedMask());
    state.insert(kCustom1DI, inputMenu1->Export());
    state.insert(kCustom2Detect, detection2->GetSelectedMask());
    state.insert(kCustom2DI, inputMenu2->Export());
}

void ScheduleEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    // IsDirty reads the same widgets into currentState, so right after the save the two maps
    // should match; a difference means a widget did not give the same value twice.
    const bool dirty = IsDirty();
    if (dirty)
        SCHEDULE_LOG(LOG_ERROR, "is dirty is true right after data initialized");
    SCHEDULE_LOG(LOG_DEBUG, "dirty value after data init: '%d'", int(dirty));
}

bool ScheduleEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = false;
    // isHidden tells whether the area itself was hidden, so its values still count while the whole
    // tab is merely not on display. A hidden area keeps its four keys out of the answer.
    if (!customArea->isHidden()) {
        // The comparison stands left of || so that it runs, and logs its change, even when dirty
        // is already true.
        for (const char* key : {kCustom1Detect, kCustom1DI, kCustom2Detect, kCustom2DI})
            dirty = CompareStateInt(QLatin1String(key)) || dirty;
    }
    dirty = CompareStateInt(QLatin1String(kLegendType)) || dirty;
    dirty = CompareStateString(QLatin1String(kCamSchedule)) || dirty;
    dirty = CompareStateString(QLatin1String(kEdgeSchedule)) || dirty;
    return dirty;
}

void ScheduleEdit::ResetToDefault()
{
    if (!blInited)
        return;
    legend->SelectDefaultType();
    picker->ResetToDefault();
}

void ScheduleEdit::Revert()
{
    if (!blInited)
        return;
    legend->SelectDefaultType();
    picker->Revert();
    picker->update();
    // value() gives 0 for a key not saved yet and does not add it to the map.
    detection1->SetSelection(originalState.value(kCustom1Detect).toInt(), {});
    detection2->SetSelection(originalState.value(kCustom2Detect).toInt(), {});
    inputMenu1->Import(originalState.value(kCustom1DI).toInt());
    inputMenu2->Import(originalState.value(kCustom2DI).toInt());
}

void ScheduleEdit::LegendChange(int newType)
{
    if (!outerLayout) {
        SCHEDULE_LOG(LOG_ERROR, "schedule edit layout is null");
        return;
    }
    SCHEDULE_LOG(LOG_DEBUG, "inserting the new legend into the ui with index = '%d'", legendIndex);
    if (newType == legendType)
        return;
    // Checked before anything is removed, so an unknown type leaves the old legend in place.
    if (newType != LEGEND_GENERAL && newType != LEGEND_EDGE) {
        SCHEDULE_LOG(LOG_ERROR, "legend type '%d' unknown", newType);
        return;
    }
    outerLayout->removeWidget(legend);
    legend->hide();
    // deleteLater waits for the event loop, so the old legend may still be inside a signal that
    // led here; hide takes it off the screen meanwhile.
    legend->deleteLater();
    legendType = newType;
    picker->SetMode(newType);
    if (newType == LEGEND_EDGE)
        legend = new EdgeLegend(content);
    else
        legend = new GeneralLegend(content);
    picker->SetCustomized(newType == LEGEND_EDGE);
    outerLayout->insertWidget(legendIndex, legend);
    // The earlier connection belonged to the old legend object, so the new one needs its own.
    ConnectLegend();
}

void ScheduleEdit::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (!blInited)
        return;
    // Each menu judges the press alone: a press inside one counts as outside for the other.
    inputMenu1->HandleOutsidePress(watched, event);
    inputMenu2->HandleOutsidePress(watched, event);
}
