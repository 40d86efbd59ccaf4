// The desktop settings manager against the test server: the document comes in with
// "Load", changes leave as one "Save" of the changed blocks per tick, and no change is
// lost or sent where it must not be (failed load, aborted or failed save, standalone).
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "UlvoThreadSafeSpy.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/AppSignaler.h"
#include "main/desktop/TaskBar/DesktopDocumentBound.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/Widgets/DesktopMiniWidget.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {
// The API name that the tests use both to pick the manager's requests out of the server's record
// and to script answers to them.
const QString kApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");

// Runs the event loop until the condition holds and returns false on a timeout. Replies and save
// ticks arrive through that loop, so a plain sleep would wait for something that cannot happen.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// The number in the title makes the shortcuts of one list distinct.
QJsonObject LogShortcut(int i)
{
    return QJsonObject{{"className", "ULVO.TQ.App.Log.Instance"}, {"title", QString::number(i)}};
}

// Titles run on from group to group, so members are distinct across the whole document: with 200
// members, group 0 holds 0 to 199 and group 2 holds 400 to 599.
QJsonObject ShortcutGroup(int i, int members)
{
    QJsonArray subItems;
    for (int m = 0; m < members; ++m)
        subItems.append(LogShortcut(i * members + m));
    return QJsonObject{
        {"className", "ULVO.UXB.VirtualGroup"}, {"title", QStringLiteral("Group %1").arg(i)}, {"subItems", subItems}};
}
} // namespace

// One server serves the whole class and is reset before each test, while the manager is new each
// time. A setter writes its block into the pending document, which is null when nothing waits; a
// tick, ApplySettings or the flush at program close sends it as a Save. The tests therefore look
// at two places: the pending document for what is waiting, and the server's record for what has
// really left. Where nothing may be sent, a test waits past a tick or for the closing signal
// before it counts the saves.
class TestUserSettingMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void LoadReadsDocumentAndWallpapers();
    void TwoSettersOneSavePerTick();
    void FailedLoadKeepsDefaultsAndSendsNothing();
    void RefusedDocumentIsNeverSavedBack_data();
    void RefusedDocumentIsNeverSavedBack();
    void DocumentAtItsWholeBoundIsRead();
    void DocumentPastItsWholeBoundRefusedUnparsed();
    void FailedSaveResendsEveryBlock();
    void WidgetPanelChoicesOutliveTheSession();
    void AbortedSaveMergesUnderTheNext();
    void FlushWaitsForItsSave();
    void FlushWithNothingPendingAnswersAtOnce();
    void StandaloneNeverSaves();
    void VideoColorWithoutSave();
    void PinTwiceWritesOnce();
    void ResetKeepsAutoLogoutAndAsksServer();
    void WallpaperFailuresFallBack();
    void SavedSettingsComeBack();

private:
    // Loads and waits for the loaded signal; with `flush`, sends what reading wrote.
    bool Load(UserSettingMgr& mgr, bool flush = true);
    // The Save requests the server has recorded so far, in order of arrival, so last() is the
    // newest.
    QJsonArray Saves() { return Server.Requests(kApi, QStringLiteral("Save")); }
    // Digs out the blocks that a Save carried, keyed by names such as "Desktop" and "taskbar". A
    // missing level yields an empty object, so a malformed request fails the comparison instead of
    // crashing.
    static QJsonObject SaveData(const QJsonValue& request)
    {
        return request.toObject()["params"].toObject()["data"].toObject();
    }

    // Declared before Mgr, so it is destroyed after the manager that talks to it.
    UlvoTestServer Server;
    std::unique_ptr<UserSettingMgr> Mgr;
};

void TestUserSettingMgr::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

void TestUserSettingMgr::init()
{
    // Several tests compare absolute numbers of saves, such as 2 and 4, and count on a record that
    // starts empty.
    QVERIFY(Server.Reset());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    // The login data is set first, so the manager starts with the server and session of this test.
    Mgr = std::make_unique<UserSettingMgr>();
}

void TestUserSettingMgr::cleanup()
{
    // The manager goes first so that it can start no new request; then open requests are aborted,
    // and the short wait lets their remaining events run before the next test resets the server.
    Mgr.reset();
    AbortAllReq();
    QTest::qWait(20);
}

bool TestUserSettingMgr::Load(UserSettingMgr& mgr, bool flush)
{
    // The spy is connected before the load is queued, so the signal cannot be missed.
    UlvoThreadSafeSpy loaded(&mgr, &UserSettingMgr::SigUserSettingLoaded);
    QMetaObject::invokeMethod(&mgr, &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
    if (!WaitFor([&] { return loaded.size() == 1; }))
        return false;
    // Reading can itself leave a change, as when it completes the menu order. Tests that count
    // saves want it out of the way, so it is sent here and shows up as one Save in the record.
    if (flush && mgr.GetPendingDocument().type() != Json::nullValue) {
        const int before = Saves().size();
        mgr.ApplySettings();
        // Waits for the request to reach the server and for the pending document to be empty, so
        // the test begins with nothing waiting. The count is relative to the saves made before
        // this call.
        return WaitFor([&] { return Saves().size() == before + 1; }) &&
               WaitFor([&] { return mgr.GetPendingDocument().type() == Json::nullValue; });
    }
    return true;
}

void TestUserSettingMgr::LoadReadsDocumentAndWallpapers()
{
    UlvoThreadSafeSpy color(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange);
    // Loads without the flush, because the end of this test examines what reading left pending.
    QVERIFY(Load(*Mgr, false));

    const QJsonArray loads = Server.Requests(kApi, QStringLiteral("Load"));
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads[0].toObject()["params"].toObject()["validateShortcut"].toBool(), true);
    QCOMPARE(Mgr->GetDefaultApp(), 2);
    QCOMPARE(Mgr->IsRememberWindowState(), true);
    QCOMPARE(Mgr->GetVideoBgColor(), 1);
    // The stored colour is announced once while loading, so a player that listens needs no query
    // of its own.
    QCOMPARE(color.size(), 1);
    QCOMPARE(color.at(0).at(0).toInt(), 1);
    QCOMPARE(Mgr->GetPinnedApps(), (QList<int>{1, 4}));
    QCOMPARE(Mgr->GetWallpaperPos(), DESKTOP_WALLPAPER_TILE);
    QCOMPARE(Mgr->GetWallpaperType(), 1);
    QCOMPARE(Mgr->GetBackgroundColor(), QStringLiteral("#202020"));
    QCOMPARE(Mgr->IsAutoLogoutEnable(), true);
    QCOMPARE(Mgr->GetAutoLogoutIdleDuration(), 30);
    QCOMPARE(Mgr->GetWindowGeometry(1), QRect(15, 25, 1024, 700));
    // A window with no stored geometry answers a null rectangle, which differs from a stored one.
    QCOMPARE(Mgr->GetWindowGeometry(3), QRect());
    QCOMPARE(Mgr->GetMiniWidgetState().docked, true);
    QCOMPARE(Mgr->GetRestoreParams().size(), 2);
    QCOMPARE(Mgr->GetRestoreParams().at(1).minimized, true);
    QCOMPARE(Mgr->GetShortcutItems().size(), 5);
    // Just the stored beginning of the order is compared; the entries that reading appended come
    // after it.
    QCOMPARE(Mgr->GetAppViewOrder().mid(0, 4), (QList<int>{2, 1, 5, 11}));

    // The uploaded wallpaper is asked for with the stored type; then the server's default one.
    const QJsonArray wallpapers = Server.Requests(kApi, QStringLiteral("GetWallpaper"));
    QCOMPARE(wallpapers.size(), 1);
    const QJsonObject params = wallpapers[0].toObject()["params"].toObject();
    // The fallbacks -1, true and "unset" are values that the request must not have, so a parameter
    // missing from it fails here instead of passing as 0, false or empty.
    QCOMPARE(params["preview"].toInt(-1), 0);
    QCOMPARE(params["retina"].toBool(true), false);
    QCOMPARE(params["type"].toString(QStringLiteral("unset")), QString());
    QCOMPARE(Mgr->GetCustomWallpaper().size(), QSize(16, 12));
    // A pixel is compared as well as the size, to show that the server's picture was really
    // decoded.
    QCOMPARE(Mgr->GetCustomWallpaper().pixelColor(3, 3), QColor("#10a020"));
    QCOMPARE(Mgr->GetDefaultWallpaper().size(), QSize(20, 10));
    // This is a plain file request with no API or method, so it is looked up by its path.
    const QJsonArray defaults = Server.Requests(
        QString(), QString(), "/webman/3rdparty/Tarnwatch/resources/images/1x/default_wallpaper/02.jpg");
    QCOMPARE(defaults.size(), 1);
    // The file is fetched with the session in its cookie, as the API calls' session parameters do
    // not apply to it.
    QCOMPARE(defaults[0].toObject()["cookies"].toObject()["id"].toString(), QStringLiteral("test-sid"));

    // Reading completed the menu order: the desktop block waits, keeping the server's own members.
    const Json::Value pending = Mgr->GetPendingDocument();
    QVERIFY(pending.isMember("Desktop"));
    // A member that this manager does not know must survive, since a Save replaces the desktop
    // block as a whole and leaving it out would lose it.
    QCOMPARE(pending["Desktop"]["webOnlyOption"]["keep"].asString(), std::string("me"));
    QVERIFY(!pending.isMember("taskbar"));
}

void TestUserSettingMgr::TwoSettersOneSavePerTick()
{
    QVERIFY(Load(*Mgr));
    const int before = Saves().size();
    // The same setting is changed and changed back around another one. The block holds current
    // values and not a list of changes, so the Save must carry true for this one and false for the
    // default app.
    Mgr->SetRememberWindowState(false);
    Mgr->SetEnableDefApp(false);
    Mgr->SetRememberWindowState(true);
    QVERIFY(WaitFor([&] { return Saves().size() > before; }, 5000));
    // Leaves time for a second Save to turn up, in case the setters had each sent their own.
    QTest::qWait(300);
    QCOMPARE(Saves().size(), before + 1);
    const QJsonObject data = SaveData(Saves().last());
    // Compares the complete list of blocks: an untouched block such as "taskbar" must not be sent
    // along.
    QCOMPARE(data.keys(), QStringList{"Desktop"});
    QCOMPARE(data["Desktop"].toObject()["rememberWindowState"].toBool(), true);
    QCOMPARE(data["Desktop"].toObject()["enableDefApp"].toBool(), false);
    // Nothing changed: the next tick sends nothing.
    QTest::qWait(3300);
    QCOMPARE(Saves().size(), before + 1);
}

void TestUserSettingMgr::FailedLoadKeepsDefaultsAndSendsNothing()
{
    QVERIFY(Server.Script({{"api", kApi}, {"method", "Load"}, {"error_code", 105}}));
    // A user without the administrator apps: validation changes the defaults.
    Mgr->SetAppAllowedCheck([](int type) { return type >= 1 && type <= 7 && type != 4; });
    // Load still returns true, as the loaded signal comes after a failed load too.
    QVERIFY(Load(*Mgr, false));
    QCOMPARE(Mgr->GetDefaultApp(), 1);
    QCOMPARE(Mgr->GetShortcutItems().size(), 4);
    QVERIFY(!Mgr->GetAppViewOrder().contains(11));
    Mgr->PinApp(3);
    // Tries each way out in turn: a setter, an explicit apply and the flush at program close.
    Mgr->ApplySettings();
    UlvoThreadSafeSpy applied(Mgr.get(), &UserSettingMgr::SigSettingsApplied);
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
    // The closing signal has to come although nothing is sent, or a program waiting for it would
    // not end.
    QVERIFY(WaitFor([&] { return applied.size() == 1; }));
    QTest::qWait(200);
    QCOMPARE(Saves().size(), 0);
    QCOMPARE(Server.Requests(kApi, QStringLiteral("Reset")).size(), 0);
}

void TestUserSettingMgr::RefusedDocumentIsNeverSavedBack_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    // The first three rows each put one list past its own bound and leave the others small, so a
    // refusal can come from that list alone.
    QTest::newRow("shortcuts past their bound") << "shortcuts" << 10001;
    QTest::newRow("group members past their bound") << "members" << 10001;
    QTest::newRow("menu order past its bound") << "menu" << 1001;
    // Each list within its bound, the whole document past its own: groups of 200 members.
    QTest::newRow("shortcuts of the whole document past its bound") << "groups" << int(kMaxDocumentShortcuts / 200) + 1;
}

// A document with a list past its bound is refused as it arrives: the defaults serve the
// session, and no save, not even the one at the end, reaches the server's document.
void TestUserSettingMgr::RefusedDocumentIsNeverSavedBack()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QJsonArray items;
    for (int i = 0; i < rows; ++i)
        items.append(list == QLatin1String("menu")     ? QJsonValue("ULVO.TQ.App.Liveview.Instance")
                     : list == QLatin1String("groups") ? QJsonValue(ShortcutGroup(i, 200))
                                                       : QJsonValue(LogShortcut(i)));
    // The colour is 1 where the default is 0, so a document read in part would be noticed even if
    // its long list had been dropped.
    QJsonObject desktop{{"ShortcutItems", QJsonArray{QJsonObject{{"className", "ULVO.TQ.App.Camera.Instance"}}}},
                        {"videoBgColor", 1}};
    if (list == QLatin1String("shortcuts") || list == QLatin1String("groups"))
        desktop["ShortcutItems"] = items;
    else if (list == QLatin1String("members"))
        desktop["ShortcutItems"] =
            QJsonArray{QJsonObject{{"className", "ULVO.UXB.VirtualGroup"}, {"title", "Many"}, {"subItems", items}}};
    else
        desktop["appview_order"] = items;
    const QJsonObject document{{"Desktop", desktop}};
    // Puts the document on the server, where the next Load finds it. A null answer means that the
    // server did not take it.
    QVERIFY(!Server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
    QVERIFY(Load(*Mgr, false));
    // The loaded signal came, but IsLoaded stays false; that difference is what keeps the saves
    // back.
    QVERIFY(!Mgr->IsLoaded());
    QCOMPARE(Mgr->GetShortcutItems().size(), DesktopSettingsDocument::DefaultShortcutItems().size());
    QCOMPARE(Mgr->GetVideoBgColor(), 0);
    // Real changes on purpose: with nothing changed, a missing Save would prove nothing.
    Mgr->SetShortcutItems({});
    Mgr->SetRememberWindowState(true);
    Mgr->ApplySettings();
    UlvoThreadSafeSpy applied(Mgr.get(), &UserSettingMgr::SigSettingsApplied);
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
    QVERIFY(WaitFor([&] { return applied.size() == 1; }));
    QCOMPARE(Saves().size(), 0);
    // Asks the server for what it holds now and compares the whole desktop block with the one put
    // there, so damage done in some way other than a Save would show as well.
    const QJsonObject kept = Server.Control(QStringLiteral("personal-settings-state"), QJsonObject()).toObject();
    QCOMPARE(kept.value("document").toObject().value("Desktop").toObject(), desktop);
}

// A document of as many shortcuts as a whole document may hold, its groups' members with them,
// is read and saved as any other.
void TestUserSettingMgr::DocumentAtItsWholeBoundIsRead()
{
    const int groups = 100;
    // A group counts as one shortcut beside its members. One is taken off for the group itself, so
    // each group uses a hundredth of the bound and the 100 groups together reach it without
    // passing it.
    const int members = int(kMaxDocumentShortcuts) / groups - 1;
    QJsonArray items;
    for (int i = 0; i < groups; ++i)
        items.append(ShortcutGroup(i, members));
    const QJsonObject document{{"Desktop", QJsonObject{{"ShortcutItems", items}, {"videoBgColor", 1}}}};
    QVERIFY(!Server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
    // Flushes as well, so a document of this size is also seen to leave as a Save.
    QVERIFY(Load(*Mgr));
    QVERIFY(Mgr->IsLoaded());
    QCOMPARE(Mgr->GetVideoBgColor(), 1);
    const QList<Json::Value> shortcuts = Mgr->GetShortcutItems();
    QCOMPARE(shortcuts.size(), groups);
    // Checks the last group, where a list cut short at the bound would lose its members first.
    QCOMPARE(int(shortcuts.last()["subItems"].size()), members);
}

// A document past its whole bound is refused from its text, before anything parses it: one
// whose text the parse would not even read is refused for its shortcuts all the same.
void TestUserSettingMgr::DocumentPastItsWholeBoundRefusedUnparsed()
{
    const int groups = int(kMaxDocumentShortcuts / 200) + 1;
    QJsonArray items;
    for (int i = 0; i < groups; ++i)
        items.append(ShortcutGroup(i, 200));
    const QJsonObject document{{"Desktop", QJsonObject{{"ShortcutItems", items}}}};
    // Two objects are opened and three braces close them. The extra brace makes the text invalid
    // JSON, so a parse would report a syntax error, and the message expected below can come only
    // from a count made on the text.
    const QByteArray body =
        R"({"success":true,"data":{"data":)" + QJsonDocument(document).toJson(QJsonDocument::Compact) + "}}}";
    // Given as raw text, because a document object would be written out as valid JSON.
    QVERIFY(Server.AddFixture(QJsonObject{{"api", kApi}, {"method", "Load"}, {"body", QString::fromUtf8(body)}}));
    // Starts collecting the log before the load, so the refusal's message is caught.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QVERIFY(Load(*Mgr, false));
    QVERIFY(!Mgr->IsLoaded());
    // Counted up to the first past the bound.
    const int shortcuts = int(kMaxDocumentShortcuts) + 1;
    QVERIFY2(log.Text().contains(
                 QStringLiteral("desktop shortcuts of the whole document: the reply holds %1 rows").arg(shortcuts)),
             qPrintable(log.Text().right(2000)));
}

void TestUserSettingMgr::FailedSaveResendsEveryBlock()
{
    QVERIFY(Load(*Mgr));
    Mgr->UpdateWindowGeometry(5, QRect(1, 2, 300, 200), false);
    Mgr->ApplySettings(); // leaves the geometry
    // Two saves so far: the one from Load's flush and this one with the geometry.
    QVERIFY(WaitFor([&] { return Mgr->GetPendingDocument().type() == Json::nullValue && Saves().size() == 2; }));

    // Answers just the next Save with an error, so the third fails and the fourth goes through.
    QVERIFY(Server.Script({{"api", kApi}, {"method", "Save"}, {"error_code", 401}, {"count", 1}}));
    MiniWidgetPanelState panel = Mgr->GetMiniWidgetState();
    panel.pageX = 77;
    Mgr->SetMiniWidgetState(panel);
    Mgr->ApplySettings();
    // The failure's reply puts the content back into the pending document. Applying before that
    // would test an aborted Save instead of a failed one.
    QVERIFY(WaitFor([&] { return Mgr->GetPendingDocument().type() != Json::nullValue; }));
    Mgr->ApplySettings();
    QVERIFY(WaitFor([&] { return Saves().size() == 4; }));
    // Only the panel was changed since the last good Save, yet the fourth carries the desktop,
    // taskbar and window blocks too: after a failure everything is sent again, with the new panel
    // position in it.
    const QJsonObject data = SaveData(Saves().last());
    QVERIFY(data.contains("Desktop"));
    QVERIFY(data.contains("taskbar"));
    QVERIFY(data.contains("ULVO.TQ.App.Camera.Instance"));
    QVERIFY(data.contains("ULVO.TQ.App.Liveview.Instance"));
    QCOMPARE(data["ULVO.UXB._Widget.Instance"].toObject()["restoreSizePos"].toObject()["pageX"].toInt(), 77);
}

// The widget panel's choices outlive a session in which the panel never showed, and what
// the end of a session stores is the panel as the operator left it, shown.
void TestUserSettingMgr::WidgetPanelChoicesOutliveTheSession()
{
    // An administrator, whom the saved client-status widget is for.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // The guard restores the user when the function ends, also when a failed check returns early;
    // otherwise later tests would run as an administrator.
    auto plainUser = qScopeGuard([] { GlobalStore::GetTqInfo()->SetInfo({}); });
    // A card of the client-status kind, as the client app's module installs one.
    struct ClientCard : DesktopMiniWidget
    {
        using DesktopMiniWidget::DesktopMiniWidget;
        MINI_WIDGET_INDEX GetWidgetIndex() const override { return MINI_WIDGET_CLIENT_STATUS; }
        void RefreshData() override {}
    };
    // With a maker installed the panel can build this card; the guard below removes it again for
    // the tests that follow.
    MiniWidgetMakers makers;
    makers.clientStatus = [](QWidget* parent) -> DesktopMiniWidget* { return new ClientCard(parent, QString()); };
    SetMiniWidgetMakers(makers);
    auto noCards = qScopeGuard([] { SetMiniWidgetMakers({}); });
    QVERIFY(Load(*Mgr));
    const QStringList saved{QStringLiteral("ULVO.TQ.App.Client.Widget")};
    QCOMPARE(Mgr->GetMiniWidgetState().moduleList, saved);
    // Declared outside both blocks, so the two bars live one after the other on the same main
    // window.
    TestDesktopHost host;
    {
        TaskBar bar(host.m_pMain);
        bar.SetUserSettingMgr(Mgr.get());
        // The panel has not been asked for, so none has been shown. Closing must leave the stored
        // list alone instead of overwriting it with the empty state of a panel that never was.
        bar.CloseDesktopWidgetPanel(false);
        QCOMPARE(Mgr->GetMiniWidgetState().moduleList, saved);
    }
    {
        TaskBar bar(host.m_pMain);
        bar.SetUserSettingMgr(Mgr.get());
        // Asking for the panel is what brings it up with the saved cards, which CurrentKeys then
        // confirms.
        DesktopWidgetPanel* panel = bar.GetDesktopWidgetPanel();
        QVERIFY(panel);
        panel->show();
        QCOMPARE(panel->CurrentKeys(), saved);
        bar.CloseDesktopWidgetPanel(false);
        const MiniWidgetPanelState stored = Mgr->GetMiniWidgetState();
        QCOMPARE(stored.moduleList, saved);
        // The panel was visible when it was closed by the bar, and it is that state which is
        // stored, not the hiding that closing brings.
        QVERIFY(!stored.minimized);
    }
}

void TestUserSettingMgr::AbortedSaveMergesUnderTheNext()
{
    QVERIFY(Load(*Mgr));
    const int before = Saves().size();
    // The delay keeps the first Save unanswered for 1.5 seconds, long enough for the second to
    // overtake it.
    QVERIFY(Server.Script({{"api", kApi}, {"method", "Save"}, {"delay_ms", 1500}, {"count", 1}}));
    Mgr->PinApp(5);
    Mgr->ApplySettings();
    // Waits until the server has the first request, so it is really under way when it is aborted.
    QVERIFY(WaitFor([&] { return Saves().size() == before + 1; }));
    Mgr->SetUseFFmpegScale(true);
    Mgr->ApplySettings(); // the first Save is still on its way: it is aborted
    QVERIFY(WaitFor([&] { return Saves().size() == before + 2; }));
    const QJsonObject data = SaveData(Saves().last());
    // The taskbar block was part of the aborted Save only. Finding it here shows that its content
    // was merged into the next one and not lost.
    QVERIFY(data.contains("taskbar"));
    // The document came with the pins 1 and 4, and PinApp(5) makes three.
    QCOMPARE(data["taskbar"].toObject()["pined"].toArray().size(), 3);
    QCOMPARE(data["Desktop"].toObject()["useFFmpegScale"].toBool(), true);
    QVERIFY(WaitFor([&] { return Mgr->GetPendingDocument().type() == Json::nullValue; }));
}

void TestUserSettingMgr::FlushWaitsForItsSave()
{
    QVERIFY(Load(*Mgr));
    const int before = Saves().size();
    // Holds the answer back for 400 ms, which opens a gap between the request's arrival and its
    // completion.
    QVERIFY(Server.Script({{"api", kApi}, {"method", "Save"}, {"delay_ms", 400}, {"count", 1}}));
    Mgr->SetPreservePlayRate(false);
    UlvoThreadSafeSpy applied(Mgr.get(), &UserSettingMgr::SigSettingsApplied);
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
    QVERIFY(WaitFor([&] { return Saves().size() == before + 1; }));
    // The server has the request but has not answered yet. A signal at this point would let the
    // program close with its last Save unfinished.
    QCOMPARE(applied.size(), 0);
    QVERIFY(WaitFor([&] { return applied.size() == 1; }));
    // The fallback true makes a missing member fail, since the expected value is false.
    QCOMPARE(SaveData(Saves().last())["Desktop"].toObject()["preservePlayRate"].toBool(true), false);
    // The timer is stopped and nothing leaves until the next load.
    Mgr->SetPreservePlayRate(true);
    QTest::qWait(3300);
    QCOMPARE(Saves().size(), before + 1);
}

void TestUserSettingMgr::FlushWithNothingPendingAnswersAtOnce()
{
    QVERIFY(Load(*Mgr));
    const int before = Saves().size();
    UlvoThreadSafeSpy applied(Mgr.get(), &UserSettingMgr::SigSettingsApplied);
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
    // The limit of one second is shorter than the usual wait for a tick, so an answer that came
    // with the next tick would be too late.
    QVERIFY(WaitFor([&] { return applied.size() == 1; }, 1000));
    QCOMPARE(Saves().size(), before);
}

void TestUserSettingMgr::StandaloneNeverSaves()
{
    // Set before loading, so that reading the document already happens in this mode.
    Mgr->SetStandalone(true);
    QVERIFY(Load(*Mgr, false));
    // Something is waiting, so the missing saves below come from the mode and not from a lack of
    // changes.
    QVERIFY(Mgr->GetPendingDocument().type() != Json::nullValue);
    Mgr->ApplySettings();
    UlvoThreadSafeSpy applied(Mgr.get(), &UserSettingMgr::SigSettingsApplied);
    QMetaObject::invokeMethod(Mgr.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
    QVERIFY(WaitFor([&] { return applied.size() == 1; }));
    // Longer than a tick, to show that the timer sends nothing either.
    QTest::qWait(3300);
    QCOMPARE(Saves().size(), 0);
}

void TestUserSettingMgr::VideoColorWithoutSave()
{
    QVERIFY(Load(*Mgr));
    UlvoThreadSafeSpy color(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange);
    // The false asks for the change to take effect without queuing a Save. The signal comes during
    // the call, so it can be counted directly afterwards.
    Mgr->SetVideoBgColor(2, false);
    QCOMPARE(color.size(), 1);
    QCOMPARE(Mgr->GetPendingDocument().type(), Json::nullValue);
    Mgr->SetVideoBgColor(2, false);
    QCOMPARE(color.size(), 1);         // no change, no signal
    Mgr->SetSnapshotDisplay(false, 5); // written with the next desktop block only
    QCOMPARE(Mgr->GetPendingDocument().type(), Json::nullValue);
    // This setter does queue the desktop block. The block is written from all current values, so
    // it takes the colour 2 and the duration 5 along.
    Mgr->SetUseFFmpegScale(true);
    const Json::Value desk = Mgr->GetPendingDocument()["Desktop"];
    QCOMPARE(desk["videoBgColor"].asInt(), 2);
    QCOMPARE(desk["dispDuration"].asInt(), 5);
}

void TestUserSettingMgr::PinTwiceWritesOnce()
{
    QVERIFY(Load(*Mgr));
    Mgr->PinApp(1); // pinned already
    QCOMPARE(Mgr->GetPendingDocument().type(), Json::nullValue);
    Mgr->PinApp(6);
    // The second call finds 6 pinned already and must not add it again: 1 and 4 become 1, 4, 6,
    // and after unpinning 4 the pending block holds two entries.
    Mgr->PinApp(6);
    QCOMPARE(Mgr->GetPinnedApps(), (QList<int>{1, 4, 6}));
    Mgr->UnpinApp(4);
    QCOMPARE(Mgr->GetPinnedApps(), (QList<int>{1, 6}));
    QCOMPARE(Mgr->GetPendingDocument()["taskbar"]["pined"].size(), 2u);
}

void TestUserSettingMgr::ResetKeepsAutoLogoutAndAsksServer()
{
    QVERIFY(Load(*Mgr));
    Mgr->SetDefaultApp(2, true);
    UlvoThreadSafeSpy done(Mgr.get(), &UserSettingMgr::SigResetDesktopDone);
    Mgr->ResetDesktop();
    QVERIFY(WaitFor([&] { return done.size() == 1; }));
    // The signal's argument reports whether the server accepted the reset.
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(Server.Requests(kApi, QStringLiteral("Reset")).size(), 1);
    QCOMPARE(Mgr->GetDefaultApp(), 1);
    QCOMPARE(Mgr->IsDefaultAppFullScreen(), true);
    // Auto logout keeps the loaded values, true and 30, while the settings below leave theirs: the
    // pins 1 and 4 go, the wallpaper changes from tiled to centred and the colour from 1 to 0.
    QCOMPARE(Mgr->IsAutoLogoutEnable(), true);
    QCOMPARE(Mgr->GetAutoLogoutIdleDuration(), 30);
    QVERIFY(Mgr->GetPinnedApps().isEmpty());
    QCOMPARE(Mgr->GetWallpaperPos(), DESKTOP_WALLPAPER_CENTER);
    QCOMPARE(Mgr->GetVideoBgColor(), 0);
}

void TestUserSettingMgr::WallpaperFailuresFallBack()
{
    // Both pictures fail, each in its own way: the uploaded one with a server error, the default
    // one as a file that is not found.
    QVERIFY(Server.Script({{"api", kApi}, {"method", "GetWallpaper"}, {"http_status", 500}}));
    QVERIFY(Server.Script(
        {{"path", "/webman/3rdparty/Tarnwatch/resources/images/1x/default_wallpaper/02.jpg"}, {"http_status", 404}}));
    QVERIFY(Load(*Mgr, false));
    // A failed upload stays null, so the caller can tell that there is no custom picture to show.
    QVERIFY(Mgr->GetCustomWallpaper().isNull());
    // The built-in wallpaper replaces the server's default one.
    QCOMPARE(Mgr->GetDefaultWallpaper().size(), QSize(1920, 1080));
}

void TestUserSettingMgr::SavedSettingsComeBack()
{
    QVERIFY(Load(*Mgr));
    Mgr->SetAutoLogoutIdleDuration(12);
    Mgr->PinApp(7);
    Mgr->UpdateWindowGeometry(3, QRect(5, 6, 700, 500), true);
    Mgr->ApplySettings();
    // The Save from Load's flush and this one make two; the second manager may read only after the
    // server has the latter.
    QVERIFY(WaitFor([&] { return Mgr->GetPendingDocument().type() == Json::nullValue && Saves().size() == 2; }));
    QTest::qWait(100);

    // A separate manager with nothing in memory, so the values below can come only from what the
    // server stored.
    UserSettingMgr second;
    QVERIFY(Load(second, false));
    QCOMPARE(second.GetAutoLogoutIdleDuration(), 12);
    QCOMPARE(second.GetPinnedApps(), (QList<int>{1, 4, 7}));
    QCOMPARE(second.GetWindowGeometry(3), QRect(5, 6, 700, 500));
    // The maximized flag is kept beside the rectangle, so the normal size survives for when the
    // window is restored.
    QCOMPARE(second.IsWindowMaximized(3), true);
    QCOMPARE(second.GetPendingDocument().type(), Json::nullValue); // the menu order was completed before
}

// Hands a new object to the caller, which deletes it. The server inside it is started by
// initTestCase and not here, so building the object costs little.
QObject* CreateUserSettingMgrTests()
{
    return new TestUserSettingMgr;
}

#include "TestUserSettingMgr.moc"
