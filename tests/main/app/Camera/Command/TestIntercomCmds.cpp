// The intercom page's commands: choices from the capability (the camera's own port names
// when it is edited), the stored or default selection, and the boxes enabled only when
// there is something to choose; a camera without the intercom capability is left alone.
#include "../CameraTestSupport.h"
#include "CmdTestSupport.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CmdTest;

namespace {
const QStringList kAll{"CmdIntercomClear", "CmdIntercomLoad", "CmdIntercomSelect", "CmdIntercomEnable"};

// The fake editor with the intercom page's widget classes at its indexes.
class IntercomEditor : public FakeCameraEdit
{
public:
    IntercomEditor()
    {
        host = new QWidget;
        unlock = new UlvoLineEdit(host, 6, true, -1, false);
        notify = new UlvoCheckBox(host);
        pattern = new UlvoWidgetCombo(host, 0);
        duration = new UlvoLineEdit(host, 6, true, -1, false);
        for (int index : {91, 92, 93})
            Build(index);
        pattern->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("None"), 0, true);
        pattern->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Chime"), 7, true);
        pattern->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Bell"), 9, true);
    }
    ~IntercomEditor() override { delete host; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override
    {
        switch (index) {
        case 94:
            return unlock;
        case 95:
            return notify;
        case 96:
            return pattern;
        case 97:
            return duration;
        default:
            return FakeCameraEdit::GetEditor(index, options);
        }
    }
    QWidget* host;
    UlvoLineEdit* unlock;
    UlvoCheckBox* notify;
    UlvoWidgetCombo* pattern;
    UlvoLineEdit* duration;
};

const QString kIntercomCap =
    QStringLiteral(R"({"deviceType": 128, "relayPortList": [1, 2], "doorbellNum": %1, "DINum": %2})");

QString Doorbell(int n)
{
    return QStringLiteral("%1 %2").arg(TranslateTextKey("camera_intercom_doorbell")).arg(n);
}

QString NoneItem()
{
    return QStringLiteral("[%1]").arg(TranslateTextKey("tq_common_common_none"));
}
} // namespace

class TestIntercomCmds : public QObject
{
    Q_OBJECT
private slots:
    void choicesFromTheCapability_data();
    void choicesFromTheCapability();
    void editedCameraNamesItsPortsAndKeepsItsValues();
    void addedCameraTakesTheDefaults();
    void withoutIntercomNothingIsFilled();
};

void TestIntercomCmds::choicesFromTheCapability_data()
{
    QTest::addColumn<int>("doorbells");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<QStringList>("doorbellItems");
    QTest::addColumn<bool>("doorbellEnabled");
    QTest::addColumn<QStringList>("buttonItems");
    QTest::newRow("one doorbell, no inputs") << 1 << 0 << QStringList{Doorbell(1)} << false << QStringList{NoneItem()};
    QTest::newRow("two doorbells, two inputs")
        << 2 << 2 << QStringList{Doorbell(1), Doorbell(2)} << true << QStringList{NoneItem(), "DI 1", "DI 2"};
}

void TestIntercomCmds::choicesFromTheCapability()
{
    QFETCH(int, doorbells);
    QFETCH(int, inputs);
    QFETCH(QStringList, doorbellItems);
    QFETCH(bool, doorbellEnabled);
    QFETCH(QStringList, buttonItems);
    IntercomEditor edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), kIntercomCap.arg(doorbells).arg(inputs)));
    Run(edit, kAll, Params(2, 0));
    QCOMPARE(edit.Items(91), (QStringList{"DO 1", "DO 2"}));
    QCOMPARE(edit.ComboAt(91)->itemData(1).toInt(), 2);
    QCOMPARE(edit.Items(92), doorbellItems);
    QCOMPARE(edit.ComboAt(92)->isEnabled(), doorbellEnabled);
    QCOMPARE(edit.Items(93), buttonItems);
    QCOMPARE(edit.ComboAt(93)->itemData(0).toInt(), 0);
    QVERIFY(edit.ComboAt(93)->isEnabled());
}

void TestIntercomCmds::editedCameraNamesItsPortsAndKeepsItsValues()
{
    IntercomEditor edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), kIntercomCap.arg(2).arg(2)));
    edit.LoadCamInfo(CameraWith(QStringLiteral("edit-vivex"),
                                R"({"door_lock": 1, "doorbell": 2, "rex_button": 5, "acs_duration": 12,
                                    "enable_calling_notify": false, "calling_notify_ado_src_id": 9,
                                    "calling_notify_duration": 45})"));
    QSignalSpy toggled(edit.notify, &QAbstractButton::toggled);
    Run(edit, kAll, Params(1, 1));
    // Output 1 and the inputs carry the camera's names; output 2 has none and keeps its own.
    QCOMPARE(edit.Items(91), (QStringList{"Output 1", "DO 2"}));
    QCOMPARE(edit.Items(93), (QStringList{NoneItem(), "Input 1", "Input 2"}));
    QCOMPARE(edit.ComboAt(91)->currentText(), QStringLiteral("Output 1"));
    QCOMPARE(edit.ComboAt(92)->currentText(), Doorbell(2));
    // A stored door button that is not offered leaves the box without a current item.
    QCOMPARE(edit.ComboAt(93)->currentIndex(), -1);
    QCOMPARE(edit.unlock->text(), QStringLiteral("12"));
    QVERIFY(!edit.notify->isChecked());
    QCOMPARE(edit.pattern->GetCurrentData().toInt(), 9);
    QCOMPARE(edit.duration->text(), QStringLiteral("45"));
    // The page hears the box's state once the run is over.
    QCOMPARE(toggled.count(), 0);
    QTRY_COMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
}

void TestIntercomCmds::addedCameraTakesTheDefaults()
{
    IntercomEditor edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), kIntercomCap.arg(1).arg(1)));
    edit.unlock->setText(QStringLiteral("99"));
    Run(edit, kAll, Params(2, 0));
    QCOMPARE(edit.ComboAt(91)->currentIndex(), 0);
    QCOMPARE(edit.ComboAt(93)->currentIndex(), 0);
    QCOMPARE(edit.unlock->text(), QStringLiteral("7"));
    QVERIFY(edit.notify->isChecked());
    QCOMPARE(edit.pattern->GetCurrentData().toInt(), 7);
    QCOMPARE(edit.duration->text(), QStringLiteral("30"));
}

void TestIntercomCmds::withoutIntercomNothingIsFilled()
{
    IntercomEditor edit;
    edit.LoadCap(CapWith(QStringLiteral("h264-three-streams"), R"({"deviceType": 1, "relayPortList": [1]})"));
    edit.duration->setText(QStringLiteral("45"));
    Run(edit, kAll, Params(2, 0));
    QCOMPARE(edit.ComboAt(91)->count(), 0);
    QCOMPARE(edit.duration->text(), QStringLiteral("45"));
    // Clear still empties the page.
    QCOMPARE(edit.unlock->text(), QStringLiteral("7"));
}

QObject* NewTestIntercomCmds()
{
    return new TestIntercomCmds;
}

#include "TestIntercomCmds.moc"
