/*
 * Turns the server's reply about a camera's audio output into an AudioSettings. ReadAudioSettings
 * checks the reply against SettingsRule first and reads fields only when it fits, so the caller
 * needs to look at the valid flag before the rest.
 */
#include "main/app/Camera/Audio/AudioSettingsReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"

#include <algorithm>

namespace {
Json::Value TypeRule(const char* type)
{
    Json::Value rule(Json::objectValue);
    rule["type"] = type;
    return rule;
}

// Describes the expected reply. Only gainUnit may be missing; it then reads as an empty text, and
// the window's label shows no unit.
Json::Value SettingsRule()
{
    Json::Value gain(Json::objectValue);
    gain["type"] = "object";
    gain["required"]["gain"] = TypeRule("string");
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    Json::Value& required = rule["required"];
    required["keepSetting"] = TypeRule("bool");
    required["gainList"]["type"] = "array";
    required["gainList"]["element"] = gain;
    required["total"] = TypeRule("int");
    required["gainRangeMin"] = TypeRule("int");
    required["gainRangeMax"] = TypeRule("int");
    required["outputGain"] = TypeRule("string");
    rule["optional"]["gainUnit"] = TypeRule("string");
    return rule;
}
} // namespace

AudioSettings ReadAudioSettings(const Json::Value& data)
{
    AudioSettings settings;
    JsonValidator validator;
    if (validator.Validate(SettingsRule(), data) != 0)
        return settings;
    settings.valid = true;
    settings.keep = data["keepSetting"].asBool();
    settings.gainMin = IntInRange(data["gainRangeMin"], 0);
    settings.gainMax = IntInRange(data["gainRangeMax"], 0);
    settings.savedGain = QString::fromStdString(GetJsonString(data, "outputGain", ""));
    settings.unit = QString::fromStdString(GetJsonString(data, "gainUnit", ""));
    const Json::Value& list = data["gainList"];
    // A "total" of millions over a short array must not walk past it.
    const int listedTotal = IntInRange(data["total"], 0);
    // Goes by the announced total, not by the gains found: a total of 3 over an empty array counts
    // as listed, with no gains.
    settings.listed = listedTotal > 0;
    // A total of 1000000 over 3 elements gives 3; a negative one gives no pass through the loop.
    const int total = int(std::min<long long>(listedTotal, list.size()));
    for (int i = 0; i < total; ++i) {
        const Json::Value& element = list[Json::ArrayIndex(i)];
        // The object test comes first, because looking up a name in a JsonCpp value that is no
        // object is an error.
        if (element.isObject() && element["gain"].isString())
            settings.gains.append(QString::fromStdString(element["gain"].asString()));
    }
    return settings;
}
