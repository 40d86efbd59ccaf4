// The camera code's shared helpers: the checked readers (every container and member kind),
// the status texts and colours of the lists, vendor order and the small conversions.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Utils/AudioPatternData.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>
#include <algorithm>

using CameraTest::Parse;

// Calls the shared helpers of the camera code with ordinary and borderline input and compares
// results, return codes and log lines. The tests of the checked JSON readers preset the out value
// to a marker, so a row fixes both the code and whether the out value was touched. The status
// tests turn status numbers and flag bits into texts, colours and tips, and the list predicates
// are tried with the same numbers, so a renumbered status shows up in several tests. The tests
// share no state and can run in any order.
class TestCameraUtils : public QObject
{
    Q_OBJECT
private slots:
    void keyReaders_data();
    void keyReaders();
    void indexReaders_data();
    void indexReaders();
    void readerLogsNameTheKey();
    void statusTextAndColor_data();
    void statusTextAndColor();
    void transitionalFlags_data();
    void transitionalFlags();
    void disconnectedTips_data();
    void disconnectedTips();
    void listPredicates();
    void vendorOrder();
    void vendorAndModelClasses();
    void codecs();
    void pirDetection_data();
    void pirDetection();
    void conversions();
    void passwordsLeaveLoggedJson();
    void audioPatternPlayInfo();
    void profileObjectText();
};

namespace {
// The reader of one kind, run on a value; the out value starts as a marker the reader must
// leave alone on failure.
struct Read
{
    // 0 means the value was read, and -1 stands for a null container. The lower codes depend on
    // the reader: -3 is a wrong member type for GetInt() by key, but a missing member for
    // GetJsonObject().
    int code;
    QString out;
};

// Turns the out value into text whatever its type, so that one column can hold the expectation for
// all five kinds.
Read ReadKey(const QString& kind, const Json::Value& container, const QString& key)
{
    if (kind == "bool") {
        // The marker equals a successfully read true, so for this kind the return code carries the
        // check.
        bool out = true;
        const int code = GetBool(out, container, key);
        return {code, out ? "true" : "false"};
    }
    if (kind == "int") {
        int out = -77;
        const int code = GetInt(out, container, key);
        return {code, QString::number(out)};
    }
    if (kind == "string") {
        QString out = "marker";
        const int code = GetString(out, container, key);
        return {code, out};
    }
    // A JSON string is neither array nor object, so an untouched marker is easy to recognize. In
    // compact form it keeps its quotes, which is why the rows expect them.
    Json::Value out("marker");
    const int code = kind == "array" ? GetJsonArray(out, container, key) : GetJsonObject(out, container, key);
    return {code, QString::fromUtf8(CameraTest::Compact(out))};
}
} // namespace

void TestCameraUtils::keyReaders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    const QString obj = R"({"b":true,"i":5,"f":5.0,"t":"5","a":[1],"o":{"x":1},"n":null,"big":9999999999})";
    QTest::newRow("bool read") << "bool" << obj << 0 << "true";
    QTest::newRow("bool from an int is no bool") << "bool"
                                                 << R"({"b":1})" << -3 << "true";
    QTest::newRow("bool of a null container") << "bool"
                                              << "null" << -1 << "true";
    QTest::newRow("int read") << "int" << obj << 0 << "5";
    // JsonCpp's isInt() accepts 5.0 because it has no fraction, so this row needs a check of the
    // stored type.
    QTest::newRow("int of 5.0 is no int") << "int"
                                          << R"({"i":5.0})" << -3 << "-77";
    QTest::newRow("int of text 5 is no int") << "int"
                                             << R"({"i":"5"})" << -3 << "-77";
    // This number is stored as an integer, so a check of the type alone would pass it; the range
    // of int has to be checked as well.
    QTest::newRow("int beyond the int range") << "int"
                                              << R"({"i":9999999999})" << -3 << "-77";
    QTest::newRow("int of null member") << "int"
                                        << R"({"i":null})" << -3 << "-77";
    QTest::newRow("int missing") << "int"
                                 << R"({"x":1})" << -2 << "-77";
    // JsonCpp raises an error when a text key is used on an array, so the container must be
    // checked before the lookup.
    QTest::newRow("int of an array container") << "int"
                                               << "[1,2]" << -2 << "-77";
    QTest::newRow("int of a scalar container") << "int"
                                               << "7" << -2 << "-77";
    // In a raw literal the escape stays six plain characters, and it is the JSON parser that
    // decodes it.
    QTest::newRow("string read") << "string"
                                 << R"({"s":"caf\u00e9"})" << 0 << QString::fromUtf8("café");
    QTest::newRow("string of a number") << "string"
                                        << R"({"s":5})" << -3 << "marker";
    QTest::newRow("array read") << "array"
                                << R"({"a":[1]})" << 0 << "[1]";
    // A null member passes as an array and replaces the marker, as it does for an object, whereas
    // GetInt() refuses null with -3.
    QTest::newRow("array of a null member") << "array"
                                            << R"({"a":null})" << 0 << "null";
    QTest::newRow("array of an object") << "array"
                                        << R"({"a":{}})" << -3 << "\"marker\"";
    QTest::newRow("object read") << "object"
                                 << R"({"o":{"x":1}})" << 0 << R"({"x":1})";
    QTest::newRow("object of a null member") << "object"
                                             << R"({"o":null})" << 0 << "null";
    QTest::newRow("object of an array container") << "object"
                                                  << "[{}]" << -2 << "\"marker\"";
    // The object reader tells its failures apart: -2 for a container that is no object, -3 for a
    // missing member, -4 for a member of the wrong type. GetInt() gives -2 for the first two
    // alike.
    QTest::newRow("object missing") << "object"
                                    << "{}" << -3 << "\"marker\"";
    QTest::newRow("object of an array member") << "object"
                                               << R"({"o":[]})" << -4 << "\"marker\"";
    QTest::newRow("object of a null container") << "object"
                                                << "null" << -1 << "\"marker\"";
}

void TestCameraUtils::keyReaders()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(int, code);
    QFETCH(QString, out);
    // The first letter of the kind is the key that is read, so a row must store its value under b,
    // i, s, a or o.
    const QString key = kind.left(1) == "s" ? "s" : kind.left(1);
    const Read read = ReadKey(kind, Parse(container.toUtf8()), key);
    QCOMPARE(read.code, code);
    QCOMPARE(read.out, out);
}

// By index, -2 means the container is no array. An index outside it gives -3 at either end, and a
// wrong element type gives -4 for int and object but -3 for array.
void TestCameraUtils::indexReaders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::newRow("int element") << "int"
                                 << "[3,4]" << 1 << 0 << "4";
    // As JsonCpp's unsigned ArrayIndex, -1 would turn into 4294967295, so a negative index has to
    // be caught as well as one past the end.
    QTest::newRow("int at -1") << "int"
                               << "[3]" << -1 << -3 << "-77";
    QTest::newRow("int past the end") << "int"
                                      << "[3]" << 1 << -3 << "-77";
    QTest::newRow("int of an object container") << "int"
                                                << R"({"0":3})" << 0 << -2 << "-77";
    QTest::newRow("int of a real element") << "int"
                                           << "[3.5]" << 0 << -4 << "-77";
    QTest::newRow("int of a null container") << "int"
                                             << "null" << 0 << -1 << "-77";
    QTest::newRow("array element") << "array"
                                   << "[[1],[2]]" << 1 << 0 << "[2]";
    QTest::newRow("array of a text element") << "array"
                                             << R"(["x"])" << 0 << -3 << "\"marker\"";
    QTest::newRow("array of an object container") << "array"
                                                  << R"({"a":1})" << 0 << -2 << "\"marker\"";
    QTest::newRow("object element") << "object"
                                    << R"([{"x":1}])" << 0 << 0 << R"({"x":1})";
    // A null element counts as an object, in line with the null member in keyReaders_data().
    QTest::newRow("object of a null element") << "object"
                                              << "[null]" << 0 << 0 << "null";
    QTest::newRow("object of an object container") << "object"
                                                   << "{}" << 0 << -2 << "\"marker\"";
    QTest::newRow("object past the end") << "object"
                                         << "[{}]" << 3 << -3 << "\"marker\"";
    QTest::newRow("object of a number element") << "object"
                                                << "[1]" << 0 << -4 << "\"marker\"";
}

void TestCameraUtils::indexReaders()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QString, out);
    const Json::Value value = Parse(container.toUtf8());
    if (kind == "int") {
        int read = -77;
        QCOMPARE(GetInt(read, value, index), code);
        QCOMPARE(QString::number(read), out);
        return;
    }
    Json::Value read("marker");
    QCOMPARE(kind == "array" ? GetJsonArray(read, value, index) : GetJsonObject(read, value, index), code);
    QCOMPARE(QString::fromUtf8(CameraTest::Compact(read)), out);
}

void TestCameraUtils::readerLogsNameTheKey()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    int value = 0;
    // The port is stored as text, so the reader fails on the type, and the log has to say which
    // key was meant.
    GetInt(value, Parse(R"({"port":"80"})"), QStringLiteral("port"));
    QString text;
    // A default Json::Value is null, which leads to the message for a null container.
    GetString(text, Json::Value(), QStringLiteral("name"));
    const QString written = log.Text();
    QVERIFY2(written.contains("Key 'port' in json value is not an int"), qPrintable(written));
    QVERIFY2(written.contains("Getting string of key: 'name' with null json value"), qPrintable(written));
}

// The colours form four groups: #36434d for normal, #ff7f00 for stopped recording and unavailable
// storage, #575d61 for cameras that are changing state, disabled or deleted, and #fa4b4b for
// failures and unknown codes.
void TestCameraUtils::statusTextAndColor_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("storage");
    QTest::addColumn<bool>("disableRec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::newRow("normal") << 1 << 0 << 0 << false << GetTextByKey("camera_conn_status_normal") << "#36434d";
    // Storage is 1 here as well, so a stopped recording takes precedence over the removed storage
    // of the next row.
    QTest::newRow("normal, recording stopped")
        << 1 << 0 << 1 << true << GetTextByKey("camera_stop_manual_record") << "#ff7f00";
    // Flag value 1 is no transition, as transitionalFlags_data() shows, so the storage argument
    // decides: 1 gives removed, 2 gives migrating.
    QTest::newRow("normal, storage gone")
        << 1 << 1 << 1 << false << GetTextByKey("camera_cam_rec_storage_removed") << "#ff7f00";
    QTest::newRow("normal, storage migrating")
        << 1 << 0 << 2 << false << GetTextByKey("camera_conn_status_migrating") << "#575d61";
    QTest::newRow("deleted") << 2 << 0 << 0 << false << GetTextByKey("camera_camera_deleted") << "#575d61";
    QTest::newRow("disconnected 3") << 3 << 0 << 0 << false << GetTextByKey("camera_conn_status_failed") << "#fa4b4b";
    QTest::newRow("disconnected 17") << 17 << 0 << 0 << false << GetTextByKey("camera_conn_status_failed") << "#fa4b4b";
    QTest::newRow("disabled") << 7 << 0 << 0 << false << GetTextByKey("camera_conn_status_disabled") << "#575d61";
    QTest::newRow("unrecognized") << 8 << 0 << 0 << false << GetTextByKey("camera_conn_status_unrecognized")
                                  << "#fa4b4b";
    QTest::newRow("activating") << 9 << 0 << 0 << false << GetTextByKey("camera_conn_status_setting") << "#575d61";
    QTest::newRow("unknown") << 10 << 0 << 0 << false << GetTextByKey("camera_conn_status_unknown") << "#fa4b4b";
    QTest::newRow("others") << 12 << 0 << 0 << false << GetTextByKey("camera_conn_status_others") << "#fa4b4b";
    QTest::newRow("storage unavailable") << 13 << 0 << 0 << false << GetTextByKey("camera_cam_rec_storage_removed")
                                         << "#ff7f00";
    QTest::newRow("stopping") << 14 << 0 << 0 << false << GetTextByKey("camera_conn_status_stopping") << "#575d61";
    // A code without a text of its own is shown as a number. The three rows try this inside the
    // known range and on both sides of it: 4, -1 and 19.
    QTest::newRow("code 4 has no text") << 4 << 0 << 0 << false << "Status error 4"
                                        << "#fa4b4b";
    QTest::newRow("negative code") << -1 << 0 << 0 << false << "Status error -1"
                                   << "#fa4b4b";
    QTest::newRow("code 19") << 19 << 0 << 0 << false << "Status error 19"
                             << "#fa4b4b";
    // The status is normal and recording is stopped, yet the transition bit 0x02 decides both text
    // and colour.
    QTest::newRow("flags win over recording stopped")
        << 1 << 0x02 << 0 << true << GetTextByKey("camera_conn_status_disabling") << "#575d61";
}

void TestCameraUtils::statusTextAndColor()
{
    QFETCH(int, status);
    QFETCH(int, flags);
    QFETCH(int, storage);
    QFETCH(bool, disableRec);
    QFETCH(QString, text);
    QFETCH(QString, color);
    // The last two arguments swap between the two runs, (false, true) and then (true, false), and
    // the display must stay the same.
    for (bool deleted : {false, true}) {
        const CamStatusDisplay display = GetCamStatusTextColor(status, flags, storage, disableRec, deleted, !deleted);
        QCOMPARE(display.status, status);
        QCOMPARE(display.text, text);
        QCOMPARE(display.color.name(), color);
    }
}

// Several bits can be set at once, and the order of the checks decides: 0x10 before 0x04 before
// 0x02, and 0x20 before 0x08. So 0x04 | 0x02, which is 6, reads as "setting" and not as
// "disabling".
void TestCameraUtils::transitionalFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("key");
    QTest::newRow("deleting before all") << (0x10 | 0x04 | 0x02) << "camera_conn_status_deleting";
    QTest::newRow("activating 0x04 before disabling") << (0x04 | 0x02) << "camera_conn_status_setting";
    QTest::newRow("disabling") << 0x02 << "camera_conn_status_disabling";
    QTest::newRow("configuring") << (0x20 | 0x08) << "camera_conn_status_configuring";
    QTest::newRow("activating 0x08") << 0x08 << "camera_conn_status_setting";
    QTest::newRow("activating 0x40") << 0x40 << "camera_conn_status_setting";
    QTest::newRow("1 is no transition") << 1 << "camera_conn_status_unknown";
    QTest::newRow("0x80 unknown") << 0x80 << "camera_conn_status_unknown";
}

void TestCameraUtils::transitionalFlags()
{
    QFETCH(int, flags);
    QFETCH(QString, key);
    QCOMPARE(GetCamStrSts(flags), GetTextByKey(key));
}

void TestCameraUtils::disconnectedTips_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    QTest::newRow("unrecognized") << 8 << "camera_unrecognized_tip";
    QTest::newRow("host") << 15 << "camera_conn_test_err_host";
    QTest::newRow("authorization") << 16 << "camera_conn_test_err_auth";
    QTest::newRow("rtsp") << 17 << "camera_conn_test_err_rtsp";
    QTest::newRow("no video") << 18 << "camera_conn_test_err_novideo";
    // Status 3 counts as disconnected but names no cause, so there is nothing to explain.
    QTest::newRow("plain disconnected has none") << 3 << "";
}

void TestCameraUtils::disconnectedTips()
{
    QFETCH(int, status);
    QFETCH(QString, key);
    // The tip is wrapped in an anchor tag. A row without a key expects a wholly empty string, not
    // an empty pair of tags.
    QCOMPARE(GetDisconnectedStatusTip(status), key.isEmpty() ? QString() : "<a>" + GetTextByKey(key) + "</a>");
}

void TestCameraUtils::listPredicates()
{
    // The second argument holds the flag bits. A transition such as 2 suppresses the tip, while 1
    // does not.
    QVERIFY(HasDisconnectedStatusTip(16, 1));
    QVERIFY(!HasDisconnectedStatusTip(16, 2));
    QVERIFY(!HasDisconnectedStatusTip(3, 0));
    // 8, the unrecognized status, is no error here, although statusTextAndColor_data() gives it
    // the same red as status 3.
    QVERIFY(IsCamStatusError(3) && IsCamStatusError(15) && IsCamStatusError(18) && !IsCamStatusError(8));
    QVERIFY(IsCamStatusSnapshotable(1) && IsCamStatusSnapshotable(11) && IsCamStatusSnapshotable(13));
    QVERIFY(!IsCamStatusSnapshotable(3));
    // A camera counts as loading through its status (9 or 14) or, with a normal status, through a
    // transition bit.
    QVERIFY(IsCamStatusLoading(9, 0) && IsCamStatusLoading(14, 0) && IsCamStatusLoading(1, 2));
    QVERIFY(!IsCamStatusLoading(1, 1));
    QVERIFY(IsCamStsFlagBusy(2) && !IsCamStsFlagBusy(1));
    // 0 is a usable id, so "no camera" must be expressed by a negative number.
    QVERIFY(IsValidCamId(0) && !IsValidCamId(-1));
}

void TestCameraUtils::vendorOrder()
{
    QStringList vendors{"axis", "Bravo", "PSIA", "User", "alpha", "ONVIF", "Zeta"};
    std::sort(vendors.begin(), vendors.end(), VendorLessThan);
    // The three special names come first in a fixed order. The rest sort without regard to case;
    // by character code "Bravo" and "Zeta" would come before "alpha".
    QCOMPARE(vendors, (QStringList{"ONVIF", "User", "PSIA", "alpha", "axis", "Bravo", "Zeta"}));
    // Names that differ only in case must compare as equal, false both ways. std::sort needs a
    // strict weak ordering, and true both ways would be undefined behaviour.
    QVERIFY(!VendorLessThan("axis", "AXIS") && !VendorLessThan("AXIS", "axis"));
    QVERIFY(VendorLessThan("User", "Axis"));
    // The rank lookup does respect case, so "onvif" gets the last rank and none of the special
    // treatment.
    QCOMPARE(GetVendorSortRank("onvif"), INT_MAX);
}

void TestCameraUtils::vendorAndModelClasses()
{
    QVERIFY(IsOnvifVendor("ONVIF", "anything") && !IsOnvifVendor("onvif", ""));
    QVERIFY(IsUserDefinedVendor("User", "") && !IsUserDefinedVendor("user", ""));
    QVERIFY(IsGenericModel("AXIS", "Generic_AXIS") && IsGenericModel("AMCREST", "Generic_AMCREST"));
    // The Generic_ name must belong to the vendor it is given with, so AXIS does not accept the
    // one for DAHUA.
    QVERIFY(!IsGenericModel("ONVIF", "Generic_ONVIF") && !IsGenericModel("AXIS", "Generic_DAHUA"));
    QVERIFY(IsVirtualCamera("Virtual Camera") && !IsVirtualCamera("virtual camera"));
    // The two helpers cover different vendors: ONVIF has a generic name but is refused by
    // IsGenericModel(), while AMCREST is accepted there and gets no name here.
    QCOMPARE(GetGenericModelName("AXIS"), QStringLiteral("[Generic_AXIS]"));
    QCOMPARE(GetGenericModelName("ONVIF"), QStringLiteral("[Generic_ONVIF]"));
    QCOMPARE(GetGenericModelName("AMCREST"), QString());
}

void TestCameraUtils::codecs()
{
    for (const char* codec : {"H.264", "H.264+", "H.265", "H.265+"})
        QVERIFY(IsH26xCodec(codec));
    QVERIFY(!IsH26xCodec("MJPEG") && !IsH26xCodec("h.264"));
    QVERIFY(IsPlusCodec("H.265+") && !IsPlusCodec("H.265"));
    QCOMPARE(StripPlusCodec("H.264+"), QStringLiteral("H.264"));
    QCOMPARE(StripPlusCodec("H.265+"), QStringLiteral("H.265"));
    QCOMPARE(StripPlusCodec("MJPEG"), QStringLiteral("MJPEG"));
    // MXPEG is grouped with MJPEG, so comparing with "MJPEG" alone would give the wrong answer for
    // it.
    QVERIFY(!IsNonMjpegFormat("MJPEG") && !IsNonMjpegFormat("MXPEG") && IsNonMjpegFormat("H.264"));
    // The setting is recognized by its translated text, which therefore has to come from the
    // current language; the first argument must be true as well.
    QVERIFY(IsEdgeRetrieveOnSchedule(true, GetTextByKey("edge_storage_retrieve_on_sch")));
    QVERIFY(!IsEdgeRetrieveOnSchedule(false, GetTextByKey("edge_storage_retrieve_on_sch")));
}

// Detection needs both members as real ints, with PDDepend equal to 0. A missing PDDepend is not
// read as 0.
void TestCameraUtils::pirDetection_data()
{
    QTest::addColumn<QString>("cap");
    QTest::addColumn<bool>("pir");
    QTest::newRow("capable, no dependency") << R"({"PDCap":1,"PDDepend":0})" << true;
    QTest::newRow("dependency missing") << R"({"PDCap":1})" << false;
    QTest::newRow("dependency set") << R"({"PDCap":1,"PDDepend":2})" << false;
    QTest::newRow("capability as text") << R"({"PDCap":"1","PDDepend":0})" << false;
    // A wrapped or cut-off conversion could leave a non-zero number that looks like a capability,
    // so the reader has to fail on the range.
    QTest::newRow("capability beyond the int range") << R"({"PDCap":-99999999999,"PDDepend":0})" << false;
    QTest::newRow("no capability") << "null" << false;
}

void TestCameraUtils::pirDetection()
{
    QFETCH(QString, cap);
    QFETCH(bool, pir);
    QCOMPARE(HasPirDetection(Parse(cap.toUtf8())), pir);
}

void TestCameraUtils::conversions()
{
    QCOMPARE(JoinIntsToString({1, 2, 3}, ","), QStringLiteral("1,2,3"));
    QCOMPARE(JoinIntsToString({}, ","), QString());
    // The inner lists are flattened, and nothing in the result shows where one ended: {1, 2} and
    // {3} give the same text as {1, 2, 3}.
    QCOMPARE(JoinIntListsToString({{1, 2}, {3}}, ","), QStringLiteral("1,2,3"));
    QCOMPARE(JoinIntListsToString({{1, 2}, {3}}, ""), QStringLiteral("123"));
    QCOMPARE(BoolToString(true), QStringLiteral("true"));
    QCOMPARE(BoolToString(false), QStringLiteral("false"));
    // The output is compact, with no spaces and no line break at the end.
    QCOMPARE(JsonToQString(Parse(R"({"a":[1,2],"b":"x"})")), QStringLiteral(R"({"a":[1,2],"b":"x"})"));
    QCOMPARE(ProfileType2ObjectType(2), 2);
    // A type without a counterpart becomes 0.
    QCOMPARE(ProfileType2ObjectType(5), 0);
}

void TestCameraUtils::passwordsLeaveLoggedJson()
{
    // The four values sit at the top level, in an object inside an array and one object deeper, so
    // the removal has to walk through arrays and objects alike.
    const Json::Value value = Parse(R"({"cameras":[{"detailInfo":{"camPassWord":"s3cret-a","camUserName":"u"}}],
        "camPass":"s3cret-b","camCap":[{"defPass":"s3cret-c","apiToken":"s3cret-d"}]})");
    const QString text = CamJsonForLog(value);
    for (const char* secret : {"s3cret-a", "s3cret-b", "s3cret-c", "s3cret-d"})
        QVERIFY2(!text.contains(secret), qPrintable(text));
    // For these two the member names have to go too, not just their values. The user name must
    // stay, so a whole object cannot simply be dropped.
    QVERIFY(!text.contains("camPassWord") && !text.contains("defPass"));
    QVERIFY(text.contains("camUserName"));
}

void TestCameraUtils::audioPatternPlayInfo()
{
    AudioPatternData pattern;
    // The server id comes out as hbId, the last number in the list compared below.
    pattern.serverId = 3;
    pattern.id = 12;
    pattern.length = 9;
    pattern.name = "chime";
    QCOMPARE(pattern.fmt, QStringLiteral(".mp3"));
    AudioPatternPlayInfo info = ToAudioPatternPlayInfo(pattern);
    QCOMPARE((QList<int>{info.id, info.length, info.hbId}), (QList<int>{12, 9, 3}));
    // isDefault was never set above, so a new pattern starts out as a default one.
    QVERIFY(info.isDefault);
    // The file name is the name plus fmt, "chime" and ".mp3". A pattern that is not a default one
    // gets an empty file name.
    QCOMPARE(info.fileName, QStringLiteral("chime.mp3"));
    pattern.isDefault = false;
    QCOMPARE(ToAudioPatternPlayInfo(pattern).fileName, QString());
}

void TestCameraUtils::profileObjectText()
{
    // For profile type 0 the second argument selects the kind of camera: 8 panoramic, 128
    // intercom, 1 the common one.
    QCOMPARE(GetProfileObjectText(0, 8, 1), GetTextByKey("camera_panoramic_camera"));
    QCOMPARE(GetProfileObjectText(0, 128, 1), GetTextByKey("camera_intercom_camera"));
    // Status 3 is the disconnected code from statusTextAndColor_data(), and it adds the state in
    // brackets after the name.
    QCOMPARE(GetProfileObjectText(0, 1, 3),
             GetTextByKey("tq_common_common_camera") + " (" + GetTextByKey("tq_common_status_disconnected") + ")");
    // For a group or for all cameras the text stands for the whole set, so the expected text names
    // no single camera.
    QCOMPARE(GetProfileObjectText(1, 1, 1), GetTextByKey("tq_common_common_camera_group"));
    QCOMPARE(GetProfileObjectText(2, 1, 1), GetTextByKey("tq_common_common_all_cameras"));
    // Other profile types read as a camera.
    QCOMPARE(GetProfileObjectText(9, 1, 1), GetTextByKey("tq_common_common_camera"));
}

QObject* NewTestCameraUtils()
{
    return new TestCameraUtils;
}
#include "TestCameraUtils.moc"
