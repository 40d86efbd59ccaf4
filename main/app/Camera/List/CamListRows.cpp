#include "main/app/Camera/List/CamListRows.h"
#include "gui/Category/UlvoCategoryData.h"

#include "lib/Json/JsonWriter.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QRegularExpression>
#include <QStandardItem>
#include <QStringList>
#include <climits>
#include <cmath>

namespace {
bool ReadNumber(const Json::Value& value, double* out)
{
    if (value.isBool()) {
        *out = value.asBool() ? 1 : 0;
        return true;
    }
    if (value.isNumeric()) {
        *out = value.asDouble();
        return std::isfinite(*out);
    }
    if (value.isString()) {
        bool ok = false;
        *out = QString::fromStdString(value.asString()).trimmed().toDouble(&ok);
        return ok && std::isfinite(*out);
    }
    return false;
}

QString Unknown()
{
    return TranslateTextKey("tq_common_status_unknown");
}

QString SameAsCamera()
{
    return TranslateTextKey("camera_camera_field_disable_msg");
}

QString ModelText(const QString& vendor, const QString& model)
{
    if (vendor.isEmpty() && model.isEmpty())
        return Unknown();
    if (IsUserDefinedVendor(vendor))
        return TranslateTextKey("camera_camera_model_u_define");
    return QStringLiteral("%1 %2").arg(vendor, model);
}

QString RotationText(const Json::Value& record)
{
    const QString bySpace = CamRecBool(record, "is_rotated_by_space", false)
                                ? QString::number(CamRecInt(record, "rotation_by_space", 0))
                                : QStringLiteral("--");
    const QString byDate = CamRecBool(record, "is_rotated_by_date", false)
                               ? QString::number(CamRecInt(record, "rotation_by_date", 0))
                               : QStringLiteral("--");
    const QString format =
        QStringLiteral("%1 (") + TranslateTextKey("tq_common_size_gb") + QStringLiteral(") / %2 (%3)");
    return format.arg(bySpace, byDate, TranslateTextKey("camera_days"));
}

int EntryInt(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

int CamRecInt(const Json::Value& record, const char* key, int defaultValue)
{
    double number = 0;
    if (!ReadNumber(record[key], &number) || number < INT_MIN || number > INT_MAX)
        return defaultValue;
    return int(number);
}

bool CamRecBool(const Json::Value& record, const char* key, bool defaultValue)
{
    const Json::Value& value = record[key];
    if (value.isString()) {
        const std::string text = value.asString();
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    double number = 0;
    return ReadNumber(value, &number) ? number != 0 : defaultValue;
}

double CamRecDouble(const Json::Value& record, const char* key, double defaultValue)
{
    double number = 0;
    return ReadNumber(record[key], &number) ? number : defaultValue;
}

QString CamRecText(const Json::Value& record, const char* key)
{
    const Json::Value& value = record[key];
    if (value.isString())
        return QString::fromStdString(value.asString());
    if (value.isIntegral() || value.isBool())
        return QString::number(CamRecInt(record, key, 0));
    if (value.isDouble())
        return QString::number(value.asDouble());
    return QString();
}

namespace {
// A text the row only shows (a name, a model), cut to what a row can show.
QString CamRecShownText(const Json::Value& record, const char* key, const char* what)
{
    const Json::Value& value = record[key];
    return value.isString() ? CutDisplayText(value.asString(), kDisplayNameChars, what) : CamRecText(record, key);
}
} // namespace

QString AdoType2Str(int audioType)
{
    switch (audioType) {
    case 0:
        return QStringLiteral("N/A");
    case 1:
        return QStringLiteral("PCM");
    case 2:
        return QStringLiteral("G711");
    case 3:
        return QStringLiteral("G726");
    case 4:
        return QStringLiteral("AAC");
    case 5:
        return QStringLiteral("AMR");
    case 6:
        return SameAsCamera();
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Invalid audio type [%d]", audioType);
        return QString();
    }
}

QString MakeCreationSortKey(int ownerHbId, int camStatus, int camId, int sortRole, int sortOrder)
{
    const bool descending = sortRole == CAM_ROLE_SORT_CREATION && sortOrder == 1;
    const bool deleted = camStatus == 2;
    const int server = descending ? 99999 - ownerHbId : ownerHbId;
    const int mark = descending ? (deleted ? 0 : 1) : (deleted ? 1 : 0);
    return QStringLiteral("%1-%2-%3")
        .arg(server, 5, 10, QLatin1Char('0'))
        .arg(mark)
        .arg(camId, 8, 10, QLatin1Char('0'));
}

QString MakeIpSortKey(const QString& host, int port)
{
    static const QRegularExpression ipv4(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    QString key = host;
    const QRegularExpressionMatch match = ipv4.match(host);
    if (match.hasMatch()) {
        QStringList parts;
        for (int i = 1; i <= 4; ++i)
            parts << match.captured(i).rightJustified(3, QLatin1Char('0'));
        key = parts.join(QLatin1Char('.'));
    }
    return key + QLatin1Char(':') + QString::number(port);
}

QString MakeSortInfo(int sortRole, int sortOrder)
{
    QString field;
    if (sortRole == CAM_ROLE_SORT_CREATION)
        field = QStringLiteral("id");
    else if (sortRole == CAM_ROLE_SORT_NAME)
        field = QStringLiteral("name");
    else if (sortRole == CAM_ROLE_SORT_IP)
        field = QStringLiteral("ip");
    const QString order = sortOrder == 0 ? QStringLiteral("asc") : sortOrder == 1 ? QStringLiteral("desc") : QString();
    return QStringLiteral("%1,%2").arg(field, order);
}

void FillCamItem(QStandardItem* item, const Json::Value& record, int sortRole, int sortOrder)
{
    const int id = CamRecInt(record, "id", 0);
    const QString vendor = CamRecText(record, "vendor");
    const QString host = CamRecText(record, "host");
    const int port = CamRecInt(record, "port", 80);
    const int ownerHbId = CamRecInt(record, "ownerHbId", 0);
    const int camStatus = CamRecInt(record, "camStatus", 0);
    const int statusFlags = CamRecInt(record, "status_flags", 0);
    const bool unknownDetails = statusFlags == 1;
    const bool userDefined = IsUserDefinedVendor(vendor);
    const int videoType = CamRecInt(record, "type", 0);

    item->setData(id, CAM_ROLE_ID);
    item->setData(CamRecInt(record, "camIdOnRecServer", 0), CAM_ROLE_ID_ON_REC_SERVER);
    // The name's roles are display copies (titles, sort key, shortcut title): the editors
    // read the camera from the server, never from the row.
    const QString name = CamRecShownText(record, "name", "camera name");
    item->setData(name, CAM_ROLE_NAME);
    item->setData(vendor, CAM_ROLE_VENDOR);
    const bool addressChanged =
        item->data(CAM_ROLE_HOST).toString() != host || item->data(CAM_ROLE_PORT).toInt() != port;
    item->setData(host, CAM_ROLE_HOST);
    item->setData(port, CAM_ROLE_PORT);
    item->setData(CamRecDouble(record, "volume_space", 0), CAM_ROLE_VOLUME_SPACE);
    item->setData(ownerHbId, CAM_ROLE_OWNER_HB_ID);
    item->setData(CamRecInt(record, "recStatus", 0), CAM_ROLE_REC_STATUS);
    item->setData(camStatus, CAM_ROLE_STATUS);
    item->setData(statusFlags, CAM_ROLE_STATUS_FLAGS);
    item->setData(CamRecBool(record, "enabled", false), CAM_ROLE_ENABLED);
    item->setData(QStringLiteral("%1:%2"), CAM_ROLE_FMT_ADDRESS);
    item->setData(QStringLiteral("%1 : %2 (%3)"), CAM_ROLE_FMT_STORAGE);
    item->setData(QStringLiteral("[%1]"), CAM_ROLE_FMT_SERVER);
    item->setData(unknownDetails ? Unknown() : ModelText(vendor, CamRecShownText(record, "model", "camera model")),
                  CAM_ROLE_MODEL_TEXT);
    item->setData(videoType, CAM_ROLE_VIDEO_TYPE);
    item->setData(unknownDetails ? Unknown() : GetVideoStrByType(videoType), CAM_ROLE_VIDEO_TEXT);
    item->setData(unknownDetails ? Unknown() : AdoType2Str(CamRecInt(record, "audioType", 0)), CAM_ROLE_AUDIO_TEXT);
    item->setData(RotationText(record), CAM_ROLE_ROTATION_TEXT);
    item->setData(CamRecText(record, "camRecShare"), CAM_ROLE_REC_SHARE);
    item->setData(CamRecText(record, "camRecVolume"), CAM_ROLE_REC_VOLUME);
    item->setData(CamRecBool(record, "blThirdStream", false), CAM_ROLE_THIRD_STREAM);
    const Json::Value& streams = record["stm_info"];
    for (int i = 0; i < 3; ++i) {
        const Json::Value& stream = streams[i];
        item->setData(unknownDetails ? Unknown() : CamRecText(stream, "resolution"), CAM_ROLE_RESOLUTION_0 + i);
        QString fps;
        if (userDefined)
            fps = SameAsCamera();
        else if (unknownDetails)
            fps = Unknown();
        else {
            const int value = CamRecInt(stream, "fps", 0);
            fps = value == 0 ? SameAsCamera() : QString::number(value);
        }
        item->setData(fps, CAM_ROLE_FPS_0 + i);
    }
    item->setData(CamRecBool(record, "audioOut", false), CAM_ROLE_AUDIO_OUT);
    item->setData(CamRecInt(record, "presetNum", 0), CAM_ROLE_PRESET_NUM);
    item->setData(CamRecInt(record, "ptzCap", 0), CAM_ROLE_PTZ_CAP);
    item->setData(CamRecInt(record, "stmFisheyeType", 0), CAM_ROLE_FISHEYE_TYPE);
    if (!item->data(CAM_ROLE_SNAPSHOT_PATH).isValid() || addressChanged)
        item->setData(CamRecText(record, "snapshot_path"), CAM_ROLE_SNAPSHOT_PATH);
    item->setData(CamRecBool(record, "blDisableRec", false), CAM_ROLE_DISABLE_REC);
    item->setData(MakeCreationSortKey(ownerHbId, camStatus, id, sortRole, sortOrder), CAM_ROLE_SORT_CREATION);
    item->setData(name.toCaseFolded(), CAM_ROLE_SORT_NAME);
    item->setData(MakeIpSortKey(host, port), CAM_ROLE_SORT_IP);
    item->setData(CamRecInt(record, "update_time", 0), CAM_ROLE_UPDATE_TIME);
    item->setData(CamRecInt(record, "camRecStorageStatus", 0), CAM_ROLE_REC_STORAGE_STATUS);
    item->setData(CamRecInt(record, "camRecShareMountType", 0), CAM_ROLE_SHARE_MOUNT_TYPE);
    item->setData(CamRecBool(record, "blPtzShowIcon", false), CAM_ROLE_PTZ_SHOW_ICON);
    item->setData(CamRecInt(record, "DINum", 0), CAM_ROLE_DI_NUM);
    item->setData(CamRecInt(record, "DONum", 0), CAM_ROLE_DO_NUM);
    item->setData(CamRecBool(record, "blLiveviewPriv", false), CAM_ROLE_LIVEVIEW_PRIV);
    item->setData(CamRecBool(record, "enableMulticast", false), CAM_ROLE_MULTICAST);
    item->setData(CamRecInt(record, "deviceType", 1), CAM_ROLE_DEVICE_TYPE);
}

Json::Value MakeCamListParams(const Json::Value& filter, const Json::Value& entry, int pageIndex, int sortRole,
                              int sortOrder, bool* conflict)
{
    Json::Value params = filter.isObject() ? filter : Json::Value(Json::objectValue);
    bool clash = false;
    const std::string category = entry["category"].isString() ? entry["category"].asString() : std::string();
    const std::string entryKey =
        entry["entry"].isString() ? entry["entry"].asString() : CamRecText(entry, "entry").toStdString();
    const std::string entryId = entry["id"].isNull() ? std::string("-1") : CamRecText(entry, "id").toStdString();
    if (!entry.isNull() && entryKey != "-1") {
        const int entryValue = EntryInt(entryKey);
        if (category == "cam_status") {
            clash = CamRecBool(filter, "blStatusChecked", false) && CamRecInt(filter, "camStatus", 0) != entryValue;
            params["blStatusChecked"] = true;
            // A status no camera has: the page comes back empty.
            params["camStatus"] = clash ? 19 : entryValue;
        } else if (category == "cam_group") {
            const int groupId = EntryInt(entryId);
            clash = CamRecBool(filter, "blGroupChecked", false) && CamRecInt(filter, "groupId", 0) != groupId;
            params["blGroupChecked"] = true;
            params["groupId"] = groupId;
        } else if (category == "cam_device") {
            clash =
                CamRecBool(filter, "blCameraTypeChecked", false) && CamRecInt(filter, "cameraType", 0) != entryValue;
            params["blDeviceTypeChecked"] = true;
            params["blCameraTypeChecked"] = true;
            params["cameraType"] = entryValue;
        } else if (category == "cam_brand") {
            clash =
                CamRecBool(filter, "blVendorChecked", false) && CamRecText(filter, "vendor").toStdString() != entryKey;
            params["blVendorChecked"] = true;
            params["vendor"] = entryKey;
        } else if (category == "server") {
            const int serverId = EntryInt(entryId);
            const int filterServer = CamRecInt(filter, "ownerHbId", -1);
            clash = CamRecBool(filter, "blServerChecked", false) && filterServer != -1 && filterServer != serverId;
            params["blServerChecked"] = true;
            params["ownerHbId"] = serverId;
        }
    }
    params["start"] = pageIndex * kCamListPageSize;
    params["limit"] = kCamListPageSize;
    params["sortInfo"] = MakeSortInfo(sortRole, sortOrder).toStdString();
    if (conflict)
        *conflict = clash;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Cam list filter params = [%s]",
             CamJsonForLog(params).toUtf8().constData());
    return params;
}

bool IsCamRecordInEntry(const Json::Value& record, const Json::Value& entry, const QString& categoryKey)
{
    const QString entryKey = entry.isMember("entry") ? CamRecText(entry, "entry") : QStringLiteral("-1");
    if (entryKey == QLatin1String("-1"))
        return true;
    if (categoryKey == QLatin1String("cam_status"))
        return CamRecInt(record, "camStatus", 0) == entryKey.toInt();
    if (categoryKey == QLatin1String("cam_device"))
        return CamRecInt(record, "deviceType", 1) == entryKey.toInt();
    if (categoryKey == QLatin1String("cam_brand"))
        return CamRecText(record, "vendor") == entryKey;
    if (categoryKey == QLatin1String("server"))
        return record.isMember("ownerHbId") && CamRecText(record, "ownerHbId") == entryKey;
    return false;
}

namespace {
int RankIn(const std::string& key, std::initializer_list<int> order)
{
    bool ok = false;
    const int value = QString::fromStdString(key).toInt(&ok);
    int rank = 0;
    for (int item : order) {
        if (ok && item == value)
            return rank;
        ++rank;
    }
    return rank;
}
} // namespace

std::function<bool(const std::string&, const std::string&)> CamEntrySortFunc(const QString& categoryKey)
{
    if (categoryKey == QLatin1String("cam_status"))
        return [](const std::string& a, const std::string& b) {
            const int ra = RankIn(a, {1, 3, 7, 2}), rb = RankIn(b, {1, 3, 7, 2});
            return ra != rb ? ra < rb : a < b;
        };
    if (categoryKey == QLatin1String("cam_device"))
        return [](const std::string& a, const std::string& b) {
            const int ra = RankIn(a, {1, 4, 8, 128, 64, 2}), rb = RankIn(b, {1, 4, 8, 128, 64, 2});
            return ra != rb ? ra < rb : a < b;
        };
    if (categoryKey == QLatin1String("cam_brand"))
        return [](const std::string& a, const std::string& b) {
            const bool ua = a == "unrecognized", ub = b == "unrecognized";
            return ua != ub ? ub : a < b;
        };
    if (categoryKey == QLatin1String("server"))
        return [](const std::string& a, const std::string& b) {
            const qlonglong ia = QString::fromStdString(a).toLongLong(), ib = QString::fromStdString(b).toLongLong();
            return ia != ib ? ia < ib : a < b;
        };
    return [](const std::string& a, const std::string& b) { return a < b; };
}

Json::Value CamCategorySchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["optional"]["total"] = "int";
    for (const char* key : {"cam_brand", "cam_device", "cam_group", "cam_status"})
        schema["required"][key]["type"] = "object";
    return schema;
}

Json::Value CamUpdateSchema()
{
    return MakeUpdateSchema("cameras", CamCategorySchema());
}
