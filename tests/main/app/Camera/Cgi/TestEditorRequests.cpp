// The camera requests that read the camera editor's fields: the space estimate and the SD
// card's check and format, with an editor of plain widgets and the test server.
#include "../CameraRequestsTestSupport.h"
#include "../SaveParamsTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Cgi/EdgeStorageRequests.h"
#include "main/app/Camera/Cgi/SpaceEstimater.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CameraRequestsTest;
using CameraTest::Requests;
using CameraTest::WaitFor;

// Each test follows one path: Reset clears the server, an optional script sets the next reply,
// EditorFixture supplies the fields, and a signal spy catches the outcome. Spies are created
// before the request starts, because some failures are signalled at once, inside the call. Tests
// with a _data partner run once per row, and QTEST compares a result with the column it names.
class TestEditorRequests : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs none of the test functions when this fails, so a server that cannot start is
    // reported once with its own error text.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup() { CameraTest::Settle(0); }
    void estimateNeedsEveryField_data();
    void estimateNeedsEveryField();
    void estimateParams_data();
    void estimateParams();
    void estimateReplies_data();
    void estimateReplies();
    void spaceUsageText_data();
    void spaceUsageText();
    void aNewEstimateCancelsTheOld();
    void cardCheckReplies_data();
    void cardCheckReplies();
    void formatReplies_data();
    void formatReplies();
    void cardRequestParams_data();
    void cardRequestParams();
    void cardRequestsWithoutAField();
    void aNewCheckCancelsTheOld();
    void noPasswordInTheLog();
};

namespace {
const QString kWizard = QStringLiteral("ULVO.Tarnwatch.Camera.Wizard");
const QString kVolEval = QStringLiteral("ULVO.Tarnwatch.Camera.VolEval");

// An editor showing every field the estimate and the card requests read: an Axan camera on
// stream 2 for recording, its password "s3cret-pw".
struct EditorFixture
{
    // The mode matters to the card format, which picks its target server by it; the other tests
    // use the default, edit.
    explicit EditorFixture(int mode = CamSaveSource::MODE_EDIT)
        : cap(CameraTest::Parse(R"({"videoCapList": [{"vt": "H.264", "stList": ["RTSP"]}]})"), 2, QString())
    {
        source.mode = mode;
        FakeCameraEdit& edit = source.edit;
        edit.camId = 5;
        // The editor keeps pointers into this fixture, so a copied fixture would still point at
        // the original's members.
        edit.capInfo = &cap;
        edit.camInfo = &camInfo;
        edit.Line(AbstractCameraEdit::EDITOR_HOST, "127.0.0.51");
        edit.Line(AbstractCameraEdit::EDITOR_PORT, "8080");
        edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{"Axan Systems", "Axan"}});
        edit.Combo(AbstractCameraEdit::EDITOR_MODEL, QList<QPair<QString, QString>>{{"AX 100M", "AX-100M"}});
        edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringList{"2"});
        edit.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringList{"H.264"});
        edit.Line(AbstractCameraEdit::EDITOR_SOURCE_PATH, "");
        edit.Line(AbstractCameraEdit::EDITOR_USER, "admin");
        edit.Line(AbstractCameraEdit::EDITOR_PASSWORD, "s3cret-pw");
        // The last argument selects index 1, the second entry, so stream 2 is the recording
        // stream.
        edit.Combo(AbstractCameraEdit::EDITOR_REC_STREAM, QStringList{MapStreamNo(1), MapStreamNo(2)}, 1);
        // The two streams differ in every value, so a request that read the wrong one shows it:
        // stream 2 gives 20 fps, 640x360 and quality 5, stream 1 gives 10, 1920x1080 and 3.
        for (int stmNo : {1, 2}) {
            edit.Combo(AbstractCameraEdit::EDITOR_FPS, QStringList{QString::number(10 * stmNo)}, 0, stmNo);
            edit.Combo(AbstractCameraEdit::EDITOR_RESOLUTION, QStringList{stmNo == 1 ? "1920x1080" : "640x360"}, 0,
                       stmNo);
            edit.Combo(AbstractCameraEdit::EDITOR_QUALITY, QStringList{stmNo == 1 ? "3 (Medium)" : "5 (Highest)"}, 0,
                       stmNo);
        }
        edit.Combo(80, QStringList{MapRtspProtocol(2)});
    }
    FakeCameraEdit& Edit() { return source.edit; }

    // Members are destroyed in reverse order, so the source with its editor goes before the cap
    // and camInfo it points to. Keep source last.
    FixedCapInfo cap;
    CamInfo camInfo{nullptr, CamInfo::MODE_EDITOR};
    FakeSaveSource source;
};

} // namespace

void TestEditorRequests::estimateNeedsEveryField_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stmNo");
    QTest::addColumn<int>("code");
    // Each row removes one field and expects that field's own negative code, so the code tells
    // which field was missed. The indexes are written as numbers, and a change to the editor's
    // numbering has to be followed here. A stmNo of 0 marks a field that does not belong to a
    // stream.
    QTest::newRow("record stream") << 19 << 0 << -2;
    QTest::newRow("host") << 1 << 0 << -3;
    QTest::newRow("port") << 2 << 0 << -4;
    QTest::newRow("vendor") << 3 << 0 << -5;
    QTest::newRow("model") << 4 << 0 << -6;
    QTest::newRow("video type") << 9 << 0 << -7;
    QTest::newRow("source path") << 11 << 0 << -8;
    QTest::newRow("user") << 12 << 0 << -9;
    QTest::newRow("password") << 13 << 0 << -10;
    QTest::newRow("fps of the record stream") << 24 << 2 << -11;
    QTest::newRow("resolution of the record stream") << 23 << 2 << -12;
    QTest::newRow("quality of the record stream") << 26 << 2 << -13;
    QTest::newRow("rtsp protocol") << 80 << 0 << -14;
    QTest::newRow("channel") << 7 << 0 << -15;
    // Recording uses stream 2, so the estimate goes ahead without stream 1's fps and returns 0.
    QTest::newRow("another stream's fps is not needed") << 24 << 1 << 0;
}

void TestEditorRequests::estimateNeedsEveryField()
{
    QFETCH(int, index);
    QFETCH(int, stmNo);
    QVERIFY(Reset());
    EditorFixture fixture;
    fixture.Edit().Remove(index, stmNo);
    SpaceEstimater estimater(nullptr);
    QSignalSpy before(&estimater, &SpaceEstimater::SigBeforeEstimate);
    QSignalSpy failed(&estimater, &SpaceEstimater::SigEstimateFailed);
    // The source is bound after the field is gone, and PerformEstimate is called directly, because
    // its return code does not show in the signals.
    estimater.SetCameraEdit(&fixture.source);
    QTEST(estimater.PerformEstimate(), "code");
    // In the row that expects 0 a request is now under way; it is dropped before the test goes on.
    estimater.Abort();
    // Through Estimate a missing field is a failure without a message.
    if (QString(QTest::currentDataTag()) != "another stream's fps is not needed") {
        // Both signals are counted with no wait in between, so Estimate has to report a missing
        // field before it returns. The single SigBeforeEstimate also shows that the direct
        // PerformEstimate call above emitted none.
        estimater.Estimate();
        QCOMPARE(before.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QString());
    }
    // Without a source the code is -1, and binding a null source counts as having none.
    SpaceEstimater unbound(nullptr);
    QCOMPARE(unbound.PerformEstimate(), -1);
    unbound.SetCameraEdit(nullptr);
    QCOMPARE(unbound.PerformEstimate(), -1);
}

void TestEditorRequests::estimateParams_data()
{
    QTest::addColumn<int>("hbId");
    QTest::addColumn<int>("camId");
    // The editor's camera id is 5 in every row; camId is the id expected in the request. Server 0
    // gets the 5 itself, while a recording server gets the id it uses for that camera: 17 on
    // server 2, and 23 on server 4, found among the deleted cameras.
    QTest::newRow("logged-in server") << 0 << 5;
    QTest::newRow("recording server") << 2 << 17;
    QTest::newRow("deleted camera of a recording server") << 4 << 23;
    // No entry pairs id 5 with server 6, so the id is sent untranslated, though the request still
    // goes to server 6.
    QTest::newRow("camera the list does not know") << 6 << 5;
}

void TestEditorRequests::estimateParams()
{
    QFETCH(int, hbId);
    // Both entries carry id 5 and differ in owner, so a lookup by id alone would pick the wrong
    // one for one of the rows.
    GlobalStore::GetSrcList()->UpdateCamList(CameraTest::Parse(R"({
        "cameras": [{"id": 5, "ownerHbId": 2, "camIdOnRecServer": 17, "isStatusUnrecognized": false}],
        "delcam": [{"id": 5, "ownerHbId": 4, "camIdOnRecServer": 23, "isStatusUnrecognized": false}]})"),
                                             true);
    QVERIFY(Reset());
    EditorFixture fixture;
    fixture.Edit().SetHbId(hbId);
    SpaceEstimater estimater(nullptr);
    QSignalSpy success(&estimater, &SpaceEstimater::SigEstimateSuccess);
    estimater.SetCameraEdit(&fixture.source);
    estimater.Estimate();
    QVERIFY(WaitFor([&] { return !success.isEmpty(); }));
    const QJsonArray requests = Requests(kVolEval, "CamVolEval");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(ServerOf(requests.first()), hbId);
    // camId is taken out and compared by itself, since it varies by row. The rest is compared as a
    // whole object, so a parameter too many fails the test as well as a missing one.
    QJsonObject sent = ParamsOf(requests.first());
    QTEST(sent.take("camId").toInt(), "camId");
    // The device joins the stored values "Axan" and "AX-100M", not the shown "Axan Systems" and
    // "AX 100M". RTSP comes from the capability's entry for H.264, the empty source path is
    // replaced by the default path text, and "5 (Highest)" is cut to "5". The values are strings
    // except camRtspProtocol, which is the number 2.
    const QJsonObject expected{{"camIP", "127.0.0.51"},
                               {"camPort", "8080"},
                               {"camDevice", "Axan AX-100M"},
                               {"camVideoType", "H.264"},
                               {"camStreamingType", "RTSP"},
                               {"camChannel", "2"},
                               {"camSourcePath", GetTextByKey("camera_camera_default_path")},
                               {"camUserName", "admin"},
                               {"camPassWord", "s3cret-pw"},
                               {"camFps", "20"},
                               {"camResolution", "640x360"},
                               {"camQuality", "5"},
                               {"camRtspProtocol", 2}};
    QCOMPARE(sent, expected);
    // Empties the shared camera list, so the mapping of id 5 does not reach later tests.
    CameraTest::InstallCameras("[]");
}

void TestEditorRequests::estimateReplies_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    // The estimate has to arrive as a string of digits. "12k" and the plain number 12428 both
    // fail, with an empty message because the call itself succeeded with result 0.
    QTest::newRow("estimate") << QJsonObject{{"result", 0}, {"evalValue", "12428"}} << true << QString();
    QTest::newRow("authorization") << QJsonObject{{"result", 6}} << false << GetTextByKey("camera_conn_test_err_auth");
    QTest::newRow("host") << QJsonObject{{"result", 4}} << false << GetTextByKey("camera_conn_test_err_host");
    QTest::newRow("stream") << QJsonObject{{"result", 15}} << false << GetTextByKey("camera_conn_test_err_stream");
    // A result without a text of its own falls back to the general connection error.
    QTest::newRow("unknown result") << QJsonObject{{"result", 9}} << false << GetTextByKey("camera_conn_test_error");
    QTest::newRow("estimate not a number") << QJsonObject{{"result", 0}, {"evalValue", "12k"}} << false << QString();
    QTest::newRow("estimate as a number") << QJsonObject{{"result", 0}, {"evalValue", 12428}} << false << QString();
    // The "error" key is a mark for the test body, which scripts a failed call instead of sending
    // this object as data.
    QTest::newRow("failed call") << QJsonObject{{"error", 400}} << false
                                 << GetErrorMsg(CameraTest::Parse(R"({"error": {"code": 400}})"));
}

void TestEditorRequests::estimateReplies()
{
    QFETCH(QJsonObject, data);
    QVERIFY(Reset());
    if (data.value("error").isDouble())
        QVERIFY(ScriptError(kVolEval, "CamVolEval", 400));
    else
        QVERIFY(ScriptData(kVolEval, "CamVolEval", data));
    EditorFixture fixture;
    SpaceEstimater estimater(nullptr);
    QSignalSpy success(&estimater, &SpaceEstimater::SigEstimateSuccess);
    QSignalSpy failed(&estimater, &SpaceEstimater::SigEstimateFailed);
    estimater.SetCameraEdit(&fixture.source);
    estimater.Estimate();
    // Waiting for either signal lets a wrong outcome fail at the comparison below instead of
    // running into the timeout.
    QVERIFY(WaitFor([&] { return !success.isEmpty() || !failed.isEmpty(); }));
    QTEST(!success.isEmpty(), "success");
    // The one successful row gives 12428 bytes per second, a little over 1 GB a day, which is
    // shown rounded up as 2.
    if (failed.isEmpty())
        QCOMPARE(estimater.GetSpaceUsageText(),
                 GetTextByKey("camera_volume_usage") + ": 2 (" + GetTextByKey("tq_common_size_gb") + ")");
    else
        QTEST(failed.first().at(0).toString(), "message");
}

void TestEditorRequests::spaceUsageText_data()
{
    QTest::addColumn<QString>("perSecond");
    QTest::addColumn<QString>("perDay");
    // The rate is in bytes per second and the text shows whole GB per day, rounded up: rate *
    // 86400 / 1073741824. Zero stays 0, while 1 makes 86400 bytes a day and already shows 1.
    QTest::newRow("0") << "0"
                       << "0";
    QTest::newRow("1 rounds up") << "1"
                                 << "1";
    // 12427 * 86400 = 1073692800, just below the 1073741824 bytes of one GB, so 1 is shown.
    QTest::newRow("just under 1 GB") << "12427"
                                     << "1";
    // 12428 * 86400 = 1073779200, just above one GB, so the result goes up to 2.
    QTest::newRow("just over 1 GB") << "12428"
                                    << "2";
    // 2000000000 * 86400 does not fit in 32 bits, so this row fails if the product is computed in
    // an int. The quotient is about 160932.5, shown as 160933.
    QTest::newRow("large") << "2000000000"
                           << "160933";
}

void TestEditorRequests::spaceUsageText()
{
    QFETCH(QString, perSecond);
    QFETCH(QString, perDay);
    // The reply is handed straight to the callback, so this test needs neither the server nor an
    // editor.
    SpaceEstimater estimater(nullptr);
    Json::Value data(Json::objectValue);
    data["result"] = 0;
    data["evalValue"] = perSecond.toStdString();
    estimater.CamVolEstimateCallback(true, data);
    QCOMPARE(estimater.GetSpaceUsageText(),
             QStringLiteral("%1: %2 (%3)")
                 .arg(GetTextByKey("camera_volume_usage"), perDay, GetTextByKey("tq_common_size_gb")));
}

void TestEditorRequests::aNewEstimateCancelsTheOld()
{
    QVERIFY(Reset());
    // With a count of 1 the script serves the first request only; the second gets the server's
    // usual, undelayed reply. The values 99999 and 12428 tell the two apart.
    QVERIFY(CameraTest::Server().Script(
        {{"api", kVolEval},
         {"method", "CamVolEval"},
         {"delay_ms", 400},
         {"count", 1},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"result", 0}, {"evalValue", "99999"}}}}}}));
    EditorFixture fixture;
    SpaceEstimater estimater(nullptr);
    QSignalSpy success(&estimater, &SpaceEstimater::SigEstimateSuccess);
    estimater.SetCameraEdit(&fixture.source);
    estimater.Estimate();
    // The first request must have reached the server before the second starts. Otherwise the
    // second could use up the delayed script, and the test would no longer show a late reply.
    QVERIFY(WaitFor([] { return Requests(kVolEval, "CamVolEval").size() == 1; }));
    estimater.Estimate();
    QVERIFY(WaitFor([&] { return !success.isEmpty(); }));
    // 700 ms is longer than the 400 ms delay, so the old reply has time to arrive and be wrongly
    // counted.
    CameraTest::Settle(700);
    QCOMPARE(success.size(), 1);
    // The newer settings' estimate stands (the route's 12428 B/s), not the late one.
    QCOMPARE(estimater.GetSpaceUsage(), 12428);
}

void TestEditorRequests::cardCheckReplies_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("color");
    const QString ready = GetTextByKey("edge_storage_sd_card_ready");
    const QString gb = GetTextByKey("tq_common_size_gb");
    const QString noCard = GetTextByKey("edge_storage_sd_card_no_card");
    // Sizes come in KB and are shown in GB with one decimal: 31116288 / 1048576 is about 29.67,
    // shown as 29.7, and 1048576 / 1048576 is 1.0. Used space stands before the total.
    QTest::newRow("ready") << QJsonObject{{"status", 0}, {"size", 31116288}, {"usedSize", 1048576}}
                           << QStringLiteral("%1: 1.0 / 29.7 (%2)").arg(ready, gb) << "#0079BC";
    // Missing sizes count as 0, and in the next row a missing status counts as 0 too, which means
    // ready.
    QTest::newRow("ready without sizes") << QJsonObject{{"status", 0}}
                                         << QStringLiteral("%1: 0.0 / 0.0 (%2)").arg(ready, gb) << "#0079BC";
    QTest::newRow("no status") << QJsonObject{{"size", 1048576}} << QStringLiteral("%1: 0.0 / 1.0 (%2)").arg(ready, gb)
                               << "#0079BC";
    // Any size in the reply is ignored here: the status decides, and the message carries no
    // numbers. A failed call looks the same to the page.
    QTest::newRow("no card") << QJsonObject{{"status", 1}, {"size", 31116288}} << noCard << "#FA4B4B";
    QTest::newRow("failed call") << QJsonObject{{"error", 400}} << noCard << "#FA4B4B";
}

void TestEditorRequests::cardCheckReplies()
{
    QFETCH(QJsonObject, data);
    QVERIFY(Reset());
    if (data.value("error").isDouble())
        QVERIFY(ScriptError(kWizard, "CheckSDCardSize", 400));
    else
        QVERIFY(ScriptData(kWizard, "CheckSDCardSize", data));
    EditorFixture fixture;
    CheckStorage check(nullptr);
    QSignalSpy done(&check, &CheckStorage::SigCheckDone);
    check.SetCameraEdit(&fixture.source);
    check.Check();
    QVERIFY(WaitFor([&] { return !done.isEmpty(); }));
    // The signal's first argument is the message and its second the colour, blue for a ready card
    // and red otherwise.
    QTEST(done.first().at(0).toString(), "message");
    QTEST(done.first().at(1).toString(), "color");
}

void TestEditorRequests::formatReplies_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("formatted") << QJsonObject{{"result", 0}} << GetTextByKey("edge_storage_format_successfully");
    // A successful call without a result reads as result 0, so it counts as formatted.
    QTest::newRow("no result") << QJsonObject{} << GetTextByKey("edge_storage_format_successfully");
    QTest::newRow("no card") << QJsonObject{{"result", -1}} << GetTextByKey("edge_storage_sd_card_no_card");
    QTest::newRow("busy") << QJsonObject{{"result", 2}} << GetTextByKey("edge_storage_format_busy");
    // Only -1 and 2 have their own failure texts; 3 stands for the other results, which share the
    // general text with a failed call.
    QTest::newRow("other result") << QJsonObject{{"result", 3}} << GetTextByKey("edge_storage_format_fail");
    QTest::newRow("failed call") << QJsonObject{{"error", 400}} << GetTextByKey("edge_storage_format_fail");
}

void TestEditorRequests::formatReplies()
{
    QFETCH(QJsonObject, data);
    QVERIFY(Reset());
    if (data.value("error").isDouble())
        QVERIFY(ScriptError(kWizard, "FormatSDCard", 400));
    else
        QVERIFY(ScriptData(kWizard, "FormatSDCard", data));
    EditorFixture fixture;
    FormatStorage format(nullptr);
    QSignalSpy done(&format, &FormatStorage::SigFormatDone);
    format.SetCameraEdit(&fixture.source);
    format.Format();
    // The signal comes for failures as well as successes, so one wait serves all rows.
    QVERIFY(WaitFor([&] { return !done.isEmpty(); }));
    QTEST(done.first().at(0).toString(), "message");
}

void TestEditorRequests::cardRequestParams_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("formatServer");
    QTest::addColumn<int>("formatCamId");
    // The owner is the recording server stored in the camera's info. Format goes to that server
    // with the server's own camera id, so 5 becomes 17 on server 2.
    QTest::newRow("edit, recording server") << int(CamSaveSource::MODE_EDIT) << 2 << 2 << 17;
    QTest::newRow("edit, logged-in server") << int(CamSaveSource::MODE_EDIT) << 0 << 0 << 5;
    // In add mode the owner is ignored even though it is 2, and the format goes to the logged-in
    // server with id 5. Batch add, in the next row, follows the owner as edit does.
    QTest::newRow("add") << int(CamSaveSource::MODE_ADD) << 2 << 0 << 5;
    QTest::newRow("batch add, recording server") << int(CamSaveSource::MODE_BATCH_ADD) << 2 << 2 << 17;
}

void TestEditorRequests::cardRequestParams()
{
    QFETCH(int, mode);
    QFETCH(int, owner);
    // The shared list supplies the mapping from id 5 to 17, while the owner itself comes from the
    // fixture's camInfo, filled below. Both are needed for the translated id.
    CameraTest::InstallCameras(R"([{"id": 5, "ownerHbId": 2, "camIdOnRecServer": 17, "isStatusUnrecognized": false}])");
    QVERIFY(Reset());
    EditorFixture fixture(mode);
    fixture.camInfo.ParseJsonData(
        CameraTest::Parse(QStringLiteral(R"({"cameras": [{"id": 5, "ownerHbId": %1}]})").arg(owner).toUtf8()));
    FormatStorage format(nullptr);
    CheckStorage check(nullptr);
    QSignalSpy formatted(&format, &FormatStorage::SigFormatDone);
    QSignalSpy checked(&check, &CheckStorage::SigCheckDone);
    format.SetCameraEdit(&fixture.source);
    check.SetCameraEdit(&fixture.source);
    format.Format();
    check.Check();
    // Both requests run at the same time and may finish in either order, so the logs are read only
    // after both signals.
    QVERIFY(WaitFor([&] { return !formatted.isEmpty() && !checked.isEmpty(); }));
    // The fields both card requests share. Vendor and model are the stored values and stay
    // separate here, unlike the estimate's joined camDevice.
    const QJsonObject connection{{"host", "127.0.0.51"}, {"port", "8080"},     {"user", "admin"}, {"pass", "s3cret-pw"},
                                 {"vendor", "Axan"},     {"model", "AX-100M"}, {"ch", "2"}};
    const QJsonValue formatRecord = Requests(kWizard, "FormatSDCard").first();
    QTEST(ServerOf(formatRecord), "formatServer");
    QJsonObject sent = ParamsOf(formatRecord);
    QTEST(sent.take("camId").toInt(), "formatCamId");
    // The timeout is sent as a string, and by the format alone: the check's parameters below have
    // to match without it.
    QCOMPARE(sent.take("timeout"), QJsonValue("300"));
    QCOMPARE(sent, connection);
    // The check always asks the logged-in server with the editor's own id.
    const QJsonValue checkRecord = Requests(kWizard, "CheckSDCardSize").first();
    QCOMPARE(ServerOf(checkRecord), 0);
    sent = ParamsOf(checkRecord);
    // The id stays 5 in every row, even where the format used 17, since the logged-in server knows
    // the camera by that id.
    QCOMPARE(sent.take("camId").toInt(), 5);
    QCOMPARE(sent, connection);
    CameraTest::InstallCameras("[]");
}

void TestEditorRequests::cardRequestsWithoutAField()
{
    QVERIFY(Reset());
    EditorFixture fixture;
    fixture.Edit().Remove(AbstractCameraEdit::EDITOR_CHANNEL);
    FormatStorage format(nullptr);
    CheckStorage check(nullptr);
    QSignalSpy formatted(&format, &FormatStorage::SigFormatDone);
    QSignalSpy checked(&check, &CheckStorage::SigCheckDone);
    // Without an editor, and with one that lacks a field, the page still hears of the failure.
    format.Format();
    // Each object has no editor yet, so this first pair of calls fails for want of a source; the
    // second pair fails for want of the channel.
    check.Check();
    format.SetCameraEdit(&fixture.source);
    check.SetCameraEdit(&fixture.source);
    format.Format();
    check.Check();
    // Counted without running the event loop: both failures have to be signalled before Format and
    // Check return.
    QCOMPARE(formatted.size(), 2);
    QCOMPARE(checked.size(), 2);
    for (const QList<QVariant>& signal : formatted)
        QCOMPARE(signal.at(0).toString(), GetTextByKey("edge_storage_format_fail"));
    for (const QList<QVariant>& signal : checked)
        QCOMPARE(signal, (QList<QVariant>{GetTextByKey("edge_storage_sd_card_no_card"), "#FA4B4B"}));
    // Gives a request sent by mistake time to reach the server before the log is checked to be
    // empty.
    CameraTest::Settle(200);
    QCOMPARE(Requests(kWizard, "FormatSDCard").size() + Requests(kWizard, "CheckSDCardSize").size(), 0);
}

void TestEditorRequests::aNewCheckCancelsTheOld()
{
    QVERIFY(Reset());
    // The delayed reply reports status 1, no card, while the server's usual reply reports a ready
    // card, so the colour shows which one was used.
    QVERIFY(
        CameraTest::Server().Script({{"api", kWizard},
                                     {"method", "CheckSDCardSize"},
                                     {"delay_ms", 400},
                                     {"count", 1},
                                     {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"status", 1}}}}}}));
    EditorFixture fixture;
    CheckStorage check(nullptr);
    QSignalSpy checked(&check, &CheckStorage::SigCheckDone);
    check.SetCameraEdit(&fixture.source);
    check.Check();
    // Makes sure the delayed script is used up by the first check before the second is sent.
    QVERIFY(WaitFor([] { return Requests(kWizard, "CheckSDCardSize").size() == 1; }));
    check.Check();
    QVERIFY(WaitFor([&] { return !checked.isEmpty(); }));
    // Outlasts the 400 ms delay, so a late first reply would show as a second signal.
    CameraTest::Settle(700);
    QCOMPARE(checked.size(), 1);
    // Blue means ready, which is the second check's reply; the cancelled one would have given the
    // red #FA4B4B.
    QCOMPARE(checked.first().at(1).toString(), QStringLiteral("#0079BC"));
}

void TestEditorRequests::noPasswordInTheLog()
{
    QVERIFY(Reset());
    // The capture has to exist before the requests start, and at this debug level, so that the
    // detailed request lines are in the text that is searched.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    EditorFixture fixture;
    SpaceEstimater estimater(nullptr);
    CheckStorage check(nullptr);
    FormatStorage format(nullptr);
    QSignalSpy estimated(&estimater, &SpaceEstimater::SigEstimateSuccess);
    QSignalSpy checked(&check, &CheckStorage::SigCheckDone);
    QSignalSpy formatted(&format, &FormatStorage::SigFormatDone);
    estimater.SetCameraEdit(&fixture.source);
    check.SetCameraEdit(&fixture.source);
    format.SetCameraEdit(&fixture.source);
    estimater.Estimate();
    check.Check();
    format.Format();
    // All three requests have to finish first, so that lines logged while handling the replies are
    // searched as well.
    QVERIFY(WaitFor([&] { return !estimated.isEmpty() && !checked.isEmpty() && !formatted.isEmpty(); }));
    // Shows that the capture works: with an empty log the password check below would pass without
    // testing anything.
    QVERIFY(log.Text().contains("Check storage webapi"));
    QVERIFY2(!log.Text().contains("s3cret-pw"), qPrintable(log.Text()));
}

// The class is defined in this source file, so other code creates the test through this function.
// The object has no parent, and the caller takes ownership of it.
QObject* NewTestEditorRequests()
{
    return new TestEditorRequests;
}

#include "TestEditorRequests.moc"
