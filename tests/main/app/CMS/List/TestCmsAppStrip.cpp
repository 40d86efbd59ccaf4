/*
 * Drives the app icon strip against a local HTTP test server: a test sets up the answer to the
 * add-on list request, puts server rows in a plain item model and hands their indexes to
 * UpdateForSelection. Show wraps that call and runs the event loop until the strip has settled, so
 * the checks after it read a final state. The HTTP server and the model are shared by the tests
 * and emptied by init, while each strip is a local of its test. The login and the app factory
 * check from initTestCase hold for the whole run.
 */
#include "UlvoTestServer.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/CMS/List/CMSLiveviewSettingsWin.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"
#include "lib/Text/TextLookup.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kAddOnsApi = "ULVO.Tarnwatch.AddOns";

// Polls done() between event loop turns of at most 20 ms, because replies are handled only while
// events run. A condition that already holds returns without running a turn.
bool WaitForStrip(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met in the very last turn before the deadline still counts
    // as success.
    return done();
}

// The item has no parent: it belongs to the caller until Model.appendRow takes it over. By default
// the row is in no failover and has pair id -1.
QStandardItem* ServerRow(int id, int status, int busy, int failoverStatus = 0, int pairId = -1)
{
    auto* item = new QStandardItem;
    item->setData(id, CMS_ROLE_ID);
    item->setData(status, CMS_ROLE_STATUS);
    item->setData(busy, CMS_ROLE_STATUS_FLAGS);
    item->setData(failoverStatus, CMS_ROLE_FAILOVER_STATUS);
    item->setData(pairId, CMS_ROLE_FAILOVER_PAIR_ID);
    item->setData(QStringLiteral("Server %1").arg(id), CMS_ROLE_NAME);
    return item;
}
} // namespace

class TestCmsAppStrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void IconsFollowServer_data();
    void IconsFollowServer();
    void SeveralRowsShowHint();
    void OnlyShownServersReplyCounts();
    void FailedListKeepsBaseApps();
    void LiveViewOpensSettingsWindow();
    void OnlyAppsWithAWindowShow();
    void AppsShareARowWhenTheirTitlesFit_data();
    void AppsShareARowWhenTheirTitlesFit();

private:
    void UseAddOns(const QJsonObject& addons, const QJsonObject& delays = {});
    // Selects the model's row and waits for the add-on answer.
    bool Show(CMSAppIconListWidget& strip, const QModelIndex& index, bool force = true);

    // Listens on one port for the whole run, the port the login of initTestCase points to.
    UlvoTestServer Http;
    // Outlives the strips, which are locals of the tests, so init never clears rows under a living
    // strip.
    QStandardItemModel Model;
};

void TestCmsAppStrip::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // Needs the port of the running server, so Start() has to come first.
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-strip-session"));
    // An administrator of a client without the Action Rule and Audio Pattern windows.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    // The check is global: types 14 and 16 count as having no window in every test of this class,
    // which OnlyAppsWithAWindowShow relies on.
    SetAppFactoryCheck([](int type) { return type != 14 && type != 16; });
}

void TestCmsAppStrip::cleanupTestCase()
{
    // Takes the global check back, so tests run later in the same process do not inherit it.
    SetAppFactoryCheck(nullptr);
}

// QtTest calls this before each test function and again before each data row, so request counts
// and model rows never carry over.
void TestCmsAppStrip::init()
{
    QVERIFY(Http.Reset());
    Model.clear();
}

// addons maps a server id, written as a string key, to the service numbers it runs; delays maps
// the same kind of key to milliseconds. A failed QVERIFY here marks the test as failed but returns
// from this helper only.
void TestCmsAppStrip::UseAddOns(const QJsonObject& addons, const QJsonObject& delays)
{
    QVERIFY(Http.AddFixture(QJsonObject{{"api", kAddOnsApi},
                                        {"method", "List"},
                                        {"version", 1},
                                        {"handler", "cms_addons"},
                                        {"addons", addons},
                                        {"delays", delays}}));
}

// With force false the index must name another server than the one shown: for the same idle server
// nothing is asked, and the wait would run into its timeout and return false.
bool TestCmsAppStrip::Show(CMSAppIconListWidget& strip, const QModelIndex& index, bool force)
{
    // Taken before the selection, so requests recorded earlier in the test do not satisfy the
    // wait.
    const int before = Http.Requests(kAddOnsApi, "List").size();
    strip.UpdateForSelection({index}, force);
    return WaitForStrip([&] {
        // A recorded request only proves that the strip asked; the hidden mask shows that the
        // answer was handled. Icon 15 shows even after a refused list, so it can be awaited in
        // every case.
        return Http.Requests(kAddOnsApi, "List").size() > before && strip.GetLoadingWidget()->isHidden() &&
               !strip.GetIcon(15)->isHidden();
    });
}

// Service 5 brings icon 17 and service 3 brings icon 12; 2, 4 and 9 bring neither.
void TestCmsAppStrip::IconsFollowServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("busy");
    QTest::addColumn<QJsonArray>("services");
    QTest::addColumn<bool>("door");
    QTest::addColumn<bool>("viewdeck");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no add-ons") << 0 << 0 << QJsonArray{} << false << false << true;
    QTest::newRow("door access") << 0 << 0 << QJsonArray{5} << true << false << true;
    QTest::newRow("video wall") << 0 << 0 << QJsonArray{3} << false << true << true;
    QTest::newRow("other add-ons only") << 0 << 0 << QJsonArray{2, 4, 9} << false << false << true;
    // Busy state and add-ons are independent: icon 17 is still shown for service 5, only dimmed.
    QTest::newRow("busy server dimmed") << 0 << 8 << QJsonArray{5} << true << false << false;
    QTest::newRow("abnormal server dimmed") << 2 << 0 << QJsonArray{} << false << false << false;
}

void TestCmsAppStrip::IconsFollowServer()
{
    QFETCH(int, status);
    QFETCH(int, busy);
    QFETCH(QJsonArray, services);
    QFETCH(bool, door);
    QFETCH(bool, viewdeck);
    QFETCH(bool, enabled);
    UseAddOns(QJsonObject{{"7", services}});
    Model.appendRow(ServerRow(7, status, busy));
    CMSAppIconListWidget strip(nullptr);
    strip.resize(800, 200);
    strip.show();
    QVERIFY(Show(strip, Model.index(0, 0)));
    QCOMPARE(Http.Requests(kAddOnsApi, "List").last().toObject()["inner"].toObject()["hbId"].toInt(), 7);
    QCOMPARE(strip.GetServerId(), 7);
    QCOMPARE(!strip.GetIcon(17)->isHidden(), door);
    QCOMPARE(!strip.GetIcon(12)->isHidden(), viewdeck);
    QVERIFY(!strip.GetIcon(1)->isHidden());
    QCOMPARE(strip.GetIcon(9)->isEnabled(), enabled);
    QCOMPARE(strip.GetEffect(9)->isEnabled(), !enabled);
    // The opacity is 0.6 for dimmed and normal icons alike. Dimming is switched by enabling the
    // effect, since a disabled graphics effect draws its source unchanged.
    QCOMPARE(strip.GetEffect(9)->opacity(), 0.6);
}

void TestCmsAppStrip::SeveralRowsShowHint()
{
    Model.appendRow(ServerRow(7, 0, 0));
    Model.appendRow(ServerRow(8, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    // Shown first, so that isHidden() below proves the selection hid the strip.
    strip.show();
    QSignalSpy empty(&strip, &CMSAppIconListWidget::SigShowEmptyStyle);
    strip.UpdateForSelection({Model.index(0, 0), Model.index(1, 0)}, true);
    QVERIFY(strip.isHidden());
    QCOMPARE(empty.last().at(0).toBool(), true);
    QVERIFY(Http.Requests(kAddOnsApi, "List").isEmpty());
}

// A slow answer for the server selected before must not show its apps on the server
// selected now.
void TestCmsAppStrip::OnlyShownServersReplyCounts()
{
    // Server 7 has both add-ons but answers 500 ms late; server 8 has none and answers at once.
    UseAddOns(QJsonObject{{"7", QJsonArray{5, 3}}, {"8", QJsonArray{}}}, QJsonObject{{"7", 500}});
    Model.appendRow(ServerRow(7, 0, 0));
    Model.appendRow(ServerRow(8, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    strip.resize(800, 200);
    strip.show();
    // Not awaited on purpose: the request for 7 must still be open when 8 is selected.
    strip.UpdateForSelection({Model.index(0, 0)}, false);
    QVERIFY(Show(strip, Model.index(1, 0), false));
    // Longer than the 500 ms delay, so the late answer has had its chance to do harm.
    QTest::qWait(800);
    QCOMPARE(strip.GetServerId(), 8);
    QVERIFY(strip.GetIcon(17)->isHidden());
    QVERIFY(strip.GetIcon(12)->isHidden());

    // The same server again, not forced and not busy: nothing is asked.
    const int asked = Http.Requests(kAddOnsApi, "List").size();
    strip.UpdateForSelection({Model.index(1, 0)}, false);
    QTest::qWait(100);
    QCOMPARE(Http.Requests(kAddOnsApi, "List").size(), asked);
}

void TestCmsAppStrip::FailedListKeepsBaseApps()
{
    // A refused list must still end the loading state; only the add-on icons are missing then.
    QVERIFY(Http.Script(QJsonObject{{"api", kAddOnsApi}, {"method", "List"}, {"error_code", 105}}));
    Model.appendRow(ServerRow(7, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    strip.show();
    QVERIFY(Show(strip, Model.index(0, 0)));
    QVERIFY(strip.GetIcon(17)->isHidden());
    QVERIFY(!strip.GetIcon(6)->isHidden());
}

void TestCmsAppStrip::LiveViewOpensSettingsWindow()
{
    UseAddOns(QJsonObject{});
    Model.appendRow(ServerRow(7, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    strip.show();
    QVERIFY(Show(strip, Model.index(0, 0)));
    strip.GetIcon(1)->click();
    CMSLiveviewSettingsWin* win = nullptr;
    // The click hands back no pointer, so the window is searched among all widgets of the
    // application.
    QVERIFY(WaitForStrip([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* found = qobject_cast<CMSLiveviewSettingsWin*>(w))
                win = found;
        return win != nullptr;
    }));
    QCOMPARE(win->GetHbId(), 7);
    win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An icon whose app has no window here would open nothing: Action Rule and Audio Pattern
// stay hidden, whatever the server runs.
void TestCmsAppStrip::OnlyAppsWithAWindowShow()
{
    UseAddOns(QJsonObject{{"7", QJsonArray{5, 3}}});
    Model.appendRow(ServerRow(7, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    strip.resize(1200, 200);
    strip.show();
    QVERIFY(Show(strip, Model.index(0, 0)));
    for (int type : {15, 9, 6, 7, 18, 12, 17, 1, 25})
        QVERIFY2(!strip.GetIcon(type)->isHidden(), qPrintable(QString::number(type)));
    QVERIFY(strip.GetIcon(14)->isHidden());
    QVERIFY(strip.GetIcon(16)->isHidden());
}

void TestCmsAppStrip::AppsShareARowWhenTheirTitlesFit_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fullCells");
    // The room past what the icons need: in full cells, or each narrowed to its title.
    QTest::newRow("room for full cells") << 0 << 1 << true;
    // One pixel more than the narrowed titles need: the icons fit in one row only if cells shrink.
    QTest::newRow("room for the titles only") << 1 << 1 << false;
    // After wrapping, each row has room for full cells again, hence fullCells is true although the
    // width is measured from the titles.
    QTest::newRow("less room than the titles need") << -30 << 2 << true;
}

// Nine apps of a server (door access and video wall included): one row wherever their titles
// fit, however long the longest one is; wrapped only where even the narrowed titles do not.
void TestCmsAppStrip::AppsShareARowWhenTheirTitlesFit()
{
    QFETCH(int, room);
    QFETCH(int, rows);
    QFETCH(bool, fullCells);
    UseAddOns(QJsonObject{{"7", QJsonArray{5, 3}}});
    Model.appendRow(ServerRow(7, 0, 0));
    CMSAppIconListWidget strip(nullptr);
    // Wide enough to load all icons before the width under test is set.
    strip.resize(1600, 200);
    strip.show();
    QVERIFY(Show(strip, Model.index(0, 0)));
    QList<CMSAppIcon*> shown;
    int titles = 0;
    for (int type : {15, 9, 6, 7, 18, 12, 17, 1, 25}) {
        CMSAppIcon* icon = strip.GetIcon(type);
        QVERIFY2(!icon->isHidden(), qPrintable(QString::number(type)));
        shown << icon;
        // A title wider than a full cell counts as kWidth only, because it can break over two
        // lines.
        titles += qMin(icon->NarrowestCellWidth(), int(CMSAppIcon::kWidth));
    }
    const QMargins margins = strip.layout()->contentsMargins();
    // Room 0 gives nine full cells, 1 gives the titles plus one pixel, and -30 the titles less 30;
    // the sign of room tells the two fullCells cases apart.
    const int needed = fullCells && room >= 0 ? int(shown.size()) * CMSAppIcon::kWidth : titles;
    strip.resize(margins.left() + needed + room + margins.right(), 200);
    QCOMPARE(strip.GetRowCount(), rows);
    // Applies the pending layout now, so that y() and geometry() below belong to the new width.
    strip.layout()->activate();
    QSet<int> lines;
    int narrowed = 0;
    for (CMSAppIcon* icon : shown) {
        // Icons of one row share their y, so the number of different values is the number of rows.
        lines.insert(icon->y());
        QVERIFY2(strip.rect().contains(icon->geometry()), qPrintable(icon->GetTitle()));
        narrowed += icon->width() < CMSAppIcon::kWidth ? 1 : 0;
        const TwoLineLabel* title = icon->GetTitleLabel();
        // Joined and simplified, so the place of the line break does not matter but a cut or
        // elided title fails.
        QCOMPARE(QString(title->GetLine1()->text() + QLatin1Char(' ') + title->GetLine2()->text()).simplified(),
                 GetText(icon->GetStringId()).simplified());
    }
    QCOMPARE(lines.size(), rows);
    QCOMPARE(narrowed > 0, !fullCells);
}

// The class is local to this source, so a runner gets it as a plain QObject, which it then owns.
QObject* NewTestCmsAppStrip()
{
    return new TestCmsAppStrip;
}

#include "TestCmsAppStrip.moc"
