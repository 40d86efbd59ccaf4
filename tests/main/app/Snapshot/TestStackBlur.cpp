#include "main/app/Snapshot/Rules/StackBlur.h"

#include <QImage>
#include <QtTest>
#include <algorithm>

namespace {
// The blur written the plain way: each pass sums the triangle-weighted window with the
// region's edge pixels repeated, then divides as the tables say.
void ReferenceBlur(QImage& image, const QRect& region, unsigned r)
{
    const int w = region.width(), h = region.height();
    if (w <= 0 || h <= 0)
        return;
    const uint64_t m = StackBlurMultiplier(r), s = StackBlurShift(r);
    QVector<int> buf(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QPoint at(region.x() + x, region.y() + y);
            const QRgb p = image.valid(at) ? image.pixel(at) : 0;
            buf[(y * w + x) * 3] = qRed(p);
            buf[(y * w + x) * 3 + 1] = qGreen(p);
            buf[(y * w + x) * 3 + 2] = qBlue(p);
        }
    auto pass = [&](int lines, int length, auto index) {
        QVector<int> out(buf.size());
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i < length; ++i)
                for (int c = 0; c < 3; ++c) {
                    uint64_t sum = 0;
                    for (int k = -int(r); k <= int(r); ++k) {
                        const int j = std::min(std::max(i + k, 0), length - 1);
                        sum += uint64_t(r + 1 - std::abs(k)) * buf[index(line, j) * 3 + c];
                    }
                    out[index(line, i) * 3 + c] = int((sum * m) >> s);
                }
        buf = out;
    };
    pass(h, w, [w](int line, int i) { return line * w + i; });
    pass(w, h, [w](int line, int i) { return i * w + line; });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QPoint at(region.x() + x, region.y() + y);
            if (image.valid(at))
                image.setPixel(at, qRgb(buf[(y * w + x) * 3], buf[(y * w + x) * 3 + 1], buf[(y * w + x) * 3 + 2]));
        }
}

QImage NoiseImage(int w, int h, bool alpha)
{
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y,
                           qRgba(seed >> 24, (seed >> 16) & 0xFF, (seed >> 8) & 0xFF, alpha ? (seed & 0xFF) : 255));
        }
    return image;
}
} // namespace

class TestStackBlur : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void matchesReference_data();
    void matchesReference();
    void uniformStaysUniform();
    void outsideRegionUntouched();
    void emptyRegionChangesNothing();
};

void TestStackBlur::tables_data()
{
    QTest::addColumn<unsigned>("radius");
    QTest::addColumn<int>("mul");
    QTest::addColumn<int>("shr");
    QTest::newRow("radius 0") << 0u << 512 << 9;
    QTest::newRow("radius 1") << 1u << 512 << 11;
    QTest::newRow("radius 2") << 2u << 456 << 12;
    QTest::newRow("radius 4") << 4u << 328 << 13;
    QTest::newRow("radius 30 of the editor") << 30u << 273 << 18;
    QTest::newRow("radius 254, the last") << 254u << 259 << 24;
}

void TestStackBlur::tables()
{
    QFETCH(unsigned, radius);
    QFETCH(int, mul);
    QFETCH(int, shr);
    QCOMPARE(int(StackBlurMultiplier(radius)), mul);
    QCOMPARE(int(StackBlurShift(radius)), shr);
}

void TestStackBlur::matchesReference_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<unsigned>("radius");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("radius 0 keeps colours") << QSize(20, 10) << QRect(2, 2, 12, 6) << 0u << false;
    QTest::newRow("radius 3") << QSize(40, 30) << QRect(5, 4, 30, 20) << 3u << false;
    QTest::newRow("radius 30") << QSize(90, 70) << QRect(3, 2, 80, 60) << 30u << false;
    QTest::newRow("single row") << QSize(50, 5) << QRect(0, 2, 50, 1) << 3u << false;
    QTest::newRow("single column") << QSize(5, 50) << QRect(2, 0, 1, 50) << 3u << false;
    QTest::newRow("narrower than the radius") << QSize(40, 40) << QRect(10, 10, 7, 25) << 30u << false;
    QTest::newRow("alpha comes back opaque") << QSize(30, 30) << QRect(0, 0, 30, 30) << 3u << true;
    QTest::newRow("region over the edge reads black") << QSize(30, 30) << QRect(20, 20, 20, 20) << 3u << false;
}

void TestStackBlur::matchesReference()
{
    QFETCH(QSize, imageSize);
    QFETCH(QRect, region);
    QFETCH(unsigned, radius);
    QFETCH(bool, alpha);
    QImage ours = NoiseImage(imageSize.width(), imageSize.height(), alpha);
    QImage reference = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage before = ours.convertToFormat(QImage::Format_ARGB32);
    StackBlur(ours, region, radius);
    ReferenceBlur(reference, region, radius);
    ours = ours.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imageSize.height(); ++y)
        for (int x = 0; x < imageSize.width(); ++x) {
            if (ours.pixel(x, y) != reference.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 != %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ours.pixel(x, y), 8, 16)
                                     .arg(reference.pixel(x, y), 8, 16)));
            if (region.contains(x, y))
                QCOMPARE(qAlpha(ours.pixel(x, y)), 255);
        }
    if (radius == 0)
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                QCOMPARE(ours.pixel(x, y) & 0xFFFFFF, before.pixel(x, y) & 0xFFFFFF);
}

void TestStackBlur::uniformStaysUniform()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(17, 130, 250));
    StackBlur(image, QRect(0, 0, 64, 64), 30);
    for (const QPoint& p : {QPoint(0, 0), QPoint(31, 31), QPoint(63, 63), QPoint(10, 50)})
        QCOMPARE(image.pixel(p), qRgb(17, 130, 250));
}

void TestStackBlur::outsideRegionUntouched()
{
    QImage image = NoiseImage(40, 40, false);
    const QImage before = image.copy();
    StackBlur(image, QRect(10, 10, 20, 20), 30);
    QCOMPARE(image.pixel(5, 5), before.pixel(5, 5));
    QCOMPARE(image.pixel(35, 20), before.pixel(35, 20));
    QVERIFY(image.pixel(20, 20) != before.pixel(20, 20));
}

void TestStackBlur::emptyRegionChangesNothing()
{
    QImage image = NoiseImage(10, 10, true);
    const QImage before = image.copy();
    StackBlur(image, QRect(3, 3, 0, 5), 30);
    StackBlur(image, QRect(3, 3, 5, 0), 30);
    QCOMPARE(image, before);
}

QObject* NewTestStackBlur()
{
    return new TestStackBlur;
}

#include "TestStackBlur.moc"
