/*
 * Polls the server's load and turns the replies into ResourceUsageInfo values. SlotUpdateUsage
 * sends the request, UpdateUsageCallback merges the reply into m_info through ApplyUtilization,
 * and the signal is emitted whether or not the poll succeeded. m_info therefore holds the last
 * values that could be read, or zeros before the first.
 */
#include "main/desktop/TaskBar/ResourceUsageWorker.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QThread>
#include <limits>

bool ApplyUtilization(const Json::Value& data, ResourceUsageInfo& info)
{
    // Works on a copy so that a member failing halfway leaves info as it was.
    ResourceUsageInfo next = info;
    const bool ok = JsonTryConvert(DebugLogger::TASKBAR, "utilization", [&] {
        if (data.type() != Json::objectValue)
            throw std::runtime_error("Reply is no object");
        // Two loads near the int range must not overflow their sum.
        const qint64 load = qint64(data["cpu"]["system_load"].asInt()) + data["cpu"]["user_load"].asInt();
        next.cpuLoad =
            qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), load, std::numeric_limits<qint32>::max()));
        next.memoryUsage = data["memory"]["real_usage"].asInt();
        const Json::Value& network = data["network"];
        // A missing network array is not an error: the new CPU and RAM values still count and the
        // rates stay.
        if (network.type() != Json::arrayValue)
            return;
        for (const Json::Value& entry : network) {
            if (entry.type() == Json::objectValue && entry["device"].type() == Json::stringValue &&
                entry["device"].asString() == "total") {
                // rx feeds the download rate and tx the upload rate; the first matching entry ends
                // the search.
                next.downloadRate = entry["rx"].asFloat();
                next.uploadRate = entry["tx"].asFloat();
                break;
            }
        }
    });
    if (ok)
        info = next;
    return ok;
}

void ResourceUsageWorker::SlotUpdateUsage()
{
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG3, "ResourceUsageWorker SlotUpdateUsage at thread[%06p]",
             static_cast<void*>(QThread::currentThreadId()));
    Json::Value params(Json::objectValue);
    params["type"] = "current";
    // The three names ask for the sections that ApplyUtilization reads.
    params["resource"] = Json::Value(Json::arrayValue);
    params["resource"].append("cpu");
    params["resource"].append("memory");
    params["resource"].append("network");
    SendWebApi(QStringLiteral("ULVO.Core.System.Utilization"), QStringLiteral("get"), 1, 0, params, DestructiblePtr(),
               MakeCustomCallback(this, &ResourceUsageWorker::UpdateUsageCallback));
}

void ResourceUsageWorker::UpdateUsageCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // A failed poll shows the last values again rather than an idle server.
    if (ok)
        ApplyUtilization(data, m_info);
    emit SigResourceUsageUpdated(m_info);
}
