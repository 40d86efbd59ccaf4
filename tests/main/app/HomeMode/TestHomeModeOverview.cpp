// The Home Mode app window and its overview: the switch, its texts and privilege, the
// declined switch, the geofence with its look-ups and map, against the test server.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "main/app/HomeMode/GeofenceEditWin.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeOverviewWidget.h"
#include "main/app/HomeMode/HomeModeWebMapView.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/desktop/Widgets/SwitchButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace HomeTest;

namespace {
// Opens the app window against the test server and checks its widgets and the requests the server
// logged. Reset() stores a record, then Open() builds the window and loads that record into it;
// Phones() adds the two phones that bring out the geofence, and GeocodeCount() counts the address
// look-ups. One member holds the window, and cleanup() drops it after a case. The recording map
// view is shared by the cases, so the one that needs the web engine instead has to put it back at
// its end.
QJsonObject Phones()
{
    return QJsonObject{
        {"geo_mobiles", QJsonArray{QJsonObject{{"mobile_id", 7}, {"name", "Mia <i>phone</i>"}, {"os_type", 1}},
                                   QJsonObject{{"mobile_id", 9}, {"name", "Jonas"}, {"os_type", 2}}}}};
}

// The cases compare this with absolute numbers, so look-ups of an earlier case must not be counted
// in.
int GeocodeCount()
{
    return Server().Requests(QString(), QString(), QStringLiteral("/maps/api/geocode/json")).size();
}
} // namespace

class TestHomeModeOverview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void BeforeTheFirstUpdate();
    void StatusRows_data();
    void StatusRows();
    void NoPhonesShowTheGuide();
    void PhonesShowTheGeofence();
    void LookupOnlyForAChangedPosition();
    void MapOnlyWhileShown();
    void SwitchNeedsItsPrivilege();
    void DeclinedSwitchReverts();
    void OtherServersAreIgnored();
    void BottomBarFollowsTheTab();
    void WebEngineLoadsTheMapPages();
    void SetLocationOpensTheEditor();

private:
    // Null between cases: a case builds the window before it calls Overview(), which goes through
    // this pointer unchecked.
    std::unique_ptr<HomeModeAppWidget> app;
    HomeModeOverviewWidget* Overview() { return app->GetOverview(); }
    // Shows whatever record the server holds at that moment, so Reset() comes before it.
    void Open()
    {
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        // The pages fill themselves from the update that follows a load.
        QVERIFY(LoadInfo());
    }
};

void TestHomeModeOverview::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    // Installed before a window exists, so that the map the overview creates later is one whose
    // pages can be read back.
    RecordingMapView::Install();
}

void TestHomeModeOverview::init()
{
    RecordingMapView::Made().clear();
}

void TestHomeModeOverview::cleanup()
{
    // Qt Test calls this after each data row too, passed or failed, so neither the window nor an
    // open box reaches the next run.
    app.reset();
    CloseBoxes();
}

void TestHomeModeOverview::BeforeTheFirstUpdate()
{
    QVERIFY(Reset());
    // Open() is not used here because it loads the record, and the checks below are about the
    // state before that.
    app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
    QVERIFY(!Overview()->GetSwitch()->IsOn());
    QCOMPARE(Overview()->GetReasonLabel()->text(), QStringLiteral("Disabled by"));
    QCOMPARE(Overview()->GetReason()->text(), QStringLiteral("None"));
    QCOMPARE(Overview()->GetNextTimeLabel()->text(), QStringLiteral("Enabled time"));
    QCOMPARE(Overview()->GetNextTime()->text(), QStringLiteral("--"));
    // The window was never shown, so isVisible() would be false for the stack in either case;
    // isHidden() tells whether the stack itself was hidden.
    QVERIFY(Overview()->GetGeofenceStack()->isHidden());
}

void TestHomeModeOverview::StatusRows_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("reasonLabel");
    QTest::addColumn<QString>("reasonText");
    QTest::addColumn<QString>("timeLabel");
    // While the mode is on, the next change turns it off: "Enabled by" therefore goes with
    // "Disabled time", and the off row has the two the other way round.
    QTest::newRow("on by schedule") << true << 4 << "Enabled by"
                                    << "Schedule"
                                    << "Disabled time";
    QTest::newRow("off by hand") << false << 1 << "Disabled by"
                                 << "Manual"
                                 << "Enabled time";
    // Reason 9 has no text and must come out empty, while both labels still follow the switch.
    QTest::newRow("unknown reason") << true << 9 << "Enabled by"
                                    << ""
                                    << "Disabled time";
}

void TestHomeModeOverview::StatusRows()
{
    QFETCH(bool, on);
    QFETCH(int, reason);
    QFETCH(QString, reasonLabel);
    QFETCH(QString, reasonText);
    QFETCH(QString, timeLabel);
    // The schedule is on but its next time is -1, so the time reads "--" in each row and only its
    // label changes.
    QVERIFY(Reset(
        QJsonObject{{"on", on}, {"reason", reason}, {"mode_schedule_on", true}, {"mode_schedule_next_time", -1}}));
    Open();
    QCOMPARE(Overview()->GetSwitch()->IsOn(), on);
    // The button and the overview each keep a state of their own, and both have to match the
    // record.
    QCOMPARE(Overview()->IsOn(), on);
    QCOMPARE(Overview()->GetReasonLabel()->text(), reasonLabel);
    QCOMPARE(Overview()->GetReason()->text(), reasonText);
    QCOMPARE(Overview()->GetNextTimeLabel()->text(), timeLabel);
    QCOMPARE(Overview()->GetNextTime()->text(), QStringLiteral("--"));
}

void TestHomeModeOverview::NoPhonesShowTheGuide()
{
    QVERIFY(Reset());
    Open();
    QVERIFY(!Overview()->GetGeofenceStack()->isHidden());
    // Index 0 is the guide, index 1 the geofence that PhonesShowTheGeofence() expects.
    QCOMPARE(Overview()->GetGeofenceStack()->currentIndex(), 0);
    // Gives a look-up sent by mistake the time to reach the server; without the wait, a count of 0
    // would prove little.
    Settle(200);
    QCOMPARE(GeocodeCount(), 0);
    QCOMPARE(Overview()->GetQueryCount(), 0);
}

void TestHomeModeOverview::PhonesShowTheGeofence()
{
    QJsonObject record = Phones();
    record["geo_radius"] = 300;
    // Has to show as 2 minutes: 90 / 60 is 1.5, which a plain integer division would cut down to
    // 1.
    record["geo_delay_time"] = 90;
    QVERIFY(Reset(record));
    Open();
    QCOMPARE(Overview()->GetGeofenceStack()->currentIndex(), 1);
    QCOMPARE(Overview()->GetSettingsText()->text(), QStringLiteral("Radius: 300 meters / Trigger delay: 2 minute"));
    const QString link = Overview()->GetDevicesLink()->text();
    // The angle bracket ahead of the 2 ties the match to the start of the link text, so "12
    // devices" would not pass.
    QVERIFY2(link.contains(QStringLiteral(">2 devices</a>")), qPrintable(link));
    // The stand-in names the stored position; the phone's name never becomes markup.
    QVERIFY(WaitFor(
        [&] { return Overview()->GetAddress()->FullText() == QStringLiteral("12 Harbour Row, Tarnwick 4410"); }));
    QCOMPARE(GeocodeCount(), 1);
    const QJsonObject query =
        Server().Requests(QString(), QString(), QStringLiteral("/maps/api/geocode/json")).at(0).toObject();
    // Phones() sets no position, so these coordinates are those of the record that Reset() starts
    // from, latitude first.
    QCOMPARE(query["query"].toObject()["latlng"].toString(), QStringLiteral("51.5007292,-0.1246254"));
    QCOMPARE(query["query"].toObject()["language"].toString(), QStringLiteral("en"));
    QVERIFY(!query["query"].toObject().contains(QStringLiteral("key")));
}

void TestHomeModeOverview::LookupOnlyForAChangedPosition()
{
    QVERIFY(Reset(Phones()));
    Open();
    QVERIFY(WaitFor([&] { return GeocodeCount() == 1; }));
    QVERIFY(LoadInfo());
    Settle(200);
    // The overview's own count and the server's are both checked: the first shows that no second
    // look-up was begun, the second that none arrived.
    QCOMPARE(Overview()->GetQueryCount(), 1);
    QCOMPARE(GeocodeCount(), 1);
    // The radius alone is a change.
    QJsonObject record = Phones();
    record["geo_radius"] = 400;
    // Changes the record behind the open window, which learns of it only through the LoadInfo()
    // that follows.
    QVERIFY(
        !Server().Control(QStringLiteral("homemode"), QJsonObject{{"records", QJsonObject{{"0", record}}}}).isNull());
    QVERIFY(LoadInfo());
    QVERIFY(WaitFor([&] { return GeocodeCount() == 2; }));
    QCOMPARE(Overview()->GetQueryCount(), 2);
    // A reply without a match keeps the label at "None".
    record["geo_lat"] = 10.0;
    // The radius is still 400 from the step before, so the latitude is the one difference that
    // causes the third look-up.
    QVERIFY(
        !Server().Control(QStringLiteral("homemode"), QJsonObject{{"records", QJsonObject{{"0", record}}}}).isNull());
    QVERIFY(LoadInfo());
    QVERIFY(WaitFor([&] { return GeocodeCount() == 3; }));
    // The count rises when the request arrives, before its reply is back. This wait lets the reply
    // reach the label, so that "None" is the result and not a leftover.
    Settle(300);
    QCOMPARE(Overview()->GetAddress()->FullText(), QStringLiteral("None"));
}

void TestHomeModeOverview::MapOnlyWhileShown()
{
    QVERIFY(Reset(Phones()));
    Open();
    // The map view is made when it is first asked for, not together with the overview.
    QVERIFY(!Overview()->GetMapView());
    Overview()->GetShowMapButton()->setChecked(true);
    // Setting the button and calling the slot count as one show: a single page is expected after
    // both.
    Overview()->SlotShowMap(true);
    auto* map = qobject_cast<RecordingMapView*>(Overview()->GetMapView());
    // Null here would also mean that the overview made some other kind of map view than the
    // recording one.
    QVERIFY(map);
    QCOMPARE(map->pages.size(), 1);
    QVERIFY(map->pages.first().contains(QStringLiteral("{lat: 51.5007292, lng: -0.1246254}")));
    QVERIFY(map->pages.first().contains(QStringLiteral("radius: 300")));
    // An unchanged position does not reload it; the cover comes back when it is hidden.
    QVERIFY(LoadInfo());
    Settle(100);
    QCOMPARE(map->pages.size(), 1);
    Overview()->GetShowMapButton()->setChecked(false);
    Overview()->SlotShowMap(false);
    QWidget* parent = Overview()->GetMapCover()->parentWidget();
    // Qt stacks sibling widgets in the order of the parent's children, so the last child lies on
    // top and the cover hides the map.
    QCOMPARE(parent->children().last(), static_cast<QObject*>(Overview()->GetMapCover()));
    Overview()->GetShowMapButton()->setChecked(true);
    Overview()->SlotShowMap(true);
    // The same view is used again but gets its page anew: one page from the first show and one
    // from this.
    QCOMPARE(map->pages.size(), 2);
}

void TestHomeModeOverview::SwitchNeedsItsPrivilege()
{
    QVERIFY(Reset());
    // Set before the window opens, with bit 27 alone marked as missing.
    SetMissingPrivileges(quint64(1) << 27);
    Open();
    QVERIFY(!Overview()->GetSwitch()->isEnabled());
    // The mask lives outside the window, so it is cleared for later cases too; the switch is
    // checked after a reload, when the overview updates itself.
    SetMissingPrivileges(0);
    QVERIFY(LoadInfo());
    QVERIFY(Overview()->GetSwitch()->isEnabled());
}

void TestHomeModeOverview::DeclinedSwitchReverts()
{
    QVERIFY(Reset());
    Open();
    // The store is global and not part of the window, so it is emptied and loaded again before the
    // switch is tried.
    GlobalStore::GetHomeModeInfo()->Clear();
    QVERIFY(LoadInfo());
    Overview()->GetSwitch()->SetOn(true);
    // The button is moved first and the slot called by hand, as after a click. The overview takes
    // the new state at once and asks afterwards, which is why No has something to undo.
    Overview()->SlotSwitchHomeMode(true);
    QVERIFY(Overview()->IsOn());
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    emit box->SigNoClicked();
    QVERIFY(!Overview()->IsOn());
    QVERIFY(!Overview()->GetSwitch()->IsOn());
    Settle(200);
    // After No, the server must not have seen a switch request at all.
    QCOMPARE(HomeParams(QStringLiteral("Switch")).size(), 0);
    // Yes sends it, and the reloaded record shows it.
    Overview()->SlotSwitchHomeMode(true);
    box = OpenBox();
    QVERIFY(box);
    emit box->SigYesClicked();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("Switch")).size() == 1; }));
    // QJsonValue compares the type as well, so a body with true in place of 1 would fail.
    QCOMPARE(HomeParams(QStringLiteral("Switch")).at(0)["on"], QJsonValue(1));
    QVERIFY(LoadInfo());
    QCOMPARE(Overview()->GetReason()->text(), QStringLiteral("Manual"));
    QCOMPARE(Overview()->GetReasonLabel()->text(), QStringLiteral("Enabled by"));
}

void TestHomeModeOverview::OtherServersAreIgnored()
{
    QVERIFY(Reset(QJsonObject{{"on", true}, {"reason", 4}}));
    Open();
    QCOMPARE(Overview()->GetReason()->text(), QStringLiteral("Schedule"));
    // Id 3 belongs to another server than the record shown. If the id were not compared, this
    // signal would turn the overview off.
    emit GlobalStore::GetHomeModeInfo()->SigRevertSwitch(3, false);
    QVERIFY(Overview()->IsOn());
    Overview()->SlotUpdateUi(3);
    QCOMPARE(Overview()->GetReason()->text(), QStringLiteral("Schedule"));
}

void TestHomeModeOverview::BottomBarFollowsTheTab()
{
    QVERIFY(Reset());
    Open();
    // isVisible() is true only inside a window that is shown itself, so the bar could not be
    // checked without this.
    app->show();
    UlvoBottomBar* bar = app->GetTabs()->GetBottomBar();
    QVERIFY(!bar->isVisible());
    app->GetTabs()->SlotChangePage(HomeModeAppWidget::TAB_SCHEDULE);
    QVERIFY(bar->isVisible());
    app->GetTabs()->SlotChangePage(HomeModeAppWidget::TAB_OVERVIEW);
    QVERIFY(!bar->isVisible());
    QCOMPARE(app->minimumSize(), QSize(1000, 800));
}

// The real map view: both pages load with their scripts from the stand-in over HTTPS.
void TestHomeModeOverview::WebEngineLoadsTheMapPages()
{
    QVERIFY(Reset());
    for (const char* resource : {":/HomeMode/googlemap.html", ":/HomeMode/geofence_edit.html"}) {
        // Built directly and not through the factory, so the recording view installed for the
        // other cases does not come into play.
        HomeModeWebMapView view(nullptr);
        // An empty object will do as the bridge, since loading is checked here and not calls from
        // the page.
        QObject bridge;
        view.SetBridge(&bridge);
        // Connected before SetPage(), or a quick load could finish unseen.
        QSignalSpy loaded(&view, &HomeModeMapView::SigLoadFinished);
        view.resize(720, 400);
        view.show();
        view.SetPage(FillMapPage(QString::fromLatin1(resource), QStringLiteral("51.5007292"),
                                 QStringLiteral("-0.1246254"), QStringLiteral("300")));
        // The limit is long because the web engine has to start up and fetch the scripts first.
        QVERIFY(WaitFor([&] { return loaded.count() > 0; }, 30000));
        QCOMPARE(loaded.first().first().toBool(), true);
    }
}

// Set Location opens the geofence editor over the app window, in the web engine.
void TestHomeModeOverview::SetLocationOpensTheEditor()
{
    QVERIFY(Reset());
    // Without the recording factory, the editor gets a web engine view.
    HomeModeMapView::SetMapViewFactory({});
    Open();
    app->show();
    Overview()->SlotOpenGeofenceEditWin();
    GeofenceEditWin* editor = nullptr;
    // The slot hands back no pointer, so the editor is looked for among the top-level windows.
    // Finding it is not enough, as its page may still be empty at that time.
    QVERIFY(WaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<GeofenceEditWin*>(w))
                editor = found;
        return editor && !editor->GetPageHtml().isEmpty();
    }));
    QVERIFY(editor->GetPageHtml().contains(QStringLiteral("SlotUpdateAddrByMarkDragEnd")));
    editor->close();
    Settle(300);
    // Later cases rely on the recording view again.
    RecordingMapView::Install();
}

// The class is known in this file alone; the caller gets it as a plain QObject and owns it.
QObject* NewTestHomeModeOverview()
{
    return new TestHomeModeOverview;
}

#include "TestHomeModeOverview.moc"
