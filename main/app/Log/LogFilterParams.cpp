#include "main/app/Log/LogFilterParams.h"

#include "lib/Text/TextLookup.h"

#include <QStringList>

namespace {
const char* LogGroupKey(int group)
{
    switch (group) {
    case 1:
        return "tq_common_system";
    case 2:
        return "tq_common_common_camera";
    case 3:
        return "tq_common_common_iomodule";
    case 4:
        return "tq_common_common_emap";
    case 5:
        return "tq_common_common_vd";
    case 6:
        return "tq_common_common_central_management";
    case 7:
        return "axis_access_controller_access_control";
    case 8:
        return "tq_common_common_event";
    case 9:
        return "tq_common_common_user";
    case 10:
        return "camera_rotation";
    case 11:
        return "home_mode_home_mode";
    case 12:
        return "video_analytics_video_analytics";
    case 13:
        return "transactions_transactions";
    case 14:
        return "archive_stowhold";
    case 15:
        return "options_others";
    default:
        return nullptr;
    }
}

constexpr int kCameraGroupSource = 4;
} // namespace

const std::vector<int>& LogFilterGroups()
{
    static const std::vector<int> groups{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15};
    return groups;
}

QString GetLogGroupName(int group)
{
    const char* key = LogGroupKey(group);
    return key ? TranslateTextKey(key) : QStringLiteral("UNKNOWN");
}

Json::Value BuildLogFilterParams(const LogFilterInput& input)
{
    Json::Value params(Json::objectValue);
    params["srcType"] = input.srcType;
    const bool cameraGroup = input.srcType == kCameraGroupSource;
    if (input.deviceOn || cameraGroup) {
        QStringList cameras, modules, pos;
        for (const LogFilterInput::Device& device : input.devices) {
            if (!device.checked)
                continue;
            const QString id = QString::number(device.id);
            if (device.kind == 1)
                cameras << id;
            else if (device.kind == 16)
                modules << id;
            else if (device.kind == 256)
                pos << id;
        }
        params["cameraIds"] = cameras.join(QLatin1Char(',')).toStdString();
        params["ioModuleIds"] = modules.join(QLatin1Char(',')).toStdString();
        params["transactionIds"] = pos.join(QLatin1Char(',')).toStdString();
        params["filterDev"] = "true";
    } else {
        params["filterDev"] = "false";
    }
    if (input.eventGroup > 0 && input.eventGroup != 12)
        params["categ"] = input.eventGroup;
    if (input.typeRow >= 0 && input.typeRow <= 2)
        params["level"] = 3 - input.typeRow;
    params["hbId"] = cameraGroup ? -1 : input.serverId;
    if (input.from >= 0)
        params["from"] = Json::Int64(input.from);
    if (input.to >= 0)
        params["to"] = Json::Int64(input.to);
    if (!input.keyword.isNull()) {
        params["keyword"] = input.keyword.toStdString();
        QStringList ids;
        if (input.localHostMatches)
            ids << QStringLiteral("0");
        for (int id : input.keywordServerIds)
            if (id != 0)
                ids << QString::number(id);
        params["keywordHbId"] = ids.join(QLatin1Char(',')).toStdString();
    }
    return params;
}
