#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/Base/JsonRpcClient.h"
#include "lib/Network/Base/JsonRpcServer.h"
#include "main/app/Help/HelpAppController.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/HelpWebView.h"
#include "main/app/Help/Search/HelpToc.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const char kToc[] = R"(// contents of the fixture
{"section": [{"title": "common:displayname", "toc": [
  {"id": "ULVO.TQ.App.PersonalSettings.Instance", "title": "helptoc:tarnwatch_desktop", "content": "tqc_desktop.html"},
  {"id": "ULVO.TQ.App.Camera.Instance", "title": "helptoc:ip_camera", "content": "camera.html"},
  {"id": "ULVO.TQ.App.AddOns.Instance:local_display.html", "title": "helptoc:local_display",
   "content": "local_display.html", "nvr": true}
]}]})";

// A client process stand-in: answers "GetHelpIndexTree" with a fixed reply and counts the calls.
struct OnlineSide
{
    JsonRpcServer server;
    JsonRpcClient* client = nullptr;
    int treeCalls = 0;
    Json::Value reply;

    bool Connect()
    {
        server.RegisterMethod("GetHelpIndexTree", [this](const Json::Value&) {
            ++treeCalls;
            return reply;
        });
        server.Listen(QHostAddress::LocalHost, 0);
        client = new JsonRpcClient(&server);
        QSignalSpy connected(client, &JsonRpcClient::SigConnected);
        client->ConnectToHost(QHostAddress::LocalHost, server.ServerPort());
        return connected.wait(3000) || connected.count() > 0;
    }
};

Json::Value OnlineReply(bool online)
{
    Json::Value data;
    data["online"] = online;
    data["onlineURL"] = "https://kb.example.test/";
    Json::Value item;
    item["id"] = "ULVO.TQ.App.Camera.Instance";
    item["text"] = "IP Camera";
    item["link"] = "camera.html";
    Json::Value section;
    section["id"] = "s";
    section["text"] = "Tarnwatch";
    section["children"].append(item);
    data["tree"].append(section);
    Json::Value reply(Json::arrayValue);
    reply.append(true);
    reply.append(data);
    return reply;
}
} // namespace

class TestHelpController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void offlineLoadShowsPendingPage();
    void homePageAndTitle();
    void unknownPageClearsSelection();
    void nvrEntryFollowsServer();
    void unparsableContentsKeepTree();
    void withoutConnectionFallsBackOffline();
    void onlineReplyIsReused();
    void onlineFalseLoadsOffline();
    void shownAddressFocusesTopic();
    void fontSizes();
    void firstPageAfterTheStartGoesBack();

private:
    QTemporaryDir m_dir;
    QString m_toc;
};

void TestHelpController::initTestCase()
{
    m_toc = m_dir.filePath("helptoc.conf");
    QFile file(m_toc);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kToc);
    SetHelpPagesRoot(m_dir.filePath("help"));
}

void TestHelpController::cleanupTestCase()
{
    SetHelpPagesRoot(QString());
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestHelpController::init()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestHelpController::offlineLoadShowsPendingPage()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.SetPendingPageId("ULVO.TQ.App.Camera.Instance");
    QVERIFY(!controller.IsLoaded());
    controller.LoadIndex(false, true);
    QVERIFY(controller.IsLoaded());
    QCOMPARE(controller.GetShownUrl(), QUrl::fromLocalFile(m_dir.filePath("help/enu/camera.html")));
    QCOMPARE(controller.GetPendingPageId(), QString());
    QCOMPARE(panel.GetTree()->selectedItems().size(), 1);
    // Loaded already: nothing happens without force.
    controller.ShowHomePage();
    controller.LoadIndex(false, false);
    QCOMPARE(controller.GetShownUrl().fileName(), QStringLiteral("tqc_desktop.html"));
}

void TestHelpController::homePageAndTitle()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    QSignalSpy titles(&controller, &HelpAppController::SigTitleChange);
    controller.LoadIndex(false, true);
    QCOMPARE(controller.GetShownUrl().fileName(), QStringLiteral("tqc_desktop.html"));
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QString());
    controller.ShowPageById("ULVO.TQ.App.Camera.Instance");
    QCOMPARE(titles.count(), 2);
    QVERIFY(!titles.at(1).at(0).toString().isEmpty());
}

void TestHelpController::unknownPageClearsSelection()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.LoadIndex(false, true);
    controller.ShowPageById("ULVO.TQ.App.Camera.Instance");
    const QUrl shown = controller.GetShownUrl();
    controller.ShowPageById("ULVO.TQ.App.Nothing.Instance");
    QCOMPARE(controller.GetShownUrl(), shown);
    QVERIFY(panel.GetTree()->selectedItems().isEmpty());
}

void TestHelpController::nvrEntryFollowsServer()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.LoadIndex(false, true);
    QVERIFY(panel.GetItemData("ULVO.TQ.App.AddOns.Instance:local_display.html").isEmpty());
    GlobalStore::GetTqInfo()->SetInfo({{"unique", "ulvomark_x64_nvr_216"}});
    controller.LoadIndex(false, true);
    QVERIFY(!panel.GetItemData("ULVO.TQ.App.AddOns.Instance:local_display.html").isEmpty());
}

void TestHelpController::unparsableContentsKeepTree()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.LoadIndex(false, true);
    controller.SetTocPath(m_dir.filePath("missing.conf"));
    controller.LoadIndex(false, true);
    QVERIFY(!controller.IsLoaded());
    QVERIFY(!panel.GetItemData("ULVO.TQ.App.Camera.Instance").isEmpty());
}

void TestHelpController::withoutConnectionFallsBackOffline()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    QSignalSpy status(&controller, &HelpAppController::SigOnlineStatus);
    controller.LoadIndex(true, true);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QVERIFY(controller.IsLoaded());
    QVERIFY(!controller.IsOnline());
    QCOMPARE(controller.SearchOnline("x", [](const Json::Value&) {}), -1);
}

void TestHelpController::onlineReplyIsReused()
{
    OnlineSide side;
    side.reply = OnlineReply(true);
    QVERIFY(side.Connect());
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.SetRpcClient(side.client);
    QSignalSpy status(&controller, &HelpAppController::SigOnlineStatus);
    controller.LoadIndex(true, true);
    QTRY_VERIFY(controller.IsLoaded());
    QVERIFY(controller.IsOnline());
    QCOMPARE(status.count(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    QVERIFY(controller.GetShownUrl()
                .toString(QUrl::FullyEncoded)
                .startsWith("https://kb.example.test/cgi/knowledgebase?action=findHelpFile&lang=enu"
                            "&link=tqc_desktop.html&section=TarnwatchClient&unique=&version="));
    QCOMPARE(panel.GetTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("IP Camera"));
    controller.LoadIndex(false, false);
    QVERIFY(!controller.IsOnline());
    controller.LoadIndex(true, false);
    QVERIFY(controller.IsOnline() && controller.IsLoaded());
    QTest::qWait(50);
    QCOMPARE(side.treeCalls, 1);
}

void TestHelpController::onlineFalseLoadsOffline()
{
    OnlineSide side;
    side.reply = OnlineReply(false);
    QVERIFY(side.Connect());
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.SetRpcClient(side.client);
    QSignalSpy status(&controller, &HelpAppController::SigOnlineStatus);
    controller.LoadIndex(true, true);
    QTRY_VERIFY(controller.IsLoaded());
    QVERIFY(!controller.IsOnline());
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(controller.GetShownUrl().scheme(), QStringLiteral("file"));
    // The "online": false reply is not kept: the next online load asks again.
    controller.LoadIndex(true, false);
    QTRY_COMPARE(side.treeCalls, 2);
}

void TestHelpController::shownAddressFocusesTopic()
{
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetTocPath(m_toc);
    controller.SetIndexPanel(&panel);
    controller.LoadIndex(false, true);
    controller.SlotFocusTopicInTree(QUrl::fromLocalFile(m_dir.filePath("help/enu/camera.html")));
    QCOMPARE(panel.GetTree()->selectedItems().size(), 1);
    QCOMPARE(panel.GetTree()->selectedItems().first()->data(0, HelpIndexTreeWidget::NODE_ROLE).toMap().value("id"),
             QVariant("ULVO.TQ.App.Camera.Instance"));
}

void TestHelpController::fontSizes()
{
    HelpAppController controller(nullptr);
    controller.SetFontSize(2);
    QCOMPARE(controller.GetFontLevel(), 2);
    controller.Reset();
    QCOMPARE(controller.GetFontLevel(), 0);
}

// The page opened right after the start page, from the contents or a search hit alike, is one
// "<" leads back from once it has loaded; forward stays off.
void TestHelpController::firstPageAfterTheStartGoesBack()
{
    const QStringList pages{m_dir.filePath("start.html"), m_dir.filePath("hit.html")};
    for (const QString& path : pages) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>page</body></html>");
    }
    HelpWebView view(nullptr);
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    QSignalSpy navigable(&view, &HelpWebView::SigCanNavigate);
    view.ShowUrl(QUrl::fromLocalFile(pages.at(0)), false);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    view.ShowUrl(QUrl::fromLocalFile(pages.at(1)), false);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 30000);
    QVERIFY(!navigable.isEmpty());
    QCOMPARE(navigable.last(), (QList<QVariant>{true, false}));
}

QObject* NewTestHelpController()
{
    return new TestHelpController;
}

#include "TestHelpController.moc"
