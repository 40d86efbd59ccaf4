// The I/O port window and its digital input tab against the test server's camera-io route: one
// window per camera, field sets by the camera's inputs, the held state poll (what it sends, that
// a change answers it, that hiding stops it), the saves of only the changed inputs and the
// refusal codes.
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/IOPort/DITab.h"
#include "main/app/Camera/IOPort/DOTab.h"
#include "gui/Button/UlvoButtons.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {
// The input requests DIStsPolling and DIParamSave go to this API. The outputs have an API of their
// own, which the tests below spell out where they need it.
const QString kDioApi = QStringLiteral("ULVO.Tarnwatch.Camera.Event");
// Every test uses this one camera. The same id has to stand in the camera list, in the camera-io
// route and in the call that opens the window, or the window would ask for a camera the server has
// no ports for.
constexpr int kDioCam = 6;

// setCap switches the capability for inputs and outputs together. rex and door_lock name ports
// counted from 1: rex 2 marks the second input and door_lock 2 the second output. Their titles are
// expected on device type 128.
QJsonObject DioCamera(int inputs, bool multi, bool setCap, int deviceType = 1, int rex = 0, int outputs = 0)
{
    return {{"id", kDioCam},      {"name", "Gate"},     {"ownerHbId", 0},           {"camStatus", 1},
            {"enabled", true},    {"DINum", inputs},    {"DONum", outputs},         {"multiDI", multi},
            {"setDICap", setCap}, {"setDOCap", setCap}, {"deviceType", deviceType}, {"rex_button", rex},
            {"door_lock", 2}};
}

// A relay first (its state stored -2: it cannot tell), then a plain output.
QJsonArray DioOutputs()
{
    // Both outputs are in the list whatever DONum the camera reports, so a test with one output
    // works on the relay, the first entry.
    return {QJsonObject{{"keep_setting", false},
                        {"normal_state", 1},
                        {"current_state", -2},
                        {"relay_port", true},
                        {"trigger_state", false},
                        {"name", "Relay"}},
            QJsonObject{{"keep_setting", false},
                        {"normal_state", 0},
                        {"current_state", -1},
                        {"relay_port", false},
                        {"trigger_state", true},
                        {"name", "Lamp"}}};
}

// Inputs at even indexes keep the camera's setting and those at odd indexes do not, so In 1 and In
// 3 keep it and In 2 has its normal state set here. The stored normal state is 1 for all of them.
QJsonArray DioParams(int inputs)
{
    QJsonArray list;
    for (int i = 0; i < inputs; ++i)
        list.append(QJsonObject{{"keep", i % 2 == 0}, {"normal", 1}, {"name", QStringLiteral("In %1").arg(i + 1)}});
    return list;
}

// The fail object maps a method name to the error code the server answers it with; by default
// nothing fails. The function returns void because QVERIFY expands to a plain return.
void DioRoute(int inputs, const QJsonArray& triggers, const QJsonObject& fail = QJsonObject())
{
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("camera-io"),
                          QJsonObject{{"cameras", QJsonObject{{QString::number(kDioCam),
                                                               QJsonObject{{"DIParam", DioParams(inputs)},
                                                                           {"triggers", triggers},
                                                                           {"DOList", DioOutputs()}}}}},
                                      {"fail", fail}})
                 .isNull());
}

// Each entry is one recorded request with its arguments under "params". The tests use the size of
// the array to count what was sent.
QJsonArray DioCalls(const QString& method)
{
    return CameraTest::Requests(kDioApi, method);
}

// A hidden status gives an empty string even if the widget still holds an old text, so a test for
// "no message" can compare with QString().
QString DioStatus(DeviceIOApp* app)
{
    UlvoStatusWidget* status = app->GetBottomBar()->GetStatusWidget();
    return status->IsStatusShown() ? status->GetText() : QString();
}
} // namespace

// Most tests set up the server first, open the window, wait until a tab has its ports, act on the
// field sets and then look at the requests the server recorded. The window works asynchronously,
// so results are waited for with WaitFor; Settle is used where the point is that nothing more
// happens. cleanup() removes the windows after each test, since DeviceIOApp keeps a list of them
// that would otherwise reach into the next one.
class TestDeviceIOApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openRaisesTheCamerasWindow();
    void fieldSetsFollowTheInputs_data();
    void fieldSetsFollowTheInputs();
    void heldPollFollowsChanges();
    void hidingStopsThePoll();
    void failedPollShowsUnknownAndRetries();
    void saveSendsOnlyChangedInputs();
    void unreadableInputStaysOutOfReach();
    void refusedSave_data();
    void refusedSave();
    void keepRuleOfTheNormalState();
    void outputsLoadTheirTitlesAndStates();
    void triggerSavesThatOutputAtOnce();
    void refusedTriggerRestoresTheButton();
    void refusedSaveButtonLeavesTheTriggers();
    void onlyOutputsGetOnlyTheOutputTab();
    void savesOnEveryPortCount_data();
    void savesOnEveryPortCount();

private:
    DeviceIOApp* Open(const QJsonObject& camera, int inputs, const QJsonArray& triggers,
                      const QJsonObject& fail = QJsonObject());
};

void TestDeviceIOApp::init() {}

void TestDeviceIOApp::cleanup()
{
    // The windows go first, so that none is left to answer when the requests are aborted further
    // down.
    for (DeviceIOApp* window : DeviceIOApp::OpenWindows())
        delete window;
    // The list may hold other windows as well; the cast picks out the message boxes.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    // A state poll can still be held open by the server at this point. It is cut off here so that
    // its answer cannot arrive during the next test.
    AbortAllReq();
    // Objects given to deleteLater() are destroyed here, not at some later turn of the event loop
    // in the middle of another test.
    NetworkTestSupport::FlushDeferredDeletes();
}

// Gives back a window whose input tab has read its ports, or null if the reset fails or the wait
// runs out, so callers check the result before using it.
DeviceIOApp* TestDeviceIOApp::Open(const QJsonObject& camera, int inputs, const QJsonArray& triggers,
                                   const QJsonObject& fail)
{
    if (!CameraTest::Reset({{"cameras", QJsonArray{camera}}}))
        return nullptr;
    // The route has to be in place before the window opens, because opening it starts the
    // requests.
    DioRoute(inputs, triggers, fail);
    DeviceIOApp* app = DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_ANY);
    // The tab is made only after the window has opened, hence the null check before asking whether
    // it has been filled.
    if (!CameraTest::WaitFor([&] { return app->GetInputTab() && app->GetInputTab()->IsEnumerated(); }))
        return nullptr;
    return app;
}

void TestDeviceIOApp::openRaisesTheCamerasWindow()
{
    DeviceIOApp* app = Open(DioCamera(2, true, true), 2, {0, 0});
    QVERIFY(app);
    // The second call for the same camera returns the window that is already there and brings the
    // requested tab forward.
    QCOMPARE(DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_INPUT), app);
    QCOMPARE(DeviceIOApp::OpenWindows().size(), 1);
    QCOMPARE(app->GetTabWidget()->currentWidget(), app->GetInputTab());
    QVERIFY(!app->IsMasked());
}

void TestDeviceIOApp::fieldSetsFollowTheInputs_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QStringList>("titles");
    const QString di = GetTextByKey(QStringLiteral("camera_abbre_camera_digital_input"));
    const QString rex = GetTextByKey(QStringLiteral("camera_intercom_rex_button"));
    // Without multiDI the four inputs share one field set. Its title has no number, and the hint
    // is shown.
    QTest::newRow("one for all") << 4 << false << 1 << 1 << true << QStringList{di};
    QTest::newRow("three inputs") << 3 << true << 1 << 3 << false << QStringList{di + " 1", di + " 2", di + " 3"};
    // Device type 128 with rex 2 adds the exit button's name to the title of input 2. The row
    // above gets the same rex value with device type 1, and its titles stay plain.
    QTest::newRow("intercom's exit button")
        << 2 << true << 128 << 2 << false << QStringList{di + " 1", di + " 2 (" + rex + ")"};
}

void TestDeviceIOApp::fieldSetsFollowTheInputs()
{
    QFETCH(int, inputs);
    QFETCH(bool, multi);
    QFETCH(int, deviceType);
    QFETCH(int, shown);
    QFETCH(bool, hint);
    QFETCH(QStringList, titles);
    DeviceIOApp* app = Open(DioCamera(inputs, multi, true, deviceType, 2), inputs, QJsonArray());
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    QCOMPARE(tab->GetInputCount(), shown);
    QStringList seen;
    int visible = 0;
    // The tab may hold more field sets than the camera has inputs, with the spare ones hidden.
    // isVisibleTo() asks about the set within the tab, whether or not the tab itself is on screen.
    for (DIFieldSet* set : tab->GetFieldSets())
        if (set->isVisibleTo(tab)) {
            ++visible;
            seen << set->GetTitle();
        }
    QCOMPARE(visible, shown);
    QCOMPARE(seen, titles);
    // Every input's box stands in the tab's column in input order; one left out of the layout
    // is drawn squeezed over the others.
    for (int i = 0; i < tab->GetFieldSets().size(); ++i) {
        DIFieldSet* set = tab->GetFieldSets().at(i);
        QVERIFY(set->parentWidget()->layout());
        QCOMPARE(set->parentWidget()->layout()->indexOf(set), i);
    }
    QCOMPARE(tab->GetHintLabel()->isVisibleTo(tab), hint);
    QCOMPARE(tab->GetFieldSets().first()->GetNameEdit()->text(), QStringLiteral("In 1"));
    // Filling the fields from the server must not count as a change by the user.
    QVERIFY(!tab->IsDirty());
}

void TestDeviceIOApp::heldPollFollowsChanges()
{
    DeviceIOApp* app = Open(DioCamera(2, true, true), 2, {0, 0});
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    // The first poll names every input unknown, so the server answers at once.
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIStsPolling").size() >= 2; }));
    const QJsonObject first = DioCalls("DIStsPolling").first().toObject()["params"].toObject();
    QCOMPARE(first["camId"].toInt(), kDioCam);
    QCOMPARE(first["timeOut"].toInt(), 10000);
    // A trigger of -1 stands for unknown. It differs from the 0 the server holds, which is why the
    // first poll is not held.
    QCOMPARE(first["list"].toArray().at(1).toObject()["trigger"].toInt(), -1);
    QCOMPARE(tab->GetFieldSets().at(1)->GetTriggerState(), 0);
    const QJsonObject second = DioCalls("DIStsPolling").at(1).toObject()["params"].toObject();
    // The second poll sends back what the first answer said. Now both sides agree and the server
    // keeps the request open.
    QCOMPARE(second["list"].toArray().at(1).toObject()["trigger"].toInt(), 0);
    // Held: no third request until an input changes.
    CameraTest::Settle(400);
    // The pause gives a wrongly repeated poll time to show itself; a count taken at once would
    // prove nothing.
    QCOMPARE(DioCalls("DIStsPolling").size(), 2);
    QVERIFY(
        !CameraTest::Server()
             .Control(QStringLiteral("camera-io-trigger"), QJsonObject{{"camera", kDioCam}, {"idx", 1}, {"trigger", 1}})
             .isNull());
    // Changing input 2 on the server answers the held request, and the new state reaches the field
    // set without a new question from the window.
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetFieldSets().at(1)->GetTriggerState() == 1; }));
    QCOMPARE(tab->GetFieldSets().at(1)->GetStateLabel()->text(),
             GetTextByKey(QStringLiteral("event_detection_dio_active")));
    QVERIFY(tab->GetFieldSets().at(1)->GetStateLabel()->styleSheet().contains(QStringLiteral("#0079BC")));
    // Each answer is followed by the next poll, here the third, which is then held with the new
    // state.
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIStsPolling").size() == 3; }));
}

void TestDeviceIOApp::hidingStopsThePoll()
{
    DeviceIOApp* app = Open(DioCamera(1, true, true), 1, {0});
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    // With two polls sent and one still running, the window is in its held state, which is the
    // case the hiding has to end.
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIStsPolling").size() >= 2 && tab->IsPolling(); }));
    app->hide();
    // Checked straight after hide(), with no waiting: the poll has to stop within the call. No
    // retry may be left waiting either, as it would start the poll again behind a hidden window.
    QVERIFY(!tab->IsPolling());
    QVERIFY(!tab->IsRetryPending());
    const int sent = DioCalls("DIStsPolling").size();
    CameraTest::Settle(300);
    QCOMPARE(DioCalls("DIStsPolling").size(), sent);
    app->show();
    // Showing the window starts the poll again within the call, and the server then sees exactly
    // one more request.
    QVERIFY(tab->IsPolling());
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIStsPolling").size() == sent + 1; }));
}

void TestDeviceIOApp::failedPollShowsUnknownAndRetries()
{
    // The route holds state 1 for input 1, yet both inputs must end up unknown: after a failed
    // poll no state may be shown.
    DeviceIOApp* app = Open(DioCamera(2, true, true), 2, {1, 0}, QJsonObject{{"DIStsPolling", 117}});
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    QVERIFY(CameraTest::WaitFor([&] { return tab->IsRetryPending(); }));
    QCOMPARE(DioCalls("DIStsPolling").size(), 1);
    for (DIFieldSet* set : tab->GetFieldSets())
        QCOMPARE(set->GetTriggerState(), -1);
    CameraTest::Settle(300);
    // The retry is put off, not sent at once. After 300 ms there is still just the one request, so
    // a failing server is not flooded.
    QCOMPARE(DioCalls("DIStsPolling").size(), 1);
}

void TestDeviceIOApp::saveSendsOnlyChangedInputs()
{
    DeviceIOApp* app = Open(DioCamera(3, true, true), 3, {0, 0, 0});
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    // With nothing changed, a save ends in a message and no request goes out.
    app->SlotSave();
    QCOMPARE(DioStatus(app), GetTextByKey(QStringLiteral("tq_common_setting_nochange")));
    QVERIFY(DioCalls("DIParamSave").isEmpty());
    // Input 1 keeps the camera's setting (no normal state sent); input 2 is set here.
    tab->GetFieldSets().at(0)->GetNameEdit()->setText(QStringLiteral("Door"));
    // Input 2 does not keep the camera's setting and has normal state 1, so index 0 is a real
    // change.
    tab->GetFieldSets().at(1)->GetNormalCombo()->setCurrentIndex(0);
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIParamSave").size() == 1; }));
    const QJsonArray data = CameraTest::LastParams(kDioApi, "DIParamSave")["DIData"].toArray();
    // Inputs 1 and 2 were changed; input 3 was not and is left out.
    QCOMPARE(data.size(), 2);
    QCOMPARE(data.at(0).toObject()["idx"].toInt(), 0);
    QCOMPARE(data.at(0).toObject()["name"].toString(), QStringLiteral("Door"));
    // Input 1 keeps the camera's own setting, so its entry goes without a normal state and the
    // save cannot overwrite it.
    QVERIFY(!data.at(0).toObject().contains("normal"));
    QCOMPARE(data.at(1).toObject()["idx"].toInt(), 1);
    QCOMPARE(data.at(1).toObject()["normal"].toInt(), 0);
    // The changes count as saved only once the server has answered, so both the dirty mark and the
    // mask are waited for.
    QVERIFY(CameraTest::WaitFor([&] { return !tab->IsDirty() && !app->IsMasked(); }));
    QCOMPARE(DioStatus(app), GetTextByKey(QStringLiteral("tq_common_setting_applied")));
}

// An input whose settings cannot be read would have its name and states saved back as
// defaults: it stays disabled, the bar says so, and a save sends only the inputs read.
void TestDeviceIOApp::unreadableInputStaysOutOfReach()
{
    // Open() is not used here because its route would supply readable settings for every input.
    QVERIFY(CameraTest::Reset({{"cameras", QJsonArray{DioCamera(2, true, true)}}}));
    // The name of the first input is a number instead of a string, which makes that entry
    // unreadable while the second stays good.
    const QJsonArray params{QJsonObject{{"keep", false}, {"normal", 1}, {"name", 5}},
                            QJsonObject{{"keep", false}, {"normal", 1}, {"name", "In 2"}}};
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("camera-io"),
                          QJsonObject{{"cameras", QJsonObject{{QString::number(kDioCam),
                                                               QJsonObject{{"DIParam", params},
                                                                           {"triggers", QJsonArray{0, 0}},
                                                                           {"DOList", DioOutputs()}}}}}})
                 .isNull());
    DeviceIOApp* app = DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_ANY);
    QVERIFY(CameraTest::WaitFor([&] { return app->GetInputTab() && app->GetInputTab()->IsEnumerated(); }));
    DITab* tab = app->GetInputTab();
    QVERIFY(!tab->GetFieldSets().at(0)->isEnabled());
    QVERIFY(tab->GetFieldSets().at(1)->isEnabled());
    QVERIFY(CameraTest::WaitFor([&] { return DioStatus(app) == TranslateTextKey("tq_common_error_system"); }));
    tab->GetFieldSets().at(1)->GetNameEdit()->setText(QStringLiteral("Door"));
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIParamSave").size() == 1; }));
    const QJsonArray data = CameraTest::LastParams(kDioApi, "DIParamSave")["DIData"].toArray();
    QCOMPARE(data.size(), 1);
    // The entry is the only one in the list but keeps index 1: idx is the input's place on the
    // camera, not its place in the request.
    QCOMPARE(data.at(0).toObject()["idx"].toInt(), 1);
}

// An empty key means that no message is expected. Codes 402 and 400 have texts of their own, 117
// gets the general error, and 407 leaves the status bar empty.
void TestDeviceIOApp::refusedSave_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("disabled") << 402 << "camera_save_when_disable";
    QTest::newRow("disconnected") << 400 << "camera_save_when_disconnect";
    QTest::newRow("other") << 117 << "tq_common_error_system";
    QTest::newRow("closed") << 407 << "";
}

void TestDeviceIOApp::refusedSave()
{
    QFETCH(int, code);
    QFETCH(QString, key);
    DeviceIOApp* app = Open(DioCamera(2, true, true), 2, {0, 0}, QJsonObject{{"DIParamSave", code}});
    QVERIFY(app);
    DITab* tab = app->GetInputTab();
    tab->GetFieldSets().at(0)->GetNameEdit()->setText(QStringLiteral("Changed"));
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return DioCalls("DIParamSave").size() == 1 && !app->IsMasked(); }));
    // For code 407 the test expects no message, so one that came late has to get time to appear
    // before the status is read.
    CameraTest::Settle(100);
    QCOMPARE(DioStatus(app), key.isEmpty() ? QString() : GetTextByKey(key));
    // After a refusal the change is still unsaved, so the name stays marked and can be saved
    // again.
    QVERIFY(tab->IsDirty());
}

void TestDeviceIOApp::keepRuleOfTheNormalState()
{
    DeviceIOApp* app = Open(DioCamera(2, true, false), 2, {0, 0});
    QVERIFY(app);
    DIFieldSet* set = app->GetInputTab()->GetFieldSets().at(1);
    // Without the capability the normal state is never set here.
    QVERIFY(!set->GetKeepBox()->isChecked());
    // Input 2 does not keep the camera's setting, so on a camera with the capability the box would
    // be open. Here it is disabled and shows no choice.
    QVERIFY(!set->GetNormalCombo()->isEnabled());
    QCOMPARE(set->GetNormalCombo()->currentIndex(), -1);
    DeviceIOApp* other = nullptr;
    // Takes down the first window by hand, in the middle of the test, so the same camera can be
    // opened again with other capabilities. The pointers app and set are dead from here on; set
    // gets a new value before it is used.
    cleanup();
    other = Open(DioCamera(2, true, true), 2, {0, 0});
    QVERIFY(other);
    set = other->GetInputTab()->GetFieldSets().at(0);
    QVERIFY(set->GetKeepBox()->isChecked());
    set->GetKeepBox()->setChecked(false);
    QVERIFY(set->GetNormalCombo()->isEnabled());
    // Clearing the keep box brings back the stored normal state, 1, instead of leaving the choice
    // empty. Ticking it again empties the choice.
    QCOMPARE(set->GetNormalCombo()->currentIndex(), 1);
    set->GetKeepBox()->setChecked(true);
    QVERIFY(!set->GetNormalCombo()->isEnabled());
    QCOMPARE(set->GetNormalCombo()->currentIndex(), -1);
}

// Returns the output tab and hands the window out through app. If a wait runs out it returns null,
// and app may already be set by then. The camera has one input and two outputs and is of device
// type 128, the type that names the door lock.
static DOTab* OpenOutputs(DeviceIOApp*& app, const QJsonObject& fail = QJsonObject())
{
    if (!CameraTest::Reset({{"cameras", QJsonArray{DioCamera(1, true, true, 128, 0, 2)}}}))
        return nullptr;
    DioRoute(1, {0}, fail);
    app = DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_ANY);
    if (!CameraTest::WaitFor([&] { return app->GetOutputTab() && app->GetOutputTab()->IsEnumerated(); }))
        return nullptr;
    DOTab* tab = app->GetOutputTab();
    // Both state requests answered: the buttons wait no longer.
    if (!CameraTest::WaitFor([&] {
            // A trigger button stays disabled while its output's state is being asked for. Going
            // on earlier would let a click in a test go unheard.
            return tab->GetFieldSets().at(0)->GetTriggerButton()->isEnabled() &&
                   tab->GetFieldSets().at(1)->GetTriggerButton()->isEnabled();
        }))
        return nullptr;
    // Opening again brings the output tab forward. A save works on the current tab, so the tests
    // that call SlotSave() rely on this.
    DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_OUTPUT);
    return tab;
}

void TestDeviceIOApp::outputsLoadTheirTitlesAndStates()
{
    DeviceIOApp* app = nullptr;
    DOTab* tab = OpenOutputs(app);
    QVERIFY(tab);
    QCOMPARE(app->GetTabWidget()->count(), 2);
    QCOMPARE(app->GetTabWidget()->currentWidget(), tab);
    DOFieldSet* relay = tab->GetFieldSets().at(0);
    DOFieldSet* lamp = tab->GetFieldSets().at(1);
    // A relay is numbered as every output is, from 1; the door lock is output 2.
    QCOMPARE(relay->GetTitle(), GetTextByKey(QStringLiteral("digital_output_relay")) + QStringLiteral(" 1"));
    QCOMPARE(lamp->GetTitle(), GetTextByKey(QStringLiteral("digital_output_digital_output")) + QStringLiteral(" 2 (") +
                                   GetTextByKey(QStringLiteral("camera_intercom_door_lock")) + QStringLiteral(")"));
    // The stored state of the relay is -2, which is shown as unknown and brings up the hint.
    QCOMPARE(relay->GetStateLabel()->text(), GetTextByKey(QStringLiteral("digital_output_unknown_state")));
    QVERIFY(tab->GetHintLabel()->isVisibleTo(tab));
    QCOMPARE(lamp->GetStateLabel()->text(), GetTextByKey(QStringLiteral("digital_output_grounded_circuit")));
    // Lamp is stored with trigger_state true, so its button starts pressed, and the relay's starts
    // released.
    QVERIFY(lamp->GetTriggerButton()->isChecked());
    for (int i = 0; i < tab->GetFieldSets().size(); ++i) {
        DOFieldSet* set = tab->GetFieldSets().at(i);
        QVERIFY(set->parentWidget()->layout());
        QCOMPARE(set->parentWidget()->layout()->indexOf(set), i);
    }
    const QJsonArray polls = CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), "PollState");
    // One request goes out per output. The indexes are gathered in a set because the order in
    // which the two arrive does not matter.
    QCOMPARE(polls.size(), 2);
    QSet<int> polled;
    for (const QJsonValue& poll : polls)
        polled.insert(poll.toObject()["params"].toObject()["idx"].toInt());
    QCOMPARE(polled, (QSet<int>{0, 1}));
    QVERIFY(!tab->IsDirty());
}

void TestDeviceIOApp::triggerSavesThatOutputAtOnce()
{
    DeviceIOApp* app = nullptr;
    DOTab* tab = OpenOutputs(app);
    QVERIFY(tab);
    // Another output's unsaved name stays unsaved; the trigger says so afterwards.
    tab->GetFieldSets().at(1)->GetNameEdit()->setText(QStringLiteral("Porch"));
    tab->GetFieldSets().at(0)->GetTriggerButton()->click();
    // The button is locked within the click itself, which stops a second click while the first is
    // still being saved.
    QVERIFY(!tab->GetFieldSets().at(0)->GetTriggerButton()->isEnabled());
    QVERIFY(CameraTest::WaitFor(
        [&] { return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), "SaveMulti").size() == 1; }));
    const QJsonArray data =
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), "SaveMulti")["DOData"].toArray();
    // The request holds the relay and not the renamed output 2, although that one is changed as
    // well.
    QCOMPARE(data.size(), 1);
    QCOMPARE(data.at(0).toObject()["idx"].toInt(), 0);
    // The relay was stored with false, so one click sends true. Its normal state goes along
    // unchanged.
    QCOMPARE(data.at(0).toObject()["trigger_state"].toBool(), true);
    QCOMPARE(data.at(0).toObject()["normal_state"].toInt(), 1);
    QVERIFY(CameraTest::WaitFor([&] {
        // Two polls came from opening the tab; the third asks for the relay's state again after
        // the save, and the button is freed after it.
        return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), "PollState").size() == 3 &&
               tab->GetFieldSets().at(0)->GetTriggerButton()->isEnabled();
    }));
    QCOMPARE(DioStatus(app), GetTextByKey(QStringLiteral("tq_common_press_save_to_apply")));
}

void TestDeviceIOApp::refusedTriggerRestoresTheButton()
{
    DeviceIOApp* app = nullptr;
    // Code 402 refuses the trigger's save, which goes through the same SaveMulti method as the
    // save button.
    DOTab* tab = OpenOutputs(app, QJsonObject{{"SaveMulti", 402}});
    QVERIFY(tab);
    UlvoButton* button = tab->GetFieldSets().at(0)->GetTriggerButton();
    button->click();
    // The click locks the button, so its being enabled again marks the end of the refused save.
    QVERIFY(CameraTest::WaitFor([&] { return button->isEnabled(); }));
    // The click had pressed the button. With the save refused it must go back to released, the
    // state the output really has.
    QVERIFY(!button->isChecked());
    QCOMPARE(DioStatus(app), GetTextByKey(QStringLiteral("camera_save_when_disable")));
    QVERIFY(!app->IsMasked());
}

void TestDeviceIOApp::refusedSaveButtonLeavesTheTriggers()
{
    DeviceIOApp* app = nullptr;
    DOTab* tab = OpenOutputs(app, QJsonObject{{"SaveMulti", 117}});
    QVERIFY(tab);
    tab->GetFieldSets().at(1)->GetNameEdit()->setText(QStringLiteral("Porch"));
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] {
        return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), "SaveMulti").size() == 1 &&
               !app->IsMasked();
    }));
    // A refused save of a name must leave the trigger as it was: pressed, as stored for Lamp, and
    // still usable.
    QVERIFY(tab->GetFieldSets().at(1)->GetTriggerButton()->isChecked());
    QVERIFY(tab->GetFieldSets().at(1)->GetTriggerButton()->isEnabled());
    QVERIFY(tab->IsDirty());
    // The input tab was not current: nothing of it was saved.
    QVERIFY(DioCalls("DIParamSave").isEmpty());
}

void TestDeviceIOApp::onlyOutputsGetOnlyTheOutputTab()
{
    QVERIFY(CameraTest::Reset({{"cameras", QJsonArray{DioCamera(0, true, true, 1, 0, 2)}}}));
    DioRoute(0, QJsonArray());
    // The input tab is asked for although the camera has no inputs. The window must open with the
    // output tab alone.
    DeviceIOApp* app = DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_INPUT);
    QVERIFY(CameraTest::WaitFor([&] { return app->GetOutputTab() && app->GetOutputTab()->IsEnumerated(); }));
    QVERIFY(!app->GetInputTab());
    QCOMPARE(app->GetTabWidget()->count(), 1);
    // A window that went on waiting for an input tab would stay masked.
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked(); }));
}

// The window always prepares two field sets; a camera of fewer ports leaves the rest empty
// and hidden, and they must not stand in the way of a save of the ports it has.
void TestDeviceIOApp::savesOnEveryPortCount_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("outputs");
    // The tab is stored as an int, since QtTest needs a registered type for a column, and is
    // turned back into the enum when the window is opened.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name"); // empty: only the normal state changes
    QTest::newRow("one input renamed") << 1 << true << 0 << int(DeviceIOApp::TAB_INPUT) << "Door";
    // Three inputs without multiDI share one field set, so a single entry with index 0 is
    // expected.
    QTest::newRow("one set for all inputs renamed") << 3 << false << 0 << int(DeviceIOApp::TAB_INPUT) << "Door";
    QTest::newRow("one input renamed beside one relay") << 1 << true << 1 << int(DeviceIOApp::TAB_INPUT) << "Door";
    QTest::newRow("one relay renamed, no input") << 0 << true << 1 << int(DeviceIOApp::TAB_OUTPUT) << "Gate relay";
    QTest::newRow("one relay's normal state, no input") << 0 << true << 1 << int(DeviceIOApp::TAB_OUTPUT) << "";
    QTest::newRow("one relay renamed beside one input")
        << 1 << true << 1 << int(DeviceIOApp::TAB_OUTPUT) << "Gate relay";
    QTest::newRow("two of each, relay renamed") << 2 << true << 2 << int(DeviceIOApp::TAB_OUTPUT) << "Gate relay";
}

void TestDeviceIOApp::savesOnEveryPortCount()
{
    QFETCH(int, inputs);
    QFETCH(bool, multi);
    QFETCH(int, outputs);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QVERIFY(CameraTest::Reset({{"cameras", QJsonArray{DioCamera(inputs, multi, true, 1, 0, outputs)}}}));
    // Three triggers are given in every case, which is enough for the row with the most inputs.
    DioRoute(inputs, QJsonArray{0, 0, 0});
    DeviceIOApp* app = DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB_ANY);
    const bool output = tab == DeviceIOApp::TAB_OUTPUT;
    // On the output side the first trigger button has to be free as well, which means its state
    // has been read. The input side needs only its ports.
    QVERIFY(CameraTest::WaitFor([&] {
        if (output)
            return app->GetOutputTab() && app->GetOutputTab()->IsEnumerated() &&
                   app->GetOutputTab()->GetFieldSets().at(0)->GetTriggerButton()->isEnabled();
        return app->GetInputTab() && app->GetInputTab()->IsEnumerated();
    }));
    DeviceIOApp::Open(nullptr, kDioCam, QStringLiteral("Gate"), DeviceIOApp::TAB(tab));
    // The two tabs are different classes, so one branch is cast to the shared base to give the
    // conditional a common type. The field sets below need the same.
    QWidget* page = output ? static_cast<QWidget*>(app->GetOutputTab()) : app->GetInputTab();
    QCOMPARE(app->GetTabWidget()->currentWidget(), page);
    IOPortFieldSet* set = output ? static_cast<IOPortFieldSet*>(app->GetOutputTab()->GetFieldSets().at(0))
                                 : app->GetInputTab()->GetFieldSets().at(0);
    // The stored normal state of the relay is 1, so index 0 makes a change while the name stays as
    // it is.
    if (name.isEmpty())
        set->GetNormalCombo()->setCurrentIndex(0);
    else
        set->GetNameEdit()->setText(name);
    app->SlotSave();
    const QString api = output ? QStringLiteral("ULVO.Tarnwatch.DigitalOutput") : kDioApi;
    const char* method = output ? "SaveMulti" : "DIParamSave";
    // If no request arrives, the failure prints the status bar's text, which may say why the save
    // was turned down.
    QVERIFY2(CameraTest::WaitFor([&] { return CameraTest::Requests(api, method).size() == 1; }),
             qPrintable(DioStatus(app)));
    const QJsonArray data = CameraTest::LastParams(api, method)[output ? "DOData" : "DIData"].toArray();
    QCOMPARE(data.size(), 1);
    const QJsonObject sent = data.at(0).toObject();
    QCOMPARE(sent["idx"].toInt(), 0);
    // The name is sent even if just the normal state was changed, so that row expects the stored
    // "Relay".
    QCOMPARE(sent["name"].toString(), name.isEmpty() ? QStringLiteral("Relay") : name);
    // With an empty name the choice was moved to 0. In the renaming rows the relay's stored 1 has
    // to come through untouched.
    if (output)
        QCOMPARE(sent["normal_state"].toInt(), name.isEmpty() ? 0 : 1);
    // The whole window has to be free of changes, so an empty spare field set that still counted
    // as changed would fail here.
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsDirty() && !app->IsMasked(); }));
    QCOMPARE(DioStatus(app), GetTextByKey(QStringLiteral("tq_common_setting_applied")));
}

// Hands out a new test object without a parent, so the caller owns it. The class itself is not
// declared in a header.
QObject* NewTestDeviceIOApp()
{
    return new TestDeviceIOApp;
}

#include "TestDeviceIOApp.moc"
