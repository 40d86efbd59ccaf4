#pragma once
#include "UlvoTestServer.h"
#include <QJsonObject>

// What the preview tests share: the test server as the logged-in server with a camera list
// of the local server, and the camera objects of that list.
namespace PreviewTest {
// Starts the server once per process and logs in to it.
bool StartServer(UlvoTestServer& server);
// A camera of the logged-in server as Camera List answers it: H.264 at 64 x 48.
QJsonObject Camera(int id, const QString& name, int ptzCap = 0, int ptzDirection = 8);
// Puts the cameras into the source list and answers Camera List with the first matching one.
void LoadCameras(UlvoTestServer& server, const QList<QJsonObject>& cameras);
// Closes every preview window and lets their deletion run.
void CloseAllPreviews();
} // namespace PreviewTest
