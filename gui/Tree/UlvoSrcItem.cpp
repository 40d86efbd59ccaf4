/*
 * Translates the numeric codes of source items into what a tree shows for them: icon files, status
 * suffixes, type names and a sort rank. For cameras and IO devices the status is first reduced to
 * one of three icon states, whose name becomes part of the image file name; doors, POS items and
 * fisheye regions have their own mappings. Texts are looked up by id through GetText. The key type
 * identifies an item across rows and can be rebuilt from a row's columns. Codes that are not
 * listed end in a default instead of an error.
 */
#include "gui/Tree/UlvoSrcItem.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace {
enum IconState { STATE_NORMAL, STATE_DISABLED, STATE_DISCONNECTED };

// Everything not listed, including codes added later, counts as disconnected, so a new working
// status must be entered here to get the normal icon.
IconState StatusState(int status)
{
    if (status == 1 || status == 13)
        return STATE_NORMAL;
    if (status == 2 || status == 7 || status == 8)
        return STATE_DISABLED;
    return STATE_DISCONNECTED;
}

QString StateName(IconState state, bool hovered)
{
    switch (state) {
    case STATE_NORMAL:
        return hovered ? QStringLiteral("hover") : QStringLiteral("normal");
    // The disabled state ignores hovering, while the other two have a hover name; a hovered
    // disconnected item gives "disconnected_hover".
    case STATE_DISABLED:
        return QStringLiteral("disabled");
    default:
        return hovered ? QStringLiteral("%1_%2").arg(QStringLiteral("disconnected"), QStringLiteral("hover"))
                       : QStringLiteral("disconnected");
    }
}

int Int(const QTreeWidgetItem* item, int column)
{
    // toInt() gives 0 for a column that is unset or holds no number, so such a column cannot be
    // told from a real 0.
    return item->data(column, Qt::EditRole).toInt();
}

QString Suffix(int textId)
{
    // The leading space lets callers append the result directly to a name.
    return QStringLiteral(" (") + GetText(textId) + QLatin1Char(')');
}
} // namespace

UlvoSrcKey::UlvoSrcKey(int itemType, int hbId, int itemId, int subId, int archId)
    : itemType(itemType), hbId(hbId), itemId(itemId), subId(subId), archId(archId)
{
}

// Sets the flag together with the numbers. The flag takes part in the comparison, so a port's key
// never equals a key without a port, even when the numbers agree.
void UlvoSrcKey::SetIOPort(int portIdx, int portType)
{
    ioPortIdx = portIdx;
    ioPortType = portType;
    isIOPort = true;
}

bool UlvoSrcKey::operator==(const UlvoSrcKey& o) const
{
    return ioPortIdx == o.ioPortIdx && ioPortType == o.ioPortType && isIOPort == o.isIOPort && itemType == o.itemType &&
           hbId == o.hbId && itemId == o.itemId && subId == o.subId && archId == o.archId;
}

// Every field used here is also compared by operator==, so equal keys get equal hashes; keep that
// when adding a field. Ports of one module that differ only in port index or type share a hash and
// are separated by the comparison. The different multipliers keep equal numbers in two fields from
// cancelling out in the xor.
uint qHash(const UlvoSrcKey& key, uint seed)
{
    // Type, server and id tell sources apart; the rest only refines equal keys.
    return ::qHash(key.itemType, seed) ^ ::qHash(key.hbId, seed) * 31u ^ ::qHash(key.itemId, seed) * 1031u ^
           ::qHash(key.subId, seed) * 65537u;
}

UlvoSrcKey GetItemKey(const QTreeWidgetItem* item)
{
    if (!item)
        return UlvoSrcKey();
    UlvoSrcKey key(Int(item, SRC_COL_TYPE), Int(item, SRC_COL_HBID), Int(item, SRC_COL_ID), Int(item, SRC_COL_SUB_ID),
                   Int(item, SRC_COL_ARCH_ID));
    // For a row that is no port the port columns are not read, so whatever they hold cannot make
    // two keys of the same source differ.
    if (item->data(SRC_COL_IS_PORT, Qt::EditRole).toBool())
        key.SetIOPort(Int(item, SRC_COL_PORT_IDX), Int(item, SRC_COL_PORT_TYPE));
    return key;
}

QString GetTreeIconPath(const QString& name, const QString& state)
{
    // ScalePath gets the template with its placeholders still in place; name and state are filled
    // in afterwards. "door" and "normal" give a file called icon_door_normal.png.
    return ScalePath(QStringLiteral(":/gui/images/%x/TreeWidget/icon_%1_%2.png")).arg(name, state);
}

// Device type picks the name and status the state, independently: status 7 with device type 8
// gives icon_camera_fisheye_disabled.png, hovered or not.
QString GetCameraIconPath(int status, int deviceType, bool hovered)
{
    const QString name = deviceType == 8     ? QStringLiteral("camera_fisheye")
                         : deviceType == 128 ? QStringLiteral("intercom")
                                             : QStringLiteral("camera");
    return GetTreeIconPath(name, StateName(StatusState(status), hovered));
}

QString GetFisheyeIconPath(int status, int regionType, bool hovered)
{
    // The position in this table is the region type, so the order matters; the range check below
    // keeps other values from reading past its ends.
    static const char* names[] = {"fisheye_region", "fisheye_panorama", "fisheye_double_panorama",
                                  "fisheye_triple_view", "fisheye_quad_view"};
    const QString name = regionType >= 0 && regionType <= 4 ? QString::fromLatin1(names[regionType]) : QString();
    // There is no disconnected look for regions: status 3 gives "normal" or "hover" here, where a
    // camera would show as disconnected.
    const QString state = (status == 2 || status == 7 || status == 8) ? QStringLiteral("disabled")
                          : hovered                                   ? QStringLiteral("hover")
                                                                      : QStringLiteral("normal");
    return GetTreeIconPath(name, state);
}

QString GetDoorIconPath(int doorStatus)
{
    // Door codes default to normal, the opposite of StatusState, where an unlisted code means
    // disconnected.
    const QString state = doorStatus == 3   ? QStringLiteral("disconnected")
                          : doorStatus == 7 ? QStringLiteral("disabled")
                                            : QStringLiteral("normal");
    return GetTreeIconPath(QStringLiteral("door"), state);
}

QString GetIOModuleIconPath(int status)
{
    return GetTreeIconPath(QStringLiteral("io_module"), StateName(StatusState(status), false));
}

QString GetIOPortIconPath(int status, int portType)
{
    // These two port types have no icon, so callers get an empty path. Of the rest, 1 is drawn as
    // "do_port" and any other value as "di_port".
    if (portType == 0 || portType == 2)
        return QString();
    return GetTreeIconPath(portType == 1 ? QStringLiteral("do_port") : QStringLiteral("di_port"),
                           StateName(StatusState(status), false));
}

QString GetPosIconPath(int posStatus)
{
    // Starts from disconnected, so only the listed codes change it: 4 gives normal, 2 gives
    // disabled and 3 stays disconnected.
    QString state = QStringLiteral("disconnected");
    if (posStatus == 0 || posStatus == 4 || posStatus == 5 || posStatus == 6 || posStatus == 8)
        state = QStringLiteral("normal");
    else if (posStatus == 2 || posStatus == 7)
        state = QStringLiteral("disabled");
    return GetTreeIconPath(QStringLiteral("pos"), state);
}

// Finer than the icon states: 2, 7 and 8 share the disabled icon but have different texts. The
// suffix is empty for 1 and 13, the same two codes that StatusState treats as normal.
QString GetCamStatusText(int status)
{
    switch (status) {
    case 1:
    case 13:
        return QString();
    case 2:
        return Suffix(778);
    case 3:
    case 15:
    case 16:
    case 17:
    case 18:
        return Suffix(920);
    case 7:
        return Suffix(915);
    case 8:
        return Suffix(931);
    case 10:
        return Suffix(930);
    default:
        return Suffix(2326);
    }
}

QString GetFisheyeRegionTypeText(int regionType)
{
    // Indexed by region type, in the same order as the icon names in GetFisheyeIconPath.
    static const int ids[] = {1801, 1799, 1794, 1803, 1800};
    return regionType >= 0 && regionType <= 4 ? GetText(ids[regionType]) : QString();
}

QString GetFisheyeRegionName(const QString& name, int regionType)
{
    // A name made only of spaces counts as missing, but a real name is returned with its spaces
    // untouched.
    if (!name.trimmed().isEmpty())
        return name;
    const QString typeText = GetFisheyeRegionTypeText(regionType);
    // An unknown region type falls back to the text of type 0, so the row is not left without a
    // name for lack of a valid type.
    return typeText.isEmpty() ? GetFisheyeRegionTypeText(0) : typeText;
}

QString GetPosStatusSuffix(int posStatus)
{
    if (posStatus == 0)
        return QString();
    const QString text = GetPosStatusText(posStatus);
    // A status without a text adds nothing, rather than a pair of empty brackets.
    return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
}

// Only the two codes that take a door off its normal icon in GetDoorIconPath get a suffix.
QString GetDoorStatusSuffix(int doorStatus)
{
    if (doorStatus == 3)
        return Suffix(920);
    if (doorStatus == 7)
        return Suffix(915);
    return QString();
}

QString GetCameraTypeText(int deviceType)
{
    return GetText(deviceType == 8 ? 894 : deviceType == 128 ? 1024 : 3377);
}

int GetCategoryTextId(int type, bool archiveCameras)
{
    switch (type) {
    case SRC_TREE_CAMERA:
        return 3377;
    case SRC_TREE_EMAP:
        return 3398;
    case SRC_TREE_DOOR:
        return 393;
    case SRC_TREE_IOMODULE:
        return 3417;
    case SRC_TREE_POS:
        return 4939;
    case SRC_TREE_CAMGROUP:
        return 3378;
    case SRC_TREE_MOUNT:
        return 1422;
    case SRC_TREE_ARCHIVE:
        return archiveCameras ? 3377 : 200;
    default:
        // A negative id means no category; GetCategoryName tests for it before looking up a text.
        return -1;
    }
}

QString GetCategoryName(int type, bool archiveCameras)
{
    const int id = GetCategoryTextId(type, archiveCameras);
    return id < 0 ? QStringLiteral("UNKNOWN_TYPE") : GetText(id);
}

int GetSortRank(int type)
{
    // Indexed by type; each rank occurs once, so known types never tie. In ascending rank the
    // types come as 0, 3, 1, 2, 5, 6, 7, 4, and unknown ones follow with 8.
    static const int ranks[] = {0, 2, 3, 1, 7, 4, 5, 6};
    return type >= 0 && type <= 7 ? ranks[type] : 8;
}

// Doors and IO modules are drawn from status, POS items from posStatus. Groups, maps, servers and
// the "all" rows ignore both and keep one fixed icon.
QPixmap GetSrcItemIcon(int type, int status, int deviceType, int posStatus)
{
    QString path;
    switch (type) {
    case SRC_ITEM_CAMERA:
        path = GetCameraIconPath(status, deviceType, false);
        break;
    case SRC_ITEM_CAMGROUP:
        path = GetTreeIconPath(QStringLiteral("camera_group"), QStringLiteral("normal"));
        break;
    case SRC_ITEM_EMAP:
    case SRC_ITEM_EMAP2:
        path = GetTreeIconPath(QStringLiteral("emap"), QStringLiteral("normal"));
        break;
    case SRC_ITEM_IOMODULE:
        path = GetIOModuleIconPath(status);
        break;
    case SRC_ITEM_SERVER:
        path = GetTreeIconPath(QStringLiteral("server"), QStringLiteral("normal"));
        break;
    case SRC_ITEM_ACCESS_CTRL:
        path = GetDoorIconPath(status);
        break;
    case SRC_ITEM_POS:
        // A POS item with another device type keeps an empty path and so gets a null pixmap, like
        // an unknown type.
        if (deviceType == 256)
            path = GetPosIconPath(posStatus);
        break;
    case SRC_ITEM_ALL_CAMERAS:
    case SRC_ITEM_ALL_IOMODULES:
    case SRC_ITEM_ALL_SERVERS:
    case SRC_ITEM_ALL_ACCESS_CTRLS:
    case SRC_ITEM_ALL_POS:
        path = GetTreeIconPath(QStringLiteral("all_cameras"), QStringLiteral("normal"));
        break;
    default:
        break;
    }
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QString GetSrcItemTypeText(int type, bool fisheye, int deviceType)
{
    switch (type) {
    case SRC_ITEM_CAMERA:
        // The fisheye flag wins over the device type: with the flag set, type 128 still gives text
        // 894. Device type 8 alone does not select that text here, unlike in GetCameraTypeText.
        return GetText(fisheye ? 894 : deviceType == 128 ? 1024 : 3377);
    case SRC_ITEM_CAMGROUP:
        return GetText(3378);
    case SRC_ITEM_ALL_CAMERAS:
        return GetText(4328);
    case SRC_ITEM_EMAP:
    case SRC_ITEM_EMAP2:
        return GetText(3398);
    case SRC_ITEM_IOMODULE:
        return GetText(3417);
    case SRC_ITEM_ALL_IOMODULES:
        return GetText(4383);
    case SRC_ITEM_SERVER:
        return GetText(3634);
    case SRC_ITEM_ALL_SERVERS:
        return GetText(3088);
    case SRC_ITEM_ACCESS_CTRL:
        return GetText(3474);
    case SRC_ITEM_ALL_ACCESS_CTRLS:
        return GetText(347);
    case SRC_ITEM_POS:
        return GetText(4939);
    case SRC_ITEM_ALL_POS:
        return GetText(4940);
    default:
        return QString();
    }
}
