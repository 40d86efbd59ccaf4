/*
 * Describes the add-on services: a fixed table, a filter that picks the tabs for a server, and the
 * choice of help page. GetShownAddOnsServices walks the table from GetAddOnsServiceList and copies
 * the rows that pass, so its result keeps the table's order. The help page depends on the service
 * id alone and does not consult the table.
 */
#include "main/app/AddOns/AddOnsServiceInfo.h"

#include "lib/Text/TextLookup.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "lib/Tools/PinnableWindow.h"

namespace {

AddOnsServiceInfo Row(int id, const char* name, const char* nameKey, const char* descKey)
{
    AddOnsServiceInfo info;
    info.serviceId = id;
    info.serviceName = QLatin1String(name);
    info.nameTextId = GetTextIdByKey(QLatin1String(nameKey));
    // A null descKey gives -1, which makes the page leave its description empty.
    info.descTextId = descKey ? GetTextIdByKey(QLatin1String(descKey)) : -1;
    return info;
}
} // namespace

const QList<AddOnsServiceInfo>& GetAddOnsServiceList()
{
    // Built on the first call and then kept: the text ids are looked up once, so the keys must be
    // resolvable by that time.
    static const QList<AddOnsServiceInfo> list{
        Row(ADDONS_LOCAL_DISPLAY, "LocalDisplay", "localdisplay_local_display", "addons_desc_local_display"),
        Row(ADDONS_RIGBOOK, "Rigbook", "rigbook_rigbook", "rigbook_rb_upgrade_desc"),
        Row(ADDONS_CMS, "CMS", "tq_common_common_central_management", "addons_desc_cms"),
        Row(ADDONS_VD, "VD", "tq_common_common_vd", "addons_desc_vd"),
        Row(ADDONS_JOYSTICK, "Joystick", "addons_joystick", "addons_desc_joystick"),
        Row(ADDONS_AXIS_ACS_CTRLER, "AxisAcsCtrler", "axis_access_controller_axis_access_controller",
            "addons_desc_access_controller_with_link"),
        Row(ADDONS_TRANSACTION, "Transaction", "transactions_transactions", "addons_desc_transactions"),
    };
    return list;
}

QList<AddOnsServiceInfo> GetShownAddOnsServices(int cmsMode, const QString& modelName)
{
    QList<AddOnsServiceInfo> shown;
    for (const AddOnsServiceInfo& info : GetAddOnsServiceList()) {
        if (cmsMode == 3 && (info.serviceId == ADDONS_VD || info.serviceId == ADDONS_JOYSTICK ||
                             info.serviceId == ADDONS_AXIS_ACS_CTRLER))
            continue;
        // Upper-casing the name first lets "xnvr-4" pass; an empty name drops the service.
        if (info.serviceId == ADDONS_LOCAL_DISPLAY && !modelName.toUpper().contains(QLatin1String("NVR")))
            continue;
        shown << info;
    }
    return shown;
}

QString GetAddOnsHelpPage(int serviceId)
{
    switch (serviceId) {
    case ADDONS_LOCAL_DISPLAY:
        return GetHelpPageId(PW_ADDONS, QStringLiteral("local_display.html"));
    case ADDONS_RIGBOOK:
        return GetHelpPageId(PW_ADDONS, QStringLiteral("rigbook.html"));
    // The one service here whose help is looked up under PW_DOOR instead of PW_ADDONS.
    case ADDONS_AXIS_ACS_CTRLER:
        return GetHelpPageId(PW_DOOR, QString());
    default:
        return GetHelpPageId(PW_ADDONS, QString());
    }
}
