// Feeds arbitrary capability, camera and vendor-list objects to every edit command family
// (the device and video fields on their real widget classes, and the event fields of the
// schedule and live-view tabs, which read the camera's applications; the other tabs'
// indexes have no widget, which their commands refuse) and runs their Clear, Load, Select,
// Enable and Show steps, for every editor kind and data source the input names: each command
// logs and returns, and nothing crashes or loops. Input: {"cap": {...}, "camera": {...},
// "vendors": {"cameraModel": [...], "camCap": [...]}, "kind": n, "source": n}.
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Fields/AdvLiveEventModeField.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/Pages/LiveviewEdit.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <cstdint>

namespace {
// A capability source holding the fuzzed cap as its current one.
class FuzzCapInfo : public CameraCapInfo
{
public:
    // The base gets a null pointer, and the cap arrives through reply instead. Parsing waits for
    // the constructor body because reply exists by then and virtual calls reach the overrides
    // below; from the base constructor neither would hold.
    explicit FuzzCapInfo(const Json::Value& cap) : CameraCapInfo(nullptr)
    {
        // Indexing the null reply turns it into an object, and append turns the new member into an
        // array. A cap of {"a": 1} gives {"camCap": [{"a": 1}]}; an input without a cap gives an
        // array holding one null.
        reply["camCap"].append(cap);
        ParseCapInfo();
    }
    // The cap is in hand once the constructor ends, so this and the next method answer true at
    // once, and both LoadParams overloads are empty: there is nothing to wait for or to request.
    bool IsJsonFetched() override { return true; }
    bool IsDataReady() override { return true; }
    int GetCapType() const override { return CAM_CAP_TYPE_MODEL_LIST; }
    QString GetCapMethod() const override { return QStringLiteral("CamCap"); }
    void LoadParams() override {}
    void LoadParams(const CapRefreshParams&) override {}
    bool CheckParams() override { return true; }
    // Looks the cap up in reply on each call, so a value stored by SetCapJson counts from the next
    // call on.
    const Json::Value& GetCurrentCameraCap() override { return CameraCapOfReply(reply); }
    // Hands out reply itself, not a copy, so a caller's change shows in the next
    // GetCurrentCameraCap.
    Json::Value& GetCapJson() override { return reply; }
    void SetCapJson(const Json::Value& value) override { reply = value; }

private:
    Json::Value reply;
};

// The device and video fields as the real tabs have them, four streams.
class FuzzEditor : public QObject, public AbstractCameraEdit
{
public:
    // Makes the widgets up front and files them under {index, stream}, the key GetEditor builds.
    // Inserting the same key twice would replace the entry, and the earlier widget would then stay
    // with m_host without the destructor here reaching it.
    FuzzEditor()
    {
        for (int index = EDITOR_NAME; index <= EDITOR_AVG_BITRATE_EDIT; ++index) {
            // These three indexes get no widget from this loop, so a lookup finds one only if it
            // is inserted separately.
            if (index == 15 || index == 16 || index == 18)
                continue;
            // Indexes below 22 run once with stream 0; from 22 on they run for streams 1 to 4.
            // Index 21 gives the single key {21, 0}, index 22 gives {22, 1} to {22, 4}. GetEditor
            // repeats the limit 22, so both places must change together.
            for (int stream = index >= 22 ? 1 : 0; stream <= (index >= 22 ? 4 : 0); ++stream)
                m_widgets.insert({index, stream}, Make(index));
        }
        // The fields whose options come from the camera's application list.
        m_widgets.insert({kScheduleEdgeBox, 0}, new QCheckBox(&m_host));
        m_widgets.insert({kScheduleRetrieve, 0}, new UlvoComboBox(&m_host));
        // The detection fields need their own class, not the plain combo box that Make falls back
        // to, which is why they are inserted by hand.
        m_widgets.insert({ScheduleEdit::INDEX_CUSTOM1_DETECT, 0}, new DetectionModeField(&m_host));
        m_widgets.insert({ScheduleEdit::INDEX_CUSTOM2_DETECT, 0}, new DetectionModeField(&m_host));
        m_widgets.insert({LiveviewEdit::INDEX_EVENTS, 0}, new AdvLiveEventModeField(&m_host));
        m_widgets.insert({LiveviewEdit::INDEX_ADV_PROFILE, 0}, new UlvoComboBox(&m_host));
    }
    // Deletes the widgets while m_host is still alive. A deleted child takes itself off its
    // parent's list, so m_host does not delete it a second time.
    ~FuzzEditor() override { qDeleteAll(m_widgets); }
    // Only a field from 22 to EDITOR_AVG_BITRATE_EDIT looks at options, where the first entry is
    // the stream and an empty list means stream 1. Index 22 with {3} looks up {22, 3}; index 5
    // with {3} looks up {5, 0}. A key that was not inserted, such as {22, 9}, gives null, which
    // callers must expect.
    QWidget* GetEditor(int index, const QVariantList& options) override
    {
        const bool streamField = index >= 22 && index <= EDITOR_AVG_BITRATE_EDIT;
        const int stream = streamField ? (options.isEmpty() ? 1 : options.first().toInt()) : 0;
        return m_widgets.value({index, stream});
    }
    void SetEditorVisible(int index, bool visible, const QVariantList& options) override
    {
        // An index without a widget is passed over, since GetEditor gives null for it.
        if (QWidget* widget = GetEditor(index, options))
            widget->setVisible(visible);
    }
    CamEditCmdExecutor* GetCmdExecutor() override
    {
        // Made on the first call and kept, so both rounds of an input share one executor, and the
        // first round's commands have to be cleared from it.
        if (!m_executor)
            m_executor = new CamEditCmdExecutor(this);
        return m_executor;
    }
    CameraVendorInfo* GetVendorInfo() override { return vendorInfo; }
    CameraCapInfo* GetCapInfo() override { return capInfo; }
    CamInfo* GetCamInfo() const override { return camInfo; }

    // Borrowed pointers, null until the entry function sets them, which it must do before commands
    // run. The objects are locals declared after the editor and so are destroyed before it; the
    // destructor must not use them.
    CameraVendorInfo* vendorInfo = nullptr;
    CameraCapInfo* capInfo = nullptr;
    CamInfo* camInfo = nullptr;

private:
    // The schedule tab's edge storage box and retrieve mode, which decide its legend.
    static constexpr int kScheduleEdgeBox = 34;
    static constexpr int kScheduleRetrieve = 39;

    // Picks the widget class by index. The caller files the result, and m_host is its parent in
    // every branch.
    QWidget* Make(int index)
    {
        if (index == EDITOR_TEST_CONNECTION)
            return new UlvoTestConnWidget(&m_host);
        // A plain widget stands in for this index, one for each of the four streams.
        if (index == 22)
            return new QWidget(&m_host);
        switch (index) {
        case EDITOR_NAME:
            return new UlvoLineEdit(&m_host, 1, true, -1, false);
        case EDITOR_HOST:
            return new UlvoLineEdit(&m_host, 5, true, -1, false);
        case EDITOR_PORT:
            return new UlvoLineEdit(&m_host, 6, true, -1, false);
        case EDITOR_SOURCE_PATH:
        case EDITOR_USER:
        case EDITOR_PASSWORD:
            return new UlvoLineEdit(&m_host);
        case EDITOR_CBR_EDIT:
        case EDITOR_SMART_BITRATE_EDIT:
        case EDITOR_AVG_BITRATE_EDIT:
            return new UlvoLineEdit(&m_host, 7, true, -1, false);
        // An index not named above gets a combo box, so a new text field needs its own case here
        // or its commands will meet the wrong class.
        default:
            return new UlvoComboBox(&m_host);
        }
    }

    // Parent of the widgets, and nothing here shows it. With a hidden parent, setVisible(true)
    // only marks a child as wanted; a widget without a parent would open as a window of its own.
    QWidget m_host;
    // Keyed by index and stream, where stream is 0 for fields that exist once.
    QHash<QPair<int, int>, QWidget*> m_widgets;
    CamEditCmdExecutor* m_executor = nullptr;
};

// Commands are queued in this order. Within a family Clear comes before Load and Load before
// Select, so a selection is made on options already loaded. A command takes part only if its name
// is listed here, and a name for which the factory returns null is skipped silently.
const char* const kCommands[] = {"CmdNameClear",
                                 "CmdNameSelect",
                                 "CmdNameComplete",
                                 "CmdIpClear",
                                 "CmdIpSelect",
                                 "CmdPortClear",
                                 "CmdPortSelect",
                                 "CmdVendorClear",
                                 "CmdVendorLoad",
                                 "CmdVendorSelect",
                                 "CmdModelClear",
                                 "CmdModelLoad",
                                 "CmdModelSelect",
                                 "CmdModelShow",
                                 "CmdFirmwareClear",
                                 "CmdFirmwareLoad",
                                 "CmdFirmwareSelect",
                                 "CmdFirmwareShow",
                                 "CmdSourcePathClear",
                                 "CmdSourcePathSelect",
                                 "CmdSourcePathShow",
                                 "CmdTvClear",
                                 "CmdTvLoad",
                                 "CmdTvSelect",
                                 "CmdTvShow",
                                 "CmdMountClear",
                                 "CmdMountLoad",
                                 "CmdMountSelect",
                                 "CmdMountShow",
                                 "CmdChannelClear",
                                 "CmdChannelLoad",
                                 "CmdChannelSelect",
                                 "CmdChannelShow",
                                 "CmdVideoClear",
                                 "CmdVideoLoad",
                                 "CmdVideoSelect",
                                 "CmdVideoReload",
                                 "CmdAudioClear",
                                 "CmdAudioLoad",
                                 "CmdAudioSelect",
                                 "CmdAudioShow",
                                 "CmdUserClear",
                                 "CmdUserSelect",
                                 "CmdPasswordClear",
                                 "CmdPasswordSelect",
                                 "CmdFovClear",
                                 "CmdFovLoad",
                                 "CmdFovSelect",
                                 "CmdFovShow",
                                 "CmdStmSetupClear",
                                 "CmdStmSetupLoad",
                                 "CmdStmSetupSelect",
                                 "CmdStmProfileClear",
                                 "CmdStmProfileLoad",
                                 "CmdStmProfileSelect",
                                 "CmdStmProfileEnable",
                                 "CmdStmProfileShow",
                                 "CmdSchedulePickerSelect",
                                 "CmdCustomSettingsShow",
                                 "CmdScheduleDetectionLoad",
                                 "CmdScheduleDetectionSelect",
                                 "CmdScheduleDigitalInputLoad",
                                 "CmdScheduleDigitalInputSelect",
                                 "CmdScheduleDigitalInputEnable",
                                 "CmdScheduleExtDIChanged",
                                 "CmdEdgeStorageClear",
                                 "CmdEdgeStorageLoad",
                                 "CmdEdgeStorageSelect",
                                 "CmdEdgeStorageEnable",
                                 "CmdEdgeStorageShow",
                                 "CmdRecordArchiveClear",
                                 "CmdRecordArchiveSelect",
                                 "CmdRecordArchiveEnable",
                                 "CmdRecordArchiveShow",
                                 "CmdRecordFolderEnable",
                                 "CmdRecordPrefixEnable",
                                 "CmdMulticastSelect",
                                 "CmdMulticastEnable",
                                 "CmdMulticastResync",
                                 "CmdMulticastShow",
                                 "CmdStreamSharePathSelect",
                                 "CmdRecStreamProfileClear",
                                 "CmdRecStreamProfileLoad",
                                 "CmdRecStreamProfileSelect",
                                 "CmdRecordIntervalClear",
                                 "CmdRecordIntervalLoad",
                                 "CmdRecordIntervalSelect",
                                 "CmdRecordIntervalReload",
                                 "CmdPrerecordTimeClear",
                                 "CmdPrerecordTimeLoad",
                                 "CmdPrerecordTimeSelect",
                                 "CmdPrerecordTimeReload",
                                 "CmdPrerecordTimeShow",
                                 "CmdPostrecordTimeClear",
                                 "CmdPostrecordTimeLoad",
                                 "CmdPostrecordTimeSelect",
                                 "CmdPostrecordTimeReload",
                                 "CmdPostrecordTimeShow",
                                 "CmdIOModuleLoad",
                                 "CmdIOModuleSelect",
                                 "CmdOsdClear",
                                 "CmdOsdLoad",
                                 "CmdOsdSelect",
                                 "CmdOsdEnable",
                                 "CmdForceRestartClear",
                                 "CmdForceRestartSelect",
                                 "CmdTimeSyncClear",
                                 "CmdTimeSyncLoad",
                                 "CmdTimeSyncSelect",
                                 "CmdTimeSyncEnable",
                                 "CmdTimeSyncShow",
                                 "CmdVideoOriClear",
                                 "CmdVideoOriLoad",
                                 "CmdVideoOriSelect",
                                 "CmdVideoOriEnable",
                                 "CmdExpoModeClear",
                                 "CmdExpoModeLoad",
                                 "CmdExpoModeSelect",
                                 "CmdExpoModeEnable",
                                 "CmdExpoModeShow",
                                 "CmdLiveviewSourceClear",
                                 "CmdLiveviewSourceLoad",
                                 "CmdLiveviewSourceSelect",
                                 "CmdAdvLiveviewLoad",
                                 "CmdAdvLiveviewSelect",
                                 "CmdRotateSettingSelect",
                                 "CmdRecordingSelect",
                                 "CmdRtspProtocolClear",
                                 "CmdRtspProtocolLoad",
                                 "CmdRtspProtocolSelect",
                                 "CmdRtspProtocolEnable",
                                 "CmdCodecOptimizationClear",
                                 "CmdCodecOptimizationLoad",
                                 "CmdCodecOptimizationSelect",
                                 "CmdCodecOptimizationShow",
                                 "CmdIntercomClear",
                                 "CmdIntercomLoad",
                                 "CmdIntercomSelect",
                                 "CmdIntercomEnable"};

int IntOf(const Json::Value& value, int fallback)
{
    return IntInRange(value, fallback);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // QApplication keeps references to argc and argv, so both must live as long as it does. It is
    // static because Qt allows one application object per process, and it must exist before the
    // first widget is made.
    static int argc = 1;
    static char name[] = "fuzz_edit_commands";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    Json::Value input;
    // Looking up a member by name throws on an array or a scalar, so those inputs stop here. In an
    // object a missing member simply reads as null.
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), input, false) != 0 || !input.isObject())
        return 0;
    FuzzEditor editor;
    FuzzCapInfo capInfo(input["cap"]);
    editor.capInfo = &capInfo;
    CameraVendorInfo vendorInfo;
    // Called directly with true, as for a request that succeeded, so the input's vendor lists go
    // through the reply handling without any request.
    vendorInfo.PreloadCallback(true, input["vendors"]);
    editor.vendorInfo = &vendorInfo;
    CamInfo camInfo(nullptr, CamInfo::MODE_EDITOR);
    camInfo.SetCamId(1);
    Json::Value cameras(Json::objectValue);
    // Wraps the one camera as a list reply, {"cameras": [camera]}, for ParseJsonData. An input
    // without a camera yields a list with a single null.
    cameras["cameras"].append(input["camera"]);
    camInfo.ParseJsonData(cameras);
    editor.camInfo = &camInfo;

    // The fallbacks let an input leave out kind and source. No check against the known constants
    // is made here, so commands may also meet numbers that name no editor kind or source.
    const int kind = IntOf(input["kind"], CamEditCmdParams::KIND_EDIT);
    const int source = IntOf(input["source"], CamEditCmdParams::SOURCE_CAM_INFO);
    CamEditCmdParams params;
    params.editorKind = kind;
    params.capSource = source;
    params.ruleSource = source;
    // A further top-level member beside those in the input format above. asString throws on an
    // array or object, so a vendor of another type, such as [1], becomes an empty text.
    params.vendor = QString::fromStdString(input["vendor"].isString() ? input["vendor"].asString() : std::string());
    // Twice: the second run meets the widgets the first one filled.
    for (int round = 0; round < 2; ++round) {
        editor.GetCmdExecutor()->SetParams(params);
        // The executor is shared by the rounds; clearing it keeps the first round's commands out
        // of the second.
        editor.ClearCmds();
        for (const char* command : kCommands) {
            // The first round creates commands for the input's source, the second for SOURCE_CAP.
            // The params keep the input's source both times, so in the second round the two can
            // differ.
            if (AbstractCamEditCmd* cmd = CreateCamEditCmd(command, round == 0 ? source : CamEditCmdParams::SOURCE_CAP))
                editor.AddCmd(cmd);
        }
        // Runs only after the whole list is queued, so a command can meet what the ones before it
        // left in the widgets.
        editor.ExecuteCmds();
    }
    // Delivers events the commands posted while the editor and its data objects are still alive;
    // events pending for an object are dropped when it is destroyed, and their handlers would go
    // untried.
    QCoreApplication::processEvents();
    return 0;
}
