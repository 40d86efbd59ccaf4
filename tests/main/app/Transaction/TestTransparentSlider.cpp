// The transparency slider: revert and commit, and its scale of eleven ticks at any width.
#include "main/app/Transaction/Wizard/TransparentSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

// The slots check three separate things: the value state kept by a slider, the static tick
// arithmetic, which needs no widget, and the handle's place in a real layout, which needs a shown
// window.
class TestTransparentSlider : public QObject
{
    Q_OBJECT
private slots:
    void revertAndCommit();
    void ticksScale_data();
    void ticksScale();
    void handleIsInsideInAGridRow();
};

// In a form's grid row the slider keeps the height its handle hangs into below the groove:
// squeezed to the row's height the handle was cut away and the slider showed a bare line.
void TestTransparentSlider::handleIsInsideInAGridRow()
{
    QWidget form;
    auto* grid = new QGridLayout(&form);
    grid->setVerticalSpacing(4);
    // Three label rows and the slider's own row share a form only 120 pixels high, which puts the
    // slider under the squeeze being tested.
    for (int row = 0; row < 3; ++row)
        grid->addWidget(new QLabel(QStringLiteral("Row"), &form), row, 0);
    auto* slider = new TransparentSlider(&form);
    slider->setMinimumWidth(302);
    grid->addWidget(slider, 3, 1);
    form.resize(500, 120);
    form.show();
    // The layout gives the slider its final size when the form is shown, so the geometry is read
    // only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect handle = slider->HandleRect();
    QVERIFY2(slider->rect().contains(handle), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                             .arg(handle.x())
                                                             .arg(handle.y())
                                                             .arg(handle.width())
                                                             .arg(handle.height())
                                                             .arg(slider->width())
                                                             .arg(slider->height())));
    QCOMPARE(slider->height(), 36);
}

// Commit makes 40 the point Revert returns to, so 70 is dirty and reverting gives 40, not the
// initial 0. ResetToDefault ignores the committed value and goes to 0.
void TestTransparentSlider::revertAndCommit()
{
    TransparentSlider slider(nullptr);
    slider.resize(300, 32);
    QCOMPARE(slider.value(), 0);
    QVERIFY(!slider.IsDirty());
    QVERIFY(slider.IsDefault());
    slider.setValue(40);
    slider.Commit();
    slider.setValue(70);
    QVERIFY(slider.IsDirty());
    slider.Revert();
    QCOMPARE(slider.value(), 40);
    slider.ResetToDefault();
    QCOMPARE(slider.value(), 0);
    QCOMPARE(slider.maximum(), 100);
}

// For width 214, c is (214 - 14) / 10 = 20, so the ticks run from 6 to 6 + 10 * 20 = 206. The bar
// covers both end ticks: 206 - 6 + 1 = 201.
void TestTransparentSlider::ticksScale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("bar");
    // h = 5, c = (width - 4 - 10) / 10
    QTest::newRow("214 wide") << 214 << 9 << 206 << 201;
    QTest::newRow("114 wide") << 114 << 9 << 106 << 101;
}

void TestTransparentSlider::ticksScale()
{
    QFETCH(int, width);
    QFETCH(int, handle);
    const QVector<int> ticks = TransparentSlider::TickPositions(width, handle);
    // Eleven ticks enclose ten steps of the 0 to 100 range. The first tick is a literal because it
    // does not depend on the width.
    QCOMPARE(ticks.size(), 11);
    QCOMPARE(ticks.first(), 6);
    QTEST(ticks.last(), "last");
    QTEST(TransparentSlider::BarWidth(width, handle), "bar");
}

QObject* NewTestTransparentSlider()
{
    return new TestTransparentSlider;
}
#include "TestTransparentSlider.moc"
