// The recording schedule tab and the commands that fill it: legend swaps with the picker's
// mode, dirty rules while custom settings hide, Revert, the digital-input menus' masks per
// camera, and the schedule commands over capability and camera fixtures, from a new camera
// (capability side) and from a saved one.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMouseEvent>
#include <QtTest>

namespace {
// The fake editor with a built schedule tab and the recording tab's two fields the schedule
// commands read (34 edge recording, 39 retrieval method).
class ScheduleCameraEdit : public FakeCameraEdit
{
public:
    // InitUI comes first because GetEditor(71) gives null until the tab is built, and every
    // accessor below goes through it. The retrieval box starts on index 1 and the edge box
    // unchecked, the same state that EdgeScheduleMode(false) sets.
    ScheduleCameraEdit()
    {
        tab.InitUI();
        retrieve.addItems({GetText(1353), QStringLiteral("Retrieve by event")});
        retrieve.setCurrentIndex(1);
    }
    // The schedule commands find their fields by index, so this decides which widget they reach:
    // 34 and 39 are the two boxes held here, 71 to 76 belong to the real tab, and the rest falls
    // to the base fake. The returned pointers point at members or at the tab's own widgets, so a
    // caller must not delete them.
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index == 34)
            return &edgeBox;
        if (index == 39)
            return &retrieve;
        if (index >= 71 && index <= 76)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    // Routes by the same 71 to 76 range as GetEditor, so hiding 72 acts on the real tab. The
    // ranges in both methods must stay equal, or a command would show or hide one widget and read
    // another.
    void SetEditorVisible(int index, bool visible, const QVariantList& args = QVariantList()) override
    {
        if (index >= 71 && index <= 76)
            tab.SetEditorVisible(index, visible, args);
        else
            FakeCameraEdit::SetEditorVisible(index, visible, args);
    }
    // Runs a batch of commands, each given as a name and a data source. The queue is cleared
    // first, so a second Run in the same test doesn't repeat the batch before it.
    void Run(const QList<QPair<QByteArray, int>>& commands)
    {
        ClearCmds();
        for (const auto& command : commands)
            AddCmd(CreateCamEditCmd(command.first, command.second));
        ExecuteCmds();
    }
    // Every schedule command of a tab's initialisation, with the source.
    void RunAll(int source)
    {
        // Order matters: each Load comes before its Select, because the load sets which options
        // and inputs there are and the select then checks among them. The source, 0 for the
        // capability and 1 for the saved camera, goes to the three selects; the other commands are
        // given 0.
        Run({{"CmdSchedulePickerSelect", source},
             {"CmdScheduleDetectionLoad", 0},
             {"CmdScheduleDetectionSelect", source},
             {"CmdScheduleDigitalInputLoad", 0},
             {"CmdScheduleDigitalInputSelect", source},
             {"CmdScheduleDigitalInputEnable", 0},
             {"CmdCustomSettingsShow", 0}});
    }
    // Moves both fields together, since the mode depends on the pair: on gives a checked box with
    // index 0, off an unchecked box with index 1. It changes the fields only; the tab follows when
    // the commands are run again.
    void EdgeScheduleMode(bool on)
    {
        edgeBox.setChecked(on);
        retrieve.setCurrentIndex(on ? 0 : 1);
    }
    SchedulePicker* Picker() { return qobject_cast<SchedulePicker*>(tab.GetEditor(71)); }
    // The argument is the custom setting's number, 1 or 2, so this reaches index 73 or 74, and
    // Inputs below reaches 75 or 76. A number outside that lands on a field of another type, and
    // the cast then gives null: Detection(3) would ask for 75, an input menu.
    DetectionModeField* Detection(int custom) { return qobject_cast<DetectionModeField*>(tab.GetEditor(72 + custom)); }
    DigitalInputMenu* Inputs(int custom) { return qobject_cast<DigitalInputMenu*>(tab.GetEditor(74 + custom)); }

    ScheduleEdit tab{nullptr};
    QCheckBox edgeBox;
    QComboBox retrieve;
};

Json::Value Object(const char* text)
{
    return CameraTest::Parse(QByteArray(text));
}

// Builds a stored week with the same type in each cell: 7 days of 48 half hours, 336 cells in all,
// which is also the length of the picker's schedule string.
Json::Value Grid(int type)
{
    Json::Value grid(Json::arrayValue);
    for (int d = 0; d < 7; ++d) {
        Json::Value row(Json::arrayValue);
        for (int h = 0; h < 48; ++h)
            row.append(type);
        grid.append(row);
    }
    return grid;
}

QList<int> VisibleOptions(DetectionModeField* field)
{
    QList<int> ids;
    // The test is isHidden and not isVisible, because the tab is never shown on screen and
    // isVisible would be false for each option. The ids come in the field's own order, not sorted.
    for (int id : field->GetOptionIds())
        if (!field->GetOption(id)->isHidden())
            ids.append(id);
    return ids;
}

// Entry 0 is the external input and entries from 1 up are the camera's own inputs, so {0, 1, 2}
// means the external one and two of its own.
QList<int> VisibleInputs(DigitalInputMenu* menu)
{
    QList<int> ids;
    for (CheckMenuEntry* entry : menu->GetEntries())
        if (!entry->isHidden())
            ids.append(entry->GetId());
    return ids;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Each test builds its own tab or editor, so none depends on what another left
// behind.
class TestScheduleEdit : public QObject
{
    Q_OBJECT

private slots:
    void newTabShowsTheGeneralSchedule()
    {
        // The checks up to InitUI cover a tab that isn't built yet: it has no editors, isn't
        // dirty, and a legend change is answered with a log line.
        ScheduleEdit tab(nullptr);
        QVERIFY(!tab.GetEditor(71));
        QVERIFY(!tab.IsDirty());
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        tab.LegendChange(1);
        QVERIFY(capture.Text().contains(QLatin1String("schedule edit layout is null")));
        tab.InitUI();
        QCOMPARE(tab.GetLegendType(), 0);
        QVERIFY(qobject_cast<GeneralLegend*>(tab.GetLegend()));
        auto* legend = static_cast<StandardScheduleLegend*>(tab.GetLegend());
        QCOMPARE(legend->GetCurrentType(), 1);
        QCOMPARE(tab.GetTriggerButton(1)->text(), GetText(3433));
        QCOMPARE(tab.GetTriggerButton(2)->text(), GetText(3433));
        QVERIFY(!tab.GetTriggerButton(1)->isHidden());
        QVERIFY(tab.GetTriggerButton(2)->isHidden());
        QVERIFY(!tab.GetEditor(77));
        QVERIFY(capture.Text().contains(QLatin1String("request index '77' unhandled in schedule edit")));
        QCOMPARE(tab.GetHelpPage(), QStringLiteral("recording_settings_sche.html"));
        // The selector decides which custom setting's button is shown: index 0 shows button 1,
        // index 1 shows button 2.
        tab.GetCustomSelector()->setCurrentIndex(1);
        QVERIFY(tab.GetTriggerButton(1)->isHidden());
        QVERIFY(!tab.GetTriggerButton(2)->isHidden());
    }

    void legendSwapsInPlaceAndKeepsEachSchedule()
    {
        ScheduleEdit tab(nullptr);
        tab.InitUI();
        auto* picker = qobject_cast<SchedulePicker*>(tab.GetEditor(71));
        ScheduleGrid zeros;
        for (int d = 0; d < 7; ++d)
            zeros.append(QVector<int>(48, 0).toList());
        // Both schedules get the same zeros, so switching the mode changes no cell and the dirty
        // check further down turns on the legend type alone.
        picker->SetSchedules(zeros, zeros);
        tab.SaveOriginalState();
        QWidget* general = tab.GetLegend();
        tab.LegendChange(1);
        QWidget* edge = tab.GetLegend();
        QVERIFY(qobject_cast<EdgeLegend*>(edge));
        QVERIFY(picker->IsCustomized());
        QCOMPARE(picker->GetMode(), 1);
        // Asking for the legend that is already there must keep the same widget, which the pointer
        // comparison proves.
        tab.LegendChange(1);
        QCOMPARE(tab.GetLegend(), edge);
        QVERIFY(tab.IsDirty()); // the legend type is part of the state
        QCOMPARE(tab.ExportState().value(QStringLiteral("legendType")).toInt(), 1);
        tab.LegendChange(0);
        QVERIFY(qobject_cast<GeneralLegend*>(tab.GetLegend()));
        QVERIFY(!picker->IsCustomized());
        // The legend must return to position 0 of its layout; added at the end instead, it would
        // appear after the other widgets.
        QCOMPARE(tab.GetLegend()->parentWidget()->layout()->indexOf(tab.GetLegend()), 0);
        QVERIFY(general != tab.GetLegend());
        QVERIFY(!tab.IsDirty());
        // The new legend drives the picker.
        static_cast<StandardScheduleLegend*>(tab.GetLegend())->SlotScheduleTypeChanged(3);
        QCOMPARE(picker->GetPaintType(), 3);
    }

    void hiddenCustomSettingsAreNotCompared()
    {
        ScheduleEdit tab(nullptr);
        tab.InitUI();
        tab.SaveOriginalState();
        auto* detection = qobject_cast<DetectionModeField*>(tab.GetEditor(73));
        // The change is made in custom setting 1 while it still counts, so the tab turns dirty.
        // Hiding 72, which holds the custom settings, then takes it out of the comparison without
        // undoing it.
        detection->SetSelection(5, {});
        QVERIFY(tab.IsDirty());
        tab.SetEditorVisible(72, false);
        QVERIFY(!tab.IsDirty());
        auto* picker = qobject_cast<SchedulePicker*>(tab.GetEditor(71));
        // The picker is still compared while the custom settings are hidden, so a change there
        // makes the tab dirty again.
        picker->SetScheduleString(QString(336, QLatin1Char('2')));
        QVERIFY(tab.IsDirty());
    }

    void revertRestoresCustomSettings()
    {
        ScheduleEdit tab(nullptr);
        tab.InitUI();
        auto* detection2 = qobject_cast<DetectionModeField*>(tab.GetEditor(74));
        auto* inputs1 = qobject_cast<DigitalInputMenu*>(tab.GetEditor(75));
        // The input count is set before the masks, since a mask's bits refer to inputs the menu
        // knows: Import(2) stands for the second of two.
        inputs1->SetInputCount(2);
        detection2->SetSelection(3, {});
        inputs1->Import(2);
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
        detection2->SetSelection(512, {});
        inputs1->Import(1);
        tab.LegendChange(1);
        QVERIFY(tab.IsDirty());
        tab.Revert();
        QCOMPARE(detection2->GetSelectedMask(), 3);
        QCOMPARE(inputs1->Export(), 2);
        // Revert puts back the custom fields, 3 and 2 here, but leaves the legend at the type
        // chosen after the save.
        QCOMPARE(tab.GetLegendType(), 1);
    }

    void inputMasks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("external");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("allMask");
        QTest::addColumn<bool>("buttonEnabled");
        // The external input takes the bit just above the camera's own inputs, 1 shifted by the
        // count. With two inputs that is 4, so all together give 1 + 2 + 4 = 7; with none it is 1,
        // as in the fourth row.
        QTest::newRow("two inputs, multi, external") << 2 << true << true << QList<int>({0, 1, 2}) << 7 << true;
        // A single input gets no entry to choose from, so nothing is shown, yet it still counts in
        // the mask and keeps the button enabled.
        QTest::newRow("one input, single, no external") << 1 << false << false << QList<int>() << 1 << true;
        QTest::newRow("no input, no external") << 0 << false << false << QList<int>() << 0 << false;
        QTest::newRow("no input, external") << 0 << false << true << QList<int>({0}) << 1 << true;
        QTest::newRow("two inputs, multi, no external") << 2 << true << false << QList<int>({1, 2}) << 3 << true;
    }

    void inputMasks()
    {
        QFETCH(int, count);
        QFETCH(bool, multi);
        QFETCH(bool, external);
        QWidget host;
        auto* button = new UlvoTriggerButton(&host);
        button->setCheckable(true);
        button->setFixedWidth(600);
        // The menu lives on the stack with host as its parent, so it must be declared after host.
        // It is then destroyed first and leaves host's child list; the other way round, host would
        // delete a stack object. The button is on the heap and is freed by host.
        DigitalInputMenu menu(&host);
        menu.SetTriggerButton(button);
        menu.SetInputCount(count);
        menu.SetMultiInput(multi);
        if (external)
            menu.ShowInput(0);
        else
            menu.HideInput(0, true);
        QTEST(VisibleInputs(&menu), "shown");
        QTEST(button->isEnabled(), "buttonEnabled");
        menu.SlotAllDigitalInputClicked();
        QTEST(menu.Export(), "allMask");
        // This holds for every row, also the one with no input at all, where the mask is 0 but the
        // button still shows the text for all.
        QCOMPARE(button->text(), GetText(620));
        if (count == 2 && multi && external) {
            QCOMPARE(menu.GetInput(2)->GetText(), GetText(3708) + QStringLiteral(" 2"));
            // With two inputs, 4 is the external input alone and has its own text. Mask 3 is
            // inputs 1 and 2, whose names are joined by a comma with no space.
            menu.Import(4);
            QCOMPARE(menu.Export(), 4);
            QCOMPARE(button->text(), GetText(1047));
            menu.Import(3);
            QCOMPARE(button->text(), GetText(3708) + QStringLiteral(" 1,") + GetText(3708) + QStringLiteral(" 2"));
        }
        menu.SlotNoneDigitalInputClicked();
        QCOMPARE(menu.Export(), 0);
        QCOMPARE(button->text(), GetText(3433));
    }

    void outsidePressJudgesEachMenu()
    {
        ScheduleEdit tab(nullptr);
        tab.InitUI();
        tab.GetTriggerButton(1)->setChecked(true);
        tab.GetTriggerButton(2)->setChecked(true);
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The press falls on button 1, so its menu is left for the button itself to toggle;
        // unchecking it here would let the click that follows check it again. For button 2 the
        // same press is outside, so it is unchecked.
        tab.HandleOutsidePress(tab.GetTriggerButton(1), &press);
        QVERIFY(tab.GetTriggerButton(1)->isChecked());
        QVERIFY(!tab.GetTriggerButton(2)->isChecked());
    }

    void newCameraFromTheCapability()
    {
        ScheduleCameraEdit edit;
        edit.LoadCap(Object(R"({"TDCap": 1, "ADCap": 0, "PDCap": 1, "DINum": 2, "multiDI": true})"));
        edit.RunAll(0);
        QCOMPARE(edit.tab.GetLegendType(), 0);
        QCOMPARE(edit.Picker()->GetScheduleString(), QString(336, QLatin1Char('1')));
        QVERIFY(!edit.tab.GetEditor(72)->isHidden());
        // TDCap gives option 2 and ADCap 0 hides 4. PDCap alone doesn't show 8, because PDDepend
        // is absent.
        QCOMPARE(VisibleOptions(edit.Detection(1)), QList<int>({1, 2}));
        // Every option is checked, the hidden ones too (they show again checked).
        for (int id : edit.Detection(1)->GetOptionIds())
            QVERIFY2(edit.Detection(1)->GetOption(id)->isChecked(), qPrintable(QString::number(id)));
        // The mask counts only the shown options, 1 + 2 = 3, although the hidden ones are checked
        // as well.
        QCOMPARE(edit.Detection(1)->GetSelectedMask(), 3);
        QCOMPARE(edit.Inputs(1)->Export(), 3);
        QCOMPARE(edit.tab.GetTriggerButton(1)->text(), GetText(620));
        QVERIFY(edit.tab.GetTriggerButton(2)->isEnabled());
        QCOMPARE(VisibleInputs(edit.Inputs(2)), QList<int>({1, 2}));
    }

    void detectionOptionsFollowTheCapability_data()
    {
        QTest::addColumn<QByteArray>("cap");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("tamper, no audio, PIR without PDDepend")
            << QByteArray(R"({"TDCap": 1, "ADCap": 0, "PDCap": 1})") << QList<int>({1, 2});
        // PDDepend given as 0 is not the same as PDDepend left out: with it option 8 is shown,
        // without it, as in the row above, it isn't.
        QTest::newRow("PIR with PDDepend 0 and audio")
            << QByteArray(R"({"ADCap": 1, "PDCap": 1, "PDDepend": 0})") << QList<int>({1, 4, 8});
        QTest::newRow("intercom without inputs")
            << QByteArray(R"({"deviceType": 128, "DINum": 0, "doorbellNum": 1})") << QList<int>({1, 16, 32, 256, 512});
        // With an input the intercom shows option 128 where the row above, without inputs, shows
        // 16; the other four options are the same.
        QTest::newRow("intercom with an input")
            << QByteArray(R"({"deviceType": 128, "DINum": 1})") << QList<int>({1, 128, 32, 256, 512});
    }

    void detectionOptionsFollowTheCapability()
    {
        QFETCH(QByteArray, cap);
        ScheduleCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(cap));
        edit.Run({{"CmdScheduleDetectionLoad", 0}});
        QList<int> visible = VisibleOptions(edit.Detection(2));
        QFETCH(QList<int>, shown);
        // Both lists are sorted, so the test fixes which options are shown and not their order.
        // Setting 2 is compared in full, setting 1 only by number.
        std::sort(visible.begin(), visible.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(visible, shown);
        QCOMPARE(VisibleOptions(edit.Detection(1)).size(), shown.size());
    }

    // Applications that act as events become options from 4096 up, never twice, and an
    // index past the range, however wide, gives none.
    void applicationOptions()
    {
        ScheduleCameraEdit edit;
        Json::Value camera = Object(R"({"id": 1, "AppList": [
            {"idx": 0, "vendor": "AXIS", "application": "Fence", "asEvent": true},
            {"idx": 2, "vendor": "AXIS", "application": "Quiet", "asEvent": false},
            {"idx": 18446744073709551615, "vendor": "Vivex", "application": "Wide", "asEvent": true},
            {"idx": 9223372036854775808, "vendor": "Vivex", "application": "Wider", "asEvent": true},
            {"idx": 3, "vendor": "Vivex", "application": "Count", "asEvent": true},
            {"idx": 19, "vendor": "Vivex", "application": "Far", "asEvent": true},
            {"idx": 31, "vendor": "Vivex", "application": "Sign", "asEvent": true}]})");
        edit.LoadCamInfo(camera);
        edit.LoadCap(Object(R"({"application": true})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.Run({{"CmdScheduleDetectionLoad", 0}});
        // The second load must find the options of the first and not add them again, hence the
        // counts of exactly 1 below.
        edit.Run({{"CmdScheduleDetectionLoad", 0}});
        const QList<int> ids = edit.Detection(1)->GetOptionIds();
        QCOMPARE(ids.count(4096), 1);
        // An option's id is 4096 shifted left by the application's index, so index 3 gives 32768.
        // Index 18 is the last that fits, at 1073741824; 19 would reach the sign bit of a 32-bit
        // int.
        QCOMPARE(ids.count(4096 << 3), 1);
        // Nine built-in options plus indexes 0 and 3. Index 2 doesn't act as an event, and the
        // other four are out of range.
        QCOMPARE(ids.size(), 11);
        QCOMPARE(edit.Detection(2)->GetOption(4096)->property("text").toString().isEmpty(), false);
        QCOMPARE(qobject_cast<UlvoAction*>(edit.Detection(2)->GetOption(4096))->GetText(),
                 QStringLiteral("ACAP - Fence"));
        QCOMPARE(qobject_cast<UlvoAction*>(edit.Detection(1)->GetOption(4096 << 3))->GetText(),
                 QStringLiteral("Vivex - Count"));
        QVERIFY(capture.Text().contains(QLatin1String("'19' out of 0 to 18")));
        QVERIFY(capture.Text().contains(QLatin1String("'31' out of 0 to 18")));
        // An unsigned index past the signed 64 bits gives no option and a log line, and the
        // options after it still come.
        QVERIFY(capture.Text().contains(QLatin1String("'18446744073709551615' out of 0 to 18")));
        QVERIFY(capture.Text().contains(QLatin1String("'9223372036854775808' out of 0 to 18")));
        QVERIFY(!capture.Text().contains(QLatin1String("Failed to convert")));
        // The application list is still loaded; turning the capability off is enough for the next
        // load to remove both options, from 11 back to 9.
        edit.LoadCap(Object(R"({"application": false})"));
        edit.Run({{"CmdScheduleDetectionLoad", 0}});
        QCOMPARE(edit.Detection(1)->GetOptionIds().size(), 9);
    }

    void savedCameraInEdgeScheduleMode()
    {
        ScheduleCameraEdit edit;
        Json::Value camera = Object(R"({"id": 1, "blEnableExtDI": false, "detailInfo": {"custom1Detect": 5,
            "custom1DIDetect": 2, "custom2DIDetect": 1}})");
        // The two stored grids hold different types, 2 for the general schedule and 0 for the edge
        // one, so each check below shows which of them was read.
        camera["detailInfo"]["camSchedule"] = Grid(2);
        camera["detailInfo"]["edgeStgDownloadSch"] = Grid(0);
        edit.LoadCamInfo(camera);
        edit.LoadCap(Object(R"({"hasEdgeStg": true, "DINum": 2, "multiDI": true, "TDCap": 1, "ADCap": 1})"));
        edit.EdgeScheduleMode(true);
        edit.RunAll(1);
        QCOMPARE(edit.tab.GetLegendType(), 1);
        QVERIFY(qobject_cast<EdgeLegend*>(edit.tab.GetLegend()));
        QCOMPARE(edit.Picker()->GetSchedule().at(3).at(3), 0);
        // GetSchedule follows the mode and gives the edge grid's 0, while GetScheduleString still
        // gives the general schedule, all 2.
        QCOMPARE(edit.Picker()->GetScheduleString(), QString(336, QLatin1Char('2')));
        QVERIFY(edit.tab.GetEditor(72)->isHidden());
        // The loads left the custom fields alone; the selects took the stored masks.
        QCOMPARE(edit.Detection(1)->GetSelectedMask(), 5);
        // No mask is stored for setting 2, so it gets all nine built-in options, 959 in total.
        // None was hidden by the capability, as the loads did nothing in this mode.
        QCOMPARE(edit.Detection(2)->GetSelectedMask(), 1 + 2 + 4 + 8 + 16 + 32 + 128 + 256 + 512);
        edit.tab.SaveOriginalState();
        QVERIFY(!edit.tab.IsDirty());

        // Back to retrieving by event: the general schedule and its custom settings.
        edit.EdgeScheduleMode(false);
        // Source 0 brings back the general legend but keeps the schedule read from the camera: the
        // first cell is still 2, not the 1 a new camera gets.
        edit.Run({{"CmdSchedulePickerSelect", 0}, {"CmdCustomSettingsShow", 0}});
        QCOMPARE(edit.tab.GetLegendType(), 0);
        QCOMPARE(edit.Picker()->GetSchedule().at(0).at(0), 2);
        QVERIFY(!edit.tab.GetEditor(72)->isHidden());
        // The whole set is run again because the loads passed over the custom fields in edge mode.
        // Now the input count is known and the stored masks 2 and 1 take effect, so button 1 names
        // input 2.
        edit.RunAll(1);
        QCOMPARE(edit.Inputs(1)->Export(), 2);
        QCOMPARE(edit.Inputs(2)->Export(), 1);
        QCOMPARE(edit.tab.GetTriggerButton(1)->text(), GetText(3708) + QStringLiteral(" 2"));
    }

    void withoutInputsTheButtonsAreDisabled_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no input, no external") << false << false;
        QTest::newRow("no input, external on") << true << true;
    }

    void withoutInputsTheButtonsAreDisabled()
    {
        QFETCH(bool, external);
        ScheduleCameraEdit edit;
        Json::Value camera = Object(R"({"id": 1})");
        // The flag is read from the camera's data although the selects run with source 0, so with
        // no inputs it alone decides whether the buttons are enabled and entry 0 is shown.
        camera["blEnableExtDI"] = external;
        edit.LoadCamInfo(camera);
        edit.LoadCap(Object(R"({"DINum": 0})"));
        edit.RunAll(0);
        QTEST(edit.tab.GetTriggerButton(1)->isEnabled(), "enabled");
        QTEST(edit.tab.GetTriggerButton(2)->isEnabled(), "enabled");
        QCOMPARE(VisibleInputs(edit.Inputs(1)), external ? QList<int>({0}) : QList<int>());
    }

    // The fake editor offers just the schedule tab and two recording fields, so the command
    // doesn't find all it needs and must stop with a log line. The log is captured from LOG_INFO
    // here, where the other tests use LOG_ERROR.
    void externalInputCommandNeedsEveryTab()
    {
        ScheduleCameraEdit edit;
        edit.LoadCap(Object(R"({"DINum": 1})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
        edit.Run({{"CmdScheduleExtDIChanged", 0}});
        QVERIFY(capture.Text().contains(QLatin1String("Enable External digital input command abort")));
    }

    void unknownSourceSelectsNothing()
    {
        ScheduleCameraEdit edit;
        edit.LoadCap(Object(R"({"DINum": 1})"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // Two different unknown sources are used so that each log line can be traced to its own
        // command.
        edit.Run({{"CmdScheduleDetectionSelect", 2}, {"CmdScheduleDigitalInputSelect", 7}});
        QVERIFY(capture.Text().contains(QLatin1String("unhandled data source '2'")));
        QVERIFY(capture.Text().contains(QLatin1String("unhandled data source '7'")));
    }
};

// The test class is defined in this source file, so a runner elsewhere creates it through this
// function. The object has no parent and the caller owns it.
QObject* NewTestScheduleEdit()
{
    return new TestScheduleEdit;
}
#include "TestScheduleEdit.moc"
