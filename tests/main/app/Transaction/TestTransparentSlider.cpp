// The transparency slider: revert and commit, and its scale of eleven ticks at any width.
#include "main/app/Transaction/Wizard/TransparentSlider.h"

#include <QtTest>

class TestTransparentSlider : public QObject
{
    Q_OBJECT
private slots:
    void revertAndCommit();
    void ticksScale_data();
    void ticksScale();
};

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
