#pragma once
#include "lib/Json/JsonValue.h"

#include <QHash>
#include <QtGlobal>

#include <string>

// The analytics settings of a camera as a Camera List reply asked with "liveviewAnalytics"
// gives them and the live view's channels carry them: three flags, five numbers and the
// region, each false, 0 or empty when the camera's record lacks it.
struct AnalyticsSetting
{
    bool frame = false;
    bool line = false;
    bool virtualFence = false;
    int dwellTime = 0;
    int objSize = 0;
    int direction = 0;
    int sens = 0;
    int type = 0;
    std::string region;
};

// The settings by camera id (-1 for a record without one); of two records of one id the later
// stands, as it did when each record was written onto the channels in turn.
using AnalyticsSettings = QHash<int, AnalyticsSetting>;

// Reads the reply's list of cameras; anything but an array holds none. A plain function of
// values, read off the GUI thread where the reply is large: any thread.
AnalyticsSettings ReadAnalyticsSettings(const Json::Value& cameras);

// Writes the nine values onto a channel object under the reply's own keys.
void WriteAnalyticsSetting(const AnalyticsSetting& setting, Json::Value& channel);

// The camera records read since the start or the last reset, on the GUI thread and on the
// others: what a site's settings cost the GUI thread. Any thread.
struct AnalyticsSettingReads
{
    qint64 guiThread = 0;
    qint64 otherThreads = 0;
};
AnalyticsSettingReads GetAnalyticsSettingReads();
void ResetAnalyticsSettingReads();
