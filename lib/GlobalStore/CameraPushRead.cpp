/*
 * Turns one camera push into two separate results: steps for the store's lists and a notice for
 * the windows. ReadSteps checks the message against a rule and collects steps in a scratch object,
 * which ReadCameraPush appends to the caller's steps only once the whole message has converted.
 * The notice is then filled from the raw message, whether or not a step was taken.
 */
#include "lib/GlobalStore/CameraPushRead.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <string>
#include <utility>

namespace {
const std::string& UpdateRule()
{
    // A function-local static is built once, on the first call, even when several threads read
    // pushes.
    static const std::string rule = "{type: object, required: {camRecord: {type: object, required: {updData: "
                                    "{type: object, required: {data: {type: object}}}}}}}";
    return rule;
}

const std::string& RemovalRule()
{
    static const std::string rule = "{type: object, required: {camRecord: {type: object, required: {delData: "
                                    "{type: object, required: {data: {type: array}}}}}}}";
    return rule;
}

void LogWrongFormat(const Json::Value& message)
{
    // The level is tested first so that the message is turned into text only when it will be
    // logged.
    if (ULVO_LOG_ON(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3))
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Wrong json format [%s]",
                 JsonToString(message, false).c_str());
}

// The steps of the store's lists; the windows' part is read apart, as they read it whatever
// the rules say.
void ReadSteps(const Json::Value& message, const QString& deletedSuffix, int& removalOrder, CameraPushSteps& steps)
{
    if (!message.isMember("camRecord"))
        return;
    const Json::Value& record = message["camRecord"];
    if (record.isMember("updData")) {
        if (Validate(UpdateRule(), message) != 0) {
            LogWrongFormat(message);
            return;
        }
        ReadCameraPushData(record["updData"]["data"], deletedSuffix, steps);
    }
    if (record.isMember("delData")) {
        // A wrong removal part drops only itself: update steps read above stay in steps.
        if (Validate(RemovalRule(), message) != 0) {
            LogWrongFormat(message);
            return;
        }
        for (const Json::Value& element : record["delData"]["data"]) {
            const int id = GetJsonIntInRange(element, "id", 0);
            // The id leaves both lists, under a number for each: with removalOrder at 5, two
            // elements take 5 and 6, then 7 and 8.
            steps.live.push_back(CameraStep::Removal(id, removalOrder++));
            steps.deleted.push_back(CameraStep::Removal(id, removalOrder++));
        }
    }
}
} // namespace

void ReadCameraPush(const Json::Value& message, const QString& deletedSuffix, int& removalOrder, CameraPushSteps& steps,
                    CameraPushNotice& notice)
{
    // Work on copies: if a late element throws, the steps and numbers taken before it are dropped
    // too.
    CameraPushSteps read;
    int order = removalOrder;
    if (JsonTryConvert(DebugLogger::GENERAL, "camera push", [&] { ReadSteps(message, deletedSuffix, order, read); })) {
        for (CameraStep& step : read.live)
            steps.live.push_back(std::move(step));
        for (CameraStep& step : read.deleted)
            steps.deleted.push_back(std::move(step));
        removalOrder = order;
    }
    ++notice.pushes;
    const Json::Value& record = message["camRecord"];
    if (record.isMember("updData")) {
        const Json::Value& cameras = record["updData"]["data"]["cameras"];
        if (cameras.isArray())
            for (const Json::Value& camera : cameras)
                notice.cameras.push_back(camera);
    } else if (record.isMember("delData")) {
        notice.removals = true;
    }
}
