// The live-view tab: the enable rule of the advanced settings, the minimum duration that
// follows the events, the state keys and the save hint.
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/Camera/Fields/AdvLiveEventModeField.h"
#include "main/app/Camera/Pages/LiveviewEdit.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {
struct LiveTab
{
    // The order matters: the box and the event radio are set first, then the duration, and the
    // snapshot comes last so that the tab starts out unchanged. A duration missing from the combo
    // makes findData() return -1 and leaves nothing selected.
    explicit LiveTab(int loadedDuration = 20)
    {
        // Loaded as the commands leave it: an event rule with its duration, then the snapshot.
        tab.InitUI();
        Button(112)->setChecked(true);
        Button(114)->setChecked(true);
        Duration()->setCurrentIndex(Duration()->findData(loadedDuration));
        tab.SaveOriginalState();
    }
    // Covers the box 112 and the radios 113 and 114 alike, since all are QAbstractButtons. Another
    // widget type would give null, which the callers do not check.
    QAbstractButton* Button(int index) { return qobject_cast<QAbstractButton*>(tab.GetEditor(index)); }
    AdvLiveEventModeField* Events() { return qobject_cast<AdvLiveEventModeField*>(tab.GetEditor(115)); }
    UlvoComboBox* Duration() { return qobject_cast<UlvoComboBox*>(tab.GetEditor(117)); }
    LiveviewEdit tab{nullptr};
};
// The fake editor with a built live-view tab answering 108 to 117.
class LiveCameraEdit : public FakeCameraEdit
{
public:
    LiveCameraEdit() { tab.InitUI(); }
    // Indexes 108 to 117 reach the real tab, so the commands and the assertions work on the same
    // widgets; others go to the fake editor.
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index >= 108 && index <= 117)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    // The source decides where the commands take their values: 0 gives the defaults built from the
    // capability, 1 the settings stored in the camera. It must be in the parameters before
    // ExecuteCmds().
    void Run(int source)
    {
        CamEditCmdParams params;
        params.capSource = source;
        GetCmdExecutor()->SetParams(params);
        ClearCmds();
        // Clear, load, then select: a combo needs its entries before one can be chosen. The
        // advanced commands follow in the same load and select order.
        for (const char* name : {"CmdLiveviewSourceClear", "CmdLiveviewSourceLoad", "CmdLiveviewSourceSelect",
                                 "CmdAdvLiveviewLoad", "CmdAdvLiveviewSelect"})
            AddCmd(CreateCamEditCmd(name, 0));
        ExecuteCmds();
    }
    UlvoComboBox* Combo(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    AdvLiveEventModeField* Events() { return qobject_cast<AdvLiveEventModeField*>(tab.GetEditor(115)); }

    LiveviewEdit tab{nullptr};
};

// The message boxes open (the warnings have no window of their own to hang on here).
int Warnings()
{
    // Boxes from elsewhere may still be open, so the total means little by itself. Callers take a
    // count beforehand and compare the difference.
    int count = 0;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (qobject_cast<UlvoMsgWidget*>(widget))
            ++count;
    }
    return count;
}

// Describes a camera with tampering events, no audio events, two inputs and application support.
// The parameter sets whether it can serve just a single stream, which is what triggers the
// warnings.
Json::Value LiveCap(bool singleStream)
{
    Json::Value cap(Json::objectValue);
    cap["singleStream"] = singleStream;
    cap["TDCap"] = 1;
    cap["ADCap"] = 0;
    cap["DINum"] = 2;
    cap["application"] = true;
    return cap;
}

// Stores an advanced rule that reacts to the maximized channel alone: the single flag is set and
// the event mask is 0. The duration of 20 differs from the default of 10, so a test can tell a
// stored value from a default.
Json::Value LiveCamera(const char* profiles)
{
    Json::Value camera(Json::objectValue);
    camera["camLiveMode"] = 5;
    camera["camMobileLiveMode"] = 1;
    camera["detailInfo"]["profileSettingList"] = profiles;
    camera["enableAdvLive"] = true;
    camera["advLiveTrigAuto"] = false;
    camera["advLiveTrigSingle"] = true;
    camera["advLiveTrigEvt"] = 0;
    camera["advLiveMinDuration"] = 20;
    // Index 2 fits the allowed range of 0 to 7 and 9 does not, so one load covers both an accepted
    // and a refused application.
    for (int idx : {2, 9}) {
        Json::Value app(Json::objectValue);
        app["idx"] = idx;
        app["vendor"] = "AXIS";
        app["application"] = "Fence Guard";
        app["asEvent"] = true;
        camera["AppList"].append(app);
    }
    // Its index 3 is within the range, so asEvent is the one reason for it to be left out.
    Json::Value quiet(Json::objectValue);
    quiet["idx"] = 3;
    quiet["vendor"] = "Other";
    quiet["application"] = "Counter";
    quiet["asEvent"] = false;
    camera["AppList"].append(quiet);
    return camera;
}
} // namespace

class TestLiveviewEdit : public QObject
{
    Q_OBJECT

private slots:
    void enableRule_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("onEvents");
        QTest::addColumn<bool>("radios");
        QTest::addColumn<bool>("eventFields");
        // The event radio stays chosen while the advanced box is off, which shows that the choice
        // alone does not enable the event fields.
        QTest::newRow("advanced off, events chosen") << false << true << false << false;
        QTest::newRow("advanced on, by display size") << true << false << true << false;
        QTest::newRow("advanced on, on events") << true << true << true << true;
    }

    void enableRule()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, onEvents);
        LiveTab t;
        t.Button(onEvents ? 114 : 113)->setChecked(true);
        // LiveTab leaves the box ticked. Unticking it first makes the next line a real change in
        // the rows that tick it, so the tab has to apply its rule again.
        t.Button(112)->setChecked(false);
        t.Button(112)->setChecked(advanced);
        QTEST(t.Button(113)->isEnabled(), "radios");
        QTEST(t.Button(114)->isEnabled(), "radios");
        QTEST(t.Events()->isEnabled(), "eventFields");
        QTEST(t.tab.GetEditor(116)->isEnabled(), "eventFields");
        QTEST(t.Duration()->isEnabled(), "eventFields");
    }

    void maximizedChannelAloneClearsTheDuration()
    {
        // Starts with 15, which is neither the first entry nor the helper's default, so a duration
        // that comes back later must have been remembered.
        LiveTab t(15);
        QCOMPARE(t.Duration()->currentText(), QStringLiteral("15"));
        // Selects no events besides the maximized channel. The slot is then called by hand to
        // apply the enable rule to the new selection.
        t.Events()->SetSelection(0, {AdvLiveEventModeField::OPTION_SINGLE});
        t.tab.SlotUpdateEnable();
        QVERIFY(!t.Duration()->isEnabled());
        QCOMPARE(t.Duration()->currentIndex(), -1);
        QVariantHash state = t.tab.ExportState();
        // The combo is empty at this point, yet the export still gives 15. Reading the combo
        // directly would lose the loaded duration on saving.
        QCOMPARE(state.value("advLiveMinDuration").toInt(), 15);
        QCOMPARE(state.value("advLiveTrigEvt").toInt(), 0);
        QCOMPARE(state.value("advLiveTrigSingle").toBool(), true);
        // With one real event added, the duration applies again and the remembered 15 returns to
        // the combo.
        t.Events()->SetSelection(1, {AdvLiveEventModeField::OPTION_SINGLE, 1});
        t.tab.SlotUpdateEnable();
        QVERIFY(t.Duration()->isEnabled());
        QCOMPARE(t.Duration()->currentText(), QStringLiteral("15"));
        QCOMPARE(t.tab.ExportState().value("advLiveTrigEvt").toInt(), 1);
    }

    void unknownLoadedDurationTakesTheFirst()
    {
        LiveviewEdit tab(nullptr);
        tab.InitUI();
        auto* duration = qobject_cast<UlvoComboBox*>(tab.GetEditor(117));
        // Clearing before SaveOriginalState() puts a missing duration into the snapshot, as when a
        // camera holds a value the combo lacks. Enabling the event fields then has nothing to
        // restore and takes the first entry, 10.
        duration->ClearSelection();
        tab.SaveOriginalState();
        qobject_cast<QAbstractButton*>(tab.GetEditor(112))->setChecked(true);
        qobject_cast<QAbstractButton*>(tab.GetEditor(114))->setChecked(true);
        QCOMPARE(duration->currentText(), QStringLiteral("10"));
    }

    void saveHintFollowsTheSource()
    {
        LiveTab t;
        t.tab.show();
        // Created after show(), so that signals sent while the tab appears are not counted.
        QSignalSpy status(&t.tab, &CamEditTab::SigSetStatusWidget);
        // Changing the quality makes the tab dirty but sends no status; changing the source at 108
        // does. This separates the hint from the dirty rule.
        qobject_cast<UlvoComboBox*>(t.tab.GetEditor(109))->setCurrentIndex(2);
        QVERIFY(t.tab.IsDirty());
        QCOMPARE(status.count(), 0);
        qobject_cast<UlvoComboBox*>(t.tab.GetEditor(108))->setCurrentIndex(1);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.last().at(0).toInt(), 2);
        t.tab.hide();
        // Hiding the tab sends a further status, 3 in place of 2. The last signal is read because
        // the total is not the point here.
        QCOMPARE(status.last().at(0).toInt(), 3);
    }

    void sourcesFromTheCapability()
    {
        LiveCameraEdit edit;
        edit.LoadCap(LiveCap(false));
        // The stored mobile mode of 1 and duration of 20 must have no effect: with source 0 the
        // combos show the capability's defaults, "From Tarnwatch" and 10.
        edit.LoadCamInfo(LiveCamera(""), 5);
        edit.Run(0);
        for (int index : {108, 110})
            QCOMPARE(edit.Combo(index)->currentText(), QStringLiteral("From Tarnwatch"));
        for (int index : {109, 111})
            QCOMPARE(edit.Combo(index)->currentText(), QStringLiteral("High quality"));
        QCOMPARE(edit.Combo(117)->currentText(), QStringLiteral("10"));
    }

    void sourcesFromTheCamera_data()
    {
        QTest::addColumn<QString>("profiles");
        QTest::addColumn<QList<int>>("indexes");
        // The expected indexes belong to editors 109, 111 and 116, in that order. They are not all
        // equal, so a mix-up of 111 with either of the others would show.
        QTest::newRow("twelve values") << "2,1,1,1,1,1,1,1,1,1,1,2" << QList<int>{2, 1, 2};
        // One value short: the whole list is dropped and all three fall back to 0, although the
        // leading 2 could have been read.
        QTest::newRow("eleven values read as none") << "2,1,1,1,1,1,1,1,1,1,1" << QList<int>{0, 0, 0};
    }

    void sourcesFromTheCamera()
    {
        QFETCH(QString, profiles);
        QFETCH(QList<int>, indexes);
        LiveCameraEdit edit;
        edit.LoadCap(LiveCap(false));
        // The temporary byte array lives until the end of this statement, and Json::Value copies
        // the text, so no pointer into it remains.
        edit.LoadCamInfo(LiveCamera(profiles.toUtf8().constData()), 5);
        edit.Run(1);
        // The stored live mode of 5 selects the first entry here, while the mobile mode of 1
        // selects the second one below.
        QCOMPARE(edit.Combo(108)->currentIndex(), 0);
        QCOMPARE(edit.Combo(110)->currentIndex(), 1);
        QCOMPARE(edit.Combo(109)->currentIndex(), indexes.at(0));
        QCOMPARE(edit.Combo(111)->currentIndex(), indexes.at(1));
        QCOMPARE(edit.Combo(116)->currentIndex(), indexes.at(2));
    }

    void maximizedChannelOnlyFromTheCamera()
    {
        LiveCameraEdit edit;
        edit.LoadCap(LiveCap(false));
        edit.LoadCamInfo(LiveCamera(""), 5);
        edit.Run(1);
        QCOMPARE(edit.Events()->GetSelectedIds(), QList<int>{AdvLiveEventModeField::OPTION_SINGLE});
        // The stored 20 is not shown, because the maximized channel alone uses no duration. The
        // event field stays enabled so that events can still be added.
        QCOMPARE(edit.Combo(117)->currentIndex(), -1);
        QVERIFY(qobject_cast<QAbstractButton*>(edit.tab.GetEditor(114))->isChecked());
        QVERIFY(edit.Events()->isEnabled());
        QVERIFY(!edit.Combo(117)->isEnabled());
    }

    void eventOptionsFollowTheCamera()
    {
        LiveCameraEdit edit;
        edit.LoadCap(LiveCap(false));
        edit.LoadCamInfo(LiveCamera(""), 5);
        // The capture must start before Run(), since the refused application index is logged while
        // the options are loaded.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.Run(0);
        AdvLiveEventModeField* events = edit.Events();
        // Application events start at 0x1000000, bit 24, and are shifted by the index: index 2
        // gives bit 26, 0x4000000. Index 7 gives bit 31, the last one of the mask, while 9 would
        // need bit 33.
        QVERIFY(events->HasOption(0x4000000));
        // Being the last entry also shows that nothing was added behind it for the other two
        // applications.
        QCOMPARE(qobject_cast<QAbstractButton*>(events->GetMenu()->GetItemsWidget()->findChildren<UlvoAction*>().last())
                     ->text(),
                 QStringLiteral("ACAP - Fence Guard"));
        // Index 9 would leave the 32-bit event mask; an application that raises no event has no option.
        QVERIFY(log.Text().contains(QStringLiteral("application index '9' out of 0 to 7")));
        // 0x1000000 shifted by 3 is the bit that index 3 would have had.
        QVERIFY(!events->HasOption(static_cast<int>(0x1000000u << 3)));
        // Tampering (TDCap) shows, audio (ADCap 0) and the intercom events do not.
        QVERIFY(!events->GetMenu()->GetItemsWidget()->findChildren<UlvoAction*>().isEmpty());
        const int options = events->GetMenu()->GetItemsWidget()->findChildren<UlvoAction*>().size();
        // A second load has to replace the options; if it appended them, the count would grow.
        edit.Run(0);
        QCOMPARE(events->GetMenu()->GetItemsWidget()->findChildren<UlvoAction*>().size(), options);
    }

    void fromCameraWarnsPerEditor()
    {
        LiveCameraEdit first;
        first.LoadCap(LiveCap(true));
        first.LoadCamInfo(LiveCamera(""), 5);
        first.Run(0);
        // A second editor with another camera shows that the warning is not held back by what the
        // first editor has already shown.
        LiveCameraEdit second;
        second.LoadCap(LiveCap(true));
        second.LoadCamInfo(LiveCamera(""), 6);
        second.Run(0);
        // Counted after both loads, so that the differences below come from the changes of source
        // alone.
        const int before = Warnings();
        first.Combo(108)->setCurrentIndex(1);
        QCOMPARE(Warnings(), before + 1);
        // The second source combo of the same editor warns as well, so one warning does not
        // silence the next.
        first.Combo(110)->setCurrentIndex(1);
        QCOMPARE(Warnings(), before + 2);
        second.Combo(108)->setCurrentIndex(1);
        QCOMPARE(Warnings(), before + 3);
        // A camera that serves several streams is not warned about.
        LiveCameraEdit plain;
        plain.LoadCap(LiveCap(false));
        plain.LoadCamInfo(LiveCamera(""), 7);
        plain.Run(0);
        // Loading twice checks that a repeated run does not bring in a warning either.
        plain.Run(0);
        plain.Combo(108)->setCurrentIndex(1);
        QCOMPARE(Warnings(), before + 3);
        // The boxes have no owner here that would remove them, so they are deleted to keep them
        // out of later tests.
        for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
            if (qobject_cast<UlvoMsgWidget*>(widget))
                delete widget;
        }
    }

    void rowsAndUnknownIndexes()
    {
        LiveTab t;
        t.tab.show();
        t.tab.SetEditorVisible(117, false);
        // isHidden() reads the widget's own hidden state, so it tells that this row was hidden by
        // the call above.
        QVERIFY(t.Duration()->isHidden());
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // 118 is the first index past the tab's range. It gives null and an error in the log,
        // which is why the capture is set up just before.
        QVERIFY(!t.tab.GetEditor(118));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 118")));
    }
};

// The test class is local to this source file; the caller gets it as a plain QObject and owns it.
QObject* NewTestLiveviewEdit()
{
    return new TestLiveviewEdit;
}
#include "TestLiveviewEdit.moc"
