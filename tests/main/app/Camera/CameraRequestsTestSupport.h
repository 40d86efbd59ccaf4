#pragma once
#include "CameraTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

// The camera requests' tests share the camera model's server state with the calls of the
// small camera requests installed ("camera-requests").
namespace CameraRequestsTest {
bool Reset(const QJsonObject& requests = QJsonObject(), const QJsonObject& model = QJsonObject());
// The parameters of a logged request (the inner call's for a forwarded one).
QJsonObject ParamsOf(const QJsonValue& record);
// The recording server a logged request went to (0: the logged-in server).
int ServerOf(const QJsonValue& record);
// Scripts the next reply of a method: {"success": true, "data": data}.
bool ScriptData(const QString& api, const QString& method, const QJsonObject& data);
bool ScriptError(const QString& api, const QString& method, int code);
bool ScriptDelay(const QString& api, const QString& method, int ms);
// A reply as the callbacks get it, from JSON text.
Json::Value Data(const char* text);
} // namespace CameraRequestsTest
