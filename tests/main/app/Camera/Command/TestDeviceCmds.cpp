// The commands that fill the device tab's identity and login fields and the video and audio
// formats: what each combo offers, which item it selects from which source, what it commits
// as the revert point, what it shows, and what it logs (never a camera password).
#include "../CameraTestSupport.h"
#include "CmdTestSupport.h"
#include "UlvoTestLog.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

using namespace CmdTest;
using Edit = AbstractCameraEdit;
using Kind = CamEditCmdParams;

namespace {
// The vendor and model sets are kept apart so that a test can change the vendor between the two
// runs, as a user would.
const QStringList kVendorSet{"CmdVendorClear", "CmdVendorLoad", "CmdVendorSelect:%1"};
const QStringList kModelSet{"CmdModelClear", "CmdModelLoad", "CmdModelSelect:%1", "CmdModelShow"};

QStringList WithSource(const QStringList& commands, int source)
{
    QStringList out;
    // Commands without "%1" are queued as they stand and get source -1 from Run, so in these sets
    // only the select commands carry a source of their own.
    for (const QString& command : commands)
        out.append(command.contains(QLatin1String("%1")) ? command.arg(source) : command);
    return out;
}

// The order is mixed: Axan's models stand first and last, and the generic AXIS model sits between
// two plain ones. The expected lists therefore show that models are grouped by vendor and that the
// generic one is moved to the front.
const QStringList kModels{
    "Axan/Q1", "AXIS/P1", "AXIS/Generic_AXIS", "AXIS/P2", "ONVIF/Generic_ONVIF", "User/Define", "Axan/Virtual Camera"};
} // namespace

// Most tests are table driven: a row gives the capability, the stored camera and the data source,
// and QTEST compares a widget with the row's column of that name. In the rows, source 0 draws on
// defaults and the capability, and source 1 on the stored camera record.
class TestDeviceCmds : public QObject
{
    Q_OBJECT
private slots:
    void vendorAndModel_data();
    void vendorAndModel();
    void channel_data();
    void channel();
    void firmware_data();
    void firmware();
    void tvAndMount_data();
    void tvAndMount();
    void videoFormat_data();
    void videoFormat();
    void audio_data();
    void audio();
    void nameComplete_data();
    void nameComplete();
    void port_data();
    void port();
    void login_data();
    void login();
    void sourcePathShow_data();
    void sourcePathShow();
    void fovFromCamera();
    void editFillsEveryDeviceFieldWithoutLoggingThePassword();
};

void TestDeviceCmds::vendorAndModel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("stored"); // "vendor/model" of the camera record
    QTest::addColumn<QString>("pick");   // vendor key the user picks before the model set runs
    QTest::addColumn<QStringList>("vendors");
    QTest::addColumn<QString>("vendorText");
    // Checked only in rows without a pick, because the user's pick moves the combo after the
    // vendor commands have committed.
    QTest::addColumn<bool>("vendorCommitted");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<bool>("modelCommitted");
    QTest::addColumn<bool>("modelShown");
    QTest::addColumn<bool>("testEnabled");
    QTest::addColumn<QString>("log");
    // The ONVIF and hand-made entries come before the plain vendors. What is shown can differ from
    // the vendor key, so the label of "User" is taken from MapVendor and not written out.
    const QStringList all{"[ONVIF]", MapVendor("User"), "Axan", "AXIS"};
    // The vendor that add mode chooses becomes the revert point, but the model chosen with it does
    // not, hence true for the first and false for the second.
    QTest::newRow("add takes the ONVIF entry") << int(Kind::KIND_ADD) << 0 << ""
                                               << "" << all << "[ONVIF]" << true << QStringList{"[Generic_ONVIF]"}
                                               << "[Generic_ONVIF]" << false << true << true << "";
    // With "AXIS" picked, the bracketed generic model heads the list and is selected before P1 and
    // P2, but is not committed.
    QTest::newRow("add, generic model of another vendor")
        << int(Kind::KIND_ADD) << 0 << ""
        << "AXIS" << all << "AXIS" << false << QStringList{"[Generic_AXIS]", "P1", "P2"} << "[Generic_AXIS]" << false
        << true << true << "";
    QTest::newRow("edit takes and commits the stored pair")
        << int(Kind::KIND_EDIT) << 1 << "AXIS/P2"
        << "" << all << "AXIS" << true << QStringList{"[Generic_AXIS]", "P1", "P2"} << "P2" << true << true << true
        << "";
    // With no vendor selected there is nothing to list models for, so the model combo stays empty
    // but visible. Neither combo commits, so the primed revert point survives and both count as
    // not committed.
    QTest::newRow("stored vendor no longer listed") << int(Kind::KIND_EDIT) << 1 << "Gone/X"
                                                    << "" << all << "" << false << QStringList{} << "" << false << true
                                                    << true << "camera vendor 'Gone' not found in combobox";
    // The operator names the model on the network: none is taken for him.
    QTest::newRow("model filter: no probe, no hand-made, no generic, no model taken")
        << int(Kind::KIND_MODEL_FILTER) << 0 << ""
        << "AXIS" << QStringList{"Axan", "AXIS"} << "AXIS" << false << QStringList{"P1", "P2"} << "" << false << true
        << true << "";
    // The single model "Define" is still selected, so code that reads the combo finds a value, but
    // the combo is hidden.
    QTest::newRow("user-defined camera has no model")
        << int(Kind::KIND_ADD) << 0 << ""
        << "User" << all << MapVendor("User") << false << QStringList{"Define"} << "Define" << false << false << true
        << "";
    // Vendor and model load and commit like any stored pair; the model alone switches the test
    // button off.
    QTest::newRow("virtual camera cannot be tested")
        << int(Kind::KIND_EDIT) << 1 << "Axan/Virtual Camera"
        << "" << all << "Axan" << true << QStringList{"Q1", "Virtual Camera"} << "Virtual Camera" << true << true
        << false << "";
    // The vendor and model come from the run's parameters, which hold Axan and Q1. As in add mode,
    // the vendor is committed and the model is not.
    QTest::newRow("batch add takes the handed-over vendor")
        << int(Kind::KIND_BATCH_ADD) << 0 << ""
        << "" << all << "Axan" << true << QStringList{"Q1", "Virtual Camera"} << "Q1" << false << true << true << "";
}

void TestDeviceCmds::vendorAndModel()
{
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(QString, stored);
    QFETCH(QString, pick);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    edit.LoadVendorInfo(VendorReply(kModels));
    // Rows without a stored pair load no camera at all, so a command that read the record there
    // would have none to read.
    if (!stored.isEmpty())
        edit.LoadCamInfo(CameraWith(
            "edit-axan",
            QString(R"({"vendor": "%1", "model": "%2"})").arg(stored.section('/', 0, 0), stored.section('/', 1))));
    UlvoComboBox* vendor = edit.ComboAt(Edit::EDITOR_VENDOR);
    UlvoComboBox* model = edit.ComboAt(Edit::EDITOR_MODEL);
    // Primed before the first run: IsCommitted can then be true only if a command has committed
    // the current item itself.
    PrimeCommit(vendor);
    PrimeCommit(model);
    CamEditCmdParams params = Params(kind, source);
    // Set for every row, although only batch add should use them. The add row that ends on
    // "[ONVIF]" shows that another kind ignores them.
    params.vendor = QStringLiteral("Axan");
    params.model = QStringLiteral("Q1");
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    Run(edit, WithSource(kVendorSet, source), params);
    // The pick is looked up by vendor key, not by the shown text, since "User" is shown under
    // another label.
    if (!pick.isEmpty())
        vendor->setCurrentIndex(vendor->findData(pick));
    // A vendor the user picks brings that vendor's defaults.
    Run(edit, WithSource(kModelSet, pick.isEmpty() ? source : 0), params);
    QTEST(edit.Items(Edit::EDITOR_VENDOR), "vendors");
    QTEST(vendor->currentText(), "vendorText");
    // After a pick the combo stands away from its revert point by the test's own doing, so the
    // commit says nothing about the commands.
    if (pick.isEmpty())
        QTEST(IsCommitted(vendor), "vendorCommitted");
    QTEST(edit.Items(Edit::EDITOR_MODEL), "models");
    QTEST(model->currentText(), "modelText");
    QTEST(IsCommitted(model), "modelCommitted");
    QTEST(IsShown(model), "modelShown");
    QTEST(edit.GetEditor(Edit::EDITOR_TEST_CONNECTION)->isEnabled(), "testEnabled");
    QFETCH(QString, log);
    if (!log.isEmpty())
        QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
}

void TestDeviceCmds::channel_data()
{
    QTest::addColumn<QString>("cap");   // members replacing the fixture's
    QTest::addColumn<QString>("mount"); // mount combo text
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("previous"); // channel shown before the run ("": empty combo)
    QTest::addColumn<QString>("storedChannel");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("log");
    const QString three = R"("ChanlList": [{"channel": "1"}, {"channel": "2"}, {"channel": "3"}])";
    // Mount 0 allows channel 2 and refuses 3, so the ceiling offers 1 and 2. Mount 1 names only
    // channel 3, so the wall offers 1 and 3: a channel that is not named is left out. Channel 1 is
    // named by neither and is offered by both.
    const QString onlyTwoOnCeiling =
        three + R"(, "camMntTypeDispMode": {"0": {"2": true, "3": false}, "1": {"3": true}})";
    const QString ceiling = MapMountType(0);
    const QString wall = MapMountType(1);
    QTest::newRow("mount display mode narrows the channels") << onlyTwoOnCeiling << ceiling << 0 << ""
                                                             << "1" << QStringList{"1", "2"} << "1" << true << "";
    QTest::newRow("other mount, other channels") << onlyTwoOnCeiling << wall << 0 << ""
                                                 << "1" << QStringList{"1", "3"} << "1" << true << "";
    // The text matches no mount type, and the result is the same list as for mount 0, not an empty
    // or a full one.
    QTest::newRow("unknown mount text counts as ceiling") << onlyTwoOnCeiling << "Sideways" << 0 << ""
                                                          << "1" << QStringList{"1", "2"} << "1" << true << "";
    QTest::newRow("no display mode offers every channel") << three << ceiling << 0 << ""
                                                          << "1" << QStringList{"1", "2", "3"} << "1" << true << "";
    // The only channel is still selected, so its value can be read although the combo is hidden.
    QTest::newRow("a single channel hides the combo") << R"("ChanlList": [{"channel": "1"}])" << ceiling << 0 << ""
                                                      << "1" << QStringList{"1"} << "1" << false << "";
    // The stored channel is used because the combo was empty before the run; the next row has the
    // same stored channel but a filled combo.
    QTest::newRow("first fill takes the stored channel") << three << ceiling << 1 << ""
                                                         << "3" << QStringList{"1", "2", "3"} << "3" << true << "";
    // Channel 2 was shown before the run and is still offered, so it wins over the stored 3 even
    // though the source is the stored camera.
    QTest::newRow("mount change keeps the user's channel") << onlyTwoOnCeiling << ceiling << 1 << "2"
                                                           << "3" << QStringList{"1", "2"} << "2" << true << "";
    // Channel 3 was shown but the ceiling refuses it, so the first channel is taken and the loss
    // is logged.
    QTest::newRow("mount change drops the user's channel")
        << onlyTwoOnCeiling << ceiling << 1 << "3"
        << "3" << QStringList{"1", "2"} << "1" << true << "Orignal channel '3' is not in channel combo box";
}

void TestDeviceCmds::channel()
{
    QFETCH(QString, cap);
    QFETCH(QString, mount);
    QFETCH(int, source);
    QFETCH(QString, previous);
    QFETCH(QString, storedChannel);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    // The rows hold bare members without the outer braces, so that the channel list and the
    // display mode can be joined with a comma.
    edit.LoadCap(CapWith("h264-three-streams", "{" + cap + "}"));
    edit.LoadCamInfo(CameraWith("edit-vivex", QString(R"({"channel_id": "%1"})").arg(storedChannel)));
    // The channel commands read the mount from this combo and not from the stored camera, so it
    // has to be filled before the run.
    edit.Combo(Edit::EDITOR_MOUNT_TYPE, QStringList{mount});
    // Channels count from 1 and items from 0, so "2" selects item 1. An empty text leaves the
    // combo empty, which is the state of a first fill.
    if (!previous.isEmpty())
        edit.Combo(Edit::EDITOR_CHANNEL, QStringList{"1", "2", "3"}, previous.toInt() - 1);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_NOTICE);
    // Queued back to front. Run in this order, the clear would come last and leave the combo
    // empty, so the expected items also show that the batch is put in order before it runs.
    Run(edit, {"CmdChannelShow", "CmdChannelSelect", "CmdChannelLoad", "CmdChannelClear"},
        Params(Kind::KIND_EDIT, source));
    QTEST(edit.Items(Edit::EDITOR_CHANNEL), "items");
    QTEST(edit.ComboAt(Edit::EDITOR_CHANNEL)->currentText(), "current");
    QTEST(IsShown(edit.GetEditor(Edit::EDITOR_CHANNEL)), "shown");
    QFETCH(QString, log);
    if (!log.isEmpty())
        QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
}

void TestDeviceCmds::firmware_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<bool>("shown");
    // Two listed versions make three ranges: one below the first version, then one starting at
    // each version.
    const QStringList two{"< FW 1.0", ">= FW 1.0", ">= FW 2.0"};
    QTest::newRow("add takes the newest range")
        << R"(["1.0", "2.0"])" << int(Kind::KIND_ADD) << 0 << "" << two << ">= FW 2.0" << false << true;
    // The run's parameters hand over "1.0", which selects the range starting there and not the
    // newest one. Like the add default, it is not committed.
    QTest::newRow("batch add takes the handed-over firmware")
        << R"(["1.0", "2.0"])" << int(Kind::KIND_BATCH_ADD) << 0 << "" << two << ">= FW 1.0" << false << true;
    QTest::newRow("edit finds the stored firmware")
        << R"(["1.0", "2.0"])" << int(Kind::KIND_EDIT) << 1 << "2.0" << two << ">= FW 2.0" << true << true;
    // "1.5" is not a listed version, so a range for it is added at the end. The current item is
    // nevertheless the first range, and that one is the revert point.
    QTest::newRow("edit appends an unlisted stored firmware")
        << R"(["1.0", "2.0"])" << int(Kind::KIND_EDIT) << 1 << "1.5" << (two + QStringList{">= FW 1.5"}) << "< FW 1.0"
        << true << true;
    QTest::newRow("edit, empty stored firmware, first range")
        << R"(["1.0", "2.0"])" << int(Kind::KIND_EDIT) << 1 << "" << two << "< FW 1.0" << true << true;
    // With nothing listed and nothing stored, one "default_firmware" entry is put in and
    // committed, so the combo has a value, but it is hidden because there is nothing to choose.
    QTest::newRow("no firmware list, empty stored firmware")
        << "[]" << int(Kind::KIND_EDIT) << 1 << "" << QStringList{"default_firmware"} << "default_firmware" << true
        << false;
    // Add mode puts in no such entry: the combo stays empty and hidden. The "committed" value of
    // this row is not looked at.
    QTest::newRow("no firmware list in add mode")
        << "[]" << int(Kind::KIND_ADD) << 0 << "" << QStringList{} << "" << false << false;
}

void TestDeviceCmds::firmware()
{
    QFETCH(QString, list);
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(QString, stored);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    // The list is pasted in as JSON text, so the rows have to write it with brackets and quotes.
    edit.LoadCap(CapWith("h264-three-streams", QString(R"({"FirmwareList": %1})").arg(list)));
    edit.LoadCamInfo(CameraWith("edit-vivex", QString(R"({"firmware": "%1"})").arg(stored)));
    UlvoComboBox* combo = edit.ComboAt(Edit::EDITOR_FIRMWARE);
    PrimeCommit(combo);
    CamEditCmdParams params = Params(kind, source);
    params.firmware = QStringLiteral("1.0");
    Run(edit, {"CmdFirmwareClear", "CmdFirmwareLoad", "CmdFirmwareSelect", "CmdFirmwareShow"}, params);
    QTEST(edit.Items(Edit::EDITOR_FIRMWARE), "items");
    QTEST(combo->currentText(), "current");
    QFETCH(bool, committed);
    // An empty combo has no current item to compare with the revert point, so the commit is
    // checked only when something is listed.
    if (combo->count() > 0)
        QCOMPARE(IsCommitted(combo), committed);
    QTEST(IsShown(combo), "shown");
}

void TestDeviceCmds::tvAndMount_data()
{
    QTest::addColumn<QString>("cap");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("stored"); // top-level and detail members of the camera
    QTest::addColumn<QStringList>("tvItems");
    QTest::addColumn<QString>("tvCurrent");
    QTest::addColumn<bool>("tvShown");
    QTest::addColumn<QStringList>("mountItems");
    QTest::addColumn<QString>("mountCurrent");
    QTest::addColumn<bool>("mountShown");
    const QStringList tv{"NTSC", "PAL"};
    const QStringList ceilingFloor{MapMountType(0), MapMountType(2)};
    // The TV standard is neither filled nor shown, while the mount types are filled and selected
    // but hidden. Other commands can thus still read a mount from a camera that is not fisheye.
    QTest::newRow("no tv standard, not fisheye")
        << R"({"hasTvStd": false, "camMountTypeList": [0, 2], "stmFisheyeType": 0})" << 0 << "{}" << QStringList{} << ""
        << false << ceilingFloor << MapMountType(0) << false;
    QTest::newRow("add defaults on a fisheye camera")
        << R"({"hasTvStd": true, "camMountTypeList": [0, 2], "stmFisheyeType": 1})" << 0 << "{}" << tv << "NTSC" << true
        << ceilingFloor << MapMountType(0) << true;
    // The stored mount 2 selects the second item, as the list holds the values 0 and 2: it is
    // matched by mount type and not by position.
    QTest::newRow("stored PAL and floor") << R"({"hasTvStd": true, "camMountTypeList": [0, 2], "stmFisheyeType": 2})"
                                          << 1 << R"({"camMountType": 2, "detailInfo": {"camTvStandard": 2}})" << tv
                                          << "PAL" << true << ceilingFloor << MapMountType(2) << true;
    // Type 7 of the capability yields no item, so only two mounts are listed. Stored mount 1 and
    // TV standard 9 are not offered either: both combos stay visible with no current item, and no
    // default steps in.
    QTest::newRow("stored mount not offered")
        << R"({"hasTvStd": true, "camMountTypeList": [0, 2, 7], "stmFisheyeType": 1})" << 1
        << R"({"camMountType": 1, "detailInfo": {"camTvStandard": 9}})" << tv << "" << true << ceilingFloor << ""
        << true;
}

void TestDeviceCmds::tvAndMount()
{
    QFETCH(QString, cap);
    QFETCH(int, source);
    QFETCH(QString, stored);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    edit.LoadCap(CapWith("h264-three-streams", cap));
    Json::Value camera = CameraFixture("edit-vivex");
    // The fixture's own TV standard is taken out, so that a row which stores none really tests a
    // camera without one.
    camera["detailInfo"].removeMember("camTvStandard");
    const Json::Value extra = CameraTest::Parse(stored.toUtf8());
    // Copied member by member, because a merge of the row's "detailInfo" would replace the
    // fixture's whole object with the one member given.
    if (extra.isMember("camMountType"))
        camera["camMountType"] = extra["camMountType"];
    if (extra.isMember("detailInfo"))
        camera["detailInfo"]["camTvStandard"] = extra["detailInfo"]["camTvStandard"];
    edit.LoadCamInfo(camera);
    Run(edit,
        {"CmdTvClear", "CmdTvLoad", "CmdTvSelect", "CmdTvShow", "CmdMountClear", "CmdMountLoad", "CmdMountSelect",
         "CmdMountShow"},
        Params(source == 1 ? Kind::KIND_EDIT : Kind::KIND_ADD, source));
    QTEST(edit.Items(Edit::EDITOR_TV_STANDARD), "tvItems");
    QTEST(edit.ComboAt(Edit::EDITOR_TV_STANDARD)->currentText(), "tvCurrent");
    QTEST(IsShown(edit.GetEditor(Edit::EDITOR_TV_STANDARD)), "tvShown");
    QTEST(edit.Items(Edit::EDITOR_MOUNT_TYPE), "mountItems");
    QTEST(edit.ComboAt(Edit::EDITOR_MOUNT_TYPE)->currentText(), "mountCurrent");
    QTEST(IsShown(edit.GetEditor(Edit::EDITOR_MOUNT_TYPE)), "mountShown");
}

void TestDeviceCmds::videoFormat_data()
{
    QTest::addColumn<QString>("formats");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    // H.264 is listed second and still chosen, and so is MJPEG in the next row: the default
    // follows a fixed preference and not the order of the list.
    QTest::newRow("H.264 preferred") << R"(["MJPEG", "H.264"])" << 0 << "" << QStringList{"MJPEG", "H.264"} << "H.264";
    QTest::newRow("MJPEG before H.265") << R"(["H.265", "MJPEG"])" << 0 << "" << QStringList{"H.265", "MJPEG"}
                                        << "MJPEG";
    // Nothing is lost when the camera uses a format its capability does not list: it is added at
    // the end and selected, while an offered one is selected without a second entry.
    QTest::newRow("stored format appended")
        << R"(["H.264", "MJPEG"])" << 1 << "MPEG4" << QStringList{"H.264", "MJPEG", "MPEG4"} << "MPEG4";
    QTest::newRow("stored format offered")
        << R"(["H.264", "MJPEG"])" << 1 << "MJPEG" << QStringList{"H.264", "MJPEG"} << "MJPEG";
}

void TestDeviceCmds::videoFormat()
{
    QFETCH(QString, formats);
    QFETCH(int, source);
    QFETCH(QString, stored);
    FakeCameraEdit edit;
    edit.BuildVideoEditors(1);
    Json::Value cap = CameraTest::Cap("h264-three-streams");
    // The capability keeps each format as an object with a "vt" member, while the rows give plain
    // names, so the list is rebuilt here entry by entry.
    cap["videoCapList"] = Json::Value(Json::arrayValue);
    for (const Json::Value& format : CameraTest::Parse(formats.toUtf8())) {
        Json::Value entry(Json::objectValue);
        entry["vt"] = format;
        cap["videoCapList"].append(entry);
    }
    edit.LoadCap(cap);
    edit.LoadCamInfo(CameraWith("edit-vivex", "{}", QString(R"({"camVideoType": "%1"})").arg(stored)));
    // Again queued with the clear last, so the items survive only if the batch is put in order
    // first.
    Run(edit, {"CmdVideoSelect", "CmdVideoLoad", "CmdVideoClear"}, Params(Kind::KIND_EDIT, source));
    QTEST(edit.Items(Edit::EDITOR_VIDEO_TYPE), "items");
    QTEST(edit.ComboAt(Edit::EDITOR_VIDEO_TYPE)->currentText(), "current");
}

void TestDeviceCmds::audio_data()
{
    QTest::addColumn<QString>("cap");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("log");
    const QString off = MapAudioType(0);
    // 9 is 8 plus 1, which offers AAC and PCM; the disabling entry always heads the expected
    // lists. The single formats are numbered differently from the bits: "defAudio" 4 is AAC, whose
    // bit is 8.
    QTest::newRow("AAC and PCM, AAC by default") << R"({"audioCap": true, "AudioList": 9, "defAudio": 4})" << 0 << 0
                                                 << QStringList{off, "AAC", "PCM"} << "AAC" << true << "";
    // Bit 2 offers G711 only, while default 1 is PCM. The next offered format is chosen and not
    // the disabling entry, and the mismatch is logged.
    QTest::newRow("default not offered falls back along the preference")
        << R"({"audioCap": true, "AudioList": 2, "defAudio": 1})" << 0 << 0 << QStringList{off, "G711"} << "G711"
        << true << "Default audio format 'PCM' from cam info is not in audio combo box";
    QTest::newRow("nothing but disable is hidden")
        << R"({"audioCap": true, "AudioList": 0, "defAudio": 0})" << 0 << 0 << QStringList{off} << off << false << "";
    // G726 is still listed from "AudioList", but without audio capability the select step stops,
    // so the choice stays on the disabling entry and the combo is hidden.
    QTest::newRow("no audio at all") << R"({"audioCap": false, "AudioList": 4, "defAudio": 3})" << 0 << 0
                                     << QStringList{off, "G726"} << off << false
                                     << "No audio cap for this camera, abort";
    // Stored number 5 is AMR, which bit 8 does not cover, so it is added behind AAC and selected,
    // as with video formats.
    QTest::newRow("stored format not offered is appended")
        << R"({"audioCap": true, "AudioList": 8, "defAudio": 4})" << 1 << 5 << QStringList{off, "AAC", "AMR"} << "AMR"
        << true << "";
}

void TestDeviceCmds::audio()
{
    QFETCH(QString, cap);
    QFETCH(int, source);
    QFETCH(int, stored);
    FakeCameraEdit edit;
    edit.BuildVideoEditors(1);
    edit.LoadCap(CapWith("h264-three-streams", cap));
    edit.LoadCamInfo(CameraWith("edit-vivex", "{}", QString(R"({"camAudioType": %1})").arg(stored)));
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
    // Loading keeps source 0 in every row and only the selection follows the row's source: the
    // offered formats come from the capability even when the chosen one is stored.
    Run(edit, {"CmdAudioClear", "CmdAudioLoad:0", QString("CmdAudioSelect:%1").arg(source), "CmdAudioShow"},
        Params(Kind::KIND_EDIT, source));
    QTEST(edit.Items(Edit::EDITOR_AUDIO_TYPE), "items");
    QTEST(edit.ComboAt(Edit::EDITOR_AUDIO_TYPE)->currentText(), "current");
    QTEST(IsShown(edit.GetEditor(Edit::EDITOR_AUDIO_TYPE)), "shown");
    QFETCH(QString, log);
    if (!log.isEmpty())
        QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
}

void TestDeviceCmds::nameComplete_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");     // before the run
    QTest::addColumn<QString>("proposed"); // the last proposal ("": none)
    QTest::addColumn<QString>("result");
    // The keys are joined with " - ". The vendor and model test shows generic models in brackets;
    // the name must not take them over.
    QTest::newRow("empty name takes vendor and model keys") << "AXIS"
                                                            << "Generic_AXIS"
                                                            << ""
                                                            << ""
                                                            << "AXIS - Generic_AXIS";
    // The name still equals the last proposal, so the user has not touched it and it may follow
    // the new model. In the next row it differs from the proposal and is left alone.
    QTest::newRow("kept proposal follows the model") << "Axan"
                                                     << "Q2"
                                                     << "Axan - Q1"
                                                     << "Axan - Q1"
                                                     << "Axan - Q2";
    QTest::newRow("the user's own name stays") << "Axan"
                                               << "Q2"
                                               << "Gate"
                                               << "Axan - Q1"
                                               << "Gate";
    QTest::newRow("ONVIF whatever the model") << "ONVIF"
                                              << "Generic_ONVIF"
                                              << ""
                                              << ""
                                              << "ONVIF";
    QTest::newRow("hand-made camera") << "User"
                                      << "Define"
                                      << ""
                                      << "" << TranslateTextKey("camera_camera_model_u_define");
    // Both keys are empty, so only the separator remains. The command has to cope with combos that
    // have no current item.
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << " - ";
}

void TestDeviceCmds::nameComplete()
{
    QFETCH(QString, vendor);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    // Index -1 leaves the combo without a current item although it holds one entry, which is how a
    // row expresses "nothing chosen".
    edit.Combo(Edit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{MapVendor(vendor), vendor}},
               vendor.isEmpty() ? -1 : 0);
    edit.Combo(Edit::EDITOR_MODEL, QList<QPair<QString, QString>>{{model, model}}, model.isEmpty() ? -1 : 0);
    UlvoLineEdit* line = edit.LineAt(Edit::EDITOR_NAME);
    line->setText(name);
    // The last proposal is remembered as a property of the line edit itself. Without it any text
    // counts as the user's own, so the rows with no proposal start from an empty name.
    if (!proposed.isEmpty())
        line->setProperty("PropertyAutoCompleteName", proposed);
    // Attached after setText, so it sees only changes made by the run. The count of 0 shows that
    // the name is written without telling listeners, even in rows where the text changes.
    QSignalSpy edited(line, &QLineEdit::textChanged);
    Run(edit, {"CmdNameComplete"}, Params(Kind::KIND_ADD, 0));
    QTEST(line->text(), "result");
    QCOMPARE(edited.count(), 0);
}

void TestDeviceCmds::port_data()
{
    QTest::addColumn<QString>("cap");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("port");
    QTest::newRow("capability default") << R"({"defPort": "8080"})" << 0 << "8080";
    // The null marks a member to be removed in the test, and the port then falls back to 80.
    QTest::newRow("capability without a default") << R"({"defPort": null})" << 0 << "80";
    QTest::newRow("stored port") << R"({"defPort": "8080"})" << 1 << "554";
    // The clear still runs, so the field ends empty: a source that is neither 0 nor 1 puts in no
    // default.
    QTest::newRow("unknown source leaves the field") << R"({"defPort": "8080"})" << 7 << "";
}

void TestDeviceCmds::port()
{
    QFETCH(QString, cap);
    QFETCH(int, source);
    FakeCameraEdit edit;
    edit.Build(Edit::EDITOR_PORT); // vendor and model combos missing: the port is set anyway
    Json::Value capJson = CapWith("h264-three-streams", cap);
    // Overrides can set members but not delete them, so a null is turned into a missing member
    // here before the capability is loaded.
    if (capJson["defPort"].isNull())
        capJson.removeMember("defPort");
    edit.LoadCap(capJson);
    edit.LoadCamInfo(CameraWith("edit-vivex", R"({"port": 554})"));
    Run(edit, {"CmdPortClear", "CmdPortSelect"}, Params(Kind::KIND_EDIT, source));
    QTEST(edit.LineAt(Edit::EDITOR_PORT)->text(), "port");
}

void TestDeviceCmds::login_data()
{
    QTest::addColumn<QString>("cap");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("log");
    QTest::newRow("capability defaults") << R"({"defUser": "root", "defPass": "factory-pw-1"})" << 0 << "{}"
                                         << "root"
                                         << "factory-pw-1"
                                         << "";
    // The default password is used only together with a default user: with the user empty, the
    // field stays empty although the capability has a password.
    QTest::newRow("no default user, no default password")
        << R"({"defUser": "", "defPass": "factory-pw-1"})" << 0 << "{}"
        << ""
        << ""
        << "";
    QTest::newRow("stored login") << "{}" << 1 << R"({"camUserName": "ops", "camPassWord": "fixture-pw-7Q"})"
                                  << "ops"
                                  << "fixture-pw-7Q"
                                  << "";
    // An empty stored password is legal and leaves the field empty, but it is noted in the log.
    QTest::newRow("stored empty password") << "{}" << 1 << R"({"camUserName": "ops", "camPassWord": ""})"
                                           << "ops"
                                           << ""
                                           << "Password is empty";
}

void TestDeviceCmds::login()
{
    QFETCH(QString, cap);
    QFETCH(int, source);
    QFETCH(QString, detail);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    edit.LoadCap(CapWith("h264-three-streams", cap));
    edit.LoadCamInfo(CameraWith("edit-vivex", "{}", detail));
    // Captured at a detailed debug level, so that the checks for a password at the end also cover
    // the chatty lines and not only errors.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    // Queued with the clears last. If the batch ran as queued, both fields would end empty and the
    // rows with a login would fail.
    Run(edit,
        {"CmdPasswordSelect:" + QString::number(source), "CmdUserSelect:" + QString::number(source), "CmdUserClear",
         "CmdPasswordClear"},
        Params(Kind::KIND_EDIT, source));
    QTEST(edit.LineAt(Edit::EDITOR_USER)->text(), "user");
    QTEST(edit.LineAt(Edit::EDITOR_PASSWORD)->text(), "password");
    QFETCH(QString, log);
    const QString text = capture.Text();
    if (!log.isEmpty())
        QVERIFY2(text.contains(log), qPrintable(text));
    // Both passwords are looked for in every row, whichever source was used, so a default that
    // leaks while the stored login is chosen would be noticed as well.
    QVERIFY(!text.contains("factory-pw-1"));
    QVERIFY(!text.contains("fixture-pw-7Q"));
}

void TestDeviceCmds::sourcePathShow_data()
{
    QTest::addColumn<QString>("vendorData");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hand-made camera") << "User" << true;
    // The key is compared with its case: "user" is not the hand-made vendor, so the path stays
    // hidden.
    QTest::newRow("other case") << "user" << false;
    QTest::newRow("no data") << "" << false;
    QTest::newRow("a vendor") << "Axan" << false;
}

void TestDeviceCmds::sourcePathShow()
{
    QFETCH(QString, vendorData);
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    // The shown text is the same in all rows, so only the item's data can decide whether the path
    // is shown.
    edit.Combo(Edit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{"shown", vendorData}});
    edit.LoadCamInfo(CameraWith("edit-vivex", "{}", R"({"camSourcePath": "/live/ch1"})"));
    Run(edit, {"CmdSourcePathShow", "CmdSourcePathSelect:1", "CmdSourcePathClear"}, Params(Kind::KIND_EDIT, 1));
    QTEST(IsShown(edit.GetEditor(Edit::EDITOR_SOURCE_PATH)), "shown");
    // Holds for each row: the path is filled in from the camera even where its field is hidden.
    QCOMPARE(edit.LineAt(Edit::EDITOR_SOURCE_PATH)->text(), QStringLiteral("/live/ch1"));
}

void TestDeviceCmds::fovFromCamera()
{
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    edit.BuildVideoEditors(1);
    edit.LoadCap(CameraTest::Cap("h264-three-streams"));
    edit.LoadCamInfo(CameraWith("edit-vivex", R"({"camFov": "Panorama"})"));
    // A single choice that differs from the stored "Panorama", so any change to the list or to the
    // selection can be told apart from what was there before.
    edit.Combo(Edit::EDITOR_FOV, QStringList{"Original"});
    // Without a ruled selection the rule engine's steps leave the combo alone.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
    Run(edit, {"CmdFovLoad", "CmdFovShow"}, Params(Kind::KIND_EDIT, 1));
    // The load command has to give up before it touches the combo: the old choice is still there
    // and the reason is logged.
    QCOMPARE(edit.Items(Edit::EDITOR_FOV), QStringList{"Original"});
    QVERIFY(IsShown(edit.GetEditor(Edit::EDITOR_FOV)));
    QVERIFY(capture.Text().contains("Load fov command abort"));
    // A stored view the choices lack is appended and chosen; an empty one is not.
    Run(edit, {"CmdFovSelect:1"}, Params(Kind::KIND_EDIT, 1));
    QCOMPARE(edit.Items(Edit::EDITOR_FOV), (QStringList{"Original", "Panorama"}));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_FOV)->currentText(), QStringLiteral("Panorama"));
    // Loads a second record into the same editor, now with an empty view, while the combo still
    // holds the two choices from before.
    edit.LoadCamInfo(CameraWith("edit-vivex", R"({"camFov": ""})"));
    // The clear empties the combo first, so an empty list afterwards shows that no blank item was
    // added for the empty view.
    Run(edit, {"CmdFovClear", "CmdFovSelect:1"}, Params(Kind::KIND_EDIT, 1));
    QCOMPARE(edit.Items(Edit::EDITOR_FOV), QStringList{});
}

void TestDeviceCmds::editFillsEveryDeviceFieldWithoutLoggingThePassword()
{
    FakeCameraEdit edit;
    edit.BuildDeviceEditors();
    edit.BuildVideoEditors(3);
    // The list holds the fixture camera's vendor and model, so the stored pair can be found, plus
    // a second model and the generic entry that must not be chosen.
    edit.LoadVendorInfo(VendorReply({"Vivex/VX-3200", "Vivex/VX-100", "ONVIF/Generic_ONVIF"}));
    edit.LoadCap(CameraTest::Cap("h264-three-streams"));
    edit.LoadCamInfo(QStringLiteral("edit-vivex"));
    // Attached after the setup, so it counts only what the run itself emits.
    QSignalSpy vendorChanged(edit.ComboAt(Edit::EDITOR_VENDOR), qOverload<int>(&QComboBox::currentIndexChanged));
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    // All device, format and login commands go into a single batch, so later ones can rely on
    // combos filled by earlier ones, such as the models on the chosen vendor.
    Run(edit,
        {"CmdNameClear",       "CmdNameSelect",         "CmdIpClear",       "CmdIpSelect",       "CmdPortClear",
         "CmdPortSelect",      "CmdVendorClear",        "CmdVendorLoad",    "CmdVendorSelect:1", "CmdModelClear",
         "CmdModelLoad",       "CmdModelSelect:1",      "CmdModelShow",     "CmdFirmwareClear",  "CmdFirmwareLoad",
         "CmdFirmwareSelect",  "CmdFirmwareShow",       "CmdTvClear",       "CmdTvLoad",         "CmdTvSelect",
         "CmdTvShow",          "CmdMountClear",         "CmdMountLoad",     "CmdMountSelect",    "CmdMountShow",
         "CmdChannelClear",    "CmdChannelLoad",        "CmdChannelSelect", "CmdChannelShow",    "CmdVideoClear",
         "CmdVideoLoad",       "CmdVideoSelect",        "CmdAudioClear",    "CmdAudioLoad:0",    "CmdAudioSelect:1",
         "CmdAudioShow",       "CmdUserClear",          "CmdUserSelect:1",  "CmdPasswordClear",  "CmdPasswordSelect:1",
         "CmdSourcePathClear", "CmdSourcePathSelect:1", "CmdSourcePathShow"},
        Params(Kind::KIND_EDIT, 1));
    QCOMPARE(edit.LineAt(Edit::EDITOR_NAME)->text(), QStringLiteral("Gate"));
    QCOMPARE(edit.LineAt(Edit::EDITOR_HOST)->text(), QStringLiteral("127.0.0.2"));
    QCOMPARE(edit.LineAt(Edit::EDITOR_PORT)->text(), QStringLiteral("80"));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_VENDOR)->currentText(), QStringLiteral("Vivex"));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_MODEL)->currentText(), QStringLiteral("VX-3200"));
    // Compared by item data, because the shown text is a range such as ">= FW 2.0" and not the
    // plain version.
    QCOMPARE(edit.ComboAt(Edit::EDITOR_FIRMWARE)->currentData().toString(), QStringLiteral("2.4.3"));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_CHANNEL)->currentText(), QStringLiteral("1"));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_VIDEO_TYPE)->currentText(), QStringLiteral("H.264"));
    QCOMPARE(edit.ComboAt(Edit::EDITOR_AUDIO_TYPE)->currentText(), QStringLiteral("AAC"));
    QCOMPARE(edit.LineAt(Edit::EDITOR_USER)->text(), QStringLiteral("root"));
    QCOMPARE(edit.LineAt(Edit::EDITOR_PASSWORD)->text(), QStringLiteral("fixture-pw-7Q"));
    // Filled or not, these fields do not apply to the fixture camera: its vendor is a listed one,
    // so the source path stays hidden as in the test for that field.
    QVERIFY(!IsShown(edit.GetEditor(Edit::EDITOR_SOURCE_PATH)));
    QVERIFY(!IsShown(edit.GetEditor(Edit::EDITOR_TV_STANDARD)));
    QVERIFY(!IsShown(edit.GetEditor(Edit::EDITOR_CHANNEL)));
    QVERIFY(IsShown(edit.GetEditor(Edit::EDITOR_MODEL)));
    // Every change happened with the widgets' signals blocked.
    QCOMPARE(vendorChanged.count(), 0);
    const QString text = capture.Text();
    // Shows that the capture worked and that the batch reached its end. Without it, an empty log
    // would also pass the password check that follows.
    QVERIFY(text.contains("COMMAND EXECUTION END"));
    // The failure message is a fixed text and not the captured log, so a failing test does not
    // print the password itself.
    QVERIFY2(!text.contains("fixture-pw-7Q"), "a log line holds the camera password");
}

QObject* NewTestDeviceCmds()
{
    // Created without a parent, so whoever calls this has to delete the object.
    return new TestDeviceCmds;
}

#include "TestDeviceCmds.moc"
