// The typed capability records, filled from capability replies: the values before any
// parse, the masks and counts, the list readers and what a second reply keeps.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

using CameraTest::CapReply;
using CameraTest::Parse;

// Fills the typed capability records from small JSON replies and compares them with expected
// values field by field. A test slot builds its own records, usually wraps a capability with
// CapReply or Reply, hands it to a Fill function and looks at the result, so the slots share no
// state and can run in any order. Slots with a _data twin run once for each row of that table.
// Displayed words are looked up by key instead of being written out, which keeps the expectations
// in step with the text tables. NewTestCamCapRecords hands the class, which is local to this
// source, to a runner.
class TestCamCapRecords : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyParse();
    void emptyCapability();
    void audioMask_data();
    void audioMask();
    void rtspProtocolMask_data();
    void rtspProtocolMask();
    void keepAliveDefault_data();
    void keepAliveDefault();
    void defaultPort_data();
    void defaultPort();
    void listReaders();
    void secondReplyKeepsMissingLists();
    void sameReplyTwiceChangesNothing();
    void fixtureRecords();
    void portNames();
    void hugeCountsAreCut();
};

namespace {
QString RecordsText(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

// The bracketed entry that heads the audio list, even when the camera reports no codec at all.
QString Disable()
{
    return "[" + RecordsText("camera_audio_disable") + "]";
}

Json::Value Reply(const char* cap)
{
    return CapReply(Parse(cap));
}

// Flattens each pair to "id:name", for example "2:DO 2", so that one QCOMPARE checks ids, names
// and order together and a failure prints readable text.
QStringList Names(const CamIdNameList& list)
{
    QStringList names;
    for (const auto& pair : list)
        names.append(QStringLiteral("%1:%2").arg(pair.first).arg(pair.second));
    return names;
}
} // namespace

void TestCamCapRecords::beforeAnyParse()
{
    // No Fill function touches these records, so the values checked here are the ones they are
    // constructed with. Several differ from what an empty reply leaves behind; see
    // emptyCapability.
    const CamDeviceCap device;
    QCOMPARE(device.deviceType, 1);
    QCOMPARE(device.defPort, QStringLiteral("80"));
    QCOMPARE(device.channelList, QStringList{"1"});
    QCOMPARE(device.audioList, QStringList{Disable()});
    QCOMPARE(device.videoFormatList, (QStringList{"H.264", "MPEG4", "MJPEG", "H.264+", "H.265", "H.265+"}));
    const CamStreamCap stream;
    QCOMPARE(stream.defRtspProtocol, RecordsText("tq_common_auto"));
    QCOMPARE(stream.rtspProtocolList, (QStringList{RecordsText("tq_common_auto"), "UDP", "TCP"}));
    QCOMPARE(stream.rtspKeepAliveList,
             (QStringList{RecordsText("camera_keep_alive_off"), "OPTIONS (" + RecordsText("tq_common_default") + ")",
                          "GET_PARAMETER"}));
    QCOMPARE(stream.keyFrameMin, -1);
    QCOMPARE(stream.rtspProtocolOrder, (QList<int>{4, 1, 2, 3}));
    const CamEdgeStgCap edge;
    QVERIFY(edge.edgeStgSetDay && edge.edgeStgSetTime && edge.edgeStgFormat && edge.edgeStgCheckSpace);
    QCOMPARE(edge.retrieveList, QStringList{RecordsText("edge_storage_retrieve_do_nothing")});
    QCOMPARE(edge.defClipLen, QStringLiteral("30"));
    QCOMPARE(edge.stdPostRecList.last(), QStringLiteral("120"));
    const CamIOPortCap ports;
    QVERIFY(!ports.blIntercom && ports.doorbellList.isEmpty() && ports.diList.isEmpty());
}

void TestCamCapRecords::emptyCapability()
{
    // Three ways of having nothing to read: an empty capability, no camCap member, and a camCap of
    // the wrong type. All must give the same records, without a failure.
    for (const char* reply : {R"({"camCap":[{}]})", "{}", R"({"camCap":"broken"})"}) {
        const Json::Value value = Parse(reply);
        CamDeviceCap device;
        CamStreamCap stream;
        CamEdgeStgCap edge;
        CamIOPortCap ports;
        FillDeviceCap(value, device);
        FillStreamCap(value, stream);
        FillEdgeStgCap(value, edge);
        FillIOPortCap(value, ports);
        QCOMPARE(device.deviceType, 1);
        QCOMPARE(device.defPort, QStringLiteral("80"));
        QCOMPARE(device.audioList, QStringList{Disable()});
        // A fill replaces the constructed protocols even when the reply names none: the list goes
        // from three entries to none and the default to an empty text.
        QCOMPARE(stream.rtspProtocolList, QStringList());
        QCOMPARE(stream.defRtspProtocol, QString());
        // The default mark moves as well. An unfilled record marks OPTIONS, while a reply without
        // a keep-alive value marks "off".
        QCOMPARE(stream.rtspKeepAliveList.first(),
                 RecordsText("camera_keep_alive_off") + " (" + RecordsText("tq_common_default") + ")");
        QCOMPARE(edge.retrieveList, QStringList{RecordsText("edge_storage_retrieve_do_nothing")});
        QVERIFY(!ports.blIntercom);
        // A missing doorbellNum still yields one doorbell. Only an explicit 0, as in portNames,
        // yields none.
        QCOMPARE(Names(ports.doorbellList), QStringList{"1:" + RecordsText("camera_intercom_doorbell") + " 1"});
        QCOMPARE(Names(ports.diList), QStringList{"0:[" + RecordsText("tq_common_common_none") + "]"});
    }
}

void TestCamCapRecords::audioMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("none") << 0 << QStringList{};
    // 31 is 16 + 8 + 4 + 2 + 1, all five codec bits. The order of the list is fixed and does not
    // follow the bits: AMR has the highest one, 16, yet PCM comes after it.
    QTest::newRow("31: every codec, AAC first") << 31 << QStringList{"AAC", "G726", "G711", "AMR", "PCM"};
    QTest::newRow("10: AAC and G711") << 10 << QStringList{"AAC", "G711"};
    QTest::newRow("16: AMR") << 16 << QStringList{"AMR"};
    QTest::newRow("bits above 16 ignored") << 32 << QStringList{};
}

void TestCamCapRecords::audioMask()
{
    QFETCH(int, mask);
    QFETCH(QStringList, list);
    CamDeviceCap device;
    FillDeviceCap(CapReply(Parse(QStringLiteral(R"({"AudioList":%1})").arg(mask).toUtf8())), device);
    // The rows list only the codecs, so the disable entry is put in front here. Mask 0 therefore
    // expects that single entry, not an empty list.
    QCOMPARE(device.audioList, QStringList{Disable()} + list);
}

void TestCamCapRecords::rtspProtocolMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("list");
    // 15 is 8 + 4 + 2 + 1. Auto has the highest bit, 8, but is listed first.
    QTest::newRow("15: all, Auto first") << 15 << QStringList{RecordsText("tq_common_auto"), "UDP", "TCP", "HTTP"};
    // 6 is 4 + 2, which leaves bit 1 for UDP.
    QTest::newRow("6: TCP and HTTP") << 6 << QStringList{"TCP", "HTTP"};
    QTest::newRow("8: Auto") << 8 << QStringList{RecordsText("tq_common_auto")};
    QTest::newRow("16 is out of range") << 16 << QStringList{};
    QTest::newRow("0 is none") << 0 << QStringList{};
    // In two's complement -1 has every bit set, so bit tests alone would report all four
    // protocols. The empty list requires a range check ahead of them.
    QTest::newRow("negative is none") << -1 << QStringList{};
}

void TestCamCapRecords::rtspProtocolMask()
{
    QFETCH(int, mask);
    QFETCH(QStringList, list);
    CamStreamCap stream;
    FillStreamCap(CapReply(Parse(QStringLiteral(R"({"rtspProtocolCap":%1})").arg(mask).toUtf8())), stream);
    QCOMPARE(stream.rtspProtocolList, list);
}

// The values are pasted into the reply as raw JSON. That is why the last row differs from the
// third: 2 is a number and marks GET_PARAMETER, "2" in quotes is a string and falls back to "off".
void TestCamCapRecords::keepAliveDefault_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("marked");
    QTest::newRow("off") << "0" << 0;
    QTest::newRow("options") << "1" << 1;
    QTest::newRow("get parameter") << "2" << 2;
    QTest::newRow("unknown marks off") << "7" << 0;
    QTest::newRow("negative marks off") << "-1" << 0;
    QTest::newRow("text marks off") << "\"2\"" << 0;
}

void TestCamCapRecords::keepAliveDefault()
{
    QFETCH(QString, value);
    QFETCH(int, marked);
    CamStreamCap stream;
    FillStreamCap(CapReply(Parse(QStringLiteral(R"({"defRtspKeepAlive":%1})").arg(value).toUtf8())), stream);
    QCOMPARE(stream.rtspKeepAliveList.size(), 3);
    const QString suffix = " (" + RecordsText("tq_common_default") + ")";
    // Checking all three entries proves that exactly one carries the mark, so a leftover mark on
    // the constructed default, OPTIONS, would be noticed.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(stream.rtspKeepAliveList.at(i).endsWith(suffix), i == marked);
    // The default is stored with its suffix, so it can be matched against the list as it stands.
    QCOMPARE(stream.rtspKeepAliveList.at(marked), stream.defRtspKeepAlive);
}

void TestCamCapRecords::defaultPort_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("port");
    QTest::newRow("text") << R"("8080")"
                          << "8080";
    QTest::newRow("empty text") << R"("")"
                                << "80";
    // The port is read only from a JSON string. The number 554 is not converted, and the default
    // 80 stays.
    QTest::newRow("a number") << "554"
                              << "80";
}

void TestCamCapRecords::defaultPort()
{
    QFETCH(QString, value);
    QFETCH(QString, port);
    CamDeviceCap device;
    FillDeviceCap(CapReply(Parse(QStringLiteral(R"({"defPort":%1})").arg(value).toUtf8())), device);
    QCOMPARE(device.defPort, port);
}

void TestCamCapRecords::listReaders()
{
    // Opened before the fills, so that the message about the malformed row is captured.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    const Json::Value cap = Parse(R"({
        "keyFrameList": {"list": [[30], ["long"], 5], "blKeyFrameList": true, "keyFrameMax": 120},
        "relayPortList": [2, [5, "gate"], "text", [true]],
        "ChanlList": [{"channel": "1"}, {"channel": 2}, "x", {"channel": "3"}],
        "camMountTypeList": [0, [2], 1.5],
        "osdFormatList": null})");
    CamStreamCap stream;
    FillStreamCap(CapReply(cap), stream);
    // Each row contributes its first element as text: [30] gives "30". The bare 5 is no array, so
    // it is left out and logged with its zero-based index, 2.
    QCOMPARE(stream.keyFrameList, (QStringList{"30", "long"}));
    QVERIFY(stream.blKeyFrameList);
    QCOMPARE(stream.keyFrameMax, 120);
    QVERIFY(log.Text().contains("list['2'] is not an array"));
    CamIOPortCap ports;
    FillIOPortCap(CapReply(cap), ports);
    // An entry may be a plain id or an array that starts with one. The name is built from the
    // prefix and the id, so "gate" is not used; "text" and [true] hold no number and are dropped.
    QCOMPARE(Names(ports.relayPortList), (QStringList{"2:DO 2", "5:DO 5"}));
    CamDeviceCap device;
    FillDeviceCap(CapReply(cap), device);
    // Unlike the other readers, this one keeps a place for each bad entry: the numeric channel 2
    // and the bare "x" both become empty texts, so "3" stays at index 3.
    QCOMPARE(device.channelList, (QStringList{"1", "", "", "3"}));
    // 0 is taken as it is, [2] through its first element, and 1.5 is dropped because it is no
    // integer.
    QCOMPARE(device.mountTypeList, (QList<int>{0, 2}));
    CamParamCap param;
    // Set beforehand so that the check can tell a cleared list from an untouched one. A null
    // member clears it, whereas a missing member leaves it alone, as the next test shows.
    param.osdFormatList = QStringList{"kept?"};
    FillCamParamCap(CapReply(cap), param);
    QCOMPARE(param.osdFormatList, QStringList());
}

void TestCamCapRecords::secondReplyKeepsMissingLists()
{
    CamParamCap param;
    FillCamParamCap(Reply(R"({"osdFormatList":[{"osdFormat":"date"}],"osdCap":true})"), param);
    QVERIFY(param.hasOsdFormat && param.osdCap);
    // This reply names neither osdFormatList nor osdCap. The list and the flag that goes with it
    // survive, but the plain flag drops to false.
    FillCamParamCap(Reply(R"({"ntpCap":true})"), param);
    QCOMPARE(param.osdFormatList, QStringList{"date"});
    QVERIFY(param.hasOsdFormat);
    QVERIFY(!param.osdCap);
    QVERIFY(param.ntpCap);
    // An empty array is a statement, not a gap: it empties the list and takes hasOsdFormat down
    // with it.
    FillCamParamCap(Reply(R"({"osdFormatList":[]})"), param);
    QVERIFY(param.osdFormatList.isEmpty());
    QVERIFY(!param.hasOsdFormat);
    CamDeviceCap device;
    FillDeviceCap(Reply(R"({"AudioList":31,"ChanlList":[{"channel":"2"}]})"), device);
    FillDeviceCap(Reply(R"({})"), device);
    // The audio list is rebuilt from its mask at each fill, so a reply without the mask removes
    // AAC and the rest, while the channel list is kept.
    QCOMPARE(device.audioList, QStringList{Disable()});
    QCOMPARE(device.channelList, QStringList{"2"});
}

// Guards the lists that are built by appending: a Fill function that did not clear them first
// would double their entries on the second reply, or add a second default mark to the keep-alive
// texts.
void TestCamCapRecords::sameReplyTwiceChangesNothing()
{
    const Json::Value reply = CapReply(CameraTest::Cap("h264-three-streams"));
    CamIOPortCap ports;
    CamStreamCap stream;
    FillIOPortCap(reply, ports);
    FillStreamCap(reply, stream);
    const QStringList relay = Names(ports.relayPortList), doorbells = Names(ports.doorbellList),
                      inputs = Names(ports.diList), keepAlive = stream.rtspKeepAliveList;
    FillIOPortCap(reply, ports);
    FillStreamCap(reply, stream);
    QCOMPARE(Names(ports.relayPortList), relay);
    QCOMPARE(Names(ports.doorbellList), doorbells);
    QCOMPARE(Names(ports.diList), inputs);
    QCOMPARE(stream.rtspKeepAliveList, keepAlive);
}

void TestCamCapRecords::fixtureRecords()
{
    const Json::Value reply = CapReply(CameraTest::Cap("h264-three-streams"));
    CamDeviceCap device;
    CamStreamCap stream;
    CamEdgeStgCap edge;
    CamParamCap param;
    CamIOCountCap counts;
    FillDeviceCap(reply, device);
    FillStreamCap(reply, stream);
    FillEdgeStgCap(reply, edge);
    FillCamParamCap(reply, param);
    FillIOCountCap(reply, counts);
    QCOMPARE(device.streamCnt, 3);
    QVERIFY(device.hasMobileStream && device.audioCap);
    QCOMPARE(device.audioList, (QStringList{Disable(), "AAC", "G711"}));
    QCOMPARE(device.videoFormatList, (QStringList{"H.264", "MJPEG"}));
    QCOMPARE(device.mountTypeList, (QList<int>{0, 1}));
    QCOMPARE(stream.defRtspProtocol, RecordsText("tq_common_auto"));
    QCOMPARE(stream.codecOptimizationList, (QStringList{"off", "low", "high"}));
    QCOMPARE(stream.keyFrameList, (QStringList{"30", "60", "120"}));
    QVERIFY(edge.hasEdgeStg && edge.hasPreRec && edge.hasPostRec);
    QCOMPARE(edge.retrieveList,
             (QStringList{RecordsText("edge_storage_retrieve_lost_rec"), RecordsText("edge_storage_retrieve_on_sch"),
                          RecordsText("edge_storage_retrieve_do_nothing")}));
    QCOMPARE(param.defExpMode, RecordsText("camera_cam_param_auto"));
    QVERIFY(param.hasExposureMode && !param.hasRotation);
    // The fixture camera has two inputs, yet multiDI stays false, so that flag cannot be derived
    // from DINum.
    QVERIFY(counts.hasDI && counts.hasDO && !counts.multiDI);
    QCOMPARE(counts.DINum, 2);
}

void TestCamCapRecords::portNames()
{
    CamIOPortCap ports;
    FillIOPortCap(Reply(R"({"deviceType":128,"doorbellNum":2,"DINum":2,"defNamePrefixDI":"Input",
                            "defNamePrefixDO":"Relay","relayPortList":[1]})"),
                  ports);
    QVERIFY(ports.blIntercom);
    const QString bell = RecordsText("camera_intercom_doorbell");
    QCOMPARE(Names(ports.doorbellList), (QStringList{"1:" + bell + " 1", "2:" + bell + " 2"}));
    // Id 0 is taken by the "none" entry, so real inputs count from 1 and a DINum of 2 gives three
    // entries.
    QCOMPARE(Names(ports.diList),
             (QStringList{"0:[" + RecordsText("tq_common_common_none") + "]", "1:Input 1", "2:Input 2"}));
    QCOMPARE(Names(ports.relayPortList), QStringList{"1:Relay 1"});
    // Filled into the same record on purpose: the two doorbells from before must go.
    FillIOPortCap(Reply(R"({"doorbellNum":0})"), ports);
    QVERIFY(ports.doorbellList.isEmpty());
}

// 2147483647 is the largest 32-bit int, so building one entry per count would exhaust memory, and
// a loop running up to and including it would overflow. Inputs may have 257 entries because the
// "none" entry comes on top of the 256.
void TestCamCapRecords::hugeCountsAreCut()
{
    CamIOPortCap ports;
    FillIOPortCap(Reply(R"({"doorbellNum":2147483647,"DINum":2000000000})"), ports);
    QVERIFY(ports.doorbellList.size() <= 256);
    QVERIFY(ports.diList.size() <= 257);
}

// The object has no parent, so the caller takes ownership.
QObject* NewTestCamCapRecords()
{
    return new TestCamCapRecords;
}
#include "TestCamCapRecords.moc"
