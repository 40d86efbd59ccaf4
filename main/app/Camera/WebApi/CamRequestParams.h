#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

class CapRefreshParams;

// Pieces the camera capability requests share.

// "vendor model", or "vendor model|firmware" when a firmware is known. The vendor comes
// first even when it is empty, so an empty vendor leaves a leading blank.
QString CamModelText(const CapRefreshParams& params, bool withFirmware);
// UTF-8 bytes with everything but letters, digits and "-._~" written as %XX.
QString PercentEncoded(const QString& text);
// The object as a log line may show it: the member dropped (the camera's password) and the
// rest passed through the camera log filter.
QString RequestForLog(const Json::Value& params, const char* secretKey);
