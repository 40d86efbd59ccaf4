// Detection regions of analytics applications: the area and trigger texts, and the
// overlay's drawing by show flag, trigger and application filter (pixel samples).
#include "main/misc/View/Acap/AcapDetectionPanel.h"

#include <QtTest>

namespace {
// Checks how the area and trigger texts are parsed into regions, then draws regions with a panel
// and reads single pixels back. Region and Line build input and expected regions, RenderPanel
// turns a panel into an image, and LookOf reduces that image to one of three looks named in the
// data rows. The sampled pixels fit only a 200 x 100 panel, so each drawing test that samples them
// resizes to that first. Coordinates start at the centre, y points up, and one unit is half the
// width or height.
AcapDetectInfo Region(int appIdx, int showAreaFlag, bool triggered, QVector<QPointF> points)
{
    AcapDetectInfo info;
    info.AppIdx = appIdx;
    info.ShowAreaFlag = showAreaFlag;
    info.blDetected = triggered;
    info.Points = points;
    return info;
}

// A horizontal line through the middle of a 200 x 100 panel, from x 50 to x 150.
AcapDetectInfo Line(int appIdx, int showAreaFlag, bool triggered)
{
    return Region(appIdx, showAreaFlag, triggered, {QPointF(-0.5, 0.0), QPointF(0.5, 0.0)});
}

QImage RenderPanel(AcapDetectionPanel& panel)
{
    QImage out(panel.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and DrawChildren without DrawWindowBackground paints no
    // background, so this black stays wherever the panel draws nothing. LookOf relies on it.
    out.fill(Qt::black);
    panel.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

enum Look { NOTHING, WHITE_ONLY, RED_HIGHLIGHT };

// Samples the middle of the line and a point just beside it that only the 4-pixel red
// pen covers.
Look LookOf(const QImage& image)
{
    const QColor on = image.pixelColor(100, 50);
    const QColor beside = image.pixelColor(100, 51);
    // Any colour but black in the middle counts as drawn, so showFlags checks for white
    // separately.
    if (on == QColor(Qt::black))
        return NOTHING;
    return beside == QColor(Qt::red) ? RED_HIGHLIGHT : WHITE_ONLY;
}
} // namespace

class TestAcapDetection : public QObject
{
    Q_OBJECT
private slots:
    void parseAreas();
    void integerVertexEndsArea();
    void appTrigger_data();
    void appTrigger();
    void equalityAndReset();
    void showFlags_data();
    void showFlags();
    void singlePointHandle();
    void appFilter();
    void sameRegionsNoRepaint();
};

void TestAcapDetection::parseAreas()
{
    // The text before the first appIdx belongs to no area, each further appIdx starts a new one,
    // and "-.5" without a leading zero still reads as -0.5.
    const AcapDetectInfoVecType infos =
        ParseAcapDetectInfo(QStringLiteral("status=1&appIdx=2&showAreaFlag=1&x=0.1,y=0.2&x=0.9,y=0.2&x=0.5,y=0.8&"
                                           "appIdx=0&showAreaFlag=3&x=-.5,y=-0.25"));
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos[0], Region(2, 1, false, {QPointF(0.1, 0.2), QPointF(0.9, 0.2), QPointF(0.5, 0.8)}));
    QCOMPARE(infos[1], Region(0, 3, false, {QPointF(-0.5, -0.25)}));
}

void TestAcapDetection::integerVertexEndsArea()
{
    // A vertex in whole numbers is not taken as a point, and an area left without points is
    // dropped. After a valid 0.5,0.5 the area survives with that single point.
    QVERIFY(ParseAcapDetectInfo(QStringLiteral("appIdx=2&showAreaFlag=1&x=1,y=2")).isEmpty());
    const AcapDetectInfoVecType cut =
        ParseAcapDetectInfo(QStringLiteral("appIdx=2&showAreaFlag=1&x=0.5,y=0.5&x=1,y=2"));
    QCOMPARE(cut.size(), 1);
    QCOMPARE(cut[0].Points.size(), 1);
}

void TestAcapDetection::appTrigger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::newRow("no trigger") << "appIdx=1&showAreaFlag=1" << 0;
    QTest::newRow("first one counts") << "a=1&AppTrigger=5&AppTrigger=8" << 5;
    // 2147483648 is one more than the largest int, so the value must wrap to the sign bit and not
    // be clamped. The 23 digits below overflow even 64 bits and give 0.
    QTest::newRow("bit 31") << "AppTrigger=2147483648" << int(0x80000000u);
    QTest::newRow("wider than 64 bits") << "AppTrigger=99999999999999999999999" << 0;
}

void TestAcapDetection::appTrigger()
{
    QFETCH(QString, text);
    QTEST(ParseAcapAppTrigger(text), "bits");
}

void TestAcapDetection::equalityAndReset()
{
    AcapDetectInfo a = Region(1, 1, false, {QPointF(0.1, 0.2)});
    AcapDetectInfo b = Region(1, 1, false, {QPointF(0.1, 0.3)});
    QVERIFY(a != b);
    b.Points[0].setY(0.2);
    QVERIFY(a == b);
    b.blDetected = true;
    QVERIFY(a != b);
    Reset(b);
    QCOMPARE(b, AcapDetectInfo());
    QCOMPARE(b.AppIdx, -1);
}

void TestAcapDetection::showFlags_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("triggered");
    QTest::addColumn<int>("look");
    // Flag 1 ignores the trigger, 2 draws only while triggered, 3 draws in both states and adds
    // red when triggered, and 0 stays hidden even then.
    QTest::newRow("flag 2 idle: hidden") << 2 << false << int(NOTHING);
    QTest::newRow("flag 2 triggered: red") << 2 << true << int(RED_HIGHLIGHT);
    QTest::newRow("flag 1 triggered: white only") << 1 << true << int(WHITE_ONLY);
    QTest::newRow("flag 1 idle: white") << 1 << false << int(WHITE_ONLY);
    QTest::newRow("flag 3 idle: white") << 3 << false << int(WHITE_ONLY);
    QTest::newRow("flag 3 triggered: red") << 3 << true << int(RED_HIGHLIGHT);
    QTest::newRow("flag 0: hidden") << 0 << true << int(NOTHING);
}

void TestAcapDetection::showFlags()
{
    QFETCH(int, flag);
    QFETCH(bool, triggered);
    AcapDetectionPanel panel;
    panel.resize(200, 100);
    panel.SetRegions({Line(0, flag, triggered)});
    const QImage out = RenderPanel(panel);
    QTEST(int(LookOf(out)), "look");
    if (LookOf(out) != NOTHING) {
        // The white line lies on top of the wider red one, so the middle is white in both visible
        // looks.
        QCOMPARE(out.pixelColor(100, 50), QColor(Qt::white));
        // Handles at both ends, dark blue inside.
        QCOMPARE(out.pixelColor(50, 50), QColor(Qt::darkBlue));
        QCOMPARE(out.pixelColor(150, 50), QColor(Qt::darkBlue));
    }
}

void TestAcapDetection::singlePointHandle()
{
    AcapDetectionPanel panel;
    panel.resize(200, 100);
    // (0.5, 0.5) is 50 right of and 25 above the centre: (150, 25) on screen.
    panel.SetRegions({Region(0, 1, false, {QPointF(0.5, 0.5)})});
    const QImage out = RenderPanel(panel);
    QCOMPARE(out.pixelColor(150, 25), QColor(Qt::darkBlue));
    QCOMPARE(out.pixelColor(100, 50), QColor(Qt::black));
}

void TestAcapDetection::appFilter()
{
    AcapDetectionPanel panel;
    panel.resize(200, 100);
    panel.SetRegions({Line(4, 1, false)});
    // The filter is changed after the regions were set, so it must act on regions already held. -1
    // lifts it.
    panel.SetAppFilter(3);
    QCOMPARE(int(LookOf(RenderPanel(panel))), int(NOTHING));
    panel.SetAppFilter(4);
    QCOMPARE(int(LookOf(RenderPanel(panel))), int(WHITE_ONLY));
    panel.SetAppFilter(-1);
    QCOMPARE(int(LookOf(RenderPanel(panel))), int(WHITE_ONLY));
}

void TestAcapDetection::sameRegionsNoRepaint()
{
    struct PaintCounter : QObject
    {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Adds 1 for a paint event and 0 for others; returning false lets the panel still
            // handle the event.
            Paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    AcapDetectionPanel panel;
    panel.resize(200, 100);
    panel.installEventFilter(&counter);
    // A hidden widget gets no paint events from an update, so the count needs a shown and exposed
    // window.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetRegions({Line(0, 1, false)});
    QTRY_VERIFY(counter.Paints > 0);
    // Lets paints still pending from showing and the first regions arrive before the baseline is
    // taken.
    QTest::qWait(50);
    const int before = counter.Paints;
    panel.SetRegions({Line(0, 1, false)});
    QTest::qWait(100);
    QCOMPARE(counter.Paints, before);
    panel.SetRegions({Line(0, 1, true)});
    QTRY_VERIFY(counter.Paints > before);
}

QObject* NewTestAcapDetection()
{
    return new TestAcapDetection;
}

#include "TestAcapDetection.moc"
