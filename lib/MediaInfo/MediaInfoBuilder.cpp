#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "lib/Utils/LogMasking.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "media/src/ChannelInfo.h"

#include <QDateTime>

namespace {
QString Text(const Json::Value& object, const char* name, const char* def = "")
{
    return QString::fromStdString(GetJsonString(object, name, def));
}

// The web-API address of a stream: redirected with the outer flag while the relay is
// on and the stream lies on a recording server, else the direct address with that
// server's access token.
QString StreamUrl(const char* api, const char* method, int hbId, QVariantMap params, const char* outerFlag)
{
    if (IsVideoRelayOn()) {
        QVariantMap outer;
        if (hbId != 0)
            outer.insert(QLatin1String(outerFlag), true);
        return MakeWebApiUrl(QLatin1String(api), QLatin1String(method), 1, hbId, params, outer, false);
    }
    if (hbId != 0)
        params.insert(QStringLiteral("_sid"), GetServerInfo(hbId).accessToken);
    return MakeDirectWebApiUrl(QLatin1String(api), QLatin1String(method), 1, hbId, params, false);
}

void ReadCamJson(sMediaInfo& info, const Json::Value& cam)
{
    info.HBId = GetJsonIntInRange(cam, "ownerHbId", 0);
    const RecServerInfo server = GetServerInfo(info.HBId);
    info.CamId = info.HBId != 0 ? GetJsonIntInRange(cam, "camIdOnRecServer", -1) : GetJsonIntInRange(cam, "id", -1);
    info.IdOnHost = GetJsonIntInRange(cam, "id", -1);
    info.strName = Text(cam, "name");
    info.strHBIP = Text(cam, "hbIp");
    info.HBPort = GetJsonIntInRange(cam, "hbPort", 5000);
    info.strCamPath = Text(cam, "camPath");
    info.blDirectAccessCam = GetJsonIntInRange(cam, "camLiveMode", 0) == 1;
    info.VideoType = GetJsonIntInRange(cam, "type", 0);
    info.VideoRotation = GetJsonIntInRange(cam, "video_rotation", 0);
    info.blDisableRec = cam["blDisableRec"].asBool();
    info.blWiper = GetJsonBool(cam, "wiperCap", false);
    info.blLed = GetJsonBool(cam, "ledCap", false);
    info.blSpeedDry = GetJsonBool(cam, "speedDryCap", false);
    info.blAudioOut = GetJsonBool(cam, "audioOut", false);
    info.blObjTrack = GetJsonBool(cam, "objTrack", false);
    info.blAutoFocus = GetJsonBool(cam, "autoFocus", false);
    info.blPresetSpeed = GetJsonBool(cam, "blPresetSpeed", false);
    info.blMuted = GetJsonBool(cam, "mute", false);
    info.PresetNum = GetJsonIntInRange(cam, "presetNum", 0);
    info.PtzAutoPanType = GetJsonIntInRange(cam, "autoPan", 0);
    info.AutoPanInitPos = GetJsonIntInRange(cam, "autoPanInitPos", -2);
    info.AutoPanPreSleepTime = GetJsonIntInRange(cam, "autoPanPreSleepTime", 10);
    info.PTZContCap = GetJsonIntInRange(cam, "ptzContinuous", 0);
    info.PTZDirection = GetJsonIntInRange(cam, "ptzDirection", 1);
    info.PtzCap = GetJsonIntInRange(cam, "ptzCap", 0);
    info.PtzSpeedConfig = GetJsonIntInRange(cam, "ptzSpeedConfig", -1);
    info.PtzHomeType = GetJsonIntInRange(cam, "ptzHomeType", 0);
    info.Volume = GetJsonIntInRange(cam, "volume", 0);
    info.blOnRecServer = info.HBId != 0;
    info.strCookie = server.cookie;
    info.strAccessToken = server.accessToken;
    info.blAnalyticsFrame = GetJsonBool(cam, "analyticsFrame", false);
    info.blAnalyticsLine = GetJsonBool(cam, "analyticsLine", false);
    info.blAnalyticsVirtualFence = GetJsonBool(cam, "analyticsVirtualFence", false);
    info.AnalyticsDwellTime = GetJsonIntInRange(cam, "analyticsDwellTime", 0);
    info.AnalyticsObjSize = GetJsonIntInRange(cam, "analyticsObjSize", 0);
    info.AnalyticsDirection = GetJsonIntInRange(cam, "analyticsDirection", 0);
    info.AnalyticsSens = GetJsonIntInRange(cam, "analyticsSens", 0);
    info.AnalyticsType = GetJsonIntInRange(cam, "analyticsType", 0);
    info.strAnalyticsRegion = Text(cam, "analyticsRegion");
    FillStmInfoFromJson(info, cam);
    if (cam.isObject() && cam.isMember("additional")) {
        const Json::Value& video = cam["additional"]["video"];
        const QSize size = GetResolutionSize(Text(video, "liveResolution", "0x0"), info.VideoRotation);
        info.ResoW = size.width();
        info.ResoH = size.height();
        info.VideoType = VideoTypeFromCodecName(Text(video, "videoCodec"));
        info.blHasAudio = GetJsonBool(video, "hasAudio", false);
    }
    if (cam.isObject() && cam.isMember("fisheyeParam")) {
        info.FisheyeParam.ParseLensParam(QString::fromStdString(JsonToString(cam["fisheyeParam"], true)));
        info.CamMountType = GetJsonIntInRange(cam, "camMountType", 0);
    }
    if (info.HBId == 0)
        info.strHBIP = GetLoginHost();
    if (info.blDirectAccessCam) {
        info.strCamPath = QString::fromUtf8(QByteArray::fromBase64(info.strCamPath.toUtf8()));
        return;
    }
    info.blHttps = IsStreamHttps(info.HBId);
    info.IsLive = 1;
    info.blEnableMulticast = GetJsonBool(cam, "enableMulticast", false);
    info.strCamPath = MakeLiveviewPath(info.HBId, info.CamId, info.IdOnHost, info.StmInfo.profiles.value(0).type,
                                       info.blEnableMulticast);
}
// What both recording descriptions take from the segment and its source entry. The
// apps that list recordings keep the mount (or group) id of an entry in aux1.
sMediaInfo FromSegment(const RecordingSegment& segment, const SrcItemInfo& entry)
{
    sMediaInfo info;
    info.CamId = segment.camId;
    info.strCookie = QStringLiteral("timestamp=") + QString::number(QDateTime::currentSecsSinceEpoch());
    info.StopTime = segment.stopTime;
    info.StartTime = segment.startTime;
    info.RecEvtType = segment.recEvtType;
    info.EventId = segment.eventId;
    info.ArchId = segment.archId;
    info.blHasAudio = !segment.audioFormat.isEmpty();
    info.strHost = entry.host;
    info.blIsRecording = segment.blRecording;
    info.blOnRecServer = entry.ownerHbId != 0;
    info.blHttps = IsStreamHttps(entry.ownerHbId);
    info.MountId = entry.aux1;
    info.strName = entry.name;
    info.HBPort = entry.port;
    info.strCamPath = MakeRecordingPath(entry.ownerHbId, segment.eventId, entry.aux1, segment.archId);
    info.strFilePrefix = segment.filePrefix;
    info.strFolder = segment.folder;
    info.ResoH = segment.imageHeight;
    info.ResoW = segment.imageWidth;
    info.VideoType = segment.videoType;
    info.EventSize = segment.sizeBytes;
    info.HBId = entry.ownerHbId;
    return info;
}

void ReadRecordingCamJson(sMediaInfo& info, const Json::Value& cam)
{
    info.blMuted = GetJsonBool(cam, "mute", false);
    info.Volume = GetJsonIntInRange(cam, "volume", 0);
    if (cam.isObject() && cam.isMember("fisheyeParam")) {
        info.FisheyeParam.ParseLensParam(QString::fromStdString(JsonToString(cam["fisheyeParam"], true)));
        info.CamMountType = GetJsonIntInRange(cam, "camMountType", 0);
    }
    info.RegionId = GetJsonIntInRange(cam, "regionId", 0);
    info.blEnableInstPlayback = GetJsonBool(cam, "enableInstPlay", false);
    info.blEnableMulticast = GetJsonBool(cam, "enableMulticast", false);
    info.blWiper = GetJsonBool(cam, "wiperCap", false);
    info.blLed = GetJsonBool(cam, "ledCap", false);
    info.blSpeedDry = GetJsonBool(cam, "speedDryCap", false);
}
} // namespace

sMediaInfo FillMediaInfoFromRecording(const RecordingSegment& segment, const SrcItemInfo& entry,
                                      const ChannelInfo& channel)
{
    sMediaInfo info = FromSegment(segment, entry);
    info.strName = channel.strName;
    info.Volume = channel.Volume;
    info.blMuted = channel.blMuted;
    info.FisheyeParam.ParseLensParam(channel.strFisheyeParam);
    info.RegionId = channel.RegionId;
    info.blEnableInstPlayback = channel.blEnableInstPlayback;
    info.StmInfo = channel.StmInfo;
    info.blEnableMulticast = channel.blEnableMulticast;
    info.blWiper = channel.blWiper;
    info.blLed = channel.blLed;
    info.blSpeedDry = channel.blSpeedDry;
    info.blHwAcc = channel.blHwAcc;
    return info;
}

sMediaInfo FillMediaInfoFromRecordingJson(const RecordingSegment& segment, const SrcItemInfo& entry,
                                          const Json::Value& cam)
{
    sMediaInfo info = FromSegment(segment, entry);
    JsonTryConvert(DebugLogger::GENERAL, "recording camera description", [&] { ReadRecordingCamJson(info, cam); });
    FillStmInfoFromJson(info, cam);
    return info;
}

sMediaInfo FillMediaInfoFromItem(const ChannelInfo& channel)
{
    return channel.VideoType == 4 ? FillMediaInfoFromEmapItem(channel) : FillMediaInfoFromCamItem(channel);
}

sMediaInfo FillMediaInfoFromCamItem(const ChannelInfo& c)
{
    sMediaInfo info;
    info.ItemType = c.ItemType;
    info.VideoType = c.VideoType;
    info.RegionId = c.RegionId;
    info.blDisableRec = c.blDisableRec;
    info.FisheyeParam.ParseLensParam(c.strFisheyeParam);
    info.ResoW = c.ResoW;
    info.ResoH = c.ResoH;
    info.PtzCap = c.PtzCap;
    info.PTZContCap = c.PTZContCap;
    info.PTZDirection = c.PTZDirection;
    info.PtzAutoPanType = c.PtzAutoPanType;
    info.blObjTrack = c.blObjTrack;
    info.HBId = c.HBId;
    info.CamId = c.CamId;
    info.IdOnHost = c.IdOnHost;
    info.strName = c.strName;
    info.blHttps = IsStreamHttps(c.HBId);
    info.IsLive = 1;
    info.Volume = c.Volume;
    info.blMuted = c.blMuted;
    info.blHasAudio = c.blHasAudio;
    info.blAudioOut = c.blAudioOut;
    info.blAnalyticsAlert = c.blAnalyticsAlert;
    info.blAnalyticsFrame = c.blAnalyticsFrame;
    info.blAnalyticsLine = c.blAnalyticsLine;
    info.blAnalyticsVirtualFence = c.blAnalyticsVirtualFence;
    info.AnalyticsDwellTime = c.AnalyticsDwellTime;
    info.AnalyticsObjSize = c.AnalyticsObjSize;
    info.AnalyticsDirection = c.AnalyticsDirection;
    info.AnalyticsSens = c.AnalyticsSens;
    info.AnalyticsType = c.AnalyticsType;
    info.strAnalyticsRegion = c.strAnalyticsRegion;
    info.blEnableInstPlayback = c.blEnableInstPlayback;
    info.blDirectAccessCam = c.blDirectAccessCam;
    info.StmInfo = c.StmInfo;
    info.blEnableMulticast = c.blEnableMulticast;
    info.blWiper = c.blWiper;
    info.blLed = c.blLed;
    info.blSpeedDry = c.blSpeedDry;
    info.blHwAcc = c.blHwAcc;
    if (!c.GroupCamList.isEmpty())
        info.VideoType = -1;
    return info;
}

sMediaInfo FillMediaInfoFromEmapItem(const ChannelInfo& c)
{
    sMediaInfo info;
    info.ItemType = c.ItemType;
    info.VideoType = 4;
    info.CamId = c.CamId;
    info.IdOnHost = c.IdOnHost;
    info.blHttps = false;
    info.HBPort = c.HBPort;
    info.strHost = c.szHBIP;
    info.strHBIP = c.szHBIP;
    info.HBId = c.HBId;
    info.blEmapDeleted = c.blEmapDeleted;
    info.blOnRecServer = false;
    info.Privilege = c.Privilege;
    return info;
}

sMediaInfo FillMediaInfoFromCamJson(const Json::Value& reply)
{
    sMediaInfo info;
    const Json::Value& cameras = reply["cameras"];
    const Json::Value cam = cameras.isArray() && cameras.size() > 0 ? cameras[0] : Json::Value();
    JsonTryConvert(DebugLogger::GENERAL, "camera description", [&] { ReadCamJson(info, cam); });
    return info;
}

void FillStmInfoFromJson(sMediaInfo& info, const Json::Value& cam)
{
    ChannelInfo channel;
    if (JsonTryConvert(DebugLogger::GENERAL, "stream profiles", [&] { ParseStmInfo(channel, cam); }))
        info.StmInfo = channel.StmInfo;
}

QString DoMakeLiveviewPath(int hbId, int camId, int profileType)
{
    const QVariantMap params{{QStringLiteral("camera"), camId},
                             {QStringLiteral("itemType"), 0},
                             {QStringLiteral("profileType"), profileType}};
    const QString path = StreamUrl("ULVO.Tarnwatch.Player.LiveviewSrc", "Play", hbId, params, "isMFStream");
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "LiveviewPath: [%s]", qUtf8Printable(MaskUrlSecrets(path)));
    return path;
}

QString MakeMulticastPath(int hbId, int camId, int idOnHost, int profileType)
{
    static const char* const kSuffix[] = {"_high", "_medium", "_low"};
    const QString suffix = profileType >= 0 && profileType <= 2 ? QLatin1String(kSuffix[profileType]) : QString();
    const UlvoMulticastStreamInfo* keys = GlobalStore::GetMulticastStreamInfo();
    const QString key = keys ? keys->GetStmKey(idOnHost) : QString();
    const QString host = hbId == 0 ? GetLoginHost() : GetRecServerHost(hbId);
    return QStringLiteral("rtsp://ulvo:%1@%2:554/Sms=%3%4.multicast").arg(key, host, QString::number(camId), suffix);
}

QString MakeLiveviewPath(int hbId, int camId, int idOnHost, int profileType, bool multicast)
{
    if ((IsVideoRelayOn() && hbId != 0) || !multicast)
        return DoMakeLiveviewPath(hbId, camId, profileType);
    return MakeMulticastPath(hbId, camId, idOnHost, profileType);
}

QString DoMakeRecordingPath(int hbId, int eventId, int mountId, int archId, int recEvtType)
{
    QVariantMap params{{QStringLiteral("mountId"), mountId},
                       {QStringLiteral("eventId"), eventId},
                       {QStringLiteral("archId"), archId},
                       {QStringLiteral("recEvtType"), recEvtType}};
    if (recEvtType == 1)
        params.insert(QStringLiteral("writeHeader"), true);
    const QString path = StreamUrl("ULVO.Tarnwatch.Stream", "EventStream", hbId, params, "isEventStream");
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "RecordingPath: [%s]", qUtf8Printable(MaskUrlSecrets(path)));
    return path;
}

QString MakeRecordingPath(int hbId, int eventId, int mountId, int archId)
{
    return DoMakeRecordingPath(hbId, eventId, mountId, archId, 0);
}

QString MakeAlertRecordingPath(int hbId, int id, int idOnRecServer)
{
    return DoMakeRecordingPath(hbId, idOnRecServer != 0 ? idOnRecServer : id, 0, 0, 1);
}

QString MakeTransactionRecordingPath(int hbId, int eventId, int mountId, int archId)
{
    return DoMakeRecordingPath(hbId, eventId, mountId, archId, 2);
}

bool IsStreamHttps(int hbId)
{
    return IsRecServerHttps(hbId == 0 || IsVideoRelayOn() ? 0 : hbId);
}
