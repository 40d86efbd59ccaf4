/*
 * Drives an editable combo box and the colour field with synthetic Qt events and checks the text,
 * legality and picker state that result. init() gives each slot a fresh TestDesktopHost; the
 * widgets are stack objects parented to its m_pArea, so they are gone before cleanup() drops the
 * host. Presses on a field go straight to it through Press(), while presses inside the picker or
 * elsewhere are played through the host's relay signal. Slots ending in _data feed rows to the
 * slot of the same name, and RunColorFieldTests() hands the whole class to the runner.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Sends a press without a release. sendEvent() delivers it synchronously, so callers can check the
// result on the next line without waiting.
void Press(QWidget* widget, const QPoint& pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

void FocusOut(QWidget* widget)
{
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(widget, &out);
}

// Reads the selection from the start of the frame's style sheet. The comparison is literal, so a
// change of spacing, property order or colour case in that style makes each frame count as
// unselected.
bool Selected(const ColorFrame* frame)
{
    return frame->styleSheet().startsWith(QStringLiteral("QFrame{background-color: #EAEAEA"));
}
} // namespace

class TestColorField : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_host.reset(new TestDesktopHost); }
    void cleanup() { m_host.reset(); }
    void unknownTextReverts_data();
    void unknownTextReverts();
    void lineEditVerdict();
    void pickerGrid();
    void pickerMarksColour_data();
    void pickerMarksColour();
    void chooseSwatch();
    void outsidePressCloses();
    void colourTextIsRevertable();

private:
    QScopedPointer<TestDesktopHost> m_host;
};

void TestColorField::unknownTextReverts_data()
{
    QTest::addColumn<bool>("revertUnknown");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // The box holds "Alpha" and "Beta" with "Beta" current, so an expected "Beta" means the typed
    // text was thrown away and any other value means it was kept.
    QTest::newRow("unknown text reverts") << true << false << "Gamma"
                                          << "Beta";
    QTest::newRow("item text stays") << true << false << "Alpha"
                                     << "Alpha";
    // Matching against the items is case-sensitive: "alpha" is not the item "Alpha", so it counts
    // as unknown and the text goes back to "Beta".
    QTest::newRow("case matters") << true << false << "alpha"
                                  << "Beta";
    QTest::newRow("switched off keeps the text") << false << false << "Gamma"
                                                 << "Gamma";
    QTest::newRow("read-only never reverts") << true << true << "Gamma"
                                             << "Gamma";
}

void TestColorField::unknownTextReverts()
{
    QFETCH(bool, revertUnknown);
    QFETCH(bool, readOnly);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    UlvoEditableComboBox box(m_host->m_pArea);
    auto* edit = new UlvoLineEdit(&box);
    box.SetLineEdit(edit);
    box.AddItem(QStringLiteral("Alpha"), 1);
    box.AddItem(QStringLiteral("Beta"), 2);
    // "Beta" becomes both the current and the committed item before any text is typed, which fixes
    // the value a revert has to bring back.
    box.setCurrentIndex(1);
    box.Commit();
    box.SetRevertUnknownText(revertUnknown);
    edit->setText(typed);
    edit->setReadOnly(readOnly);
    // The event is delivered to the box, not to the line edit inside it, and setText() alone is
    // not expected to revert anything.
    FocusOut(&box);
    QCOMPARE(edit->text(), after);
}

void TestColorField::lineEditVerdict()
{
    UlvoEditableComboBox box(m_host->m_pArea);
    auto* edit = new UlvoLineEdit(&box);
    box.SetLineEdit(edit);
    box.AddItem(QStringLiteral("Alpha"), 1);
    box.setCurrentIndex(0);
    // Emitting the edit's signal by hand stands for a finished validation. A false verdict makes
    // the box illegal and its message becomes the cover tooltip; a true one restores the current
    // item's text there.
    emit edit->SigValidated(false, QStringLiteral("Only letters"));
    QVERIFY(!box.IsLegal());
    QCOMPARE(box.GetCoverToolTip(), QStringLiteral("Only letters"));
    emit edit->SigValidated(true, QString());
    QVERIFY(box.IsLegal());
    QCOMPARE(box.GetCoverToolTip(), QStringLiteral("Alpha"));
}

void TestColorField::pickerGrid()
{
    UlvoColorField field(m_host->m_pArea);
    QCOMPARE(field.width(), 190);
    QCOMPARE(field.GetPicker()->size(), QSize(166, 108));
    // The shadow is 2 pixels larger than the picker in both directions, which leaves a 1 pixel rim
    // when the picker sits one pixel in from the shadow's corner, as pickerMarksColour() expects.
    QCOMPARE(field.GetPickerShadow()->size(), QSize(168, 110));
    QCOMPARE(field.GetPicker()->GetFrames().size(), 40);
    // Index 16 is relied on as the red swatch by pickerMarksColour() and chooseSwatch() too, so
    // reordering the palette means changing all three. Index 39 is the last of the 40 frames.
    QCOMPARE(field.GetPicker()->GetFrames().at(16)->GetColor(), QStringLiteral("#FF0000"));
    QCOMPARE(field.GetPicker()->GetFrames().at(39)->GetColor(), QStringLiteral("#FFFFFF"));
}

void TestColorField::pickerMarksColour_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("marked");
    QTest::newRow("upper-case red marks the red swatch") << "#FF0000" << 16;
    // The swatch itself holds "#FF0000", so this row passes only if the comparison ignores case.
    QTest::newRow("lower case too") << "#ff0000" << 16;
    QTest::newRow("outside the palette marks none") << "#123456" << -1;
    QTest::newRow("illegal text marks none") << "#12" << -1;
}

void TestColorField::pickerMarksColour()
{
    QFETCH(QString, color);
    QFETCH(int, marked);
    UlvoColorField field(m_host->m_pArea);
    // The expected picker positions are built from this offset: the shadow starts at x 10 directly
    // below the field, and the picker one pixel further right and down.
    field.move(10, 10);
    field.show();
    field.SetText(color);
    // With the field 190 wide this is x 185, inside the arrow area at the right end. The press at
    // x 20 further down lands in the text area.
    Press(&field, QPoint(field.width() - 5, 10));
    QVERIFY(field.GetPicker()->isVisible());
    QCOMPARE(field.GetPickerShadow()->pos(), QPoint(10, 10 + field.height()));
    QCOMPARE(field.GetPicker()->pos(), QPoint(11, 11 + field.height()));
    const QList<ColorFrame*> frames = field.GetPicker()->GetFrames();
    // Every frame is checked, not just the marked one, so a second marked swatch fails as well. A
    // marked value of -1 equals no index and therefore demands that none is selected.
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(Selected(frames.at(i)), i == marked);
    // A press on the arrow area of the open picker closes it.
    Press(&field, QPoint(field.width() - 5, 10));
    QVERIFY(!field.GetPicker()->isVisible());
    Press(&field, QPoint(20, 10)); // the text area does not open it
    QVERIFY(!field.GetPicker()->isVisible());
}

void TestColorField::chooseSwatch()
{
    UlvoColorField field(m_host->m_pArea);
    field.show();
    // The spy is attached before the picker opens, so the count of 1 also proves that opening it
    // emits no text change.
    QSignalSpy changed(&field, &UlvoColorField::SigTextChanged);
    Press(&field, QPoint(field.width() - 5, 10));
    field.GetPicker()->GetFrames().at(16)->GetSwatch()->click();
    QCOMPARE(field.GetColorEdit()->text(), QStringLiteral("#FF0000"));
    QVERIFY(!field.GetPicker()->isVisible());
    QVERIFY(!field.GetPickerShadow()->isVisible());
    QCOMPARE(changed.size(), 1);
    field.Validate();
    QVERIFY(field.IsLegal());
    // No Validate() call follows: setting an incomplete colour must turn the field illegal by
    // itself.
    field.SetColor(QStringLiteral("#12"));
    QVERIFY(!field.IsLegal());
}

void TestColorField::outsidePressCloses()
{
    UlvoColorField field(m_host->m_pArea);
    field.move(10, 10);
    field.show();
    Press(&field, QPoint(field.width() - 5, 10));
    QVERIFY(field.GetPicker()->isVisible());
    // A press inside the picker keeps it; one elsewhere closes it.
    const QPoint inPicker = field.GetPicker()->mapToGlobal(QPoint(3, 3));
    QMouseEvent inside(QEvent::MouseButtonPress, QPoint(3, 3), inPicker, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // The relay's signal is emitted directly with the watched object and the event. This case has
    // to come first, because the picker must still be open for the outside press to have something
    // to close.
    emit m_host->m_pRelay->SigQEvent(field.GetPicker(), &inside);
    QVERIFY(field.GetPicker()->isVisible());
    const QPoint away = m_host->m_pMain->mapToGlobal(QPoint(700, 500));
    QMouseEvent outside(QEvent::MouseButtonPress, QPoint(700, 500), away, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    emit m_host->m_pRelay->SigQEvent(m_host->m_pMain, &outside);
    QVERIFY(!field.GetPicker()->isVisible());
    QVERIFY(!field.GetPickerShadow()->isVisible());
}

void TestColorField::colourTextIsRevertable()
{
    UlvoColorField field(m_host->m_pArea);
    field.SetColor(QStringLiteral("#00FF00"));
    // Commit() makes green the clean state. The later SetText() only changes the shown text, so
    // the field turns dirty and Revert() returns to green, not to blue.
    field.Commit();
    QVERIFY(!field.IsDirty());
    field.SetText(QStringLiteral("#0000FF"));
    QVERIFY(field.IsDirty());
    field.Revert();
    QCOMPARE(field.GetColorEdit()->text(), QStringLiteral("#00FF00"));
}

int RunColorFieldTests(int argc, char** argv)
{
    TestColorField test;
    return RunTestObject(&test, argc, argv);
}

#include "TestColorField.moc"
