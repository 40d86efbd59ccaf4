// Reads the white figures of a count badge (a red pill) from its painted picture, for the
// tests that check that a count of several figures stays readable.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace BadgeFiguresTest {

// White enough to be a figure rather than the red pill or its soft edge.
inline bool IsWhite(QRgb p)
{
    return qAlpha(p) > 128 && qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160;
}

inline bool IsRed(QRgb p)
{
    return qAlpha(p) > 128 && qRed(p) > 160 && qGreen(p) < 140 && qBlue(p) < 140;
}

struct BadgeFigures
{
    // Runs of neighbouring columns that hold figure pixels: one per figure when the figures
    // stand apart, fewer when two run together.
    int runs = 0;
    // White pixels not enclosed by the pill: a figure that spills over the badge's edge (a
    // white border ring around the pill counts here too).
    int stray = 0;
};

// A figure pixel is a white one with red on all four sides along its row and its column,
// so only what lies within the pill counts.
inline BadgeFigures ReadBadgeFigures(const QImage& painted)
{
    const QImage picture = painted.convertToFormat(QImage::Format_ARGB32);
    const auto redAlong = [&picture](QPoint from, QPoint step) {
        for (QPoint p = from + step; picture.rect().contains(p); p += step)
            if (IsRed(picture.pixel(p)))
                return true;
        return false;
    };
    BadgeFigures out;
    bool previous = false;
    for (int x = 0; x < picture.width(); ++x) {
        bool column = false;
        for (int y = 0; y < picture.height(); ++y) {
            const QPoint at(x, y);
            if (!IsWhite(picture.pixel(at)))
                continue;
            if (redAlong(at, {-1, 0}) && redAlong(at, {1, 0}) && redAlong(at, {0, -1}) && redAlong(at, {0, 1}))
                column = true;
            else
                ++out.stray;
        }
        if (column && !previous)
            ++out.runs;
        previous = column;
    }
    return out;
}

// The badge as it paints itself, on a transparent ground (without the window's background,
// which would show white around the pill).
inline QImage PaintBadge(QWidget* badge)
{
    QImage image(badge->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    badge->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace BadgeFiguresTest
