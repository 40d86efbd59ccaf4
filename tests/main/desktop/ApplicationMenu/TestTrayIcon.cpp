// The notification-area icon, built directly (there is no notification area offscreen):
// its entries before and after a login, what each entry and each kind of click does.
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"
#include "main/desktop/ApplicationMenu/UlvoSystemTrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>

namespace {
// Reads each action's own visible flag, so the menu never has to be shown. Separators are left
// out, so an index into the result counts entries alone.
QStringList VisibleEntries(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Turns what the tray asks of its hooks into text a test can compare. The lambdas hold this, so a
// Recorder is declared before the tray that uses it and outlives it. canOpen stays unset here; a
// test that needs it adds its own.
struct Recorder
{
    QStringList calls;
    UlvoSystemTrayIcon::Hooks Hooks(QWidget* owner)
    {
        UlvoSystemTrayIcon::Hooks hooks;
        hooks.settingsOwner = [owner] { return owner; };
        hooks.showAbout = [this] { calls << QStringLiteral("about"); };
        hooks.logout = [this] { calls << QStringLiteral("logout"); };
        // The type goes into the record, so opening the wrong app fails the comparison too: type 2
        // gives "app 2".
        hooks.openStandaloneApp = [this](int type) { calls << QStringLiteral("app %1").arg(type); };
        return hooks;
    }
};
} // namespace

class TestTrayIcon : public QObject
{
    Q_OBJECT
private slots:
    void EntriesFollowTheLogin();
    void EntriesAct_data();
    void EntriesAct();
    void OnlyAPlainClickOpens_data();
    void OnlyAPlainClickOpens();
    void OptionsOpensTheOneSettingsWindow();
    void EntriesOfAppsTheClientCannotOpenHide();
};

void TestTrayIcon::EntriesFollowTheLogin()
{
    // Set while still logged out: the first comparison below also shows that a known host is not
    // added to the logout entry before a login.
    GlobalStore::GetLoginInfo()->SetHost(QStringLiteral("nvr.local"));
    UlvoSystemTrayIcon tray(nullptr);
    QCOMPARE(tray.toolTip(), GetText(3231));
    QVERIFY(tray.contextMenu() == tray.GetMenu());
    QVERIFY(tray.GetAction(UlvoSystemTrayIcon::ENTRY_OPEN)->font().bold());
    // Seven entries in menu order, the logout entry (3426) at index 5. It is shown but disabled
    // until a login.
    const QStringList loggedOut{GetText(3438), GetText(3306), GetText(1328), GetText(3410),
                                GetText(3327), GetText(3426), GetText(3304)};
    QCOMPARE(VisibleEntries(tray.GetMenu()), loggedOut);
    QVERIFY(!tray.GetAction(UlvoSystemTrayIcon::ENTRY_LOGOUT)->isEnabled());

    tray.SetUserLoggedIn(true);
    QVERIFY(tray.GetAction(UlvoSystemTrayIcon::ENTRY_LOGOUT)->isEnabled());
    const QStringList entries = VisibleEntries(tray.GetMenu());
    // The login adds three app entries at indexes 1 to 3, so 7 becomes 10 and the logout entry
    // moves from 5 to 8, now with the host behind its text.
    QCOMPARE(entries.size(), 10);
    QCOMPARE(entries[1], QStringLiteral("Open [%1]").arg(GetText(3420)));
    QCOMPARE(entries[2], QStringLiteral("Open [%1]").arg(GetText(1627)));
    QCOMPARE(entries[3], QStringLiteral("Open [%1]").arg(GetText(1131)));
    QCOMPARE(entries[8], GetText(3426) + QStringLiteral(" - nvr.local"));

    tray.SetUserLoggedIn(false);
    // Comparing the texts, not just their number, also proves that the host has left the logout
    // entry again.
    QCOMPARE(VisibleEntries(tray.GetMenu()), loggedOut);
    // The login info is global, so the host would otherwise carry over into whatever runs next in
    // this process.
    GlobalStore::GetLoginInfo()->SetHost(QString());
}

// Only the live view and the timeline exist, and help cannot open: the entries of the
// recording app and of help are not shown, logged in or not.
void TestTrayIcon::EntriesOfAppsTheClientCannotOpenHide()
{
    Recorder recorder;
    UlvoSystemTrayIcon tray(nullptr);
    UlvoSystemTrayIcon::Hooks hooks = recorder.Hooks(nullptr);
    // Refuses types 3 and 10, which the recording and help entries pass to openStandaloneApp.
    hooks.canOpen = [](int type) { return type == 1 || type == 2; };
    tray.SetHooks(hooks);
    // Checked before the login as well: setting the hooks is enough to hide help.
    QVERIFY(!tray.GetAction(UlvoSystemTrayIcon::ENTRY_HELP)->isVisible());
    tray.SetUserLoggedIn(true);
    QVERIFY(tray.GetAction(UlvoSystemTrayIcon::ENTRY_LIVEVIEW)->isVisible());
    QVERIFY(tray.GetAction(UlvoSystemTrayIcon::ENTRY_TIMELINE)->isVisible());
    QVERIFY(!tray.GetAction(UlvoSystemTrayIcon::ENTRY_RECORDING)->isVisible());
    QVERIFY(!tray.GetAction(UlvoSystemTrayIcon::ENTRY_HELP)->isVisible());
}

// One row per entry. "show" and "close" are recorded from the tray's signals, the other calls from
// its hooks.
void TestTrayIcon::EntriesAct_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("call");
    QTest::newRow("open") << int(UlvoSystemTrayIcon::ENTRY_OPEN) << "show";
    QTest::newRow("live view") << int(UlvoSystemTrayIcon::ENTRY_LIVEVIEW) << "app 1";
    QTest::newRow("timeline") << int(UlvoSystemTrayIcon::ENTRY_TIMELINE) << "app 2";
    QTest::newRow("recording") << int(UlvoSystemTrayIcon::ENTRY_RECORDING) << "app 3";
    QTest::newRow("help") << int(UlvoSystemTrayIcon::ENTRY_HELP) << "app 10";
    QTest::newRow("about") << int(UlvoSystemTrayIcon::ENTRY_ABOUT) << "about";
    QTest::newRow("logout") << int(UlvoSystemTrayIcon::ENTRY_LOGOUT) << "logout";
    QTest::newRow("quit") << int(UlvoSystemTrayIcon::ENTRY_QUIT) << "close";
}

void TestTrayIcon::EntriesAct()
{
    QFETCH(int, entry);
    QFETCH(QString, call);
    Recorder recorder;
    UlvoSystemTrayIcon tray(nullptr);
    tray.SetHooks(recorder.Hooks(nullptr));
    // Needed before the trigger: the logout entry is disabled without a login, and a disabled
    // action does not trigger.
    tray.SetUserLoggedIn(true);
    connect(&tray, &UlvoSystemTrayIcon::SigShowMainApp, this,
            [&recorder] { recorder.calls << QStringLiteral("show"); });
    connect(&tray, &UlvoSystemTrayIcon::SigCloseMainApp, this,
            [&recorder] { recorder.calls << QStringLiteral("close"); });
    tray.GetAction(UlvoSystemTrayIcon::Entry(entry))->trigger();
    // The whole list is compared, so an entry that acts twice or also calls something else fails.
    QCOMPARE(recorder.calls, QStringList{call});
}

void TestTrayIcon::OnlyAPlainClickOpens_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("shows");
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 1;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
    QTest::newRow("context click") << int(QSystemTrayIcon::Context) << 0;
}

void TestTrayIcon::OnlyAPlainClickOpens()
{
    QFETCH(int, reason);
    QFETCH(int, shows);
    UlvoSystemTrayIcon tray(nullptr);
    QSignalSpy show(&tray, &UlvoSystemTrayIcon::SigShowMainApp);
    // Emitting Qt's own signal stands in for the platform's click. The spy is filled during the
    // emit, so no event loop is needed before counting.
    emit tray.activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(show.count(), shows);
}

void TestTrayIcon::OptionsOpensTheOneSettingsWindow()
{
    QWidget owner;
    Recorder recorder;
    UlvoSystemTrayIcon tray(nullptr);
    tray.SetHooks(recorder.Hooks(&owner));
    tray.GetAction(UlvoSystemTrayIcon::ENTRY_OPTIONS)->trigger();
    // Found through the owner, which proves the dialog is a child of the widget that settingsOwner
    // returned. The QPointer turns null once the dialog is deleted.
    QPointer<ClientSettingsDialog> dialog = owner.findChild<ClientSettingsDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // A second request while the dialog is open must not build another one.
    tray.SlotShowClientSettings();
    QCOMPARE(owner.findChildren<ClientSettingsDialog*>().size(), 1);
    dialog->close();
    // Deferred deletions wait for the event loop, which does not run here, so they are delivered
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
}

// The class is defined in this source file alone, so the test is handed out as a plain QObject. It
// has no parent; deleting it is up to the caller.
QObject* NewTestTrayIcon()
{
    return new TestTrayIcon;
}

#include "TestTrayIcon.moc"
