// The task bar's tray: the button order, the message badge's pictures and their readable
// figures, the non-recording warning, full screen, the search box in place of the tray, menus closing on a click
// elsewhere, the badge's hover and the download button.
#include "BadgeFigures.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/WebApiSend.h"
#include "tests/lib/Tools/UlvoFakeCmsRole.h"
#include <QJsonArray>
#include "tests/gui/UlvoTestDesktopHost.h"
#include "resources/TaskBar/UlvoTaskBarResources.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <memory>

// Checks the task bar's tray by driving a real TaskBar through its slots, clicks and hand-made
// mouse events, then reading the outcome from its widgets and signals. Before each test function
// or data row, init builds a new host window and bar, and cleanup destroys them, so no state of a
// bar passes from one row to the next. The functions ending in _data supply the rows for the test
// of the same name. Pictures are checked twice, as the name in a style sheet and as a resource
// that exists at scales 1 and 2.
class TestTaskBarTray : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ButtonsReadRightToLeft();
    void BadgePicture_data();
    void BadgePicture();
    void BadgeFiguresStandApart_data();
    void BadgeFiguresStandApart();
    void NonRecordingWarning_data();
    void NonRecordingWarning();
    void FullScreenRenamesAndReports();
    void SearchBoxReplacesTray();
    void ClickElsewhereClosesMenu();
    void BadgeKeepsMessageHover();
    void BadgeCountRunsNoOtherEvent();
    void DownloadButtonFollowsTasks();
    void JoystickButtonByPluggedModels();
    void JoystickPlugLoggedOnServer();
    void TrayPicturesAreInTheResources();
    void CmsLockFollowsTheInstalledRole_data();
    void CmsLockFollowsTheInstalledRole();

private:
    // Owns the main window that the bar is built on, and so decides how long the bar lives.
    std::unique_ptr<TestDesktopHost> Host;
    // Not owned here: the bar is created on the host's main window and goes with it. Use it
    // between init and cleanup only; BadgeCountRunsNoOtherEvent deletes it early and sets it to
    // null.
    TaskBar* Bar = nullptr;
};

void TestTaskBarTray::init()
{
    Host = std::make_unique<TestDesktopHost>(QSize(1280, 800));
    Bar = new TaskBar(Host->m_pMain);
    Bar->resize(1280, 40);
    Bar->show();
    // Lets the show and layout events run, so that the tests read final button positions.
    QCoreApplication::processEvents();
}

void TestTaskBarTray::cleanup()
{
    Host.reset();
    // Objects released with deleteLater during the teardown go now instead of lingering into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTaskBarTray::ButtonsReadRightToLeft()
{
    // Maps each button's corner into the bar's coordinates, because pos() is relative to the
    // direct parent and could not be compared between buttons in different containers.
    const auto x = [&](int kind) { return Bar->GetTrayButton(kind)->mapTo(Bar, QPoint(0, 0)).x(); };
    QVERIFY(x(TaskBar::TRAY_MESSAGE) < x(TaskBar::TRAY_USER));
    QVERIFY(x(TaskBar::TRAY_USER) < x(TaskBar::TRAY_DESKTOP_WIDGET));
    QVERIFY(x(TaskBar::TRAY_DESKTOP_WIDGET) < x(TaskBar::TRAY_FULL_SCREEN));
    QVERIFY(x(TaskBar::TRAY_FULL_SCREEN) < x(TaskBar::TRAY_APPLICATION));
    // These three appear on demand, so a new bar must start with them hidden.
    QVERIFY(Bar->GetTrayButton(TaskBar::TRAY_JOYSTICK)->isHidden());
    QVERIFY(Bar->GetDownloadButton()->isHidden());
    QVERIFY(Bar->GetNonRecButton()->isHidden());
    QCOMPARE(Bar->GetTrayButton(TaskBar::TRAY_USER)->toolTip(), GetTextByKey(QStringLiteral("options_account")));
    // 7 is no tray button's number: the lookup answers null, which callers with a computed number
    // must expect.
    QVERIFY(Bar->GetTrayButton(7) == nullptr);
}

// An empty picture name means that the badge is hidden. Otherwise the name has two digits, so 1
// becomes "01", and from 100 on a single picture, "99_plus", serves all counts.
void TestTaskBarTray::BadgePicture_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("picture");
    QTest::newRow("negative hides") << -1 << QString();
    QTest::newRow("zero hides") << 0 << QString();
    QTest::newRow("one") << 1 << "01";
    QTest::newRow("ninety-nine") << 99 << "99";
    QTest::newRow("hundred") << 100 << "99_plus";
    QTest::newRow("thousands") << 2500 << "99_plus";
}

void TestTaskBarTray::BadgePicture()
{
    QFETCH(int, count);
    QFETCH(QString, picture);
    // Shows the badge first. Without this the rows for -1 and 0 would pass on a badge that had
    // never been shown, and would not prove that such a count hides it.
    Bar->SlotUpdateTaskQueueBadge(5);
    Bar->SlotUpdateTaskQueueBadge(count);
    UlvoBaseButton* badge = Bar->GetMessageBadge();
    QCOMPARE(badge->isHidden(), picture.isEmpty());
    if (picture.isEmpty())
        return;
    // Only the end of the path is compared, so the check does not depend on the scale folder in
    // front of it.
    QVERIFY(badge->styleSheet().contains(QStringLiteral("/Notification/%1.png").arg(picture)));
    for (int scale : {1, 2})
        QVERIFY(
            QFile::exists(ScalePath(QStringLiteral(":/TaskBar/images/%x/Notification/%1.png").arg(picture), scale)));
    // The badge is placed by hand over the message button, 16 to the right and 17 down from the
    // button's corner, and must be there as soon as the slot returns.
    QCOMPARE(badge->pos(), Bar->GetTrayButton(TaskBar::TRAY_MESSAGE)->pos() + QPoint(16, 17));
}

// The plus sign counts as a figure of its own, so "99+" gives 3. Rows such as 11 and 14 try
// different neighbouring digits, since the gap between two figures depends on their shapes.
void TestTaskBarTray::BadgeFiguresStandApart_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("figures");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("11") << 11 << 2;
    QTest::newRow("14") << 14 << 2;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100 reads 99+") << 100 << 3;
    QTest::newRow("2500 reads 99+") << 2500 << 3;
}

// The badge keeps its 19 x 14 size at any count, so its picture must hold every figure
// apart from the next and within the pill, on a plain screen and on a double-density one.
void TestTaskBarTray::BadgeFiguresStandApart()
{
    QFETCH(int, count);
    QFETCH(int, figures);
    Bar->SlotUpdateTaskQueueBadge(count);
    UlvoBaseButton* badge = Bar->GetMessageBadge();
    QCOMPARE(badge->size(), QSize(19, 14));
    // Reads the badge as the widget really paints it, not the picture file, so scaling or clipping
    // by the button would show in the result.
    const BadgeFiguresTest::BadgeFigures painted =
        BadgeFiguresTest::ReadBadgeFigures(BadgeFiguresTest::PaintBadge(badge));
    QCOMPARE(painted.runs, figures);
    QCOMPARE(painted.stray, 0);

    // Takes the resource path out of the url(...) in the badge's style sheet and turns the 1x
    // folder into 2x. If nothing matches, the path is empty, the image is null and the size check
    // below fails.
    const QString path = QRegularExpression(QStringLiteral(R"(url\((:[^)]+)\))"))
                             .match(badge->styleSheet())
                             .captured(1)
                             .replace(QStringLiteral("/1x/"), QStringLiteral("/2x/"));
    const QImage sharp(path);
    // Twice 19 x 14, so the double-density picture fills the same badge without being resampled.
    QCOMPARE(sharp.size(), QSize(38, 28));
    const BadgeFiguresTest::BadgeFigures doubled = BadgeFiguresTest::ReadBadgeFigures(sharp);
    QCOMPARE(doubled.runs, figures);
    QCOMPARE(doubled.stray, 0);
}

// The two warnings differ in what a click may do: with the server not recording the button is
// shown but disabled, and with cameras not recording it stays enabled and leads to the camera
// window. The second row passes a count of 4 to show that the mode wins over the count.
void TestTaskBarTray::NonRecordingWarning_data()
{
    QTest::addColumn<bool>("nonRecMode");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("tip");
    QTest::newRow("nothing to warn") << false << 0 << false << true << QString();
    QTest::newRow("server not recording, whatever the count")
        << true << 4 << true << false << GetTextByKey(QStringLiteral("tq_common_non_rec_mode_msg"));
    QTest::newRow("cameras not recording")
        << false << 3 << true << true
        << GetTextByKey(QStringLiteral("camera_cam_rec_storage_removed_msg")).replace(QStringLiteral("{0}"), "3");
}

void TestTaskBarTray::NonRecordingWarning()
{
    QFETCH(bool, nonRecMode);
    QFETCH(int, count);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, tip);
    Bar->SlotUpdateNonRecMode(nonRecMode, count);
    QCOMPARE(!Bar->GetNonRecButton()->isHidden(), shown);
    QCOMPARE(Bar->GetNonRecButton()->isEnabled(), enabled);
    // The tip is compared only for a shown button; the first row's empty text is a filler.
    if (shown)
        QCOMPARE(Bar->GetNonRecButton()->toolTip(), tip);
    QSignalSpy created(Bar, &TaskBar::SigCreateApp);
    // A click on a disabled button does nothing in Qt, so only the row with an enabled button can
    // be followed to the window it opens.
    if (shown && enabled) {
        Bar->GetNonRecButton()->click();
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.at(0).at(0).value<PINNABLE_WINDOW>(), PW_CAMERA);
    }
}

// The object name is what the style sheet selects the picture by, so renaming the button changes
// its picture. After the first click the signal carries true and the name is "FullScreenOff", the
// action that the next click performs.
void TestTaskBarTray::FullScreenRenamesAndReports()
{
    QSignalSpy full(Bar, &TaskBar::SigClickFullScreen);
    UlvoBaseButton* button = Bar->GetTrayButton(TaskBar::TRAY_FULL_SCREEN);
    button->click();
    QCOMPARE(button->objectName(), QStringLiteral("FullScreenOff"));
    button->click();
    QCOMPARE(button->objectName(), QStringLiteral("FullScreenOn"));
    QCOMPARE(full.size(), 2);
    QCOMPARE(full.at(0).at(0).toBool(), true);
    QCOMPARE(full.at(1).at(0).toBool(), false);
}

void TestTaskBarTray::SearchBoxReplacesTray()
{
    QSignalSpy filter(Bar, &TaskBar::SigFilterMainMenuApp);
    Bar->SetTrayVisible(false);
    QVERIFY(Bar->GetTrayArea()->isHidden());
    QVERIFY(!Bar->GetSearchArea()->isHidden());
    // Typing is replaced by setText, which must reach the filter signal in the same way.
    Bar->GetSearchBox()->setText(QStringLiteral("liv"));
    QCOMPARE(filter.last().at(0).toString(), QStringLiteral("liv"));
    Bar->SetTrayVisible(true);
    // Bringing the tray back also clears the text, so an old filter does not wait in the box for
    // the next search.
    QVERIFY(Bar->GetSearchBox()->text().isEmpty());
    QVERIFY(Bar->GetSearchArea()->isHidden());
}

void TestTaskBarTray::ClickElsewhereClosesMenu()
{
    QWidget menu(Host->m_pMain);
    menu.setGeometry(900, 40, 200, 200);
    // The first menu belongs to the user button; the third, used in JoystickButtonByPluggedModels,
    // belongs to the joystick button. Null stands for a menu that the test does not need.
    Bar->SetTrayMenus(&menu, nullptr, nullptr);
    UlvoBaseButton* user = Bar->GetTrayButton(TaskBar::TRAY_USER);
    user->click();
    QVERIFY(menu.isVisible());
    // Released over the menu: it stays.
    QMouseEvent inside(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(menu.mapToGlobal(QPoint(10, 10))),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The event is handed to the bar directly, with the widget that would have received it, so the
    // test needs no real mouse.
    Bar->HandleGlobalEvent(&menu, &inside);
    QVERIFY(user->isChecked());
    // The menu covers x from 900 to 1099 and y from 40 to 239 of the main window, so the point (5,
    // 500) lies well outside it.
    QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(5, 500),
                        QPointF(Host->m_pMain->mapToGlobal(QPoint(5, 500))), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    Bar->HandleGlobalEvent(Host->m_pMain, &outside);
    // Closing the menu must also uncheck the button, or the next click would uncheck it instead of
    // opening the menu.
    QVERIFY(!user->isChecked());
    QVERIFY(!menu.isVisible());
}

void TestTaskBarTray::BadgeKeepsMessageHover()
{
    Bar->SlotUpdateTaskQueueBadge(3);
    UlvoBaseButton* message = Bar->GetTrayButton(TaskBar::TRAY_MESSAGE);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The badge lies over part of the message button, so moving onto it takes the pointer off the
    // button as Qt sees it. The bar has to keep the button's hover mark itself.
    Bar->HandleGlobalEvent(Bar->GetMessageBadge(), &move);
    QVERIFY(message->testAttribute(Qt::WA_UnderMouse));
    // The same event with another receiver: the coordinates have not changed, so the receiving
    // widget alone decides that the hover ends.
    Bar->HandleGlobalEvent(Host->m_pMain, &move);
    QVERIFY(!message->testAttribute(Qt::WA_UnderMouse));
}

// The count comes from a task-queue reply's handler. An event run inside the count's slot (here
// the bar's deletion, as a SIGTERM's close deletes it) would leave the slot on a deleted bar.
void TestTaskBarTray::BadgeCountRunsNoOtherEvent()
{
    // Turns null when the bar is deleted, which makes it possible to ask afterwards whether the
    // bar survived the slot.
    const QPointer<TaskBar> bar(Bar);
    // A zero timer fires as soon as events are processed. If the slot processed events itself, the
    // deletion would happen inside the call below.
    QTimer::singleShot(0, Host->m_pMain, [this] {
        delete Bar;
        Bar = nullptr;
    });
    bar->SlotUpdateTaskQueueBadge(4);
    QVERIFY(bar);
    // The badge's position has to be right without an event loop pass, so the slot cannot leave it
    // to a later layout.
    QCOMPARE(bar->GetMessageBadge()->pos(), bar->GetTrayButton(TaskBar::TRAY_MESSAGE)->pos() + QPoint(16, 17));
    // Now the event loop runs and the timer does delete the bar. This proves that the deletion was
    // really waiting during the slot, and the test did not pass for lack of it.
    QTRY_VERIFY(!bar);
}

void TestTaskBarTray::DownloadButtonFollowsTasks()
{
    UlvoAnimatedButton* download = Bar->GetDownloadButton();
    // The manager's signals are emitted by hand, so the button is tested without a real download.
    emit FileDownloadMgr::Instance()->SigNewTaskCreated();
    QVERIFY(!download->isHidden());
    QCOMPARE(download->property("FileDownloading").toBool(), true);
    emit FileDownloadMgr::Instance()->SigAllNonPausedTaskFinished();
    QCOMPARE(download->property("FileDownloading").toBool(), false);
    // The button stays after the last task has finished; only the downloading property, which
    // stands for the running state, is taken back.
    QVERIFY(!download->isHidden());
}

void TestTaskBarTray::JoystickButtonByPluggedModels()
{
    QList<int> opened;
    TaskBar::JoystickHooks hooks;
    // Records the model instead of opening a window, so the list shows both which settings were
    // asked for and how often.
    hooks.openSetting = [&](JOYSTICK_TYPE type) { opened.append(type); };
    hooks.isSettingOpen = [] { return false; };
    Bar->SetJoystickHooks(hooks);
    QWidget menu(Host->m_pMain);
    menu.hide();
    Bar->SetTrayMenus(nullptr, nullptr, &menu);
    UlvoBaseButton* button = Bar->GetTrayButton(TaskBar::TRAY_JOYSTICK);
    Bar->SlotUpdateJoystickBtn(true);
    Bar->SlotUpdateJoystickList(true, JOYSTICK_AXIS_T8311);
    // One model: its setting window directly.
    button->click();
    QCOMPARE(opened, QList<int>{JOYSTICK_AXIS_T8311});
    QVERIFY(button->isChecked());
    // The click left the button checked. It is unchecked here so that the next click checks it
    // again and opens the menu.
    button->setChecked(false);
    // Two: the menu; unplugging down to one closes it and unchecks the button.
    Bar->SlotUpdateJoystickList(true, JOYSTICK_CH_IPD);
    button->click();
    QVERIFY(menu.isVisible());
    // Still the one entry from the first click: with two models the button opens no setting window
    // by itself.
    QCOMPARE(opened.size(), 1);
    Bar->SlotUpdateJoystickList(false, JOYSTICK_AXIS_T8311);
    QVERIFY(!menu.isVisible());
    QVERIFY(!button->isChecked());
    // The set holds the models still plugged in: T8311 and IPD were added, T8311 was removed, and
    // IPD remains.
    QCOMPARE(Bar->GetPluggedJoysticks(), QSet<int>{JOYSTICK_CH_IPD});
}

void TestTaskBarTray::JoystickPlugLoggedOnServer()
{
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    // Points the application's requests at the test server and gives them a session, which the log
    // call below is sent with.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    // Prepares an answer for the log call, so that the bar's request can complete and the signal
    // awaited below is emitted.
    QVERIFY(server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "AddLogFromPlugin"}}));
    QSignalSpy done(Bar, &TaskBar::SigUpdateJoystickTaskQueueDone);
    Bar->SlotUpdateJoystickList(true, JOYSTICK_CH_IPD);
    QVERIFY(done.wait(5000));
    Bar->SlotUpdateJoystickList(false, 7); // an unknown model is not reported
    // Gives a wrongly sent second request time to arrive; counting at once could miss it.
    QTest::qWait(100);
    const QJsonArray logs = server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("AddLogFromPlugin"));
    QCOMPARE(logs.size(), 1);
    const QJsonObject params = logs[0].toObject()["params"].toObject();
    QCOMPARE(params["logType"].toInt(), 321913015);
    QCOMPARE(params["param1"].toString(), QStringLiteral("CH Products - IPD-USB"));
    QCOMPARE(logs[0].toObject()["version"].toInt(), 3);
    // The server is local to this function, so requests still open are dropped before it goes.
    AbortAllReq();
}

// Every tray button finds its pictures in the application style sheet, at both scales: a
// button whose name has no rule, or a rule whose image is missing, draws as a blank square.
void TestTaskBarTray::TrayPicturesAreInTheResources()
{
    // Both resource sets are registered before the first path into them is opened.
    InitGuiResources();
    InitTaskBarResources();
    QFile file(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    QStringList names;
    for (int kind : {0, 1, 2, 3, 5, 6, 8})
        names << Bar->GetTrayButton(kind)->objectName();
    // The names the buttons take on later: full screen on, the other CMS lock state; the
    // download button, whose picture stands still once its downloads are done.
    names << QStringLiteral("FullScreenOff") << QStringLiteral("CmsLock") << QStringLiteral("CmsUnlock")
          << Bar->GetNonRecButton()->objectName() << Bar->GetDownloadButton()->objectName();
    // The lock button and the full screen button may already carry one of the names added above.
    names.removeDuplicates();
    for (const QString& name : qAsConst(names)) {
        // Finds a rule that starts a line and names the button. The character after the name must
        // be a space, a colon or a bracket, so "CmsLock" does not match a longer name beginning
        // with it. The url is taken from the same block, as the pattern cannot cross the closing
        // brace.
        const QRegularExpression rule(
            QStringLiteral("^TaskBar QPushButton#%1[ :\\[][^{]*\\{[^}]*url\\(([^)]+)\\)").arg(name),
            QRegularExpression::MultilineOption);
        auto match = rule.globalMatch(sheet);
        // Without this check a name that has no rule would skip the loop and pass.
        QVERIFY2(match.hasNext(), qPrintable(name));
        while (match.hasNext()) {
            const QString url = match.next().captured(1);
            for (int scale : {1, 2})
                QVERIFY2(QFile::exists(ScalePath(url, scale)), qPrintable(ScalePath(url, scale)));
        }
    }
    // These two pictures are checked by their paths, apart from the button rules searched above.
    for (int scale : {1, 2}) {
        QVERIFY(QFile::exists(ScalePath(QStringLiteral(":/TaskBar/images/%x/TaskBtn/tray_icon_download.gif"), scale)));
        QVERIFY(QFile::exists(ScalePath(QStringLiteral(":/TaskBar/images/%x/Desktop/taskbar_shadow.png"), scale)));
    }
}

QObject* CreateTaskBarTrayTests()
{
    // The caller takes ownership. Returning a QObject lets the class stay inside this source file.
    return new TestTaskBarTray;
}

// The lock button shows on a paired recording server only and pictures the lock, as the
// role installed for the run reports it, and follows each report of the role.
void TestTaskBarTray::CmsLockFollowsTheInstalledRole_data()
{
    // The locked value matters on a paired server only, so one unpaired row is enough.
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("locked");
    QTest::newRow("plain server has no lock") << false << false;
    QTest::newRow("paired and locked") << true << true;
    QTest::newRow("paired and unlocked") << true << false;
}

void TestTaskBarTray::CmsLockFollowsTheInstalledRole()
{
    QFETCH(bool, paired);
    QFETCH(bool, locked);
    // Declared before the bar, so the role is in place when the bar is built and is still there
    // when the bar is destroyed.
    UlvoInstalledCmsRole installed;
    UlvoFakeCmsRole& role = installed.role;
    // The bar from init was built before this role was installed, so the test makes its own.
    std::unique_ptr<TaskBar> bar(new TaskBar(Host->m_pMain));
    bar->show();
    QWidget* lock = bar->GetTrayButton(TaskBar::TRAY_CMS_LOCK);
    QVERIFY(lock);
    role.paired = paired;
    role.locked = locked;
    // The fields are set first and the signal comes last, because the signal is what makes the bar
    // look at the role again.
    emit role.SigCmsInfoLoaded();
    QCOMPARE(!lock->isHidden(), paired);
    if (paired)
        QCOMPARE(lock->objectName(), locked ? QStringLiteral("CmsLock") : QStringLiteral("CmsUnlock"));
    // The next report of the role is followed too.
    role.paired = !paired;
    emit role.SigCmsInfoLoaded();
    // Pairing has been turned round, so a bar that listened to the first report only would still
    // show the earlier state.
    QCOMPARE(!lock->isHidden(), !paired);
}

#include "TestTaskBarTray.moc"
