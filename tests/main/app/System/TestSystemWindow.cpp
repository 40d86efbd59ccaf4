#include "UlvoTestServer.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/app/System/StorageCapacityWidget.h"
#include "main/app/System/SysInfoWidget.h"
#include "main/app/System/SysNetworkWidget.h"
#include "main/app/System/SysStorageWidget.h"
#include "main/app/System/SystemWidget.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Five volumes on the server: cards three to a page, two pages.
bool StoreFiveVolumes()
{
    QJsonArray volumes;
    for (int n = 1; n <= 5; ++n)
        volumes.append(QJsonObject{{"name", QStringLiteral("volume_%1").arg(n)},
                                   {"status", n == 3 ? "crashed" : "normal"},
                                   {"desc", ""},
                                   {"used_size", "37"},
                                   {"total_size", "100"}});
    return !StoreTest::Server()
                .Control(QStringLiteral("system-store"),
                         QJsonObject{{"storage", QJsonObject{{"vol_info", volumes}}}, {"replace", true}})
                .isNull();
}
} // namespace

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

    // The storage tab's strip, as the window shows it, makes room for three cards of 180 px and
    // two gaps of 48: the cards stand 228 px apart however many there are, and a page starts at
    // its first card with nothing of the page before it left in view.
    void storageCardsStandTheirWidthApart()
    {
        QVERIFY(StoreFiveVolumes());
        // Under the client's style sheet, as an operator sees it.
        TestAppStyleSheet style;
        SystemWidget window{Json::Value()};
        window.resize(1100, 570);
        window.show();
        QTRY_VERIFY(window.GetStorageTab()->IsBuilt());
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_STORAGE);
        SysStorageWidget* tab = window.GetStorageTab();
        QTRY_COMPARE(tab->GetCards().size(), 5);
        QTRY_VERIFY(tab->isVisible());
        const QList<StorageCapacityWidget*> cards = tab->GetCards();
        auto* area = qobject_cast<QAbstractScrollArea*>(tab->GetCardStrip());
        QVERIFY(area);
        QCOMPARE(area->width(), 636);
        // Sampled across: where in the strip's width each card stands.
        const QRect strip(0, 0, area->viewport()->width(), 1);
        auto inView = [&](StorageCapacityWidget* card) {
            return QRect(card->mapTo(area->viewport(), QPoint(0, 0)).x(), 0, card->width(), 1);
        };
        for (int i = 0; i < cards.size(); ++i) {
            QCOMPARE(cards[i]->width(), 180);
            if (i > 0)
                QCOMPARE(cards[i]->x() - cards[i - 1]->x(), 228);
        }
        QVERIFY(strip.contains(inView(cards[0])));
        QVERIFY(strip.contains(inView(cards[2])));
        QVERIFY(!strip.intersects(inView(cards[3])));
        tab->GetNextButton()->click();
        QCOMPARE(inView(cards[3]).x(), 0);
        QVERIFY(strip.contains(inView(cards[4])));
        QVERIFY(!strip.intersects(inView(cards[2])));
        tab->GetPreviousButton()->click();
        QCOMPARE(inView(cards[0]).x(), 0);
        QVERIFY(!strip.intersects(inView(cards[3])));
    }

    // The storage strip's page buttons show the paging bar's arrows on a clear face, each in
    // the state of its button: the arrow's own colour where the arrow lies, the tab's background
    // where a plain button would draw its white face.
    void storagePageButtonsShowTheirArrows_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("secondPage");
        QTest::addColumn<QString>("arrow");
        QTest::newRow("previous on the first page") << false << false << "bt_previous_disabled";
        QTest::newRow("next on the first page") << true << false << "bt_next_normal";
        QTest::newRow("previous on the second page") << false << true << "bt_previous_normal";
        QTest::newRow("next on the second page") << true << true << "bt_next_disabled";
    }

    void storagePageButtonsShowTheirArrows()
    {
        QFETCH(bool, next);
        QFETCH(bool, secondPage);
        QFETCH(QString, arrow);
        QVERIFY(StoreFiveVolumes());
        TestAppStyleSheet style;
        SystemWidget window{Json::Value()};
        window.resize(1100, 570);
        window.show();
        QTRY_VERIFY(window.GetStorageTab()->IsBuilt());
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_STORAGE);
        SysStorageWidget* tab = window.GetStorageTab();
        QTRY_COMPARE(tab->GetCards().size(), 5);
        QTRY_VERIFY(tab->GetNextButton()->isVisible());
        if (secondPage)
            tab->GetNextButton()->click();
        UlvoBaseButton* button = next ? tab->GetNextButton() : tab->GetPreviousButton();
        QVERIFY(button->GetIconDelegate());
        const QString path = QStringLiteral(":/gui/images/%x/PagingBar/") + arrow + QStringLiteral(".png");
        QCOMPARE(button->GetIconDelegate()->StatePath(button), path);
        // The arrow's centre, the image's middle, is opaque: drawn centred, it is the button's.
        const QImage image(ScalePath(path, 1));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(24, 24));
        const QColor arrowColour = image.pixelColor(12, 12);
        QCOMPARE(arrowColour.alpha(), 255);
        // Sampled on the window as it shows the tab: where a plain button draws its frame and
        // its grey face, the holder's ground beside the button shows through.
        QWidget* holder = button->parentWidget();
        const QImage shown = window.grab().toImage();
        const auto at = [&](const QPoint& inHolder) { return shown.pixelColor(holder->mapTo(&window, inHolder)); };
        const QPoint corner = button->geometry().topLeft();
        QCOMPARE(at(corner + QPoint(20, 31)).rgba(), arrowColour.rgba());
        const QRgb ground = at(QPoint(2, 2)).rgba();
        for (const QPoint& face : {QPoint(0, 31), QPoint(20, 0), QPoint(39, 31), QPoint(3, 3), QPoint(20, 58)})
            QCOMPARE(at(corner + face).rgba(), ground);
    }

    // The interface lists are polled from the tab's build on, for the window's life: on the
    // other tabs too, so that the network tab is current whenever it is brought forward.
    void networkListsPolledForTheWindowsLife()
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
        QTimer* timer = window.GetNetworkTab()->GetRefreshTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), SysNetworkWidget::kRefreshMs);
        // A shorter cycle than the window's 5 s, so that the test sees several.
        timer->setInterval(100);
        QCOMPARE(window.GetTabs()->currentIndex(), int(SystemWidget::TAB_INFO));
        const int first = lists();
        QTRY_VERIFY(lists() >= first + 6);
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_NETWORK);
        window.GetTabs()->setCurrentIndex(SystemWidget::TAB_TIME);
        const int onTime = lists();
        QTRY_VERIFY(lists() >= onTime + 6);
        QVERIFY(timer->isActive());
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
