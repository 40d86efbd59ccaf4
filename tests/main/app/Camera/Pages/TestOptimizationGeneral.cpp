// The general optimization tab: the OSD format menu, the state keys with disabled widgets and
// the forced-sync group, and "Sync Now" against the test server, direct and forwarded.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/app/Camera/Pages/OptimizationAdvanced.h"
#include "main/app/Camera/Pages/OptimizationGeneral.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Fields/OsdFormatMenu.h"
#include "main/app/Camera/Fields/SyncTimeComboBox.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include "gui/Widget/UlvoWordWrapLabel.h"
#include <QtTest>

using CameraTest::Requests;
using CameraTest::WaitFor;

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// A built tab with its format menu attached, the given formats offered.
struct OsdTab
{
    // InitUI has to come first, because GetEditor returns null on a tab that is not built. Hiding
    // all entries before showing the offered ones makes the list exact: {1, 2, 4} leaves entry 3
    // hidden.
    explicit OsdTab(const QList<int>& offered)
    {
        tab.InitUI();
        Menu()->HideAll();
        for (int value : offered)
            Menu()->ShowFormat(value);
    }
    OsdFormatMenu* Menu() { return qobject_cast<OsdFormatMenu*>(tab.GetEditor(150)); }
    // Counts ticked entries whether or not they are offered, unlike OsdCameraEdit::Checked(). That
    // is how the tests see the tick on a hidden entry 3.
    QList<int> Checked()
    {
        QList<int> values;
        for (CheckMenuEntry* entry : Menu()->GetEntries()) {
            if (entry->isChecked())
                values.append(entry->GetId());
        }
        return values;
    }
    OptimizationGeneral tab{nullptr};
};

// The fake editor with built optimization tabs answering 130 to 151 and 154 to 157.
class OsdCameraEdit : public FakeCameraEdit
{
public:
    // Both tabs get this editor before they are built. From then on GetEditor below hands out
    // their real widgets, so commands run on this editor can be checked against the tabs.
    OsdCameraEdit()
    {
        tab.SetCameraEdit(this);
        tab.InitUI();
        restart.SetCameraEdit(this);
        restart.InitUI();
        tab.show();
    }
    // Indexes 152 and 153, like all others outside the two ranges, are left to the base class.
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index >= 130 && index <= 151)
            return tab.GetEditor(index, args);
        if (index >= 154 && index <= 157)
            return restart.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    // Narrower than GetEditor: only 130 to 151 reach a tab here, and 154 to 157 go to the base
    // class.
    void SetEditorVisible(int index, bool visible, const QVariantList& args = QVariantList()) override
    {
        if (index >= 130 && index <= 151)
            tab.SetEditorVisible(index, visible, args);
        else
            FakeCameraEdit::SetEditorVisible(index, visible, args);
    }
    // Runs the named commands in the order given. The queue is emptied first, so commands of an
    // earlier run are not executed again. The number in each pair goes to the command factory; for
    // most Select commands the tests use it as the data source, 0 for the capability and 1 for the
    // camera.
    void RunNamed(const QList<QPair<QByteArray, int>>& commands)
    {
        ClearCmds();
        for (const auto& command : commands)
            AddCmd(CreateCamEditCmd(command.first, command.second));
        ExecuteCmds();
    }
    // Runs the whole time sync group in its fixed order. Only Select receives the source; the
    // other commands get 0.
    void RunTimeSync(int source)
    {
        RunNamed({{"CmdTimeSyncClear", 0},
                  {"CmdTimeSyncLoad", 0},
                  {"CmdTimeSyncSelect", source},
                  {"CmdTimeSyncEnable", 0},
                  {"CmdTimeSyncShow", 0}});
    }
    UlvoWidgetCombo* Server() { return qobject_cast<UlvoWidgetCombo*>(tab.GetEditor(131)); }
    QAbstractButton* Force() { return qobject_cast<QAbstractButton*>(tab.GetEditor(132)); }
    SyncTimeComboBox* Period() { return qobject_cast<SyncTimeComboBox*>(tab.GetEditor(133)); }
    HourMinuteWidget* Time() { return qobject_cast<HourMinuteWidget*>(tab.GetEditor(134)); }
    // The on-screen text group, in the same order as the time sync group but without a Show step.
    // LoadCap, and LoadCamInfo for source 1, must have been called before.
    void Run(int source)
    {
        ClearCmds();
        AddCmd(CreateCamEditCmd("CmdOsdClear", 0));
        AddCmd(CreateCamEditCmd("CmdOsdLoad", 0));
        AddCmd(CreateCamEditCmd("CmdOsdSelect", source));
        AddCmd(CreateCamEditCmd("CmdOsdEnable", 0));
        ExecuteCmds();
    }
    // Runs Enable alone, so the fields follow a changed time stamp choice without being loaded or
    // selected again.
    void RunEnable()
    {
        ClearCmds();
        AddCmd(CreateCamEditCmd("CmdOsdEnable", 0));
        ExecuteCmds();
    }
    UlvoWidgetCombo* Stamp() { return qobject_cast<UlvoWidgetCombo*>(tab.GetEditor(149)); }
    OsdFormatMenu* Menu() { return qobject_cast<OsdFormatMenu*>(tab.GetEditor(150)); }
    UlvoComboBox* Position() { return qobject_cast<UlvoComboBox*>(tab.GetEditor(151)); }
    // An entry counts as offered when it is enabled. The result is in menu order, so expected
    // lists have to be written in that order too.
    QList<int> Shown()
    {
        QList<int> values;
        for (CheckMenuEntry* entry : Menu()->GetEntries()) {
            if (entry->isEnabled())
                values.append(entry->GetId());
        }
        return values;
    }
    QList<int> Checked()
    {
        QList<int> values;
        for (CheckMenuEntry* entry : Menu()->GetEntries()) {
            if (entry->isEnabled() && entry->isChecked())
                values.append(entry->GetId());
        }
        return values;
    }

    // The tabs are destroyed before the base part of this editor, to which they hold a pointer.
    OptimizationGeneral tab{nullptr};
    OptimizationAdvanced restart{nullptr};
};

// Offers three servers, and forced sync only if asked. The first append turns the missing
// "ntpServerList" into an array. The forced restart tests use it merely as a loaded capability.
Json::Value NtpCap(bool forceSync)
{
    Json::Value cap(Json::objectValue);
    cap["camParamCap"] = true;
    cap["ntpCap"] = true;
    cap["forceSyncTimeCap"] = forceSync;
    for (const char* server : {"Tarnwatch", "disable", "pool.ntp.org"}) {
        Json::Value item(Json::objectValue);
        item["ntpServer"] = server;
        cap["ntpServerList"].append(item);
    }
    return cap;
}

// Has gaps that the tests rely on: no flip, and no rotation beyond 180, so a stored rotation of 3
// finds no entry. "outdoor" is the default control, which a stored control that is not offered
// falls back to.
Json::Value PictureCap()
{
    Json::Value cap(Json::objectValue);
    cap["camParamCap"] = true;
    cap["mirrorCap"] = true;
    cap["flipCap"] = false;
    for (const char* angle : {"0", "90", "180"}) {
        Json::Value item(Json::objectValue);
        item["rotation"] = angle;
        cap["rotationList"].append(item);
    }
    for (const char* key : {"auto", "50", "outdoor"}) {
        Json::Value item(Json::objectValue);
        item["exposureCtrl"] = key;
        cap["exposureCtrlList"].append(item);
    }
    for (const char* key : {"auto", "day", "night", "schedule"}) {
        Json::Value item(Json::objectValue);
        item["exposureMode"] = key;
        cap["exposureModeList"].append(item);
    }
    cap["defExpCtrl"] = "outdoor";
    cap["defExpMode"] = "auto";
    return cap;
}

// Both lists are set to empty arrays first, so an empty argument gives an empty array and not a
// missing key. Callers pass positions as keys such as "bottom" but the default position as its
// label, "Bottom".
Json::Value OsdCap(bool osd, const QStringList& formats, const QString& defFormat, const QStringList& positions,
                   const QString& defPosition)
{
    Json::Value cap(Json::objectValue);
    cap["camParamCap"] = true;
    cap["osdCap"] = osd;
    cap["osdFormatList"] = Json::Value(Json::arrayValue);
    for (const QString& format : formats) {
        Json::Value item(Json::objectValue);
        item["osdFormat"] = format.toStdString();
        cap["osdFormatList"].append(item);
    }
    cap["osdPositionList"] = Json::Value(Json::arrayValue);
    for (const QString& position : positions) {
        Json::Value item(Json::objectValue);
        item["osdPosition"] = position.toStdString();
        cap["osdPositionList"].append(item);
    }
    cap["defOSDFormat"] = defFormat.toStdString();
    cap["defOSDPosition"] = defPosition.toStdString();
    return cap;
}

// Gives the parameters of a recorded request in one form, direct or forwarded. A forwarded request
// carries its own under "inner"; a direct one has no such object. The keys that belong to the call
// itself are removed, so a test can compare the rest with an exact object.
QJsonObject ParamsOf(const QJsonValue& record)
{
    const QJsonObject inner = record.toObject().value("inner").toObject();
    QJsonObject params =
        inner.isEmpty() ? record.toObject().value("params").toObject() : inner.value("params").toObject();
    for (const char* key : {"api", "method", "version", "_sid"})
        params.remove(QLatin1String(key));
    return params;
}
} // namespace

class TestOptimizationGeneral : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CameraTest::Settle(0); }

    // "previous" holds the ticks before the call and "checked" those after it, hidden entries
    // included. "exported" counts offered entries only.
    void osdFormatFromStored_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QList<int>>("previous");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("exported");
        const QList<int> all{1, 2, 3, 4};
        const QList<int> separate{1, 2, 4};
        // Ids and stored values work as bits: 1 is date, 2 is time, 3 is date and time together, 4
        // is text. An entry is ticked when it shares a bit with the stored value. For 5, that is
        // 1, 3 (3 & 5 = 1) and 4, but not 2. Entry 3 is not offered here, so the export combines 1
        // and 4 to 5.
        QTest::newRow("date and text") << separate << all << 5 << 0 << QList<int>{1, 3, 4} << 5;
        QTest::newRow("date alone after text alone") << separate << QList<int>{4} << 1 << 0 << QList<int>{1, 3} << 1;
        QTest::newRow("time alone after date alone") << separate << QList<int>{1} << 2 << 0 << QList<int>{2, 3} << 2;
        // 3 and 4 share no bit, so the old tick on date and time has to go and only text remains.
        QTest::newRow("text alone after date and time")
            << QList<int>{3, 4} << QList<int>{3} << 4 << 0 << QList<int>{4} << 4;
        // A default is matched by id, not by bits: 3 ticks entry 3 alone, where a stored 3 would
        // tick 1 and 2 as well.
        QTest::newRow("stored 0 takes the default") << all << all << 0 << 3 << QList<int>{3} << 3;
        // No entry has the id 9, so all are ticked. The export combines the offered 1, 2 and 4 to
        // 7.
        QTest::newRow("an unknown default checks all") << separate << QList<int>{4} << 0 << 9 << all << 7;
    }

    void osdFormatFromStored()
    {
        QFETCH(QList<int>, offered);
        QFETCH(QList<int>, previous);
        QFETCH(int, stored);
        QFETCH(int, defaultValue);
        OsdTab t(offered);
        // Starting from other ticks shows that SelectFormat clears as well as sets. In "date alone
        // after text alone" the tick on 4 has to disappear.
        for (CheckMenuEntry* entry : t.Menu()->GetEntries())
            entry->setChecked(previous.contains(entry->GetId()));
        // Created after the ticks are prepared, so it records only what SelectFormat does. The
        // first entry really changes in some rows, for example from off to on in "date alone after
        // text alone", and still must not emit toggled.
        QSignalSpy toggles(t.Menu()->GetEntries().first(), &QAbstractButton::toggled);
        t.Menu()->SelectFormat(stored, defaultValue);
        QTEST(t.Checked(), "checked");
        QTEST(t.Menu()->Export(), "exported");
        QCOMPARE(toggles.count(), 0);
    }

    // All four formats are offered. A stored 3 shares a bit with 1, 2 and 3, so three names are
    // joined by commas; 7 reaches all four entries and gives the single text for all.
    void osdFormatText_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("date and time separately") << 3 << "Date,Time,Date & Time";
        QTest::newRow("every format") << 7 << "All Modes";
        QTest::newRow("text") << 4 << "Text";
    }

    void osdFormatText()
    {
        OsdTab t({1, 2, 3, 4});
        QFETCH(int, stored);
        // The full text is the tool tip of an enabled button (the shown one is elided).
        t.Menu()->EnableTriggerButton(true);
        t.Menu()->SelectFormat(stored, 0);
        auto* button = qobject_cast<UlvoTriggerButton*>(t.Menu()->GetTriggerButton());
        QTEST(button->toolTip(), "text");
    }

    // With no format offered there is no unticked entry left, so the menu reads as all checked,
    // yet it has nothing to combine and exports 0. Hiding editor 150 must hide both the menu and
    // the button that opens it.
    void hiddenEntriesReadAsAll()
    {
        OsdTab t({});
        QVERIFY(t.Menu()->IsAllChecked());
        QCOMPARE(t.Menu()->Export(), 0);
        t.tab.SetEditorVisible(150, false);
        QVERIFY(t.Menu()->GetTriggerButton()->isHidden());
        QVERIFY(t.Menu()->isHidden());
    }

    // The time of day matters only for periods of whole days: 6 hours hides the time field, 48
    // hours (2 days) shows it. In the "off" row the period stays at 48, so the time is still
    // shown, but the exported period is 0.
    void forceSyncKeys_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("periodKey");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("off") << false << 48 << 0 << true;
        QTest::newRow("every 6 hours") << true << 6 << 6 << false;
        QTest::newRow("every 2 days") << true << 48 << 48 << true;
    }

    void forceSyncKeys()
    {
        QFETCH(bool, force);
        QFETCH(int, hours);
        OptimizationGeneral tab(nullptr);
        tab.InitUI();
        tab.show();
        auto* box = qobject_cast<QAbstractButton*>(tab.GetEditor(132));
        auto* period = qobject_cast<SyncTimeComboBox*>(tab.GetEditor(133));
        auto* time = qobject_cast<HourMinuteWidget*>(tab.GetEditor(134));
        period->ResetUnits();
        period->SetHours(hours);
        // Checking the box first makes the "off" row a real change from on to off. Qt emits
        // toggled only when the state changes, so a box that was already off would not have run
        // the tab's handling.
        box->setChecked(true);
        box->setChecked(force);
        QCOMPARE(period->isEnabled(), force);
        QCOMPARE(time->isEnabled(), force);
        QTEST(!time->isHidden(), "timeShown");
        const QVariantHash state = tab.ExportState();
        QTEST(state.value("period_sync_time_hour").toInt(), "periodKey");
        // The exported time has three sources. Without forced sync it is empty; with the time
        // field hidden it is the current moment in UTC, hence the limit of 60 seconds; with the
        // field shown it is the field's own time.
        const QString last = state.value("last_sync_time").toString();
        if (!force)
            QVERIFY(last.isEmpty());
        else if (time->isHidden())
            QVERIFY(QDateTime::fromString(last, Qt::ISODateWithMs).secsTo(QDateTime::currentDateTimeUtc()) < 60);
        else
            QCOMPARE(last, time->GetTimeString());
    }

    // A disabled widget exports the value saved by SaveOriginalState, not the one it displays.
    // Here the box still stands on "Bottom", but once it is disabled the export says "Top" and the
    // tab is no longer dirty.
    void disabledWidgetsKeepTheirOriginals()
    {
        OptimizationGeneral tab(nullptr);
        tab.InitUI();
        auto* position = qobject_cast<UlvoComboBox*>(tab.GetEditor(151));
        position->addItems({QStringLiteral("Top"), QStringLiteral("Bottom")});
        position->setEnabled(true);
        position->setCurrentIndex(0);
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
        position->setCurrentIndex(1);
        QVERIFY(tab.IsDirty());
        position->setEnabled(false);
        QCOMPARE(tab.ExportState().value("osd_position").toString(), QStringLiteral("Top"));
        QVERIFY(!tab.IsDirty());
    }

    // Disabling label 142 is enough to take the exposure control 143 out of the comparison. The
    // test leaves the control itself on the changed entry and does not disable it directly.
    void disabledExposureLabelLeavesTheComparison()
    {
        OptimizationGeneral tab(nullptr);
        tab.InitUI();
        auto* control = qobject_cast<UlvoWidgetCombo*>(tab.GetEditor(143));
        control->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Auto"), 0, true);
        control->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Manual"), 1, true);
        control->setEnabled(true);
        control->SetCurrentIndex(0);
        tab.SaveOriginalState();
        control->SetCurrentIndex(1);
        QVERIFY(tab.IsDirty());
        tab.GetEditor(142)->setEnabled(false);
        QVERIFY(!tab.IsDirty());
    }

    // Before InitUI a known index such as 131 gives null. After it, an index the tab does not have
    // gives null too, and also logs an error that names the index.
    void unknownIndexes()
    {
        OptimizationGeneral tab(nullptr);
        QVERIFY(!tab.GetEditor(131));
        tab.InitUI();
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QVERIFY(!tab.GetEditor(152));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 152")));
    }

    // As the camera is loaded with id 5 and 17 as its id on the recording server, the expected
    // cameraId tells which of the two was sent. The refusal is tried on the forwarded path.
    void syncNowRequest_data()
    {
        QTest::addColumn<int>("ownerHbId");
        QTest::addColumn<int>("cameraId");
        QTest::addColumn<bool>("fails");
        QTest::newRow("logged-in server") << 0 << 5 << false;
        QTest::newRow("recording server") << 3 << 17 << false;
        QTest::newRow("refused") << 3 << 17 << true;
    }

    void syncNowRequest()
    {
        QFETCH(int, ownerHbId);
        QFETCH(bool, fails);
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-optimization"), QJsonObject()).isNull());
        // The scripted refusal applies to one call only, so it is used up by this click.
        if (fails)
            QVERIFY(CameraTest::Server().Script(
                {{"api", kCameraApi}, {"method", "ForceSyncTime"}, {"error_code", 117}, {"count", 1}}));
        FakeCameraEdit edit;
        Json::Value camera(Json::objectValue);
        camera["ownerHbId"] = ownerHbId;
        camera["camIdOnRecServer"] = 17;
        edit.LoadCamInfo(camera, 5);
        OptimizationGeneral tab(nullptr);
        tab.SetCameraEdit(&edit);
        tab.InitUI();
        tab.show();
        auto* button = qobject_cast<QAbstractButton*>(tab.GetEditor(135));
        button->click();
        // These states come from the click itself, before the test starts to wait for the reply. A
        // second click is not possible while the request runs.
        QVERIFY(!button->isEnabled());
        QVERIFY(tab.GetSyncAnimation()->IsRunning());
        QVERIFY(tab.GetPendingSyncRequest() > 0);
        // The button is enabled again whatever the reply was, so waiting for it covers the refused
        // row as well.
        QVERIFY(WaitFor([&] { return button->isEnabled(); }));
        QVERIFY(!tab.GetSyncAnimation()->IsRunning());
        QCOMPARE(tab.GetPendingSyncRequest(), 0);
        const QJsonArray requests = Requests(kCameraApi, QStringLiteral("ForceSyncTime"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().toObject().value("inner").toObject().value("hbId").toInt(0), ownerHbId);
        QFETCH(int, cameraId);
        // Compared as a whole object: cameraId has to be the only parameter left once the call's
        // own keys are gone.
        QCOMPARE(ParamsOf(requests.first()), (QJsonObject{{"cameraId", cameraId}}));
        QLabel* result = tab.GetSyncResultLabel();
        // A refusal must leave no trace in the label, neither shown nor holding text. On success
        // it shows the time inside coloured markup, so the comparison includes the font tag.
        if (fails) {
            QVERIFY(result->isHidden());
            QVERIFY(result->text().isEmpty());
        } else {
            QVERIFY(!result->isHidden());
            QCOMPARE(result->text(), QStringLiteral("<font color = #0079BC>2024-03-01 12:00:00</font>"));
        }
    }

    // With source 0 the values come from the capability. "date" and "datetime" offer entries 1 and
    // 3, and the default "datetime" ticks 3 alone.
    void osdFromCapability()
    {
        OsdCameraEdit edit;
        edit.LoadCap(OsdCap(true, {"date", "datetime"}, "datetime", {"top", "bottom"}, "Bottom"));
        edit.Run(0);
        QCOMPARE(edit.Stamp()->text(), QStringLiteral("Enable"));
        QCOMPARE(edit.Shown(), (QList<int>{1, 3}));
        QCOMPARE(edit.Checked(), QList<int>{3});
        QCOMPARE(edit.Position()->currentText(), QStringLiteral("Bottom"));
        QVERIFY(edit.Menu()->GetTriggerButton()->isEnabled());
        QVERIFY(edit.Position()->isEnabled());
    }

    // The capability still lists a format and a position, but with osdCap false they must not be
    // loaded: the position box stays empty and the whole row is disabled.
    void osdWithoutCapability()
    {
        OsdCameraEdit edit;
        edit.LoadCap(OsdCap(false, {"date"}, "date", {"top"}, "Top"));
        edit.Run(0);
        // A time stamp box without a menu has no current index to ask for, so both that case and
        // an empty selection are read as -1.
        QCOMPARE(edit.Stamp()->GetMenu() ? edit.Stamp()->GetCurrentIndex() : -1, -1);
        for (int index : {148, 149, 151})
            QVERIFY(!edit.tab.GetEditor(index)->isEnabled());
        QVERIFY(!edit.Menu()->GetTriggerButton()->isEnabled());
        QCOMPARE(edit.Position()->count(), 0);
    }

    // With 64 in param_chklist the stored values are used; with 0 the stamp reads "By camera
    // settings" and both fields are disabled. Format 5 ticks 1, 3 and 4 by shared bits. Format 0
    // takes the default "time" and ticks 2 alone. Position 1 is "Bottom" and 0 is "Top"; 5 is
    // outside the list of two, so the default "Bottom" is shown.
    void osdFromTheCamera_data()
    {
        QTest::addColumn<int>("chklist");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QString>("shownPosition");
        QTest::addColumn<bool>("fieldsEnabled");
        QTest::newRow("date and text") << 64 << 5 << 1 << "Enable" << QList<int>{1, 3, 4} << "Bottom" << true;
        QTest::newRow("format 0 takes the default") << 64 << 0 << 0 << "Enable" << QList<int>{2} << "Top" << true;
        QTest::newRow("position not offered") << 64 << 1 << 5 << "Enable" << QList<int>{1, 3} << "Bottom" << true;
        // The stored format 1 still ticks entries 1 and 3 here, but the position is left blank.
        QTest::newRow("camera's own setting") << 0 << 1 << 0 << "By camera settings" << QList<int>{1, 3} << "" << false;
    }

    void osdFromTheCamera()
    {
        QFETCH(int, chklist);
        QFETCH(int, format);
        QFETCH(int, position);
        OsdCameraEdit edit;
        edit.LoadCap(OsdCap(true, {"date", "time", "datetime", "text"}, "time", {"top", "bottom"}, "Bottom"));
        Json::Value camera(Json::objectValue);
        camera["osd_status"] = true;
        camera["osd_format"] = format;
        camera["osd_position"] = position;
        camera["param_chklist"] = chklist;
        edit.LoadCamInfo(camera, 5);
        edit.Run(1);
        QTEST(edit.Stamp()->text(), "stamp");
        QTEST(edit.Checked(), "checked");
        QTEST(edit.Position()->currentText(), "shownPosition");
        QTEST(edit.Position()->isEnabled(), "fieldsEnabled");
        QTEST(edit.Menu()->GetTriggerButton()->isEnabled(), "fieldsEnabled");
    }

    // Turning the stamp off blanks the position, and turning it on again has to bring back the
    // user's choice. Index 2 is "Top-left", which differs from the default "Top", so a return to
    // the default would be noticed.
    void positionComesBackWithTheStamp()
    {
        OsdCameraEdit edit;
        edit.LoadCap(OsdCap(true, {"date", "time"}, "date", {"top", "bottom", "top_left"}, "Top"));
        edit.Run(0);
        edit.Position()->setCurrentIndex(2);
        QSignalSpy stampChanged(&edit.tab, &OptimizationGeneral::SigTimeStampChanged);
        edit.Stamp()->SelectByText(QStringLiteral("Disable"), -1);
        QCOMPARE(stampChanged.count(), 1);
        // Enable is run alone after each change. Running the whole group would select the
        // capability's default again and hide whether the choice was kept.
        edit.RunEnable();
        QCOMPARE(edit.Position()->currentIndex(), -1);
        QVERIFY(!edit.Position()->isEnabled());
        QVERIFY(!edit.Menu()->GetTriggerButton()->isEnabled());
        edit.Stamp()->SelectByText(QStringLiteral("Enable"), -1);
        edit.RunEnable();
        QCOMPARE(edit.Position()->currentText(), QStringLiteral("Top-left"));
        QVERIFY(edit.Position()->isEnabled());
        QVERIFY(edit.Menu()->GetTriggerButton()->isEnabled());
    }

    // A server is shown only if it is in the offered list and param_chklist is 1; otherwise the
    // box reads "By camera settings". A stored period of 12 shows as 12 hours and 48 as 2 days. A
    // period of 0 means no forced sync, and the field then rests on 1 hour.
    void timeSyncFromTheCamera_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("chklist");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("shownServer");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("shownPeriod");
        QTest::addColumn<bool>("days");
        QTest::newRow("12 hours") << "Tarnwatch" << 1 << 12 << "Tarnwatch" << true << "12" << false;
        QTest::newRow("48 hours are 2 days") << "Tarnwatch" << 1 << 48 << "Tarnwatch" << true << "2" << true;
        QTest::newRow("no forced sync") << "pool.ntp.org" << 1 << 0 << "pool.ntp.org" << false << "1" << false;
        QTest::newRow("disabled server") << "disable" << 1 << 0 << "Disable" << false << "1" << false;
        QTest::newRow("server not offered")
            << "other.example" << 1 << 0 << "By camera settings" << false << "1" << false;
        QTest::newRow("camera's own setting") << "Tarnwatch" << 0 << 0 << "By camera settings" << false << "1" << false;
    }

    void timeSyncFromTheCamera()
    {
        QFETCH(QString, server);
        QFETCH(int, chklist);
        QFETCH(int, hours);
        OsdCameraEdit edit;
        edit.LoadCap(NtpCap(true));
        Json::Value camera(Json::objectValue);
        camera["time_server"] = server.toStdString();
        camera["param_chklist"] = chklist;
        camera["period_sync_time_hour"] = hours;
        camera["last_sync_time"] = "2024-03-01T03:30:00.000Z";
        edit.LoadCamInfo(camera, 5);
        edit.RunTimeSync(1);
        QTEST(edit.Server()->text(), "shownServer");
        QTEST(edit.Force()->isChecked(), "forced");
        // The period and the time share the column of the check box, as both are enabled exactly
        // when forced sync is on.
        QTEST(edit.Period()->isEnabled(), "forced");
        QTEST(edit.Time()->isEnabled(), "forced");
        QTEST(edit.Period()->GetValueField()->currentText(), "shownPeriod");
        QTEST(edit.Period()->IsUnitDay(), "days");
        // The camera stores a last sync at 03:30 UTC in every row. Without a forced period that
        // value must be ignored, and the time stays at 00:00.
        if (hours == 0)
            QCOMPARE(edit.Time()->GetDateTime().time(), QTime(0, 0));
        QVERIFY(edit.Server()->isEnabled());
    }

    void forcedSyncRowFollowsTheServer()
    {
        OsdCameraEdit edit;
        edit.LoadCap(NtpCap(true));
        Json::Value camera(Json::objectValue);
        camera["time_server"] = "Tarnwatch";
        camera["param_chklist"] = 1;
        edit.LoadCamInfo(camera, 5);
        edit.RunTimeSync(1);
        QVERIFY(!edit.Force()->isHidden());
        // The server's label takes the check box's width even on a tab never laid out, so
        // its text is never cut to its first letters.
        auto* label = qobject_cast<UlvoWordWrapLabel*>(edit.tab.GetEditor(130));
        QVERIFY(label);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->GetText()));
        QCOMPARE(label->LinesForWidth(label->width()).size(), 1);
        edit.Server()->SelectByText(QStringLiteral("pool.ntp.org"), -1);
        // Only Show runs, so the row is hidden because of the server just picked; nothing is
        // loaded or selected from the camera again.
        edit.RunNamed({{"CmdTimeSyncShow", 0}});
        QVERIFY(edit.Force()->isHidden());
        QVERIFY(edit.Period()->isHidden());
        // Without the capability the row stays hidden even for the own server.
        edit.LoadCap(NtpCap(false));
        edit.RunTimeSync(1);
        // Source 1 has selected the camera's own "Tarnwatch" again, the server for which the row
        // was visible above. That leaves the missing capability as the reason for hiding it.
        QCOMPARE(edit.Server()->text(), QStringLiteral("Tarnwatch"));
        QVERIFY(edit.Force()->isHidden());
    }

    // A stored restart_day of 7 has to check the box and fill the day field. It must also be the
    // committed text, since that is what the field returns to when the box goes off and on. The
    // camera has no stored restart time, and the hour stays at its first entry.
    void forceRestartFromTheCamera()
    {
        OsdCameraEdit edit;
        edit.LoadCap(NtpCap(false));
        Json::Value camera(Json::objectValue);
        camera["restart_day"] = 7;
        edit.LoadCamInfo(camera, 5);
        edit.RunNamed({{"CmdForceRestartClear", 0}, {"CmdForceRestartSelect", 1}});
        auto* days = qobject_cast<UlvoLineEdit*>(edit.restart.GetEditor(155));
        auto* time = qobject_cast<HourMinuteWidget*>(edit.restart.GetEditor(156));
        QVERIFY(qobject_cast<QAbstractButton*>(edit.restart.GetEditor(154))->isChecked());
        QCOMPARE(days->text(), QStringLiteral("7"));
        QCOMPARE(days->GetCommittedText(), QStringLiteral("7"));
        QVERIFY(days->isEnabled());
        QVERIFY(!time->isEnabled());
        QCOMPARE(time->GetHourField()->currentIndex(), 0);
        QCOMPARE(edit.restart.ExportState().value("restart_day").toInt(), 7);
    }

    // The forced restart has no values in the capability, so source 0 makes Select log an error
    // and change nothing. What Clear left remains: a disabled field showing "--". Checking the box
    // then gives 1, not the camera's 7, because Clear also resets the committed count.
    void forceRestartFromTheCapabilityKeepsTheClearedState()
    {
        OsdCameraEdit edit;
        edit.LoadCap(NtpCap(false));
        Json::Value camera(Json::objectValue);
        camera["restart_day"] = 7;
        edit.LoadCamInfo(camera, 5);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.RunNamed({{"CmdForceRestartClear", 0}, {"CmdForceRestartSelect", 0}});
        QVERIFY(log.Text().contains(QStringLiteral("Unhandled data source '0'")));
        auto* days = qobject_cast<UlvoLineEdit*>(edit.restart.GetEditor(155));
        QCOMPARE(days->text(), QStringLiteral("--"));
        QVERIFY(!days->isEnabled());
        qobject_cast<QAbstractButton*>(edit.restart.GetEditor(154))->setChecked(true);
        QCOMPARE(days->text(), QStringLiteral("1"));
    }

    // Rotation 1 is the 90 degree entry. Rotation 3 is not offered and falls back to "By camera
    // settings", not to some default angle. With param_chklist 0 the stored mirror and rotation
    // are both ignored.
    void orientationFromTheCamera_data()
    {
        QTest::addColumn<int>("chklist");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("mirror");
        QTest::addColumn<QString>("shownRotation");
        QTest::newRow("stored values") << 0x3f << 1 << "Enable"
                                       << "90\u00b0";
        QTest::newRow("rotation not offered") << 0x3f << 3 << "Enable"
                                              << "By camera settings";
        QTest::newRow("camera's own settings") << 0 << 1 << "By camera settings"
                                               << "By camera settings";
    }

    void orientationFromTheCamera()
    {
        QFETCH(int, chklist);
        QFETCH(int, rotation);
        OsdCameraEdit edit;
        edit.LoadCap(PictureCap());
        Json::Value camera(Json::objectValue);
        camera["video_mirror"] = true;
        camera["video_flip"] = true;
        camera["video_rotation"] = rotation;
        camera["param_chklist"] = chklist;
        edit.LoadCamInfo(camera, 5);
        // Select gets source 1, so the stored camera values are used; the capability decides which
        // entries there are to choose from.
        edit.RunNamed(
            {{"CmdVideoOriClear", 0}, {"CmdVideoOriLoad", 0}, {"CmdVideoOriSelect", 1}, {"CmdVideoOriEnable", 0}});
        auto combo = [&edit](int index) { return qobject_cast<UlvoWidgetCombo*>(edit.tab.GetEditor(index)); };
        QTEST(combo(139)->text(), "mirror");
        QTEST(combo(141)->text(), "shownRotation");
        // No flip capability: the flip row stays empty and disabled, whatever the camera stored.
        QVERIFY(!combo(140)->GetEntry(0));
        QVERIFY(!combo(140)->isEnabled());
        QVERIFY(!edit.tab.GetEditor(137)->isEnabled());
        QVERIFY(combo(139)->isEnabled() && combo(141)->isEnabled());
    }

    // Control 1 is the "50" entry, and modes 2 and 3 are "Night" and "Schedule". Control 3 is not
    // offered and takes the capability's default, "outdoor". The hour range belongs to "Schedule"
    // alone, so the last row hides it although the camera stores mode 3.
    void exposureFromTheCamera_data()
    {
        QTest::addColumn<int>("chklist");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shownControl");
        QTest::addColumn<QString>("shownMode");
        QTest::addColumn<bool>("rangeShown");
        QTest::newRow("scheduled") << 0x3f << 1 << 3 << "Flicker-free 50Hz"
                                   << "Schedule" << true;
        QTest::newRow("control not offered takes the default") << 0x3f << 3 << 2 << "Outdoor"
                                                               << "Night" << false;
        QTest::newRow("camera's own settings") << 0 << 1 << 3 << "By camera settings"
                                               << "By camera settings" << false;
    }

    void exposureFromTheCamera()
    {
        QFETCH(int, chklist);
        QFETCH(int, control);
        QFETCH(int, mode);
        QFETCH(bool, rangeShown);
        OsdCameraEdit edit;
        edit.LoadCap(PictureCap());
        Json::Value camera(Json::objectValue);
        camera["exposure_control"] = control;
        camera["exposure_mode"] = mode;
        camera["daybegin"] = 7;
        camera["dayend"] = 19;
        camera["param_chklist"] = chklist;
        edit.LoadCamInfo(camera, 5);
        // This group takes its source from the executor's parameters: Select below gets 0, yet the
        // camera's values are shown. The parameters therefore have to be set before the commands
        // run.
        CamEditCmdParams params;
        params.capSource = 1;
        edit.GetCmdExecutor()->SetParams(params);
        edit.RunNamed({{"CmdExpoModeClear", 0},
                       {"CmdExpoModeLoad", 0},
                       {"CmdExpoModeSelect", 0},
                       {"CmdExpoModeEnable", 0},
                       {"CmdExpoModeShow", 0}});
        auto* from = qobject_cast<UlvoComboBox*>(edit.tab.GetEditor(146));
        QTEST(qobject_cast<UlvoWidgetCombo*>(edit.tab.GetEditor(143))->text(), "shownControl");
        QTEST(qobject_cast<UlvoWidgetCombo*>(edit.tab.GetEditor(145))->text(), "shownMode");
        // The hours are filled in for every row, even where the range is hidden: 7 becomes "07:00"
        // and 19 becomes "19:00".
        QCOMPARE(from->currentText(), QStringLiteral("07:00"));
        QCOMPARE(qobject_cast<UlvoComboBox*>(edit.tab.GetEditor(147))->currentText(), QStringLiteral("19:00"));
        // isVisibleTo asks whether the field would be seen if the tab were shown, so the result
        // does not depend on the state of the window itself.
        QCOMPARE(from->isVisibleTo(&edit.tab), rangeShown);
        QCOMPARE(from->isEnabled(), rangeShown);
    }

    // The camera starts on "Schedule", and the check that the range is visible comes first;
    // without it the later check for a hidden range would prove nothing.
    void dayNightSwitchHidesTheRange()
    {
        OsdCameraEdit edit;
        edit.LoadCap(PictureCap());
        Json::Value camera(Json::objectValue);
        camera["exposure_mode"] = 3;
        camera["param_chklist"] = 0x3f;
        edit.LoadCamInfo(camera, 5);
        CamEditCmdParams params;
        params.capSource = 1;
        edit.GetCmdExecutor()->SetParams(params);
        edit.RunNamed({{"CmdExpoModeClear", 0},
                       {"CmdExpoModeLoad", 0},
                       {"CmdExpoModeSelect", 0},
                       {"CmdExpoModeEnable", 0},
                       {"CmdExpoModeShow", 0}});
        QWidget* from = edit.tab.GetEditor(146);
        QVERIFY(from->isVisibleTo(&edit.tab));
        // The user's choice runs the tab's own Enable and Show.
        auto* mode = qobject_cast<UlvoWidgetCombo*>(edit.tab.GetEditor(145));
        mode->SelectByText(QStringLiteral("Night"), -1);
        edit.tab.SlotDayNightModeChanged();
        QVERIFY(!from->isVisibleTo(&edit.tab));
        QVERIFY(!from->isEnabled());
    }

    // The editor has no camera loaded, so the click must end before anything is sent: the button
    // stays enabled, no request id is kept and the animation does not start.
    void syncNowWithoutACamera()
    {
        FakeCameraEdit edit;
        OptimizationGeneral tab(nullptr);
        tab.SetCameraEdit(&edit);
        tab.InitUI();
        auto* button = qobject_cast<QAbstractButton*>(tab.GetEditor(135));
        button->click();
        QVERIFY(button->isEnabled());
        QCOMPARE(tab.GetPendingSyncRequest(), 0);
        QVERIFY(!tab.GetSyncAnimation()->IsRunning());
    }
};

// Returns a new object without a parent; the class itself is defined in this source file.
QObject* NewTestOptimizationGeneral()
{
    return new TestOptimizationGeneral;
}
#include "TestOptimizationGeneral.moc"
