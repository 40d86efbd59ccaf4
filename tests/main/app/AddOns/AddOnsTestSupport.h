#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class UlvoMsgWidget;

// The add-on site of the test server and the message boxes the app opens, for the Add-ons tests.
namespace AddOnsTest {
// Resets the server and answers every add-on call from its stateful add-on site.
bool ResetSite();
bool SetSite(const QJsonObject& body);
QJsonArray Calls(const char* method, const char* api = "ULVO.Tarnwatch.AddOns");
QList<UlvoMsgWidget*> Boxes();
void CloseBoxes();
// The server's model name and CMS mode as the window reads them when it builds its tabs.
void SetServer(const QString& model, int cmsMode);
} // namespace AddOnsTest
