// The edit-command framework and what every camera editor offers its commands: the run
// order of the executor, its duplicate and priority rules, the field store of one run, and
// the editor's own readings of its widgets (channel, mount type, duplicate address, live
// and mobile streams alike).
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamEditLeftTabGroup.h"
#include "main/app/Camera/Model/CameraEditPage.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QWidget>
#include <QtTest>

using CameraTest::Parse;

namespace {
using Key = std::tuple<int, int, int>;

// Records its key when run; optionally saves or reads a field of the run.
class RecordingCmd : public AbstractCamEditCmd
{
public:
    // The arguments come in the order of Key, w first, while the base class takes t, r, w. All
    // three are plain ints, so a mix-up would compile and quietly change the run order.
    RecordingCmd(int w, int t, int r, QList<Key>* log) : AbstractCamEditCmd(t, r, w), log(log) {}
    void Execute(const CamEditCmdParams& params) override
    {
        lastKind = params.editorKind;
        log->append(Key(GetW(), GetT(), GetR()));
        // Saving comes before reading, so a command given both names would read back its own
        // value. An empty name skips the step, which lets a test switch a command's saving off
        // between two runs.
        if (!saveName.isEmpty())
            SaveField(saveName, saveValue);
        if (!readName.isEmpty())
            readValue = Field(readName);
    }
    using AbstractCamEditCmd::CheckEditors;
    using AbstractCamEditCmd::Field;
    using AbstractCamEditCmd::GetCameraEdit;
    using AbstractCamEditCmd::SaveField;

    // Shared by the commands of one test and owned by that test. Since they all append to the same
    // list, it shows the order across commands as well as how often each ran.
    QList<Key>* log;
    QString saveName;
    QVariant saveValue;
    QString readName;
    QVariant readValue;
    // Stays at -1 until the command runs, so a kind found here was really passed to Execute.
    int lastKind = -1;
};

// Reads a camera record's number as the commands do, which throws for one that does not fit.
class UnreadableRecordCmd : public AbstractCamEditCmd
{
public:
    // Takes t 1 and r 0, so w alone places it among the other commands of a test.
    explicit UnreadableRecordCmd(int w) : AbstractCamEditCmd(1, 0, w) {}
    void Execute(const CamEditCmdParams&) override
    {
        // The number is 2 to the power of 64 minus 1, the largest unsigned 64-bit value. It
        // parses, but asInt64 cannot represent it and throws, so the assignment is not reached and
        // read keeps 0.
        read = Parse(R"({"idx": 18446744073709551615})")["idx"].asInt64();
    }
    Json::Int64 read = 0;
};

// An editor that is a widget, as the real tabs are: the executor turns its updates off for a run.
class WidgetCameraEdit : public QWidget, public AbstractCameraEdit
{
public:
    QWidget* GetEditor(int, const QVariantList&) override { return nullptr; }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    CamEditCmdExecutor* GetCmdExecutor() override { return m_executor; }
    CameraVendorInfo* GetVendorInfo() override { return nullptr; }
    CameraCapInfo* GetCapInfo() override { return nullptr; }

private:
    CamEditCmdExecutor* m_executor = new CamEditCmdExecutor(this);
};

// A page that reports changes, for the save group's question.
class ModifiedPage : public QWidget, public UlvoNoDirty, public CameraEditPage
{
public:
    QString GetHelpPage() override { return QStringLiteral("page.html"); }
    // Returns a flag that the test sets from outside, so the group's answer can be changed without
    // building any widgets.
    bool IsModified() override { return modified; }
    bool modified = false;
};

// Both halves of the pair carry the same text, so the vendor and model tests do not depend on
// which half the editor reads.
QList<QPair<QString, QString>> Items(const QString& text)
{
    return {{text, text}};
}
} // namespace

class TestCamEditFramework : public QObject
{
    Q_OBJECT
private slots:
    void commandsRunInKeyOrder();
    void sameKeyRunsOnceWithAWarning();
    void belowPriorityCountsAsPrevious();
    void fieldsLiveForOneRun();
    void failingCommandLeavesTheEditorDrawing();
    void commandWithoutExecutor();
    void checkEditorsStopsAtTheFirstMissing();
    void editorWithoutExecutorDropsCommands();
    void hiddenChannelAndMount();
    void vendorKinds_data();
    void vendorKinds();
    void duplicateIpPort_data();
    void duplicateIpPort();
    void liveMobileEqual_data();
    void liveMobileEqual();
    void groupIsModifiedOnlyThroughPages();
};

// Commands are queued out of order and must run by w first, then by t. No two of these keys share
// both w and t, so r does not decide any place here: {4, 3, 2} runs before {10, 1, 5} because 4 is
// less than 10.
void TestCamEditFramework::commandsRunInKeyOrder()
{
    FakeCameraEdit edit;
    QList<Key> log;
    const QList<Key> keys{{17, 3, 14}, {4, 2, 1}, {4, 1, 0}, {10, 8, 5}, {4, 3, 2}, {10, 1, 5}};
    edit.ClearCmds();
    for (const Key& k : keys)
        edit.AddCmd(new RecordingCmd(std::get<0>(k), std::get<1>(k), std::get<2>(k), &log));
    CamEditCmdParams params;
    params.editorKind = CamEditCmdParams::KIND_ADD;
    // The parameters are handed to the executor, not to ExecuteCmds. The kind recorded by the
    // first command shows that the executor passes them on to Execute.
    edit.GetCmdExecutor()->SetParams(params);
    edit.ExecuteCmds();
    QCOMPARE(log, (QList<Key>{{4, 1, 0}, {4, 2, 1}, {4, 3, 2}, {10, 1, 5}, {10, 8, 5}, {17, 3, 14}}));
    // The cast holds because every command queued in this test is a RecordingCmd.
    auto* first = static_cast<RecordingCmd*>(edit.GetCmdExecutor()->GetCommands().first());
    QCOMPARE(first->lastKind, int(CamEditCmdParams::KIND_ADD));

    // The queue stays: a second run repeats it; after a clear nothing runs.
    log.clear();
    edit.ExecuteCmds();
    // Six entries again mean that a run does not use the queue up. Code that wants a fresh set of
    // commands has to call ClearCmds first.
    QCOMPARE(log.size(), keys.size());
    log.clear();
    edit.ClearCmds();
    edit.ExecuteCmds();
    QVERIFY(log.isEmpty());
}

// The key (29, 5, 5) is queued three times but runs once, and the second and third copies each
// give a warning, hence the count of 2. (29, 3, 5) shares w and r with them yet is no duplicate,
// because all three numbers have to match.
void TestCamEditFramework::sameKeyRunsOnceWithAWarning()
{
    FakeCameraEdit edit;
    QList<Key> log;
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    for (int i = 0; i < 3; ++i)
        edit.AddCmd(new RecordingCmd(29, 5, 5, &log));
    edit.AddCmd(new RecordingCmd(29, 3, 5, &log));
    edit.ExecuteCmds();
    QCOMPARE(log, (QList<Key>{{29, 3, 5}, {29, 5, 5}}));
    QCOMPARE(capture.Text().count(QStringLiteral("successive command with same priority(w,t,r) detected")), 2);
}

// Starting from priority 20 skips both commands with w 10, but they still take part in the
// duplicate check. The first (20, 1, 0) follows a different key and runs; the second follows an
// equal one and is dropped, which leaves a single entry.
void TestCamEditFramework::belowPriorityCountsAsPrevious()
{
    FakeCameraEdit edit;
    QList<Key> log;
    CamEditCmdExecutor* executor = edit.GetCmdExecutor();
    executor->AddCommand(new RecordingCmd(10, 1, 5, &log));
    executor->AddCommand(new RecordingCmd(10, 1, 5, &log));
    executor->AddCommand(new RecordingCmd(20, 1, 0, &log));
    executor->AddCommand(new RecordingCmd(20, 1, 0, &log));
    executor->ExecuteFromPriority(20);
    QCOMPARE(log, (QList<Key>{{20, 1, 0}}));
}

void TestCamEditFramework::fieldsLiveForOneRun()
{
    FakeCameraEdit edit;
    QList<Key> log;
    // The saver has t 1 and the reader t 3, so the saver runs first although the reader is queued
    // first. Commands that pass values on must rely on their keys, not on the order in which they
    // were added.
    auto* saver = new RecordingCmd(10, 1, 5, &log);
    saver->saveName = QStringLiteral("originalChannel");
    saver->saveValue = QStringLiteral("3");
    auto* reader = new RecordingCmd(10, 3, 5, &log);
    reader->readName = QStringLiteral("originalChannel");
    edit.AddCmd(reader);
    edit.AddCmd(saver);
    edit.ExecuteCmds();
    QCOMPARE(reader->readValue.toString(), QStringLiteral("3"));

    // The next run starts empty: the reader runs before anyone saves.
    saver->saveName.clear();
    edit.ExecuteCmds();
    // If the store outlived its run, the reader would still find "3". A field that nobody saved
    // reads as an invalid QVariant, which a command can tell apart from an empty string.
    QVERIFY(!reader->readValue.isValid());
}

void TestCamEditFramework::failingCommandLeavesTheEditorDrawing()
{
    // The run is driven from a timer: a command that cannot read its record fails alone,
    // with a log line, and the editor draws again after the run.
    WidgetCameraEdit edit;
    QList<Key> log;
    // The failing command has w 5 and so runs before the recording one with w 7. Only in this
    // order does the log entry of the second prove that the run went on after the exception.
    edit.AddCmd(new UnreadableRecordCmd(5));
    edit.AddCmd(new RecordingCmd(7, 1, 0, &log));
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    edit.ExecuteCmds();
    // The executor switches the widget's updates off for the run. Had the exception skipped
    // switching them on again, the editor would stay frozen on screen.
    QVERIFY(edit.updatesEnabled());
    QCOMPARE(log, (QList<Key>{{7, 1, 0}}));
    QVERIFY(capture.Text().contains(QStringLiteral("camera edit command")));
}

void TestCamEditFramework::commandWithoutExecutor()
{
    QList<Key> log;
    // Lives on the stack and is not queued, because the executor deletes the commands handed to
    // it.
    RecordingCmd cmd(1, 1, 0, &log);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // Every access to the editor or to the run's fields goes through the executor. Without one the
    // getters must return null or an invalid value, and saving must do nothing but log.
    cmd.SetCmdExecutor(nullptr);
    QVERIFY(!cmd.GetCameraEdit());
    QVERIFY(!cmd.Field(QStringLiteral("x")).isValid());
    cmd.SaveField(QStringLiteral("x"), 1);
    const QString text = capture.Text();
    QVERIFY(text.contains(QStringLiteral("command executor is null, unable to get field")));
    QVERIFY(text.contains(QStringLiteral("command executor is null, unable to save field")));

    // The base Execute of a command that overrides nothing only logs.
    AbstractCamEditCmd bare(1, 0, 1);
    // Execute is not pure virtual, so a command class that forgets to override it, or gets the
    // signature wrong without the override keyword, still compiles. The log line is then the sign
    // of it.
    bare.Execute(CamEditCmdParams());
    QVERIFY(capture.Text().contains(QStringLiteral("Base implementation of cam edit command execute is called")));
}

void TestCamEditFramework::checkEditorsStopsAtTheFirstMissing()
{
    FakeCameraEdit edit;
    // Index 3 is the vendor editor, the single one this editor has. Indices 4 and 5 are therefore
    // missing in the checks below.
    edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, QStringList{"Axan"});
    QList<Key> log;
    auto* cmd = new RecordingCmd(4, 1, 0, &log);
    // The command is queued but not run: being attached to the editor's executor is what gives
    // CheckEditors an editor to ask.
    edit.AddCmd(cmd);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
    QVERIFY(cmd->CheckEditors({3}));
    // Index 3 is found, 4 is missing, and the check ends there with false. The absent log line for
    // 5 proves the early stop, so one call reports at most the first gap.
    QVERIFY(!cmd->CheckEditors({3, 4, 5}));
    const QString text = capture.Text();
    QVERIFY(text.contains(QStringLiteral("editor with idx '4' is null")));
    QVERIFY(!text.contains(QStringLiteral("editor with idx '5' is null")));
}

namespace {
// An editor with no executor at all.
class NoExecutorEdit : public AbstractCameraEdit
{
public:
    // Every getter returns null, the barest editor the abstract class allows. What the test sees
    // comes from the base class alone.
    QWidget* GetEditor(int, const QVariantList&) override { return nullptr; }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    CamEditCmdExecutor* GetCmdExecutor() override { return nullptr; }
    CameraVendorInfo* GetVendorInfo() override { return nullptr; }
    CameraCapInfo* GetCapInfo() override { return nullptr; }
};
} // namespace

// Clearing, adding and running must each cope with a null executor. Adding is the delicate one,
// because the caller has already given the command away and expects somebody to delete it.
void TestCamEditFramework::editorWithoutExecutorDropsCommands()
{
    NoExecutorEdit edit;
    QList<Key> log;
    edit.ClearCmds();
    edit.AddCmd(new RecordingCmd(1, 1, 0, &log)); // deleted, not leaked (ASan)
    edit.ExecuteCmds();
    QVERIFY(log.isEmpty());
    QVERIFY(edit.GetSaveConfirmText().isEmpty());
    QCOMPARE(edit.GetCamId(), 0);
    QCOMPARE(edit.GetHbId(), 0);
    // The id is kept in the editor itself, so it can be set and read back without an executor.
    edit.SetHbId(4);
    QCOMPARE(edit.GetHbId(), 4);
}

void TestCamEditFramework::hiddenChannelAndMount()
{
    FakeCameraEdit edit;
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // With no editor to read, channel and mount type fall back to "1" and 0, and each missing
    // editor is logged as an error.
    QCOMPARE(edit.GetCurrentChannelId(), QStringLiteral("1"));
    QCOMPARE(edit.GetCurrentMountType(), 0);
    QVERIFY(capture.Text().contains(QStringLiteral("Channel editor is null")));
    QVERIFY(capture.Text().contains(QStringLiteral("mount type editor is null")));

    QComboBox* channel = edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringList{"1", "3"}, 1);
    // The combo shows the mapped text, and GetCurrentMountType has to find its way back from that
    // text to the number 2. The index would give 1 here, so reading the index by mistake would be
    // noticed.
    const QString wall = MapMountType(2);
    QComboBox* mount = edit.Combo(AbstractCameraEdit::EDITOR_MOUNT_TYPE, QStringList{MapMountType(0), wall}, 1);
    QCOMPARE(edit.GetCurrentChannelId(), QStringLiteral("3"));
    QCOMPARE(edit.GetCurrentMountType(), 2);
    // Hidden editors keep their selection, "3" and the second mount type, but it no longer counts:
    // the readings return to the same defaults as for missing editors.
    channel->hide();
    mount->hide();
    QCOMPARE(edit.GetCurrentChannelId(), QStringLiteral("1"));
    QCOMPARE(edit.GetCurrentMountType(), 0);
}

void TestCamEditFramework::vendorKinds_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("generic");
    QTest::addColumn<bool>("onvif");
    QTest::addColumn<bool>("user");
    QTest::newRow("known model") << "Axan"
                                 << "Q1" << false << false << false;
    // The model counts as generic when it is named Generic_ followed by the vendor, here
    // "Generic_AXIS" for "AXIS". Each row expects at most one of the three kinds to be true.
    QTest::newRow("generic model") << "AXIS"
                                   << "Generic_AXIS" << true << false << false;
    QTest::newRow("onvif entry") << "ONVIF"
                                 << "ONVIF" << false << true << false;
    QTest::newRow("user defined") << "User"
                                  << "Define" << false << false << true;
}

void TestCamEditFramework::vendorKinds()
{
    QFETCH(QString, vendor);
    QFETCH(QString, model);
    FakeCameraEdit edit;
    edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, Items(vendor));
    edit.Combo(AbstractCameraEdit::EDITOR_MODEL, Items(model));
    QTEST(edit.IsCurrentCameraGeneric(), "generic");
    QTEST(edit.IsCurrentCameraOnvif(), "onvif");
    QTEST(edit.IsCurrentCameraUserDefined(), "user");
}

void TestCamEditFramework::duplicateIpPort_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<int>("camId");
    QTest::addColumn<bool>("duplicate");
    // The four values that make up an address, written without braces so that the rows can insert
    // them behind their own keys.
    const QString same = R"("host": "10.0.0.5", "port": 80, "channel_id": "1", "camMountType": 0)";
    // The base case: another camera, id 7 against the edited id 1, with equal host, port, channel
    // and mount type. Each later row changes one thing, and that alone must turn the answer to
    // false.
    QTest::newRow("same address") << QString(R"({"id": 7, "vendor": "Axan", %1})").arg(same) << "Axan" << 1 << true;
    QTest::newRow("itself") << QString(R"({"id": 1, "vendor": "Axan", %1})").arg(same) << "Axan" << 1 << false;
    QTest::newRow("other channel")
        << R"({"id": 7, "vendor": "Axan", "host": "10.0.0.5", "port": 80, "channel_id": "2", "camMountType": 0})"
        << "Axan" << 1 << false;
    QTest::newRow("other port")
        << R"({"id": 7, "vendor": "Axan", "host": "10.0.0.5", "port": 81, "channel_id": "1", "camMountType": 0})"
        << "Axan" << 1 << false;
    QTest::newRow("deleted") << QString(R"({"id": 7, "vendor": "Axan", "deleted": true, %1})").arg(same) << "Axan" << 1
                             << false;
    QTest::newRow("stored user camera") << QString(R"({"id": 7, "vendor": "User", %1})").arg(same) << "Axan" << 1
                                        << false;
    // The vendor column is the one chosen in the editor, so this row and the one before cover both
    // sides: a user-defined camera is exempt whether it is the stored one or the edited one.
    QTest::newRow("edited user camera") << QString(R"({"id": 7, "vendor": "Axan", %1})").arg(same) << "User" << 1
                                        << false;
}

void TestCamEditFramework::duplicateIpPort()
{
    QFETCH(QString, camera);
    QFETCH(QString, vendor);
    QFETCH(int, camId);
    // Replaces the opening brace by a brace and one more key, so a row starting with {"id": 7
    // becomes {"isStatusUnrecognized": false, "id": 7 and remains valid JSON. It relies on each
    // row starting with the brace.
    camera.replace(0, 1, QStringLiteral("{\"isStatusUnrecognized\": false, "));
    GlobalStore::GetSrcList()->UpdateCamList(Parse(QString("{\"cameras\": [%1]}").arg(camera).toUtf8()), true);
    FakeCameraEdit edit;
    edit.camId = camId;
    edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, Items(vendor));
    edit.Line(AbstractCameraEdit::EDITOR_HOST, QStringLiteral("10.0.0.5"));
    edit.Line(AbstractCameraEdit::EDITOR_PORT, QStringLiteral("80"));
    edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringList{"1"});
    edit.Combo(AbstractCameraEdit::EDITOR_MOUNT_TYPE, QStringList{MapMountType(0)});
    QTEST(edit.IsDuplicateIpPort(), "duplicate");
    QFETCH(bool, duplicate);
    // The save question is tied to the same finding: there is a text to confirm when the address
    // is a duplicate and none otherwise.
    QCOMPARE(edit.GetSaveConfirmText().isEmpty(), !duplicate);
    // The camera list is global, so the row's camera would otherwise still be there for the tests
    // that run later.
    GlobalStore::GetSrcList()->Clear();
}

void TestCamEditFramework::liveMobileEqual_data()
{
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("differ"); // fields of the mobile stream set differently
    QTest::addColumn<QString>("hidden");     // "list", "both" or ""
    QTest::addColumn<bool>("equal");
    const QString vbr = TranslateTextKey("camera_vbr");
    const QString cbr = TranslateTextKey("camera_cbr");
    // Both roles use stream 1, so there is one set of fields and nothing to compare. The frame
    // rate set differently on stream 2 must not matter.
    QTest::newRow("same stream text") << "Stream 1"
                                      << "Stream 1" << vbr << QStringList{"fps"} << "" << true;
    QTest::newRow("vbr, equal quality") << "Stream 1"
                                        << "Stream 2" << vbr << QStringList{} << "" << true;
    QTest::newRow("vbr, other quality") << "Stream 1"
                                        << "Stream 2" << vbr << QStringList{"quality"} << "" << false;
    QTest::newRow("other frame rate") << "Stream 1"
                                      << "Stream 2" << vbr << QStringList{"fps"} << "" << false;
    // With constant bitrate the quality field is ignored and the bitrate list decides. The same
    // difference in quality makes the variable bitrate row above unequal.
    QTest::newRow("cbr list equal, quality differs") << "Stream 1"
                                                     << "Stream 2" << cbr << QStringList{"quality"} << "" << true;
    QTest::newRow("cbr list differs") << "Stream 1"
                                      << "Stream 2" << cbr << QStringList{"cbrList"} << "" << false;
    // Once the list is hidden, the edit field takes its place in the comparison. The next row
    // shows the reverse: the lists still differ, but the equal edits win.
    QTest::newRow("cbr list hidden, edits differ")
        << "Stream 1"
        << "Stream 2" << cbr << QStringList{"cbrList", "cbrEdit"} << "list" << false;
    QTest::newRow("cbr list hidden, edits equal") << "Stream 1"
                                                  << "Stream 2" << cbr << QStringList{"cbrList"} << "list" << true;
    // All values are equal here, yet with neither bitrate field shown there is nothing to compare
    // by, and the answer is false. A control text that is neither variable nor constant bitrate
    // ends the same way.
    QTest::newRow("cbr, both hidden") << "Stream 1"
                                      << "Stream 2" << cbr << QStringList{} << "both" << false;
    QTest::newRow("unknown control") << "Stream 1"
                                     << "Stream 2"
                                     << "Smart" << QStringList{} << "" << false;
}

void TestCamEditFramework::liveMobileEqual()
{
    QFETCH(QString, live);
    QFETCH(QString, mobile);
    QFETCH(QString, control);
    QFETCH(QStringList, differ);
    QFETCH(QString, hidden);
    FakeCameraEdit edit;
    edit.Combo(AbstractCameraEdit::EDITOR_LIVE_STREAM, QStringList{live});
    edit.Combo(AbstractCameraEdit::EDITOR_MOBILE_STREAM, QStringList{mobile});
    for (int stm = 1; stm <= 2; ++stm) {
        // Appends an x to the named fields of stream 2, so "fps" in the list gives 15 on stream 1
        // and "15x" on stream 2. Fields that are not named get the same text on both streams.
        auto value = [&](const QString& field, const QString& base) {
            return stm == 2 && differ.contains(field) ? base + "x" : base;
        };
        edit.Combo(AbstractCameraEdit::EDITOR_FPS, QStringList{value("fps", "15")}, 0, stm);
        edit.Combo(AbstractCameraEdit::EDITOR_RESOLUTION, QStringList{value("reso", "640x480")}, 0, stm);
        edit.Combo(AbstractCameraEdit::EDITOR_BITRATE_CTRL, QStringList{control}, 0, stm);
        edit.Combo(AbstractCameraEdit::EDITOR_QUALITY, QStringList{value("quality", "Good")}, 0, stm);
        QComboBox* list =
            edit.Combo(AbstractCameraEdit::EDITOR_CBR_COMBO, QStringList{value("cbrList", "1024")}, 0, stm);
        QLineEdit* line = edit.Line(AbstractCameraEdit::EDITOR_CBR_EDIT, value("cbrEdit", "2048"), stm);
        // The list is hidden for "list" and for "both", the edit field for "both" alone. Streams 1
        // and 2 are treated alike, so visibility is not itself a difference between them.
        list->setHidden(!hidden.isEmpty());
        line->setHidden(hidden == "both");
    }
    QTEST(edit.IsLiveMobileEqual(), "equal");
}

void TestCamEditFramework::groupIsModifiedOnlyThroughPages()
{
    CamEditLeftTabGroup group;
    UlvoNoDirty plain;
    ModifiedPage page;
    // The plain object can be reverted but is not a CameraEditPage, so it has no say in
    // IsModified. Both objects live on the stack: adding them must not hand over ownership.
    group.AddRevertable(&plain);
    group.AddRevertable(&page);
    QVERIFY(!group.IsModified());
    page.modified = true;
    QVERIFY(group.IsModified());
    // The group reports default even while its page is modified, so the two answers are
    // independent.
    QVERIFY(group.IsDefault());
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // The group brings no saving of its own: the call ends in the base class, which logs an error.
    group.Save();
    QVERIFY(capture.Text().contains(QStringLiteral("base class save is called")));
}

// Gives the runner a new test object, which the caller then owns.
QObject* NewTestCamEditFramework()
{
    return new TestCamEditFramework;
}

#include "TestCamEditFramework.moc"
