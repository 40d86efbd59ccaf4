#include "main/misc/View/Channels/ChannelRecordReader.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"
#include "media/common_lib/src/Utilities.h"
#include "media/src/ChannelInfo.h"
#include "media/src/StmInfo.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {
std::atomic<qint64> g_guiReads{0};
std::atomic<qint64> g_otherReads{0};

void CountRead()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        ++g_guiReads;
    else
        ++g_otherReads;
}

// The server address is kept as the record's 32-byte text: at most 31 UTF-8 bytes,
// never cut inside a character.
QString CutUtf8(const QString& text, int maxBytes)
{
    QString cut = text;
    while (cut.toUtf8().size() > maxBytes)
        cut.chop(1);
    return cut;
}

QString JsonText(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

void ReadLists(ChannelInfo& c, const Json::Value& object)
{
    c.PresetList.clear();
    if (object["presetNum"].asInt() > 0) {
        const Json::Value& presets = object["preset"];
        for (Json::ArrayIndex i = 0; i < presets.size() && presets.isArray(); ++i)
            c.PresetList.append({presets[i]["id"].asInt(), JsonText(presets[i], "name")});
    }
    c.PatrolList.clear();
    const Json::Value& patrols = object["patrol"];
    for (Json::ArrayIndex i = 0; i < patrols.size() && patrols.isArray(); ++i)
        c.PatrolList.append({patrols[i]["id"].asInt(), QString::fromStdString(patrols[i]["name"].asString())});

    if (object["digitalOut"].asInt() > 0 && GetJsonBool(object, "digitalOutAccess", false)) {
        c.blDigitalOut = true;
        const Json::Value& outputs = object["digitalOutList"];
        for (Json::ArrayIndex i = 0; i < outputs.size() && outputs.isArray(); ++i) {
            const Json::Value& o = outputs[i];
            DigitalOutInfo info;
            info.idx = o["idx"].asInt();
            info.current_state = o["current_state"].asInt();
            info.normal_state = o["normal_state"].asInt();
            info.keep_setting = o["keep_setting"].asBool();
            info.trigger_state = o["trigger_state"].asBool();
            info.name = JsonText(o, "name");
            c.DigitalOutMap.emplace(int(i), info);
        }
    } else {
        c.blDigitalOut = false;
        c.DigitalOutMap.clear();
    }
}

// Whether two channels list the same stream profiles.
bool SameProfiles(const StmInfo& a, const StmInfo& b)
{
    if (a.profiles.size() != b.profiles.size())
        return false;
    for (auto i = a.profiles.cbegin(), j = b.profiles.cbegin(); i != a.profiles.cend(); ++i, ++j) {
        if (i.key() != j.key() || i->frameRate != j->frameRate || i->type != j->type ||
            i->resolution != j->resolution || i->camPath != j->camPath)
            return false;
    }
    return true;
}

void ReadChannel(ChannelInfo& c, const Json::Value& o, const ChannelServerLookup& servers, QString& camPath)
{
    c.HBId = o["hbId"].asInt();
    const ChannelServerAddress server = servers(c.HBId);
    c.HBPort = server.port;
    c.szHBIP = CutUtf8(server.host, 31);
    c.blDirectAccessCam = GetJsonBool(o, "liveviewFromCam", false);
    c.ItemType = o["itemType"].asInt();
    camPath = JsonText(o, "camPath");
    if (c.blDirectAccessCam)
        camPath = QString::fromUtf8(QByteArray::fromBase64(camPath.toUtf8()));
    c.CamId = o["id"].asInt();
    c.IdOnHost = o["idOnHost"].asInt();
    c.VideoType = o["videoType"].asInt();
    c.AudioType = o["audioType"].asInt();
    c.RegionId = o["regionId"].asInt();
    c.blDisableRec = o["blDisableRec"].asBool();
    c.MountId = o["mountId"].asInt();
    c.ArchId = o["archId"].asInt();
    c.Volume = o["volume"].asInt();
    c.blMuted = o["mute"].asBool();
    c.blEnableInstPlayback = o["enableInstPlay"].asBool();
    c.blEnableMulticast = GetJsonBool(o, "enableMulticast", false);
    c.blWiper = GetJsonBool(o, "blWiper", false);
    c.blLed = GetJsonBool(o, "blLed", false);
    c.blSpeedDry = GetJsonBool(o, "speedDryCap", false);
    c.Privilege = GetJsonIntInRange(o, "privilege", 0);
    c.blHasAudio = GetJsonBool(o, "hasAudio", false);
    c.strItemName = JsonText(o, "itemName");
    c.strName = JsonText(o, "name");
    c.strRegionName = JsonText(o, "regionName");
    c.deviceType = GetJsonIntInRange(o, "deviceType", 1);
    if (o.isObject() && o.isMember("fisheyeParam")) {
        c.strFisheyeParam = QString::fromStdString(JsonToString(o["fisheyeParam"], true));
        c.FisheyeView = FisheyeUtil::CreateMultiViewInfo(o);
    }
    if (c.ItemType == 2 || c.ItemType == 5) {
        c.ItemId = GetJsonIntInRange(o, "itemId", 0);
        c.OperationPriv = GetJsonIntInRange(o, "operationPriv", 0);
    }
    c.PtzCap = o["ptz"].asInt();
    c.PTZDirection = o["ptzDirection"].asInt();
    c.PTZContCap = o["ptzContinuous"].asInt();
    c.PtzAutoPanType = o["ptzAutoPanType"].asInt();
    c.blObjTrack = o["ptzHasObjTracking"].asBool();
    const QSize size = GetResolutionSize(JsonText(o, "resolution"), o["video_rotation"].asInt());
    c.ResoW = size.width();
    c.ResoH = size.height();
    c.CamStatus = o["status"].asInt();
    c.blKeepalive = o["keepAlive"].asInt() != 0;
    c.blManualRecording = o["manualRecOn"].asInt() != 0;
    ReadLists(c, o);
    c.blAudioOut = o["audioOut"].asBool();
    c.blAnalyticsAlert = (o["alertEvents"].asInt() & 16) != 0;
    c.AnalyticsDirection = o["analyticsDirection"].asInt();
    c.AnalyticsDwellTime = o["analyticsDwellTime"].asInt();
    c.blAnalyticsFrame = o["analyticsFrame"].asBool();
    c.blAnalyticsLine = o["analyticsLine"].asBool();
    c.blAnalyticsVirtualFence = o["analyticsVirtualFence"].asBool();
    c.AnalyticsObjSize = o["analyticsObjSize"].asInt();
    c.AnalyticsSens = o["analyticsSens"].asInt();
    c.strAnalyticsRegion = JsonText(o, "analyticsRegion");
    c.AnalyticsType = o["analyticsType"].asInt();
}
} // namespace

void ReadChannelRecord(ChannelInfo& channel, const Json::Value& object, const ChannelServerLookup& servers,
                       bool logLines)
{
    CountRead();
    QString camPath;
    JsonTryConvert(DebugLogger::GENERAL, "layout channel", [&] { ReadChannel(channel, object, servers, camPath); });
    ParseStmInfo(channel, object);
    constexpr int level = DebugLogger::LOG_DEBUG3;
    if (!logLines || !ULVO_LOG_ON(DebugLogger::GENERAL, level))
        return;
    ULVO_LOG(DebugLogger::GENERAL, level, "======= [HbId:%d][CamId:%d][itemtype:%d][Name:%s] ========", channel.HBId,
             channel.CamId, channel.ItemType, qUtf8Printable(channel.strItemName));
    // A camera's own address may carry its password.
    ULVO_LOG(DebugLogger::GENERAL, level, "path: [%s]", qUtf8Printable(MaskUrlSecrets(camPath)));
    ULVO_LOG(DebugLogger::GENERAL, level, "hbId/hbPort: [%d][%d]", channel.HBId, channel.HBPort);
    ULVO_LOG(DebugLogger::GENERAL, level, "ptz cap/dir/cont/autopan: [%d][%d][%d][%d]", channel.PtzCap,
             channel.PTZDirection, channel.PTZContCap, channel.PtzAutoPanType);
    ULVO_LOG(DebugLogger::GENERAL, level, "privilege: [%d]", channel.Privilege);
}

bool ReadGroupMemberRecords(const Json::Value& members, const ChannelServerLookup& servers, QVector<ChannelInfo>* out,
                            const std::function<bool()>& stopped)
{
    out->clear();
    if (!members.isArray())
        return true;
    out->reserve(int(members.size()));
    for (Json::ArrayIndex i = 0; i < members.size(); ++i) {
        if (stopped && i % 256 == 0 && stopped())
            return false;
        ChannelInfo member;
        ReadChannelRecord(member, members[i], servers, i < Json::ArrayIndex(kLoggedGroupMembers));
        member.strItemName = member.strName;
        // Members of one model list the same profiles (a group's members mostly list none): they
        // share one map of them rather than a map each, a third of a member's memory.
        if (!out->isEmpty() && SameProfiles(member.StmInfo, out->constLast().StmInfo))
            member.StmInfo.profiles = out->constLast().StmInfo.profiles;
        out->append(std::move(member));
    }
    if (members.size() > Json::ArrayIndex(kLoggedGroupMembers))
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Camera group: %u members read, the first %d logged",
                 members.size(), kLoggedGroupMembers);
    return true;
}

ChannelRecordReads GetChannelRecordReads()
{
    return {g_guiReads.load(), g_otherReads.load()};
}

void ResetChannelRecordReads()
{
    g_guiReads = 0;
    g_otherReads = 0;
}
