// The general optimization tab's requests and commands: "Sync Now" and the runs it queues
// on the editor when the NTP server or the day/night mode changes.
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Pages/OptimizationGeneral.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>

#define OPT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
QByteArray CompactJson(const Json::Value& value)
{
    QByteArray text = QByteArray::fromStdString(Json::FastWriter().write(value));
    return text.trimmed();
}
} // namespace

void OptimizationGeneral::RunCommands(const QList<QByteArray>& names)
{
    if (!editor)
        return;
    editor->ClearCmds();
    for (const QByteArray& name : names) {
        if (AbstractCamEditCmd* command = CreateCamEditCmd(name, 0))
            editor->AddCmd(command);
    }
    editor->ExecuteCmds();
}

void OptimizationGeneral::SlotDayNightModeChanged()
{
    RunCommands({"CmdExpoModeEnable", "CmdExpoModeShow"});
}

void OptimizationGeneral::SlotNtpSourceChanged()
{
    CameraCapInfo* cap = editor ? editor->GetCapInfo() : nullptr;
    if (cap && cap->GetCamParamCap().forceSyncTimeCap)
        RunCommands({"CmdTimeSyncShow"});
}

void OptimizationGeneral::SlotSyncTime()
{
    const CamInfo* camera = editor ? editor->GetCamInfo() : nullptr;
    if (!camera)
        return;
    const int ownerHbId = camera->GetOwnerHbId();
    syncNow->setEnabled(false);
    syncResult->hide();
    syncResult->clear();
    syncAnimation->show();
    syncAnimation->Start();
    Json::Value params(Json::objectValue);
    params["cameraId"] = ownerHbId != 0 ? camera->GetCamIdOnRecServer() : camera->GetId();
    OPT_LOG(LOG_INFO, "Send sync time web api, params = '%s'", CompactJson(params).constData());
    if (syncReqId > 0) {
        AbortReq(syncReqId);
        syncReqId = 0;
    }
    syncReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("ForceSyncTime"), 8, ownerHbId,
                           params, DestructiblePtr(), MakeCustomCallback(this, &OptimizationGeneral::SyncTimeCallback));
}

void OptimizationGeneral::SyncTimeCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    OPT_LOG(LOG_INFO, "Sync time callback, success = '%d', response = '%s'", success ? 1 : 0,
            CompactJson(data).constData());
    syncReqId = 0;
    syncAnimation->Stop();
    syncAnimation->hide();
    syncNow->setEnabled(true);
    if (success) {
        const Json::Value& setted = data["settedTime"];
        const QString text = setted.isString() ? QString::fromStdString(setted.asString()) : QString();
        syncResult->setText(QStringLiteral("<font color = #0079BC>%1</font>").arg(text.toHtmlEscaped()));
        syncResult->setVisible(!syncNow->isHidden());
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
