#include "main/app/Camera/Model/CamInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfoRead.h"
#include "main/misc/Debug/DebugLogger.h"

#include <climits>
#include <exception>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamInfoRead;

namespace {
// A camera names at most this many inputs and outputs: a larger count is a broken record,
// and naming each would stall the window that asks.
constexpr int kInfoMaxNamedPorts = 256;

int BoundedInfoCount(int count)
{
    if (count > kInfoMaxNamedPorts) {
        CAM_LOG(LOG_WARN, "Port count '%d' is more than %d, cut", count, kInfoMaxNamedPorts);
        return kInfoMaxNamedPorts;
    }
    return count;
}

bool IsOwnId(const Json::Value& camera, int id)
{
    const Json::Value& own = camera["id"];
    return own.type() == Json::intValue && own.asInt64() == id;
}

QString IoName(const Json::Value& ioList, int index)
{
    Json::Value port;
    if (GetJsonObject(port, ioList, index) != 0)
        return QString();
    QString name;
    GetString(name, port, "name");
    return name;
}
} // namespace

CamInfo::CamInfo(QObject* parent, int mode) : QObject(parent), mode(mode) {}

CamInfo::~CamInfo()
{
    if (reqId > 0)
        AbortReq(reqId);
}

void CamInfo::SetCamId(int id)
{
    camId = id;
}

void CamInfo::SetCamIdByRecServer(const int& hbId, const int& camIdOnRecServer)
{
    camId = GlobalStore::GetSrcList()->GetCamIdByRecServerId(hbId, camIdOnRecServer);
}

bool CamInfo::IsDataReady() const
{
    if (!IsValidCamId(camId)) {
        CAM_LOG(LOG_ERROR, "Cam id '%d' set in cam info is invalid", camId);
        return false;
    }
    return !camJson.isNull();
}

void CamInfo::Refresh(bool force)
{
    emit SigCamInfoBeforeRefresh();
    CAM_LOG(LOG_DEBUG, "Refreshing cam info with id = '%d'", camId);
    // The kept object answers only for the camera it describes, not for an id set since.
    if (!force && IsDataReady() && IsOwnId(camJson, camId)) {
        CAM_LOG(LOG_DEBUG3, "Refreshing cam info with id = '%d' cached data hit", camId);
        emit SigCamInfoRefresh(true, QString());
        return;
    }
    Json::Value params(Json::objectValue);
    params["cameraIds"] = camId;
    FillGetInfoParams(params);
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo"), 8, 0, params,
                       DestructiblePtr(), MakeCustomCallback(this, &CamInfo::LoadCallback));
}

void CamInfo::FillGetInfoParams(Json::Value& params) const
{
    params["privCamType"] = 3;
    params["basic"] = true;
    params["eventDetection"] = true;
    params["camAppInfo"] = true;
    params["intercom"] = true;
    params["ioList"] = true;
    if (mode == MODE_DEVICE_IO)
        params["deviceOutCap"] = true;
    if (mode == MODE_EDITOR) {
        params["blIncludeDeletedCam"] = true;
        params["streamInfo"] = true;
        params["optimize"] = true;
        params["blGetMulticastInfo"] = true;
    }
}

void CamInfo::LoadCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    QString error;
    if (success) {
        // A reply without a usable camera is no success: an editor would fill its fields
        // from nothing.
        if (!ParseJsonData(data)) {
            success = false;
            error = TranslateTextKey("tq_common_error_system");
        }
    } else {
        CAM_LOG(LOG_ERROR, "Cam info web api failed");
        error = GetText(GetReplyErrorTextId(data));
    }
    emit SigCamInfoRefresh(success, error);
}

bool CamInfo::ParseJsonData(const Json::Value& reply)
{
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3))
        CAM_LOG(LOG_DEBUG3, "Cam info = '%s'", qUtf8Printable(CamJsonForLog(reply)));
    int code = 0;
    const Json::Value& cameras = RefJsonArray(reply, "cameras", &code);
    if (code != 0) {
        CAM_LOG(LOG_ERROR, "No cameras in json data");
        return false;
    }
    bool taken = false;
    for (int i = 0; i < int(cameras.size()); ++i) {
        const Json::Value& camera = cameras[i];
        // A null element passes the object test but describes no camera.
        if (camera.type() != Json::objectValue) {
            CAM_LOG(LOG_ERROR, "Index '%d' in cam info array is not an object", i);
            continue;
        }
        camJson = camera;
        readFaults.clear();
        taken = true;
    }
    return taken;
}

CamInfoRead::Record CamInfo::Src() const
{
    return {camJson, &readFaults};
}

QList<int> CamInfo::GetStreamNoList() const
{
    QList<int> list;
    const QString text = TopString(Src(), "uiStmNoList");
    if (!text.isEmpty() && text.contains(QLatin1Char(','))) {
        for (const QString& piece : text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive))
            list.append(piece.toInt(nullptr, 10));
        return list;
    }
    // The three numbers share one value: a missing one repeats the one before it (and is
    // then a duplicate); a missing first one adds nothing.
    const Json::Value& detail = Src().DetailObject();
    int value = 0;
    bool read = false;
    for (const char* key : {"camLiveStreamNo", "camMobileStreamNo", "camRecStreamNo"}) {
        const int code = GetInt(value, detail, key);
        Src().NoteIfRefused(detail, key, code, true);
        if (code == 0)
            read = true;
        if (read && !list.contains(value))
            list.append(value);
    }
    return list;
}

QList<int> CamInfo::GetRoleStreamNoList() const
{
    const QString text = TopString(Src(), "uiStmNoList");
    if (text.contains(QLatin1Char(',')))
        return GetStreamNoList();
    // The distinct values of the fallback list lose which role had which stream.
    QList<int> list;
    for (const char* key : {"camRecStreamNo", "camLiveStreamNo", "camMobileStreamNo"})
        list.append(DetailInt(Src(), key, 1));
    return list;
}

QStringList CamInfo::GetStreamNoTextList() const
{
    QStringList texts;
    for (int number : GetStreamNoList())
        texts.append(MapStreamNo(number));
    return texts;
}

QVector<int> CamInfo::GetProfileSettingList() const
{
    const QString text = DetailString(Src(), "profileSettingList");
    QVector<int> list;
    try {
        for (int value : SplitToIntVector(text.toStdString(), ","))
            list.append(value);
    } catch (const std::exception& e) {
        // A piece that is no int makes the whole list unusable: the twelve settings are
        // read by position.
        CAM_LOG(LOG_WARN, "profileSettingList '%s' is not a list of ints: %s", qUtf8Printable(text), e.what());
        Src().Note(QStringLiteral("detailInfo.profileSettingList"));
        list.clear();
    }
    return list;
}

int CamInfo::GetProfileSetting(int index) const
{
    const QVector<int> list = GetProfileSettingList();
    if (list.size() != 12 || index < 0 || index >= list.size())
        return 0;
    return list.at(index);
}

int CamInfo::GetLiveSourceProfile() const
{
    return GetProfileSetting(0);
}

int CamInfo::GetMobileSourceProfile() const
{
    return GetProfileSetting(1);
}

QHash<int, QString> CamInfo::GetDINameMap() const
{
    QHash<int, QString> names;
    const int inputs = BoundedInfoCount(GetDINum());
    const Json::Value& ioList = camJson["io_list"];
    for (int i = 0; i < inputs; ++i)
        names.insert(i, IoName(ioList, i));
    return names;
}

QHash<int, QString> CamInfo::GetDONameMap() const
{
    QHash<int, QString> names;
    const int inputs = BoundedInfoCount(GetDINum());
    const int outputs = BoundedInfoCount(GetDONum());
    const Json::Value& ioList = camJson["io_list"];
    for (int i = 0; i < outputs; ++i)
        names.insert(i, IoName(ioList, inputs + i));
    return names;
}

bool CamInfo::HasDI() const
{
    return GetDINum() > 0;
}

bool CamInfo::HasDO() const
{
    return GetDONum() > 0;
}

QString CamInfo::GetStreamType(const QString& videoType) const
{
    const Json::Value& formats = RefJsonArray(camJson, "videoCapList");
    const std::string wanted = videoType.toStdString();
    for (const Json::Value& format : formats) {
        if (format.type() != Json::objectValue || format["vt"].type() != Json::stringValue ||
            format["vt"].asString() != wanted)
            continue;
        const Json::Value& streams = format["stList"];
        if (streams.type() == Json::arrayValue && streams.size() > 0 && streams[0u].type() == Json::stringValue)
            return QString::fromStdString(streams[0u].asString());
        return QString();
    }
    return QString();
}

QList<QList<int>> CamInfo::GetSchedule() const
{
    return ReadSchedule("camSchedule");
}

QList<QList<int>> CamInfo::GetEdgeDownloadSchedule() const
{
    return ReadSchedule("edgeStgDownloadSch");
}

QList<QList<int>> CamInfo::ReadSchedule(const char* key) const
{
    const Json::Value& detail = Src().DetailObject();
    int code = 0;
    const Json::Value& array = RefJsonArray(detail, key, &code);
    Src().NoteIfRefused(detail, key, code, true);
    bool exact = true;
    QList<QList<int>> grid = ParseScheduleList(array, &exact);
    // A grid of another shape or with cells that are no ints would be saved back filled in.
    if (!array.isNull() && !exact)
        Src().Note(QStringLiteral("detailInfo.") + QLatin1String(key));
    return grid;
}

QList<QList<int>> CamInfo::ParseScheduleList(const Json::Value& array, bool* exact)
{
    // An empty list is a camera without the schedule, read as none.
    bool whole = array.size() == 7 || array.empty();
    if (array.size() != 7)
        CAM_LOG(LOG_WARN, "schedule have row number not equals to '%d'", 7);
    QList<QList<int>> grid;
    // One cell value for the whole grid: a cell that is no int repeats the one before it;
    // before the first int it is 0.
    int cell = 0;
    for (int i = 0; i < int(array.size()); ++i) {
        int code = 0;
        const Json::Value& row = RefJsonArray(array, i, &code);
        if (code != 0 || row.isNull()) {
            whole = false;
            grid.append(QList<int>());
            continue;
        }
        if (row.size() != 48)
            whole = false;
        if (row.size() != 48)
            CAM_LOG(LOG_WARN, "schedule row have col number not equals to '%d'", 48);
        QList<int> cells;
        cells.reserve(int(row.size()));
        for (int j = 0; j < int(row.size()); ++j) {
            const Json::Value& value = row[j];
            if (value.type() == Json::intValue && value.asInt64() >= INT_MIN && value.asInt64() <= INT_MAX) {
                cell = int(value.asInt64());
            } else {
                whole = false;
                GetInt(cell, row, j); // logs why the cell repeats the one before
            }
            cells.append(cell);
        }
        grid.append(cells);
    }
    if (exact)
        *exact = whole;
    return grid;
}

CapRefreshParams CamInfo::FillCapRefreshParams() const
{
    CapRefreshParams params;
    params.camId = camId;
    params.vendor = GetVendor();
    params.model = GetModel();
    params.firmware = GetFirmware();
    params.ip = GetHost();
    params.port = GetPort().toInt();
    params.channel = GetChannel();
    params.user = GetUserName();
    params.password = GetPassword();
    params.sourcePath = GetSourcePath();
    params.videoType = GetVideoType();
    return params;
}
