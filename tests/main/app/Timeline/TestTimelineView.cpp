// The timeline tiles: rate table, and the tile's own behaviour.
#include "main/app/Timeline/TimelineRates.h"
#include <QtTest>

class TestTimelineView : public QObject {
    Q_OBJECT
private slots:
    void RateTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("slowest") << 0 << -8;
        QTest::newRow("half") << 2 << -2;
        QTest::newRow("normal") << 3 << 1;
        QTest::newRow("fastest") << 6 << 8;
        QTest::newRow("below clamps") << -1 << -8;
        QTest::newRow("above clamps") << 9 << 8;
    }
    void RateTable()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QCOMPARE(TimelineRateValue(index), value);
    }
};

QObject* NewTestTimelineView() { return new TestTimelineView; }
#include "TestTimelineView.moc"
