#include "main/app/Camera/Pages/StreamProfileEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Fields/AdvContRecModeField.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/misc/Schedule/ScheduleBox.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#define PROFILE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kProfileLabelWidth = 180;
constexpr int kProfileFieldWidth = 250;
constexpr int kProfileCount = 8;

QString ProfileLabelText(const QString& text)
{
    return QStringLiteral("%1:").arg(text);
}
} // namespace

StreamProfileEdit::StreamProfileEdit(QWidget* parent) : CamEditTab(parent) {}

UlvoComboBox* StreamProfileEdit::NewProfileCombo(QWidget* parent)
{
    auto* combo = new UlvoComboBox(parent);
    combo->setFixedWidth(kProfileFieldWidth);
    for (const char* key : {"camera_profile_high_quality", "camera_profile_balanced", "camera_profile_low_bandwidth"})
        combo->AddItem(TranslateTextKey(key));
    return combo;
}

QWidget* StreamProfileEdit::NewSetContent(UlvoFieldSet* set, QGridLayout*& grid)
{
    auto* c = new QWidget(set);
    c->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    c->setMinimumSize(660, 0);
    grid = new QGridLayout(c);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnStretch(2, 1);
    return c;
}

void StreamProfileEdit::InitUI()
{
    if (blInited)
        return;
    QVBoxLayout* column = BuildScrollContent(content);
    BuildScheduleRecordingSet();
    column->addWidget(scheduleSet);
    BuildOtherRecordingSet();
    column->addWidget(otherSet);
    BuildAdvContRecSet();
    column->addWidget(advancedSet);
    column->addStretch(1);
    blInited = true;
    emit SigUIInited();
}

void StreamProfileEdit::BuildScheduleRecordingSet()
{
    scheduleSet = new UlvoFieldSet(content);
    QGridLayout* grid = nullptr;
    QWidget* c = NewSetContent(scheduleSet, grid);
    const QString customize = TranslateTextKey("tq_common_common_customize");
    const QString texts[4] = {TranslateTextKey("camera_abbre_camera_continuous_recording"),
                              TranslateTextKey("camera_abbre_camera_motion_recording"),
                              customize + QStringLiteral(" 1"), customize + QStringLiteral(" 2")};
    for (int row = 0; row < 4; ++row) {
        auto* legend = new ScheduleBox(c, true);
        legend->SetType(row + 1);
        legend->SetText(ProfileLabelText(texts[row]));
        legend->setFixedWidth(kProfileLabelWidth);
        profileLabels[row] = legend;
        profileCombos[row] = NewProfileCombo(c);
        grid->addWidget(legend, row, 0, Qt::AlignTop);
        grid->addWidget(profileCombos[row], row, 1, Qt::AlignTop);
    }
    scheduleSet->SetContentWidget(c);
    scheduleSet->SetTitle(TranslateTextKey("camera_schedule_recording_type_header"));
}

void StreamProfileEdit::BuildOtherRecordingSet()
{
    otherSet = new UlvoFieldSet(content);
    QGridLayout* grid = nullptr;
    QWidget* c = NewSetContent(otherSet, grid);
    const char* const keys[4] = {"camera_live_view_alert_clip", "camera_camera_actrule_recording",
                                 "camera_camera_manual_recording", "camera_camera_edge_recording"};
    for (int row = 0; row < 4; ++row) {
        auto* label = new UlvoWordWrapLabel(ProfileLabelText(TranslateTextKey(keys[row])), c);
        label->SetLineHeight(28);
        label->setFixedWidth(kProfileLabelWidth);
        profileLabels[4 + row] = label;
        profileCombos[4 + row] = NewProfileCombo(c);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(profileCombos[4 + row], row, 1, Qt::AlignTop);
    }
    otherSet->SetContentWidget(c);
    otherSet->SetTitle(TranslateTextKey("camera_other_recording_type_header"));
}

void StreamProfileEdit::BuildAdvContRecSet()
{
    advancedSet = new UlvoFieldSet(content);
    auto* c = new QWidget(advancedSet);
    c->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    c->setMinimumSize(660, 0);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    enableAdv = new UlvoCheckBox(TranslateTextKey("camera_enable_advanced_continuous_recording"), c);
    column->addWidget(WrapWithInfoIcon(enableAdv, TranslateTextKey("camera_advanced_continuous_recording_info"), true));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(27, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnStretch(2, 1);
    auto label = [c](const QString& text) {
        auto* l = new QLabel(text, c);
        l->setFixedWidth(kProfileLabelWidth - 27);
        l->setEnabled(false);
        return l;
    };
    eventsLabel = label(ProfileLabelText(TranslateTextKey("camera_when_event_detected")));
    switchLabel = label(ProfileLabelText(TranslateTextKey("camera_switch_profile")));
    durationLabel =
        label(QStringLiteral("%1 (%2):")
                  .arg(TranslateTextKey("camera_minimum_duration"), TranslateTextKey("tq_common_common_second")));
    events = new AdvContRecModeField(c);
    events->SetAllText(TranslateTextKey("camera_all_detections"));
    events->setFixedWidth(kProfileFieldWidth);
    switchProfile = NewProfileCombo(c);
    minDuration = new UlvoComboBox(c);
    minDuration->setFixedWidth(kProfileFieldWidth);
    FillMinDurationCombo(minDuration);
    for (QWidget* field : std::initializer_list<QWidget*>{events, switchProfile, minDuration})
        field->setEnabled(false);
    grid->addWidget(eventsLabel, 0, 0);
    grid->addWidget(events, 0, 1);
    grid->addWidget(switchLabel, 1, 0);
    grid->addWidget(switchProfile, 1, 1);
    grid->addWidget(durationLabel, 2, 0);
    grid->addWidget(minDuration, 2, 1);
    column->addLayout(grid);
    advancedSet->SetContentWidget(c);
    advancedSet->SetTitle(TranslateTextKey("camera_advanced_continuous_recording_header"));
    connect(enableAdv, &QAbstractButton::toggled, this, &StreamProfileEdit::SetAdvContRecEnabled);
}

void StreamProfileEdit::SetAdvContRecEnabled(bool enabled)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{events, switchProfile, minDuration, eventsLabel, switchLabel, durationLabel})
        widget->setEnabled(enabled);
}

QWidget* StreamProfileEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    if (index >= INDEX_CONTINUOUS && index <= INDEX_EDGE)
        return profileCombos[index - INDEX_CONTINUOUS];
    switch (index) {
    case INDEX_ENABLE_ADV:
        return enableAdv;
    case INDEX_EVENTS:
        return events;
    case INDEX_SWITCH_PROFILE:
        return switchProfile;
    case INDEX_MIN_DURATION:
        return minDuration;
    default:
        PROFILE_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return nullptr;
    }
}

void StreamProfileEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    if (index >= INDEX_CONTINUOUS && index <= INDEX_EDGE) {
        row = {profileLabels[index - INDEX_CONTINUOUS], profileCombos[index - INDEX_CONTINUOUS]};
    } else {
        switch (index) {
        // The box's wrapper carries the info icon, which follows the box.
        case INDEX_ENABLE_ADV:
            row = {enableAdv};
            break;
        case INDEX_EVENTS:
            row = {eventsLabel, events};
            break;
        case INDEX_SWITCH_PROFILE:
            row = {switchLabel, switchProfile};
            break;
        case INDEX_MIN_DURATION:
            row = {durationLabel, minDuration};
            break;
        default:
            PROFILE_LOG(LOG_ERROR, "unhandled editor index %d", index);
            break;
        }
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
    for (UlvoFieldSet* set : {scheduleSet, otherSet, advancedSet})
        set->UpdateContentGeometry();
}

void StreamProfileEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    // Positions 2 to 9 of the camera's profile list, then the switch profile at 10.
    for (int i = 0; i < kProfileCount; ++i)
        state[QString::number(2 + i)] = profileCombos[i]->currentIndex();
    state[QStringLiteral("10")] = switchProfile->currentIndex();
    state[QStringLiteral("advContMinDuration")] =
        minDuration->currentIndex() < 0 ? QVariant() : minDuration->currentData(Qt::UserRole);
    state[QStringLiteral("enableAdvCont")] = enableAdv->isChecked();
    state[QStringLiteral("advContTrigEvt")] = events->GetSelectedMask();
}

bool StreamProfileEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = CompareStateBool(QStringLiteral("enableAdvCont"));
    for (const char* key : {"advContTrigEvt", "2", "3", "4", "5", "6", "7", "8", "9", "10", "advContMinDuration"})
        dirty = CompareStateInt(QLatin1String(key)) || dirty;
    return dirty;
}

void StreamProfileEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    if (IsDirty())
        PROFILE_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}
