// The RTSP session and codec optimization commands on the real advanced device tab: the
// transport and keep-alive choices from the capability's bit set, the default or stored
// choice (the stored keep-alive found by position), the combos usable only over RTSP, and
// the keyframe interval that waits behind its switched-off box until it is ticked.
#include "../CameraTestSupport.h"
#include "CmdTestSupport.h"
#include "UlvoTestLog.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Pages/DevAdvEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

using namespace CmdTest;

namespace {
// "%1" marks the commands that take a data source of their own; With() fills it in. The enabling
// command has no source, since it depends on the video format alone in these tests.
const QStringList kRtsp{"CmdRtspProtocolClear", "CmdRtspProtocolLoad", "CmdRtspProtocolSelect:%1",
                        "CmdRtspProtocolEnable"};
const QStringList kCodec{"CmdCodecOptimizationClear", "CmdCodecOptimizationLoad", "CmdCodecOptimizationSelect:%1",
                         "CmdCodecOptimizationShow"};

QStringList With(const QStringList& commands, int source)
{
    QStringList out;
    // Calling arg() on a text without a placeholder changes nothing but makes Qt print a warning,
    // so only the marked commands go through it.
    for (const QString& c : commands)
        out.append(c.contains("%1") ? c.arg(source) : c);
    return out;
}

// The fake editor answering the advanced tab's indexes with the tab's own widgets, as the
// full editor does, and the video tab's format, balanced stream and frame rate combos.
class AdvEdit : public FakeCameraEdit
{
public:
    AdvEdit() : tab(nullptr)
    {
        tab.InitUI();
        Combo(9, QStringList{"H.264", "MJPEG"});
        // Item 1 makes the second stream the balanced one. The two frame rate combos share index
        // 24 and are told apart by the last argument: 30 for stream 1 and 25 for stream 2. The
        // default keyframe interval of 25 frames expected further down comes from these values.
        Combo(20, QStringList{MapStreamNo(1), MapStreamNo(2)}, 1);
        Combo(24, QStringList{"30"}, 0, 1);
        Combo(24, QStringList{"25"}, 0, 2);
    }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override
    {
        // Indexes 79 to 88 belong to the advanced tab and everything else falls through to the
        // fake editor. SetEditorVisible repeats the same range, and the two must stay equal, or a
        // widget would be found in one place and shown or hidden in the other.
        if (index >= 79 && index <= 88)
            return tab.GetEditor(index, options);
        return FakeCameraEdit::GetEditor(index, options);
    }
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override
    {
        // The request is recorded before it is passed on, so AskedVisible reports what the
        // commands asked for and not what the widget's state happens to be.
        visibility.append({index, visible});
        if (index >= 79 && index <= 88)
            tab.SetEditorVisible(index, visible, options);
        else
            FakeCameraEdit::SetEditorVisible(index, visible, options);
    }
    // The cast gives null when the index holds another kind of widget. ItemsOf turns that into an
    // empty list, but the tests dereference the result directly and must name an index of the
    // right type.
    UlvoComboBox* ComboOf(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    UlvoCheckBox* CheckOf(int index) { return qobject_cast<UlvoCheckBox*>(tab.GetEditor(index)); }
    UlvoLineEdit* LineOf(int index) { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(index)); }
    QStringList ItemsOf(int index)
    {
        QStringList texts;
        UlvoComboBox* combo = ComboOf(index);
        for (int i = 0; combo && i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }
    // The last visibility the commands asked for, -1 when they asked none.
    int AskedVisible(int index) const
    {
        // Searched from the end, because one run may ask for the same index more than once and the
        // last request counts. The -1 for "never asked" differs from the 0 for "hidden", so an
        // expected 0 also proves that a command spoke up.
        for (int i = visibility.size() - 1; i >= 0; --i)
            if (visibility.at(i).first == index)
                return visibility.at(i).second ? 1 : 0;
        return -1;
    }

    DevAdvEdit tab;
};

const QString kAuto = QStringLiteral("Auto");
} // namespace

// The tests address widgets by editor index: 79 is the codec field set, 80 the transport, 81 the
// keep-alive, 82 the codec optimization box and 83 its choice, 84 the keyframe box, 85 the typed
// and 86 the picked interval, 87 dynamic GOP and 88 dynamic FPS. Outside the tab, 9 is the video
// format.
class TestCodecCmds : public QObject
{
    Q_OBJECT
private slots:
    void transportAndKeepAliveChoices_data();
    void transportAndKeepAliveChoices();
    void storedKeepAliveByPosition_data();
    void storedKeepAliveByPosition();
    void rtspCombosOnlyForRtspStreams();
    void missingComboIsNamed();
    void defaultIntervalWaitsBehindTheBox_data();
    void defaultIntervalWaitsBehindTheBox();
    void storedIntervalComesBackWhenTicked();
    void shownParts_data();
    void shownParts();
    void userDefinedCameraHasNoCodecSet();
};

void TestCodecCmds::transportAndKeepAliveChoices_data()
{
    QTest::addColumn<QString>("overrides");
    QTest::addColumn<QStringList>("transports");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("keepAlives");
    // An empty combo has current index -1, which is what the rows without a transport expect: the
    // keep-alive combo then stays empty too.
    QTest::addColumn<int>("keepAliveCurrent");
    QTest::addColumn<QString>("logLine");
    // 15 sets four bits and brings four choices, with Auto listed first although its default
    // number is 4. In the next row 6 is 2 plus 4, which leaves TCP and HTTP.
    QTest::newRow("all four, auto") << R"({"rtspProtocolCap": 15, "defRtspProtocol": 4, "defRtspKeepAlive": 1})"
                                    << QStringList{kAuto, "UDP", "TCP", "HTTP"} << kAuto
                                    << QStringList{"Off", "OPTIONS (Default)", "GET_PARAMETER"} << 1 << QString();
    // Default 1 is UDP, which the bits do not offer, so no transport is selected while the
    // keep-alive still takes its own default. The log text is compared literally and has to match
    // the command's message letter for letter.
    QTest::newRow("tcp and http, udp default missing")
        << R"({"rtspProtocolCap": 6, "defRtspProtocol": 1, "defRtspKeepAlive": 2})" << QStringList{"TCP", "HTTP"}
        << QString() << QStringList{"Off", "OPTIONS", "GET_PARAMETER (Default)"} << 2
        << "Defult rtsp procotol 'UDP' not found in rtsp protocol combobox";
    QTest::newRow("none offered") << R"({"rtspProtocolCap": 0})" << QStringList() << QString() << QStringList() << -1
                                  << "No rtsp protocol retrieved from camera cap info";
    // 16 is not zero but lies outside the four known bits, so it must end like an empty set and
    // not as a list with an unnamed entry.
    QTest::newRow("bit set out of range") << R"({"rtspProtocolCap": 16})" << QStringList() << QString() << QStringList()
                                          << -1 << "No rtsp protocol retrieved from camera cap info";
}

void TestCodecCmds::transportAndKeepAliveChoices()
{
    QFETCH(QString, overrides);
    QFETCH(QStringList, transports);
    QFETCH(QString, current);
    QFETCH(QStringList, keepAlives);
    QFETCH(int, keepAliveCurrent);
    QFETCH(QString, logLine);
    AdvEdit edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), overrides));
    // Created after the capability is loaded, so the captured text holds the run and not the
    // setup.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
    Run(edit, With(kRtsp, 0), Params(2, 0));
    QCOMPARE(edit.ItemsOf(80), transports);
    QCOMPARE(edit.ComboOf(80)->currentText(), current);
    QCOMPARE(edit.ItemsOf(81), keepAlives);
    QCOMPARE(edit.ComboOf(81)->currentIndex(), keepAliveCurrent);
    if (!logLine.isEmpty())
        QVERIFY2(log.Text().contains(logLine), qPrintable(log.Text()));
}

void TestCodecCmds::storedKeepAliveByPosition_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("keepAlive");
    // The capability's default keep-alive is 1 here, yet a camera without a stored value gets
    // "Off" and not that default.
    QTest::newRow("absent: off") << R"({"camRtspProtocol": 2})"
                                 << "TCP" << 0;
    // The item reads "OPTIONS (Default)", so a search for the plain name would miss it; position 1
    // finds it whatever the decoration.
    QTest::newRow("default one, decorated") << R"({"camRtspProtocol": 1, "camRtspKeepAlive": 1})"
                                            << "UDP" << 1;
    QTest::newRow("third") << R"({"camRtspProtocol": 3, "camRtspKeepAlive": 2})"
                           << "HTTP" << 2;
    // There are three keep-alive items, so position 7 falls back to 0. Transport 4 selects Auto,
    // the first item, which shows that the transport is not found by position.
    QTest::newRow("out of range: off") << R"({"camRtspProtocol": 4, "camRtspKeepAlive": 7})" << kAuto << 0;
}

void TestCodecCmds::storedKeepAliveByPosition()
{
    QFETCH(QString, detail);
    QFETCH(QString, transport);
    QFETCH(int, keepAlive);
    AdvEdit edit;
    // All four transports are offered so that each row's stored one can be found, and default 1
    // puts the decoration on the second keep-alive item.
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), R"({"rtspProtocolCap": 15, "defRtspKeepAlive": 1})"));
    Json::Value merged = CameraWith(QStringLiteral("edit-vivex"), QString(), detail);
    // CameraWith can replace members but not take them away. Without this step the "absent" row
    // would depend on whatever the fixture stores.
    if (!detail.contains(QStringLiteral("camRtspKeepAlive")))
        merged["detailInfo"].removeMember("camRtspKeepAlive");
    edit.LoadCamInfo(merged);
    Run(edit, With(kRtsp, 1), Params(1, 1));
    QCOMPARE(edit.ComboOf(80)->currentText(), transport);
    QCOMPARE(edit.ComboOf(81)->currentIndex(), keepAlive);
}

void TestCodecCmds::rtspCombosOnlyForRtspStreams()
{
    AdvEdit edit;
    edit.LoadCap(CameraTest::Cap(QStringLiteral("h264-three-streams")));
    Run(edit, With(kRtsp, 0), Params(2, 0));
    QVERIFY(edit.ComboOf(80)->isEnabled());
    QVERIFY(edit.ComboOf(81)->isEnabled());
    // MJPEG goes over HTTP: both combos are kept but cannot be used.
    edit.ComboAt(9)->setCurrentIndex(1);
    // Only the enabling command runs again, without clear or load, so the items counted next are
    // those of the first run.
    Run(edit, {"CmdRtspProtocolEnable"}, Params(2, 0));
    QVERIFY(edit.ComboOf(80)->count() > 0);
    QVERIFY(!edit.ComboOf(80)->isEnabled());
    QVERIFY(!edit.ComboOf(81)->isEnabled());
}

void TestCodecCmds::missingComboIsNamed()
{
    FakeCameraEdit edit; // no advanced tab built
    edit.LoadCap(CameraTest::Cap(QStringLiteral("h264-three-streams")));
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
    // Both sets go into one batch, so all three messages have to come from a single run: a command
    // that finds no combo must not keep the others from running.
    Run(edit, With(kRtsp, 0) + With(kCodec, 0), Params(2, 0));
    QVERIFY(log.Text().contains(QStringLiteral("Rtsp protocol combobox is null")));
    QVERIFY(log.Text().contains(QStringLiteral("Keep alive method combobox is null")));
    QVERIFY(log.Text().contains(QStringLiteral("Load codec optimization command abort")));
}

void TestCodecCmds::defaultIntervalWaitsBehindTheBox_data()
{
    QTest::addColumn<QString>("overrides");
    QTest::addColumn<QString>("unit");
    // "blKeyFrameList" is false in both rows, so the interval is typed in field 85 and not picked
    // in combo 86.
    QTest::addColumn<QString>("ticked");
    // The balanced stream is stream 2 at 25 FPS.
    QTest::newRow("frames: one second of the balanced stream")
        << R"({"keyFrameType": 0, "keyFrameList": {"blKeyFrameList": false, "keyFrameMin": 1, "keyFrameMax": 150}})"
        << "Customize keyframe interval (frame)"
        << "25";
    QTest::newRow("seconds: the minimum")
        << R"({"keyFrameType": 1, "keyFrameList": {"blKeyFrameList": false, "keyFrameMin": 2, "keyFrameMax": 10}})"
        << "Customize keyframe interval (sec.)"
        << "2";
}

void TestCodecCmds::defaultIntervalWaitsBehindTheBox()
{
    QFETCH(QString, overrides);
    QFETCH(QString, unit);
    QFETCH(QString, ticked);
    AdvEdit edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), overrides));
    Run(edit, With(kCodec, 0), Params(2, 0));
    QCOMPARE(edit.CheckOf(84)->text(), unit);
    QVERIFY(!edit.CheckOf(84)->isChecked());
    QCOMPARE(edit.LineOf(85)->text(), QStringLiteral("--"));
    QVERIFY(!edit.LineOf(85)->isEnabled());
    // The codec choice already holds its default while it is switched off, so nothing has to be
    // loaded when it is switched on.
    QCOMPARE(edit.ComboOf(83)->currentText(), QStringLiteral("low"));
    QVERIFY(!edit.ComboOf(83)->isEnabled());
    // No command runs after the tick. The value must have been kept during the run, while the
    // field showed "--", and the tab itself puts it in.
    edit.CheckOf(84)->setChecked(true);
    QCOMPARE(edit.LineOf(85)->text(), ticked);
    QVERIFY(edit.LineOf(85)->isEnabled());
}

void TestCodecCmds::storedIntervalComesBackWhenTicked()
{
    AdvEdit edit;
    // The stored interval 50 is one of the listed values, so the combo can select it later. The
    // list is offered although the stored record has the interval switched off.
    edit.LoadCap(
        CapWith(QStringLiteral("h264-three-streams"),
                R"({"keyFrameType": 0, "keyFrameList": {"blKeyFrameList": true, "keyFrameMin": 1, "keyFrameMax": 120,
                              "list": [[30], [50], [60]]}})"));
    edit.LoadCamInfo(CameraWith(QStringLiteral("edit-vivex"), QString(),
                                R"({"camApplyKeyFrameInterval": false, "camKeyFrameInterval": 50,
                                    "camApplyCodecOptimization": true, "camCodecOptimization": "high", "camDynamicGop": true})"));
    Run(edit, With(kCodec, 1), Params(1, 1));
    QCOMPARE(edit.LineOf(85)->text(), QStringLiteral("--"));
    QCOMPARE(edit.ComboOf(86)->currentIndex(), -1);
    QVERIFY(!edit.ComboOf(86)->isEnabled());
    // The two boxes are independent: codec optimization is stored as applied, so its choice is
    // usable while the keyframe interval is still off.
    QVERIFY(edit.CheckOf(82)->isChecked());
    QVERIFY(edit.ComboOf(83)->isEnabled());
    QCOMPARE(edit.ComboOf(83)->currentText(), QStringLiteral("high"));
    QVERIFY(edit.CheckOf(87)->isChecked());
    // A list is offered: the picked interval is shown, the typed one is not.
    QCOMPARE(edit.AskedVisible(86), 1);
    QCOMPARE(edit.AskedVisible(85), 0);
    edit.CheckOf(84)->setChecked(true);
    QCOMPARE(edit.ComboOf(86)->currentText(), QStringLiteral("50"));
    // The typed field gets the value as well although it was asked to be hidden, so both ways of
    // entering the interval agree.
    QCOMPARE(edit.LineOf(85)->text(), QStringLiteral("50"));
}

void TestCodecCmds::shownParts_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("overrides");
    QTest::addColumn<QList<int>>("asked"); // field set, codec, gov box, typed, picked, dynamic gop, dynamic fps
    // The field set as a whole is hidden by the first 0. The keyframe box and the picked interval
    // still get a 1 of their own from the fixture's capability, so a 1 here does not mean that the
    // part can be seen.
    QTest::newRow("mjpeg hides the set") << "MJPEG"
                                         << "{}" << QList<int>{0, 0, 1, 0, 1, 0, 0};
    // The empty "keyFrameList" object replaces the fixture's whole list, which takes away the box
    // and both interval fields. Dynamic FPS alone is enough to keep the field set shown.
    QTest::newRow("h.265+ with only dynamic fps")
        << "H.265+"
        << R"({"codecOptimizationCap": [], "keyFrameList": {}, "hasDynamicFps": true, "hasDynamicGop": false})"
        << QList<int>{1, 0, 0, 0, 0, 0, 1};
    // The typed and the picked interval exclude each other: with "blKeyFrameList" false the typed
    // field gets 1 and the combo 0.
    QTest::newRow("h.264 typed interval")
        << "H.264"
        << R"({"keyFrameList": {"blKeyFrameList": false, "keyFrameMin": 1, "keyFrameMax": 60}, "hasDynamicGop": true})"
        << QList<int>{1, 1, 1, 1, 0, 1, 0};
}

void TestCodecCmds::shownParts()
{
    QFETCH(QString, video);
    QFETCH(QString, overrides);
    QFETCH(QList<int>, asked);
    AdvEdit edit;
    // "H.265+" is not among the formats the constructor offers, so the combo is filled anew with
    // just the row's format. This has to precede the run, since what is shown depends on it.
    edit.Combo(9, QStringList{video});
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), overrides));
    edit.LoadCamInfo(QStringLiteral("edit-vivex"));
    Run(edit, With(kCodec, 1), Params(1, 1));
    // Same order as the values in the "asked" column; a new index needs a value at the same place
    // in each row.
    const QList<int> indexes{79, 83, 84, 85, 86, 87, 88};
    // The message names the index that failed, as the loop's line alone would not tell which part
    // it was.
    for (int i = 0; i < indexes.size(); ++i)
        QVERIFY2(edit.AskedVisible(indexes.at(i)) == asked.at(i), qPrintable(QString::number(indexes.at(i))));
}

void TestCodecCmds::userDefinedCameraHasNoCodecSet()
{
    AdvEdit edit;
    // A user-defined camera's capability has no stream part: the source keeps the defaults.
    UserDefinedCapInfo userDefined(nullptr);
    // Set directly and not through LoadCap, since the test turns on the kind of capability object
    // and not on fixture members.
    edit.capInfo = &userDefined;
    edit.LoadCamInfo(QStringLiteral("edit-vivex"));
    // The RTSP commands use source 0 and the codec commands the stored camera, source 1. Even with
    // a stored record the codec set must end hidden.
    Run(edit, With(kRtsp, 0) + With(kCodec, 1), Params(1, 0));
    // The defaults offer three transports: HTTP is not among them.
    QCOMPARE(edit.ItemsOf(80), (QStringList{kAuto, "UDP", "TCP"}));
    QCOMPARE(edit.ComboOf(80)->currentText(), kAuto);
    QCOMPARE(edit.ComboOf(81)->currentText(), QStringLiteral("OPTIONS (Default)"));
    QCOMPARE(edit.AskedVisible(79), 0);
}

QObject* NewTestCodecCmds()
{
    // The class is visible in this source only, so this function is the way in for a test runner.
    // The object has no parent, so the caller owns it.
    return new TestCodecCmds;
}

#include "TestCodecCmds.moc"
