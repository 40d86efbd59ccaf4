#include "main/app/Camera/Pages/OptimizationGeneral.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/app/Camera/Fields/OsdFormatMenu.h"
#include "main/app/Camera/Fields/SyncTimeComboBox.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define OPT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    TEXT_DAY_NIGHT = 698,
    TEXT_DAY_TIME = 699,
    TEXT_EXPO_CTRL = 703,
    TEXT_EXPO_MODE = 704,
    TEXT_FORMAT = 709,
    TEXT_OSD = 713,
    TEXT_POSITION = 715,
    TEXT_SCHEDULE = 716,
    TEXT_NTP = 719,
    TEXT_STAMP = 720,
    TEXT_TIME_SYNC = 721,
    TEXT_FLIP = 725,
    TEXT_MIRROR = 726,
    TEXT_ORIENTATION = 727,
    TEXT_ROTATE = 728,
    TEXT_RANGE_INFO = 952,
    TEXT_SYNC_INFO = 1183,
    TEXT_FORCE_SYNC = 1184,
    TEXT_SYNC_NOW = 1197,
    TEXT_RUN_TIME = 3641,
    FIELD_WIDTH = 200,
};

const char kStyleSheet[] = "OptimizationGeneral QLabel#ScheduleLabel{padding-left: 24px;}"
                           "OptimizationGeneral QLabel#FormatLabel{padding-left: 24px;}"
                           "OptimizationGeneral QLabel#PositionLabel{padding-left: 24px;}"
                           "OptimizationGeneral QCheckBox#ForceSyncChk{padding-left: 26px;}"
                           "OptimizationGeneral QLabel#SyncTimeLabel{padding-left: 50px;}";

UlvoInfoIcon* InfoIcon(QWidget* parent, int textId)
{
    auto* icon = new UlvoInfoIcon(parent);
    icon->setToolTip(QStringLiteral("<a>%1</a>").arg(GetText(textId)));
    return icon;
}

QLabel* NamedLabel(QWidget* parent, int textId, const char* name)
{
    auto* label = new QLabel(GetText(textId), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QString DayHour(int hour)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(0, 2, 10, QLatin1Char('0'));
}
} // namespace

OptimizationGeneral::OptimizationGeneral(QWidget* parent)
    : CamEditTab(parent), editor(dynamic_cast<AbstractCameraEdit*>(parent))
{
}

UlvoFieldSet* OptimizationGeneral::NewFieldSet(int titleId, QWidget*& fieldContent, QGridLayout*& grid)
{
    auto* set = new UlvoFieldSet(content);
    set->SetTitle(GetText(titleId));
    fieldContent = new QWidget(set);
    grid = new QGridLayout(fieldContent);
    InitFieldStyle(grid, fieldContent, 224, FIELD_WIDTH);
    return set;
}

void OptimizationGeneral::InitUI()
{
    if (blInited)
        return;
    QVBoxLayout* column = BuildScrollContent(content);
    content->setStyleSheet(QLatin1String(kStyleSheet));
    InitTimeSyncField();
    InitOsdField();
    InitExposureField();
    InitOrientationField();
    for (UlvoFieldSet* set : {timeSyncSet, osdSet, exposureSet, orientationSet})
        column->addWidget(set);
    column->addStretch();
    blInited = true;
    emit SigUIInited();
}

void OptimizationGeneral::InitTimeSyncField()
{
    QGridLayout* grid = nullptr;
    timeSyncSet = NewFieldSet(TEXT_TIME_SYNC, timeSyncContent, grid);
    QWidget* c = timeSyncContent;
    ntpLabel = new UlvoWordWrapLabel(GetText(TEXT_NTP), c);
    ntp = new UlvoWidgetCombo(c, 0);
    forceSync = new UlvoCheckBox(GetText(TEXT_FORCE_SYNC), c);
    forceSync->setObjectName(QStringLiteral("ForceSyncChk"));
    syncPeriod = new SyncTimeComboBox(c);
    periodInfo = InfoIcon(c, TEXT_SYNC_INFO);
    syncTimeLabel = NamedLabel(c, TEXT_RUN_TIME, "SyncTimeLabel");
    syncTime = new HourMinuteWidget(c);
    syncTime->setFixedWidth(FIELD_WIDTH);
    syncNow = new UlvoButton(GetText(TEXT_SYNC_NOW), c);
    syncAnimation = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Connection/icon_syncing.gif"), c);
    syncAnimation->setFixedSize(24, 24);
    syncResult = new QLabel(c);
    syncAnimation->hide();
    syncResult->hide();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addSpacing(26);
    buttonRow->addWidget(syncNow);
    buttonRow->addSpacing(14);
    buttonRow->addWidget(syncAnimation);
    buttonRow->addWidget(syncResult);
    buttonRow->addStretch();
    grid->addWidget(ntpLabel, 0, 0);
    grid->addWidget(ntp, 0, 1);
    grid->addWidget(forceSync, 1, 0);
    grid->addWidget(syncPeriod, 1, 1);
    grid->addWidget(periodInfo, 1, 2, Qt::AlignLeft);
    grid->addWidget(syncTimeLabel, 2, 0);
    grid->addWidget(syncTime, 2, 1);
    grid->addLayout(buttonRow, 3, 0, 1, 2);
    timeSyncSet->SetContentWidget(c);
    connect(ntp, &UlvoWidgetCombo::SigSelectionChanged, this, &OptimizationGeneral::SlotNtpSourceChanged);
    connect(forceSync, &QAbstractButton::toggled, syncPeriod, &QWidget::setEnabled);
    connect(forceSync, &QAbstractButton::toggled, syncTime, &QWidget::setEnabled);
    connect(syncPeriod, &SyncTimeComboBox::SigChangeTimeUnitToDay, this,
            &OptimizationGeneral::SlotUpdateSyncHourMinute);
    connect(syncNow, &QAbstractButton::clicked, this, &OptimizationGeneral::SlotSyncTime);
}

void OptimizationGeneral::InitOsdField()
{
    QGridLayout* grid = nullptr;
    osdSet = NewFieldSet(TEXT_OSD, osdContent, grid);
    QWidget* c = osdContent;
    stampLabel = new UlvoWordWrapLabel(GetText(TEXT_STAMP), c);
    stamp = new UlvoWidgetCombo(c, 0);
    formatLabel = NamedLabel(c, TEXT_FORMAT, "FormatLabel");
    formatButton = new UlvoTriggerButton(c);
    formatButton->setCheckable(true);
    formatButton->setFixedWidth(FIELD_WIDTH);
    formatButton->SetShowDashWhenDisabled(true);
    formatMenu = new OsdFormatMenu(this);
    formatMenu->hide();
    formatMenu->SetTriggerButton(formatButton);
    positionLabel = NamedLabel(c, TEXT_POSITION, "PositionLabel");
    position = new UlvoComboBox(c);
    position->setFixedWidth(FIELD_WIDTH);
    grid->addWidget(stampLabel, 0, 0);
    grid->addWidget(stamp, 0, 1);
    grid->addWidget(formatLabel, 1, 0);
    grid->addWidget(formatButton, 1, 1);
    grid->addWidget(positionLabel, 2, 0);
    grid->addWidget(position, 2, 1);
    osdSet->SetContentWidget(c);
    connect(stamp, &UlvoWidgetCombo::SigSelectionChanged, this, &OptimizationGeneral::SigTimeStampChanged);
    formatButton->setEnabled(false);
    position->setEnabled(false);
}

void OptimizationGeneral::InitExposureField()
{
    QGridLayout* grid = nullptr;
    exposureSet = NewFieldSet(TEXT_EXPO_MODE, exposureContent, grid);
    QWidget* c = exposureContent;
    expoCtrlLabel = new UlvoWordWrapLabel(GetText(TEXT_EXPO_CTRL), c);
    expoCtrl = new UlvoWidgetCombo(c, 0);
    expoModeLabel = new UlvoWordWrapLabel(GetText(TEXT_DAY_NIGHT), c);
    expoMode = new UlvoWidgetCombo(c, 0);
    scheduleLabel = NamedLabel(c, TEXT_DAY_TIME, "ScheduleLabel");
    scheduleBox = new QWidget(c);
    dayFrom = new UlvoComboBox(scheduleBox);
    dayTo = new UlvoComboBox(scheduleBox);
    for (int hour = 0; hour < 24; ++hour) {
        dayFrom->addItem(DayHour(hour));
        dayTo->addItem(DayHour(hour));
    }
    dayFrom->setCurrentText(DayHour(8));
    dayTo->setCurrentText(DayHour(18));
    auto* range = new QHBoxLayout(scheduleBox);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(dayFrom);
    range->addWidget(new QLabel(QStringLiteral("~"), scheduleBox));
    range->addWidget(dayTo);
    rangeInfo = InfoIcon(c, TEXT_RANGE_INFO);
    grid->addWidget(expoCtrlLabel, 0, 0);
    grid->addWidget(expoCtrl, 0, 1);
    grid->addWidget(expoModeLabel, 1, 0);
    grid->addWidget(expoMode, 1, 1);
    grid->addWidget(scheduleLabel, 2, 0);
    grid->addWidget(scheduleBox, 2, 1);
    grid->addWidget(rangeInfo, 2, 2, Qt::AlignLeft);
    exposureSet->SetContentWidget(c);
    connect(expoMode, &UlvoWidgetCombo::SigSelectionChanged, this, &OptimizationGeneral::SlotDayNightModeChanged);
    for (QWidget* field : std::initializer_list<QWidget*>{expoCtrl, expoMode, dayFrom, dayTo})
        field->setEnabled(false);
    for (QWidget* field : std::initializer_list<QWidget*>{scheduleLabel, scheduleBox, rangeInfo})
        field->hide();
}

void OptimizationGeneral::InitOrientationField()
{
    QGridLayout* grid = nullptr;
    orientationSet = NewFieldSet(TEXT_ORIENTATION, orientationContent, grid);
    QWidget* c = orientationContent;
    mirrorLabel = new UlvoWordWrapLabel(GetText(TEXT_MIRROR), c);
    flipLabel = new UlvoWordWrapLabel(GetText(TEXT_FLIP), c);
    rotationLabel = new UlvoWordWrapLabel(GetText(TEXT_ROTATE), c);
    mirror = new UlvoWidgetCombo(c, 0);
    flip = new UlvoWidgetCombo(c, 0);
    rotation = new UlvoWidgetCombo(c, 0);
    grid->addWidget(mirrorLabel, 0, 0);
    grid->addWidget(mirror, 0, 1);
    grid->addWidget(flipLabel, 1, 0);
    grid->addWidget(flip, 1, 1);
    grid->addWidget(rotationLabel, 2, 0);
    grid->addWidget(rotation, 2, 1);
    orientationSet->SetContentWidget(c);
    for (QWidget* field : std::initializer_list<QWidget*>{mirror, flip, rotation})
        field->setEnabled(false);
}

QWidget* OptimizationGeneral::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_NTP_LABEL:
        return ntpLabel;
    case INDEX_NTP:
        return ntp;
    case INDEX_FORCE_SYNC:
        return forceSync;
    case INDEX_SYNC_PERIOD:
        return syncPeriod;
    case INDEX_SYNC_TIME:
        return syncTime;
    case INDEX_SYNC_NOW:
        return syncNow;
    case INDEX_MIRROR_LABEL:
        return mirrorLabel;
    case INDEX_FLIP_LABEL:
        return flipLabel;
    case INDEX_ROTATION_LABEL:
        return rotationLabel;
    case INDEX_MIRROR:
        return mirror;
    case INDEX_FLIP:
        return flip;
    case INDEX_ROTATION:
        return rotation;
    case INDEX_EXPO_CTRL_LABEL:
        return expoCtrlLabel;
    case INDEX_EXPO_CTRL:
        return expoCtrl;
    case INDEX_EXPO_MODE_LABEL:
        return expoModeLabel;
    case INDEX_EXPO_MODE:
        return expoMode;
    case INDEX_DAY_FROM:
        return dayFrom;
    case INDEX_DAY_TO:
        return dayTo;
    case INDEX_STAMP_LABEL:
        return stampLabel;
    case INDEX_STAMP:
        return stamp;
    case INDEX_OSD_FORMAT:
        return formatMenu;
    case INDEX_OSD_POSITION:
        return position;
    default:
        OPT_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return nullptr;
    }
}

void OptimizationGeneral::Relay(UlvoFieldSet* set, QWidget* fieldContent)
{
    fieldContent->adjustSize();
    set->UpdateContentGeometry();
}

void OptimizationGeneral::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    auto show = [visible](std::initializer_list<QWidget*> row) {
        for (QWidget* widget : row)
            widget->setVisible(visible);
    };
    switch (index) {
    case INDEX_NTP_LABEL:
    case INDEX_NTP:
        show({ntpLabel, ntp});
        break;
    case INDEX_MIRROR_LABEL:
    case INDEX_MIRROR:
        show({mirrorLabel, mirror});
        break;
    case INDEX_FLIP_LABEL:
    case INDEX_FLIP:
        show({flipLabel, flip});
        break;
    case INDEX_ROTATION_LABEL:
    case INDEX_ROTATION:
        show({rotationLabel, rotation});
        break;
    case INDEX_EXPO_CTRL_LABEL:
    case INDEX_EXPO_CTRL:
        show({expoCtrlLabel, expoCtrl});
        break;
    case INDEX_EXPO_MODE_LABEL:
    case INDEX_EXPO_MODE:
        show({expoModeLabel, expoMode});
        Relay(exposureSet, exposureContent);
        break;
    case INDEX_DAY_FROM:
    case INDEX_DAY_TO:
        show({scheduleLabel, scheduleBox, rangeInfo});
        Relay(exposureSet, exposureContent);
        break;
    case INDEX_STAMP_LABEL:
    case INDEX_STAMP:
        show({stampLabel, stamp});
        break;
    case INDEX_OSD_FORMAT:
        show({formatLabel, formatButton});
        break;
    case INDEX_OSD_POSITION:
        show({positionLabel, position});
        break;
    case INDEX_FORCE_SYNC:
    case INDEX_SYNC_PERIOD:
    case INDEX_SYNC_TIME:
    case INDEX_SYNC_NOW:
        ShowForceSyncGroup(visible);
        break;
    default:
        OPT_LOG(LOG_ERROR, "unhandled editor index %d", index);
        break;
    }
}

void OptimizationGeneral::ShowForceSyncGroup(bool visible)
{
    QLayout* layout = timeSyncContent->layout();
    layout->setEnabled(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{forceSync, syncPeriod, periodInfo, syncNow})
        widget->setVisible(visible);
    const bool timeShown = visible && syncPeriod->IsUnitDay();
    syncTimeLabel->setVisible(timeShown);
    syncTime->setVisible(timeShown);
    syncResult->setVisible(visible && !syncResult->text().isEmpty());
    syncAnimation->setVisible(visible && syncAnimation->IsRunning());
    layout->setEnabled(true);
    layout->activate();
    Relay(timeSyncSet, timeSyncContent);
    // The label lines up with the check box below it; a tab not laid out yet knows only the
    // box's size hint, and a stale width would cut the label to its first letters.
    if (visible)
        ntpLabel->setFixedWidth(qMax(forceSync->width(), forceSync->sizeHint().width()));
}

void OptimizationGeneral::SlotUpdateSyncHourMinute(bool blUnitDay)
{
    if (!blInited)
        return;
    syncTimeLabel->setVisible(blUnitDay);
    syncTime->setVisible(blUnitDay);
    Relay(timeSyncSet, timeSyncContent);
}

void OptimizationGeneral::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    auto put = [&](const char* key, QWidget* field, const QVariant& value) {
        const QString name = QLatin1String(key);
        state[name] = field->isEnabled() ? value : originalState.value(name);
    };
    put("ntpServer", ntp, ntp->text());
    state[QStringLiteral("period_sync_time_hour")] = syncPeriod->GetHours();
    put("video_mirror", mirror, mirror->text());
    put("video_flip", flip, flip->text());
    put("video_rotation", rotation, rotation->text());
    put("expoCtrl", expoCtrl, expoCtrl->text());
    put("expoMode", expoMode, expoMode->text());
    put("timeFrom", dayFrom, dayFrom->currentText());
    put("timeTo", dayTo, dayTo->currentText());
    put("timeStamp", stamp, stamp->text());
    put("osd_format", formatMenu, formatMenu->Export());
    put("osd_position", position, position->currentText());
    QString lastSync;
    if (syncPeriod->GetHours() > 0) {
        // Under a day there is no time of day to keep: the period counts from now.
        lastSync =
            syncTime->isHidden()
                ? QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z')
                : syncTime->GetTimeString();
    }
    state[QStringLiteral("last_sync_time")] = lastSync;
}

bool OptimizationGeneral::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = CompareStateString(QStringLiteral("ntpServer"));
    dirty = CompareStateInt(QStringLiteral("period_sync_time_hour")) || dirty;
    // A hidden time field reads "now", which differs every time.
    if (!syncTime->isHidden())
        dirty = CompareStateString(QStringLiteral("last_sync_time")) || dirty;
    for (const char* key : {"video_mirror", "video_flip", "video_rotation", "timeStamp"})
        dirty = CompareStateString(QLatin1String(key)) || dirty;
    dirty = CompareStateInt(QStringLiteral("osd_format")) || dirty;
    dirty = CompareStateString(QStringLiteral("osd_position")) || dirty;
    if (expoCtrlLabel->isEnabled())
        dirty = CompareStateString(QStringLiteral("expoCtrl")) || dirty;
    if (expoModeLabel->isEnabled()) {
        dirty = CompareStateString(QStringLiteral("expoMode")) || dirty;
        if (expoMode->text() == GetText(TEXT_SCHEDULE)) {
            dirty = CompareStateString(QStringLiteral("timeFrom")) || dirty;
            dirty = CompareStateString(QStringLiteral("timeTo")) || dirty;
        }
    }
    return dirty;
}

void OptimizationGeneral::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    if (IsDirty())
        OPT_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}

void OptimizationGeneral::ResetToDefault()
{
    if (!blInited)
        return;
    timeSyncSet->SetCollapsed(false);
    osdSet->SetCollapsed(false);
    exposureSet->SetCollapsed(false);
    orientationSet->SetCollapsed(true);
}

void OptimizationGeneral::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (!blInited || !event || event->type() != QEvent::MouseButtonPress)
        return;
    for (UlvoWidgetCombo* combo : {ntp, mirror, flip, rotation, expoCtrl, expoMode, stamp}) {
        if (combo->GetMenu())
            combo->GetMenu()->OnQEvent(watched, event);
    }
    formatMenu->HandleOutsidePress(watched, event);
}
