#include "main/app/Liveview/Alert/AnalyticsSettings.h"

#include "dupfromtq/src/jsonutils.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {
std::atomic<qint64> g_guiReads{0};
std::atomic<qint64> g_otherReads{0};

void CountReads(qint64 records)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        g_guiReads += records;
    else
        g_otherReads += records;
}
} // namespace

AnalyticsSettings ReadAnalyticsSettings(const Json::Value& cameras)
{
    AnalyticsSettings settings;
    if (!cameras.isArray())
        return settings;
    settings.reserve(int(cameras.size()));
    for (const Json::Value& camera : cameras) {
        AnalyticsSetting setting;
        setting.frame = GetJsonBool(camera, "analyticsFrame", false);
        setting.line = GetJsonBool(camera, "analyticsLine", false);
        setting.virtualFence = GetJsonBool(camera, "analyticsVirtualFence", false);
        setting.dwellTime = GetJsonIntInRange(camera, "analyticsDwellTime", 0);
        setting.objSize = GetJsonIntInRange(camera, "analyticsObjSize", 0);
        setting.direction = GetJsonIntInRange(camera, "analyticsDirection", 0);
        setting.sens = GetJsonIntInRange(camera, "analyticsSens", 0);
        setting.type = GetJsonIntInRange(camera, "analyticsType", 0);
        setting.region = GetJsonString(camera, "analyticsRegion", "");
        settings.insert(GetJsonIntInRange(camera, "id", -1), std::move(setting));
    }
    CountReads(qint64(cameras.size()));
    return settings;
}

void WriteAnalyticsSetting(const AnalyticsSetting& setting, Json::Value& channel)
{
    channel["analyticsFrame"] = setting.frame;
    channel["analyticsLine"] = setting.line;
    channel["analyticsVirtualFence"] = setting.virtualFence;
    channel["analyticsDwellTime"] = setting.dwellTime;
    channel["analyticsObjSize"] = setting.objSize;
    channel["analyticsDirection"] = setting.direction;
    channel["analyticsSens"] = setting.sens;
    channel["analyticsType"] = setting.type;
    channel["analyticsRegion"] = setting.region;
}

AnalyticsSettingReads GetAnalyticsSettingReads()
{
    return {g_guiReads.load(), g_otherReads.load()};
}

void ResetAnalyticsSettingReads()
{
    g_guiReads = 0;
    g_otherReads = 0;
}
