#pragma once
#include "lib/Json/JsonValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QStandardItemModel;
class ViewdeckController;

// What the decoder app's tests share: the server's decoder routes, a small site of decoders
// and a controller that holds them without a server.
namespace VdTest {
// Six decoders: 3 normal, 5 configuring, 7 disconnected without address (DHCP), 9 of an old
// firmware (incompatible), 11 locked, 13 disabled; two models.
QJsonArray SiteDecoders();
// Three decoders on the LAN: a good RK620, a locked RK410, an old RK25.
QJsonArray LanDecoders();
// Adds the decoder and time routes to the shared test server and stores the decoders.
bool ServeDecoders(const QJsonArray& decoders = SiteDecoders(), const QJsonArray& found = LanDecoders(),
                   int settlePolls = 100);
// The minimum firmware builds the site's server announces.
void SetServerMinimums();
// A controller holding the decoders and two time zones, with no request sent.
void FillController(ViewdeckController& controller, const QJsonArray& decoders = SiteDecoders());
// A list model of those decoders, one row each, as the list window fills it.
void FillModel(QStandardItemModel& model, const QJsonArray& decoders = SiteDecoders());
// The "params" of the requests of that method, oldest first.
QJsonArray Params(const char* api, const char* method);
int Count(const char* api, const char* method);
// Closes every message box; returns the texts they showed.
QStringList CloseBoxes();
// Waits for message boxes to show, closes them and returns their texts (empty after the wait).
QStringList WaitForBoxes(int timeoutMs = 10000);
extern const char* const kApi;
extern const char* const kSearchApi;
} // namespace VdTest
