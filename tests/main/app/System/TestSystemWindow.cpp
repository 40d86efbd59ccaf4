#include "UlvoTestServer.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "main/app/System/SysInfoWidget.h"
#include "main/app/System/SysNetworkWidget.h"
#include "main/app/System/SysStorageWidget.h"
#include "main/app/System/SystemWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestSystemWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.System"}, {"method", "Info"}, {"handler", "sys_info"}}));
    }

    void tabsAndTitles()
    {
        SystemWidget window{Json::Value()};
        QCOMPARE(window.GetAppType(), 11);
        QVERIFY(window.minimumWidth() >= 1100);
        QVERIFY(window.minimumHeight() >= 570);
        UlvoTabWidget* tabs = window.GetTabs();
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Information"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Storage"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Network"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Time"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Firmware Upgrade"));
        window.Retranslate();
        QCOMPARE(tabs->tabText(0), QStringLiteral("General"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Volume"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Network"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Time"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Firmware Upgrade"));
        // Neither tab has changes of its own: switching never asks.
        QVERIFY(!tabs->ConfirmTabChange(1));
    }

    // The tabs are built on their timers, not before; the information tab's first load masks
    // the shown window until its reply.
    void tabsBuildOnTheirTimers()
    {
        SystemWidget window{Json::Value()};
        window.resize(1100, 570);
        window.show();
        QVERIFY(window.IsMasked());
        QVERIFY(!window.GetStorageTab()->IsBuilt());
        QCOMPARE(StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info")).size(),
                 0);
        QTRY_VERIFY(!window.GetInfoTab()->IsFirstLoad());
        QTRY_VERIFY(!window.IsMasked());
        QTRY_VERIFY(window.GetStorageTab()->IsBuilt());
        // The storage tab asks for its data on its first show only.
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_STORAGE);
        QTRY_COMPARE(window.GetStorageTab()->GetCards().size(), 2);
        QTRY_VERIFY(!window.IsMasked());
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_INFO);
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_STORAGE);
        StoreTest::Settle(100);
        int storageCalls = 0;
        for (const QJsonValue& r :
             StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info")))
            storageCalls += r.toObject()["params"].toObject().contains(QStringLiteral("type")) ? 1 : 0;
        QCOMPARE(storageCalls, 1);
    }

    // The interface lists are polled while the network tab shows them, brought up to date when it
    // shows again, and left alone on the other tabs.
    void networkListsPolledOnTheirTabOnly()
    {
        for (const char* api : {"ULVO.Core.Network.Ethernet", "ULVO.Core.Network.Bond"})
            QVERIFY(StoreTest::Server().AddFixture(
                QJsonObject{{"api", QLatin1String(api)}, {"method", "list"}, {"handler", "sys_network"}}));
        const auto lists = [] {
            return StoreTest::Server()
                       .Requests(QStringLiteral("ULVO.Core.Network.Ethernet"), QStringLiteral("list"))
                       .size() +
                   StoreTest::Server()
                       .Requests(QStringLiteral("ULVO.Core.Network.Bond"), QStringLiteral("list"))
                       .size();
        };
        SystemWidget window{Json::Value()};
        window.resize(1100, 570);
        window.show();
        QTRY_VERIFY(window.GetNetworkTab()->GetRefreshTimer());
        QTRY_VERIFY(!window.GetNetworkTab()->IsLoading());
        // A shorter cycle than the window's 5 s, so that the test sees several.
        window.GetNetworkTab()->GetRefreshTimer()->setInterval(100);
        QCOMPARE(lists(), 2);
        StoreTest::Settle(600);
        QCOMPARE(lists(), 2);

        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_NETWORK);
        QTRY_VERIFY(lists() >= 6);
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_TIME);
        StoreTest::Settle(200);
        const int onTime = lists();
        StoreTest::Settle(600);
        QCOMPARE(lists(), onTime);
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_INFO);
        StoreTest::Settle(600);
        QCOMPARE(lists(), onTime);
    }

    // One mask and no count: the first unmask of any tab lifts it; the close request of a tab
    // is the header's.
    void maskProtocol()
    {
        SystemWidget window{Json::Value()};
        window.show();
        QTRY_VERIFY(!window.GetInfoTab()->IsFirstLoad());
        QTRY_VERIFY(!window.IsMasked());
        emit window.GetInfoTab()->SigMask(true);
        emit window.GetStorageTab()->SigMask(true);
        QVERIFY(window.IsMasked());
        emit window.GetStorageTab()->SigUnmask();
        QVERIFY(!window.IsMasked());
        window.SlotSetMaskText(QStringLiteral("Applying"));
        QVERIFY(!window.IsMasked());
        QSignalSpy closes(&window, &UlvoBaseWindow::SigCloseClicked);
        emit window.GetStorageTab()->SigClose();
        QCOMPARE(closes.size(), 1);
    }
};

QObject* NewTestSystemWindow()
{
    return new TestSystemWindow;
}

#include "TestSystemWindow.moc"
