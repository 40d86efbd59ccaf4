#include "main/app/Camera/ListWindow/CamLaunchDesktopShortcutDelegate.h"

#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"

CamLaunchDesktopShortcutDelegate::CamLaunchDesktopShortcutDelegate(CamListWidget* list)
    : LaunchDesktopShortcutDelegate(list), m_list(list)
{
    SetItemRole(CAM_ROLE_ID);
}

void CamLaunchDesktopShortcutDelegate::SelectListItem()
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = GetItemId().toInt();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("CheckCamValid"), 7, 0, params,
               GetCheckCallback());
}

void CamLaunchDesktopShortcutDelegate::SelectCategItem()
{
    m_list->SlotResultClose();
}

void CamLaunchDesktopShortcutDelegate::OnCategoryChanged()
{
    m_list->SetViewBy(GetCategoryType());
}
