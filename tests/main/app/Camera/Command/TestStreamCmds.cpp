// The stream commands of the video tab: the role combos from the rule engine or the stored
// allocation (by role, whatever form it is stored in), and the profile fields of the streams
// in use: choices, values, enabled and shown fields.
#include "../CameraTestSupport.h"
#include "CmdTestSupport.h"
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

using namespace CmdTest;
using Edit = AbstractCameraEdit;

namespace {
// The %1 at the end of the select command takes the source: 0 makes it read the rule engine, 1 the
// stored camera record. The list order is the run order the tests ask for: clear, load, select.
const QStringList kSetup{"CmdStmSetupClear", "CmdStmSetupLoad", "CmdStmSetupSelect:%1"};
const QStringList kProfile{"CmdStmProfileClear", "CmdStmProfileLoad", "CmdStmProfileSelect:%1", "CmdStmProfileEnable",
                           "CmdStmProfileShow"};

// Fills the source into the commands that have a place for it. With source 0,
// "CmdStmSetupSelect:%1" becomes "CmdStmSetupSelect:0", while "CmdStmSetupClear" passes through
// unchanged; calling arg() on a text without a place marker would make Qt print a warning.
QStringList With(const QStringList& commands, int source)
{
    QStringList out;
    for (const QString& c : commands)
        out.append(c.contains("%1") ? c.arg(source) : c);
    return out;
}

// Expected stream texts go through the same mapping as the product code, so the tests compare
// stream numbers and do not depend on the wording or language of the combo entries.
QString S(int n)
{
    return MapStreamNo(n);
}

// An editor with the video fields of four streams and a rule engine run on a fixture.
struct VideoRun
{
    // The order matters: the editors must exist before the combos are filled, and the selector
    // needs both the editor and the capability text before GetRuledSelection can choose anything.
    // The editor gets its rule engine last, when the selection is made.
    explicit VideoRun(const QString& fixture = QStringLiteral("h264-three-streams"))
    {
        edit.BuildVideoEditors(4);
        edit.LoadCap(CameraTest::Cap(fixture));
        // The engine reads the choices the editor shows.
        edit.Combo(Edit::EDITOR_VIDEO_TYPE, QStringList{"H.264"});
        edit.Combo(Edit::EDITOR_AUDIO_TYPE, QStringList{"AAC"});
        // The three role combos have consecutive editor indices. Each starts on a different
        // stream, since the last argument is the current index: role 0 shows stream 1, role 1
        // stream 2 and role 2 stream 3.
        for (int role = 0; role < 3; ++role)
            edit.Combo(Edit::EDITOR_REC_STREAM + role, QStringList{S(1), S(2), S(3)}, role);
        selector.SetCameraEdit(&edit);
        selector.SetCameraCap(CameraTest::CapText(fixture));
        selector.GetRuledSelection(RbCameraSelector::SEL_MODEL, -1);
        edit.ruleEngine = &selector;
    }
    // The editor and the selector hold pointers to each other, so a VideoRun has to stay where it
    // was built; a copy would still point at the members of the first one.
    FakeCameraEdit edit;
    RbCameraSelector selector;
};
} // namespace

class TestStreamCmds : public QObject
{
    Q_OBJECT
private slots:
    void setupFromTheRuleEngine();
    void storedAllocation_data();
    void storedAllocation();
    void activeStreamsAndShownPanels();
    void profileFromTheRuleEngine();
    void storedProfilesGoToTheirRoles();
};

void TestStreamCmds::setupFromTheRuleEngine()
{
    VideoRun run;
    // Without a finished selection the commands would take the fallback tested at the end of this
    // method, and the comparisons with the engine would mean nothing.
    QVERIFY(run.selector.IsSelectionReady());
    run.edit.LoadCamInfo(QStringLiteral("edit-vivex"));
    Run(run.edit, With(kSetup, 0), Params(1, 0));
    QStringList offered;
    for (int n : run.selector.GetStmList())
        offered.append(S(n));
    // An empty list from the engine would match three empty combos, so the test insists on real
    // choices before it compares.
    QVERIFY(!offered.isEmpty());
    for (int index : {19, 20, 21})
        QCOMPARE(run.edit.Items(index), offered);
    QCOMPARE(run.edit.ComboAt(19)->currentText(), S(run.selector.GetRecordStm()));
    QCOMPARE(run.edit.ComboAt(20)->currentText(), S(run.selector.GetLiveStm()));
    QCOMPARE(run.edit.ComboAt(21)->currentText(), S(run.selector.GetMobileStm()));

    // A rule engine without a selection offers stream 1 only, and selects it everywhere.
    RbCameraSelector idle;
    // The combos still hold the choices of the first run here. The exact comparison below
    // therefore also proves that the clear command removed them before stream 1 was loaded.
    run.edit.ruleEngine = &idle;
    Run(run.edit, With(kSetup, 0), Params(1, 0));
    for (int index : {19, 20, 21}) {
        QCOMPARE(run.edit.Items(index), QStringList{S(1)});
        QCOMPARE(run.edit.ComboAt(index)->currentText(), S(1));
    }
}

void TestStreamCmds::storedAllocation_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("selected"); // record, live, mobile
    QTest::addColumn<QStringList>("mobileItems");
    QTest::addColumn<QString>("log");
    const QStringList three{S(1), S(2), S(3)};
    // The positions in the list are record, live and mobile, so "1,1,2" puts both record and live
    // on stream 1 and mobile on stream 2. A stream may serve several roles.
    QTest::newRow("listed allocation") << R"({"uiStmNoList": "1,1,2"})"
                                       << "{}" << QStringList{S(1), S(1), S(2)} << three << "";
    // Stream 4 is not among the three items the combos start with. It is added behind them and
    // selected, so the stored choice is not lost, and the mobile combo ends with four items.
    QTest::newRow("stream no longer offered is appended")
        << R"({"uiStmNoList": "1,2,4"})"
        << "{}" << QStringList{S(1), S(2), S(4)} << (three + QStringList{S(4)}) << "";
    // A list of two is neither complete nor treated as absent: the selection stops with an error,
    // and each combo stays on its first item, stream 1.
    QTest::newRow("two entries select nothing")
        << R"({"uiStmNoList": "1,2"})"
        << "{}" << QStringList{S(1), S(1), S(1)} << three << QString("Stream list is invalid [%1,%2]").arg(S(1), S(2));
    // Without a listed allocation every role keeps its own stream.
    QTest::newRow("roles from their own keys")
        << R"({"uiStmNoList": "3"})"
        << R"({"camRecStreamNo": 3, "camLiveStreamNo": 1, "camMobileStreamNo": 2})" << QStringList{S(3), S(1), S(2)}
        << three << "";
}

// Runs the select command alone, without clear or load and without a rule engine, so the items
// found afterwards are the three set here plus whatever the command itself appended.
void TestStreamCmds::storedAllocation()
{
    QFETCH(QString, top);
    QFETCH(QString, detail);
    QFETCH(QStringList, selected);
    FakeCameraEdit edit;
    edit.BuildVideoEditors(4);
    for (int index : {19, 20, 21})
        edit.Combo(index, QStringList{S(1), S(2), S(3)});
    edit.LoadCamInfo(CameraWith("edit-vivex", top, detail));
    // The capture has to exist before the command runs, or the error line would be missed.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    Run(edit, {"CmdStmSetupSelect:1"}, Params(1, 1));
    QCOMPARE((QStringList{edit.ComboAt(19)->currentText(), edit.ComboAt(20)->currentText(),
                          edit.ComboAt(21)->currentText()}),
             selected);
    QTEST(edit.Items(21), "mobileItems");
    QFETCH(QString, log);
    // Rows with an empty log text make no claim about the log; they do not check that it stayed
    // silent.
    if (!log.isEmpty())
        QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
}

void TestStreamCmds::activeStreamsAndShownPanels()
{
    VideoRun run;
    for (int index : {19, 20, 21})
        run.edit.Combo(index, QStringList{S(1), S(2), S(3)});
    run.edit.ComboAt(21)->setCurrentIndex(1); // 1, 1, 2
    Run(run.edit, With(kProfile, 0), Params(1, 0));
    // Asks for the widget's own hidden flag. isVisible() would also depend on the parents being on
    // screen, which this test does not arrange.
    auto panelShown = [&](int stmNo) { return !run.edit.GetEditor(22, {stmNo})->isHidden(); };
    QVERIFY(panelShown(1) && panelShown(2));
    QVERIFY(!panelShown(3) && !panelShown(4));
    // Loaded and enabled for both streams in use, untouched elsewhere.
    QVERIFY(!run.selector.GetResoList(1).isEmpty());
    // The resolution combo exists once per stream, and the second argument picks the stream.
    // Streams 1 and 2 must each get their own list, and stream 3, which no role uses, must stay
    // empty.
    QCOMPARE(run.edit.Items(23, 1), run.selector.GetResoList(1));
    QCOMPARE(run.edit.Items(23, 2), run.selector.GetResoList(2));
    QVERIFY(run.edit.Items(23, 3).isEmpty());
    QVERIFY(run.edit.ComboAt(23, 1)->isEnabled());
    QVERIFY(!run.selector.GetResoList(2).isEmpty());
    QVERIFY(run.edit.ComboAt(23, 2)->isEnabled());

    // A hidden mobile combo hides its stream's panel, yet the stream is still loaded.
    run.edit.GetEditor(21)->hide();
    // Emptied by hand so that the items found after the next run can come from that run and not
    // from the one before.
    run.edit.ComboAt(23, 2)->clear();
    Run(run.edit, With(kProfile, 0), Params(1, 0));
    QVERIFY(!panelShown(2));
    QCOMPARE(run.edit.Items(23, 2), run.selector.GetResoList(2));

    // All roles on stream 2: stream 1's fields keep their state.
    run.edit.GetEditor(21)->show();
    // Index 1 is stream 2 in each combo, so stream 1 drops out of use.
    for (int index : {19, 20, 21})
        run.edit.ComboAt(index)->setCurrentIndex(1);
    // An empty combo that is enabled by hand serves as a marker: it stays that way if the run
    // passes over stream 1. Its panel is still hidden, as the last check shows.
    run.edit.ComboAt(24, 1)->clear();
    run.edit.ComboAt(24, 1)->setEnabled(true);
    Run(run.edit, With(kProfile, 0), Params(1, 0));
    QVERIFY(run.edit.ComboAt(24, 1)->isEnabled());
    QVERIFY(!panelShown(1));
}

void TestStreamCmds::profileFromTheRuleEngine()
{
    VideoRun run;
    run.edit.LoadCamInfo(QStringLiteral("edit-vivex"));
    // Setup has to run before profile, because the profile commands work on the streams that the
    // role combos show.
    Run(run.edit, With(kSetup, 0) + With(kProfile, 0), Params(1, 0));
    const int stmNo = run.selector.GetRecordStm();
    QCOMPARE(run.edit.ComboAt(23, stmNo)->currentText(), QStringLiteral("1920x1080"));
    QCOMPARE(run.edit.ComboAt(25, stmNo)->currentText(), TranslateTextKey("camera_cbr"));
    QCOMPARE(run.edit.ComboAt(27, stmNo)->currentText(), QStringLiteral("768"));
    // For this constant bitrate stream the value is chosen from the list in field 27, so the range
    // field 28 is hidden. Stream 2 is the counterpart, where field 28 carries a range.
    QVERIFY(!run.edit.GetEditor(27, {stmNo})->isHidden());
    QVERIFY(run.edit.GetEditor(28, {stmNo})->isHidden());
    // The live stream's variable bitrate: quality shown, range fields set from the engine.
    QCOMPARE(run.edit.ComboAt(26, 2)->currentText(), QStringLiteral("4"));
    QVERIFY(!run.edit.GetEditor(26, {2})->isHidden());
    QCOMPARE(run.edit.LineAt(28, 2)->GetRange(), qMakePair(256, 800));
    QCOMPARE(run.edit.ComboAt(24, stmNo)->currentText(), run.selector.GetCurrentFps(stmNo));
    const QString control = run.selector.GetCurrentBitRate(stmNo);
    const bool vbr = control == TranslateTextKey("camera_vbr");
    // The quality field must be shown exactly when the engine chose variable bitrate; comparing
    // two booleans checks both directions at once.
    QCOMPARE(!run.edit.GetEditor(26, {stmNo})->isHidden(), vbr);
    QVERIFY(run.edit.GetEditor(29, {stmNo})->isHidden());
    // A value the engine offers no more is not added: the combo has no current item.
    run.edit.ComboAt(23, stmNo)->clear();
    run.edit.ComboAt(23, stmNo)->addItem("1x1", "1x1");
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
    // Select runs without clear and load, so the foreign item "1x1" is still the combo's sole
    // choice when the engine's resolution is looked up. Qt reports no current item as -1.
    Run(run.edit, {"CmdStmProfileSelect:0"}, Params(1, 0));
    QCOMPARE(run.edit.ComboAt(23, stmNo)->currentIndex(), -1);
    QVERIFY(
        capture.Text().contains(QString("Reso '%1' not in reso combo box").arg(run.selector.GetCurrentReso(stmNo))));
}

void TestStreamCmds::storedProfilesGoToTheirRoles()
{
    FakeCameraEdit edit;
    edit.BuildVideoEditors(4);
    // No listed allocation: record 1, live 2, mobile 3 by their own keys.
    edit.LoadCamInfo(CameraWith("edit-vivex", R"({"uiStmNoList": ""})",
                                R"({"camRecStreamNo": 1, "camLiveStreamNo": 2, "camMobileStreamNo": 3,
            "camResolution": "2560x1440", "camLiveResolution": "1280x720", "camMobileResolution": "",
            "camRecBitrateCtrl": 4, "camRecSmartBitrateCtrl": 2, "camRecCbrBitrate": 4096, "camQuality": "5",
            "camLiveBitrateCtrl": 1, "camLiveQuality": "1", "camMobileBitrateCtrl": 0})"));
    // Stream 3 gets a resolution item beforehand because its stored resolution is empty: with
    // nothing to look up, an item must already be there to stay current.
    edit.Combo(23, QStringList{"1920x1080"}, 0, 3);
    // The stored 4096 lies outside 100 to 2000. The command warns about it but still writes it
    // into the field, so the user sees the stored value.
    edit.LineAt(28, 1)->SetRange(100, 2000, false);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    Run(edit, {"CmdStmProfileSelect:1"}, Params(1, 1));
    // Stream 1 records: smart stream over constant bitrate.
    QCOMPARE(edit.ComboAt(23, 1)->currentText(), QStringLiteral("2560x1440"));
    // The stored control 4 is not shown as such; the second key, camRecSmartBitrateCtrl with 2,
    // decides that the combo reads constant bitrate. For the live stream below, control 1 gives
    // variable bitrate directly.
    QCOMPARE(edit.ComboAt(25, 1)->currentText(), TranslateTextKey("camera_cbr"));
    QCOMPARE(edit.ComboAt(26, 1)->currentText(), MapQuality("5"));
    QCOMPARE(edit.ComboAt(27, 1)->currentText(), QStringLiteral("4096"));
    QCOMPARE(edit.LineAt(28, 1)->text(), QStringLiteral("4096"));
    QCOMPARE(edit.LineAt(29, 1)->text(), QStringLiteral("4096"));
    QVERIFY(capture.Text().contains("Cbr value '4096' not in valid range of cbr range"));
    // Stream 2 serves live view, stream 3 mobile viewing.
    QCOMPARE(edit.ComboAt(23, 2)->currentText(), QStringLiteral("1280x720"));
    QCOMPARE(edit.ComboAt(25, 2)->currentText(), TranslateTextKey("camera_vbr"));
    QCOMPARE(edit.ComboAt(26, 2)->currentText(), MapQuality("1"));
    QCOMPARE(edit.ComboAt(23, 3)->currentText(), QStringLiteral("1920x1080")); // empty: the last item
    // A stored control of 0 names no entry, so nothing is added to the combo.
    QCOMPARE(edit.ComboAt(25, 3)->count(), 0);
    QCOMPARE(edit.ComboAt(24, 3)->currentText(), QStringLiteral("10"));
}

QObject* NewTestStreamCmds()
{
    return new TestStreamCmds;
}

#include "TestStreamCmds.moc"
