#include "main/app/Camera/Pages/LiveviewEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Fields/AdvLiveEventModeField.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#define LIVE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    TEXT_DURATION_INFO = 593,
    TEXT_ADV_HEADER = 595,
    TEXT_AUTO_ADJUST = 632,
    TEXT_MOBILE_HEADER = 816,
    TEXT_ENABLE_ADVANCED = 987,
    TEXT_LIVE_HEADER = 1061,
    TEXT_FROM_CAMERA = 1064,
    TEXT_SOURCE_INFO = 1065,
    TEXT_MOBILE_INFO = 1066,
    TEXT_FROM_SERVER = 1067,
    TEXT_MIN_DURATION = 1089,
    TEXT_BALANCED = 1126,
    TEXT_HIGH_QUALITY = 1127,
    TEXT_LOW_BANDWIDTH = 1128,
    TEXT_PROFILE = 1175,
    TEXT_SWITCH_PROFILE = 1182,
    TEXT_SOURCE = 1205,
    TEXT_EVENT_DETECTED = 1210,
    TEXT_SECOND = 3450,
    LV_TEXT_SAVE_TO_APPLY = 3630,
    LV_STATUS_WARNING = 2,
    LV_STATUS_CLEAR = 3,
    LV_FIELD_WIDTH = 250,
};
} // namespace

LiveviewEdit::LiveviewEdit(QWidget* parent) : CamEditTab(parent)
{
    // The request ends with the editor that answers it, not with this page.
    if (auto* editor = dynamic_cast<AbstractCameraEdit*>(parent))
        connect(this, &LiveviewEdit::SigEnsureVideoEditInited, editor->GetEditSignals(),
                [editor] { editor->SlotEnsureVideoEditInited(); });
}

UlvoComboBox* LiveviewEdit::NewProfileCombo(QWidget* parent)
{
    auto* combo = new UlvoComboBox(parent);
    combo->setFixedWidth(LV_FIELD_WIDTH);
    for (int textId : {TEXT_HIGH_QUALITY, TEXT_BALANCED, TEXT_LOW_BANDWIDTH})
        combo->AddItem(GetText(textId));
    return combo;
}

void LiveviewEdit::InitUI()
{
    if (blInited)
        return;
    // The video tab's streams decide what this one offers: it is built first.
    emit SigEnsureVideoEditInited();
    QVBoxLayout* column = BuildScrollContent(content);
    const QString sourceInfo = GetText(TEXT_SOURCE_INFO);
    liveSet = BuildSourceSet(TEXT_LIVE_HEADER, sourceInfo, liveSource, liveProfile, liveSourceLabel, liveProfileLabel);
    mobileSet =
        BuildSourceSet(TEXT_MOBILE_HEADER, QStringLiteral("%1 <br><br>*%2").arg(sourceInfo, GetText(TEXT_MOBILE_INFO)),
                       mobileSource, mobileProfile, mobileSourceLabel, mobileProfileLabel);
    BuildAdvancedSet();
    column->addWidget(liveSet);
    column->addWidget(mobileSet);
    column->addWidget(advancedSet);
    column->addStretch();
    blInited = true;
    emit SigUIInited();
}

UlvoFieldSet* LiveviewEdit::BuildSourceSet(int titleId, const QString& info, UlvoComboBox*& source,
                                           UlvoComboBox*& profile, QLabel*& sourceLabel, QLabel*& profileLabel)
{
    auto* set = new UlvoFieldSet(content);
    set->SetTitle(GetText(titleId));
    auto* c = new QWidget(set);
    auto* grid = new QGridLayout(c);
    InitFieldStyle(grid, c, 240, LV_FIELD_WIDTH);
    sourceLabel = new QLabel(QStringLiteral("%1:").arg(GetText(TEXT_SOURCE)), c);
    profileLabel = new QLabel(QStringLiteral("%1:").arg(GetText(TEXT_PROFILE)), c);
    source = new UlvoComboBox(c);
    source->setFixedWidth(LV_FIELD_WIDTH);
    source->AddItem(GetText(TEXT_FROM_SERVER));
    source->AddItem(GetText(TEXT_FROM_CAMERA));
    profile = NewProfileCombo(c);
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(source, 0, 1);
    grid->addWidget(CreateInfoIndicatorLabel(c, info, true), 0, 2, Qt::AlignLeft);
    grid->addWidget(profileLabel, 1, 0);
    grid->addWidget(profile, 1, 1);
    set->SetContentWidget(c);
    connect(source, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LiveviewEdit::SlotCheckDirty);
    return set;
}

void LiveviewEdit::BuildAdvancedSet()
{
    advancedSet = new UlvoFieldSet(content);
    advancedSet->SetTitle(GetText(TEXT_ADV_HEADER));
    auto* c = new QWidget(advancedSet);
    c->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    c->setMinimumSize(660, 0);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    advanced = new UlvoCheckBox(GetText(TEXT_ENABLE_ADVANCED), c);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(27, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    const int widths[] = {28, 221, LV_FIELD_WIDTH, 24};
    for (int col = 0; col < 4; ++col)
        grid->setColumnMinimumWidth(col, widths[col]);
    grid->setColumnStretch(4, 1);
    trigAuto = new UlvoRadioButton(c);
    trigEvent = new UlvoRadioButton(c);
    trigAuto->setChecked(true);
    auto label = [c](const QString& text) {
        auto* l = new UlvoLabel(c);
        l->SetElidedText(text);
        l->setEnabled(false);
        return l;
    };
    autoLabel = label(GetText(TEXT_AUTO_ADJUST));
    eventLabel = label(GetText(TEXT_EVENT_DETECTED) + QLatin1Char(':'));
    profileLabel = label(GetText(TEXT_SWITCH_PROFILE) + QLatin1Char(':'));
    durationLabel = label(QStringLiteral("%1 (%2):").arg(GetText(TEXT_MIN_DURATION), GetText(TEXT_SECOND)));
    events = new AdvLiveEventModeField(c);
    events->setFixedWidth(LV_FIELD_WIDTH);
    advProfile = NewProfileCombo(c);
    minDuration = new UlvoComboBox(c);
    minDuration->setFixedWidth(LV_FIELD_WIDTH);
    for (int seconds : {10, 15, 20, 25, 30})
        minDuration->AddItem(QString::number(seconds), seconds);
    auto* info = new UlvoInfoIcon(c);
    info->setToolTip(QStringLiteral("<a>%1</a>").arg(GetText(TEXT_DURATION_INFO)));
    for (QWidget* field : std::initializer_list<QWidget*>{trigAuto, trigEvent, events, advProfile, minDuration})
        field->setEnabled(false);
    grid->addWidget(trigAuto, 0, 0);
    grid->addWidget(autoLabel, 0, 1, 1, 2);
    grid->addWidget(trigEvent, 1, 0);
    grid->addWidget(eventLabel, 1, 1);
    grid->addWidget(events, 1, 2);
    grid->addWidget(profileLabel, 2, 1);
    grid->addWidget(advProfile, 2, 2);
    grid->addWidget(durationLabel, 3, 1);
    grid->addWidget(minDuration, 3, 2);
    grid->addWidget(info, 3, 3, Qt::AlignTop);
    column->addWidget(advanced);
    column->addLayout(grid);
    advancedSet->SetContentWidget(c);
    connect(advanced, &QAbstractButton::toggled, this, &LiveviewEdit::SlotUpdateEnable);
    connect(events, &UlvoMenuField::SigSelectionChanged, this, &LiveviewEdit::SlotUpdateEnable);
    connect(trigEvent, &QAbstractButton::toggled, this, &LiveviewEdit::SlotUpdateEnable);
}

QWidget* LiveviewEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_LIVE_SOURCE:
        return liveSource;
    case INDEX_LIVE_PROFILE:
        return liveProfile;
    case INDEX_MOBILE_SOURCE:
        return mobileSource;
    case INDEX_MOBILE_PROFILE:
        return mobileProfile;
    case INDEX_ADVANCED:
        return advanced;
    case INDEX_TRIG_AUTO:
        return trigAuto;
    case INDEX_TRIG_EVENT:
        return trigEvent;
    case INDEX_EVENTS:
        return events;
    case INDEX_ADV_PROFILE:
        return advProfile;
    case INDEX_MIN_DURATION:
        return minDuration;
    default:
        LIVE_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return nullptr;
    }
}

void LiveviewEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    switch (index) {
    case INDEX_LIVE_SOURCE:
        row = {liveSourceLabel, liveSource};
        break;
    case INDEX_LIVE_PROFILE:
        row = {liveProfileLabel, liveProfile};
        break;
    case INDEX_MOBILE_SOURCE:
        row = {mobileSourceLabel, mobileSource};
        break;
    case INDEX_MOBILE_PROFILE:
        row = {mobileProfileLabel, mobileProfile};
        break;
    case INDEX_ADVANCED:
        row = {advanced};
        break;
    case INDEX_TRIG_AUTO:
        row = {trigAuto};
        break;
    case INDEX_TRIG_EVENT:
        row = {trigEvent};
        break;
    case INDEX_EVENTS:
        row = {events};
        break;
    case INDEX_ADV_PROFILE:
        row = {advProfile};
        break;
    case INDEX_MIN_DURATION:
        row = {durationLabel, minDuration};
        break;
    default:
        LIVE_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return;
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
}

void LiveviewEdit::SlotUpdateEnable()
{
    if (!blInited)
        return;
    const bool advancedOn = advanced->isChecked();
    const bool onEvents = advancedOn && trigEvent->isChecked();
    const bool manualOnly = events->GetSelectedMask() == 0 && events->IsSingleSelected();
    const bool durationOn = onEvents && !manualOnly;
    LIVE_LOG(LOG_DEBUG, "Advance live enabled = '%d', custom setting enabled = '%d', min duration enabled = '%d'",
             advancedOn ? 1 : 0, onEvents ? 1 : 0, durationOn ? 1 : 0);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{trigAuto, trigEvent, autoLabel, eventLabel, profileLabel, durationLabel})
        widget->setEnabled(advancedOn);
    events->setEnabled(onEvents);
    advProfile->setEnabled(onEvents);
    minDuration->setEnabled(durationOn);
    if (manualOnly) {
        minDuration->ClearSelection();
        return;
    }
    const int loaded = minDuration->findData(originalState.value(QStringLiteral("advLiveMinDuration")).toInt());
    minDuration->setCurrentIndex(loaded < 0 ? 0 : loaded);
}

void LiveviewEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    state[QStringLiteral("camLiveMode")] = liveSource->currentIndex();
    state[QStringLiteral("camMobileLiveMode")] = mobileSource->currentIndex();
    state[QStringLiteral("camLiveProfile")] = liveProfile->currentIndex();
    state[QStringLiteral("camMobileProfile")] = mobileProfile->currentIndex();
    state[QStringLiteral("enableAdvLive")] = advanced->isChecked();
    state[QStringLiteral("advLiveTrigAuto")] = trigAuto->isChecked();
    state[QStringLiteral("advLiveTrigSingle")] = events->IsSingleSelected();
    state[QStringLiteral("advLiveTrigEvt")] = events->GetSelectedMask();
    state[QStringLiteral("advLiveProfile")] = advProfile->currentIndex();
    const QString duration = QStringLiteral("advLiveMinDuration");
    state[duration] = minDuration->isEnabled() ? minDuration->currentData(Qt::UserRole).toInt()
                                               : originalState.value(duration).toInt();
}

bool LiveviewEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = false;
    for (const char* key : {"camLiveMode", "camLiveProfile", "camMobileLiveMode", "camMobileProfile"})
        dirty = CompareStateInt(QLatin1String(key)) || dirty;
    dirty = CompareStateBool(QStringLiteral("enableAdvLive")) || dirty;
    dirty = CompareStateBool(QStringLiteral("advLiveTrigAuto")) || dirty;
    dirty = CompareStateInt(QStringLiteral("advLiveProfile")) || dirty;
    dirty = CompareStateBool(QStringLiteral("advLiveTrigSingle")) || dirty;
    dirty = CompareStateInt(QStringLiteral("advLiveTrigEvt")) || dirty;
    dirty = CompareStateInt(QStringLiteral("advLiveMinDuration")) || dirty;
    return dirty;
}

void LiveviewEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    if (IsDirty())
        LIVE_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}

void LiveviewEdit::SlotCheckDirty()
{
    if (!blInited || !isVisible())
        return;
    if (IsDirty())
        emit SigSetStatusWidget(LV_STATUS_WARNING, GetText(LV_TEXT_SAVE_TO_APPLY), 0, 0);
    else
        emit SigSetStatusWidget(LV_STATUS_CLEAR, QString(), 0, 0);
}

void LiveviewEdit::ResetToDefault()
{
    if (!blInited)
        return;
    for (UlvoFieldSet* set : {liveSet, mobileSet, advancedSet})
        set->SetCollapsed(false);
}

void LiveviewEdit::hideEvent(QHideEvent* event)
{
    CamEditTab::hideEvent(event);
    // The save hint belongs to this page only.
    emit SigSetStatusWidget(LV_STATUS_CLEAR, QString(), 0, 0);
}
