// The multicast tab: the group address and port rules, the second ports, the validity tip,
// the lock and the dirty rule.
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/LiveviewAdvEdit.h"

#include <QLabel>
#include <QtTest>

namespace {
// Drives the multicast tab through editors looked up by index and checks what the tab then
// reports: validity, the lock, the legal mark of a field, the exported state and the dirty state.
// The Tab fixture starts a test with multicast ticked and the address and first port fields
// enabled, so the test only has to type its values. The address rows put the free address check
// and the whole tab to the same question, so the two cannot drift apart.
struct Tab
{
    // InitUI() has to come first, because the editors are fetched from the tab and used at once.
    Tab()
    {
        tab.InitUI();
        Enable()->setEnabled(true);
        Enable()->setChecked(true);
        for (int index : {122, 123, 125})
            Line(index)->setEnabled(true);
    }
    // qobject_cast gives null for an editor of another class, and the result is used without a
    // check, so the indexes here must match those of the tab.
    UlvoCheckBox* Enable() { return qobject_cast<UlvoCheckBox*>(tab.GetEditor(121)); }
    UlvoLineEdit* Line(int index) { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(index)); }
    LiveviewAdvEdit tab{nullptr};
};
} // namespace

// Q_OBJECT in a .cpp file needs the moc include at the end, or the meta-object code is missing at
// link time. QtTest runs a slot once for each row of the slot with the same name plus _data.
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
        // Splitting at the dots gives five parts, the second of them empty.
        QTest::newRow("an empty part") << "224..1.1.1" << false;
        // QString::toInt() accepts "+1", so a check by conversion alone would let this part
        // through.
        QTest::newRow("a sign") << "224.+1.1.1" << false;
        QTest::newRow("blank") << "" << false;
    }

    void groupAddresses()
    {
        QFETCH(QString, address);
        QTEST(IsValidMulticastGroupAddress(address), "valid");
        Tab t;
        t.Line(122)->setText(address);
        // Both ports are even, in range and different, which leaves the address alone to decide
        // whether the tab is valid.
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
        QTest::newRow("both ends") << "10000" << "65534" << true << true;
        QTest::newRow("below") << "9998" << "10002" << false << true;
        QTest::newRow("odd") << "10001" << "10002" << false << true;
        // Each port breaks a different rule: 65535 is odd, 65536 is even but above the last
        // allowed port, 65534.
        QTest::newRow("65535 and 65536") << "65535" << "65536" << false << false;
        // Equal ports mark both fields, not just the one typed last.
        QTest::newRow("the same port") << "20000" << "20000" << false << false;
        QTest::newRow("not a number") << "port" << "20000" << false << true;
    }

    void ports()
    {
        QFETCH(QString, video);
        QFETCH(QString, audio);
        Tab t;
        t.Line(122)->setText(QStringLiteral("239.1.1.1"));
        t.Line(123)->setText(video);
        t.Line(125)->setText(audio);
        t.tab.Validate();
        QTEST(t.Line(123)->IsLegal(), "videoLegal");
        QTEST(t.Line(125)->IsLegal(), "audioLegal");
        // Unticked, the multicast rules no longer apply (the field's own number check still does).
        t.Enable()->setChecked(false);
        // The flag is false only for the text "port". The other five rows, 65536 among them, must
        // be valid once the box is off.
        bool numbers = false;
        video.toInt(&numbers);
        if (numbers)
            QVERIFY(t.tab.IsValid());
    }

    void secondPortsAndValidityTip()
    {
        Tab t;
        t.Line(123)->setText(QStringLiteral("30000"));
        // The second port is the first plus 5: 30000 gives 30005.
        QCOMPARE(t.Line(124)->text(), QStringLiteral("30005"));
        // A value goes in first so that clearing the field is a real change, since QLineEdit emits
        // textChanged only when the text differs.
        t.Line(125)->setText(QStringLiteral("1"));
        t.Line(125)->setText(QString());
        QCOMPARE(t.Line(126)->text(), QStringLiteral("NaN"));
        auto* validity = qobject_cast<UlvoComboBox*>(t.tab.GetEditor(127));
        // Going to index 1 first also makes the return to 0 a change; a combo box already at 0
        // would emit nothing.
        validity->setCurrentIndex(1);
        QVERIFY(t.tab.GetValidityTip()->isHidden());
        validity->setCurrentIndex(0);
        QVERIFY(!t.tab.GetValidityTip()->isHidden());
        QCOMPARE(t.tab.ExportState().value(QStringLiteral("rtspPathTimeout")).toInt(), 0);
    }

    void addressAloneIsNotDirtyWhileOff()
    {
        Tab t;
        t.Enable()->setChecked(false);
        // The snapshot holds the box off. While it stays off a new address does not count; after
        // ticking, both box and address differ from the snapshot.
        t.tab.SaveOriginalState();
        t.Line(122)->setText(QStringLiteral("239.9.9.9"));
        QVERIFY(!t.tab.IsDirty());
        t.Enable()->setChecked(true);
        QVERIFY(t.tab.IsDirty());
        // A tab whose InitUI() has not run reports itself as not valid.
        QVERIFY(!LiveviewAdvEdit(nullptr).IsValid());
    }
};

QObject* NewTestLiveviewAdvEdit() { return new TestLiveviewAdvEdit; }
#include "TestLiveviewAdvEdit.moc"
