// The camera selector: the parameter object it reads from an editor, its getters, the
// rule runs on the four capability fixtures (golden selections, checked by hand), and the
// runs it refuses: a throwing run, a rule text outside the vocabulary.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Rules/UlvoFakeExtEngine.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using CameraTest::Parse;

// Drives the camera selector end to end: a fake editor is filled from JSON choices, a capability
// text is set, one rule run is started, and then the getters, the selection JSON or the log are
// compared with expected values. The helper struct Run holds editor and selector together and
// keeps the order the tests rely on, with editor and capability in place before Go starts the
// rules. What the selector read from the editor is checked through its own debug log line, so
// those tests open a log capture before the run. Golden rows compare a whole selection with a JSON
// file named after the row.
class TestCameraSelector : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyRunEveryGetterIsEmpty();
    // Qt Test does not run a slot ending in _data as a test; it calls it first to fill the rows
    // for the slot of the same name without the suffix. The two names must stay in step.
    void parameterObjectFromTheEditor_data();
    void parameterObjectFromTheEditor();
    void withoutStreamCombosNothingIsAllocated();
    void cbrTextsAsTheyParse_data();
    void cbrTextsAsTheyParse();
    void triggerOutsideOneToFourIsNotPassed_data();
    void triggerOutsideOneToFourIsNotPassed();
    void rulesGolden_data();
    void rulesGolden();
    void gettersOfARun();
    void smartStreamBitRates();
    void userDefinedAudio_data();
    void userDefinedAudio();
    void refusedRuleTextsEndTheRun_data();
    void refusedRuleTextsEndTheRun();
    void runOfAnUnparsableCapabilityLeavesNoSelection();
};

namespace {
// Expected labels go through the same text lookup as the program's own, so the comparisons hold
// whatever wording is behind a key.
QString T(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

// An editor described as JSON: camera-wide choices, the stream combos' texts and each
// configured stream's choices (values as the combos' user-role data).
void Show(FakeCameraEdit& edit, const QJsonObject& choices)
{
    // A combo is made only when its key is present. A missing key therefore means a missing
    // widget, not an empty choice, and the tests of defaults depend on that difference.
    auto combo = [&](int index, const char* key) {
        if (choices.contains(key))
            edit.Combo(index, QStringList{choices.value(key).toString()});
    };
    combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, "video");
    combo(AbstractCameraEdit::EDITOR_AUDIO_TYPE, "audio");
    combo(AbstractCameraEdit::EDITOR_CHANNEL, "channel");
    combo(AbstractCameraEdit::EDITOR_TV_STANDARD, "tv");
    combo(AbstractCameraEdit::EDITOR_MOUNT_TYPE, "mount");
    combo(AbstractCameraEdit::EDITOR_FOV, "fov");
    combo(AbstractCameraEdit::EDITOR_FIRMWARE, "firmware");
    const QJsonArray alloc = choices.value("alloc").toArray();
    // The position in "alloc" decides the use: first recording, then live, then mobile. A shorter
    // array leaves the later combos out, and entries after the third are ignored.
    const int uses[] = {AbstractCameraEdit::EDITOR_REC_STREAM, AbstractCameraEdit::EDITOR_LIVE_STREAM,
                        AbstractCameraEdit::EDITOR_MOBILE_STREAM};
    for (int i = 0; i < alloc.size() && i < 3; ++i)
        edit.Combo(uses[i], QStringList{alloc.at(i).toString()});
    const QJsonObject streams = choices.value("streams").toObject();
    for (const QString& number : streams.keys()) {
        // The keys of "streams" are stream numbers written as text, so "2" puts the choices on the
        // widgets of stream 2.
        const int stmNo = number.toInt();
        const QJsonObject s = streams.value(number).toObject();
        auto streamCombo = [&](int index, const char* key) {
            // The same string serves as display text and as user data, so a test passes whichever
            // one of them the reader takes.
            if (s.contains(key))
                edit.Combo(index, QList<QPair<QString, QString>>{{s.value(key).toString(), s.value(key).toString()}}, 0,
                           stmNo);
        };
        streamCombo(AbstractCameraEdit::EDITOR_RESOLUTION, "reso");
        streamCombo(AbstractCameraEdit::EDITOR_FPS, "fps");
        streamCombo(AbstractCameraEdit::EDITOR_BITRATE_CTRL, "bitrate");
        streamCombo(AbstractCameraEdit::EDITOR_QUALITY, "quality");
        // One value feeds both the list combo and the free edit field, so the choice is found
        // whichever of the two widgets is read for the constant rate.
        if (s.contains("cbr")) {
            edit.Combo(AbstractCameraEdit::EDITOR_CBR_COMBO, QStringList{s.value("cbr").toString()}, 0, stmNo);
            edit.Line(AbstractCameraEdit::EDITOR_CBR_EDIT, s.value("cbr").toString(), stmNo);
        }
        if (s.contains("smart"))
            edit.Line(AbstractCameraEdit::EDITOR_SMART_BITRATE_EDIT, s.value("smart").toString(), stmNo);
        if (s.contains("avg"))
            edit.Line(AbstractCameraEdit::EDITOR_AVG_BITRATE_EDIT, s.value("avg").toString(), stmNo);
    }
}

// Text that does not parse gives an empty object without any message, so a typing error in a raw
// string shows up as an editor with no choices at all.
QJsonObject Choices(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The parameter object of the last run, as its log line shows it.
QJsonObject ParamsOfTheRun(const QString& log)
{
    const QString marker = QStringLiteral("stream parameters = '");
    // The search goes backwards, so after several runs in one log the newest parameter line is
    // taken.
    const int start = log.lastIndexOf(marker) + marker.size();
    const int end = log.indexOf(QLatin1Char('\n'), start);
    // A negative end means the line is the last in the log without a newline; a length of -1 then
    // makes mid() take everything up to the end.
    QString text = log.mid(start, end < 0 ? -1 : end - start).trimmed();
    // The marker already swallowed the opening quote; this drops the closing one, leaving plain
    // JSON.
    text.chop(1);
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Before a successful run the selection text can be empty, which parses to an empty object here.
// Tests that need a real selection check IsSelectionReady as well.
QJsonObject SelectionOf(RbCameraSelector& selector)
{
    return QJsonDocument::fromJson(selector.GetSelectionJson().toUtf8()).object();
}

// A run on a fixture with an editor showing the choices.
struct Run
{
    // An empty fixture name sets an empty capability text. Tests use that when they put in an
    // altered capability afterwards, or when they run with a capability type other than 0.
    Run(const QString& fixture, const QJsonObject& choices, int capType = 0)
    {
        Show(edit, choices);
        selector.SetCameraEdit(&edit);
        selector.SetCapType(capType);
        selector.SetCameraCap(fixture.isEmpty() ? QString() : CameraTest::CapText(fixture));
    }
    // Can be called repeatedly on one Run: the editor and the selector stay, so a test may swap
    // the capability between two calls and see what the second run makes of it.
    QJsonObject Go(int action, int trigger)
    {
        selector.GetRuledSelection(action, trigger);
        return SelectionOf(selector);
    }
    // Declared before the selector on purpose: members are destroyed in reverse order, so the
    // editor whose address the selector was given outlives it.
    FakeCameraEdit edit;
    RbCameraSelector selector;
};
} // namespace

void TestCameraSelector::beforeAnyRunEveryGetterIsEmpty()
{
    RbCameraSelector selector;
    QVERIFY(!selector.IsSelectionReady());
    // The stream getters fall back to 1, not 0, because stream numbers start at 1; a caller can
    // use the result as a stream number even before a run.
    QCOMPARE(selector.GetRecordStm(), 1);
    QCOMPARE(selector.GetLiveStm(), 1);
    QVERIFY(selector.GetStmList().isEmpty() && selector.GetVideoFormatList().isEmpty() &&
            selector.GetAudioFormatList().isEmpty() && selector.GetFovList().isEmpty());
    QVERIFY(selector.GetResoList(1).isEmpty() && selector.GetBitRateList(1).isEmpty());
    QVERIFY(!selector.GetFovCap() && !selector.GetCbrListCap(1) && !selector.IsSmartBitRate(1));
    QCOMPARE(selector.GetCurrentReso(1), QString());
    QCOMPARE(selector.GetCurrentAudioFormat(), QString());
    QCOMPARE(selector.GetSelectionJson(), QString());
}

void TestCameraSelector::parameterObjectFromTheEditor_data()
{
    QTest::addColumn<QJsonObject>("choices");
    QTest::addColumn<QJsonObject>("alloc");
    QTest::addColumn<QList<int>>("configured");
    // Three uses share two streams, so the configuration list is expected to hold each stream once
    // and in ascending order: 2, 1, 1 becomes {1, 2}.
    QTest::newRow("recording on 2, the others on 1")
        << Choices(R"({"alloc": ["Stream 2", "Stream 1", "Stream 1"]})")
        << Choices(R"({"recStmNo": 2, "liveStmNo": 1, "mobileStmNo": 1})") << QList<int>{1, 2};
    // "Stream 1 or 4" holds two valid digits and the later one, 4, counts. "Stream 9" holds none
    // from 1 to 4 and falls back to 1, and a bare "3" is enough for 3. The distinct numbers give
    // {1, 3, 4}.
    QTest::newRow("the last digit of 1 to 4 wins")
        << Choices(R"({"alloc": ["Stream 1 or 4", "Stream 9", "3"]})")
        << Choices(R"({"recStmNo": 4, "liveStmNo": 1, "mobileStmNo": 3})") << QList<int>{1, 3, 4};
}

void TestCameraSelector::parameterObjectFromTheEditor()
{
    QFETCH(QJsonObject, choices);
    QFETCH(QJsonObject, alloc);
    QFETCH(QList<int>, configured);
    // The video type is the same for all rows, so it is added here and the rows show just what
    // they vary.
    choices.insert("video", "H.264");
    Run run("h264-three-streams", choices);
    // The parameter line is written at debug level during the run, so the capture has to be alive,
    // at this level, before Go is called.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    run.Go(RbCameraSelector::LOAD_OPTION, -1);
    const QJsonObject params = ParamsOfTheRun(log.Text());
    QCOMPARE(params.value("stmAlloc").toObject(), alloc);
    QList<int> numbers;
    for (const QJsonValue& config : params.value("stmConfigList").toArray()) {
        numbers.append(config.toObject().value("stmNo").toInt());
        // Without their widgets a stream's choices keep the defaults.
        QCOMPARE(config.toObject().value("vbr"), QJsonValue(5));
        QCOMPARE(config.toObject().value("reso"), QJsonValue(""));
        // The average rate has no default value: without its edit field the key is left out
        // altogether, unlike "vbr" and "reso", which are present with a default.
        QVERIFY(!config.toObject().contains("avgBitrate"));
    }
    QCOMPARE(numbers, configured);
    // Camera-wide defaults differ in type: the channel is the text "1", while TV standard and
    // audio type are the number 0. QJsonValue compares types too, so a "0" in quotes would fail.
    QCOMPARE(params.value("camChannel"), QJsonValue("1"));
    QCOMPARE(params.value("camMountType"), QJsonValue(""));
    QCOMPARE(params.value("camTvStandard"), QJsonValue(0));
    QCOMPARE(params.value("camAudioType"), QJsonValue(0));
    QCOMPARE(params.value("camFirmware"), QJsonValue(""));
    QCOMPARE(params.value("camVideoType"), QJsonValue("H.264"));
}

void TestCameraSelector::withoutStreamCombosNothingIsAllocated()
{
    // Opened before the editor is attached, so messages written while the Run is being built are
    // captured as well as those of the run itself.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    Run run("h264-three-streams", Choices(R"({"video": "H.264"})"));
    run.Go(RbCameraSelector::LOAD_OPTION, -1);
    const QJsonObject params = ParamsOfTheRun(log.Text());
    // Missing combos give an empty allocation, not stream 1 for each use. The fallback to 1
    // applies to a combo that exists but names no valid stream.
    QCOMPARE(params.value("stmAlloc").toObject(), QJsonObject());
    QCOMPARE(params.value("stmConfigList").toArray(), QJsonArray());
    QVERIFY(log.Text().contains("High quality stream combo box is null"));
}

void TestCameraSelector::cbrTextsAsTheyParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonValue>("cbr");
    QTest::newRow("whole number") << "2048" << QJsonValue(2048);
    // The fraction has to survive: the rate is passed on as a number that is not cut to a whole
    // one.
    QTest::newRow("decimal fraction") << "1536.5" << QJsonValue(1536.5);
    QTest::newRow("not a number") << "fast" << QJsonValue(0);
}

void TestCameraSelector::cbrTextsAsTheyParse()
{
    QFETCH(QString, text);
    QFETCH(QJsonValue, cbr);
    QJsonObject choices = Choices(R"({"video": "H.264", "alloc": ["Stream 2", "Stream 2", "Stream 2"],
        "streams": {"2": {"reso": "1280x720", "fps": "15", "bitrate": "Constant"}}})");
    // value() returns copies, so a change to the inner object has no effect on the outer one.
    // Stream 2 is taken out, changed and put back level by level.
    QJsonObject streams = choices.value("streams").toObject();
    QJsonObject two = streams.value("2").toObject();
    two.insert("cbr", text);
    streams.insert("2", two);
    choices.insert("streams", streams);
    Run run("h264-three-streams", choices);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    run.Go(RbCameraSelector::LOAD_OPTION, -1);
    // All three uses name stream 2, so the list has a single entry and first() is the stream under
    // test.
    const QJsonObject config = ParamsOfTheRun(log.Text()).value("stmConfigList").toArray().first().toObject();
    QCOMPARE(config.value("cbr"), cbr);
    // The text "Constant" reaches the rules as the number 2, not as the label shown in the editor.
    QCOMPARE(config.value("bitrateCtrl"), QJsonValue(2));
}

void TestCameraSelector::triggerOutsideOneToFourIsNotPassed_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("ready");
    // Stream 1 is the one stream the editor allocates and configures below, so it is the one
    // trigger with which a resolution change can be worked out.
    QTest::newRow("configured stream 1") << 1 << true;
    QTest::newRow("no trigger") << -1 << false;
    QTest::newRow("5 is no stream") << 5 << false;
    // 4 lies inside the passed range, unlike -1 and 5, but has no entry in the configuration. The
    // outcome is the same for a different reason.
    QTest::newRow("4 is passed, and not configured") << 4 << false;
}

void TestCameraSelector::triggerOutsideOneToFourIsNotPassed()
{
    QFETCH(int, trigger);
    QFETCH(bool, ready);
    Run run("h264-three-streams", Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 1", "Stream 1"],
        "streams": {"1": {"reso": "1280x720", "fps": "30", "bitrate": "Variable", "quality": "4"}}})"));
    // Script errors are logged under the general category, not the camera one that the parameter
    // tests listen to.
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    run.Go(RbCameraSelector::SEL_RESOLUTION, trigger);
    // A per-stream change without its stream configured throws: no selection to fill from.
    QCOMPARE(run.selector.IsSelectionReady(), ready);
    if (!ready) {
        QVERIFY(log.Text().contains("JsRuntime: Error at line"));
        // After a failed run the per-stream getters answer with empty lists, so nothing
        // half-computed reaches the caller.
        QVERIFY(run.selector.GetResoList(1).isEmpty());
    }
}

void TestCameraSelector::rulesGolden_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QJsonObject>("choices");
    // The row name is also the name of the golden file, so renaming a row means renaming its file.
    QTest::newRow("mjpeg-model") << "mjpeg-single-stream" << 200 << -1
                                 << Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 1", "Stream 1"]})");
    QTest::newRow("h264-model") << "h264-three-streams" << 200 << -1
                                << Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 2", "Stream 3"]})");
    // "MPEG4" is not among the formats this fixture offers, which gettersOfARun expects to be
    // H.264 and MJPEG, so the selection has to settle on another one.
    QTest::newRow("h264-video-type-corrected")
        << "h264-three-streams" << 500 << -1
        << Choices(R"({"video": "MPEG4", "channel": "1", "alloc": ["Stream 1", "Stream 1", "Stream 1"]})");
    // The two configured streams disagree on the frame rate, 30 against 15, while stream 1 is the
    // one reported as changed.
    QTest::newRow("h264-fps-conflict-takes-the-last")
        << "h264-three-streams" << 1000 << 1
        << Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 2", "Stream 2"],
            "streams": {"1": {"reso": "2560x1440", "fps": "30", "bitrate": "Constant", "cbr": "2048"},
                        "2": {"reso": "1280x720", "fps": "15", "bitrate": "Variable", "quality": "4"}}})");
    QTest::newRow("h265-resolution-keeps-the-other-stream")
        << "h265-dependent" << 900 << 1
        << Choices(R"({"video": "H.265", "tv": "NTSC", "alloc": ["Stream 1", "Stream 2", "Stream 2"],
            "streams": {"1": {"reso": "1920x1080", "fps": "20", "bitrate": "Constant", "cbr": "4096"},
                        "2": {"reso": "1280x720", "fps": "20", "bitrate": "Constant", "cbr": "1024"}}})");
    QTest::newRow("h265-plus-smart-defaults")
        << "h265-dependent" << 500 << -1
        << Choices(R"({"video": "H.265+", "tv": "NTSC", "alloc": ["Stream 1", "Stream 2", "Stream 2"]})");
    QTest::newRow("cif-model-conflict-forces-defaults")
        << "rules-cif" << 200 << -1 << Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 2", "Stream 3"]})");
    // Stream 1 has just been set to CIF while stream 2 still holds 2CIF at 25 frames, so the rules
    // of the changed stream have another stream's choices to act on.
    QTest::newRow("cif-resolution-limits-stream-2-rate")
        << "rules-cif" << 900 << 1
        << Choices(R"({"video": "H.264", "tv": "NTSC", "alloc": ["Stream 1", "Stream 2", "Stream 2"],
            "streams": {"1": {"reso": "CIF", "fps": "25", "bitrate": "Constant", "cbr": "1024"},
                        "2": {"reso": "2CIF", "fps": "25", "bitrate": "Constant", "cbr": "1024"}}})");
    // The trigger is stream 3, which only the live view uses here; stream 2 is neither allocated
    // nor configured.
    QTest::newRow("cif-disabled-stream-number-moves")
        << "rules-cif" << 800 << 3
        << Choices(R"({"video": "H.264", "tv": "NTSC", "alloc": ["Stream 1", "Stream 3", "Stream 1"],
            "streams": {"1": {"reso": "4CIF", "fps": "25", "bitrate": "Constant", "cbr": "1024"},
                        "3": {"reso": "QCIF", "fps": "25", "bitrate": "Constant", "cbr": "512"}}})");
}

void TestCameraSelector::rulesGolden()
{
    QFETCH(QString, fixture);
    QFETCH(int, action);
    QFETCH(int, trigger);
    QFETCH(QJsonObject, choices);
    Run run(fixture, choices);
    const QJsonObject selection = run.Go(action, trigger);
    // Checked before the write below, so a run that failed cannot replace a golden file with an
    // empty selection.
    QVERIFY(run.selector.IsSelectionReady());
    const QString path = CameraTest::SourcePath(
        QStringLiteral("tests/main/app/Camera/golden/selections/%1.json").arg(QTest::currentDataTag()));
    // With this variable set, each row writes its file and then compares it with the same
    // selection, so such a run proves nothing by itself. The new files have to be read and checked
    // before they are kept.
    if (qEnvironmentVariableIsSet("ULVO_WRITE_GOLDEN")) {
        // The block's end destroys the QFile, which flushes and closes it before the same path is
        // opened again for reading.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(selection).toJson());
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QJsonObject golden = QJsonDocument::fromJson(file.readAll()).object();
    // Both sides go through the same compact writer, and QJsonObject keeps its keys sorted, so the
    // layout and key order of the golden file do not matter. Comparing strings also makes a
    // failure print the texts.
    QCOMPARE(QString::fromUtf8(QJsonDocument(selection).toJson(QJsonDocument::Compact)),
             QString::fromUtf8(QJsonDocument(golden).toJson(QJsonDocument::Compact)));
}

void TestCameraSelector::gettersOfARun()
{
    Run run("h264-three-streams", Choices(R"({"video": "H.264", "audio": "AAC",
        "alloc": ["Stream 1", "Stream 2", "Stream 3"]})"));
    run.Go(RbCameraSelector::SEL_MODEL, -1);
    QVERIFY(run.selector.IsSelectionReady());
    QCOMPARE(run.selector.GetVideoFormatList(), (QStringList{"H.264", "MJPEG"}));
    QCOMPARE(run.selector.GetCurrentVideoFormat(), QStringLiteral("H.264"));
    // The entry for no audio comes first and is set in square brackets, which tells it apart from
    // a real codec name.
    QCOMPARE(run.selector.GetAudioFormatList(), (QStringList{"[" + T("camera_audio_disable") + "]", "AAC", "G711"}));
    QCOMPARE(run.selector.GetCurrentAudioFormat(), QStringLiteral("AAC"));
    QCOMPARE(run.selector.GetStmList(), (QList<int>{1, 2, 3}));
    // The editor asked for stream 3 as the mobile stream, yet the run ends on 2: the allocation
    // comes from the rules' result, not from the editor's request.
    QCOMPARE((QList<int>{run.selector.GetRecordStm(), run.selector.GetLiveStm(), run.selector.GetMobileStm()}),
             (QList<int>{1, 2, 2}));
    QCOMPARE(run.selector.GetResoList(1), (QStringList{"2560x1440", "1920x1080", "1280x720"}));
    QCOMPARE(run.selector.GetCurrentReso(1), QStringLiteral("1920x1080"));
    QCOMPARE(run.selector.GetFpsList(1), (QStringList{"1", "5", "10", "15", "20", "25", "30"}));
    QCOMPARE(run.selector.GetCurrentFps(1), QStringLiteral("25"));
    QCOMPARE(run.selector.GetBitRateList(1), (QStringList{T("camera_vbr"), T("camera_cbr")}));
    QCOMPARE(run.selector.GetCurrentBitRate(1), T("camera_cbr"));
    // The two streams cover both ways to limit a constant rate: stream 1 has a fixed list and no
    // range, stream 2 below has a range and no list.
    QVERIFY(run.selector.GetCbrListCap(1) && !run.selector.GetCbrRangeCap(1));
    QCOMPARE(run.selector.GetCbrList(1), (QStringList{"512", "768", "1280", "2048", "4096"}));
    QCOMPARE(run.selector.GetCurrentCbr(1), QStringLiteral("768"));
    QCOMPARE(run.selector.GetCurrentBitRate(2), T("camera_vbr"));
    QCOMPARE(run.selector.GetCurrentQuality(2), QStringLiteral("4"));
    QCOMPARE(run.selector.GetQualityList(2), (QStringList{"1", "2", "3", "4", "5"}));
    QVERIFY(!run.selector.GetCbrListCap(2) && run.selector.GetCbrRangeCap(2));
    // The pair is lower bound, then upper bound: 256 to 800.
    QCOMPARE(run.selector.GetCbrRange(2), (QList<int>{256, 800}));
    QVERIFY(!run.selector.GetFovCap());
    QCOMPARE(run.selector.GetCurrentFov(), QString());
    // Stream 3 is in the stream list but no use is assigned to it after the run, and its
    // resolution list stays empty.
    QVERIFY(run.selector.GetResoList(3).isEmpty());
    QCOMPARE(run.selector.GetCurrentSmartBitRate(1), QString());
}

void TestCameraSelector::smartStreamBitRates()
{
    Run run("h265-dependent", Choices(R"({"video": "H.265+", "tv": "NTSC", "alloc": ["Stream 1", "Stream 2",
        "Stream 2"]})"));
    run.Go(RbCameraSelector::SEL_VIDEO_TYPE, -1);
    QVERIFY(run.selector.IsSmartBitRate(1));
    QCOMPARE(run.selector.GetBitRateList(1), (QStringList{T("camera_vbr"), T("camera_cbr")}));
    // With smart streaming active the current control is the smart label, though the list above
    // offers just variable and constant. The choice between those two is read with
    // GetCurrentSmartBitRate.
    QCOMPARE(run.selector.GetCurrentBitRate(1), T("camera_smart_stream"));
    QCOMPARE(run.selector.GetCurrentSmartBitRate(1), T("camera_vbr"));
    QCOMPARE(run.selector.GetCurrentAvgBitrate(1), QStringLiteral("1000"));
    // A capability offering smart stream without its own controls lists it as a third control.
    Json::Value cap = CameraTest::Cap("h265-dependent");
    // The loop variable must be a reference; with a copy the member would be removed from a
    // temporary and the capability would stay as it was.
    for (Json::Value& stream : cap["stmCapList"])
        stream.removeMember("smartBitrateCtrlList");
    // The new capability takes effect with the next Go, on the same selector and the same editor
    // choices.
    run.selector.SetCameraCap(QString::fromUtf8(CameraTest::Compact(cap)));
    run.Go(RbCameraSelector::SEL_VIDEO_TYPE, -1);
    QCOMPARE(run.selector.GetBitRateList(1), (QStringList{T("camera_vbr"), T("camera_cbr"), T("camera_smart_stream")}));
}

void TestCameraSelector::userDefinedAudio_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QStringList>("audio");
    // The rows list just what follows the bracketed entry for no audio, which the comparison puts
    // in front of both.
    QTest::newRow("H.264 keeps the camera's audio") << "H.264" << QStringList{T("camera_camera_field_disable_msg")};
    QTest::newRow("MXPEG keeps it too, with the scripts' list") << "MXPEG" << QStringList{};
}

void TestCameraSelector::userDefinedAudio()
{
    QFETCH(QString, video);
    QFETCH(QStringList, audio);
    QJsonObject choices = Choices(R"({"alloc": ["Stream 1", "Stream 1", "Stream 1"]})");
    choices.insert("video", video);
    // No fixture is used: capability type 2 with an empty capability text is the case under test.
    Run run(QString(), choices, 2);
    run.Go(RbCameraSelector::SEL_VIDEO_TYPE, -1);
    QVERIFY(run.selector.IsSelectionReady());
    // The current format is this message for both video types, even for MXPEG, where the list does
    // not contain it. A caller cannot count on finding the current format in the list.
    QCOMPARE(run.selector.GetCurrentAudioFormat(), T("camera_camera_field_disable_msg"));
    QCOMPARE(run.selector.GetAudioFormatList(), QStringList{"[" + T("camera_audio_disable") + "]"} + audio);
}

void TestCameraSelector::refusedRuleTextsEndTheRun_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("execution");
    QTest::newRow("a loop as constraint") << "while(1){}"
                                          << "(reso <= 1)";
    // Evaluated as code, this would replace the framework object, and every later run on the same
    // engine would break; hence the check of Ext.applyIf after the run.
    QTest::newRow("assignment to the framework") << "Ext = 0"
                                                 << "(reso <= 1)";
    // The first term is a valid rule; one refused part is enough to reject the whole text.
    QTest::newRow("a loop as execution") << "(true)"
                                         << "(reso <= 1) && while(reso){}";
    // IsRuleTextSafe accepts an empty text, but a rule with an empty constraint still ends the
    // run.
    QTest::newRow("an empty constraint") << ""
                                         << "(reso <= 1)";
}

void TestCameraSelector::refusedRuleTextsEndTheRun()
{
    QFETCH(QString, constraint);
    QFETCH(QString, execution);
    Json::Value cap = CameraTest::Cap("rules-cif");
    // Taken by reference so the two assignments change the capability itself. The index is written
    // 0u because a plain 0 is ambiguous in JsonCpp between an array index and a null key pointer.
    Json::Value& rule = cap["stmCapList"][0u]["ruleInfoList"]["ruleResoInfoList"][0u]["list"][0u];
    rule["constraint"] = constraint.toStdString();
    rule["execution"] = execution.toStdString();
    Run run(QString(), Choices(R"({"video": "H.264", "tv": "NTSC", "alloc": ["Stream 1", "Stream 2", "Stream 2"]})"));
    run.selector.SetCameraCap(QString::fromUtf8(CameraTest::Compact(cap)));
    run.Go(RbCameraSelector::SEL_MODEL, -1);
    QVERIFY(!run.selector.IsSelectionReady());
    QVERIFY(run.selector.GetResoList(1).isEmpty());
    // Nothing of the engine was touched: the fixture's own rules run next.
    QCOMPARE(run.selector.GetEngine()->evaluate("typeof Ext.applyIf").toString(), QStringLiteral("function"));
    // The same selector is used again, so this shows that a refused run leaves no lasting error
    // state behind.
    run.selector.SetCameraCap(CameraTest::CapText("rules-cif"));
    run.Go(RbCameraSelector::SEL_MODEL, -1);
    QVERIFY(run.selector.IsSelectionReady());
}

void TestCameraSelector::runOfAnUnparsableCapabilityLeavesNoSelection()
{
    Run run(QString(), Choices(R"({"video": "H.264", "alloc": ["Stream 1", "Stream 1", "Stream 1"]})"));
    // A bare key is valid in a JavaScript object literal but not in JSON, so this would get
    // through if the capability were evaluated as code and not parsed.
    run.selector.SetCameraCap(QStringLiteral("{data: 1}"));
    run.Go(RbCameraSelector::SEL_MODEL, -1);
    QVERIFY(!run.selector.IsSelectionReady());
}

// The class exists only in this source file, so a runner gets it as a plain QObject. It has no
// parent, and whoever calls this owns it.
QObject* NewTestCameraSelector()
{
    return new TestCameraSelector;
}
#include "TestCameraSelector.moc"
