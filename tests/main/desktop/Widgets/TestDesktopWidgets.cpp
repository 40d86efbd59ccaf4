// The painted on/off switch: presses flip it and report, SetOn does not; pixel samples
// of both states, enabled and disabled, and of the hovered knob.
#include "main/desktop/Widgets/SwitchButton.h"

#include <QImage>
#include <QtTest>

namespace {

// Renders the button off screen, so the tests need no shown window. Converting to RGB32 drops the
// alpha channel, which leaves plain opaque colours to compare.
QImage Grab(SwitchButton& button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// QColor::name gives lower-case digits, so "#0086e5" is raised to "#0086E5" to match the expected
// values. The coordinates are image pixels and equal widget coordinates only while the device
// pixel ratio is 1.
QString Hex(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).name(QColor::HexRgb).toUpper();
}

} // namespace

// Each slot builds its own SwitchButton, so no state passes from one test to the next and each
// starts from a switch that is off.
class TestDesktopWidgets : public QObject
{
    Q_OBJECT
private slots:
    void PressFlipsAndReports()
    {
        SwitchButton button;
        QCOMPARE(button.size(), QSize(64, 24));
        QSignalSpy toggled(&button, &SwitchButton::SigToggleBtn);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QVERIFY(button.IsOn());
        // The state is held apart from QAbstractButton's checked flag, which stays false. Callers
        // have to read IsOn, not isChecked.
        QVERIFY(!button.isChecked());
        // The right button flips the switch too, and no release was sent after the first press:
        // the press event alone does the work.
        QTest::mousePress(&button, Qt::RightButton);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
        // The keyboard does not switch it.
        button.setFocus();
        // Space normally clicks a focused Qt button, hence the explicit focus before it: without
        // focus the check would prove less.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(toggled.size(), 2);
        // A double click (press, release, double click) flips it twice.
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QTest::mouseDClick(&button, Qt::LeftButton);
        // Two reports from before, one for the press and one for the double-click event make four;
        // the release adds none.
        QCOMPARE(toggled.size(), 4);
    }

    void SetOnSilently()
    {
        SwitchButton button;
        QSignalSpy toggled(&button, &SwitchButton::SigToggleBtn);
        button.SetOn(true);
        // The repeated call covers setting a state the switch already has: neither a change nor a
        // repeat may emit.
        button.SetOn(true);
        QVERIFY(button.IsOn());
        QCOMPARE(toggled.size(), 0);
    }

    void DisabledIgnoresPresses()
    {
        SwitchButton button;
        button.setEnabled(false);
        QSignalSpy toggled(&button, &SwitchButton::SigToggleBtn);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(toggled.size(), 0);
        QVERIFY(!button.IsOn());
    }

    void Paints_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("labelPoint");
        QTest::addColumn<QString>("labelColor");
        QTest::addColumn<int>("divider");
        // The label sample lies on the side away from the knob: x is 3 when on, with the knob
        // sampled at 50, and 61 when off, with the knob sampled at 14.
        QTest::newRow("on") << true << true << QPoint(3, 3) << "#0086E5" << 36;
        QTest::newRow("on disabled") << true << false << QPoint(3, 3) << "#99D4FF" << 36;
        QTest::newRow("off") << false << true << QPoint(61, 3) << "#F5FAFF" << 27;
        QTest::newRow("off disabled") << false << false << QPoint(61, 3) << "#E6EBF0" << 27;
    }
    void Paints()
    {
        QFETCH(bool, on);
        QFETCH(bool, enabled);
        QFETCH(QPoint, labelPoint);
        QFETCH(QString, labelColor);
        QFETCH(int, divider);
        SwitchButton button;
        button.SetOn(on);
        button.setEnabled(enabled);
        const QImage image = Grab(button);
        // The corner and the divider share one colour in all four rows; only the label colour
        // tells enabled from disabled.
        QCOMPARE(Hex(image, 0, 0), QStringLiteral("#B4BEC8"));
        QCOMPARE(Hex(image, labelPoint.x(), labelPoint.y()), labelColor);
        QCOMPARE(Hex(image, divider, 12), QStringLiteral("#B4BEC8"));
        // The knob's top row starts from the light end of its gradient.
        const int knobX = on ? 50 : 14;
        QCOMPARE(Hex(image, knobX, 1), QStringLiteral("#F5FAFF"));
    }

    void HoverDarkensTheKnobEnd()
    {
        SwitchButton button;
        const QColor before(Grab(button).pixel(14, 22));
        // The event is built and sent directly, so the result does not depend on where the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
        QVERIFY(button.IsHovered());
        const QColor hovered(Grab(button).pixel(14, 22));
        QVERIFY(hovered.lightness() < before.lightness());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QVERIFY(!button.IsHovered());
        // Compares the full colour, not just the lightness, so that leaving must restore the exact
        // picture taken before the hover.
        QCOMPARE(QColor(Grab(button).pixel(14, 22)), before);
    }
};

// The caller owns the returned object. The factory lets main run the suite without seeing the
// class, which is declared only in this source.
QObject* CreateSwitchButtonTests()
{
    return new TestDesktopWidgets;
}
#include "TestDesktopWidgets.moc"
