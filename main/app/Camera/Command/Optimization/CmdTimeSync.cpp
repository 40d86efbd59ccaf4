#include "main/app/Camera/Command/Optimization/CmdTimeSync.h"

#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Optimization/CamParamCombos.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/app/Camera/Fields/SyncTimeComboBox.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QDateTime>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_LABEL = 130,
    INDEX_SERVER = 131,
    INDEX_FORCE = 132,
    INDEX_PERIOD = 133,
    INDEX_TIME = 134,
    INDEX_SYNC_NOW = 135,
    W_TIME_SYNC = 40,
    TEXT_BY_CAMERA = 681,
};

// The recording server product's own time server entry.
const char kOwnTimeServer[] = "Tarnwatch";

struct TimeSyncWidgets
{
    explicit TimeSyncWidgets(AbstractCameraEdit* edit)
    {
        label = edit->GetEditor(INDEX_LABEL, {});
        server = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(INDEX_SERVER, {}));
        force = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_FORCE, {}));
        period = qobject_cast<SyncTimeComboBox*>(edit->GetEditor(INDEX_PERIOD, {}));
        time = qobject_cast<HourMinuteWidget*>(edit->GetEditor(INDEX_TIME, {}));
    }
    QWidget* label;
    UlvoWidgetCombo* server;
    QAbstractButton* force;
    SyncTimeComboBox* period;
    HourMinuteWidget* time;
};

const CamParamCap& ParamCap(AbstractCameraEdit* edit)
{
    return edit->GetCapInfo()->GetCamParamCap();
}
} // namespace

CmdTimeSyncClear::CmdTimeSyncClear() : AbstractCamEditCmd(STEP_CLEAR, 5, W_TIME_SYNC) {}

void CmdTimeSyncClear::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_LABEL, INDEX_SERVER, INDEX_FORCE, INDEX_TIME, INDEX_SYNC_NOW})) {
        CMD_LOG(LOG_NOTICE, "Clear time sync command abort");
        return;
    }
    const TimeSyncWidgets w(GetCameraEdit());
    QWidget* syncNow = GetCameraEdit()->GetEditor(INDEX_SYNC_NOW, {});
    if (!w.server || !w.force || !w.time) {
        CMD_LOG(LOG_NOTICE, "Clear time sync command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{w.label, w.server, w.force, w.time, syncNow});
    w.label->setEnabled(false);
    w.server->Clear();
    w.force->setChecked(false);
    w.time->Reset();
    w.time->setEnabled(false);
    syncNow->setEnabled(true);
}

CmdTimeSyncLoad::CmdTimeSyncLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_TIME_SYNC) {}

void CmdTimeSyncLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_SERVER, INDEX_PERIOD})) {
        CMD_LOG(LOG_INFO, "Load load time sync command abort");
        return;
    }
    const TimeSyncWidgets w(GetCameraEdit());
    if (!w.server || !w.period) {
        CMD_LOG(LOG_INFO, "Load load time sync command abort");
        return;
    }
    const QStringList servers = ParamCap(GetCameraEdit()).ntpServerList;
    if (servers.isEmpty()) {
        CMD_LOG(LOG_WARN, "Ntp server cap true but no server retrieved");
        return;
    }
    CMD_LOG(LOG_INFO, "Ntp server list = '%s'", qPrintable(servers.join(QStringLiteral(", "))));
    const UlvoSignalBlocker blocker(QList<QObject*>{w.server, w.period});
    QStringList shown;
    for (const QString& server : servers)
        shown.append(MapNtpServerToValue(server));
    FillCamParamCombo(w.server, shown);
    w.period->ResetUnits();
}

CmdTimeSyncSelect::CmdTimeSyncSelect(int source) : AbstractCamEditCmd(STEP_SELECT, 5, W_TIME_SYNC), dataSource(source)
{
}

void CmdTimeSyncSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_LABEL, INDEX_SERVER, INDEX_FORCE, INDEX_PERIOD, INDEX_TIME})) {
        CMD_LOG(LOG_INFO, "Select time sync command abort");
        return;
    }
    if (dataSource == 0)
        SelectFromCapInfo();
    else if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

void CmdTimeSyncSelect::SelectFromCapInfo()
{
    const TimeSyncWidgets w(GetCameraEdit());
    if (!CheckCapInfo() || !w.server) {
        CMD_LOG(LOG_ERROR, "Select time sync from cap info abort");
        return;
    }
    const UlvoSignalBlocker blocker(w.server);
    w.server->SetCurrentIndex(ParamCap(GetCameraEdit()).ntpCap ? 0 : -1);
}

void CmdTimeSyncSelect::SelectFromCamInfo()
{
    const TimeSyncWidgets w(GetCameraEdit());
    if (!CheckCamInfo() || !CheckCapInfo() || !w.server || !w.period || !w.time) {
        CMD_LOG(LOG_ERROR, "Select time sync from cam info abort");
        return;
    }
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const bool ntpCap = ParamCap(GetCameraEdit()).ntpCap;
    const bool checked = camera->IsTimeSyncChecked();
    const QString server = camera->GetTimeServer();
    CMD_LOG(LOG_INFO, "Ntp cap = '%d', Ntp check = '%d', Ntp server = '%s'", ntpCap ? 1 : 0, checked ? 1 : 0,
            qPrintable(server));
    const UlvoSignalBlocker blocker(QList<QObject*>{w.server, w.force, w.period, w.time});
    w.server->SelectByText(checked ? server : GetText(TEXT_BY_CAMERA), ntpCap ? 0 : -1);
    const int hours = camera->GetPeriodSyncTimeHour();
    if (hours > 0) {
        w.period->SetHours(hours);
        const QString last = camera->GetLastSyncTime();
        if (!last.isEmpty())
            w.time->SetDateTime(QDateTime::fromString(last, Qt::ISODateWithMs));
    }
}

CmdTimeSyncEnable::CmdTimeSyncEnable() : AbstractCamEditCmd(STEP_ENABLE, 5, W_TIME_SYNC) {}

void CmdTimeSyncEnable::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_LABEL, INDEX_SERVER, INDEX_FORCE, INDEX_PERIOD, INDEX_TIME})) {
        CMD_LOG(LOG_INFO, "Enable time sync command abort");
        return;
    }
    const TimeSyncWidgets w(GetCameraEdit());
    if (!w.server || !w.force || !w.period || !w.time) {
        CMD_LOG(LOG_INFO, "Enable time sync command abort");
        return;
    }
    const bool ntpCap = ParamCap(GetCameraEdit()).ntpCap;
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const bool forced = camera && camera->GetPeriodSyncTimeHour() > 0;
    const UlvoSignalBlocker blocker(QList<QObject*>{w.label, w.server, w.force, w.period, w.time});
    w.label->setEnabled(ntpCap);
    w.server->setEnabled(ntpCap);
    w.force->setChecked(forced);
    w.period->setEnabled(forced);
    w.time->setEnabled(forced);
}

CmdTimeSyncShow::CmdTimeSyncShow() : AbstractCamEditCmd(STEP_SHOW, 5, W_TIME_SYNC) {}

void CmdTimeSyncShow::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_FORCE, INDEX_PERIOD})) {
        CMD_LOG(LOG_INFO, "Show time sync command abort");
        return;
    }
    const TimeSyncWidgets w(GetCameraEdit());
    if (!w.server) {
        CMD_LOG(LOG_INFO, "Show time sync command abort");
        return;
    }
    const UlvoSignalBlocker blocker(w.server);
    const bool shown = ParamCap(GetCameraEdit()).forceSyncTimeCap && w.server->text() == QLatin1String(kOwnTimeServer);
    if (shown)
        GetCameraEdit()->ShowEditor(INDEX_FORCE);
    else
        GetCameraEdit()->HideEditor(INDEX_FORCE);
}
