#pragma once
// Shared by the controller wizard and editor tests: the door site's routes, its request log
// and the message boxes the windows open.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class UlvoMsgWidget;

namespace DoorEditTest {
// The door site's methods, the search and the zone list, as fixtures of the test server.
bool AddRoutes();
QJsonArray Requests(const char* method, const char* api = "ULVO.Tarnwatch.AxisAcsCtrler");
QJsonObject LastParams(const char* method, const char* api = "ULVO.Tarnwatch.AxisAcsCtrler");
// The one controller object of the last "Save".
QJsonObject LastSavedController();
bool Fail(const char* method, int code, const QJsonObject& errinfo = QJsonObject(), int times = 1);
bool Control(const char* name, const QJsonObject& body);
// The newest message box and its text; null and empty when none is open.
UlvoMsgWidget* LastBox();
QString LastBoxText();
void CloseBoxes();
} // namespace DoorEditTest
