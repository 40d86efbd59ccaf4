#include "main/app/Camera/WebApi/AudioPatternLister.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "media/common_lib/src/Utilities.h"

namespace {
AudioPatternData PatternOf(const Json::Value& object, int serverId)
{
    AudioPatternData pattern;
    pattern.serverId = serverId;
    if (!object.isObject())
        return pattern;
    pattern.id = IntInRange(object["id"], pattern.id);
    // Older servers send the built-in flag as a number.
    const Json::Value& isDefault = object["isDefault"];
    if (isDefault.isBool())
        pattern.isDefault = isDefault.asBool();
    else if (isDefault.isInt())
        pattern.isDefault = isDefault.asInt64() != 0;
    pattern.length = IntInRange(object["length"], pattern.length);
    if (object["name"].isString())
        pattern.name = QString::fromStdString(object["name"].asString());
    pattern.fmt = object["fmt"].isString() ? QString::fromStdString(object["fmt"].asString()) : QStringLiteral(".mp3");
    if (object["desc"].isString())
        pattern.desc = QString::fromStdString(object["desc"].asString());
    pattern.displayName = pattern.name.isEmpty() ? QString() : GetAudioClipDisplayName(pattern.name);
    return pattern;
}
} // namespace

AudioPatternLister::AudioPatternLister(QObject* parent, int serverId) : QObject(parent), serverId(serverId)
{
    qRegisterMetaType<AudioPatternData>("AudioPatternData");
    qRegisterMetaType<QList<AudioPatternData>>("QList<AudioPatternData>");
}

AudioPatternLister::~AudioPatternLister()
{
    if (reqId > 0)
        AbortReq(reqId);
}

void AudioPatternLister::List()
{
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("List"), 1, serverId,
                       Json::Value(Json::objectValue), DestructiblePtr(),
                       MakeCustomCallback(this, &AudioPatternLister::ListBack));
}

QList<AudioPatternData> AudioPatternLister::ParsePatterns(const Json::Value& data, int serverId)
{
    QList<AudioPatternData> patterns;
    if (!data.isObject() || !data.isMember("audioPattern"))
        return patterns;
    const Json::Value& list = data["audioPattern"];
    if (!list.isArray())
        return patterns;
    for (const Json::Value& object : list)
        patterns.append(PatternOf(object, serverId));
    return patterns;
}

void AudioPatternLister::ListBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    if (!success) {
        emit SigListed(GetErrorMsg(data), QList<AudioPatternData>());
        return;
    }
    emit SigListed(QString(), ParsePatterns(data, serverId));
}
