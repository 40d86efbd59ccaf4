#include "main/desktop/TaskBar/Shortcuts/DesktopShortcutTables.h"

#include <QHash>

AppShortcutInfo GetAppShortcutInfo(int appType)
{
    static const QHash<int, AppShortcutInfo> table{
        {1, {QStringLiteral("tq_common:common_liveview"), QStringLiteral("images/{0}/liveview_{1}.png")}},
        {2, {QStringLiteral("event:event_timeline"), QStringLiteral("images/{0}/timeline_{1}.png")}},
        {3, {QStringLiteral("tq_common:common_event"), QStringLiteral("images/{0}/event_{1}.png")}},
        {4, {QStringLiteral("tq_common:common_log"), QStringLiteral("images/{0}/log_{1}.png")}},
        {5, {QStringLiteral("camera:ip_camera"), QStringLiteral("images/{0}/Camera_{1}.png")}},
        {6, {QStringLiteral("tq_common:common_emap"), QStringLiteral("images/{0}/emap_{1}.png")}},
        {7, {QStringLiteral("tq_common:common_snapshot"), QStringLiteral("images/{0}/snapshot_{1}.png")}},
        {9, {QStringLiteral("tq_common:common_user"), QStringLiteral("images/{0}/user_{1}.png")}},
        {12, {QStringLiteral("tq_common:common_vd"), QStringLiteral("images/{0}/vd_{1}.png")}},
        {19, {QStringLiteral("tq_common:common_central_management"), QStringLiteral("images/{0}/cms_{1}.png")}},
    };
    return table.value(appType);
}

QString GetCategoryTypeTextKey(const QString& categoryKey)
{
    // Built on first use and kept for the life of the process.
    static const QHash<QString, QString> table{
        {QStringLiteral("date"), QStringLiteral("event:date")},
        {QStringLiteral("server"), QStringLiteral("tq_common:tarnwatch_server")},
        {QStringLiteral("cam_status"), QStringLiteral("tq_common:status")},
        {QStringLiteral("cam_group"), QStringLiteral("camera:group")},
        {QStringLiteral("cam_device"), QStringLiteral("menu:menu_device")},
        {QStringLiteral("cam_brand"), QStringLiteral("camera:camera_attr_vendor")},
        {QStringLiteral("evt_cam"), QStringLiteral("tq_common:cameras")},
        {QStringLiteral("log_type"), QStringLiteral("tq_common:common_type")},
        {QStringLiteral("usr_type"), QStringLiteral("tq_privilege:privilege_type")},
        {QStringLiteral("usr_status"), QStringLiteral("tq_common:status")},
        {QStringLiteral("recServ"), QStringLiteral("tq_common:status")},
        {QStringLiteral("model"), QStringLiteral("tq_common:hb_model")},
        {QStringLiteral("vd_status"), QStringLiteral("tq_common:status")},
        {QStringLiteral("vd_model"), QStringLiteral("tq_common:hb_model")},
    };
    return table.value(categoryKey, categoryKey);
}
