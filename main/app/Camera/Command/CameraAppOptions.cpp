#include "main/app/Camera/Command/CameraAppOptions.h"

#include "lib/Json/JsonValue.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

QList<CameraAppOption> CameraApplicationOptions(const Json::Value& list, quint32 firstId, int maxIndex)
{
    QList<CameraAppOption> options;
    if (!list.isArray())
        return options;
    for (const Json::Value& app : list) {
        if (!app.isObject() || !app["asEvent"].isBool() || !app["asEvent"].asBool())
            continue;
        const Json::Value& idxValue = app["idx"];
        if (!idxValue.isNull() && !idxValue.isIntegral()) {
            CMD_LOG(LOG_ERROR, "application index is not a number: no option");
            continue;
        }
        const Json::LargestInt idx = idxValue.isNull() ? 0 : idxValue.asLargestInt();
        if (idx < 0 || idx > maxIndex) {
            CMD_LOG(LOG_ERROR, "application index '%lld' out of 0 to %d: no option", static_cast<long long>(idx),
                    maxIndex);
            continue;
        }
        const QString vendor = app["vendor"].isString() ? QString::fromStdString(app["vendor"].asString()) : QString();
        const QString name =
            app["application"].isString() ? QString::fromStdString(app["application"].asString()) : QString();
        const QString shownVendor = vendor == QLatin1String("AXIS") ? QStringLiteral("ACAP") : vendor;
        const int id = static_cast<int>(firstId << idx);
        options.append({id, shownVendor + QStringLiteral(" - ") + name});
    }
    return options;
}
