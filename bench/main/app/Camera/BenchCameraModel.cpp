// The camera data model's costs, each beside a reference measured in the same run:
//  1. a ruled selection on the rules fixture (a resolution change of stream 1) beside the
//     engine's own JSON.parse of the capability and JSON.stringify of the selection;
//     goal: p95 under 16 ms (one frame);
//  2. the settings copy of a loaded camera beside a plain jsoncpp walk of the same keys;
//     goal: at most 2x;
//  3. the handling of a 3,000-model preload reply (validation, the vendor and model lists,
//     the model-list source taking every pair) beside a plain parse of the reply; goal: the
//     parse plus the handling at most 2x the parse.
#include "BenchStats.h"
#include "BenchLogin.h"
#include "BenchTestServer.h"
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Rules/UlvoFakeExtEngine.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The source directory is a string literal set at build time and joined to the slash by the
// compiler, so the fixtures are found whatever the working directory is.
QString SourcePath(const char* relative)
{
    return QStringLiteral(ULVO_SOURCE_DIR "/") + QLatin1String(relative);
}

// A file that can't be opened gives an empty array, the same as an empty file; callers get no
// error.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An editor that shows one choice per field, as a camera editor would.
class BenchEditor : public QObject, public AbstractCameraEdit
{
public:
    // The widgets are made without a parent, so the map is their owner and they are deleted here.
    ~BenchEditor() override { qDeleteAll(m_widgets); }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    // This editor offers nothing but its field widgets; the command executor, vendor info and
    // capability info are null.
    CamEditCmdExecutor* GetCmdExecutor() override { return nullptr; }
    CameraVendorInfo* GetVendorInfo() override { return nullptr; }
    CameraCapInfo* GetCapInfo() override { return nullptr; }
    QWidget* GetEditor(int index, const QVariantList& arguments) override
    {
        // The first argument is taken as the stream number, and no argument means 0, the default
        // of Combo(). GetEditor(EDITOR_FPS, {2}) therefore finds the frame rate of stream 2, and
        // GetEditor(EDITOR_CHANNEL, {}) the field that belongs to no stream. An unknown pair gives
        // null.
        return m_widgets.value({index, arguments.isEmpty() ? 0 : arguments.first().toInt()});
    }
    void Combo(int index, const QString& value, int stmNo = 0)
    {
        auto* combo = new QComboBox;
        // The value is both the shown text and the item data, so it can be read either way. The
        // first item added to an empty combo box becomes the current one, so no selection call is
        // needed.
        combo->addItem(value, value);
        m_widgets.insert({index, stmNo}, combo);
    }
    void Line(int index, const QString& text, int stmNo) { m_widgets.insert({index, stmNo}, new QLineEdit(text)); }

private:
    // Keyed by field index and stream number. Each pair is meant to be set once: a second insert
    // would replace the pointer, and the destructor deletes just the widgets still in the map.
    QHash<QPair<int, int>, QWidget*> m_widgets;
};

// Gives one stream its full set of fields. The constant bitrate goes into both the combo box and
// the line edit, and the average bitrate stays empty since the control mode shown is "Constant".
void ShowStream(BenchEditor& edit, int stmNo, const char* reso, const char* fps, const char* cbr)
{
    edit.Combo(AbstractCameraEdit::EDITOR_RESOLUTION, reso, stmNo);
    edit.Combo(AbstractCameraEdit::EDITOR_FPS, fps, stmNo);
    edit.Combo(AbstractCameraEdit::EDITOR_BITRATE_CTRL, QStringLiteral("Constant"), stmNo);
    edit.Combo(AbstractCameraEdit::EDITOR_QUALITY, QStringLiteral("3"), stmNo);
    edit.Combo(AbstractCameraEdit::EDITOR_CBR_COMBO, cbr, stmNo);
    edit.Line(AbstractCameraEdit::EDITOR_CBR_EDIT, cbr, stmNo);
    edit.Line(AbstractCameraEdit::EDITOR_AVG_BITRATE_EDIT, QString(), stmNo);
}

void RuledSelection()
{
    const QString cap = QString::fromUtf8(ReadFile(SourcePath("tests/server/camcap/rules-cif.json")));
    // Declared before the selector that is given its address, so it is still alive when the
    // selector is destroyed.
    BenchEditor edit;
    edit.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringLiteral("H.264"));
    edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringLiteral("1"));
    edit.Combo(AbstractCameraEdit::EDITOR_TV_STANDARD, QStringLiteral("NTSC"));
    edit.Combo(AbstractCameraEdit::EDITOR_REC_STREAM, QStringLiteral("Stream 1"));
    edit.Combo(AbstractCameraEdit::EDITOR_LIVE_STREAM, QStringLiteral("Stream 2"));
    edit.Combo(AbstractCameraEdit::EDITOR_MOBILE_STREAM, QStringLiteral("Stream 3"));
    // The three streams differ in resolution, and the third in frame rate and bitrate too, so the
    // selection works on distinct values for each stream.
    ShowStream(edit, 1, "CIF", "25", "1024");
    ShowStream(edit, 2, "2CIF", "25", "1024");
    ShowStream(edit, 3, "QCIF", "15", "512");
    RbCameraSelector selector;
    selector.SetCameraEdit(&edit);
    UlvoFakeExtEngine* engine = selector.GetEngine();
    // The functions are looked up once, before the loop, so the reference times the calls and not
    // the lookup of their names.
    QJSValue parse = engine->evaluate(QStringLiteral("JSON.parse"));
    QJSValue stringify = engine->evaluate(QStringLiteral("JSON.stringify"));
    // Passed as the "this" object of both calls, as it would be in a script that writes
    // JSON.parse(...).
    const QJSValue json = engine->evaluate(QStringLiteral("JSON"));
    std::vector<double> ours;
    std::vector<double> reference;
    const int runs = 300;
    // The first 20 rounds are a warm-up and are not recorded, which leaves 300 samples for each
    // side. The two are timed one after the other in every round, so slow phases of the machine
    // touch both.
    for (int i = 0; i < runs + 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        selector.GetRuledSelection(cap, RbCameraSelector::SEL_RESOLUTION, 1);
        const double ms = timer.nsecsElapsed() / 1e6;
        // A selection that did not become ready would give a meaningless time, so the whole
        // measurement ends without a result. The test stands after the time is read and is not
        // counted.
        if (!selector.IsSelectionReady()) {
            std::printf("ruled selection: the run failed\n");
            return;
        }
        timer.restart();
        // Parses the same capability text the selector was given and writes the parsed object back
        // to text, all within the engine, with no rules applied.
        const QJSValue parsed = parse.callWithInstance(json, {QJSValue(cap)});
        stringify.callWithInstance(json, {parsed});
        const double referenceMs = timer.nsecsElapsed() / 1e6;
        if (i >= 20) {
            ours.push_back(ms);
            reference.push_back(referenceMs);
        }
    }
    const double p95 = Percentile(ours, 0.95);
    const double referenceP95 = Percentile(reference, 0.95);
    std::printf("ruled selection (rules fixture, resolution change), %d runs:\n", runs);
    std::printf("  ours       p50 %.3f ms  p95 %.3f ms\n", Median(ours), p95);
    std::printf("  reference  p50 %.3f ms  p95 %.3f ms  (the engine's JSON.parse of the input and JSON.stringify)\n",
                Median(reference), referenceP95);
    // The verdict rests on the absolute p95 of the selection, as 16 ms is about one frame at 60
    // Hz. The ratio to the reference is printed for information and decides nothing.
    std::printf("  ratio      %.1fx at p95; goal p95 under 16 ms: %s\n", p95 / referenceP95,
                p95 < 16 ? "met" : "missed");
}

// The keys of the settings copy and where the camera keeps them: the plain walk copies them.
struct CopiedKey
{
    // The name under which the value is written in the copy.
    const char* out;
    // True when the value is read from the camera's "detailInfo" object, false when it lies in the
    // camera object itself.
    bool detail;
    // The name in the camera record, which may differ from the saved one: "camIP" is read from
    // "host", and "camRecStoragePath" from "camRecSharePath" in the detail object.
    const char* in;
};

// PlainWalk() goes through this table, and the key count in the report is taken from its size. A
// key that FillCopyParams() gains or loses has to be matched here, or the two sides no longer do
// comparable work.
const CopiedKey kCopied[] = {{"camIP", false, "host"},
                             {"camPort", false, "port"},
                             {"camVendor", false, "vendor"},
                             {"camModel", false, "model"},
                             {"camMountType", false, "camMountType"},
                             {"camChannel", false, "channel_id"},
                             {"camTvStandard", true, "camTvStandard"},
                             {"camUserName", true, "camUserName"},
                             {"camFirmware", false, "firmware"},
                             {"camVideoType", true, "camVideoType"},
                             {"camAudioType", true, "camAudioType"},
                             {"camFov", false, "camFov"},
                             {"uiStmNoList", false, "uiStmNoList"},
                             {"camRecStreamNo", true, "camRecStreamNo"},
                             {"camResolution", true, "camResolution"},
                             {"camFps", true, "camFps"},
                             {"camRecBitrateCtrl", true, "camRecBitrateCtrl"},
                             {"camRecCbrBitrate", true, "camRecCbrBitrate"},
                             {"camQuality", true, "camQuality"},
                             {"camRecSmartBitrateCtrl", true, "camRecSmartBitrateCtrl"},
                             {"camRecAvgBitrate", true, "camRecAvgBitrate"},
                             {"camLiveStreamNo", true, "camLiveStreamNo"},
                             {"camLiveResolution", true, "camLiveResolution"},
                             {"camLiveFps", true, "camLiveFps"},
                             {"camLiveBitrateCtrl", true, "camLiveBitrateCtrl"},
                             {"camLiveCbrBitrate", true, "camLiveCbrBitrate"},
                             {"camLiveQuality", true, "camLiveQuality"},
                             {"camLiveSmartBitrateCtrl", true, "camLiveSmartBitrateCtrl"},
                             {"camLiveAvgBitrate", true, "camLiveAvgBitrate"},
                             {"camMobileStreamNo", true, "camMobileStreamNo"},
                             {"camMobileResolution", true, "camMobileResolution"},
                             {"camMobileFps", true, "camMobileFps"},
                             {"camMobileBitrateCtrl", true, "camMobileBitrateCtrl"},
                             {"camMobileCbrBitrate", true, "camMobileCbrBitrate"},
                             {"camMobileQuality", true, "camMobileQuality"},
                             {"camMobileSmartBitrateCtrl", true, "camMobileSmartBitrateCtrl"},
                             {"camMobileAvgBitrate", true, "camMobileAvgBitrate"},
                             {"camRtspProtocol", true, "camRtspProtocol"},
                             {"camRtspKeepAlive", true, "camRtspKeepAlive"},
                             {"camApplyCodecOptimization", true, "camApplyCodecOptimization"},
                             {"camCodecOptimization", true, "camCodecOptimization"},
                             {"camKeyFrameInterval", true, "camKeyFrameInterval"},
                             {"camDynamicGop", true, "camDynamicGop"},
                             {"camDynamicFps", true, "camDynamicFps"},
                             {"camRecTime", true, "camRecTime"},
                             {"camPreRecTime", true, "camPreRecTime"},
                             {"camPostRecTime", true, "camPostRecTime"},
                             {"camIsRotBySpace", true, "camIsRotBySpace"},
                             {"camRotBySpace", true, "camRotBySpace"},
                             {"camIsRotByDate", true, "camIsRotByDate"},
                             {"camRotByDate", true, "camRotByDate"},
                             {"camRecStoragePath", true, "camRecSharePath"},
                             {"profileSettingList", true, "profileSettingList"},
                             {"enableAdvCont", true, "enableAdvCont"},
                             {"advContTrigEvt", true, "advContTrigEvt"},
                             {"advContMinDuration", true, "advContMinDuration"},
                             {"camCustom2Detect", true, "custom2Detect"},
                             {"camCustom2DIDetect", true, "custom2DIDetect"},
                             {"camCustom1Detect", true, "custom1Detect"},
                             {"camCustom1DIDetect", true, "custom1DIDetect"},
                             {"camSchedule", true, "camSchedule"},
                             {"blDisableRec", false, "blDisableRec"},
                             {"blAudioDisableRec", false, "blAudioDisableRec"},
                             {"camRotOption", true, "camRotOption"},
                             {"blEnableExtDI", false, "blEnableExtDI"},
                             {"extDIDev", false, "extDIDev"},
                             {"extDIPorts", false, "extDIPorts"},
                             {"camLiveMode", false, "camLiveMode"},
                             {"camMobileLiveMode", false, "camMobileLiveMode"},
                             {"enableAdvLive", false, "enableAdvLive"},
                             {"advLiveTrigAuto", false, "advLiveTrigAuto"},
                             {"advLiveTrigEvt", false, "advLiveTrigEvt"},
                             {"advLiveTrigSingle", false, "advLiveTrigSingle"},
                             {"advLiveMinDuration", false, "advLiveMinDuration"},
                             {"door_lock", false, "door_lock"},
                             {"doorbell", false, "doorbell"},
                             {"rex_button", false, "rex_button"},
                             {"acs_duration", false, "acs_duration"},
                             {"enable_calling_notify", false, "enable_calling_notify"},
                             {"camParamChkList", false, "param_chklist"},
                             {"time_server", false, "time_server"},
                             {"osd_status", false, "osd_status"},
                             {"osd_position", false, "osd_position"},
                             {"osd_format", false, "osd_format"},
                             {"exposure_mode", false, "exposure_mode"},
                             {"exposure_control", false, "exposure_control"},
                             {"daybegin", false, "daybegin"},
                             {"dayend", false, "dayend"},
                             {"video_mirror", false, "video_mirror"},
                             {"video_flip", false, "video_flip"},
                             {"video_rotation", false, "video_rotation"},
                             {"restart_day", false, "restart_day"},
                             {"period_sync_time_hour", false, "period_sync_time_hour"},
                             {"last_restart_time", false, "last_restart_time"},
                             {"last_sync_time", false, "last_sync_time"},
                             {"volume", false, "volume"},
                             {"mute", false, "mute"},
                             {"edgeStgEnabled", true, "edgeStgEnabled"},
                             {"edgeStgRetrieveAction", true, "edgeStgRetrieveAction"},
                             {"edgeStgRecMode", true, "edgeStgRecMode"},
                             {"edgeStgRecDays", true, "edgeStgRecDays"},
                             {"edgeStgRecStartTime", true, "edgeStgRecStartTime"},
                             {"edgeStgRecStopTime", true, "edgeStgRecStopTime"},
                             {"edgeStgDownloadSch", true, "edgeStgDownloadSch"}};

// The reference: every key read with a kind test and written under its save name.
void PlainWalk(const Json::Value& camera, Json::Value& out)
{
    // The record is const, so looking up a missing key gives a null value and inserts nothing. A
    // record without "detailInfo" thus yields null for each detail key.
    const Json::Value& detail = camera["detailInfo"];
    for (const CopiedKey& key : kCopied) {
        const Json::Value& from = key.detail ? detail : camera;
        const Json::Value& value = from[key.in];
        // Null values and objects are left out, so a key the camera lacks does not appear in the
        // copy. isIntegral() also accepts a real number without a fraction: 5.0 is copied, 2.5 is
        // not.
        if (value.isString() || value.isIntegral() || value.isBool() || value.isArray())
            out[key.out] = value;
    }
}

// Runs the event loop on this thread until the condition holds or the time is up, since network
// replies and signals are delivered here and a plain sleep would hold them back. The condition is
// tested once more at the end, so one that becomes true during the last pass still counts as
// success.
bool Wait(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void SettingsCopy(BenchTestServer& server)
{
    // The one record feeds both sides: parsed by jsoncpp for the plain walk, and sent to the test
    // server, from which CamInfo loads it.
    const QByteArray record = ReadFile(SourcePath("tests/main/app/Camera/golden/camera-record.json"));
    Json::Value camera;
    Parse(record.toStdString(), camera, false);
    const QJsonArray cameras{QJsonDocument::fromJson(record).object()};
    // The server has to hold the camera before Refresh() asks for it, so a refusal ends this part.
    if (!server.Control(QStringLiteral("camera-model"), QJsonObject{{"cameras", cameras}})) {
        std::printf("settings copy: the test server did not take the camera\n");
        return;
    }
    CamInfo info(nullptr, 0);
    bool loaded = false;
    // Connected before Refresh() so that the signal can't be missed. A failed refresh leaves the
    // flag false, and the wait then goes on until its 15 seconds are over.
    QObject::connect(&info, &CamInfo::SigCamInfoRefresh, [&](bool ok, const QString&) { loaded = ok; });
    info.SetCamId(7);
    info.Refresh(true);
    if (!Wait([&] { return loaded; }, 15000)) {
        std::printf("settings copy: the camera did not load\n");
        return;
    }
    // Rounds of each side in turn, so that the load of the machine falls on both alike.
    double ours = 1e300;
    // Both minimums start far above any real time, so the first round replaces them. After that
    // the best of the 15 rounds is kept, which filters out rounds disturbed by other load.
    double reference = 1e300;
    for (int round = 0; round < 15; ++round) {
        ours = std::min(ours, BestNsPerCall(1, 1000, [&] {
                            // A new value for each call, so the keys are inserted each time; a
                            // reused one would turn later calls into mere overwrites. The
                            // reference does the same.
                            Json::Value params;
                            info.FillCopyParams(params);
                        }));
        reference = std::min(reference, BestNsPerCall(1, 1000, [&] {
                                 Json::Value params(Json::objectValue);
                                 PlainWalk(camera, params);
                             }));
    }
    // The count comes from the table, so it stays right when keys are added. The times are in
    // nanoseconds and are divided by 1,000 for microseconds.
    std::printf("settings copy of one camera (%d keys):\n", int(sizeof kCopied / sizeof kCopied[0]));
    std::printf("  ours       %.1f us\n", ours / 1000);
    std::printf("  reference  %.1f us  (a plain jsoncpp walk of the same keys)\n", reference / 1000);
    std::printf("  ratio      %.2fx; goal at most 2x: %s\n", ours / reference,
                ours <= 2 * reference ? "met" : "missed");
}

// Makes the asynchronous request synchronous: a local event loop runs until the reply reports that
// it has finished. The error state is not looked at, so a failed request returns whatever body
// arrived, possibly nothing.
QByteArray Post(int port, const QByteArray& body)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/webapi/entry.cgi").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = nam.post(request, body);
    QEventLoop loop;
    // Connected before exec(), which would otherwise have nothing to end it.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The body is copied out while the reply still exists; the reply belongs to the network
    // manager, which is destroyed when the function returns.
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return data;
}

void ModelPreload(BenchTestServer& server)
{
    // Sets the number of models in the server's reply, so it has to come before the request below.
    if (!server.Control(QStringLiteral("camera-model"), QJsonObject{{"models", 3000}})) {
        std::printf("preload: the test server did not take the models\n");
        return;
    }
    // %22 is an encoded double quote: the API and method names are sent as quoted strings, the
    // version as a bare number.
    const QByteArray body =
        Post(server.Port(), "api=%22ULVO.Tarnwatch.Preload%22&method=%22CamModelCapPreload%22&version=1");
    // Fetched and converted once, outside the timing, so neither the network nor the conversion
    // counts for either side.
    const std::string text = body.toStdString();
    Json::Value reply;
    Parse(text, reply, false);
    // Counted in the reply itself, so the report shows how many models were really handled and not
    // how many were asked for.
    const int models = int(reply["data"]["cameraModel"].size());
    double reference = 1e300;
    double ours = 1e300;
    // The sides take turns here as well, and the best of seven rounds is kept for each.
    for (int round = 0; round < 7; ++round) {
        reference = std::min(reference, BestNsPerCall(1, 2, [&] {
                                 Json::Value parsed;
                                 Parse(text, parsed, false);
                             }));
        ours = std::min(ours, BestNsPerCall(1, 2, [&] {
                            Json::Value parsed;
                            // The parse is repeated on this side, so the goal leaves the handling
                            // as much time as the parse takes: with a parse of 20 ms, the total
                            // may reach 40 ms.
                            Parse(text, parsed, false);
                            // New objects for each call, so no list from an earlier call is
                            // reused; building and destroying them is part of the measured time.
                            CameraVendorInfo vendors;
                            vendors.PreloadCallback(true, parsed["data"]);
                            UpnpCapInfo source(nullptr);
                            // Must follow PreloadCallback(), which hands the reply to the vendor
                            // object that this source then reads.
                            source.PreloadCap(vendors);
                        }));
    }
    std::printf("preload reply of %d models (%d KB):\n", models, int(body.size() / 1024));
    std::printf("  ours       %.2f ms  (parse, validation, vendor and model lists, the source taking every pair)\n",
                ours / 1e6);
    std::printf("  reference  %.2f ms  (a plain parse of the reply)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal at most 2x: %s\n", ours / reference,
                ours <= 2 * reference ? "met" : "missed");
}
} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is built, as Qt chooses its platform plugin
    // there. With "offscreen" the benchmark runs on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitTextKeyTable();
    RegisterJsonMetaTypes();
    // Display texts come from the installed language, as in the client.
    InitTranslationResources();
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);
    // Needs neither server nor login, so it comes first and its result is printed even if the
    // login below fails.
    RuledSelection();
    BenchTestServer server;
    // A result of 0 ends the program with exit code 1, as the two remaining measurements need the
    // logged-in session.
    if (StartBenchLogin(server) == 0)
        return 1;
    // Each of the two gives the shared server its own data first. A failure inside one is printed
    // but does not keep the next from running, and the exit code stays 0.
    SettingsCopy(server);
    ModelPreload(server);
    return 0;
}
