#pragma once
#include <QList>
#include <QString>

// One add-on service as the "service" parameter of the ULVO.Tarnwatch.AddOns requests names it.
struct AddOnsServiceInfo
{
    int serviceId = 0;
    int descTextId = -1; // -1: no description
    int nameTextId = -1;
    QString serviceName; // also the name of the page's icon
};

enum AddOnsServiceId {
    ADDONS_RIGBOOK = 1,
    ADDONS_CMS = 2,
    ADDONS_VD = 3,
    ADDONS_JOYSTICK = 4,
    ADDONS_AXIS_ACS_CTRLER = 5,
    ADDONS_LOCAL_DISPLAY = 6,
    ADDONS_TRANSACTION = 7
};

// Every add-on service, in the order of the app's tabs.
const QList<AddOnsServiceInfo>& GetAddOnsServiceList();
// The services that get a tab: a central-management mode 3 server has no VD, Joystick or Axis
// door controller, and LocalDisplay runs only on a model whose name holds "NVR" (any case).
QList<AddOnsServiceInfo> GetShownAddOnsServices(int cmsMode, const QString& modelName);
// The help page while the service's tab is current; the app's own page for the others.
QString GetAddOnsHelpPage(int serviceId);
