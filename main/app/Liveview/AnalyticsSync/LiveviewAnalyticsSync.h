#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Liveview/Alert/AnalyticsSettings.h"

// A camera's analytics setting saved in its own app reaches the open live views: every
// channel of their layouts that shows the camera (camId, the id the layouts name it by)
// takes the setting ("analyticsFrame", "analyticsType", ...) and the current layout is
// applied again; their alert management windows take the camera's analytics event (16)
// with `alert` (localId, the camera's id on the logged-in server). The live views are the
// shell's open windows of the live-view app. GUI thread.
void ApplySavedCamAnalytics(int camId, int localId, const AnalyticsSetting& setting, const Json::Value& alert);
