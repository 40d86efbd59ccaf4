#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMetaType>
#include <QObject>

// The logged-in server's load: CPU and RAM in percent, network rates in bytes per second.
struct ResourceUsageInfo
{
    qint32 cpuLoad = 0;
    qint32 memoryUsage = 0;
    float uploadRate = 0;
    float downloadRate = 0;
};
Q_DECLARE_METATYPE(ResourceUsageInfo)

// Applies a utilisation reply to the last values: CPU (system plus user load), RAM, and
// the rates of the network entry "total" (kept when there is none). False, with nothing
// changed, for a reply whose members cannot be read.
bool ApplyUtilization(const Json::Value& data, ResourceUsageInfo& info);

// Asks the server for its utilisation on each SlotUpdateUsage and reports the values.
// Lives on the resource monitor's thread; its values are touched only there. A failed
// poll reports the last values again.
class ResourceUsageWorker : public QObject
{
    Q_OBJECT
public:
    ResourceUsageWorker() = default;

signals:
    void SigResourceUsageUpdated(const ResourceUsageInfo& info);

public slots:
    void SlotUpdateUsage();

private:
    void UpdateUsageCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    ResourceUsageInfo m_info;
};
