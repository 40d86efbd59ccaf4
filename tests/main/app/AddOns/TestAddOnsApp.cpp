/*
 * Runs the Add-ons window against the stateful test server and checks its tabs, refreshes, update
 * runs and help pages. The site, model and CMS mode are set before a window is built, because the
 * window picks its tabs from them at construction. Replies arrive through the event loop, so
 * results are awaited with the QTRY macros. The server's recorded calls show what was sent;
 * signals, masks and message boxes show what the window made of the answers.
 */
#include "AddOnsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/AddOns/AddOnsContentWidget.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"
#include "main/app/AddOns/AddOnsWidget.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace AddOnsTest;

namespace {
// Walks the stack by index, so the list gives the tab order as well as the set of tabs. A page of
// another class is passed over by the cast.
QList<int> TabServices(AddOnsWidget& window)
{
    QList<int> ids;
    QStackedWidget* stack = window.GetTabs()->GetStack();
    for (int i = 0; i < stack->count(); ++i)
        if (auto* page = qobject_cast<AddOnsContentWidget*>(stack->widget(i)))
            ids << page->GetServiceId();
    return ids;
}

// Also true for a window without pages, so it says something only where tabs are known to exist.
bool AllRefreshed(AddOnsWidget& window)
{
    for (AddOnsContentWidget* page : window.GetPages())
        if (!page->IsRefreshed())
            return false;
    return true;
}
} // namespace

class TestAddOnsApp : public QObject
{
    Q_OBJECT
private slots:
    // If the server does not start, initTestCase fails and QtTest runs none of the other tests.
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    // QtTest calls this before every data row, not just once for each function, so a row never
    // begins with the model or CMS mode of the row before.
    void init()
    {
        QVERIFY(ResetSite());
        SetServer(QStringLiteral("TW-1600"), 0);
    }
    // Runs after a failed check too. Open boxes and the global stores outlive the test function
    // and would otherwise reach the next test.
    void cleanup()
    {
        CloseBoxes();
        SetServer(QString(), 0);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("cmsMode");
        // Service ids in tab order. Service 6 leads when the model name contains "NVR" in either
        // case, and CMS mode 3 drops 3, 4 and 5, so "NVR-4" in mode 3 is left with 6, 1, 2, 7.
        QTest::addColumn<QList<int>>("services");
        QTest::newRow("recorder") << "TW-1600" << 0 << QList<int>{1, 2, 3, 4, 5, 7};
        QTest::newRow("nvr model") << "TW-NVR216" << 0 << QList<int>{6, 1, 2, 3, 4, 5, 7};
        QTest::newRow("nvr in lower case") << "tw-nvr8" << 0 << QList<int>{6, 1, 2, 3, 4, 5, 7};
        QTest::newRow("cms mode 3") << "TW-1600" << 3 << QList<int>{1, 2, 7};
        QTest::newRow("cms mode 3 on an nvr") << "NVR-4" << 3 << QList<int>{6, 1, 2, 7};
        QTest::newRow("cms mode 1 keeps all") << "TW-1600" << 1 << QList<int>{1, 2, 3, 4, 5, 7};
    }
    void tabOrder()
    {
        QFETCH(QString, model);
        QFETCH(int, cmsMode);
        QFETCH(QList<int>, services);
        SetServer(model, cmsMode);
        // Written with parentheses only, this would declare a function, hence the braces.
        AddOnsWidget window{Json::Value()};
        QCOMPARE(TabServices(window), services);
        QCOMPARE(window.minimumSize(), QSize(800, 494));
        AddOnsContentWidget* first = window.GetPage(services.first());
        QWidget* button = window.GetTabs()->GetTabBtn(first);
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("AddOnsTabButton"));
        // GetPage returns null for a service without a tab, so callers have to check the result.
        QCOMPARE(window.GetPage(6) != nullptr, services.contains(6));
        // A service without a tab is ignored.
        window.SlotUpdateAvailable(cmsMode == 3 ? 3 : 0, true);
    }

    // One GetUpdateInfo v2 at a time: a second refresh while the first is out sends nothing;
    // the reply sets the badge and enables the refresh button again.
    void updateCountOneAtATime()
    {
        AddOnsWidget window{Json::Value()};
        QSignalSpy badge(&window, &UlvoAppWindow::SigSetBadgeNum);
        window.SlotDoRefresh();
        // The event loop is not run between these two lines, so the button has to be off as soon
        // as the request is out.
        QVERIFY(!window.GetRefreshButton()->isEnabled());
        window.SlotDoRefresh();
        QTRY_COMPARE(badge.size(), 1);
        QCOMPARE(badge[0][0].toInt(), AddOnsWidget::APP_TYPE);
        QCOMPARE(badge[0][1].toInt(), 1);
        QVERIFY(window.GetRefreshButton()->isEnabled());
        QVERIFY(!window.IsUpdateInfoPending());
        // The count also covers the constructor: building the window must not send a GetUpdateInfo
        // of its own.
        const QJsonArray calls = Calls("GetUpdateInfo");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].toObject()["version"].toInt(), 2);
        QCOMPARE(calls[0].toObject()["params"].toObject()["blRefresh"].toBool(), true);
        // Activate asks with blRefresh false, where the refresh slot sent true. The second badge
        // is awaited first, so that the record at index 1 exists when it is read.
        window.Activate();
        QTRY_COMPARE(badge.size(), 2);
        QCOMPARE(Calls("GetUpdateInfo")[1].toObject()["params"].toObject()["blRefresh"].toBool(), false);
    }

    // The pages' CheckUpdateInfo marks the tab with an update; the window unmasks once loaded.
    void updateIndicatorAndUnmask()
    {
        AddOnsWidget window{Json::Value()};
        window.resize(900, 600);
        window.show();
        QVERIFY(window.IsMasked());
        // The mask is awaited on its own, since it need not fall in the same event as the last
        // page's refresh.
        QTRY_VERIFY(AllRefreshed(window));
        QTRY_VERIFY(!window.IsMasked());
        // The property is read by name; an unknown name would give an empty string and fail the
        // comparison below.
        const QString rigbook = window.GetTabs()
                                    ->GetTabBtn(window.GetPage(ADDONS_RIGBOOK))
                                    ->property("UlvoTabButtonIndicatorProperty")
                                    .toString();
        QCOMPARE(rigbook, QStringLiteral("UlvoTabButtonIndicatorRightIcon"));
        const QString cms = window.GetTabs()
                                ->GetTabBtn(window.GetPage(ADDONS_CMS))
                                ->property("UlvoTabButtonIndicatorProperty")
                                .toString();
        QCOMPARE(cms, QStringLiteral("UlvoTabButtonIndicatorNoIcon"));
        // TW-1600 outside CMS has the six tabs 1, 2, 3, 4, 5 and 7, and each asks once. Showing
        // the loaded auto-update state must not send it back as a change.
        QCOMPARE(Calls("GetInfo").size(), 6);
        QVERIFY(Calls("SetAutoUpdate").isEmpty());
    }

    // A Rigbook update on the logged-in server shows "Updating..." and restarts the client,
    // on success and on failure alike; another package masks the window and refreshes.
    void startUpdate_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<int>("hbId");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("rigbook restarts") << 1 << 0 << false << true;
        QTest::newRow("failed rigbook restarts too") << 1 << 0 << true << true;
        QTest::newRow("other package refreshes") << 3 << 0 << false << false;
        // The same service as in the first row; only the server differs, so the restart depends on
        // both.
        QTest::newRow("rigbook of a recording server refreshes") << 1 << 2 << false << false;
    }
    void startUpdate()
    {
        QFETCH(int, service);
        QFETCH(int, hbId);
        QFETCH(bool, fail);
        QFETCH(bool, restarts);
        Json::Value launch(Json::objectValue);
        // For 0 the key is left out altogether, which also checks that a launch value without HbId
        // yields 0.
        if (hbId != 0)
            launch["HbId"] = hbId;
        if (fail)
            QVERIFY(SetSite(QJsonObject{{"fail", QJsonObject{{"Update", 1}}}}));
        int restartCount = 0;
        // The QPointer turns null if the window is destroyed along the way, and the delete at the
        // end then does nothing.
        QPointer<AddOnsWidget> window = new AddOnsWidget(launch);
        // Puts a counter in place of the client restart, so the test process lives on. It has to
        // be set before the update starts.
        window->SetRestartHandler([&restartCount] { ++restartCount; });
        window->resize(900, 600);
        window->show();
        QCOMPARE(window->GetHbId(), hbId);
        // The first load must be finished before the requests are counted, or a late GetUpdateInfo
        // of that load would pass for the refresh after the update.
        QTRY_VERIFY(AllRefreshed(*window));
        QTRY_VERIFY(!window->IsUpdateInfoPending());
        QSignalSpy forceClose(window.data(), &UlvoAppWindow::SigForceClose);
        const int counts = Calls("GetUpdateInfo").size();
        window->SlotStartUpdate(service, QString());
        // The box may open a little later and is awaited, while the mask has to be on by the time
        // SlotStartUpdate returns.
        if (restarts)
            QTRY_VERIFY(!Boxes().isEmpty());
        else
            QVERIFY(window->IsMasked());
        QTRY_COMPARE(Calls("Update").size(), 1);
        // A recording server's call travels inside the central server's wrapper.
        const QJsonObject record = Calls("Update")[0].toObject();
        const QJsonObject inner = record["inner"].toObject();
        QCOMPARE(inner.isEmpty(), hbId == 0);
        if (hbId != 0)
            QCOMPARE(inner["hbId"].toVariant().toInt(), hbId);
        // A direct call has its params at the top of the record, a wrapped one inside "inner".
        const QJsonObject params = (hbId == 0 ? record : inner)["params"].toObject();
        QCOMPARE(params["service"].toInt(), service);
        QCOMPARE(params["filePath"].toString(), QString());
        if (restarts) {
            QTRY_COMPARE(restartCount, 1);
            QCOMPARE(forceClose.size(), 1);
            QTRY_VERIFY(Boxes().isEmpty());
        } else {
            // One request above the earlier count is the refresh after the update. Waiting for it
            // gives the zero below its meaning, as a restart would have had its chance by then.
            QTRY_COMPARE(Calls("GetUpdateInfo").size(), counts + 1);
            QCOMPARE(restartCount, 0);
        }
        delete window;
    }

    void helpPages_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("page");
        QTest::newRow("local display") << 6 << "ULVO.TQ.App.AddOns.Instance:local_display.html";
        QTest::newRow("rigbook") << 1 << "ULVO.TQ.App.AddOns.Instance:rigbook.html";
        // Compared with the locator's own answer and not a literal, so a page renamed there does
        // not break this row.
        QTest::newRow("door controller") << 5 << GetHelpPageId(17, QString());
        QTest::newRow("cms takes the app's page") << 2 << "ULVO.TQ.App.AddOns.Instance";
    }
    void helpPages()
    {
        QFETCH(int, service);
        QFETCH(QString, page);
        QCOMPARE(GetAddOnsHelpPage(service), page);
    }
};

// The class has no header, so other files get it as a plain QObject from here. It has no parent
// and belongs to the caller.
QObject* NewTestAddOnsApp()
{
    return new TestAddOnsApp;
}

#include "TestAddOnsApp.moc"
