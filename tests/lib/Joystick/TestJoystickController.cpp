/*
 * Checks the joystick controller without hardware: free functions for direction, option text and
 * button order are compared with tables, and a JoystickController is driven by calling its slots
 * and reply callbacks directly. Settings live in the controller, which starts from built-in
 * defaults and replaces them when a load or save succeeds; a button press or axis change is then
 * turned into an action signal, read back through QSignalSpy. The load and save tests go over the
 * network to a local test server that the whole class shares. initTestCase must point the login
 * data at that server before any request, and init resets it between tests.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(JS_SETTING_ITEM_PAIR)

namespace {
Json::Value J(const char* text)
{
    // The text goes through the same Json library that the controller's callbacks take. A literal
    // that does not parse ends the whole run through qFatal, since it is broken test data and not
    // a failing case.
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

using Pairs = QList<JS_SETTING_ITEM_PAIR>;

// The settings window as the application core would hand it over.
struct FakeSettingWindow
{
    // Answers the first hook. The open hook sets it and the close hook clears it, so two long
    // holds in a row take the two different routes.
    bool open = false;
    QList<JOYSTICK_TYPE> opened;
    int closeChecks = 0;
    // The hooks are installed statically and capture this object, so it has to stay at the same
    // address and outlive every controller that may call them.
    void Install()
    {
        JoystickController::SetSettingWindowHooks({[this] { return open; },
                                                   [this](JOYSTICK_TYPE type) {
                                                       opened.append(type);
                                                       open = true;
                                                   },
                                                   [this] {
                                                       // Counted apart from opened, so a test can tell a
                                                       // close request from a second opening.
                                                       ++closeChecks;
                                                       open = false;
                                                   }});
    }
    // Takes the hooks back, as they would otherwise point into a destroyed object when a later
    // test holds the settings button.
    ~FakeSettingWindow() { JoystickController::SetSettingWindowHooks({}); }
};
} // namespace

// The slots named with _data fill the table for the slot of the same name, which QtTest runs once
// per row. The tests share m_Server and the global login data; a controller is created afresh
// inside each test that needs one.
class TestJoystickController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void direction_data();
    void direction();
    void optionsString_data();
    void optionsString();
    void optionsWrittenBack();
    void buttonOrderAndDefaults();
    void directionSector_data();
    void directionSector();
    void axisSpeed_data();
    void axisSpeed();
    void getReplyReplacesTheModel();
    void malformedGetReplyChangesNothing();
    void audioPatternsKeepDefaultsOnly();
    void loadFromTheServer();
    void secondLoadWhileLoadingIsDropped();
    void saveFollowsWhatWasSaved();
    void saveWithoutModelSendsNothing();
    void failedSaveIsReported();
    void buttonActions_data();
    void buttonActions();
    void holdOpensAndClosesTheWindow();

private:
    // Started once for the class, because the login data holds its port, and reset before each
    // test.
    UlvoTestServer m_Server;
};

void TestJoystickController::initTestCase()
{
    // Registered before any spy is created: QSignalSpy keeps signal arguments as QVariant and
    // needs the custom types known to Qt's meta-type system.
    RegisterJoystickMetaTypes();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // Requests take their address from this global login data. The port is known only after Start
    // has succeeded, so the order of these two steps matters.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("joystick-session"));
}

void TestJoystickController::init()
{
    // QtTest calls this before each test function and each data row. The tests that expect exactly
    // one recorded request, or read the first one, depend on starting with an empty record and no
    // leftover scripted answers.
    m_Server.Reset();
}

void TestJoystickController::direction_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("code");
    // The circle has 32 sectors of 11.25 degrees, numbered 0 to 31 counter-clockwise from the
    // right, so 32 is free to mean no direction.
    QTest::newRow("centre") << 0 << 0 << 32;
    QTest::newRow("right") << 100 << 0 << 0;
    QTest::newRow("up, y grows downwards") << 0 << -100 << 8;
    QTest::newRow("left") << -100 << 0 << 16;
    QTest::newRow("down") << 0 << 100 << 24;
    QTest::newRow("up-right") << 100 << -100 << 4;
    // About 2.9 degrees below the axis is less than half a sector (5.625 degrees), so it rounds to
    // 0 and does not wrap to 31.
    QTest::newRow("just below right is still right") << 100 << 5 << 0;
    // atan(41/100) is 22.3 degrees; divided by 11.25 that is 1.98, which rounds to 2.
    QTest::newRow("about 22 degrees") << 100 << -41 << 2;
    // atan(11/100) is 6.3 degrees, just past the half sector of 5.625, so it rounds up to 1.
    QTest::newRow("just above the half sector") << 100 << -11 << 1;
}

void TestJoystickController::direction()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, code);
    QCOMPARE(JoystickController::GetDirection(x, y), code);
}

void TestJoystickController::optionsString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("pairs");
    QTest::newRow("one snapshot item") << "[[\"4\",\"0\"]]" << Pairs{{4, 0}};
    // An option that is not a number still yields a pair, with 0 as its option. Dropping it would
    // move the later pairs to other buttons, since a pair's place decides its button.
    QTest::newRow("letter reads 0") << "[[\"11\",\"5\"],[\"x\",\"1\"]]" << Pairs{{11, 5}, {0, 1}};
    QTest::newRow("AXIS default")
        << "[[\"1\",\"0\"],[\"2\",\"0\"],[\"3\",\"0\"],[\"8\",\"0\"],[\"5\",\"0\"],[\"6\",\"0\"]]"
        << Pairs{{1, 0}, {2, 0}, {3, 0}, {8, 0}, {5, 0}, {6, 0}};
    QTest::newRow("empty list") << "[]" << Pairs{};
    QTest::newRow("empty text") << "" << Pairs{};
    // Here the item does vanish, so the pair {4, 1} takes first place in the list.
    QTest::newRow("item without parameter skipped") << "[[\"3\"],[\"4\",\"1\"]]" << Pairs{{4, 1}};
    // The parser expects the parameter straight after the comma. JSON that is valid but written
    // with a space loses the item, which is why the writer must not put spaces in.
    QTest::newRow("space before parameter skipped") << "[[\"3\", \"1\"]]" << Pairs{};
    // Text cut off before the closing quote still gives the pair read so far.
    QTest::newRow("unterminated") << "[[\"7\",\"2" << Pairs{{7, 2}};
    // The minus sign makes the whole item go, unlike the letter above, which is kept as 0.
    QTest::newRow("negative option skipped") << "[[\"-1\",\"0\"],[\"5\",\"0\"]]" << Pairs{{5, 0}};
}

void TestJoystickController::optionsString()
{
    QFETCH(QString, text);
    QFETCH(Pairs, pairs);
    QCOMPARE(ParseJoystickOptions(text), pairs);
}

void TestJoystickController::optionsWrittenBack()
{
    const Pairs axis = GetDefaultJoystickSetting(JOYSTICK_AXIS_T8311).options;
    const QString text = MakeJoystickOptionsString(axis);
    QVERIFY(text.startsWith(QStringLiteral("[[\"1\",\"0\"],[\"2\",\"0\"],")));
    // A space would make ParseJoystickOptions skip the item, so a setting saved by this writer
    // would come back shorter than it was.
    QVERIFY(!text.contains(QLatin1Char(' ')));
    // Writing and reading must be exact inverses, in order as well as content, because the order
    // assigns the options to buttons.
    QCOMPARE(ParseJoystickOptions(text), axis);
    const Pairs ch = GetDefaultJoystickSetting(JOYSTICK_CH_IPD).options;
    QCOMPARE(ParseJoystickOptions(MakeJoystickOptionsString(ch)), ch);
}

void TestJoystickController::buttonOrderAndDefaults()
{
    // Maps a place in the options list to a button index, with L and R first: options[0] belongs
    // to button 4, options[1] to button 5, options[2] to button 0. For the CH model L and R are 10
    // and 11.
    QCOMPARE(GetJoystickButtonOrder(JOYSTICK_AXIS_T8311), (QList<int>{4, 5, 0, 1, 2, 3}));
    QCOMPARE(GetJoystickButtonOrder(JOYSTICK_CH_IPD), (QList<int>{10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // An unknown type gives an empty list and no error, so callers have to check the size before
    // indexing.
    QVERIFY(GetJoystickButtonOrder(7).isEmpty());
    QCOMPARE(GetDefaultJoystickSetting(JOYSTICK_CH_IPD).options.size(), 12);
    QVERIFY(GetDefaultJoystickSetting(0).options.isEmpty());
    QCOMPARE(ModelNameToJoystickType("AXIS - T8311"), 1);
    QCOMPARE(ModelNameToJoystickType("CH Products - IPD-USB"), 2);
    // The model name is matched with its case, and 0 is the result for no match. The worker's
    // match on the device name, in contrast, accepts lower case.
    QCOMPARE(ModelNameToJoystickType("axis - t8311"), 0);
    JoystickController controller;
    // A new controller already answers with the defaults while IsSettingReady is still false, so a
    // joystick is usable before the server has replied.
    QCOMPARE(controller.GetSetting(JOYSTICK_AXIS_T8311).options, GetDefaultJoystickSetting(1).options);
    QVERIFY(!controller.IsSettingReady());
    QVERIFY(controller.GetSetting(5).options.isEmpty());
}

void TestJoystickController::directionSector_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sector");
    QTest::newRow("right") << 5 << 0 << 0;
    QTest::newRow("up") << 0 << -5 << 8;
    QTest::newRow("left") << -5 << 0 << 16;
    QTest::newRow("down") << 0 << 5 << 24;
    QTest::newRow("down right") << 5 << 5 << 28;
    QTest::newRow("up right") << 5 << -5 << 4;
    QTest::newRow("up left") << -5 << -5 << 12;
    QTest::newRow("down left") << -5 << 5 << 20;
    QTest::newRow("centre") << 0 << 0 << 32;
    // atan(100/511) is 11.1 degrees below the axis, nearly one full sector, so the result wraps
    // round to 31.
    QTest::newRow("just below right") << 511 << 100 << 31;
    // About 4.5 degrees is under half a sector. It must come out as 0, not as 32, which would read
    // as centre.
    QTest::newRow("near the x axis rounds to it") << 511 << 40 << 0;
    // The angle is 86.3 degrees; 86.3 / 11.25 is 7.67, which rounds to 8, straight up.
    QTest::newRow("steep") << 33 << -511 << 8;
}

void TestJoystickController::directionSector()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, sector);
    QCOMPARE(GetJoystickDirection(x, y), sector);
}

void TestJoystickController::axisSpeed_data()
{
    QTest::addColumn<int>("speedControl");
    QTest::addColumn<QList<int>>("axes");
    QTest::addColumn<int>("speed");
    QTest::newRow("full right") << 1 << QList<int>{511, 0, 0} << 5;
    // The deflection is about 212 along the diagonal and still gives the lowest speed.
    QTest::newRow("diagonal 150") << 1 << QList<int>{150, 150, 0} << 1;
    QTest::newRow("small deflection is still 1") << 1 << QList<int>{40, 0, 0} << 1;
    // The diagonal is about 722 long, beyond what one axis can reach, yet the speed stays at 5, as
    // for a single full axis.
    QTest::newRow("diagonal full") << 1 << QList<int>{-511, 511, 0} << 5;
    // With speed control off the signal is still sent, with 0 in place of a speed.
    QTest::newRow("fixed speed") << 0 << QList<int>{511, 0, 0} << 0;
}

void TestJoystickController::axisSpeed()
{
    QFETCH(int, speedControl);
    QFETCH(QList<int>, axes);
    QFETCH(int, speed);
    JoystickController controller;
    // Stands for a successful save, to set speedControl without a server. The reply is empty, so
    // the controller can take the new setting only from the request, which is the third argument.
    controller.SaveCallback(true, Json::Value(),
                            J(speedControl ? R"({"model": "AXIS - T8311", "speedControl": 1})"
                                           : R"({"model": "AXIS - T8311", "speedControl": 0})"),
                            nullptr);
    QSignalSpy action(&controller, &JoystickController::SigAxisAction);
    controller.SlotAxisChanged(axes, JOYSTICK_AXIS_T8311);
    QCOMPARE(action.size(), 1);
    // The axis values pass through unchanged; the speed travels beside them as a separate
    // argument.
    QCOMPARE(action[0][0].value<QList<int>>(), axes);
    QCOMPARE(action[0][1].toInt(), speed);
}

void TestJoystickController::getReplyReplacesTheModel()
{
    JoystickController controller;
    // The callback is called directly with a reply that mixes a known model, an unknown one and a
    // model listed twice. The unknown entry must not keep the others from being applied.
    controller.GetSettingCallback(
        true, J(R"({"joystick": [{"modelName": "AXIS - T8311", "options": "[[\"4\",\"0\"]]", "speedControl": 1},
                           {"modelName": "Other", "options": "[[\"9\",\"0\"]]", "speedControl": 1},
                           {"modelName": "CH Products - IPD-USB", "options": "[[\"3\",\"0\"]]", "speedControl": 0},
                           {"modelName": "CH Products - IPD-USB", "options": "[[\"5\",\"0\"]]", "speedControl": 1}]})"),
        Json::Value(), nullptr);
    QCOMPARE(controller.GetSetting(1).options, (Pairs{{4, 0}}));
    QCOMPARE(controller.GetSetting(1).speedControl, 1);
    // A later element for the same model wins.
    QCOMPARE(controller.GetSetting(2).options, (Pairs{{5, 0}}));
    // Only button 4 (L) has an action now: Snapshot.
    QSignalSpy action(&controller, &JoystickController::SigButtonAction);
    controller.SlotButtonChanged({0, 0, 0, 0, 1, 0}, 1, 4);
    // R is second in the button order, but the list now holds one pair, so the result is {0, 0}
    // and is still emitted. With the defaults R opens the settings window instead: its role
    // follows the assigned option, not the button number.
    controller.SlotButtonChanged({0, 0, 0, 0, 0, 1}, 1, 5);
    QCOMPARE(action.size(), 2);
    QCOMPARE(action[0][0].value<JS_SETTING_ITEM_PAIR>(), (JS_SETTING_ITEM_PAIR{4, 0}));
    QCOMPARE(action[1][0].value<JS_SETTING_ITEM_PAIR>(), (JS_SETTING_ITEM_PAIR{0, 0}));
}

void TestJoystickController::malformedGetReplyChangesNothing()
{
    UlvoTestLog log(DebugLogger::JOYSTICK, DebugLogger::LOG_WARN);
    JoystickController controller;
    // A number where the options text belongs makes the reply invalid, and the defaults stay.
    controller.GetSettingCallback(true, J(R"({"joystick": [{"modelName": "AXIS - T8311", "options": 4}]})"),
                                  Json::Value(), nullptr);
    // Well-formed but marked as failed: the empty list must not be taken as a setting.
    controller.GetSettingCallback(false, J(R"({"joystick": []})"), Json::Value(), nullptr);
    controller.AudioPatternCallback(true, J(R"({"audioPattern": "x"})"), Json::Value(), nullptr);
    QCOMPARE(controller.GetSetting(1).options, GetDefaultJoystickSetting(1).options);
    QVERIFY(controller.GetAudioPatternNames().isEmpty());
    // Two, not three: the failed reply in the middle does not count as a validation failure.
    QCOMPARE(log.Text().count("Json validation failed"), 2);
}

void TestJoystickController::audioPatternsKeepDefaultsOnly()
{
    JoystickController controller;
    controller.AudioPatternCallback(
        true, J(R"({"total": 3, "audioPattern": [{"id": 7, "name": "Bell", "isDefault": true, "length": 4},
                                             {"id": 3, "name": "Mine", "isDefault": false, "length": 9},
                                             {"id": 2, "name": "Siren", "isDefault": true}]})"),
        Json::Value(), nullptr);
    // The names come in order of id, not in the order of the reply: 0 for the built-in first
    // entry, then 2 and 7. The pattern with id 3 is left out because isDefault is false.
    QCOMPARE(controller.GetAudioPatternNames(), (QStringList{GetText(282), "Siren", "Bell"}));
    const auto list = controller.GetAudioPatternList();
    QCOMPARE(list.value(0).second.id, 0);
    QCOMPARE(list.value(7).second.length, 4);
    // A missing length is stored as -1, which keeps it apart from a real length of 0.
    QCOMPARE(list.value(2).second.length, -1);
    QVERIFY(!list.contains(3));
}

void TestJoystickController::loadFromTheServer()
{
    // Only the setting request gets a fixture; the audio patterns checked below come from the test
    // server's own answer.
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.JoystickSetting"},
         {"method", "Get"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"joystick", QJsonArray{QJsonObject{{"modelName", "CH Products - IPD-USB"},
                                                                               {"options", "[[\"8\",\"0\"]]"},
                                                                               {"speedControl", 1}}}}}}}}}));
    JoystickController controller;
    QSignalSpy finished(&controller, &JoystickController::SigLoadSettingFinished);
    controller.SlotLoadSetting();
    // Starting a load does not make the controller ready; that waits for the replies, which arrive
    // through the event loop.
    QVERIFY(!controller.IsSettingReady());
    QVERIFY(finished.wait(10000));
    QVERIFY(controller.IsSettingReady());
    QCOMPARE(controller.GetSetting(2).options, (Pairs{{8, 0}}));
    // The finished signal covers both requests, so the pattern names must be there as well when it
    // has arrived.
    QCOMPARE(controller.GetAudioPatternNames(), (QStringList{GetText(282), "Alarm", "Doorbell"}));
    const QJsonArray gets = m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Get");
    QCOMPARE(gets.size(), 1);
    // One request asks for both models, joined by a comma without a space.
    QCOMPARE(gets[0].toObject().value("params").toObject().value("joystickModelList").toString(),
             QStringLiteral("AXIS - T8311,CH Products - IPD-USB"));
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.AudioPattern", "List").size(), 1);
}

void TestJoystickController::secondLoadWhileLoadingIsDropped()
{
    // The delay keeps the first load unanswered while the second call is made; without it the test
    // could not be sure of the overlap.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"delay_ms", 300}}));
    JoystickController controller;
    QSignalSpy finished(&controller, &JoystickController::SigLoadSettingFinished);
    controller.SlotLoadSetting();
    controller.SlotLoadSetting();
    QVERIFY(finished.wait(10000));
    // Leaves time for a second finished signal to turn up, which would show that the second call
    // had started a load of its own.
    QTest::qWait(300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Get").size(), 1);
}

void TestJoystickController::saveFollowsWhatWasSaved()
{
    JoystickController controller;
    QSignalSpy saved(&controller, &JoystickController::SigSaveSettingFinished);
    controller.SaveSetting(
        J(R"({"model": "AXIS - T8311", "options": "[[\"6\",\"0\"],[\"2\",\"0\"]]", "speedControl": 1})"));
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved[0][0].toBool(), true);
    QCOMPARE(saved[0][1].toString(), QStringLiteral("AXIS - T8311"));
    // The model takes over the options that were sent, in the order sent, so L gets 6 and R gets 2
    // without another load.
    QCOMPARE(controller.GetSetting(1).options, (Pairs{{6, 0}, {2, 0}}));
    QCOMPARE(controller.GetSetting(1).speedControl, 1);
    const QJsonObject params =
        m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save")[0].toObject().value("params").toObject();
    QCOMPARE(params.value("model").toString(), QStringLiteral("AXIS - T8311"));
    QCOMPARE(params.value("speedControl").toInt(), 1);
}

void TestJoystickController::saveWithoutModelSendsNothing()
{
    UlvoTestLog log(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR);
    JoystickController controller;
    QSignalSpy saved(&controller, &JoystickController::SigSaveSettingFinished);
    controller.SaveSetting(J(R"({"options": "[]", "speedControl": 1})"));
    // No signal is expected, so there is nothing to wait for but a fixed time, in which a request
    // would have reached the server.
    QTest::qWait(300);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.JoystickSetting", "Save").size(), 0);
    QVERIFY(log.Text().contains("saving joystick setting without model name"));
}

void TestJoystickController::failedSaveIsReported()
{
    UlvoTestLog log(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR);
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.JoystickSetting"}, {"method", "Save"}, {"error_code", 117}}));
    JoystickController controller;
    QSignalSpy saved(&controller, &JoystickController::SigSaveSettingFinished);
    controller.SaveSetting(J(R"({"model": "CH Products - IPD-USB", "options": "[[\"4\",\"0\"]]"})"));
    QVERIFY(saved.wait(10000));
    // A refused save still ends with the signal, carrying false and the model name, so a waiting
    // window can react.
    QCOMPARE(saved[0][0].toBool(), false);
    QCOMPARE(saved[0][1].toString(), QStringLiteral("CH Products - IPD-USB"));
    // The options from the request are not taken over: the model changes on success and not when
    // the save is sent.
    QCOMPARE(controller.GetSetting(2).options, GetDefaultJoystickSetting(2).options);
    QVERIFY(log.Text().contains("Save joystick setting failed"));
}

void TestJoystickController::buttonActions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("idx");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("emitted"); // option emitted, -1 none
    // L is first in the button order, so it gets the first default pair, option 1. Button 0 is
    // third and gets option 3.
    QTest::newRow("AXIS L toggles PTZ") << 1 << 4 << true << 1;
    QTest::newRow("AXIS button 0 layouts") << 1 << 0 << true << 3;
    QTest::newRow("AXIS release emits nothing") << 1 << 0 << false << -1;
    // R gets option 2, which is handled as a long hold and so emits no action on the press.
    QTest::newRow("AXIS R is the settings button") << 1 << 5 << true << -1;
    // Button 2 is fifth in the CH order {10, 11, 0, 1, 2, ...}, so it takes the fifth default
    // option, 11.
    QTest::newRow("CH button 2 preset") << 2 << 2 << true << 11;
    QTest::newRow("CH button 9 home") << 2 << 9 << true << 5;
    // An index with no place in the order still emits, with option 0.
    QTest::newRow("index outside the order") << 1 << 7 << true << 0;
}

void TestJoystickController::buttonActions()
{
    QFETCH(int, type);
    QFETCH(int, idx);
    QFETCH(bool, pressed);
    QFETCH(int, emitted);
    JoystickController controller;
    QSignalSpy action(&controller, &JoystickController::SigButtonAction);
    QList<int> buttons;
    // The list must reach the tested index even when it exceeds the model's buttons: index 7 on
    // the AXIS model gives at least 8 entries.
    for (int i = 0; i < qMax(JoystickButtonCount(type), idx + 1); ++i)
        buttons.append(i == idx && pressed ? 1 : 0);
    controller.SlotButtonChanged(buttons, type, idx);
    QCOMPARE(action.size(), emitted < 0 ? 0 : 1);
    if (emitted >= 0)
        QCOMPARE(action[0][0].value<JS_SETTING_ITEM_PAIR>().first, emitted);
}

void TestJoystickController::holdOpensAndClosesTheWindow()
{
    // Declared before the controller so that it is destroyed after it, and the hooks stay valid
    // for the controller's whole life.
    FakeSettingWindow window;
    window.Install();
    JoystickController controller;
    QSignalSpy fullScreen(&controller, &JoystickController::SigToggleFullScreen);
    QSignalSpy action(&controller, &JoystickController::SigButtonAction);
    // Index 5 is R on the AXIS model, whose default option makes it the settings button.
    const QList<int> held{0, 0, 0, 0, 0, 1};
    const QList<int> released{0, 0, 0, 0, 0, 0};

    // Released before 3 s: nothing.
    controller.SlotButtonChanged(held, 1, 5);
    QTest::qWait(2500);
    controller.SlotButtonChanged(released, 1, 5);
    QTest::qWait(300);
    QVERIFY(window.opened.isEmpty());
    QCOMPARE(fullScreen.size(), 0);

    // Held for 3 s: full screen left, window opened for the model.
    controller.SlotButtonChanged(held, 1, 5);
    // The limit of 3.5 s leaves half a second beyond the 3 s hold. The full-screen signal is
    // already counted when the window is seen open, so no further wait is needed.
    QVERIFY(QTest::qWaitFor([&] { return !window.opened.isEmpty(); }, 3500));
    QCOMPARE(window.opened, (QList<JOYSTICK_TYPE>{1}));
    QCOMPARE(fullScreen.size(), 1);
    QCOMPARE(fullScreen[0][0].toBool(), false);
    // The release ends the first hold; the next press then starts a new one, now with the window
    // open.
    controller.SlotButtonChanged(released, 1, 5);

    // Held again: the window is asked to close through its check.
    controller.SlotButtonChanged(held, 1, 5);
    QVERIFY(QTest::qWaitFor([&] { return window.closeChecks == 1; }, 3500));
    // The second hold must not open the window again, and none of the presses and releases may
    // appear as an ordinary button action.
    QCOMPARE(window.opened.size(), 1);
    QCOMPARE(action.size(), 0);
}

// The class is defined in this source file, so the shared main gets its object through this
// function. The caller owns the result.
QObject* NewTestJoystickController()
{
    return new TestJoystickController;
}

#include "TestJoystickController.moc"
