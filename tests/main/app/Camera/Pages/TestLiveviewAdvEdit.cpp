// The multicast tab: the group address and port rules, the second ports, the validity tip,
// the lock and the dirty rule.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Command/Network/CmdMulticast.h"
#include "main/misc/Debug/DebugLogger.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Pages/LiveviewAdvEdit.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// Builds the tab without running commands, so the tests can type into its fields and read its
// rules directly. The box is enabled and ticked first, then the address line (122) and the two
// port lines (123, 125) are enabled by hand.
struct MulticastTab
{
    MulticastTab()
    {
        tab.InitUI();
        Enable()->setEnabled(true);
        Enable()->setChecked(true);
        for (int index : {122, 123, 125})
            Line(index)->setEnabled(true);
    }
    // The cast gives null when the editor at 121 is not an UlvoCheckBox. The callers use the
    // result unchecked, so a changed index or widget type ends in a crash here, not in a failed
    // check.
    UlvoCheckBox* Enable() { return qobject_cast<UlvoCheckBox*>(tab.GetEditor(121)); }
    UlvoLineEdit* Line(int index) { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(index)); }
    LiveviewAdvEdit tab{nullptr};
};
// The fake editor with a built multicast tab, the desktop source (108) and video type (9).
class MulticastCameraEdit : public FakeCameraEdit
{
public:
    // The generator is a member, so it already exists when this body hands out its address. The
    // two combos belong to the fake editor, since 108 and 9 lie outside the range that the tab
    // answers.
    MulticastCameraEdit()
    {
        tab.InitUI();
        Combo(108, {QStringLiteral("From Tarnwatch"), QStringLiteral("From camera")});
        Combo(9, {QStringLiteral("H.264"), QStringLiteral("MJPEG")});
        CmdMulticastBase::SetRandomGenerator(&generator);
    }
    // CmdMulticastBase holds the generator in static state that outlives this object. The
    // destructor body runs before the members are destroyed, so the pointer is reset while the
    // generator still exists.
    ~MulticastCameraEdit() override { CmdMulticastBase::SetRandomGenerator(nullptr); }
    // Indexes 120 to 127 reach the real tab and the rest fall through: 122 gives the tab's address
    // line, 108 the fake editor's combo.
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index >= 120 && index <= 127)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    // Must split the indexes exactly as GetEditor does. Otherwise a command could hide one widget
    // while the test reads isHidden() from another.
    void SetEditorVisible(int index, bool visible, const QVariantList& args = QVariantList()) override
    {
        if (index >= 120 && index <= 127)
            tab.SetEditorVisible(index, visible, args);
        else
            FakeCameraEdit::SetEditorVisible(index, visible, args);
    }
    // Each pair is a command name and the integer handed to the factory with it. Commands are
    // added in list order, so the caller decides the sequence, and ClearCmds comes first so that
    // repeated calls start afresh.
    void Run(const QList<QPair<QByteArray, int>>& commands)
    {
        ClearCmds();
        for (const auto& command : commands)
            AddCmd(CreateCamEditCmd(command.first, command.second));
        ExecuteCmds();
    }
    QString Text(int index) { return qobject_cast<QLineEdit*>(tab.GetEditor(index))->text(); }
    QAbstractButton* Box() { return qobject_cast<QAbstractButton*>(tab.GetEditor(121)); }

    LiveviewAdvEdit tab{nullptr};
    // The fixed seed makes the drawn addresses and ports the same in each test run, so a failure
    // can be reproduced.
    QRandomGenerator generator{42};
};

// QVERIFY and QCOMPARE return from the function they stand in. A failure here ends this helper and
// marks the test as failed, but the calling test goes on with its next statement.
void VerifyRandomDefaults(MulticastCameraEdit& edit)
{
    QVERIFY2(IsValidMulticastGroupAddress(edit.Text(122)), qPrintable(edit.Text(122)));
    const int video = edit.Text(123).toInt();
    const int audio = edit.Text(125).toInt();
    QVERIFY(video != audio);
    for (int port : {video, audio})
        QVERIFY(port >= 10000 && port <= 65532 && port % 2 == 0);
    // The second port is the first plus 5: an even 20000 gives 20005. As the first ports are even,
    // the second ones are odd and cannot equal a first port.
    QCOMPARE(edit.Text(124).toInt(), video + 5);
    QCOMPARE(edit.Text(126).toInt(), audio + 5);
}
} // namespace

class TestLiveviewAdvEdit : public QObject
{
    Q_OBJECT

private slots:
    void groupAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("top of the range") << "239.255.255.255" << true;
        QTest::newRow("bottom of the range") << "224.0.1.0" << true;
        QTest::newRow("reserved local block") << "224.0.0.255" << false;
        QTest::newRow("above the range") << "240.0.0.1" << false;
        QTest::newRow("below the range") << "223.1.1.1" << false;
        QTest::newRow("three parts") << "224.1.1" << false;
        QTest::newRow("a letter") << "224.a.1.1" << false;
        QTest::newRow("a part above 255") << "224.300.1.1" << false;
        // Has five parts when empty ones are kept but four valid ones when they are dropped, so it
        // catches a split that skips empty parts.
        QTest::newRow("an empty part") << "224..1.1.1" << false;
        // QString::toInt() reads "+1" as 1, so a range check on the converted number alone would
        // let this row through.
        QTest::newRow("a sign") << "224.+1.1.1" << false;
        QTest::newRow("blank") << "" << false;
    }

    void groupAddresses()
    {
        // One expected value drives every check: the free function, the tab, the field's mark and,
        // inverted, the lock.
        QFETCH(QString, address);
        QTEST(IsValidMulticastGroupAddress(address), "valid");
        MulticastTab t;
        t.Line(122)->setText(address);
        // Two different even ports within the range, so that the address alone decides whether the
        // tab is valid.
        t.Line(123)->setText(QStringLiteral("20000"));
        t.Line(125)->setText(QStringLiteral("20002"));
        QTEST(t.tab.IsValid(), "valid");
        QTEST(t.Line(122)->IsLegal(), "valid");
        QCOMPARE(t.tab.IsLocked(), !t.tab.IsValid());
    }

    void ports_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<bool>("videoLegal");
        QTest::addColumn<bool>("audioLegal");
        // 65534 is the highest even number that is still a port.
        QTest::newRow("both ends") << "10000"
                                   << "65534" << true << true;
        // 9998 is even, so the row fails by range alone; 10001 in the next one is in range and
        // fails by being odd.
        QTest::newRow("below") << "9998"
                               << "10002" << false << true;
        QTest::newRow("odd") << "10001"
                             << "10002" << false << true;
        QTest::newRow("65535 and 65536") << "65535"
                                         << "65536" << false << false;
        // Each port would pass by itself. The clash marks both fields, whereas the other faults
        // mark just the field they occur in.
        QTest::newRow("the same port") << "20000"
                                       << "20000" << false << false;
        QTest::newRow("not a number") << "port"
                                      << "20000" << false << true;
    }

    void ports()
    {
        QFETCH(QString, video);
        QFETCH(QString, audio);
        MulticastTab t;
        // A valid address keeps the later IsValid() result dependent on the ports alone.
        t.Line(122)->setText(QStringLiteral("239.1.1.1"));
        t.Line(123)->setText(video);
        t.Line(125)->setText(audio);
        t.tab.Validate();
        QTEST(t.Line(123)->IsLegal(), "videoLegal");
        QTEST(t.Line(125)->IsLegal(), "audioLegal");
        // Unticked, the multicast rules no longer apply; the field's own port check (a number
        // of 1 to 65535) still does.
        t.Enable()->setChecked(false);
        // Restates the field's own check independently of the tab. After unticking, 9998 with
        // 10002 becomes valid, as does 20000 twice, while 65536 and "port" still fail.
        const auto isPort = [](const QString& text) {
            bool number = false;
            const int value = text.toInt(&number);
            return number && value >= 1 && value <= 65535;
        };
        QCOMPARE(t.tab.IsValid(), isPort(video) && isPort(audio));
    }

    void secondPortsAndValidityTip()
    {
        MulticastTab t;
        t.Line(123)->setText(QStringLiteral("30000"));
        QCOMPARE(t.Line(124)->text(), QStringLiteral("30005"));
        // QLineEdit signals a change only when the text differs. Typing "1" first makes the
        // clearing a real change, even if the field began empty.
        t.Line(125)->setText(QStringLiteral("1"));
        t.Line(125)->setText(QString());
        QCOMPARE(t.Line(126)->text(), QStringLiteral("NaN"));
        auto* validity = qobject_cast<UlvoComboBox*>(t.tab.GetEditor(127));
        // Moving to 1 first makes the return to 0 a change that the tab can react to. The tab is
        // not shown, so isHidden() is used: isVisible() would be false for the tip in both cases.
        validity->setCurrentIndex(1);
        QVERIFY(t.tab.GetValidityTip()->isHidden());
        validity->setCurrentIndex(0);
        QVERIFY(!t.tab.GetValidityTip()->isHidden());
        QCOMPARE(t.tab.ExportState().value(QStringLiteral("rtspPathTimeout")).toInt(), 0);
    }

    void addressAloneIsNotDirtyWhileOff()
    {
        MulticastTab t;
        t.Enable()->setChecked(false);
        // The snapshot is taken after unticking, so "off" is the original state that IsDirty()
        // compares with.
        t.tab.SaveOriginalState();
        t.Line(122)->setText(QStringLiteral("239.9.9.9"));
        QVERIFY(!t.tab.IsDirty());
        // Ticking differs from the snapshot by itself, and from here on the edited address counts
        // too.
        t.Enable()->setChecked(true);
        QVERIFY(t.tab.IsDirty());
        // A tab whose InitUI() has not run reports itself as invalid.
        QVERIFY(!LiveviewAdvEdit(nullptr).IsValid());
    }

    void randomDefaultsForANewCamera()
    {
        MulticastCameraEdit edit;
        // No camera is loaded, which makes this the case of a new camera. The generator continues
        // across the 50 runs, so the runs check successive draws, not one repeated result.
        edit.LoadCap(CameraTest::Parse(R"({})"));
        for (int run = 0; run < 50; ++run) {
            edit.Run({{"CmdMulticastSelect", 0}, {"CmdMulticastEnable", 0}, {"CmdMulticastShow", 0}});
            QVERIFY(!edit.Box()->isChecked());
            VerifyRandomDefaults(edit);
        }
        // The box can be ticked, but the address line stays disabled as long as it is not.
        QVERIFY(edit.Box()->isEnabled());
        QVERIFY(!edit.tab.GetEditor(122)->isEnabled());
        QVERIFY(!edit.tab.GetEditor(120)->isHidden());
        // Every draw is an address the tab accepts.
        for (int i = 0; i < 2000; ++i)
            QVERIFY(IsValidMulticastGroupAddress(CmdMulticastBase::GenRandomAddress()));
        // The capture must exist before the call that logs. Reversed bounds give -1 and an error
        // naming them; equal bounds are legal and return that value, so the upper bound is
        // included.
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QCOMPARE(CmdMulticastBase::GenRandomNumber(5, 4), -1);
        QVERIFY(capture.Text().contains(QLatin1String("(5, 4)")));
        QCOMPARE(CmdMulticastBase::GenRandomNumber(7, 7), 7);
    }

    void storedCameraWithoutAddress()
    {
        MulticastCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({})"));
        // The stored flag is kept and the box is ticked, but the blank address and absent ports
        // are replaced by drawn ones.
        edit.LoadCamInfo(CameraTest::Parse(R"({"id": 1, "enableMulticast": true, "multicastGrpAddr": ""})"));
        edit.Run({{"CmdMulticastSelect", 1}, {"CmdMulticastEnable", 0}});
        QVERIFY(edit.Box()->isChecked());
        VerifyRandomDefaults(edit);
        QVERIFY(edit.tab.GetEditor(123)->isEnabled());
        // Now the address and ports are stored, so they must appear unchanged even though
        // multicast is off: 20000 also gives 20005 as its second port.
        edit.LoadCamInfo(CameraTest::Parse(R"({"id": 1, "enableMulticast": false, "multicastGrpAddr": "239.1.2.3",
                                               "multicastVideoPort": 20000, "multicastAudioPort": 20002})"));
        edit.Run({{"CmdMulticastSelect", 1}});
        QCOMPARE(edit.Text(122), QStringLiteral("239.1.2.3"));
        QCOMPARE(edit.Text(124), QStringLiteral("20005"));
    }

    void fromCameraSwitchesMulticastOff()
    {
        MulticastCameraEdit edit;
        edit.LoadCap(CameraTest::Parse(R"({})"));
        // Ticked beforehand, so that the unticked box below must be the work of the commands.
        edit.Box()->setChecked(true);
        edit.ComboAt(108)->setCurrentIndex(1);
        edit.Run({{"CmdMulticastResync", 0}, {"CmdMulticastEnable", 0}});
        QVERIFY(!edit.Box()->isChecked());
        QVERIFY(!edit.Box()->isEnabled());
        QVERIFY(!edit.tab.GetEditor(125)->isEnabled());
        edit.ComboAt(9)->setCurrentIndex(1);
        edit.Run({{"CmdMulticastShow", 0}});
        QVERIFY(edit.tab.GetEditor(120)->isHidden());
    }

    // With this seed the first draw is 224.0.0.x, a block the tab refuses: the command draws again.
    void randomAddressSkipsTheLocalBlock()
    {
        QRandomGenerator generator(1176143);
        CmdMulticastBase::SetRandomGenerator(&generator);
        const QString address = CmdMulticastBase::GenRandomAddress();
        // Reset before the checks: a failing QVERIFY returns at once and would leave the static
        // pointer aimed at a destroyed local generator.
        CmdMulticastBase::SetRandomGenerator(nullptr);
        QVERIFY2(IsValidMulticastGroupAddress(address), qPrintable(address));
        QVERIFY(!address.startsWith(QLatin1String("224.0.0.")));
        // The same seed repeats the same sequence, so the probe sees the first number the command
        // drew. This guards the premise: with another first draw the test could pass without any
        // redraw.
        QRandomGenerator probe(1176143);
        QCOMPARE(probe.generate() % 15, 0u);
    }

    void sharePathValidity_data()
    {
        QTest::addColumn<QByteArray>("camera");
        QTest::addColumn<int>("index");
        QTest::newRow("no camera: one hour") << QByteArray() << 0;
        QTest::newRow("stored forever") << QByteArray(R"({"id": 1, "rtspPathTimeout": 1})") << 1;
        // A stored value that the combo does not offer leaves it without a selection, index -1,
        // and does not fall back to the first entry.
        QTest::newRow("stored unknown") << QByteArray(R"({"id": 1, "rtspPathTimeout": 7})") << -1;
    }

    void sharePathValidity()
    {
        QFETCH(QByteArray, camera);
        MulticastCameraEdit edit;
        if (!camera.isEmpty())
            edit.LoadCamInfo(CameraTest::Parse(camera));
        // Preset to 1 so that the 0 of the row without a camera, and the -1 of the unknown value,
        // must come from the command.
        qobject_cast<QComboBox*>(edit.tab.GetEditor(127))->setCurrentIndex(1);
        edit.Run({{"CmdStreamSharePathSelect", 0}});
        QTEST(qobject_cast<QComboBox*>(edit.tab.GetEditor(127))->currentIndex(), "index");
    }
};

// The test class is local to this source file, so other code creates it through this function and
// owns the returned object.
QObject* NewTestLiveviewAdvEdit()
{
    return new TestLiveviewAdvEdit;
}
#include "TestLiveviewAdvEdit.moc"
