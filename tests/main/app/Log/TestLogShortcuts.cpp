/*
 * Tests both ends of a desktop shortcut to the log window: filling in its JSON, and what launching
 * it does to the grouping of the list. Filling is a static call that needs no window. The launch
 * tests open a window against the test server, wait until its first load lifts the mask, and only
 * then hand over the shortcut. A shortcut that names a server is checked with CheckLogValid first,
 * and a refusal leaves the grouping as it was.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogShortcutDelegates.h"
#include "main/app/Log/LogWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {
Json::Value ShortcutJson(const QString& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

// Takes in hidden boxes as well as visible ones. Tags are removed so that the texts can be matched
// against plain ones: "<b>No</b>" becomes "No".
QStringList ShownMessages()
{
    QStringList texts;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            texts << box->GetTextLabel()->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return texts;
}
} // namespace

class TestLogShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsServerOnlyInsideOneServer_data();
    void fillsServerOnlyInsideOneServer();
    void launchSwitchesGrouping_data();
    void launchSwitchesGrouping();
    void refusedServerStopsTheLaunch();

private:
    LogWidget* OpenWindow();
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    QPointer<LogWidget> Window;
};

void TestLogShortcuts::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("log-shortcut-session")), Server.ErrorText());
}

void TestLogShortcuts::init()
{
    QVERIFY(Server.Reset());
    const QPair<const char*, const char*> handlers[] = {{"CountByCategory", "log_count"},
                                                        {"List", "log_list"},
                                                        {"CheckLogValid", "log_check"},
                                                        {"GetSetting", "log_get_setting"},
                                                        {"GetSendLogSetting", "log_get_send"}};
    for (const auto& handler : handlers)
        QVERIFY(Server.AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", handler.first}, {"handler", handler.second}}));
    Host.reset(new TestDesktopHost);
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestLogShortcuts::cleanup()
{
    // Deleted at once, before the loop below, which only queues deletions for the windows and
    // boxes that are left.
    delete Window;
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoBaseWindow*>(w) || qobject_cast<UlvoMsgWidget*>(w))
            w->deleteLater();
    Host.reset();
    // Carries out the queued deletions now. ShownMessages() does not look at visibility, so a
    // leftover box would be found by the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The empty object stands for a start without a shortcut. The window is returned while its first
// load may still be running, so callers wait for the mask to go.
LogWidget* TestLogShortcuts::OpenWindow()
{
    Window = new LogWidget(Json::Value(Json::objectValue));
    Window->resize(940, 515);
    Window->show();
    return Window;
}

void TestLogShortcuts::fillsServerOnlyInsideOneServer_data()
{
    QTest::addColumn<bool>("secondLevel");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shortcut");
    // At the top level the filter is ignored: param stays empty and no desc is added, although a
    // server and a name are passed in.
    QTest::newRow("top level") << false << R"({"hbId":3,"srcType":1})"
                               << R"({"param":{}})";
    QTest::newRow("one server") << true << R"({"hbId":3,"srcType":1})"
                                << R"({"desc":"Dock","param":{"filterInfo":{"hbId":3,"srcType":1}}})";
    // A filter without srcType still gets the member written, as 0.
    QTest::newRow("no source kind") << true << R"({"hbId":5})"
                                    << R"({"desc":"Dock","param":{"filterInfo":{"hbId":5,"srcType":0}}})";
}

void TestLogShortcuts::fillsServerOnlyInsideOneServer()
{
    QFETCH(bool, secondLevel);
    QFETCH(QString, filter);
    Json::Value shortcut(Json::objectValue);
    shortcut["param"] = Json::Value(Json::objectValue);
    LogCreateDesktopShortcutDelegate::FillLogShortcut(shortcut, secondLevel, ShortcutJson(filter),
                                                      QStringLiteral("Dock"));
    // QTEST compares with the column of that name in the current data row, so the column needs no
    // QFETCH.
    QTEST(QString::fromStdString(JsonToString(shortcut, true)), "shortcut");
}

void TestLogShortcuts::launchSwitchesGrouping_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("log types") << "log_type"
                               << "log_type";
    // This type leaves the grouping at "date", the key the window starts with.
    QTest::newRow("the server level keeps the key") << "server"
                                                    << "date";
}

void TestLogShortcuts::launchSwitchesGrouping()
{
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    // Waiting for the mask alone could succeed before loading has begun, so the first List request
    // is awaited before it.
    QTRY_VERIFY_WITH_TIMEOUT(!Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).isEmpty(),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QCOMPARE(list->GetCategoryKey(), QStringLiteral("date"));
    QFETCH(QString, type);
    window->HandleLaunchParam(
        ShortcutJson(QStringLiteral(R"({"param":{"categInfo":{"type":"%1","entryVal":"-1"}}})").arg(type)));
    // Gives the launch time to begin, since the window is still unmasked from its first load. It
    // also leaves time for a server check sent by mistake to be recorded.
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QTEST(list->GetCategoryKey(), "key");
    // Without "filterInfo" the shortcut opens without asking the server.
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CheckLogValid")).isEmpty());
}

void TestLogShortcuts::refusedServerStopsTheLaunch()
{
    // Sets the check's answer for 3, the hbId that the shortcut below carries, so it has to be in
    // place before the launch.
    QVERIFY(!Server.Control(QStringLiteral("log-check"), QJsonObject{{"3", 2}}).isNull());
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // By itself the log_type grouping would be applied, as launchSwitchesGrouping() shows. Here
    // filterInfo adds the server check that has to pass first.
    window->HandleLaunchParam(ShortcutJson(
        R"({"desc":"Dock","param":{"categInfo":{"type":"log_type","entryVal":"-1"},"filterInfo":{"hbId":3,"srcType":1}}})"));
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CheckLogValid")).size(), 1, 20000);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CheckLogValid"))
                 .first()
                 .toObject()["params"]
                 .toObject()["hbId"]
                 .toInt(),
             3);
    // The message shows that the refusal has been handled. Only after that does an unchanged key
    // prove that the launch was stopped.
    QTRY_VERIFY_WITH_TIMEOUT(ShownMessages().contains(GetText(1252)), 20000);
    QCOMPARE(list->GetCategoryKey(), QStringLiteral("date"));
}

QObject* NewTestLogShortcuts()
{
    return new TestLogShortcuts;
}

#include "TestLogShortcuts.moc"
