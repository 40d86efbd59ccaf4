// The camera editor's recording tab: its widgets by editor index and their rows, the state
// keys, the lock while an archive field is illegal, the size limit against the chosen
// share, and the card check's request and result.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "gui/Button/UlvoButtons.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Fields/EdgeStorageMenus.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>
#include <QScopedPointer>
#include <QtTest>

namespace {
// The fake editor with a built recording tab answering indexes 33 to 54.
class RecordCameraEdit : public FakeCameraEdit
{
public:
    RecordCameraEdit()
    {
        tab.InitUI();
        Retrieve()->AddItem(GetText(1353));
        Retrieve()->AddItem(GetText(1352));
        // Starts on text 1352, which is not the retrieve-on-schedule choice, so a test enters
        // schedule mode only through EdgeScheduleMode.
        Retrieve()->setCurrentIndex(1);
    }
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index >= 33 && index <= 54)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    void SetEditorVisible(int index, bool visible, const QVariantList& args = QVariantList()) override
    {
        // Each call is noted before it is passed on, also for indexes outside the tab, so a test
        // can check what a command asked for even where no widget of this tab changes.
        visibility.append({index, visible});
        if (index >= 33 && index <= 54)
            tab.SetEditorVisible(index, visible, args);
    }
    // Runs the commands in the order given, each with its data source. The queue is emptied first
    // so that nothing from an earlier step runs again.
    void Run(const QList<QPair<QByteArray, int>>& commands)
    {
        ClearCmds();
        for (const auto& command : commands)
            AddCmd(CreateCamEditCmd(command.first, command.second));
        ExecuteCmds();
    }
    // Goes through clear, load and select for each of the three times, since a value can be
    // selected only once its list is filled. Only the select step uses the source. The two show
    // commands come last because the pre-record row is hidden when its list turns out empty.
    void Load(int source)
    {
        QList<QPair<QByteArray, int>> all;
        for (const char* name : {"CmdRecordInterval", "CmdPrerecordTime", "CmdPostrecordTime"}) {
            all.append({QByteArray(name) + "Clear", 0});
            all.append({QByteArray(name) + "Load", 0});
            all.append({QByteArray(name) + "Select", source});
        }
        all.append({"CmdPrerecordTimeShow", 0});
        all.append({"CmdPostrecordTimeShow", 0});
        Run(all);
    }
    // Schedule mode needs both halves: edge recording ticked and text 1353 chosen for retrieval.
    // The index relies on the two items the constructor added, so it holds only while that list is
    // unchanged.
    void EdgeScheduleMode(bool on)
    {
        qobject_cast<QAbstractButton*>(tab.GetEditor(34))->setChecked(on);
        Retrieve()->setCurrentIndex(on ? 0 : 1);
    }
    ShareFolderInfo* GetShareFolderInfo() override { return &shares; }
    // Passes the JSON to the callback as a successful answer, so the share list is filled without
    // a request.
    void Shares(const char* json) { shares.RequestShareFolderCallback(true, CameraTest::Parse(json)); }
    // Runs the archive commands as one editor kind would. Kind and source travel in the executor's
    // parameters, not with the commands, which all get 0, so SetParams has to come before Run.
    void RunArchive(int kind, int source)
    {
        CamEditCmdParams params;
        params.editorKind = kind;
        params.capSource = source;
        GetCmdExecutor()->SetParams(params);
        Run({{"CmdRecordArchiveClear", 0},
             {"CmdRecordArchiveSelect", 0},
             {"CmdRecordArchiveEnable", 0},
             {"CmdRecordArchiveShow", 0},
             {"CmdRecordFolderEnable", 0},
             {"CmdRecordPrefixEnable", 0}});
    }
    UlvoComboBox* Retrieve() { return qobject_cast<UlvoComboBox*>(tab.GetEditor(39)); }
    UlvoComboBox* Combo(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    // Reads the offered texts in list order, so comparing them checks the order as well as the
    // content.
    QStringList Texts(int index)
    {
        QStringList texts;
        for (int i = 0; i < Combo(index)->count(); ++i)
            texts << Combo(index)->itemText(i);
        return texts;
    }

    RecordEdit tab{nullptr};
    ShareFolderInfo shares{nullptr};
};

// A camera editor widget over the fake editor's widgets and records, as the tab finds its
// editor in its parent; it notes the commands the tab queues instead of running them.
class RecordHostEdit : public QWidget, public AbstractCameraEdit
{
public:
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        return fake.GetEditor(index, args);
    }
    void SetEditorVisible(int index, bool visible, const QVariantList& args = QVariantList()) override
    {
        fake.SetEditorVisible(index, visible, args);
    }
    // There is no executor here, since commands are only noted and never run.
    CamEditCmdExecutor* GetCmdExecutor() override { return nullptr; }
    CameraVendorInfo* GetVendorInfo() override { return fake.GetVendorInfo(); }
    CameraCapInfo* GetCapInfo() override { return fake.GetCapInfo(); }
    CamInfo* GetCamInfo() const override { return fake.camInfo; }
    // Clearing also empties the notes, so they hold just the commands queued since the last clear.
    void ClearCmds() override { queued.clear(); }
    void AddCmd(AbstractCamEditCmd* cmd) override
    {
        // The name is taken from the meta object before the command is deleted. The deletion is
        // needed because AddCmd takes over the command and nothing else here would free it.
        queued << QString::fromLatin1(cmd->metaObject()->className());
        delete cmd;
    }
    void ExecuteCmds() override { ++runs; }
    int GetMode() const override { return mode; }

    FakeCameraEdit fake;
    QStringList queued;
    int runs = 0;
    // A test that wants another mode sets it before it builds the tab, so that the tab finds it
    // from the start.
    int mode = MODE_EDIT;
};

// The first share has a quota of 500, which becomes the upper end of the size field's range. The
// second is a mounted one without a volume and with quota 0.
const char* kTwoShares = R"({"total": 2, "sharelist": [
    {"shareName": "rec", "shareVolume": "volume1", "sharePath": "/volume1/rec", "quota": 500.0},
    {"shareName": "far", "mountType": 1, "sharePath": "/mnt/far", "quota": 0.0}]})";
} // namespace

class TestRecordEdit : public QObject
{
    Q_OBJECT

private slots:
    void beforeBuildingItIsLockedAndClean()
    {
        // The error is logged while the tab is being constructed, so the capture has to be created
        // first.
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        RecordEdit tab(nullptr);
        QVERIFY(capture.Text().contains(QLatin1String("parent camera edit is null")));
        // A tab that is not built counts as locked but has nothing to save. GetEditor is asked
        // last and still gives null, so the dirty check builds nothing here, unlike that of the
        // advanced tab.
        QVERIFY(tab.IsLocked());
        QVERIFY(!tab.IsDirty());
        QVERIFY(!tab.GetEditor(42));
    }

    void builtTabStartsWithDefaults()
    {
        RecordEdit tab(nullptr);
        tab.InitUI();
        QCOMPARE(tab.GetModeButton()->text(), GetText(3707));
        QCOMPARE(tab.GetDaysButton()->text(), GetText(1324));
        // Edge recording and both rotations start unticked, so the fields that depend on them
        // start disabled.
        QVERIFY(!tab.GetModeButton()->isEnabled());
        QVERIFY(!tab.GetEditor(37)->isEnabled());
        QVERIFY(!tab.GetEditor(52)->isEnabled());
        auto* edgeSet = qobject_cast<UlvoFieldSet*>(tab.GetEditor(33));
        QVERIFY(edgeSet && edgeSet->IsCollapsed() && edgeSet->isHidden());
        QVERIFY(qobject_cast<EdgeModeMenu*>(tab.GetEditor(35)));
        QVERIFY(qobject_cast<EdgeDayMenu*>(tab.GetEditor(36)));
        QCOMPARE(qobject_cast<UlvoLineEdit*>(tab.GetEditor(52))->GetRange(), qMakePair(1, 1825));
        const QVariantHash state = tab.ExportState();
        QCOMPARE(state.size(), 18);
        QCOMPARE(state.value(QStringLiteral("edgeStgRecMode")).toInt(), 1);
        // One bit for each day of the week: 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127 means every day.
        QCOMPARE(state.value(QStringLiteral("edgeStgRecDays")).toInt(), 127);
        QCOMPARE(tab.GetHelpPage(), QStringLiteral("recording_settings_recording.html"));
        // The expected value is worked out from the widget's own font, so the test holds on
        // machines with other fonts. The two texts may take up to 333 pixels together, as 333 +
        // 326 = 659 is still below 660.
        const QFontMetrics metrics(qobject_cast<QWidget*>(tab.GetEditor(40))->font());
        QCOMPARE(tab.IsCardRowOneLine(),
                 metrics.horizontalAdvance(GetText(1339)) + metrics.horizontalAdvance(GetText(1322)) + 326 < 660);
    }

    void rowsShowAndHide_data()
    {
        QTest::addColumn<int>("index");
        // Each row is addressed by one index, and hiding it must take the partner along. In the
        // size row that index is the field, 54, and the partner is its check box, 53.
        QTest::addColumn<int>("partner"); // the other widget of the row, -1 none
        QTest::newRow("folder row") << 45 << 47;
        QTest::newRow("prefix row") << 46 << 48;
        QTest::newRow("days row") << 51 << 52;
        QTest::newRow("size row") << 54 << 53;
        QTest::newRow("record length") << 42 << -1;
    }

    void rowsShowAndHide()
    {
        QFETCH(int, index);
        QFETCH(int, partner);
        RecordEdit tab(nullptr);
        tab.InitUI();
        tab.SetEditorVisible(index, false);
        // isHidden tells whether the widget itself was hidden, so it works although the tab is
        // never shown; isVisible would be false throughout.
        QVERIFY(tab.GetEditor(index)->isHidden());
        if (partner >= 0)
            QVERIFY(tab.GetEditor(partner)->isHidden());
        tab.SetEditorVisible(index, true);
        QVERIFY(!tab.GetEditor(index)->isHidden());
    }

    void rowlessIndexesAreUnhandled()
    {
        RecordEdit tab(nullptr);
        tab.InitUI();
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // 47 has a widget but is no handle for a row: its row is shown and hidden through 45. The
        // request is logged and the widget stays as it was.
        QVERIFY(tab.GetEditor(47));
        tab.SetEditorVisible(47, false);
        QVERIFY(capture.Text().contains(QLatin1String("request index '47' unhandled in record edit")));
        QVERIFY(!tab.GetEditor(47)->isHidden());
        // The edge section starts hidden, so this checks that 33 is handled and does bring it
        // back.
        tab.SetEditorVisible(33, true);
        QVERIFY(!tab.GetEditor(33)->isHidden());
    }

    void sizeLimitFollowsTheShare()
    {
        RecordEdit tab(nullptr);
        tab.InitUI();
        auto* share = qobject_cast<UlvoComboBox*>(tab.GetEditor(49));
        auto* size = qobject_cast<UlvoLineEdit*>(tab.GetEditor(54));
        qobject_cast<UlvoCheckBox*>(tab.GetEditor(53))->setChecked(true);
        QVERIFY(size->isEnabled());
        share->addItem(QStringLiteral("Recordings"), QStringLiteral("/volume1/rec"));
        // Makes sure that no share is selected, whatever adding the item did to the current index.
        share->setCurrentIndex(-1);
        // Rotation by size is ticked but has no share to measure against, so the field becomes
        // illegal, and that locks the whole tab.
        tab.SlotSetRotateBySpaceStatus();
        QVERIFY(!size->IsLegal());
        QVERIFY(tab.IsLocked());
        // Choosing the share is enough to check the limit again, without calling the slot. The
        // label and the exported path come from the item's data, not from its text "Recordings".
        share->setCurrentIndex(0);
        QVERIFY(size->IsLegal());
        QCOMPARE(qobject_cast<UlvoElideLabel*>(tab.GetEditor(50))->FullText(), QStringLiteral("/volume1/rec"));
        QCOMPARE(tab.ExportState().value(QStringLiteral("camRecSharePath")).toString(), QStringLiteral("/volume1/rec"));
        // Unticking a rotation clears the error of its field.
        qobject_cast<UlvoCheckBox*>(tab.GetEditor(53))->setChecked(false);
        QVERIFY(!size->isEnabled());
        QVERIFY(size->IsLegal());
    }

    void cardCheckRunsOncePerRequest()
    {
        RecordEdit tab(nullptr);
        tab.InitUI();
        QSignalSpy requests(&tab, &RecordEdit::SigCheckStorageRequested);
        auto* enable = qobject_cast<UlvoCheckBox*>(tab.GetEditor(34));
        // Ticking edge recording asks for a card check by itself, so the first request comes
        // without any call to the slot.
        enable->setChecked(true);
        QCOMPARE(requests.count(), 1);
        tab.SlotCheckSdCardSpace();
        QCOMPARE(requests.count(), 1); // one is running
        // The button is disabled for as long as a check runs. SlotCheckDone ends it, and only then
        // is the button usable again and the result shown in the given colour.
        QVERIFY(!tab.GetEditor(41)->isEnabled());
        tab.SlotCheckDone(QStringLiteral("No card"), QStringLiteral("#FA4B4B"));
        QVERIFY(tab.GetEditor(41)->isEnabled());
        QVERIFY(!tab.GetCardLabel()->isHidden());
        QVERIFY(tab.GetCardLabel()->styleSheet().contains(QLatin1String("#FA4B4B")));
        // Unticking must not ask for another check, so the count stays at 1.
        enable->setChecked(false);
        QCOMPARE(requests.count(), 1);
        tab.ResetToDefault();
        QVERIFY(tab.GetCardLabel()->isHidden());
    }

    // The estimate is of the camera as saved: another vendor or model chosen in the editor
    // disables it (and hides an old result) until the saved pair is chosen again.
    void estimateFollowsTheSavedModel_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("saved pair") << "Vivex"
                                    << "VX-3200" << true;
        QTest::newRow("other model") << "Vivex"
                                     << "VX-9000" << false;
        // The model is the same as the saved one here, so this row fails if only the models are
        // compared.
        QTest::newRow("other vendor") << "Axan"
                                      << "VX-3200" << false;
    }
    void estimateFollowsTheSavedModel()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(bool, enabled);
        RecordHostEdit host;
        host.fake.LoadCamInfo(QStringLiteral("edit-vivex"));
        // The vendor and model boxes belong to the editor, not to the tab, so they are filled in
        // the fake before the tab is built.
        host.fake.Combo(AbstractCameraEdit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{vendor, vendor}});
        host.fake.Combo(AbstractCameraEdit::EDITOR_MODEL, QList<QPair<QString, QString>>{{model, model}});
        // The host is the tab's parent. The pointer is declared after it, so the tab is destroyed
        // first and removes itself from the host, which then does not delete it again.
        QScopedPointer<RecordEdit> tab(new RecordEdit(&host));
        tab->InitUI();
        QVERIFY(tab->GetCameraEdit() == &host);
        // An old result is put up first; without it there would be nothing to see being hidden in
        // the rows that disable the estimate.
        tab->SlotEstimateSuccess(QStringLiteral("Space usage per day: 2 (GB)"));
        QVERIFY(!tab->GetEstimateLabel()->isHidden());
        tab->SlotUpdateSpaceEstimateEnable();
        QCOMPARE(tab->GetEstimateButton()->isEnabled(), enabled);
        QCOMPARE(tab->GetEstimateLabel()->isHidden(), !enabled);
    }

    // The tab learns from the editor hosting it, whichever that is, whether it edits a saved
    // camera (only then is the space estimate offered) and when another model is confirmed.
    void estimateFollowsTheEditorsModeAndModel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a saved camera") << int(AbstractCameraEdit::MODE_EDIT) << true;
        QTest::newRow("a camera to add") << int(AbstractCameraEdit::MODE_ADD) << false;
        QTest::newRow("cameras to add in a batch") << int(AbstractCameraEdit::MODE_BATCH_ADD) << false;
    }
    void estimateFollowsTheEditorsModeAndModel()
    {
        QFETCH(int, mode);
        QFETCH(bool, offered);
        RecordHostEdit host;
        // The mode has to be in place before InitUI and the slot ask for it.
        host.mode = mode;
        host.fake.LoadCamInfo(QStringLiteral("edit-vivex"));
        host.fake.Combo(AbstractCameraEdit::EDITOR_VENDOR, QStringList{"Vivex"});
        host.fake.Combo(AbstractCameraEdit::EDITOR_MODEL, QStringList{"VX-3200"});
        QScopedPointer<RecordEdit> tab(new RecordEdit(&host));
        tab->InitUI();
        tab->SlotUpdateSpaceEstimateEnable();
        QCOMPARE(!tab->GetEstimateButton()->isHidden(), offered);
        // Without the button the checks below would have no meaning, so the two adding modes end
        // here.
        if (!offered)
            return;
        QVERIFY(tab->GetEstimateButton()->isEnabled());
        host.fake.Combo(AbstractCameraEdit::EDITOR_MODEL, QStringList{"VX-9000"});
        // The signal is sent by hand to stand for a confirmed model. The slot is not called this
        // time, so the button changes only if the tab has connected itself to the signal.
        emit host.GetEditSignals()->SigModelChanged(QStringLiteral("VX-9000"));
        QVERIFY(!tab->GetEstimateButton()->isEnabled());
    }

    // The record, pre- and post-record choices are reloaded only when the edge recording's
    // retrieve-on-schedule state flips, never on every change of the two fields.
    void reloadOnlyWhenRetrieveOnScheduleFlips()
    {
        RecordHostEdit host;
        QScopedPointer<RecordEdit> tab(new RecordEdit(&host));
        tab->InitUI();
        auto* retrieve = qobject_cast<UlvoComboBox*>(tab->GetEditor(39));
        auto* enable = qobject_cast<QAbstractButton*>(tab->GetEditor(34));
        // The order is the reverse of RecordCameraEdit's: here text 1353, retrieval on schedule,
        // is at index 1.
        retrieve->AddItem(GetText(1352));
        retrieve->AddItem(GetText(1353));
        retrieve->setCurrentIndex(0);
        // The full sequence one flip queues, in this order. The reload of the pre- and post-record
        // times comes before their show commands, since the list decides whether a row is shown.
        const QStringList reloads{"CmdRecordIntervalReload", "CmdPrerecordTimeReload", "CmdPrerecordTimeShow",
                                  "CmdPostrecordTimeReload", "CmdPostrecordTimeShow",  "CmdSchedulePickerSelect",
                                  "CmdCustomSettingsShow"};
        // Compares the whole queue and then empties it, so each call answers only for the step
        // just before it. An extra, missing or reordered command makes it false.
        const auto reloaded = [&] {
            const bool all = host.queued == reloads;
            host.queued.clear();
            return all;
        };
        // Throws away what the setup above may have queued; the result is of no interest.
        reloaded();
        // The state is "ticked and on schedule". Over the five steps below it goes false, true,
        // false, false, false, so only the second and third change it and reload.
        enable->setChecked(true); // edge recording on, not retrieved on schedule
        QVERIFY(!reloaded());
        retrieve->setCurrentIndex(1); // retrieved on schedule: flips
        QVERIFY(reloaded());
        enable->setChecked(false); // off again: flips back
        QVERIFY(reloaded());
        retrieve->setCurrentIndex(0); // edge recording off: no flip either way
        QVERIFY(!reloaded());
        retrieve->setCurrentIndex(1);
        QVERIFY(!reloaded());
    }

    void changesMakeItDirty()
    {
        RecordEdit tab(nullptr);
        tab.InitUI();
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
        // 65 is 64 + 1, two days out of seven. Going back to 127 makes the tab clean again, so
        // dirty means different from the saved state, not merely touched.
        qobject_cast<EdgeDayMenu*>(tab.GetEditor(36))->Import(65);
        QVERIFY(tab.IsDirty());
        qobject_cast<EdgeDayMenu*>(tab.GetEditor(36))->Import(127);
        QVERIFY(!tab.IsDirty());
        qobject_cast<UlvoLineEdit*>(tab.GetEditor(46))->setText(QStringLiteral("lobby"));
        QVERIFY(tab.IsDirty());
    }

    void recordTimesWithoutEdgeStorage()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({"hasEdgeStg": false})"));
        edit.Load(0);
        // A camera without edge storage gets built-in lists, and source 0 selects the defaults
        // from them: 30 for the interval and 5 for both other times.
        QCOMPARE(edit.Texts(42), QStringList({"5", "10", "20", "30", "40", "50", "60", "120", "180", "240"}));
        QCOMPARE(edit.Texts(43), QStringList({"5", "10", "15", "20", "25", "30"}));
        QCOMPARE(edit.Combo(42)->currentText(), QStringLiteral("30"));
        QCOMPARE(edit.Combo(43)->currentText(), QStringLiteral("5"));
        QCOMPARE(edit.Combo(44)->currentText(), QStringLiteral("5"));
        QVERIFY(edit.visibility.contains({43, true}));
        QVERIFY(edit.visibility.contains({44, true}));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // The reload gives up before it clears anything, so the ten intervals are still there
        // afterwards.
        edit.Run({{"CmdRecordIntervalReload", 0}});
        QVERIFY(capture.Text().contains(QLatin1String("Should not be triggered if not edge camera, abort")));
        QCOMPARE(edit.Texts(42).size(), 10);
    }

    void recordTimesInEdgeScheduleMode()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({"hasEdgeStg": true, "edgeStgClipLenList": [["1"], ["2"], ["3"]],
                                           "edgeStgPostRecList": [["5"], ["10"]]})"));
        // The mode has to be set before the load, as it decides whether the lists come from the
        // camera's capability or are the built-in ones.
        edit.EdgeScheduleMode(true);
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.Load(0);
        QCOMPARE(edit.Texts(42), QStringList({"1", "2", "3"}));
        // The default 30 is not among 1, 2 and 3. Nothing is selected then, rather than the first
        // item, and the log says so.
        QCOMPARE(edit.Combo(42)->currentIndex(), -1);
        QVERIFY(capture.Text().contains(QLatin1String("default record interval '30' not found")));
        // The capability names no pre-record times, so that list is empty and its row is hidden.
        // The post-record list offers 5 and keeps its row.
        QVERIFY(edit.Texts(43).isEmpty());
        QVERIFY(capture.Text().contains(QLatin1String("no prerecord time retrieved from camera cap info")));
        QVERIFY(capture.Text().contains(QLatin1String("no item to select in prerecord time combobox")));
        QVERIFY(edit.visibility.contains({43, false}));
        QVERIFY(edit.visibility.contains({44, true}));
        QCOMPARE(edit.Combo(44)->currentText(), QStringLiteral("5"));
    }

    void reloadKeepsThePreviousChoice_data()
    {
        QTest::addColumn<QByteArray>("edgeList");
        QTest::addColumn<QString>("current");
        QTest::newRow("offered") << QByteArray(R"([["30"], ["60"]])") << "60";
        // The previous 60 is not offered, so the default 30 is taken. It is written as a number
        // here and has to be read like the entries written as strings.
        QTest::newRow("default instead") << QByteArray(R"([["10"], [30]])") << "30";
        QTest::newRow("neither") << QByteArray(R"([["1"], ["2"]])") << "";
    }

    void reloadKeepsThePreviousChoice()
    {
        QFETCH(QByteArray, edgeList);
        RecordCameraEdit edit;
        QByteArray cap("{\"hasEdgeStg\": true, \"edgeStgClipLenList\": ");
        cap += edgeList;
        cap += '}';
        edit.LoadCap(CameraTest::Parse(cap));
        // Makes sure that both entries were read, so that a failure further down is not caused by
        // the capability.
        QCOMPARE(edit.capInfo->GetEdgeStgCap().clipLenList.size(), 2);
        // Still outside schedule mode, so this fills the built-in list, which offers the 60 chosen
        // next.
        edit.Load(0);
        edit.Combo(42)->setCurrentText(QStringLiteral("60"));
        edit.EdgeScheduleMode(true);
        // The reload replaces the list and then tries the old choice 60, then the default 30, and
        // otherwise selects nothing.
        edit.Run({{"CmdRecordIntervalReload", 0}});
        QTEST(edit.Combo(42)->currentText(), "current");
        QCOMPARE(edit.Texts(42).size(), 2);
    }

    void storedValuesNotOfferedSelectNothing()
    {
        RecordCameraEdit edit;
        Json::Value camera =
            CameraTest::Parse(R"({"id": 1, "detailInfo": {"camPreRecTime": 7, "camPostRecTime": 60}})");
        edit.LoadCamInfo(camera);
        edit.LoadCap(CameraTest::Parse(R"({})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // Source 1 takes the values of the camera. 7 is not a pre-record time on offer and is not
        // rounded to a near one, while 60 is on the post-record list and is selected.
        edit.Load(1);
        QCOMPARE(edit.Combo(43)->currentIndex(), -1);
        QVERIFY(capture.Text().contains(
            QLatin1String("prerecord time from cam info '7' is not in prerecord time combo box")));
        QCOMPARE(edit.Combo(42)->currentIndex(), -1); // no "camRecTime": "-1" is looked up
        QCOMPARE(edit.Combo(44)->currentText(), QStringLiteral("60"));
        edit.Run({{"CmdRecordIntervalSelect", 2}});
        QVERIFY(capture.Text().contains(QLatin1String("unhandled data source '2'")));
        // The unknown source leaves the command by its error path; the combo's signals must not
        // stay blocked there, or later choices would go unnoticed.
        QVERIFY(!edit.Combo(42)->signalsBlocked());
    }

    void edgeStorageWithoutACard()
    {
        RecordCameraEdit edit;
        edit.Retrieve()->clear();
        edit.LoadCap(CameraTest::Parse(R"({})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
        edit.Run({{"CmdEdgeStorageClear", 0},
                  {"CmdEdgeStorageLoad", 0},
                  {"CmdEdgeStorageSelect", 0},
                  {"CmdEdgeStorageEnable", 0},
                  {"CmdEdgeStorageShow", 0}});
        QVERIFY(edit.visibility.contains({33, false}));
        auto* mode = qobject_cast<EdgeModeMenu*>(edit.tab.GetEditor(35));
        for (CheckMenuEntry* entry : mode->GetEntries())
            QVERIFY(entry->isHidden());
        // Retrieval offers just text 1351 when the capability has no retrieval on schedule.
        QCOMPARE(edit.Texts(39), QStringList({GetText(1351)}));
        QCOMPARE(edit.Combo(39)->currentText(), GetText(1351));
        QVERIFY(capture.Text().contains(QLatin1String("Select edge retrieve default")));
        QCOMPARE(mode->Export(), 0);
        QCOMPARE(qobject_cast<EdgeDayMenu*>(edit.tab.GetEditor(36))->Export(), 127);
        QVERIFY(!qobject_cast<QAbstractButton*>(edit.tab.GetEditor(34))->isChecked());
        QVERIFY(!edit.tab.GetModeButton()->isEnabled());
        QVERIFY(!edit.tab.GetEditor(39)->isEnabled());
        // The button at 40 does not depend on the edge recording box, so it stays enabled while
        // the other fields are off.
        QVERIFY(edit.tab.GetEditor(40)->isEnabled());
    }

    void edgeModesFromTheCapability()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({"hasEdgeStg": true, "edgeStgTrigModeList": [1, 2, 8, 3],
            "defEdgeStgTrigModeList": [2, 4], "edgeStgScheduleRetrieve": true})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.Run({{"CmdEdgeStorageClear", 0},
                  {"CmdEdgeStorageLoad", 0},
                  {"CmdEdgeStorageSelect", 0},
                  {"CmdEdgeStorageShow", 0}});
        QVERIFY(capture.Text().contains(QLatin1String("Unhandled mode '3'")));
        QVERIFY(edit.visibility.contains({33, true}));
        auto* mode = qobject_cast<EdgeModeMenu*>(edit.tab.GetEditor(35));
        QList<int> shown;
        for (CheckMenuEntry* entry : mode->GetEntries())
            if (!entry->isHidden())
                shown << entry->GetId();
        // Ids 1 and 3 match the modes 2 = 1 << 1 and 8 = 1 << 3. Mode 1 shows no entry, and 3 is
        // not a known mode and only reaches the log.
        QCOMPARE(shown, QList<int>({1, 3}));
        // The defaults 2 and 4 add up to 6. The 4 counts even though it is not in the mode list
        // and its entry is hidden.
        QCOMPARE(mode->Export(), 6);
        // Retrieval on schedule adds text 1353 in front, but the default selection stays on 1351.
        QCOMPARE(edit.Texts(39), QStringList({GetText(1353), GetText(1351)}));
        QCOMPARE(edit.Combo(39)->currentText(), GetText(1351));
    }

    void edgeFieldsEnable_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("cap");
        QTest::addColumn<bool>("modeOn");
        QTest::addColumn<bool>("daysOn");
        QTest::addColumn<bool>("timesOn");
        QTest::addColumn<bool>("formatOn");
        const QByteArray plain = R"({"hasEdgeStg": true})";
        QTest::newRow("off") << false << 2 << plain << false << false << false << true;
        // Mode 0 follows the camera's own settings, so the mode can still be changed while days
        // and times have no use and stay disabled.
        QTest::newRow("on, same as camera") << true << 0 << plain << true << false << false << true;
        QTest::newRow("on, motion") << true << 2 << plain << true << true << true << true;
        // A capability that says the days cannot be set disables just the days; the times stay
        // usable.
        QTest::newRow("on, days fixed") << true << 2 << QByteArray(R"({"hasEdgeStg": true, "edgeStgSetDay": false})")
                                        << true << false << true << true;
        QTest::newRow("no format") << false << 1 << QByteArray(R"({"hasEdgeStg": true, "edgeStgFormat": false})")
                                   << false << false << false << false;
    }

    void edgeFieldsEnable()
    {
        QFETCH(bool, checked);
        QFETCH(int, mode);
        QFETCH(QByteArray, cap);
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(cap));
        qobject_cast<EdgeModeMenu*>(edit.tab.GetEditor(35))->Import(mode);
        qobject_cast<QAbstractButton*>(edit.tab.GetEditor(34))->setChecked(checked);
        edit.Run({{"CmdEdgeStorageEnable", 0}});
        QTEST(edit.tab.GetModeButton()->isEnabled(), "modeOn");
        QTEST(edit.tab.GetDaysButton()->isEnabled(), "daysOn");
        QTEST(edit.tab.GetEditor(37)->isEnabled(), "timesOn");
        QTEST(edit.tab.GetEditor(38)->isEnabled(), "timesOn");
        QTEST(edit.tab.GetEditor(40)->isEnabled(), "formatOn");
        // The retrieval list follows the box alone, whatever the mode or the capability says.
        QCOMPARE(edit.tab.GetEditor(39)->isEnabled(), checked);
    }

    void batchAddHidesTheCardRow()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({"hasEdgeStg": true})"));
        CamEditCmdParams params;
        params.editorKind = CamEditCmdParams::KIND_BATCH_ADD;
        // The show command learns the editor kind from the executor's parameters, so they are set
        // before it runs.
        edit.GetCmdExecutor()->SetParams(params);
        edit.Run({{"CmdEdgeStorageShow", 0}});
        QVERIFY(edit.visibility.contains({40, false}));
    }

    void storedEdgeSettings()
    {
        RecordCameraEdit edit;
        Json::Value camera = CameraTest::Parse(R"({"id": 1, "detailInfo": {"edgeStgEnabled": true,
            "edgeStgRecMode": 10, "edgeStgRecDays": 65, "edgeStgRecStartTime": "07:10",
            "edgeStgRecStopTime": "23:59", "edgeStgRetrieveAction": 4}})");
        edit.LoadCamInfo(camera);
        edit.LoadCap(CameraTest::Parse(R"({"hasEdgeStg": true, "edgeStgScheduleRetrieve": true})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
        edit.Run({{"CmdEdgeStorageClear", 0}, {"CmdEdgeStorageLoad", 0}, {"CmdEdgeStorageSelect", 1}});
        QVERIFY(qobject_cast<QAbstractButton*>(edit.tab.GetEditor(34))->isChecked());
        // 10 is 8 + 2, two modes at once, and 65 is 64 + 1, two days; both masks must come back
        // unchanged.
        QCOMPARE(qobject_cast<EdgeModeMenu*>(edit.tab.GetEditor(35))->Export(), 10);
        QCOMPARE(qobject_cast<EdgeDayMenu*>(edit.tab.GetEditor(36))->Export(), 65);
        // Action 4 matches none of the offered choices, so the selection falls back to text 1351
        // and the log notes it.
        QCOMPARE(edit.Combo(39)->currentText(), GetText(1351));
        QVERIFY(capture.Text().contains(QLatin1String("is not in edge retrieve combo box")));
        QCOMPARE(edit.Combo(37)->currentIndex() >= 0, true);
    }

    void archiveOfANewCamera()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({})"));
        // Editor 0 is the camera's name, which the folder field offers later in this test.
        edit.Line(0, QStringLiteral("Lobby"));
        edit.Shares(kTwoShares);
        edit.RunArchive(CamEditCmdParams::KIND_ADD, 0);
        auto* folder = qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(45));
        QVERIFY(!folder->isEnabled());
        QCOMPARE(folder->text(), GetText(736));
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(46))->text(), GetText(736));
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(52))->text(), QStringLiteral("30"));
        QVERIFY(!edit.tab.GetEditor(52)->isEnabled());
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(54))->text(), QStringLiteral("10"));
        QVERIFY(edit.tab.GetEditor(54)->isEnabled());
        // The first share is selected on its own, and its quota of 500 sets the upper end of the
        // range.
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(54))->GetRange(), qMakePair(1, 500));
        QCOMPARE(edit.Combo(49)->currentIndex(), 0);
        QCOMPARE(qobject_cast<UlvoElideLabel*>(edit.tab.GetEditor(50))->FullText(), QStringLiteral("/volume1/rec"));
        QVERIFY(edit.tab.IsValid());
        // Ticking the folder box offers the camera's name; unticking says it again.
        qobject_cast<QAbstractButton*>(edit.tab.GetEditor(47))->setChecked(true);
        // The box is ticked by hand, and the command then brings the field in line with it, so
        // both are needed in each direction.
        edit.Run({{"CmdRecordFolderEnable", 0}});
        QVERIFY(folder->isEnabled());
        QCOMPARE(folder->text(), QStringLiteral("Lobby"));
        qobject_cast<QAbstractButton*>(edit.tab.GetEditor(47))->setChecked(false);
        edit.Run({{"CmdRecordFolderEnable", 0}});
        QCOMPARE(folder->text(), GetText(736));
    }

    void archiveOfASavedCamera()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({})"));
        edit.Line(0, QStringLiteral("Lobby"));
        edit.Shares(kTwoShares);
        edit.LoadCamInfo(CameraTest::Parse(R"({"id": 1, "detailInfo": {"camIsSetRecFolder": true,
            "camFolder": "front-door", "camIsRotBySpace": true, "camRotBySpace": 80, "camRecSharePath": "/gone"}})"));
        edit.RunArchive(CamEditCmdParams::KIND_EDIT, 1);
        auto* folder = qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(45));
        QCOMPARE(folder->text(), QStringLiteral("front-door"));
        QVERIFY(folder->isEnabled());
        // The record has no value for rotation by days, which is read as -1.
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(52))->text(), QStringLiteral("-1"));
        // The stored share is gone: nothing selected, the size limit illegal, the tab locked.
        QCOMPARE(edit.Combo(49)->currentIndex(), -1);
        QVERIFY(!qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(54))->IsLegal());
        QVERIFY(edit.tab.IsLocked());
        // Unticking and ticking again brings the stored folder back, not the camera's name.
        auto* box = qobject_cast<QAbstractButton*>(edit.tab.GetEditor(47));
        box->setChecked(false);
        edit.Run({{"CmdRecordFolderEnable", 0}});
        box->setChecked(true);
        edit.Run({{"CmdRecordFolderEnable", 0}});
        QCOMPARE(folder->text(), QStringLiteral("front-door"));
        // A new capability for the saved camera keeps its rotation settings.
        edit.RunArchive(CamEditCmdParams::KIND_EDIT, 0);
        QCOMPARE(qobject_cast<UlvoLineEdit*>(edit.tab.GetEditor(54))->text(), QStringLiteral("80"));
    }

    void batchAddHidesFolderAndPrefix()
    {
        RecordCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({})"));
        edit.Line(0, QStringLiteral("Lobby"));
        edit.RunArchive(CamEditCmdParams::KIND_BATCH_ADD, 0);
        // Folder and prefix belong to a single camera, so both rows are hidden for a batch. 48 is
        // the partner in the prefix row, which shows that the whole row went and not just its
        // field.
        QVERIFY(edit.tab.GetEditor(45)->isHidden());
        QVERIFY(edit.tab.GetEditor(48)->isHidden());
    }
};

// As with the other test class, this function is the way to get an instance, and the caller has to
// see to its deletion.
QObject* NewTestRecordEdit()
{
    return new TestRecordEdit;
}
#include "TestRecordEdit.moc"
