// The Home Mode app against the test server end to end: another operator's changes reach
// every open page through the pushed home-mode notice; the geofence editor's real map page
// moves the home by a marker drag through its bridge and saves it; the map service is
// reached over HTTPS with the certificate the settings name for it.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/HomeMode/GeofenceEditWin.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/HomeModeOverviewWidget.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"
#include "main/app/HomeMode/HomeModeWebMapView.h"
#include "gui/ComboBox/UlvoComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QtTest>

using namespace HomeTest;

namespace {
QJsonObject OnePhone()
{
    return QJsonObject{{"geo_mobiles", QJsonArray{QJsonObject{{"mobile_id", 7}, {"name", "Mia"}, {"os_type", 1}}}}};
}

int InfoLoads()
{
    return HomeParams(QStringLiteral("GetInfo")).size();
}

// A save by someone else: nothing in this client waits for its reply.
void SaveByAnotherClient(const char* method, const char* paramsJson)
{
    Json::Value params;
    Parse(paramsJson, params, false);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.HomeMode"), QString::fromLatin1(method), 1, 0, params,
               UlvoNetworkCallbackPtr());
}

bool WaitForPushSocketCount(int count)
{
    return WaitFor(
        [&] {
            // An empty frame carries no notice.
            const QJsonValue reply = Server().Control(QStringLiteral("push"), QJsonObject{{"text", "{}"}});
            if (reply.toObject().value("sockets").toInt() == count)
                return true;
            Settle(50);
            return false;
        },
        10000);
}
} // namespace

class TestHomeModePush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void PushedChangeReloadsEveryPage();
    void OwnSaveAppliedOnce();
    void RealMapPageDragIsSaved();
    void MapServiceCertificate_data();
    void MapServiceCertificate();

private:
    std::unique_ptr<HomeModeAppWidget> app;
    QPointer<GeofenceEditWin> editor;
    void Open()
    {
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        QVERIFY(LoadInfo());
    }
};

void TestHomeModePush::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    RecordingMapView::Install();
}

void TestHomeModePush::cleanup()
{
    WebSocketNotifier::Instance()->Disconnect();
    delete editor.data();
    app.reset();
    CloseBoxes();
    RecordingMapView::Install();
}

void TestHomeModePush::cleanupTestCase()
{
    QSettings settings(QStringLiteral("Ulvomark"), QStringLiteral("Tarnwatch Client"));
    settings.remove(QStringLiteral("HomeMode"));
    settings.sync();
    ReloadClientSettings();
    Start();
}

void TestHomeModePush::PushedChangeReloadsEveryPage()
{
    QVERIFY(Reset(OnePhone()));
    Open();
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForPushSocketCount(1));
    QCOMPARE(app->GetOverview()->GetSettingsText()->text(),
             QStringLiteral("Radius: 300 meters / Trigger delay: 2 minute"));
    QVERIFY(WaitFor([&] {
        return app->GetOverview()->GetAddress()->FullText() == QStringLiteral("12 Harbour Row, Tarnwick 4410");
    }));

    // The geofence moved elsewhere: one reload, the overview's texts and a new look-up.
    int loads = InfoLoads();
    SaveByAnotherClient("SaveGeofence",
                        R"({"geo_lat": 51.5081124, "geo_lng": -0.0759493, "geo_radius": 500, "geo_delay_time": 180})");
    QVERIFY(WaitFor([&] {
        return app->GetOverview()->GetSettingsText()->text() ==
               QStringLiteral("Radius: 500 meters / Trigger delay: 3 minute");
    }));
    QVERIFY(WaitFor([&] {
        return app->GetOverview()->GetAddress()->FullText() == QStringLiteral("88 Quay Street, Eastport 5120");
    }));
    QCOMPARE(InfoLoads(), loads + 1);

    // The schedule tab follows.
    loads = InfoLoads();
    SaveByAnotherClient(
        "SaveSchedule",
        qPrintable(QStringLiteral(R"({"mode_schedule_on": true, "mode_schedule": "%1"})").arg(Schedule(0, 16))));
    QVERIFY(WaitFor([&] { return app->GetSchedule()->GetCheckBox()->GetCheckBox()->isChecked(); }));
    QCOMPARE(app->GetSchedule()->GetPicker()->GetSchedule().at(0).mid(0, 17), (QVector<int>(16, 1).toList() << 0));
    QVERIFY(app->GetSchedule()->GetPicker()->isEnabled());
    QVERIFY(!app->GetSchedule()->IsDirty());
    QCOMPARE(InfoLoads(), loads + 1);

    // The settings pages follow: the streaming page's switch frees it, its choices change.
    HomeModeProfileWidget* profile = app->GetProfile();
    app->show();
    profile->setCurrentIndex(3);
    QVERIFY(!profile->GetHint()->isHidden());
    SaveByAnotherClient("SaveProfileGeneral",
                        R"({"rec_schedule_on": false, "notify_on": false, "streaming_on": true, "actrule_on": false,
                                         "cameras": "-1", "io_modules": "-1"})");
    QVERIFY(WaitFor([&] { return profile->GetHint()->isHidden(); }));
    SaveByAnotherClient("SaveSysSetting", R"({"save_stream_profile": true, "stream_profile": "2,1,0,0,1,2"})");
    QVERIFY(WaitFor([&] { return profile->GetStream()->GetChoice(5)->currentIndex() == 2; }));
    QList<int> indexes;
    for (int i = 0; i < HomeModeProfileStm::CHOICES; ++i)
        indexes << profile->GetStream()->GetChoice(i)->currentIndex();
    QCOMPARE(indexes, (QList<int>{2, 1, 0, 0, 1, 2}));
    QVERIFY(!profile->GetStream()->IsDirty());
}

// A page's own save is answered by its reload and by the pushed one: "Setting applied."
// once, the page left with the saved state.
void TestHomeModePush::OwnSaveAppliedOnce()
{
    QVERIFY(Reset(QJsonObject{{"streaming_on", true}}));
    Open();
    WebSocketNotifier::Instance()->Connect();
    QVERIFY(WaitForPushSocketCount(1));
    HomeModeProfileStm* page = app->GetProfile()->GetStream();
    page->GetChoice(1)->setCurrentIndex(2);
    QSignalSpy updates(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
    page->Save();
    QVERIFY(page->IsSaving());
    QVERIFY(WaitFor([&] { return !page->IsSaving(); }));
    Settle(500);
    QCOMPARE(ServerRecord()["stream_profile"].toString(), QStringLiteral("0,2,0,0,0,0"));
    QCOMPARE(page->GetChoice(1)->currentIndex(), 2);
    QVERIFY(!page->IsDirty());
    QVERIFY(updates.count() >= 1);
}

// The editor in the web engine with the map service's stand-in: its script draws the map
// and, dragged, calls the window's bridge, whose position is looked up and saved.
void TestHomeModePush::RealMapPageDragIsSaved()
{
    QVERIFY(Reset());
    HomeModeMapView::SetMapViewFactory({});
    QVERIFY(LoadInfo());
    editor = new GeofenceEditWin(0);
    editor->show();
    auto* map = qobject_cast<HomeModeWebMapView*>(editor->GetMapView());
    QVERIFY(map);
    QVERIFY(WaitFor([&] { return editor->GetAddressEdit()->text() == QStringLiteral("12 Harbour Row, Tarnwick 4410"); },
                    15000));
    // The page's channel opens after its map script has run; drag once it has.
    const QString drag = QStringLiteral("if (window.bridge && window.tarnDragMarker && !window.tarnDragged) {"
                                        " window.tarnDragged = true; tarnDragMarker(51.5309584, -0.1233009); }");
    QVERIFY(WaitFor(
        [&] {
            map->RunScript(drag);
            Settle(200);
            return editor->IsMoved();
        },
        30000));
    QCOMPARE(editor->GetLat(), QStringLiteral("51.5309584"));
    QVERIFY(WaitFor(
        [&] { return editor->GetAddressEdit()->text() == QStringLiteral("Station Square 1, Northfield 6001"); }));
    QCOMPARE(Server().Requests(QString(), QString(), QStringLiteral("/maps/api/js")).size(), 1);
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveGeofence")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveGeofence")).first();
    QCOMPARE(params["geo_lat"].toDouble(), 51.5309584);
    QCOMPARE(params["geo_lng"].toDouble(), -0.1233009);
    QCOMPARE(params["geo_radius"], QJsonValue(300));
    QCOMPARE(ServerRecord()["geo_lat"].toDouble(), 51.5309584);
}

void TestHomeModePush::MapServiceCertificate_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");
    QTest::newRow("the service's own certificate") << "own"
                                                   << "12 Harbour Row, Tarnwick 4410";
    QTest::newRow("none named") << ""
                                << "None";
    QTest::newRow("another certificate") << "login"
                                         << "None";
    QTest::newRow("no certificate in it") << "garbage"
                                          << "None";
}

// A map service on a port of its own, with a certificate neither the system nor the login
// knows: its look-ups are answered only when the settings name that certificate.
void TestHomeModePush::MapServiceCertificate()
{
    QFETCH(QString, setting);
    QFETCH(QString, address);
    static UlvoTestServer service(UlvoTestServer::Scheme::Https);
    static const bool started = service.Start();
    QVERIFY2(started, service.ErrorText());
    QVERIFY(Reset(OnePhone()));
    QVERIFY(service.Reset());
    QSettings settings(QStringLiteral("Ulvomark"), QStringLiteral("Tarnwatch Client"));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(service.Port());
    settings.setValue(QStringLiteral("HomeMode/MapScriptHost"), host);
    settings.setValue(QStringLiteral("HomeMode/GeocodeHost"), host);
    QByteArray value;
    if (setting == QLatin1String("own"))
        value = service.CertificatePem().toBase64();
    else if (setting == QLatin1String("login"))
        value = Server().CertificatePem().toBase64();
    else if (setting == QLatin1String("garbage"))
        value = QByteArrayLiteral("bm8gY2VydGlmaWNhdGU=");
    if (value.isEmpty())
        settings.remove(QStringLiteral("HomeMode/MapServiceCertificate"));
    else
        settings.setValue(QStringLiteral("HomeMode/MapServiceCertificate"), QString::fromLatin1(value));
    settings.sync();
    // Written behind the settings in memory, as by another program: read again.
    ReloadClientSettings();
    HomeModeMapService::ClearOverride();
    Open();
    QVERIFY(WaitFor([&] {
                return service.Requests(QString(), QString(), QStringLiteral("/maps/api/geocode/json")).size() == 1;
            }) ||
            setting != QLatin1String("own"));
    if (setting == QLatin1String("own"))
        QVERIFY(WaitFor([&] { return app->GetOverview()->GetAddress()->FullText() == address; }));
    else
        Settle(1500); // a refused look-up shows nothing: give it the time one would take
    QCOMPARE(app->GetOverview()->GetAddress()->FullText(), address);
    Start();
}

QObject* NewTestHomeModePush()
{
    return new TestHomeModePush;
}

#include "TestHomeModePush.moc"
