// The geofence editor (typed address, marker drag, radius, delay, save) over the map
// service's stand-in, and the bound-devices window with its unbind requests.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "main/app/HomeMode/GeofenceEditWin.h"
#include "main/app/HomeMode/HomeModeBindingDevWin.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

using namespace HomeTest;

namespace {
int Geocodes(const QString& key)
{
    int count = 0;
    for (const QJsonValue& r : Server().Requests(QString(), QString(), QStringLiteral("/maps/api/geocode/json")))
        if (r.toObject()["query"].toObject().contains(key))
            ++count;
    return count;
}

QJsonObject BoundPhones()
{
    return QJsonObject{
        {"geo_mobiles",
         QJsonArray{
             QJsonObject{
                 {"mobile_id", 7}, {"name", "zed"}, {"os_type", 1}, {"lumeye_version", "3.4.1"}, {"user_name", "mia"}},
             QJsonObject{{"mobile_id", 9},
                         {"name", "Anna"},
                         {"os_type", 3},
                         {"lumeye_version", "3.3.0"},
                         {"user_name", "jonas"}}}}};
}
} // namespace

class TestHomeModeGeofence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void LoadsTheStoredGeofence();
    void WithoutRecordFillsOnArrival();
    void TypingSendsOneSearch();
    void TypedThenOkSavesTheFoundPosition();
    void UnknownAddressThenOkSendsNothing();
    void DragBringsTheAddress();
    void DragPositionMustBeANumber_data();
    void DragPositionMustBeANumber();
    void RadiusOnlyIsAChange();
    void UnknownDelayAndRadius_data();
    void UnknownDelayAndRadius();
    void UnreadableRecordSavesNothing_data();
    void UnreadableRecordSavesNothing();
    void NothingChangedCloses();
    void DevicesTable();
    void UnbindSendsTheId_data();
    void UnbindSendsTheId();
    void FailedUnbindShowsTheError();
    void OneWindowPerServer();

private:
    QPointer<GeofenceEditWin> editor;
    RecordingMapView* Map() { return qobject_cast<RecordingMapView*>(editor->GetMapView()); }
    void OpenEditor()
    {
        editor = new GeofenceEditWin(0);
        editor->show();
        QVERIFY(WaitFor([&] { return editor->IsLoaded() && Map() && !Map()->pages.isEmpty(); }));
    }
};

void TestHomeModeGeofence::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    RecordingMapView::Install();
    SetBindingDevWinOpener(&HomeModeBindingDevWin::Open);
}

void TestHomeModeGeofence::cleanup()
{
    delete editor.data();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HomeModeBindingDevWin*>(w))
            delete w;
    CloseBoxes();
}

void TestHomeModeGeofence::LoadsTheStoredGeofence()
{
    QVERIFY(Reset(QJsonObject{{"geo_radius", 200}, {"geo_delay_time", 60}}));
    QVERIFY(LoadInfo());
    OpenEditor();
    QCOMPARE(editor->size(), QSize(660, 500));
    QCOMPARE(editor->GetRadiusChoice()->currentData().toInt(), 200);
    QCOMPARE(editor->GetDelayChoice()->currentData().toInt(), 60);
    QVERIFY(Map()->pages.first().contains(QStringLiteral("{lat: 51.5007292, lng: -0.1246254}")));
    QVERIFY(Map()->bridge == editor->GetBridge());
    QVERIFY(
        WaitFor([&] { return editor->GetAddressEdit()->text() == QStringLiteral("12 Harbour Row, Tarnwick 4410"); }));
    QVERIFY(!editor->IsDirty());
}

void TestHomeModeGeofence::WithoutRecordFillsOnArrival()
{
    // A server whose record nobody asked for yet: the editor asks and fills in on arrival.
    QVERIFY(Reset());
    QVERIFY(!Server()
                 .Control(QStringLiteral("homemode"),
                          QJsonObject{{"records", QJsonObject{{"5", QJsonObject{{"geo_radius", 400}}}}}})
                 .isNull());
    QVERIFY(
        Server().Script({{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "GetInfo"}, {"delay_ms", 300}, {"count", 1}}));
    editor = new GeofenceEditWin(5);
    editor->show();
    QVERIFY(!editor->IsLoaded());
    QCOMPARE(editor->GetRadiusChoice()->currentIndex(), -1);
    QVERIFY(WaitFor([&] { return editor->IsLoaded(); }));
    QCOMPARE(editor->GetRadiusChoice()->currentData().toInt(), 400);
    QVERIFY(Map() && !Map()->pages.isEmpty() || WaitFor([&] { return !Map()->pages.isEmpty(); }));
}

void TestHomeModeGeofence::TypingSendsOneSearch()
{
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    editor->GetAddressEdit()->clear();
    for (const QChar c : QStringLiteral("quay street ")) {
        editor->GetAddressEdit()->insert(QString(c));
        Settle(30);
    }
    QVERIFY(editor->GetSearchTimer()->isActive());
    QCOMPARE(Geocodes(QStringLiteral("address")), 0);
    QVERIFY(WaitFor([&] { return editor->IsMoved(); }, 4000));
    QCOMPARE(Geocodes(QStringLiteral("address")), 1);
    QCOMPARE(editor->GetLat(), QStringLiteral("51.5081124"));
    QVERIFY(Map()->scripts.contains(QStringLiteral("updateGeoMap(51.5081124, -0.0759493)")));
    // The typed text stays.
    QCOMPARE(editor->GetAddressEdit()->text(), QStringLiteral("quay street "));
    // Emptied, the field is not legal and no search waits.
    editor->GetAddressEdit()->clear();
    QVERIFY(!editor->GetAddressEdit()->IsLegal());
    QVERIFY(!editor->GetSearchTimer()->isActive());
}

void TestHomeModeGeofence::TypedThenOkSavesTheFoundPosition()
{
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    editor->GetAddressEdit()->setText(QStringLiteral("Mill Lane"));
    // OK before the search ran: the search runs first and the save carries its position.
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveGeofence")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveGeofence")).first();
    QCOMPARE(params["geo_lat"].toDouble(), 51.5033635);
    QCOMPARE(params["geo_lng"].toDouble(), -0.1195537);
    QCOMPARE(params["geo_radius"], QJsonValue(300));
    QCOMPARE(params["geo_delay_time"], QJsonValue(120));
    QVERIFY(WaitFor([&] { return editor.isNull() || !editor->isVisible(); }));
    QCOMPARE(ServerRecord()["geo_lat"].toDouble(), 51.5033635);
}

void TestHomeModeGeofence::UnknownAddressThenOkSendsNothing()
{
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    editor->GetAddressEdit()->setText(QStringLiteral("Nowhere Road"));
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return Geocodes(QStringLiteral("address")) == 1; }));
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->IsLegal(); }));
    Settle(300);
    QCOMPARE(HomeParams(QStringLiteral("SaveGeofence")).size(), 0);
    QVERIFY(editor->isVisible());
}

void TestHomeModeGeofence::DragBringsTheAddress()
{
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    // The page calls the bridge's slot by name.
    QVERIFY(QMetaObject::invokeMethod(editor->GetBridge(), "SlotUpdateAddrByMarkDragEnd",
                                      Q_ARG(QString, QStringLiteral("51.5309584")),
                                      Q_ARG(QString, QStringLiteral("-0.1233009"))));
    QVERIFY(WaitFor(
        [&] { return editor->GetAddressEdit()->text() == QStringLiteral("Station Square 1, Northfield 6001"); }));
    QVERIFY(!editor->GetAddressEdit()->IsDirty());
    QVERIFY(editor->IsDirty());
    Settle(1200);
    QCOMPARE(Geocodes(QStringLiteral("address")), 0);
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveGeofence")).size() == 1; }));
    QCOMPARE(HomeParams(QStringLiteral("SaveGeofence")).first()["geo_lat"].toDouble(), 51.5309584);
}

void TestHomeModeGeofence::DragPositionMustBeANumber_data()
{
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lng");
    QTest::newRow("script") << "1);alert(1"
                            << "2";
    QTest::newRow("empty") << ""
                           << "2";
    QTest::newRow("latitude out of range") << "95"
                                           << "2";
}

void TestHomeModeGeofence::DragPositionMustBeANumber()
{
    QFETCH(QString, lat);
    QFETCH(QString, lng);
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    const int before = Geocodes(QStringLiteral("latlng"));
    editor->SlotUpdateAddrByMarkDragEnd(lat, lng);
    QVERIFY(!editor->IsMoved());
    QCOMPARE(editor->GetLat(), QStringLiteral("51.5007292"));
    Settle(200);
    QCOMPARE(Geocodes(QStringLiteral("latlng")), before);
}

void TestHomeModeGeofence::RadiusOnlyIsAChange()
{
    QVERIFY(Reset(QJsonObject{{"geo_radius", 100}}));
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(!editor->IsDirty());
    editor->GetRadiusChoice()->setCurrentIndex(editor->GetRadiusChoice()->findData(300));
    QVERIFY(editor->IsDirty());
    QCOMPARE(Map()->scripts.last(), QStringLiteral("updateRadius(300)"));
}

void TestHomeModeGeofence::UnknownDelayAndRadius_data()
{
    QTest::addColumn<int>("pickRadius");
    QTest::addColumn<int>("sentRadius");
    QTest::addColumn<int>("sentDelay");
    // Untouched choices send what the server stores, though it is none of them.
    QTest::newRow("both untouched") << -1 << 250 << 45;
    QTest::newRow("radius picked, delay untouched") << 300 << 300 << 45;
}

void TestHomeModeGeofence::UnknownDelayAndRadius()
{
    QFETCH(int, pickRadius);
    QVERIFY(Reset(QJsonObject{{"geo_delay_time", 45}, {"geo_radius", 250}}));
    QVERIFY(LoadInfo());
    OpenEditor();
    QCOMPARE(editor->GetDelayChoice()->currentIndex(), -1);
    QCOMPARE(editor->GetRadiusChoice()->currentIndex(), -1);
    // The page still draws the stored circle.
    QVERIFY(Map()->pages.first().contains(QStringLiteral("Number('250')")));
    if (pickRadius > 0)
        editor->GetRadiusChoice()->setCurrentIndex(editor->GetRadiusChoice()->findData(pickRadius));
    QVERIFY(QMetaObject::invokeMethod(editor->GetBridge(), "SlotUpdateAddrByMarkDragEnd",
                                      Q_ARG(QString, QStringLiteral("51.5033635")),
                                      Q_ARG(QString, QStringLiteral("-0.1195537"))));
    QVERIFY(WaitFor([&] { return editor->GetAddressEdit()->text().startsWith(QStringLiteral("3 Mill")); }));
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveGeofence")).size() == 1; }));
    const QJsonObject sent = HomeParams(QStringLiteral("SaveGeofence")).first();
    QTEST(sent["geo_radius"].toInt(), "sentRadius");
    QTEST(sent["geo_delay_time"].toInt(), "sentDelay");
    QCOMPARE(sent["geo_lat"].toDouble(), 51.5033635);
}

void TestHomeModeGeofence::UnreadableRecordSavesNothing_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::newRow("radius as text") << QJsonObject{{"geo_radius", "250"}};
    QTest::newRow("delay beyond int") << QJsonObject{{"geo_delay_time", 4294967296.0}};
    QTest::newRow("latitude as text") << QJsonObject{{"geo_lat", "51.5"}};
}

void TestHomeModeGeofence::UnreadableRecordSavesNothing()
{
    QFETCH(QJsonObject, record);
    QVERIFY(Reset(record));
    QVERIFY(LoadInfo());
    editor = new GeofenceEditWin(0);
    editor->show();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    CloseBoxes();
    QVERIFY(!editor->IsLoaded());
    QVERIFY(!editor->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->isEnabled());
    editor->GetRadiusChoice()->setCurrentIndex(editor->GetRadiusChoice()->findData(300));
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    Settle();
    QCOMPARE(HomeParams(QStringLiteral("SaveGeofence")).size(), 0);
}

void TestHomeModeGeofence::NothingChangedCloses()
{
    QVERIFY(Reset());
    QVERIFY(LoadInfo());
    OpenEditor();
    QVERIFY(WaitFor([&] { return !editor->GetAddressEdit()->text().isEmpty(); }));
    editor->SlotSave();
    QVERIFY(WaitFor([&] { return editor.isNull() || !editor->isVisible(); }));
    QCOMPARE(HomeParams(QStringLiteral("SaveGeofence")).size(), 0);
}

void TestHomeModeGeofence::DevicesTable()
{
    QVERIFY(Reset(BoundPhones()));
    QVERIFY(LoadInfo());
    auto* window = new HomeModeBindingDevWin(0);
    QAbstractItemModelTester tester(window->GetTable()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(window->size(), QSize(800, 494));
    QCOMPARE(window->GetModel()->rowCount(), 2);
    QCOMPARE(window->GetModel()->index(0, 1).data().toString(), QStringLiteral("iOS 3.4.1"));
    QCOMPARE(window->GetModel()->index(1, 1).data().toString(), QStringLiteral("Others 3.3.0"));
    QVERIFY(!window->GetUnbindButton()->isEnabled());
    QVERIFY(window->GetUnbindAllButton()->isEnabled());
    // Sorting is by the shown text without regard to case.
    window->GetTable()->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(window->GetTable()->model()->index(0, 0).data().toString(), QStringLiteral("Anna"));
    window->GetTable()->selectRow(0);
    QVERIFY(window->GetUnbindButton()->isEnabled());
    SetMissingPrivileges(quint64(1) << 28);
    window->SlotUpdateBtnStatus();
    QVERIFY(!window->GetUnbindButton()->isEnabled());
    QVERIFY(!window->GetUnbindAllButton()->isEnabled());
    SetMissingPrivileges(0);
    delete window;
}

void TestHomeModeGeofence::UnbindSendsTheId_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<int>("left");
    QTest::newRow("one") << false << "7" << 1;
    QTest::newRow("all") << true << "-1" << 0;
}

void TestHomeModeGeofence::UnbindSendsTheId()
{
    QFETCH(bool, all);
    QFETCH(QString, ids);
    QFETCH(int, left);
    QVERIFY(Reset(BoundPhones()));
    QVERIFY(LoadInfo());
    auto* window = new HomeModeBindingDevWin(0);
    window->GetTable()->selectRow(0);
    if (all)
        window->SlotConfirmUnbindAll();
    else
        window->SlotConfirmUnbind();
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    emit box->SigNoClicked();
    Settle(150);
    QCOMPARE(Params(QStringLiteral("ULVO.Tarnwatch.HomeMode.Mobile"), QStringLiteral("Unbind")).size(), 0);
    CloseBoxes();
    if (all)
        window->SlotConfirmUnbindAll();
    else
        window->SlotConfirmUnbind();
    box = OpenBox();
    QVERIFY(box);
    emit box->SigYesClicked();
    QVERIFY(WaitFor([&] {
        return Params(QStringLiteral("ULVO.Tarnwatch.HomeMode.Mobile"), QStringLiteral("Unbind")).size() == 1;
    }));
    QCOMPARE(Params(QStringLiteral("ULVO.Tarnwatch.HomeMode.Mobile"), QStringLiteral("Unbind"))
                 .first()["id_list"]
                 .toString(),
             ids);
    QVERIFY(WaitFor([&] { return window->GetModel()->rowCount() == left; }));
    delete window;
}

void TestHomeModeGeofence::FailedUnbindShowsTheError()
{
    QVERIFY(Reset(BoundPhones()));
    QVERIFY(LoadInfo());
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.HomeMode.Mobile"}, {"error_code", 105}, {"count", 1}}));
    auto* window = new HomeModeBindingDevWin(0);
    window->SlotUnbindAll();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    QCOMPARE(window->GetModel()->rowCount(), 2);
    delete window;
}

void TestHomeModeGeofence::OneWindowPerServer()
{
    QVERIFY(Reset(BoundPhones()));
    QVERIFY(LoadInfo());
    QWidget main;
    auto count = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HomeModeBindingDevWin*>(w) && w->isVisible())
                ++n;
        return n;
    };
    OpenBindingDevWin(&main, 0);
    OpenBindingDevWin(&main, 0);
    QCOMPARE(count(), 1);
    OpenBindingDevWin(&main, 3);
    QCOMPARE(count(), 2);
}

QObject* NewTestHomeModeGeofence()
{
    return new TestHomeModeGeofence;
}

#include "TestHomeModeGeofence.moc"
