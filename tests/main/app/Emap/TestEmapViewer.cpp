#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>
#include <memory>

namespace {
QJsonObject Item(int type, int id, int status, int x, int y)
{
    return QJsonObject{{"type", type},
                       {"uniqueId", id},
                       {"id", id},
                       {"hbId", 0},
                       {"name", QStringLiteral("Dev %1").arg(id)},
                       {"status", status},
                       {"direction", 2},
                       {"txtPos", 0},
                       {"iconCenterX", x},
                       {"iconCenterY", y}};
}

QJsonObject Store(const QJsonArray& maps, const QString& missing = QString())
{
    QJsonObject entry{{"api", "ULVO.Tarnwatch.Emap"}, {"handler", "emap_store"}, {"maps", maps}};
    if (!missing.isEmpty())
        entry["missing"] = missing;
    return entry;
}

Json::Value Params(int emapId, int hbId = 0)
{
    Json::Value p(Json::objectValue);
    p["EmapId"] = emapId;
    p["EmapName"] = "Plan";
    p["HbId"] = hbId;
    return p;
}
} // namespace

class TestEmapViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsMapWithItems();
    void missingMapShowsMessage_data();
    void missingMapShowsMessage();
    void laterMapLeavesMessagePage();
    void openRaisesAndLimits();

private:
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
};

void TestEmapViewer::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("emap-session")), Server.ErrorText());
}

void TestEmapViewer::init()
{
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
}

void TestEmapViewer::cleanup()
{
    for (EmapPreviewWidget* viewer : ListEmapViewers())
        delete viewer;
    Host.reset();
}

void TestEmapViewer::showsMapWithItems()
{
    const QJsonArray items{Item(0, 4, 1, 100, 50), Item(0, 5, 3, 200, 100), Item(1, 2, 0, 300, 120)};
    QVERIFY(Server.AddFixture(Store(QJsonArray{QJsonObject{{"id", 7},
                                                           {"name", "Ground floor"},
                                                           {"width", 1976},
                                                           {"height", 600},
                                                           {"smallItemSize", true},
                                                           {"items", items}}})));
    EmapPreviewWidget* viewer = OpenEmapViewer(Host->m_pArea, Params(7));
    QVERIFY(viewer);
    QVERIFY(viewer->IsSpinning());
    QTRY_VERIFY_WITH_TIMEOUT(viewer->GetView()->isVisible(), 20000);
    QCOMPARE(viewer->GetPageIndex(), 0);
    QCOMPARE(viewer->GetInfoBar()->text(), QStringLiteral("Ground floor"));
    QCOMPARE(viewer->GetToolTipText(), QStringLiteral("E-Map Viewer - Ground floor"));
    // The items come with the picture, which is decoded on the pool.
    QTRY_COMPARE_WITH_TIMEOUT(viewer->GetView()->GetItems().size(), 3, 20000);
    QCOMPARE(viewer->GetView()->GetItems().at(1)->GetState(), 2);
    QCOMPARE(viewer->GetView()->GetItems().first()->GetIconLabel()->size(), QSize(20, 20));
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.first().toObject().value("params").toObject();
    QCOMPARE(params.value("emapIds").toInt(), 7);
    QCOMPARE(params.value("includeImage").toBool(), true);
    QCOMPARE(params.value("includeItems").toBool(), true);
}

void TestEmapViewer::missingMapShowsMessage_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("error 418") << QString();
    QTest::newRow("empty list") << QStringLiteral("empty");
}

void TestEmapViewer::missingMapShowsMessage()
{
    QFETCH(QString, missing);
    QVERIFY(Server.AddFixture(Store(QJsonArray{}, missing)));
    EmapPreviewWidget* viewer = OpenEmapViewer(Host->m_pArea, Params(9));
    QTRY_COMPARE_WITH_TIMEOUT(viewer->GetPageIndex(), 1, 20000);
    QCOMPARE(viewer->GetMessageText(), QStringLiteral("This item no longer exists."));
    QVERIFY(!viewer->IsSpinning());
    // A quiet reload that finds nothing leaves the message in front.
    viewer->LoadEmapData(true);
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load")).size(), 2,
                              20000);
    QTest::qWait(50);
    QCOMPARE(viewer->GetPageIndex(), 1);
}

void TestEmapViewer::laterMapLeavesMessagePage()
{
    QVERIFY(Server.AddFixture(Store(QJsonArray{})));
    EmapPreviewWidget* viewer = OpenEmapViewer(Host->m_pArea, Params(1));
    QTRY_COMPARE_WITH_TIMEOUT(viewer->GetPageIndex(), 1, 20000);
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(Store(QJsonArray{QJsonObject{{"id", 1}, {"name", "Back again"}}})));
    viewer->LoadEmapData(true);
    QTRY_COMPARE_WITH_TIMEOUT(viewer->GetPageIndex(), 0, 20000);
    QCOMPARE(viewer->GetInfoBar()->text(), QStringLiteral("Back again"));
}

void TestEmapViewer::openRaisesAndLimits()
{
    QVERIFY(Server.AddFixture(Store(QJsonArray{})));
    EmapPreviewWidget* first = OpenEmapViewer(Host->m_pArea, Params(1));
    QCOMPARE(OpenEmapViewer(Host->m_pArea, Params(1)), first);
    QCOMPARE(Host->m_raised.size(), 1);
    EmapPreviewWidget* otherServer = OpenEmapViewer(Host->m_pArea, Params(1, 3));
    QVERIFY(otherServer && otherServer != first);
    for (int id = 2; id <= 4; ++id)
        QVERIFY(OpenEmapViewer(Host->m_pArea, Params(id)));
    QCOMPARE(ListEmapViewers().size(), 5);
    QVERIFY(!OpenEmapViewer(Host->m_pArea, Params(6)));
    QCOMPARE(ListEmapViewers().size(), 5);
    first->SlotClose();
    QTRY_COMPARE(ListEmapViewers().size(), 4);
    QVERIFY(OpenEmapViewer(Host->m_pArea, Params(6)));
}

QObject* NewTestEmapViewer()
{
    return new TestEmapViewer;
}

#include "TestEmapViewer.moc"
