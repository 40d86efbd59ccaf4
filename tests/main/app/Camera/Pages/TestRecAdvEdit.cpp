// The advanced recording tab: the port menu's mask and text, the external input switch, the
// dirty rule, and the I/O module commands filling the tab from the camera and the module list.
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Fields/ExtDIPortMenu.h"
#include "main/app/Camera/Pages/RecAdvEdit.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Modules 3 "Door" (ports D1 to D3) and 7 "Hall" (H1, H2), as the server lists them.
Json::Value TwoModules()
{
    Json::Value data(Json::objectValue);
    // Appends one module with its input ports first and an output port last, so the inputs take
    // positions 1 to n, the numbers the port menu gives its entries.
    auto add = [&data](int id, const char* name, const QStringList& ports) {
        Json::Value module(Json::objectValue);
        module["id"] = id;
        module["name"] = name;
        module["io_list"] = Json::Value(Json::arrayValue);
        for (const QString& port : ports) {
            Json::Value io(Json::objectValue);
            io["io_type"] = 3;
            io["name"] = port.toStdString();
            module["io_list"].append(io);
        }
        // An output port is no input.
        Json::Value out(Json::objectValue);
        out["io_type"] = 1;
        out["name"] = "Out";
        module["io_list"].append(out);
        // The member does not exist at the first call; append turns the null value into an array,
        // so no separate setup is needed.
        data["modules"].append(module);
    };
    add(3, "Door", {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")});
    add(7, "Hall", {QStringLiteral("H1"), QStringLiteral("H2")});
    return data;
}

// A fake editor that joins a built advanced tab to a module list. The commands reach the tab's
// widgets through GetEditor and the modules through GetIOModuleCap, so both must lead to the
// objects held here.
class RecAdvCameraEdit : public FakeCameraEdit
{
public:
    explicit RecAdvCameraEdit(bool withModules)
    {
        tab.InitUI();
        if (withModules) {
            Json::Value request(Json::objectValue);
            // The server's answer is handed straight to the callback, so no request is sent.
            // Without it the list stays as constructed, which stands for a server that has no
            // module.
            modules.EnumCallback(true, TwoModules(), request, DestructiblePtr());
        }
    }
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        // Only 100 to 105 belong to this tab; every other index keeps the answer of the base
        // class, which the commands may need as well.
        if (index >= 100 && index <= 105)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    IOModuleCap* GetIOModuleCap() override { return &modules; }
    void Run(const QByteArray& command)
    {
        // Clearing first keeps commands left from an earlier step out of this run, so a test sees
        // the effect of just the one it names.
        ClearCmds();
        AddCmd(CreateCamEditCmd(command, 0));
        ExecuteCmds();
    }
    QAbstractButton* Box() { return qobject_cast<QAbstractButton*>(tab.GetEditor(103)); }
    UlvoComboBox* Module() { return qobject_cast<UlvoComboBox*>(tab.GetEditor(104)); }
    ExtDIPortMenu* Menu() { return tab.GetPortMenu(); }

    // Both members get a null parent because they are destroyed with the fixture; a Qt parent
    // would delete them a second time.
    RecAdvEdit tab{nullptr};
    IOModuleCap modules{nullptr};
};

// Builds a camera record with just the three external input keys. A test that needs other settings
// adds them to the result, as the recording and rotation test does.
Json::Value Camera(bool enabled, int module, int ports)
{
    Json::Value camera(Json::objectValue);
    camera["blEnableExtDI"] = enabled;
    camera["extDIDev"] = module;
    camera["extDIPorts"] = ports;
    return camera;
}

QString TriggerText(ExtDIPortMenu* menu)
{
    return menu->GetTriggerButton()->text();
}
} // namespace

class TestRecAdvEdit : public QObject
{
    Q_OBJECT

private slots:
    void portMaskAndText_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        // Port n stands for bit n - 1, so ports 1 and 3 give 1 + 4 = 5 and all three give 1 + 2 +
        // 4 = 7. An empty choice is not kept as 0 but becomes all ports.
        QTest::newRow("first and third") << QList<int>{1, 3} << 5 << "In1,In3";
        QTest::newRow("all three") << QList<int>{1, 2, 3} << 7 << "All Ports";
        QTest::newRow("the second alone") << QList<int>{2} << 2 << "In2";
        QTest::newRow("none turns into all") << QList<int>{} << 7 << "All Ports";
    }

    void portMaskAndText()
    {
        QFETCH(QList<int>, checked);
        RecAdvEdit tab(nullptr);
        tab.resize(800, 600);
        tab.InitUI();
        ExtDIPortMenu* menu = tab.GetPortMenu();
        menu->SetPorts({QStringLiteral("In1"), QStringLiteral("In2"), QStringLiteral("In3")});
        // Ports count from 1 and bits from 0: {1, 3} sets 1 << 0 and 1 << 2. For the empty list
        // the mask stays 0, and Import turns that into 7.
        int mask = 0;
        for (int port : checked)
            mask |= 1 << (port - 1);
        menu->Import(mask);
        QTEST(menu->Export(), "mask");
        QTEST(TriggerText(menu), "text");
        // The saved state must carry the same mask the menu shows, also where an empty choice was
        // widened to all ports.
        QCOMPARE(tab.ExportState().value(QStringLiteral("extDIPorts")).toInt(), menu->Export());
    }

    void uncheckingTheLastPortChecksAll()
    {
        RecAdvEdit tab(nullptr);
        tab.InitUI();
        ExtDIPortMenu* menu = tab.GetPortMenu();
        menu->SetPorts({QStringLiteral("In1"), QStringLiteral("In2")});
        menu->Import(2);
        QCOMPARE(TriggerText(menu), QStringLiteral("In2"));
        // Port 2 was the only one ticked, so this leaves none. The menu then ticks both, which
        // gives 1 + 2 = 3, and the button text has to follow.
        menu->GetEntries().at(1)->setChecked(false);
        QCOMPARE(menu->Export(), 3);
        QCOMPARE(TriggerText(menu), QStringLiteral("All Ports"));
    }

    void disabledEntriesAndMenu()
    {
        RecAdvEdit tab(nullptr);
        tab.InitUI();
        ExtDIPortMenu* menu = tab.GetPortMenu();
        menu->SetPorts({QStringLiteral("In1"), QStringLiteral("In2"), QStringLiteral("In3")});
        menu->Import(7);
        // The third entry is still ticked but disabled, and a disabled entry does not count. From
        // 7 that takes away 4, and unticking the second takes away 2, which leaves 1.
        menu->GetEntries().at(2)->setEnabled(false);
        menu->GetEntries().at(1)->setChecked(false);
        QCOMPARE(menu->Export(), 1);
        QCOMPARE(TriggerText(menu), QStringLiteral("In1"));
        // Disabling the menu as a whole is another case: it reports all ports as checked although
        // the second entry was unticked just before.
        menu->setEnabled(false);
        QVERIFY(menu->IsAllChecked());
    }

    void newPortsReplaceTheOld()
    {
        RecAdvEdit tab(nullptr);
        tab.InitUI();
        ExtDIPortMenu* menu = tab.GetPortMenu();
        menu->SetPorts({QStringLiteral("In1"), QStringLiteral("In2")});
        // The second call must drop the entries of the first and number from 1 again; numbers that
        // ran on would shift every bit of the mask.
        menu->SetPorts({QStringLiteral("A")});
        QCOMPARE(menu->GetEntries().size(), 1);
        QCOMPARE(menu->GetEntries().at(0)->GetId(), 1);
        // With no entries there is nothing to widen to, so the mask stays 0 here, while the button
        // still reads as all ports.
        menu->SetPorts({});
        QCOMPARE(menu->Export(), 0);
        menu->SlotUpdateTriggerButton();
        QCOMPARE(TriggerText(menu), QStringLiteral("All Ports"));
    }

    void externalInputSwitch()
    {
        RecAdvEdit tab(nullptr);
        tab.InitUI();
        QSignalSpy changed(&tab, &RecAdvEdit::SigExtDIStsChanged);
        auto* box = qobject_cast<QAbstractButton*>(tab.GetEditor(103));
        QWidget* module = tab.GetEditor(104);
        QAbstractButton* ports = tab.GetPortMenu()->GetTriggerButton();
        // The box starts unticked, so both setChecked calls are real changes and each one sends
        // the signal once, two in all.
        box->setChecked(true);
        QVERIFY(module->isEnabled() && ports->isEnabled());
        box->setChecked(false);
        QVERIFY(!module->isEnabled() && !ports->isEnabled());
        QCOMPARE(changed.count(), 2);
    }

    void rowsShowAndHide()
    {
        RecAdvEdit tab(nullptr);
        tab.InitUI();
        tab.show();
        QAbstractButton* ports = tab.GetPortMenu()->GetTriggerButton();
        tab.SetEditorVisible(105, false);
        QVERIFY(ports->isHidden());
        // The port menu is a popup of its own: showing the row brings back its button, but must
        // not open the menu.
        QVERIFY(tab.GetPortMenu()->isHidden());
        tab.SetEditorVisible(105, true);
        QVERIFY(!ports->isHidden());
        QVERIFY(tab.GetPortMenu()->isHidden());
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // 106 is the first index past the tab's range; it gives null and an error in the log. The
        // capture has to exist before the call to catch it.
        QVERIFY(!tab.GetEditor(106));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled camera editor index '106'")));
    }

    void dirtyBuildsTheTabFirst()
    {
        RecAdvEdit tab(nullptr);
        QVERIFY(!tab.GetEditor(100));
        // GetEditor gives null before the tab is built and does not build it. IsDirty does build
        // it, and a tab just built counts as clean.
        QVERIFY(!tab.IsDirty());
        QVERIFY(tab.IsUIInited());
        tab.SaveOriginalState();
        qobject_cast<QAbstractButton*>(tab.GetEditor(102))->setChecked(true);
        QVERIFY(tab.IsDirty());
        const QVariantHash state = tab.ExportState();
        // One key for each of the six editors 100 to 105. With no module chosen the device is
        // exported as 0.
        QCOMPARE(state.size(), 6);
        QCOMPARE(state.value(QStringLiteral("blAudioDisableRec")).toBool(), true);
        QCOMPARE(state.value(QStringLiteral("extDIDev")).toInt(), 0);
    }

    void loadFromCameraAndModules_data()
    {
        QTest::addColumn<bool>("withModules");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("fieldsEnabled");
        QTest::newRow("stored module") << true << true << 7 << 1 << "Hall" << true << 1 << true;
        QTest::newRow("stored module switched off") << true << false << 3 << 5 << "Door" << false << 5 << false;
        // Module 9 is not in the list, so the first one, Door, is selected with all its ports (7),
        // and the switch goes off although the camera has it on. The stored mask 1 belonged to the
        // lost module and is not reused.
        QTest::newRow("deleted module") << true << true << 9 << 1 << "Door" << false << 7 << false;
        QTest::newRow("no module on the server") << false << true << 7 << 1 << "" << false << 0 << false;
    }

    void loadFromCameraAndModules()
    {
        QFETCH(bool, withModules);
        QFETCH(bool, enabled);
        QFETCH(int, module);
        QFETCH(int, ports);
        RecAdvCameraEdit edit(withModules);
        edit.LoadCamInfo(Camera(enabled, module, ports));
        // The spies are set up before the command runs, because loading must not look like a
        // change made by the user: both counts have to stay 0.
        QSignalSpy moduleChanged(&edit.tab, &RecAdvEdit::SigIOModualDevChanged);
        QSignalSpy inputChanged(&edit.tab, &RecAdvEdit::SigExtDIStsChanged);
        edit.Run("CmdIOModuleLoad");
        QTEST(edit.Module()->currentText(), "current");
        QTEST(edit.Box()->isChecked(), "checked");
        QTEST(edit.Menu()->Export(), "mask");
        QTEST(edit.Module()->isEnabled(), "fieldsEnabled");
        QTEST(edit.Menu()->GetTriggerButton()->isEnabled(), "fieldsEnabled");
        // The switch depends only on there being a module to choose; the module and port fields
        // also need it to be ticked.
        QCOMPARE(edit.Box()->isEnabled(), withModules);
        QCOMPARE(moduleChanged.count(), 0);
        QCOMPARE(inputChanged.count(), 0);
        if (withModules)
            QCOMPARE(edit.Module()->count(), 2);
        else
            QCOMPARE(TriggerText(edit.Menu()), QStringLiteral("All Ports"));
    }

    void anotherModuleStartsWithAllPorts()
    {
        RecAdvCameraEdit edit(true);
        edit.LoadCamInfo(Camera(true, 3, 1));
        edit.Run("CmdIOModuleLoad");
        QCOMPARE(edit.Menu()->Export(), 1);
        edit.Module()->setCurrentIndex(1);
        // The stored mask 1 belongs to Door. For Hall the ports are replaced by H1 and H2 and both
        // are ticked, which gives 3, and the export holds the module's id 7, not its index 1 in
        // the combo box.
        edit.Run("CmdIOModuleSelect");
        QCOMPARE(edit.Menu()->GetEntries().size(), 2);
        QCOMPARE(edit.Menu()->GetEntries().at(0)->GetText(), QStringLiteral("H1"));
        QCOMPARE(edit.Menu()->Export(), 3);
        QCOMPARE(TriggerText(edit.Menu()), QStringLiteral("All Ports"));
        QCOMPARE(edit.tab.ExportState().value(QStringLiteral("extDIDev")).toInt(), 7);
    }

    void selectOnAnEmptyComboOnlyLogs()
    {
        RecAdvCameraEdit edit(true);
        // The load command has not run, so the module combo is empty. The port X is there to show
        // that the failed select leaves the existing entries alone.
        edit.Menu()->SetPorts({QStringLiteral("X")});
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        edit.Run("CmdIOModuleSelect");
        QVERIFY(log.Text().contains(QStringLiteral("Failed to load IOModule ports")));
        QCOMPARE(edit.Menu()->GetEntries().size(), 1);
    }

    void recordingAndRotationFromTheCamera_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("policy");
        // Source 1 takes the values from the camera, source 0 the defaults. The camera has
        // everything switched on in both rows, so the second row proves that its values are
        // ignored.
        QTest::newRow("stored") << 1 << true << "stop recording";
        QTest::newRow("capability defaults") << 0 << false << "remove old archives";
    }

    void recordingAndRotationFromTheCamera()
    {
        QFETCH(int, source);
        RecAdvCameraEdit edit(true);
        Json::Value camera = Camera(false, 0, 0);
        camera["blDisableRec"] = true;
        camera["blAudioDisableRec"] = true;
        camera["detailInfo"]["camRotOption"] = 1;
        edit.LoadCamInfo(camera);
        edit.LoadCap(Json::Value(Json::objectValue));
        edit.ClearCmds();
        edit.AddCmd(CreateCamEditCmd("CmdRotateSettingSelect", source));
        edit.AddCmd(CreateCamEditCmd("CmdRecordingSelect", source));
        edit.ExecuteCmds();
        QTEST(qobject_cast<QAbstractButton*>(edit.tab.GetEditor(100))->isChecked(), "disabled");
        QTEST(qobject_cast<QAbstractButton*>(edit.tab.GetEditor(102))->isChecked(), "disabled");
        QTEST(qobject_cast<UlvoComboBox*>(edit.tab.GetEditor(101))->currentText(), "policy");
    }

    void loadWithoutACameraAborts()
    {
        RecAdvCameraEdit edit(true);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
        // No camera was loaded, so the command stops before it fills anything: the combo stays
        // empty even though the module list has two entries.
        edit.Run("CmdIOModuleLoad");
        QVERIFY(log.Text().contains(QStringLiteral("Load IOModule command abort")));
        QCOMPARE(edit.Module()->count(), 0);
    }
};

// The class is declared in no header, so this function is how other code gets an instance. It has
// no parent, so the caller has to see to its deletion.
QObject* NewTestRecAdvEdit()
{
    return new TestRecAdvEdit;
}
#include "TestRecAdvEdit.moc"
