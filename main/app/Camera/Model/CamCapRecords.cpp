/*
 * Turns the server's capability reply into the records the editor reads, and copes with members
 * that are missing or of another type. Each Fill function takes the camera's object from
 * CameraCapOfReply; when there is none, the scalar readers return their defaults. The shared list
 * readers instead leave the target as it was, so a list can keep what the constructor or an
 * earlier fill put there. Flags such as hasPreRec are derived from the lists and must be set after
 * them.
 */
#include "main/app/Camera/Model/CamCapRecords.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <climits>

namespace {
// A capability names at most this many doorbells or inputs: a larger count is a broken
// reply, and building its list would only stall the editor.
constexpr int kMaxNamedPorts = 256;

// The range test comes before any narrowing: 3000000000 is refused, and the reader falls back to
// its default instead of producing a wrapped int.
bool IsIntMember(const Json::Value& v)
{
    return v.type() == Json::intValue && v.asInt64() >= INT_MIN && v.asInt64() <= INT_MAX;
}

int CapInt(const Json::Value& object, const char* key, int defaultValue)
{
    if (object.type() != Json::objectValue)
        return defaultValue;
    // A missing key reads as a null value, which is not an int, so it ends in the default just
    // like a member of another type.
    const Json::Value& v = object[key];
    return IsIntMember(v) ? int(v.asInt64()) : defaultValue;
}

bool CapBool(const Json::Value& object, const char* key, bool defaultValue)
{
    if (object.type() != Json::objectValue)
        return defaultValue;
    const Json::Value& v = object[key];
    if (v.type() == Json::booleanValue)
        return v.asBool();
    // Flags may also come as numbers: 0 is false and any other number true. A text such as "true"
    // is not converted and gives the default.
    if (v.type() == Json::intValue)
        return v.asInt64() != 0;
    return defaultValue;
}

QString CapString(const Json::Value& object, const char* key, const QString& defaultValue = QString())
{
    if (object.type() != Json::objectValue)
        return defaultValue;
    const Json::Value& v = object[key];
    return v.type() == Json::stringValue ? QString::fromStdString(v.asString()) : defaultValue;
}

// The value a list reader works on, or null when the list is to stay as it was.
const Json::Value* ListMember(const Json::Value& json, const char* key)
{
    // An absent key and a wrong type give null, which tells the caller to keep its list. An
    // explicit JSON null is returned as a value: the caller clears its list and then finds no
    // elements, so null empties the list.
    if (json.type() != Json::objectValue || !json.isMember(key))
        return nullptr;
    const Json::Value& v = json[key];
    if (v.type() != Json::arrayValue && v.type() != Json::nullValue)
        return nullptr;
    return &v;
}

QString Numbered(const QString& prefix, int n)
{
    return QStringLiteral("%1 %2").arg(prefix).arg(n);
}

int BoundedCount(int count, const char* what)
{
    // Only the top is bounded. A count of 300 becomes 256, while 0 or a negative count passes
    // unchanged and makes the callers' loops from 1 run zero times.
    if (count > kMaxNamedPorts) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "%s '%d' is more than %d, cut", what, count,
                 kMaxNamedPorts);
        return kMaxNamedPorts;
    }
    return count;
}

QStringList IntsAsTexts(std::initializer_list<int> values)
{
    QStringList texts;
    for (int v : values)
        texts.append(QString::number(v));
    return texts;
}
} // namespace

QString AudioDisableEntry()
{
    return QStringLiteral("[%1]").arg(TranslateTextKey("camera_audio_disable"));
}

QString DefaultKeepAliveEntry(int keepAlive)
{
    return QStringLiteral("%1 (%2)").arg(MapRtspKeepAlive(keepAlive), TranslateTextKey("tq_common_default"));
}

// The result refers into the reply, or to a static null value, so it must not be used after the
// reply is gone. Only the first entry of camCap is taken.
const Json::Value& CameraCapOfReply(const Json::Value& reply)
{
    static const Json::Value null;
    if (reply.type() != Json::objectValue)
        return null;
    const Json::Value& list = reply["camCap"];
    if (list.type() != Json::arrayValue || list.size() == 0)
        return null;
    return list[0u];
}

void GetIntListByKey(const Json::Value& json, const char* key, QList<int>& list)
{
    const Json::Value* array = ListMember(json, key);
    if (!array)
        return;
    list.clear();
    // An element may be a plain int or an array that starts with one: [1, [2, "x"], "a"] gives 1
    // and 2. Anything else is dropped without a log line.
    for (const Json::Value& element : *array) {
        if (IsIntMember(element))
            list.append(int(element.asInt64()));
        else if (element.type() == Json::arrayValue && element.size() > 0 && IsIntMember(element[0u]))
            list.append(int(element[0u].asInt64()));
    }
}

void GetStringListByKey(const Json::Value& json, const char* key, QStringList& list)
{
    const Json::Value* array = ListMember(json, key);
    if (!array)
        return;
    list.clear();
    int index = 0;
    // Here each element has to be an array, and its first item is the value: [["10"], [20], 30]
    // gives "10" and "20", and the bare 30 is logged and skipped.
    for (const Json::Value& element : *array) {
        if (element.type() != Json::arrayValue && element.type() != Json::nullValue) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "%s['%d'] is not an array", key, index);
        } else {
            // A null element or an empty array also gets here; its first item reads as null and is
            // logged below.
            const Json::Value& first = element[0u];
            if (IsIntMember(first))
                list.append(QString::number(first.asInt64()));
            else if (first.type() == Json::stringValue)
                list.append(QString::fromStdString(first.asString()));
            else
                ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "%s['%d'][0] is not an int / string", key, index);
        }
        // Skipped elements are counted too, so the index in the log is the position in the reply.
        ++index;
    }
}

void GetStringListBySubKey(const Json::Value& json, const char* listKey, const char* itemKey, QStringList& list)
{
    const Json::Value* array = ListMember(json, listKey);
    if (!array)
        return;
    list.clear();
    // An element without the key adds an empty string instead of being dropped, so the list is as
    // long as the reply's array.
    for (const Json::Value& element : *array)
        list.append(CapString(element, itemKey));
}

// channelList and videoFormatList also outlast a reply that lacks their keys, while audioList is
// rebuilt by every FillDeviceCap.
CamDeviceCap::CamDeviceCap()
    : channelList{QStringLiteral("1")}, audioList{AudioDisableEntry()},
      videoFormatList{QStringLiteral("H.264"),  QStringLiteral("MPEG4"), QStringLiteral("MJPEG"),
                      QStringLiteral("H.264+"), QStringLiteral("H.265"), QStringLiteral("H.265+")}
{
}

// FillStreamCap walks rtspProtocolOrder without changing it, so the order set here is the order in
// which the protocols are listed.
CamStreamCap::CamStreamCap()
    : defRtspProtocol(TranslateTextKey("tq_common_auto")),
      defRtspKeepAlive(DefaultKeepAliveEntry(CAM_KEEP_ALIVE_OPTIONS)),
      rtspProtocolList{TranslateTextKey("tq_common_auto"), QStringLiteral("UDP"), QStringLiteral("TCP")},
      rtspKeepAliveList{MapRtspKeepAlive(CAM_KEEP_ALIVE_OFF), DefaultKeepAliveEntry(CAM_KEEP_ALIVE_OPTIONS),
                        QStringLiteral("GET_PARAMETER")},
      rtspProtocolOrder{4, 1, 2, 3}
{
}

CamEdgeStgCap::CamEdgeStgCap()
    : retrieveList{TranslateTextKey("edge_storage_retrieve_do_nothing")}, defClipLen(QStringLiteral("30")),
      defPreRec(QStringLiteral("5")), defPostRec(QStringLiteral("5")),
      stdClipLenList(IntsAsTexts({5, 10, 20, 30, 40, 50, 60, 120, 180, 240})),
      stdPreRecList(IntsAsTexts({5, 10, 15, 20, 25, 30})),
      stdPostRecList(IntsAsTexts({5, 10, 15, 20, 25, 30, 60, 90, 120}))
{
}

void FillDeviceCap(const Json::Value& reply, CamDeviceCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    cap.deviceType = CapInt(c, "deviceType", 1);
    cap.isRemovableLens = CapBool(c, "isRemovableLens", false);
    cap.hasTvStd = CapBool(c, "hasTvStd", false);
    cap.audioCap = CapBool(c, "audioCap", false);
    cap.hasMobileStream = CapBool(c, "hasMobileStream", false);
    cap.defPort = CapString(c, "defPort", QStringLiteral("80"));
    // CapString gives the default for a missing port but passes an empty text through, so the
    // empty case needs its own test.
    if (cap.defPort.isEmpty())
        cap.defPort = QStringLiteral("80");
    cap.stmFisheyeType = CapInt(c, "stmFisheyeType", 0);
    cap.streamCnt = CapInt(c, "streamCnt", 0);
    cap.defAudio = CapInt(c, "defAudio", 0);
    cap.defUser = CapString(c, "defUser");
    cap.defPass = CapString(c, "defPass");
    GetIntListByKey(c, "camMountTypeList", cap.mountTypeList);
    GetStringListBySubKey(c, "ChanlList", "channel", cap.channelList);
    const int audioMask = CapInt(c, "AudioList", 0);
    cap.audioList = QStringList{AudioDisableEntry()};
    // The table's order is the order of the entries, not that of the bits. A mask of 10 is 8 + 2
    // and lists AAC, then G711, after the disable entry.
    static const struct
    {
        int bit;
        const char* name;
    } audioBits[] = {{8, "AAC"}, {4, "G726"}, {2, "G711"}, {16, "AMR"}, {1, "PCM"}};
    for (const auto& audio : audioBits) {
        if (audioMask & audio.bit)
            cap.audioList.append(QLatin1String(audio.name));
    }
    GetStringListBySubKey(c, "videoCapList", "vt", cap.videoFormatList);
    // Read from the reply itself, not from the camera's entry in camCap.
    cap.userDefineReso = CapString(reply, "userDefineReso");
    cap.informationHint = CapString(c, "informationHint");
}

void FillStreamCap(const Json::Value& reply, CamStreamCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    cap.hasDynamicGop = CapBool(c, "hasDynamicGop", false);
    cap.hasDynamicFps = CapBool(c, "hasDynamicFps", false);
    // Only an object is indexed by key. Otherwise c itself goes on, and the type tests in the
    // readers turn it into defaults.
    const Json::Value& keyFrames = c.type() == Json::objectValue ? c["keyFrameList"] : c;
    cap.blKeyFrameList = CapBool(keyFrames, "blKeyFrameList", false);
    cap.keyFrameMax = CapInt(keyFrames, "keyFrameMax", -1);
    cap.keyFrameMin = CapInt(keyFrames, "keyFrameMin", -1);
    cap.keyFrameType = CapInt(c, "keyFrameType", 0);
    cap.defRtspProtocol = MapRtspProtocol(CapInt(c, "defRtspProtocol", 0));
    int keepAlive = CapInt(c, "defRtspKeepAlive", 0);
    cap.defRtspKeepAlive = DefaultKeepAliveEntry(keepAlive);
    cap.defCodecOptimization = CapString(c, "defCodecOptimization");

    cap.rtspProtocolList.clear();
    const int protocolMask = CapInt(c, "rtspProtocolCap", 0);
    // The mask has one bit per protocol, bit 0 for protocol 1 up to bit 3 for protocol 4, hence
    // the limit of 15. A mask of 9 has protocols 1 and 4, and the order puts 4 first. A mask of 0
    // or above 15 leaves the list empty.
    if (protocolMask >= 1 && protocolMask <= 15) {
        for (int protocol : cap.rtspProtocolOrder) {
            if (protocolMask & (1 << (protocol - 1)))
                cap.rtspProtocolList.append(MapRtspProtocol(protocol));
        }
    }

    // An unknown default reads as Off (the map's fallback), so Off carries the mark then.
    if (keepAlive < CAM_KEEP_ALIVE_OFF || keepAlive > CAM_KEEP_ALIVE_GET_PARAMETER)
        keepAlive = CAM_KEEP_ALIVE_OFF;
    // Rebuilt in full so that the default mark of an earlier fill goes away. The entries must
    // stand in the order of the keep-alive constants, because the value is used as the index next.
    cap.rtspKeepAliveList =
        QStringList{MapRtspKeepAlive(CAM_KEEP_ALIVE_OFF), QStringLiteral("OPTIONS"), QStringLiteral("GET_PARAMETER")};
    // The marked entry is the very text in defRtspKeepAlive, so a search for the default by text
    // finds it. The range correction above keeps the index inside the list.
    cap.rtspKeepAliveList[keepAlive] = cap.defRtspKeepAlive;

    // Cleared before the type test, so unlike the lists read by the shared helpers this one ends
    // empty when the reply has no such array.
    cap.codecOptimizationList.clear();
    const Json::Value& codecs = c.type() == Json::objectValue ? c["codecOptimizationCap"] : c;
    if (codecs.type() == Json::arrayValue) {
        for (const Json::Value& codec : codecs) {
            if (codec.type() == Json::stringValue)
                cap.codecOptimizationList.append(QString::fromStdString(codec.asString()));
            else if (IsIntMember(codec))
                cap.codecOptimizationList.append(QString::number(codec.asInt64()));
        }
    }
    GetStringListByKey(keyFrames, "list", cap.keyFrameList);
}

void FillEdgeStgCap(const Json::Value& reply, CamEdgeStgCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    cap.hasEdgeStg = CapBool(c, "hasEdgeStg", false);
    // These four default to true: a reply that does not mention them leaves the abilities on, and
    // an explicit false or 0 takes them away.
    cap.edgeStgSetDay = CapBool(c, "edgeStgSetDay", true);
    cap.edgeStgSetTime = CapBool(c, "edgeStgSetTime", true);
    cap.edgeStgFormat = CapBool(c, "edgeStgFormat", true);
    cap.edgeStgCheckSpace = CapBool(c, "edgeStgCheckSpace", true);
    GetIntListByKey(c, "defEdgeStgTrigModeList", cap.defTrigModeList);
    GetIntListByKey(c, "edgeStgTrigModeList", cap.trigModeList);
    GetStringListByKey(c, "edgeStgClipLenList", cap.clipLenList);
    GetStringListByKey(c, "edgeStgPreRecList", cap.preRecList);
    GetStringListByKey(c, "edgeStgPostRecList", cap.postRecList);
    // The flags follow whatever the lists hold now, including entries kept from before because the
    // reply had no such key.
    cap.hasPreRec = !cap.preRecList.isEmpty();
    cap.hasPostRec = !cap.postRecList.isEmpty();
    cap.retrieveList.clear();
    if (CapBool(c, "edgeStgResumeRetrieve", false))
        cap.retrieveList.append(TranslateTextKey("edge_storage_retrieve_lost_rec"));
    if (CapBool(c, "edgeStgScheduleRetrieve", false))
        cap.retrieveList.append(TranslateTextKey("edge_storage_retrieve_on_sch"));
    // Added last and without a condition, so there is at least this one choice whatever the camera
    // supports.
    cap.retrieveList.append(TranslateTextKey("edge_storage_retrieve_do_nothing"));
    // The standard values do not come from the reply. Copying them from a fresh record undoes
    // changes made to this one and keeps the constructor the single place that defines them.
    const CamEdgeStgCap constants;
    cap.defClipLen = constants.defClipLen;
    cap.defPreRec = constants.defPreRec;
    cap.defPostRec = constants.defPostRec;
    cap.stdClipLenList = constants.stdClipLenList;
    cap.stdPreRecList = constants.stdPreRecList;
    cap.stdPostRecList = constants.stdPostRecList;
}

void FillCamParamCap(const Json::Value& reply, CamParamCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    cap.camParamCap = CapBool(c, "camParamCap", false);
    cap.ntpCap = CapBool(c, "ntpCap", false);
    cap.mirrorCap = CapBool(c, "mirrorCap", false);
    cap.flipCap = CapBool(c, "flipCap", false);
    cap.osdCap = CapBool(c, "osdCap", false);
    cap.forceSyncTimeCap = CapBool(c, "forceSyncTimeCap", false);
    GetStringListBySubKey(c, "ntpServerList", "ntpServer", cap.ntpServerList);
    GetStringListBySubKey(c, "rotationList", "rotation", cap.rotationList);
    GetStringListBySubKey(c, "exposureCtrlList", "exposureCtrl", cap.exposureCtrlList);
    GetStringListBySubKey(c, "exposureModeList", "exposureMode", cap.exposureModeList);
    GetStringListBySubKey(c, "osdFormatList", "osdFormat", cap.osdFormatList);
    GetStringListBySubKey(c, "osdPositionList", "osdPosition", cap.osdPositionList);
    // The flags count entries, not usable texts: an element without its key became an empty string
    // above and still sets the flag.
    cap.hasRotation = !cap.rotationList.isEmpty();
    cap.hasExposureCtrl = !cap.exposureCtrlList.isEmpty();
    cap.hasExposureMode = !cap.exposureModeList.isEmpty();
    cap.hasOsdFormat = !cap.osdFormatList.isEmpty();
    cap.hasOsdPosition = !cap.osdPositionList.isEmpty();
    // An absent default has no text; only a named one is mapped (and logged when unknown).
    const QString expMode = CapString(c, "defExpMode");
    cap.defExpMode = expMode.isEmpty() ? QString() : MapDayNightModeToValue(expMode);
    const QString expCtrl = CapString(c, "defExpCtrl");
    cap.defExpCtrl = expCtrl.isEmpty() ? QString() : MapExpoCtrlToValue(expCtrl);
    cap.defOsdFormat = CapString(c, "defOSDFormat");
    cap.defOsdPosition = CapString(c, "defOSDPosition");
    cap.forceRestartTime = CapInt(c, "forceRestartTime", 0);
}

void FillIOCountCap(const Json::Value& reply, CamIOCountCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    cap.multiDI = CapBool(c, "multiDI", false);
    cap.DINum = CapInt(c, "DINum", 0);
    cap.DONum = CapInt(c, "DONum", 0);
    // Both flags rest on the counts just read, so a missing or negative count means there is none.
    cap.hasDI = cap.DINum > 0;
    cap.hasDO = cap.DONum > 0;
}

void FillIOPortCap(const Json::Value& reply, CamIOPortCap& cap)
{
    const Json::Value& c = CameraCapOfReply(reply);
    // A missing type reads as 1 and therefore does not count as an intercom.
    cap.blIntercom = CapInt(c, "deviceType", 1) == 128;

    const QString doPrefix = CapString(c, "defNamePrefixDO", QStringLiteral("DO"));
    cap.relayPortList.clear();
    // Reading into a fresh local list makes an absent relayPortList mean no relays, where reading
    // into a kept list would leave old ports in place. The reply's numbers are used as they are:
    // ports 1 and 3 become "DO 1" and "DO 3".
    QList<int> relayPorts;
    GetIntListByKey(c, "relayPortList", relayPorts);
    for (int port : relayPorts)
        cap.relayPortList.append({port, Numbered(doPrefix, port)});

    // A reply without doorbellNum still gives one doorbell; an explicit 0 gives none.
    const int doorbells = BoundedCount(CapInt(c, "doorbellNum", 1), "doorbellNum");
    cap.doorbellList.clear();
    const QString doorbell = TranslateTextKey("camera_intercom_doorbell");
    for (int i = 1; i <= doorbells; ++i)
        cap.doorbellList.append({i, Numbered(doorbell, i)});

    const QString diPrefix = CapString(c, "defNamePrefixDI", QStringLiteral("DI"));
    const int inputs = BoundedCount(CapInt(c, "DINum", 0), "DINum");
    cap.diList.clear();
    // Number 0 is taken by the "none" entry and the inputs count from 1, so an entry's position
    // equals its number. With DINum 2 the list holds 0, 1 and 2, and it is never empty.
    cap.diList.append({0, QStringLiteral("[%1]").arg(TranslateTextKey("tq_common_common_none"))});
    for (int i = 1; i <= inputs; ++i)
        cap.diList.append({i, Numbered(diPrefix, i)});
}
