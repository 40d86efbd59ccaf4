#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Notification/NotifyAdvancedRules.h"
#include "main/app/Notification/NotifyAdvancedWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>
#include <memory>

class TestNotifyAdvanced : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsDefaults();
    void loadAnnouncesInOrder();
    void intervalShownInMinutesSentInSeconds();
    void emptyNameBlocksSave();
    void unchangedSaveSendsNothing();

private:
    NotifyAdvancedWidget* OpenTab(const QJsonObject& options);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    QPointer<NotifyAdvancedWidget> Tab;
};

void TestNotifyAdvanced::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("notify-session")), Server.ErrorText());
}

void TestNotifyAdvanced::init()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", "ULVO.Tarnwatch.Notification"}, {"method", "GetAdvSetting"}, {"handler", "notify_get_adv"}}));
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", "ULVO.Tarnwatch.Notification"}, {"method", "SetAdvSetting"}, {"handler", "notify_set_adv"}}));
    Host.reset(new TestDesktopHost);
}

void TestNotifyAdvanced::cleanup()
{
    delete Tab;
    AppWindowTest::CloseAppWindows(Host);
}

void TestNotifyAdvanced::readsDefaults()
{
    Json::Value data;
    Parse(R"({"blSyncHollexNotify":true})", data, false);
    const std::optional<NotifyAdvancedSettings> settings = ReadNotifyAdvancedSettings(data);
    QVERIFY(settings);
    QCOMPARE(settings->syncHollex, true);
    QCOMPARE(settings->compactMsg, false);
    QCOMPARE(settings->intervalSeconds, 60);
    // Members that are there but cannot be read are no settings to show and save back.
    for (const char* text : {R"({"blCompactMsg":1})", R"({"CompactMsgInterval":"90"})",
                             R"({"CompactMsgInterval":99999999999})", R"({"CompactMsgInterval":-60})", "[]"}) {
        Parse(text, data, false);
        QVERIFY2(!ReadNotifyAdvancedSettings(data), text);
    }
    QCOMPARE(QString::fromStdString(JsonToString(NotifyAdvancedParams(true, false, "P", "C", 2), true)),
             QStringLiteral(R"({"CompactMsgInterval":120,"blCompactMsg":false,"blSyncHollexNotify":true,)"
                            R"("company_name":"C","tq_pkg_name":"P"})"));
}

NotifyAdvancedWidget* TestNotifyAdvanced::OpenTab(const QJsonObject& options)
{
    if (Server.Control(QStringLiteral("notification-advanced"), options).isNull())
        return nullptr;
    Tab = new NotifyAdvancedWidget(nullptr);
    Tab->show();
    return Tab;
}

void TestNotifyAdvanced::loadAnnouncesInOrder()
{
    NotifyAdvancedWidget* tab = OpenTab(QJsonObject{{"blSyncHollexNotify", true}, {"blHollexJoinCMS", true}});
    QVERIFY(tab);
    QStringList announced;
    connect(tab, &NotifyAdvancedWidget::SigUpdateSyncHollex, this,
            [&](bool on) { announced << QStringLiteral("sync %1").arg(on); });
    connect(tab, &NotifyAdvancedWidget::SigUpdateCompactMsg, this,
            [&](bool on) { announced << QStringLiteral("compact %1").arg(on); });
    connect(tab, &NotifyAdvancedWidget::SigUpdateHollexJoinCms, this,
            [&](bool on) { announced << QStringLiteral("cms %1").arg(on); });
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 3, 20000);
    QCOMPARE(announced, (QStringList{"sync 1", "compact 0", "cms 1"}));
    QVERIFY(tab->GetSyncBox()->isChecked());
    QVERIFY(!tab->GetIntervalEdit()->isEnabled());
}

void TestNotifyAdvanced::intervalShownInMinutesSentInSeconds()
{
    NotifyAdvancedWidget* tab = OpenTab(QJsonObject{{"blCompactMsg", true}, {"CompactMsgInterval", 90}});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetIntervalEdit()->text(), QStringLiteral("1"), 20000);
    QVERIFY(tab->GetIntervalEdit()->isEnabled());
    tab->GetCompanyEdit()->setText(QStringLiteral("Harbour Ltd"));
    tab->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Notification"), QStringLiteral("SetAdvSetting")).size(), 1,
        20000);
    const QJsonObject params =
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Notification"), QStringLiteral("SetAdvSetting"))
            .first()
            .toObject()["params"]
            .toObject();
    QCOMPARE(params["CompactMsgInterval"].toInt(), 60);
    QCOMPARE(params["company_name"].toString(), QStringLiteral("Harbour Ltd"));
    QCOMPARE(params["blCompactMsg"].toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!tab->IsDirty(), 20000);
}

void TestNotifyAdvanced::emptyNameBlocksSave()
{
    NotifyAdvancedWidget* tab = OpenTab(QJsonObject{});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetPackageEdit()->text(), QStringLiteral("Tarnwatch"), 20000);
    QSignalSpy status(tab, &NotifyAdvancedWidget::SigShowStatus);
    tab->GetPackageEdit()->setText(QString());
    tab->SlotSave();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toInt(), 259);
    QTest::qWait(100);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Notification"), QStringLiteral("SetAdvSetting")).isEmpty());
}

void TestNotifyAdvanced::unchangedSaveSendsNothing()
{
    NotifyAdvancedWidget* tab = OpenTab(QJsonObject{});
    QVERIFY(tab);
    tab->SlotLoad();
    QTRY_COMPARE_WITH_TIMEOUT(tab->GetPackageEdit()->text(), QStringLiteral("Tarnwatch"), 20000);
    QSignalSpy status(tab, &NotifyAdvancedWidget::SigShowStatus);
    tab->SlotSave();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toInt(), 257);
}

QObject* NewTestNotifyAdvanced()
{
    return new TestNotifyAdvanced;
}

#include "TestNotifyAdvanced.moc"
