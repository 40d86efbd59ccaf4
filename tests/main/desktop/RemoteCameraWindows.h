#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>

class CamListWidget;
class QJsonValue;
class UlvoTestServer;

// A camera of a recording server: its id on the logged-in server, the recording server and
// its id there.
struct RemoteCamera
{
    int id = 0;
    int server = 0;
    int idThere = 0;
};

// Drives one window of the camera, opened from the camera window, through its loads and its
// saves as the operator would: "PTZ", "two-way audio", "fisheye", "analytics", "I/O port",
// "intercom", "intercom preview", "camera editor", or "camera list" (its rows' snapshots).
// False when a step did not happen; the step is named in the test's output.
bool DriveRemoteCameraWindow(UlvoTestServer& server, CamListWidget* list, const QString& window,
                             const RemoteCamera& camera);

// Reading the test server's request log.
// The server a logged request went to: the recording server of a forwarded call or upload,
// else 0.
int ServerOf(const QJsonObject& call);
// The parameters of the call, the inner call's for a forwarded one.
QJsonObject ParamsOf(const QJsonObject& call);
// The camera ids one parameter holds: a number, a number as text, a "1,2" text or a list.
QList<int> CamIdsIn(const QJsonValue& value);
// Every camera id a call names under the keys that name cameras, also inside the objects
// and JSON texts it carries (a camera save's "data", the fisheye regions' views).
void CollectCamIds(const QJsonObject& object, QList<int>& ids, int depth = 0);
