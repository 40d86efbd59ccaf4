/*
 * Drives a CMSFailoverSettingWidget against a scripted local HTTP server and checks both what the
 * page shows and what it sends back. A test scripts a LoadSetting reply, builds the page, waits
 * for SigUnmaskAll, edits controls through the page's getters, calls SaveSetting and reads the
 * recorded request from the server. The server is shared by all tests, so init resets it and
 * scripts a successful save before each one. The load reply has to be in place before the page is
 * constructed, because construction is what starts the load.
 */
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char* kSettingApi = "ULVO.Tarnwatch.CMS.Failover";

// Spins the event loop on the test's own thread, so the page's replies and timers are handled
// while it waits. The condition is evaluated once more after the loop, so a result that arrives in
// the last round still counts.
bool WaitForSetting(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Holds the ten members of a complete reply. Of checkTQUninstall and checkTQDisable just the first
// is true, so a page that mixes up the two flags is noticed.
QJsonObject Settings(int disconTm, int storageErrCond)
{
    return QJsonObject{{"blEnableAutoFailover", true},
                       {"disconTm", disconTm},
                       {"checkStorageErr", true},
                       {"storageErrCond", storageErrCond},
                       {"checkTQPkgSts", false},
                       {"checkTQUninstall", true},
                       {"checkTQDisable", false},
                       {"blEnableAutoRestore", false},
                       {"camCap", 1},
                       {"synRecording", false}};
}
} // namespace

class TestCmsFailoverSetting : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once and init before each test function, and again before each
    // data row.
    void initTestCase();
    void init();
    void LoadShowsMinutes();
    void UntouchedFieldsRoundTrip();
    void EditedMinutesSendSeconds();
    void NothingChangedSendsNothing();
    void OutOfRangeRefused();
    void TriggersFollowAutoFailover();
    void UnreadableSettingsAreNotSaved_data();
    void UnreadableSettingsAreNotSaved();

private:
    std::unique_ptr<CMSFailoverSettingWidget> Load(int disconTm, int storageErrCond);
    // Waits for a save to reach the server and returns the params of the latest one. On timeout
    // the object is empty, and its members then read as 0 or false unless the caller passes
    // another default.
    QJsonObject LastSave();

    UlvoTestServer Http;
};

void TestCmsFailoverSetting::initTestCase()
{
    // The server has to be started first: the login data below takes its port. The session id is
    // set by hand, so the tests need no login exchange.
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-setting-session"));
}

void TestCmsFailoverSetting::init()
{
    // Tests that expect no SaveSetting request rely on this reset, since earlier tests do send
    // some.
    QVERIFY(Http.Reset());
    QVERIFY(Http.Script(
        QJsonObject{{"api", kSettingApi}, {"method", "SaveSetting"}, {"reply", QJsonObject{{"success", true}}}}));
}

// Returns null when the page does not unmask in time, so each caller checks the pointer before
// using it. The spy is attached after construction and therefore depends on the reply being
// handled later, in the event loop.
std::unique_ptr<CMSFailoverSettingWidget> TestCmsFailoverSetting::Load(int disconTm, int storageErrCond)
{
    Http.Script(QJsonObject{{"api", kSettingApi},
                            {"method", "LoadSetting"},
                            {"reply", QJsonObject{{"success", true}, {"data", Settings(disconTm, storageErrCond)}}}});
    std::unique_ptr<CMSFailoverSettingWidget> page(new CMSFailoverSettingWidget(nullptr));
    QSignalSpy unmasked(page.get(), &CMSFailoverSettingWidget::SigUnmaskAll);
    if (!WaitForSetting([&] { return unmasked.count() > 0; }))
        page.reset();
    return page;
}

QJsonObject TestCmsFailoverSetting::LastSave()
{
    if (!WaitForSetting([&] { return !Http.Requests(kSettingApi, "SaveSetting").isEmpty(); }))
        return {};
    return Http.Requests(kSettingApi, "SaveSetting").last().toObject()["params"].toObject();
}

void TestCmsFailoverSetting::LoadShowsMinutes()
{
    auto page = Load(150, 1);
    QVERIFY(page);
    // 150 s is 2 whole minutes and 30 s; the edit shows the whole minutes.
    QCOMPARE(page->GetDisconnectEdit()->text(), QStringLiteral("2"));
    QCOMPARE(page->GetStorageCondCombo()->currentData().toInt(), 1);
    QCOMPARE(page->GetFunctionCombo()->currentData().toInt(), 1);
    // Id 0 stands for checkTQUninstall, the flag of the two that Settings turns on.
    QCOMPARE(page->GetPackageField()->GetSelectedIds(), QList<int>{0});
    // The shown 2 minutes would be 120 s, yet this rounding must not count as an edit.
    QVERIFY(!page->IsDirty());
}

// A save keeps what nobody touched: 150 s does not turn into 120 s, an unknown storage
// condition is not replaced by 0.
void TestCmsFailoverSetting::UntouchedFieldsRoundTrip()
{
    auto page = Load(150, 5);
    QVERIFY(page);
    // The combo has no entry for 5, so nothing is selected, and the value sent later cannot come
    // from the combo.
    QCOMPARE(page->GetStorageCondCombo()->currentIndex(), -1);
    // One real edit is needed, because a page without changes sends nothing. This check box ends
    // up in synRecording, which was loaded as false.
    page->GetFailbackCheck()->setChecked(true);
    page->SaveSetting();
    const QJsonObject sent = LastSave();
    QCOMPARE(sent["disconTm"].toInt(), 150);
    QCOMPARE(sent["storageErrCond"].toInt(), 5);
    QCOMPARE(sent["synRecording"].toBool(), true);
    QCOMPARE(sent["checkTQUninstall"].toBool(), true);
    // The default of true makes an absent member fail here; a plain toBool() would read it as
    // false and pass.
    QCOMPARE(sent["checkTQDisable"].toBool(true), false);
    QCOMPARE(sent["camCap"].toInt(), 1);
    // The params also carry the request's own keys. They are left out of the count, so exactly the
    // ten members of Settings must remain.
    const QSet<QString> envelope{"api", "method", "version"};
    int settingKeys = 0;
    for (const QString& key : sent.keys())
        settingKeys += envelope.contains(key) ? 0 : 1;
    QCOMPARE(settingKeys, 10);
    // The request is recorded before the page has handled the reply, so the page may still be
    // dirty for a moment.
    QVERIFY(WaitForSetting([&] { return !page->IsDirty(); }));
}

void TestCmsFailoverSetting::EditedMinutesSendSeconds()
{
    auto page = Load(150, 0);
    QVERIFY(page);
    page->GetDisconnectEdit()->setText(QStringLiteral("3"));
    // Validate is called explicitly after the text is set from code. The 3 minutes then go out as
    // 3 * 60 = 180 s, replacing the loaded 150.
    page->GetDisconnectEdit()->Validate();
    page->GetStorageCondCombo()->setCurrentIndex(1);
    page->SaveSetting();
    const QJsonObject sent = LastSave();
    QCOMPARE(sent["disconTm"].toInt(), 180);
    QCOMPARE(sent["storageErrCond"].toInt(), 1);
}

void TestCmsFailoverSetting::NothingChangedSendsNothing()
{
    auto page = Load(600, 0);
    QVERIFY(page);
    page->SaveSetting();
    // Gives an unwanted request time to reach the server; checked at once, the empty list would
    // prove nothing.
    QTest::qWait(200);
    QVERIFY(Http.Requests(kSettingApi, "SaveSetting").isEmpty());
}

void TestCmsFailoverSetting::OutOfRangeRefused()
{
    auto page = Load(600, 0);
    QVERIFY(page);
    // The loaded 600 s are 10 minutes, so 61 is a real change and the save is held back by the
    // range, not for lack of an edit.
    page->GetDisconnectEdit()->setText(QStringLiteral("61"));
    page->GetDisconnectEdit()->Validate();
    QVERIFY(!page->GetDisconnectEdit()->IsLegal());
    page->SaveSetting();
    QTest::qWait(200);
    QVERIFY(Http.Requests(kSettingApi, "SaveSetting").isEmpty());
}

void TestCmsFailoverSetting::TriggersFollowAutoFailover()
{
    auto page = Load(600, 0);
    QVERIFY(page);
    // With auto failover on, each detail follows its own trigger: checkStorageErr is true and
    // checkTQPkgSts is false.
    QVERIFY(page->GetStorageCondCombo()->isEnabled());
    QVERIFY(!page->GetPackageField()->isEnabled());
    page->GetAutoFailoverCheck()->setChecked(false);
    QVERIFY(!page->GetDisconnectEdit()->isEnabled());
    QVERIFY(!page->GetStorageCheck()->isEnabled());
    QVERIFY(!page->GetStorageCondCombo()->isEnabled());
    QVERIFY(page->GetFailbackCheck()->isEnabled());
    page->SaveSetting();
    const QJsonObject sent = LastSave();
    QCOMPARE(sent["blEnableAutoFailover"].toBool(true), false);
    // Disabling a control does not clear its value: the storage trigger is still sent as loaded.
    QCOMPARE(sent["checkStorageErr"].toBool(), true);
}

// The value column is raw JSON text, so the inner quotes turn false and 600 into strings, and
// 3000000000 lies above the int limit of 2147483647. An empty value leaves the member out; an
// empty member makes the server refuse the load.
void TestCmsFailoverSetting::UnreadableSettingsAreNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("bool as text") << "blEnableAutoFailover"
                                  << R"("false")";
    QTest::newRow("int as text") << "disconTm"
                                 << R"("600")";
    QTest::newRow("int past the int range") << "camCap"
                                            << "3000000000";
    QTest::newRow("member missing") << "synRecording" << QString();
    QTest::newRow("load refused") << QString() << QString();
}

// Every member goes back with a save: a reply the page cannot read whole is said on the bar,
// Save is off, and an edit sends nothing.
void TestCmsFailoverSetting::UnreadableSettingsAreNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QString, value);
    QJsonObject entry{{"api", kSettingApi}, {"method", "LoadSetting"}};
    if (member.isEmpty()) {
        entry["reply"] = QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 117}}}};
    } else {
        // Written as text, so that a wide number reaches the client as the integer it is.
        QJsonObject data = Settings(600, 0);
        // The good member is removed first, so that the key does not occur twice in the text.
        data.remove(member);
        QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
        // Replaces the opening brace: for camCap the text then starts with {"camCap":3000000000,
        // and goes on with the nine other members.
        if (!value.isEmpty())
            text.replace(0, 1, QStringLiteral("{\"%1\":%2,").arg(member, value));
        entry["content_type"] = "application/json";
        entry["body"] = QStringLiteral(R"({"success":true,"data":%1})").arg(text);
    }
    QVERIFY(Http.AddFixture(entry));
    // Load() is not used here, as it would script a readable reply.
    std::unique_ptr<CMSFailoverSettingWidget> page(new CMSFailoverSettingWidget(nullptr));
    QSignalSpy unmasked(page.get(), &CMSFailoverSettingWidget::SigUnmaskAll);
    // The page unmasks after a failed load too, so the same signal marks the end of loading.
    QVERIFY(WaitForSetting([&] { return unmasked.count() > 0; }));
    QVERIFY(!page->IsLoaded());
    UlvoBottomBar* bar = page->GetPanel()->GetBottomBar();
    QVERIFY(!bar->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    QVERIFY(bar->GetStatusWidget()->IsStatusShown());
    QVERIFY(!bar->GetStatusWidget()->GetText().isEmpty());
    // Calling SaveSetting directly bypasses the disabled button, so the page itself has to refuse
    // although there is an edit.
    page->GetFailbackCheck()->setChecked(true);
    page->SaveSetting();
    QTest::qWait(200);
    QVERIFY(Http.Requests(kSettingApi, "SaveSetting").isEmpty());
    for (UlvoMsgWidget* box : page->findChildren<UlvoMsgWidget*>())
        box->close();
}

// The class is local to this source file, so the test runner gets it through this function and
// owns the returned object.
QObject* NewTestCmsFailoverSetting()
{
    return new TestCmsFailoverSetting;
}

#include "TestCmsFailoverSetting.moc"
