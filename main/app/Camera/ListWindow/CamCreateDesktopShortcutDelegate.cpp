#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"

#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"

#include <QModelIndex>

CamCreateDesktopShortcutDelegate::CamCreateDesktopShortcutDelegate(QWidget* owner)
    : CreateDesktopShortcutDelegate(owner)
{
}

void CamCreateDesktopShortcutDelegate::FillCamShortcut(Json::Value& shortcut, const QModelIndex& item, bool cmsHost)
{
    const int camId = item.data(CAM_ROLE_ID).toInt();
    const int owner = item.data(CAM_ROLE_OWNER_HB_ID).toInt();

    Json::Value recording(Json::objectValue);
    recording["className"] = "ULVO.TQ.App.Event.Instance";
    recording["blCategItem"] = true;
    Json::Value eventFilter;
    if (cmsHost) {
        eventFilter = Json::Value(Json::objectValue);
        eventFilter["evtSrcType"] = owner != 0 ? 2 : 1;
        eventFilter["evtSrcId"] = owner;
    }
    recording["filterInfo"] = eventFilter;
    Json::Value eventCateg(Json::objectValue);
    eventCateg["type"] = "evt_cam";
    eventCateg["entryVal"] =
        QStringLiteral("%1-%2").arg(owner, 8, 10, QLatin1Char('0')).arg(camId, 8, 10, QLatin1Char('0')).toStdString();
    eventCateg["entryValProperty"] = "id";
    recording["categInfo"] = eventCateg;
    shortcut["launchParams"]["menu:menu_recording"] = recording;

    Json::Value preview(Json::objectValue);
    preview["className"] = "ULVO.TQ.App.CameraPreview.Instance";
    preview["blHeader"] = true;
    preview["mode"] = 0;
    preview["hbId"] = 0;
    preview["camId"] = camId;
    shortcut["launchParams"]["camera:camera_preview"] = preview;

    Json::Value& param = shortcut["param"];
    param["itemId"] = camId;
    Json::Value interaction(Json::objectValue);
    interaction["type"] = 0;
    interaction["id"] = camId;
    interaction["hbId"] = owner;
    interaction["idOnRecServer"] = item.data(CAM_ROLE_ID_ON_REC_SERVER).toInt();
    param["interactionData"] = interaction;
    Json::Value categ(Json::objectValue);
    if (cmsHost) {
        categ["type"] = "server";
        categ["entryVal"] = owner;
    } else {
        categ["type"] = "cam_brand";
        categ["entryVal"] = item.data(CAM_ROLE_VENDOR).toString().toStdString();
    }
    param["categInfo"] = categ;
    shortcut["title"] = item.data(CAM_ROLE_NAME).toString().toStdString();
}

void CamCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    FillCamShortcut(shortcut, item, IsCmsHostMode());
}

void CamCreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value&) {}

Json::Value RecordingAppParamsOfShortcut(const Json::Value& shortcut)
{
    Json::Value params(Json::objectValue);
    params["param"] = ShortcutRecordMember(ShortcutRecordMember(shortcut, "launchParams"), "menu:menu_recording");
    return params;
}
