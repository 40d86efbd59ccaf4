/*
 * Runs the joystick settings window with its menu, export and import dialogs against a local test
 * server. Most tests follow one path: LoadStored() makes the server answer with a given setting
 * and waits until the controller has it, Open() shows the window, and the test then works the
 * widgets and reads the requests the server received. The server lives for the whole class, while
 * the host, thread and controller are made anew for each test. The window finds them through
 * shared services, so these must be set before it opens and may be cleared only after it has gone.
 * Closing and replies arrive later through the event loop, hence the many waiting checks.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickExportWidget.h"
#include "main/desktop/JoystickSetting/JoystickImportWidget.h"
#include "main/desktop/JoystickSetting/JoystickLevelBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/desktop/JoystickSetting/JoystickMenu.h"
#include "main/desktop/JoystickSetting/JoystickModelPanels.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/JoystickSetting/UlvoJoystickConfig.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "main/desktop/JoystickSetting/JoystickActions.h"
#include <QApplication>
#include <QPointer>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using Pairs = QList<JS_SETTING_ITEM_PAIR>;

class TestJoystickSettingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openOnceAndRaise();
    void rowsShowTheStoredSetting();
    void speedAloneIsAChange();
    void saveWithoutChangeSendsNothing();
    void saveSendsTheRowsAndEndsUnchanged();
    void ptzControlMovesBetweenRows();
    void closeAsksOnlyWithChanges();
    void unplugClosesOnlyItsModel();
    void waitsForTheLoad();
    void resetShowsTheFactorySetting();
    void liveSignalsReachPanelAndRows();
    void menuPicksTheModel();
    void exportWritesTheRowsAsShown();
    void exportAsksBeforeOverwriting();
    void exportRefusesAnInvalidForm_data();
    void exportRefusesAnInvalidForm();
    void importFillsTheWindow_data();
    void importFillsTheWindow();
    void importFromAnEmptyFolder();

private:
    JoystickSettingWidget* Open(JOYSTICK_TYPE type);
    void LoadStored(const QString& options, int speed);
    static UlvoMsgWidget* OpenQuestion();
    template <class T>
    T* OpenDialog(JoystickSettingWidget* window, bool exportItem)
    {
        (exportItem ? window->GetExportItem() : window->GetImportItem())->click();
        return m_Host->GetDesktopArea()->findChild<T*>();
    }
    static QString Status(JoystickSettingWidget* window)
    {
        return window->GetBottomBar()->GetStatusWidget()->GetText();
    }

    // Started once and shared by all tests; init() resets it, so each test counts only its own
    // requests.
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_Host;
    std::unique_ptr<JoystickThread> m_Thread;
    std::unique_ptr<JoystickController> m_Controller;
    // Counts calls of the raise service, which tells an open window brought forward from a newly
    // opened one.
    int m_Raised = 0;
};

void TestJoystickSettingWindow::initTestCase()
{
    RegisterJoystickMetaTypes();
    // Without the server no test here can work, so a failed start ends the class with the server's
    // own error text.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // The login data points the application's requests to the test server, so it must be set
    // before the first load.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("joystick-window"));
}

void TestJoystickSettingWindow::init()
{
    QVERIFY(m_Server.Reset());
    m_Host = std::make_unique<TestDesktopHost>();
    m_Thread = std::make_unique<JoystickThread>();
    m_Controller = std::make_unique<JoystickController>();
    m_Raised = 0;
    JoystickSettingServices services;
    services.thread = m_Thread.get();
    services.controller = m_Controller.get();
    // Stands in for the desktop's way of raising a window and counts the call as well.
    services.raise = [this](UlvoBaseWindow* window) {
        ++m_Raised;
        window->raise();
    };
    SetJoystickSettingServices(services);
    JoystickController* controller = m_Controller.get();
    // The function holds a plain pointer to this test's controller, so every init() has to install
    // a new one along with the new controller.
    SetJoystickAudioSourceNames([controller] { return controller->GetAudioPatternNames(); });
}

void TestJoystickSettingWindow::cleanup()
{
    // True closes the window without a question, even with unsaved changes, which several tests
    // leave behind. The next line waits because the window does not go away at once.
    CloseJoystickSetting(true);
    QTRY_VERIFY(!IsJoystickSettingOpen());
    // The order matters: the services are emptied while the objects they point to still exist, and
    // the objects are destroyed only after the window that uses them has closed.
    SetJoystickSettingServices({});
    m_Controller.reset();
    m_Thread.reset();
    m_Host.reset();
}

// The options are a JSON text inside the JSON reply: a list of [action, value] pairs written as
// strings, in the order L, R, button 1, button 2 and so on. A speed of 0 means fixed and 1 means
// amplitude. Only the 12-key model gets a stored entry.
void TestJoystickSettingWindow::LoadStored(const QString& options, int speed)
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.JoystickSetting"},
         {"method", "Get"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"joystick", QJsonArray{QJsonObject{{"modelName", "CH Products - IPD-USB"},
                                                                               {"options", options},
                                                                               {"speedControl", speed}}}}}}}}}));
    // The spy must exist before the load starts, or it could miss the signal. The reply comes over
    // the network, so wait() has to run the event loop.
    QSignalSpy finished(m_Controller.get(), &JoystickController::SigLoadSettingFinished);
    m_Controller->SlotLoadSetting();
    QVERIFY(finished.wait(10000));
}

// Returns whichever window is open afterwards. If one was open already, that is the old window,
// even when another type was asked for.
JoystickSettingWidget* TestJoystickSettingWindow::Open(JOYSTICK_TYPE type)
{
    OpenJoystickSetting(type);
    return FindJoystickSetting();
}

// Returns the first visible message box among all widgets, or null. Visibility matters because a
// closed box may still exist for a while. Only one box should be open at a time, so tests close
// the old one before they look for the next.
UlvoMsgWidget* TestJoystickSettingWindow::OpenQuestion()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<UlvoMsgWidget*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

void TestJoystickSettingWindow::openOnceAndRaise()
{
    LoadStored(QStringLiteral("[]"), 0);
    JoystickSettingWidget* first = Open(1);
    QVERIFY(first);
    QVERIFY(IsJoystickSettingOpen());
    QCOMPARE(first->GetType(), 1);
    QCOMPARE(first->GetAppType(), 29);
    QVERIFY(first->HasHelp());
    QCOMPARE(first->GetStickToWin(), m_Host->GetDesktopArea());
    QVERIFY(qobject_cast<JoystickAT8311Panel*>(first->GetPanel()));
    // A second model only raises the open window.
    QCOMPARE(Open(2), first);
    QCOMPARE(m_Raised, 1);
    QCOMPARE(m_Host->m_opened.size(), 1);
    CloseJoystickSetting(true);
    QTRY_VERIFY(!IsJoystickSettingOpen());
    // The first window is gone by now, so the type asked for counts again.
    JoystickSettingWidget* second = Open(2);
    QVERIFY(qobject_cast<JoystickCHProductsIPDPanel*>(second->GetPanel()));
    QCOMPARE(second->GetModelName(), QStringLiteral("CH Products - IPD-USB"));
}

void TestJoystickSettingWindow::rowsShowTheStoredSetting()
{
    // L: patrol 3, R: PTZ control, button 1: audio first pattern, the rest missing.
    LoadStored(QStringLiteral("[[\"12\",\"3\"],[\"1\",\"0\"],[\"16\",\"2\"]]"), 1);
    JoystickSettingWidget* window = Open(2);
    // The stored order is not the row order: the first pair goes to row 10 (L), the second to row
    // 11 (R) and the third to row 0 (button 1).
    QCOMPARE(window->GetRow(10)->GetOption(), JS_SETTING_ITEM_PAIR(12, 3));
    QCOMPARE(window->GetRow(11)->GetOption(), JS_SETTING_ITEM_PAIR(1, 0));
    // Value 2 needs at least two audio source names, as a value past the end of the list would
    // read back as 0. The names come from the function set in init().
    QCOMPARE(window->GetRow(0)->GetOption(), JS_SETTING_ITEM_PAIR(16, 2));
    // Past the stored list: no action.
    QCOMPARE(window->GetRow(9)->GetActionCombo()->currentIndex(), 0);
    QCOMPARE(window->GetHolder(), 11);
    QVERIFY(window->GetAmplitudeRadio()->isChecked());
    QVERIFY(!window->GetRow(11)->GetActionCombo()->isEnabled());
    // Buttons past the stored list read as "no action", so the window counts as changed.
    QVERIFY(window->IsChanged());
    QVERIFY(window->BuildOptionsString().startsWith("[[\"12\",\"3\"],[\"1\",\"0\"],[\"16\",\"2\"],[\"0\",\"0\"]"));
}

void TestJoystickSettingWindow::speedAloneIsAChange()
{
    // The complete factory list is stored here because a shorter one would count as changed from
    // the start and hide the effect of the speed.
    const QString full = MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options);
    LoadStored(full, 0);
    JoystickSettingWidget* window = Open(2);
    QCOMPARE(window->BuildOptionsString(), full);
    QVERIFY(!window->IsChanged());
    window->GetAmplitudeRadio()->setChecked(true);
    QVERIFY(window->IsChanged());
    // Going back to the stored speed makes the window unchanged again, so IsChanged() must compare
    // with the stored setting and not just remember that something was touched.
    window->GetFixedRadio()->setChecked(true);
    QVERIFY(!window->IsChanged());
}

void TestJoystickSettingWindow::saveWithoutChangeSendsNothing()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    window->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->click();
    QCOMPARE(Status(window), GetText(3657));
    QVERIFY(!window->IsMasked());
    // Gives a request that was sent by mistake time to reach the server before the count is taken.
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save").size(), 0);
}

void TestJoystickSettingWindow::saveSendsTheRowsAndEndsUnchanged()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    window->GetRow(3)->GetActionCombo()->setCurrentIndex(11);
    window->GetRow(3)->GetValueCombo()->setCurrentIndex(3); // preset 1
    window->GetAmplitudeRadio()->setChecked(true);
    QVERIFY(window->IsChanged());
    // Taken before the save, so that it can be compared with what the server receives.
    const QString options = window->BuildOptionsString();
    window->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->click();
    // The window is masked from the click until the reply, so the rows cannot change while the
    // save is on its way.
    QVERIFY(window->IsMasked());
    QCOMPARE(Status(window), GetText(3422));
    QTRY_COMPARE_WITH_TIMEOUT(Status(window), GetText(3656), 10000);
    QVERIFY(!window->IsMasked());
    // A successful save becomes the new basis for comparison; without that the window would ask
    // about changes when it closes.
    QVERIFY(!window->IsChanged());
    const QJsonArray saves = m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save");
    QCOMPARE(saves.size(), 1);
    const QJsonObject params = saves[0].toObject()["params"].toObject();
    QCOMPARE(params["model"].toString(), QStringLiteral("CH Products - IPD-USB"));
    QCOMPARE(params["options"].toString(), options);
    QCOMPARE(params["speedControl"].toInt(), 1);
    QVERIFY(options.contains("[\"11\",\"3\"]"));
    // Another model's outcome is not this window's.
    window->SlotSaveDone(false, QStringLiteral("AXIS - T8311"));
    QCOMPARE(Status(window), GetText(3656));
}

void TestJoystickSettingWindow::ptzControlMovesBetweenRows()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    QCOMPARE(window->GetHolder(), 10);
    // Button 3 (index 2) shows "next preset"; it takes PTZ control from L.
    QCOMPARE(window->GetRow(2)->GetOption(), JS_SETTING_ITEM_PAIR(11, 1));
    // The two rows swap. Row 2 reports its former pair (11, 1) as it takes control, and the window
    // hands that pair to row 10, the holder until now. Row 10 is thereby unlocked and shows its
    // value list again.
    window->GetRow(2)->GetActionCombo()->setCurrentIndex(1);
    QCOMPARE(window->GetHolder(), 2);
    QCOMPARE(window->GetRow(10)->GetOption(), JS_SETTING_ITEM_PAIR(11, 1));
    QVERIFY(window->GetRow(10)->GetActionCombo()->isEnabled());
    QVERIFY(!window->GetRow(10)->GetValueCombo()->isHidden());
    QCOMPARE(window->GetRow(2)->GetOption(), JS_SETTING_ITEM_PAIR(1, 0));
    QVERIFY(!window->GetRow(2)->GetActionCombo()->isEnabled());
    // Exactly one row holds it.
    int holders = 0;
    // Each comparison adds 1 or 0, so the sum is the number of rows set to PTZ control.
    for (int button : GetJoystickButtonOrder(2))
        holders += window->GetRow(button)->GetActionCombo()->currentIndex() == 1;
    QCOMPARE(holders, 1);
}

void TestJoystickSettingWindow::closeAsksOnlyWithChanges()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    // QPointer becomes null when the window is deleted, which lets the test wait for the deletion
    // without touching a dead pointer.
    QPointer<JoystickSettingWidget> window = Open(2);
    window->GetAmplitudeRadio()->setChecked(true);
    window->GetBottomBar()->GetButton(BOTTOM_BAR_CLOSE)->click();
    UlvoMsgWidget* box = OpenQuestion();
    QVERIFY(box);
    // The answer is given by emitting the box's signal instead of clicking its button. The box is
    // then closed by hand, so that OpenQuestion() cannot find it again.
    emit box->SigNoClicked();
    box->close();
    QVERIFY(window);
    QVERIFY(IsJoystickSettingOpen());
    // The header's close asks as well; Yes closes.
    emit window->SigCloseClicked();
    box = OpenQuestion();
    QVERIFY(box);
    emit box->SigYesClicked();
    QTRY_VERIFY(!window);
    // Unchanged: closes without asking.
    window = Open(2);
    emit window->SigCloseClicked();
    QTRY_VERIFY(!window);
}

void TestJoystickSettingWindow::unplugClosesOnlyItsModel()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    QPointer<JoystickSettingWidget> window = Open(2);
    // The first argument tells whether the joystick is connected, the second is its type. Neither
    // losing the other model nor gaining this one may close the window.
    emit m_Thread->GetWorker()->SigUpdateJoystickNotify(false, 1);
    emit m_Thread->GetWorker()->SigUpdateJoystickNotify(true, 2);
    // Lets any queued delivery run, as otherwise the check below could pass before the signals
    // arrive.
    QTest::qWait(50);
    QVERIFY(window);
    emit m_Thread->GetWorker()->SigUpdateJoystickNotify(false, 2);
    QTRY_VERIFY(!window);
}

void TestJoystickSettingWindow::waitsForTheLoad()
{
    // Not loaded yet: the window waits masked, then shows what was stored as it is.
    const QJsonObject stored{{"modelName", "CH Products - IPD-USB"}, {"options", "[]"}, {"speedControl", 0}};
    const QJsonObject reply{{"success", true}, {"data", QJsonObject{{"joystick", QJsonArray{stored}}}}};
    QVERIFY(m_Server.Script(
        {{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"method", "Get"}, {"delay_ms", 500}, {"reply", reply}}));
    // Deliberately not waited for: the reply is held back 500 ms, so the window opens while the
    // load is still running.
    m_Controller->SlotLoadSetting();
    JoystickSettingWidget* window = Open(2);
    QVERIFY(window->IsMasked());
    QCOMPARE(Status(window), GetText(3422));
    // Meanwhile the factory setting shows.
    QCOMPARE(window->GetHolder(), 10);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 10000);
    QVERIFY(!window->GetBottomBar()->GetStatusWidget()->IsStatusShown());
    // An empty stored list is a valid setting. It must replace the factory rows shown so far,
    // leaving every row without an action and nobody holding PTZ control, which GetHolder() gives
    // as -1.
    for (int button : GetJoystickButtonOrder(2))
        QCOMPARE(window->GetRow(button)->GetActionCombo()->currentIndex(), 0);
    QCOMPARE(window->GetHolder(), -1);
}

void TestJoystickSettingWindow::resetShowsTheFactorySetting()
{
    LoadStored(QStringLiteral("[[\"4\",\"0\"],[\"2\",\"0\"],[\"1\",\"0\"]]"), 1);
    JoystickSettingWidget* window = Open(2);
    // The third stored pair belongs to button 1, so row 0 holds PTZ control before the reset.
    QCOMPARE(window->GetHolder(), 0);
    window->GetResetButton()->click();
    QCOMPARE(window->BuildOptionsString(), MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options));
    QVERIFY(window->GetFixedRadio()->isChecked());
    QCOMPARE(window->GetHolder(), 10);
    // The reset only fills the window; the user still has to save it, so it counts as a change and
    // sends nothing.
    QVERIFY(window->IsChanged());
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save").size(), 0);
}

void TestJoystickSettingWindow::liveSignalsReachPanelAndRows()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    JoystickWorker* worker = m_Thread->GetWorker();
    QList<int> buttons = QVector<int>(12, 0).toList();
    buttons[3] = 1;
    // The signal carries all button states, the model type and the index of the button that
    // changed. The row is highlighted and the key drawn pressed from this one signal.
    emit worker->SigButtonStateChanged(buttons, 2, 3);
    QTRY_VERIFY(window->GetRow(3)->GetActionCombo()->IsHighlight());
    auto* panel = static_cast<JoystickModelPanel*>(window->GetPanel());
    QVERIFY(panel->IsPressedShown(3));
    buttons[3] = 0;
    emit worker->SigButtonStateChanged(buttons, 2, 3);
    QTRY_VERIFY(!window->GetRow(3)->GetActionCombo()->IsHighlight());
    emit worker->SigAxisStateChanged({511, 0, 0}, 2);
    QTRY_COMPARE(window->GetLevelBar()->GetRightFill(0)->width(), 199);
    // A full push to the right moves the knob 10 px, from 214 to 224. The 1 makes up for
    // QRect::center() rounding down.
    QCOMPARE(panel->GetKnob()->geometry().center().x() + 1, 224);
    // The note follows the mode.
    QCOMPARE(window->GetNoteLabel()->text(), GetText(2106));
    emit worker->SigModeChanged(false);
    QTRY_COMPARE(window->GetNoteLabel()->text(), GetText(2107));
}

void TestJoystickSettingWindow::menuPicksTheModel()
{
    LoadStored(QStringLiteral("[]"), 0);
    auto* menu = new JoystickMenu(m_Host->GetDesktopArea());
    QVERIFY(menu->property("StickTo").toBool());
    QCOMPARE(menu->GetModelButton(1)->text(), QStringLiteral("AXIS - T8311"));
    QCOMPARE(menu->GetModelButton(2)->text(), QStringLiteral("CH Products - IPD-USB"));
    QCOMPARE(menu->GetTitle()->text(), GetText(2112));
    menu->show();
    // QRect counts its right edge as left + width - 1, so a menu flush with the desktop's right
    // side has its top right corner at width - 1.
    QCOMPARE(menu->geometry().topRight(), QPoint(m_Host->GetDesktopArea()->width() - 1, 0));
    menu->GetModelButton(2)->click();
    QVERIFY(menu->isHidden());
    QVERIFY(IsJoystickSettingOpen());
    QCOMPARE(FindJoystickSetting()->GetType(), 2);
    // The other model only brings the open window forward.
    menu->show();
    menu->GetModelButton(1)->click();
    QVERIFY(menu->isHidden());
    QCOMPARE(m_Raised, 1);
    QCOMPARE(FindJoystickSetting()->GetType(), 2);
    delete menu;
}

void TestJoystickSettingWindow::exportWritesTheRowsAsShown()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    // The new action starts on its value 1, so the export must contain ["13","1"] although it was
    // never saved.
    window->GetRow(0)->GetActionCombo()->setCurrentIndex(13); // not saved
    window->GetAmplitudeRadio()->setChecked(true);
    QPointer<JoystickExportWidget> dialog = OpenDialog<JoystickExportWidget>(window, true);
    QVERIFY(dialog);
    QCOMPARE(dialog->GetParentModalWin(), window);
    // The dialog stays masked until the folder list has arrived; its fields are used only after
    // that.
    QTRY_VERIFY(!dialog->IsMasked());
    // Two named folders; "public" is preselected.
    QCOMPARE(dialog->GetDestination()->count(), 2);
    QCOMPARE(dialog->GetDestination()->currentText(), QStringLiteral("public"));
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.Share", "List")[0].toObject()["params"].toObject()["sharePriv"].toInt(),
             2);
    dialog->GetNameField()->setText(QStringLiteral("lobby"));
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export").size(), 1);
    const QJsonObject params =
        m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export")[0].toObject()["params"].toObject();
    // The dialog adds the file ending to the typed name.
    QCOMPARE(params["name"].toString(), QStringLiteral("lobby.joystick"));
    // The export sends the folder's path, although the list shows just its name.
    QCOMPARE(params["share"].toString(), QStringLiteral("/volume1/public"));
    // The exported text is the model name, a colon and a space, then the same options text that a
    // save would send.
    QCOMPARE(params["optList"].toString(), "CH Products - IPD-USB: " + window->BuildOptionsString());
    QVERIFY(params["optList"].toString().contains("[\"13\",\"1\"]"));
    QCOMPARE(params["speedControl"].toInt(), 1);
    // The first attempt asks the server to report a file of the same name instead of replacing it.
    QCOMPARE(params["conflictChk"].toBool(), true);
    UlvoMsgWidget* done = nullptr;
    QTRY_VERIFY((done = OpenQuestion()) != nullptr);
    emit done->SigOkClicked();
    QTRY_VERIFY(!dialog);
    // Export saves nothing in the window.
    QVERIFY(window->IsChanged());
}

void TestJoystickSettingWindow::exportAsksBeforeOverwriting()
{
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    const QJsonObject conflict{{"success", true}, {"data", QJsonObject{{"conflict", 1}}}};
    // The conflict is answered twice, once for each click on the finish button. The third request,
    // sent after Yes, gets the server's usual reply.
    QVERIFY(m_Server.Script(
        {{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"method", "Export"}, {"count", 2}, {"reply", conflict}}));
    QPointer<JoystickExportWidget> dialog = OpenDialog<JoystickExportWidget>(window, true);
    QTRY_VERIFY(!dialog->IsMasked());
    dialog->GetNameField()->setText(QStringLiteral("lobby"));
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    UlvoMsgWidget* box = nullptr;
    QTRY_VERIFY((box = OpenQuestion()) != nullptr);
    // No: nothing more is sent and the dialog stays.
    emit box->SigNoClicked();
    box->close();
    QTest::qWait(100);
    // Still one request: No must not send the export again.
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export").size(), 1);
    QVERIFY(dialog);
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    QTRY_VERIFY((box = OpenQuestion()) != nullptr);
    emit box->SigYesClicked();
    box->close();
    QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export").size(), 3);
    const QJsonArray sent = m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export");
    // After Yes the same file is sent with the check turned off, so the server may overwrite it
    // this time.
    QCOMPARE(sent[2].toObject()["params"].toObject()["conflictChk"].toBool(), false);
    QCOMPARE(sent[2].toObject()["params"].toObject()["name"].toString(), QStringLiteral("lobby.joystick"));
}

void TestJoystickSettingWindow::exportRefusesAnInvalidForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("noFolders");
    QTest::newRow("blank name") << "" << false;
    // One character past the limit: a name of 33 is refused.
    QTest::newRow("name too long") << QString(33, QLatin1Char('a')) << false;
    // The name is valid here, so only the missing folder can be the reason for the refusal.
    QTest::newRow("no folders") << "lobby" << true;
}

void TestJoystickSettingWindow::exportRefusesAnInvalidForm()
{
    QFETCH(QString, name);
    QFETCH(bool, noFolders);
    if (noFolders) {
        const QJsonObject empty{{"success", true}, {"data", QJsonObject{{"sharelist", QJsonArray()}}}};
        // Must be in place before the dialog opens, because the dialog asks for the folders by
        // itself.
        QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Share"}, {"method", "List"}, {"reply", empty}}));
    }
    LoadStored(QStringLiteral("[]"), 0);
    JoystickSettingWidget* window = Open(2);
    QPointer<JoystickExportWidget> dialog = OpenDialog<JoystickExportWidget>(window, true);
    QTRY_VERIFY(!dialog->IsMasked());
    if (noFolders)
        QCOMPARE(dialog->GetDestination()->GetPlaceholderText(), GetText(2944));
    dialog->GetNameField()->setText(name);
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    QCOMPARE(dialog->GetBottomBar()->GetStatusWidget()->GetText(), GetText(3514));
    // Only the folder field is marked in the case without folders; a bad name leaves it valid.
    QCOMPARE(dialog->GetDestination()->IsLegal(), !noFolders);
    QTest::qWait(100);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Export").size(), 0);
}

void TestJoystickSettingWindow::importFillsTheWindow_data()
{
    QTest::addColumn<bool>("nested");
    // The server may wrap the setting in an object inside data or put its fields directly into
    // data. Both forms must fill the window in the same way, so the cases share all checks.
    QTest::newRow("setting inside data") << true;
    QTest::newRow("setting as the data") << false;
}

void TestJoystickSettingWindow::importFillsTheWindow()
{
    QFETCH(bool, nested);
    if (!nested) {
        const QJsonObject flat{
            {"success", true},
            {"data", QJsonObject{{"optList", "CH Products - IPD-USB: [[\"4\",\"0\"],[\"1\",\"0\"],[\"13\",\"0\"]]"},
                                 {"speedControl", 1}}}};
        QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"method", "Import"}, {"reply", flat}}));
    }
    LoadStored(MakeJoystickOptionsString(GetDefaultJoystickSetting(2).options), 0);
    JoystickSettingWidget* window = Open(2);
    QPointer<JoystickImportWidget> dialog = OpenDialog<JoystickImportWidget>(window, false);
    QVERIFY(dialog);
    // "public" is preselected and its files listed without a click.
    QTRY_VERIFY(!dialog->IsMasked() && dialog->GetFiles()->isEnabled());
    QCOMPARE(dialog->GetSource()->currentText(), QStringLiteral("public"));
    QCOMPARE(dialog->GetFiles()->count(), 2);
    const QJsonObject enumParams =
        m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "ArchiveEnum")[0].toObject()["params"].toObject();
    // Unlike the export, the import names the folder by its name and not by its path.
    QCOMPARE(enumParams["shareName"].toString(), QStringLiteral("public"));
    QCOMPARE(enumParams["modelName"].toString(), QStringLiteral("CH Products - IPD-USB"));
    dialog->GetFiles()->setCurrentIndex(1);
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    UlvoMsgWidget* done = nullptr;
    QTRY_VERIFY((done = OpenQuestion()) != nullptr);
    const QJsonObject import = m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Import")[0].toObject();
    QCOMPARE(import["version"].toInt(), 2);
    QCOMPARE(import["params"].toObject()["archiveName"].toString(), QStringLiteral("desk.joystick"));
    QCOMPARE(import["params"].toObject()["shareName"].toString(), QStringLiteral("public"));
    // The imported pairs follow the stored order: the first goes to L (row 10), the second gives
    // PTZ control to R (row 11) and the third sets button 1 (row 0) to start auto pan. The rows
    // are filled before the box is answered.
    QCOMPARE(window->GetRow(10)->GetOption(), JS_SETTING_ITEM_PAIR(4, 0));
    QCOMPARE(window->GetRow(11)->GetOption(), JS_SETTING_ITEM_PAIR(1, 0));
    QCOMPARE(window->GetRow(0)->GetOption(), JS_SETTING_ITEM_PAIR(13, 0));
    QCOMPARE(window->GetHolder(), 11);
    QVERIFY(window->GetAmplitudeRadio()->isChecked());
    QVERIFY(window->IsChanged());
    emit done->SigOkClicked();
    QTRY_VERIFY(!dialog);
    // Importing changes only the window. The setting stays unsaved until the user saves it.
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save").size(), 0);
}

void TestJoystickSettingWindow::importFromAnEmptyFolder()
{
    const QJsonObject none{{"success", true}, {"data", QJsonObject{{"archivelist", QJsonArray()}}}};
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"method", "ArchiveEnum"}, {"reply", none}}));
    LoadStored(QStringLiteral("[]"), 0);
    JoystickSettingWidget* window = Open(2);
    QPointer<JoystickImportWidget> dialog = OpenDialog<JoystickImportWidget>(window, false);
    UlvoMsgWidget* box = nullptr;
    // The box appears without a click, since the preselected folder is listed as soon as the
    // dialog has it.
    QTRY_VERIFY((box = OpenQuestion()) != nullptr);
    QVERIFY(box->findChild<QLabel*>() != nullptr);
    QVERIFY(!dialog->GetFiles()->isEnabled());
    box->close();
    // Makes sure the first box is gone, so that the one found next must come from the finish
    // button.
    QTRY_VERIFY(!OpenQuestion());
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    QTRY_VERIFY((box = OpenQuestion()) != nullptr);
    // Without a chosen file the finish button only shows a message and sends no import.
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Import").size(), 0);
    box->close();
}

// The caller owns the returned object. It must be run after the application object exists, since
// the tests create widgets.
QObject* NewTestJoystickSettingWindow()
{
    return new TestJoystickSettingWindow;
}

#include "TestJoystickSettingWindow.moc"
