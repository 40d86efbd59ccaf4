#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/HomeMode/HomeModeMapView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>

class UlvoMsgWidget;
class UlvoTestServer;

// One HTTPS test server for the home-mode tests, the login pointing at it (its certificate
// the accepted one) and the map service's stand-in on it.
namespace HomeTest {
UlvoTestServer& Server();
bool Start();
// Points the login at a server (its certificate the accepted one).
void LoginTo(const UlvoTestServer& server);
// Forgets requests and scripts, clears the stores and seeds server 0's record (over the
// defaults of the server's home-mode store) and its action rules.
bool Reset(const QJsonObject& record = QJsonObject(), const QJsonArray& rules = QJsonArray());
// The stored record of a server, as the test server keeps it.
QJsonObject ServerRecord(int hbId = 0);
// The params of the requests of a method, oldest first.
QList<QJsonObject> Params(const QString& api, const QString& method);
QList<QJsonObject> HomeParams(const QString& method);
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);
void Settle(int ms = 300);
// Loads server 0's record into the store and waits for it.
bool LoadInfo(int hbId = 0);
// The message box shown, or null; closes and deletes every open box.
UlvoMsgWidget* OpenBox();
void CloseBoxes();
// Advanced privileges: the bits the user lacks.
void SetMissingPrivileges(quint64 mask);
// A 336-digit schedule: "1" in [from, to) of day 0, "0" elsewhere.
QString Schedule(int from, int to);
} // namespace HomeTest

// The map view of the tests: keeps the pages and scripts it is given and reports each page
// loaded at once.
class RecordingMapView : public HomeModeMapView
{
    Q_OBJECT
public:
    explicit RecordingMapView(QWidget* parent);
    void SetPage(const QString& html) override;
    void RunScript(const QString& script) override { scripts << script; }
    void SetBridge(QObject* object) override { bridge = object; }

    QStringList pages;
    QStringList scripts;
    QObject* bridge = nullptr;
    static QList<RecordingMapView*>& Made();
    static void Install();
};
