#pragma once
#include "lib/Json/JsonValue.h"

// Takes a "GetCamSetting" reply (a list of {"camIdOnHost", "eventId", "checked"}) into a
// layout's channels: the analytics alert (event 16) of a camera sets or clears bit 0x10
// of "alertEvents" on every channel with that "idOnHost". Other events change nothing,
// and neither does anything that is not a list of objects. False when the reply was no
// list or the channels no array.
bool ApplyAnalyticsAlertSetting(Json::Value& channels, const Json::Value& reply);
