// The snapshot editor's blur of a 1920 x 1080 region (radius 30) beside a plain two-pass box
// blur of the same radius over the same picture: our figure, the plain one and their ratio
// (goal: at most 2). Nothing is asserted.
#include "BenchTiming.h"
#include "main/app/Snapshot/StackBlur.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <vector>

namespace {
QImage Picture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

// A sliding-sum box blur, horizontal then vertical, edges clamped: the plain reference.
void BoxBlur(QImage& image, int r)
{
    const int w = image.width(), h = image.height();
    std::vector<int> buf(size_t(w) * h * 3), tmp(buf.size());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            buf[(size_t(y) * w + x) * 3] = qRed(line[x]);
            buf[(size_t(y) * w + x) * 3 + 1] = qGreen(line[x]);
            buf[(size_t(y) * w + x) * 3 + 2] = qBlue(line[x]);
        }
    }
    const int div = 2 * r + 1;
    auto pass = [&](int lines, int length, size_t lineStep, size_t step, std::vector<int>& in, std::vector<int>& out) {
        for (int l = 0; l < lines; ++l) {
            const size_t base = l * lineStep;
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += in[base + std::min(std::max(k, 0), length - 1) * step + c];
                for (int i = 0; i < length; ++i) {
                    out[base + i * step + c] = sum / div;
                    sum += in[base + std::min(i + r + 1, length - 1) * step + c] - in[base + std::max(i - r, 0) * step + c];
                }
            }
        }
    };
    pass(h, w, size_t(w) * 3, 3, buf, tmp);
    pass(w, h, 3, size_t(w) * 3, tmp, buf);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int* p = &buf[(size_t(y) * w + x) * 3];
            line[x] = qRgb(p[0], p[1], p[2]);
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage source = Picture();
    QImage ours = source.copy(), plain = source.copy();
    const double oursNs = BestNsPerCall(5, 2, [&] { StackBlur(ours, ours.rect(), 30); });
    const double plainNs = BestNsPerCall(5, 2, [&] { BoxBlur(plain, 30); });
    std::printf("%-34s %9.2f ms   plain %8.2f ms   ratio %6.2f\n", "stack blur 1920x1080 r30", oursNs / 1e6,
                plainNs / 1e6, oursNs / plainNs);
    return 0;
}
