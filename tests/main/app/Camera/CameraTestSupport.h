#pragma once
#include "lib/Json/JsonValue.h"
#include "FakeCameraEdit.h"

#include <QComboBox>
#include <QHash>
#include <QJsonObject>
#include <QLineEdit>
#include <QObject>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class CamListWidget;
class UlvoTestServer;

// What the camera model's tests share: one test server with the camera model's calls
// installed, the capability fixtures, and the fake editor (FakeCameraEdit.h).
namespace CameraTest {
UlvoTestServer& Server();
// Starts the server once and points the login at it.
bool Start();
// Forgets requests and scripts and installs the camera model's calls with this state
// (the "camera-model" control); the login points at the server again.
bool Reset(const QJsonObject& model = QJsonObject());
// A capability fixture of tests/server/camcap by file name ("rules-cif").
Json::Value Cap(const QString& name);
QString CapText(const QString& name);
// A capability reply holding one camera cap object.
Json::Value CapReply(const Json::Value& cap);
Json::Value Parse(const QByteArray& text);
QByteArray Compact(const Json::Value& value);
// The requests the server got for one call, as JSON.
QJsonArray Requests(const QString& api, const QString& method);
// The params of the last such request; empty when none came.
QJsonObject LastParams(const QString& api, const QString& method);
// Replaces the global stores' cameras with this JSON array.
void InstallCameras(const char* cameras);
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 15000);
// Runs the event loop for a while, for replies that must not come.
void Settle(int ms = 300);
// A shown camera window without the non-recording filter, once its first page is in.
std::unique_ptr<CamListWidget> OpenCameraWindow();
// A file of the source tree (ULVO_SOURCE_DIR).
QString SourcePath(const QString& relative);
} // namespace CameraTest
