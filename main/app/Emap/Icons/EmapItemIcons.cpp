/*
 * Builds the resource paths of map item icons out of name pieces and works out where the
 * disconnected badge sits on an icon. GetItemIconPath joins the size folder, kind, direction and
 * state pieces that the small functions return, and gives the result to ScalePath. A number those
 * functions do not know yields an empty piece rather than an error, so the path simply lacks that
 * part. InitEmapResources registers the image bundle behind these paths.
 */
#include "main/app/Emap/Icons/EmapItemIcons.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

namespace {
// Indexed by direction number, going clockwise in steps of 45 degrees from west; a changed order
// would turn the camera icons.
const char* const kDirections[] = {"_west", "_west_north", "_north", "_east_north",
                                   "_east", "_east_south", "_south", "_west_south"};

bool IsPlainCamera(int type, int deviceType)
{
    return type == 0 && deviceType != 8 && deviceType != 128;
}
} // namespace

QString GetIconSizeFolder(bool large)
{
    return large ? QStringLiteral("B") : QStringLiteral("A");
}

QString GetItemKindName(int type, int deviceType)
{
    switch (type) {
    case 0:
        return deviceType == 8     ? QStringLiteral("fisheye")
               : deviceType == 128 ? QStringLiteral("intercom")
                                   : QStringLiteral("cam");
    case 1:
        return QStringLiteral("map");
    case 2:
        return QStringLiteral("door");
    case 3:
        return QStringLiteral("io_module");
    case 4:
        return QStringLiteral("pos");
    default:
        return QString();
    }
}

QString GetDirectionSuffix(int direction)
{
    return direction >= 0 && direction < 8 ? QLatin1String(kDirections[direction]) : QString();
}

QString GetStateSuffix(int state)
{
    switch (state) {
    case EMAP_STATE_NORMAL:
    case EMAP_STATE_DISCONNECTED:
    case EMAP_STATE_SERVER_DISCONNECTED:
        return QStringLiteral("_normal");
    case EMAP_STATE_DISABLED:
        return QStringLiteral("_disabled");
    case EMAP_STATE_SELECTED:
        return QStringLiteral("_selected");
    case EMAP_STATE_ALERT:
        return QStringLiteral("_alert");
    default:
        return QString();
    }
}

QString GetItemIconPath(int type, int direction, int state, bool large, int deviceType, int portType)
{
    QString kind = GetItemKindName(type, deviceType);
    const bool port = portType != 0 && portType != 2;
    // The port check comes after the kind lookup because a port replaces whatever kind the item
    // type gave.
    if (port)
        kind = portType == 1 ? QStringLiteral("do_port") : QStringLiteral("di_port");
    const QString directionSuffix =
        !port && IsPlainCamera(type, deviceType) ? GetDirectionSuffix(direction) : QString();
    // Map links come in normal and selected only.
    if (type == 1 && state != EMAP_STATE_SELECTED && !GetStateSuffix(state).isEmpty())
        state = EMAP_STATE_NORMAL;
    // QString::arg fills only numbered markers, so "%x" is still in the text for ScalePath. A
    // large plain camera facing 2, disabled, gives
    // ".../%x/ItemIcon/B/icon_emap_cam_north_disabled.png".
    return ScalePath(QStringLiteral(":/Emap/images/%x/ItemIcon/%1/icon_emap_%2%3%4.png")
                         .arg(GetIconSizeFolder(large), kind, directionSuffix, GetStateSuffix(state)));
}

QString GetDisconnectedIconPath(bool large)
{
    return ScalePath(
        QStringLiteral(":/Emap/images/%x/ItemIcon/%1/icon_emap_disconnected.png").arg(GetIconSizeFolder(large)));
}

// With the centre at (20, 20), a large icon and a badge 12 wide, direction 0 gives (10, 18) and
// direction 4 gives (18, 18): either way the badge reaches 2 pixels over the centre line.
QPoint GetBadgePos(const QPoint& center, int badgeWidth, bool large, int direction)
{
    const QPoint offset = large ? QPoint(2, -2) : QPoint(1, -1);
    int left = center.x();
    switch (direction) {
    case 0:
    case 1:
    case 5:
    case 6:
        left = center.x() - badgeWidth + offset.x();
        break;
    case 2:
    case 3:
    case 4:
    case 7:
        left = center.x() - offset.x();
        break;
    default:
        break;
    }
    return QPoint(left, center.y() + offset.y());
}

// Q_INIT_RESOURCE declares an external function and so must not be used inside a namespace; that
// is why this function stands outside the unnamed one above.
static void InitEmapBundle()
{
    Q_INIT_RESOURCE(UlvoEmap);
}

void InitEmapResources()
{
    // A local static is initialised once, on the first call, which makes repeated calls harmless.
    static const bool done = (InitEmapBundle(), true);
    (void)done;
}
