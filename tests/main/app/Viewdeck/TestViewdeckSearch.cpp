/*
 * Drives the search window against a test server that plays the decoders on the network. Each test
 * gets a reset server and a new controller, opens the window, and then compares what the window
 * shows with the calls the server recorded. Replies arrive asynchronously, so the tests wait for a
 * visible state before they go on, and settle for a moment where they must prove that no further
 * call comes.
 */
#include "UlvoTestServer.h"
#include "VdTestFixtures.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/VdSearchWindow.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace VdTest;

namespace {
QString Text(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

class TestViewdeckSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pollsFromTheOffsetSoFar();
    void refusalOrder_data();
    void refusalOrder();
    void nothingFoundShowsTheHintAfterTheSearch();
    void failedStartRestoresSearch();
    void closingStopsTheSearch();

private:
    VdSearchWindow* Open(const QJsonArray& found);
    // The window is given this as a raw pointer, so the controller has to outlive it.
    std::unique_ptr<ViewdeckController> Controller;
    // A closed window can delete itself, as closingStopsTheSearch() shows. QPointer then turns
    // null, so the delete in cleanup() does nothing instead of freeing the window twice.
    QPointer<VdSearchWindow> Window;
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

void TestViewdeckSearch::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestViewdeckSearch::init()
{
    SetServerMinimums();
    // Tests compare exact call counts, such as one "Stop", so calls left from an earlier test
    // would break them.
    QVERIFY(StoreTest::Server().Reset());
    Controller.reset(new ViewdeckController(nullptr));
    FillController(*Controller);
}

void TestViewdeckSearch::cleanup()
{
    CloseBoxes();
    // The order matters: the tester watches the window's model and goes first, then the window,
    // and last the controller that the window points to.
    Tester.reset();
    delete Window.data();
    Controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The closing window's "Stop" lands before the next test's server reset.
    StoreTest::Settle(200);
    GlobalStore::GetTqInfo()->SetInfo({});
}

VdSearchWindow* TestViewdeckSearch::Open(const QJsonArray& found)
{
    // A null return makes the caller's QVERIFY fail, so a test stops before it touches a window
    // that was never made.
    if (!ServeDecoders(SiteDecoders(), found))
        return nullptr;
    Window = new VdSearchWindow(Controller.get());
    Tester.reset(
        new QAbstractItemModelTester(Window->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    Window->show();
    return Window.data();
}

void TestViewdeckSearch::pollsFromTheOffsetSoFar()
{
    QVERIFY(Open(LanDecoders()));
    QPushButton* search = Window->GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH);
    QVERIFY(!search->isEnabled());
    // The first poll follows the start at once; the server finds one more per poll.
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetOffset() == 1; }));
    QVERIFY(Window->GetPollTimer()->isActive());
    QCOMPARE(Window->GetPollTimer()->interval(), 3000);
    // The slot is called directly to spare the test the three-second timer. Each wait lets the
    // reply move the offset before the next poll sends it: 0 brings the offset to 1, 1 to 2, and 2
    // to 3.
    Window->SlotPollingSearchResult();
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetOffset() == 2; }));
    Window->SlotPollingSearchResult();
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetOffset() == 3; }));
    QList<int> offsets;
    for (const QJsonValue& params : Params(kSearchApi, "InfoGet"))
        offsets << params.toObject()["offset"].toInt();
    QCOMPARE(offsets, (QList<int>{0, 1, 2}));
    QCOMPARE(Window->GetModel()->rowCount(), 3);
    QCOMPARE(Window->GetModel()->item(1, VdSearchWindow::COL_LOCK)->text(), QStringLiteral("1"));
    // The stop ends the polls and gives Search back.
    Window->SlotStopVdSearch();
    QVERIFY(StoreTest::WaitFor([&] { return search->isEnabled(); }));
    QVERIFY(!Window->GetPollTimer()->isActive());
    QCOMPARE(Count(kSearchApi, "Stop"), 1);
    // A new search starts again from nothing.
    search->click();
    // Checked without waiting, so the click itself must clear the old rows, not the first reply.
    QCOMPARE(Window->GetModel()->rowCount(), 0);
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetOffset() == 1; }));
    QCOMPARE(Params(kSearchApi, "InfoGet").last().toObject()["offset"].toInt(), 0);
}

void TestViewdeckSearch::refusalOrder_data()
{
    QTest::addColumn<QJsonObject>("found");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("grey");
    const QJsonObject good{{"name", "Good"},
                           {"ip", "10.0.0.60"},
                           {"platform", "RK620"},
                           {"version", "1.3.0-3120"},
                           {"macAddr", "00:11:32:00:09:60"}};
    // Copies the good decoder and overwrites or adds only the named keys, so a row's refusal can
    // come from nothing but its changes.
    auto with = [&good](std::initializer_list<QPair<QString, QJsonValue>> changes) {
        QJsonObject out = good;
        for (const auto& change : changes)
            out[change.first] = change.second;
        return out;
    };
    QTest::newRow("can be added") << good << QString() << false;
    // Each later reason is hidden by an earlier one.
    QTest::newRow("old model, also locked")
        << with({{"platform", "RK15"}, {"lock", true}}) << Text("viewdeck_incompatible_model") << true;
    // The rows fix the order of the reasons: model, version, already added, locked. This decoder
    // is both too old and registered, and the version text wins.
    QTest::newRow("old firmware of a registered decoder")
        << with({{"version", "1.0.0-2999"}, {"macAddr", "00:11:32:00:00:03"}}) << Text("viewdeck_incompatible_version")
        << true;
    // Gives the same text as the row above but stays un-grey, so greying can't be derived from the
    // tooltip alone.
    QTest::newRow("needs a newer server: not grey, still refused")
        << with({{"tqMinVer", "99.0.0-99999"}}) << Text("viewdeck_incompatible_version") << false;
    QTest::newRow("registered and locked")
        << with({{"macAddr", "00:11:32:00:00:03"}, {"lock", true}}) << Text("viewdeck_vd_has_been_added") << true;
    QTest::newRow("locked") << with({{"lock", true}}) << Text("viewdeck_vd_has_been_locked") << true;
}

void TestViewdeckSearch::refusalOrder()
{
    QFETCH(QJsonObject, found);
    QFETCH(QString, refusal);
    QFETCH(bool, grey);
    QVERIFY(Open(QJsonArray{found}));
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetModel()->rowCount() == 1; }));
    QCOMPARE(Window->GetModel()->item(0, VdSearchWindow::COL_NAME)->toolTip(), refusal);
    QCOMPARE(Window->GetModel()->item(0, VdSearchWindow::COL_MODEL)->toolTip(), refusal);
    auto* delegate = qobject_cast<VdSearchDelegate*>(Window->GetTable()->itemDelegate());
    QVERIFY(delegate);
    // The delegate works on indexes of the table's own model, so the index is taken from there and
    // not from GetModel(). With a single decoder, row 0 is the same one in both.
    QCOMPARE(delegate->IsGreyRow(Window->GetTable()->model()->index(0, VdSearchWindow::COL_NAME)), grey);
    // A spy records only what is emitted after it is created, so it must exist before the
    // selection.
    QSignalSpy chosen(Window.data(), &VdSearchWindow::SigVdSelected);
    Window->GetTable()->selectRow(0);
    Window->SlotVdSelected();
    if (refusal.isEmpty()) {
        QCOMPARE(chosen.count(), 1);
        const VD_INFO info = chosen.first().first().value<VD_INFO>();
        // The search result's "macAddr" arrives under the key "mac" in the emitted info.
        QCOMPARE(info.value("mac").toString(), found["macAddr"].toString());
        QCOMPARE(info.value("dns").toString(), QString());
        // The window may be hidden or already deleted by now. The null check has to come first, or
        // the second test would go through a null pointer.
        QVERIFY(StoreTest::WaitFor([&] { return Window.isNull() || !Window->isVisible(); }));
    } else {
        QCOMPARE(chosen.count(), 0);
        // Comparing whole lists also proves that exactly one box appeared.
        QCOMPARE(WaitForBoxes(), QStringList{refusal});
        QVERIFY(Window->isVisible());
    }
}

void TestViewdeckSearch::nothingFoundShowsTheHintAfterTheSearch()
{
    QVERIFY(Open(QJsonArray()));
    QVERIFY(StoreTest::WaitFor([&] { return Count(kSearchApi, "InfoGet") == 1; }));
    // A poll that finds nothing doesn't end the search, so the hint must stay hidden until the
    // stop.
    QVERIFY(!Window->IsHintShown());
    Window->SlotStopVdSearch();
    QVERIFY(StoreTest::WaitFor([&] { return Window->IsHintShown(); }));
}

void TestViewdeckSearch::failedStartRestoresSearch()
{
    QVERIFY(ServeDecoders());
    QVERIFY(StoreTest::Server().Script(QJsonObject{{"api", kSearchApi}, {"method", "Start"}, {"error_code", 105}}));
    // Built here and not through Open(), so that the scripted error is in place after
    // ServeDecoders() and before the window exists. Tester stays empty in this test.
    Window = new VdSearchWindow(Controller.get());
    Window->show();
    QPushButton* search = Window->GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH);
    QVERIFY(StoreTest::WaitFor([&] { return search->isEnabled(); }));
    QVERIFY(!WaitForBoxes().isEmpty());
    QVERIFY(!Window->GetPollTimer()->isActive());
    // A count of 0 read at once would prove little, so a stray poll is given time to reach the
    // server.
    StoreTest::Settle(200);
    QCOMPARE(Count(kSearchApi, "InfoGet"), 0);
}

void TestViewdeckSearch::closingStopsTheSearch()
{
    QVERIFY(Open(LanDecoders()));
    QVERIFY(StoreTest::WaitFor([&] { return Window->GetOffset() == 1; }));
    Window->close();
    // Delivers the pending deletion now, because a deferred delete otherwise waits for the event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Window.isNull());
    QVERIFY(StoreTest::WaitFor([] { return Count(kSearchApi, "Stop") == 1; }));
    // Leaves time for a second "Stop", so the count below shows that closing and destroying the
    // window send just one between them.
    StoreTest::Settle(200);
    QCOMPARE(Count(kSearchApi, "Stop"), 1);
}

QObject* NewTestViewdeckSearch()
{
    return new TestViewdeckSearch;
}

#include "TestViewdeckSearch.moc"
