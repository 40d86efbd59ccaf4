/*
 * Builds the resource paths of e-map pictures from name parts and works out where an overlay sits
 * beside an icon. Kind, direction and state are joined into one name, which goes through IconPath
 * to get the folder of the icon set and the scale. No state is shared between calls except the
 * one-time registration of the images, which has to run before a returned path can be loaded.
 */
#include "main/app/Emap/EmapItemIcons.h"

#include "gui/Window/UlvoScaleInfo.h"

namespace {
const char* const kDirections[] = {"_west",      "_west_north", "_north", "_east_north",
                                   "_east",      "_east_south", "_south", "_west_south"};

QString IconPath(int iconSet, const QString& name)
{
    // arg() fills %1 and %2 but leaves %x, which is no place marker to it, for ScalePath.
    return ScalePath(QStringLiteral(":/Emap/images/%x/ItemIcon/%1/icon_emap_%2.png")
                         .arg(iconSet == 1 ? QStringLiteral("B") : QStringLiteral("A"), name));
}

QString KindName(int kind, int deviceType)
{
    switch (kind) {
    case 0: return deviceType == 8 ? QStringLiteral("fisheye")
                                   : deviceType == 128 ? QStringLiteral("intercom") : QStringLiteral("cam");
    case 1: return QStringLiteral("map");
    case 2: return QStringLiteral("door");
    case 3: return QStringLiteral("io_module");
    case 4: return QStringLiteral("pos");
    default: return QString();
    }
}

QString StateSuffix(int state)
{
    switch (state) {
    case 0:
    case 2:
    case 5: return QStringLiteral("_normal");
    case 1: return QStringLiteral("_disabled");
    case 3: return QStringLiteral("_selected");
    case 4: return QStringLiteral("_alert");
    default: return QString();
    }
}
} // namespace

QString GetEmapItemIconPath(int kind, int direction, int state, int iconSet, int deviceType, int portKind)
{
    QString name = KindName(kind, deviceType);
    QString directionSuffix;
    if (portKind == 1)
        name = QStringLiteral("do_port");
    else if (portKind == 3)
        name = QStringLiteral("di_port");
    else if (name == QLatin1String("cam") && direction >= 0 && direction < 8)
        directionSuffix = QLatin1String(kDirections[direction]);
    // Kind 0, direction 2, state 4, device type 0 and no port give "cam_north_alert".
    return IconPath(iconSet, name + directionSuffix + StateSuffix(state));
}

QString GetEmapDisconnectedIconPath(int iconSet)
{
    return IconPath(iconSet, QStringLiteral("disconnected"));
}

QPoint GetEmapOverlayPos(const QPoint& center, int overlayWidth, int iconSet, int positionCode)
{
    const int dx = iconSet == 1 ? 2 : 1;
    const int dy = iconSet == 1 ? -2 : -1;
    // With centre (20, 20), width 12 and set 1, code 0 gives (20 - 12 + 2, 20 - 2) = (10, 18) and
    // code 2 gives (18, 18).
    switch (positionCode) {
    case 0:
    case 1:
    case 5:
    case 6: return center + QPoint(-overlayWidth + dx, dy);
    case 2:
    case 3:
    case 4:
    case 7: return center + QPoint(-dx, dy);
    default: return center + QPoint(0, dy);
    }
}

// Q_INIT_RESOURCE must be used outside any namespace, hence a static function at global scope.
static void InitEmapBundle()
{
    Q_INIT_RESOURCE(UlvoEmap);
}

void InitEmapResources()
{
    static const bool done = (InitEmapBundle(), true);
    (void)done;
}
