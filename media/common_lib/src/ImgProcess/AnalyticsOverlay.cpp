/*
 * Paints the overlay in two ways: grid, cells, object box, frame and tracks go straight into the
 * pixel bytes, while the counting line is drawn with QPainter on a QImage. No state is kept
 * between calls, so the order of the calls decides the picture. Shading leaves pixels alone that
 * already have alpha, the object box tints them, and frame and grid lines overwrite them. The
 * object box therefore belongs after the zone it is to tint. The counting line also reports where
 * its panels ended up.
 */
#include "media/common_lib/src/ImgProcess/AnalyticsOverlay.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Gate of the pixel functions: PixelOf and Put check nothing themselves and rely on four bytes per
// pixel and a buffer being there.
bool IsDrawable(const VideoPic* picture)
{
    return picture && picture->m_pBuffer && picture->m_BytesPerPixel == 4 && picture->m_Width > 0 &&
           picture->m_Height > 0;
}

// The operands are widened before the multiplication, so a large picture does not overflow int. x
// and y must be inside the picture; callers clip first.
uint8_t* PixelOf(VideoPic* picture, int x, int y)
{
    return picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride + static_cast<ptrdiff_t>(x) * 4;
}

void Put(uint8_t* p, const QColor& c)
{
    p[0] = static_cast<uint8_t>(c.blue());
    p[1] = static_cast<uint8_t>(c.green());
    p[2] = static_cast<uint8_t>(c.red());
    p[3] = static_cast<uint8_t>(c.alpha());
}

// Fills a rectangle, clipped to the picture.
void Fill(VideoPic* picture, const QRect& rect, const QColor& colour)
{
    const QRect inside = rect.intersected(QRect(0, 0, picture->m_Width, picture->m_Height));
    // QRect's bottom and right are inclusive, hence <=. A rectangle wholly outside gives an empty
    // intersection whose bottom is above its top, and the loop does not run.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            Put(PixelOf(picture, x, y), colour);
    }
}

// The panel of a counter: end images around a stretched middle.
void DrawPanel(QPainter& painter, const QRect& rect, const AnalyticsOverlay::CounterLineImages& images)
{
    const int top = rect.top() + 3;
    const int height = images.panelLeft.height();
    if (!images.panelLeft.isNull())
        painter.drawImage(QPoint(rect.left(), top), images.panelLeft);
    // The ends take 6 pixels each. For a panel at 0 with a width of 60 the middle covers 6 to 53
    // and the right end starts at right() - 5 = 54, so the three parts meet without a gap.
    if (!images.panelMiddle.isNull())
        painter.drawImage(QRect(rect.left() + 6, top, rect.width() - 12, height), images.panelMiddle);
    if (!images.panelRight.isNull())
        painter.drawImage(QPoint(rect.right() - 5, top), images.panelRight);
}

void DrawPanelText(QPainter& painter, const QRect& rect, int lineHeight, const QString& label, const QString& count,
                   bool withResult)
{
    // Equal amounts on opposite sides shift the rectangle without resizing it. The text moves down
    // by half a line, and label and count each keep 8 pixels from their edge, which is why
    // DrawCounterLine adds 16 to the text width.
    const int shift = lineHeight / 2 + 1;
    if (withResult) {
        painter.drawText(rect.adjusted(8, shift, 8, shift), Qt::AlignLeft | Qt::AlignVCenter, label);
        painter.drawText(rect.adjusted(-8, shift, -8, shift), Qt::AlignRight | Qt::AlignVCenter, count);
    } else {
        painter.drawText(rect.adjusted(0, shift, 0, shift), Qt::AlignCenter, label);
    }
}

void DrawRotated(QPainter& painter, const QPoint& at, double degrees, const QImage& image)
{
    if (image.isNull())
        return;
    // Translating before rotating turns the image about its own centre at the given point. The
    // saved state keeps the turn from reaching later drawing.
    painter.save();
    painter.translate(at);
    painter.rotate(degrees);
    painter.drawImage(QPoint(-image.width() / 2, -image.height() / 2), image);
    painter.restore();
}

bool NearEdge(const QPoint& p, const QImage& image)
{
    return p.x() < 15 || p.y() < 15 || p.x() > image.width() - 15 || p.y() > image.height() - 15;
}
} // namespace

QColor AnalyticsOverlay::ZoneColour()
{
    return QColor(0, 153, 230, 80);
}

void AnalyticsOverlay::ShadeRect(VideoPic* picture, const QRect& rect, const QColor& colour)
{
    if (!IsDrawable(picture))
        return;
    const QRect inside = rect.intersected(QRect(0, 0, picture->m_Width, picture->m_Height));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            uint8_t* p = PixelOf(picture, x, y);
            // Only untouched pixels are taken. Neighbouring zone cells overlap by a pixel, and
            // earlier drawing such as an alarm frame stays visible. This needs a colour with
            // non-zero alpha, or a shaded pixel would still count as untouched.
            if (p[3] == 0)
                Put(p, colour);
        }
    }
}

void AnalyticsOverlay::DrawZoneGrid(VideoPic* picture, const QRect& view, const QRegion& region, bool gridLines,
                                    bool selecting, const QRect& selection)
{
    if (!IsDrawable(picture))
        return;
    const QColor colour = ZoneColour();
    const int w = view.width();
    const int h = view.height();
    if (gridLines) {
        for (int i = 1; i <= 40; ++i) {
            // In a view 640 wide the lines fall on 16, 32 and so on; the last would be at 640,
            // just outside, and is pulled back to 639.
            const int x = std::min(static_cast<int>(w / 40.0 * i), w - 1);
            Fill(picture, QRect(x, 0, 1, picture->m_Height), colour);
        }
        for (int j = 1; j <= 30; ++j) {
            const int y = std::min(static_cast<int>(h / 30.0 * j), h - 1);
            Fill(picture, QRect(0, y, picture->m_Width, 1), colour);
        }
    }
    // The region is in the coordinates the view rectangle is given in, the picture starts at the
    // view's corner, so the offset is taken off.
    for (const QRect& rect : region)
        ShadeRect(picture, rect.translated(-view.topLeft()), colour);
    if (selecting && selection.isValid()) {
        const QColor edge(0, 153, 230, 255);
        Fill(picture, QRect(selection.left(), selection.top(), selection.width(), 3), edge);
        // bottom() is the last row inside, so starting two rows above it keeps the three-pixel
        // edge within the selection.
        Fill(picture, QRect(selection.left(), selection.bottom() - 2, selection.width(), 3), edge);
        Fill(picture, QRect(selection.left(), selection.top(), 3, selection.height()), edge);
        Fill(picture, QRect(selection.right() - 2, selection.top(), 3, selection.height()), edge);
    }
}

void AnalyticsOverlay::DrawObjectBox(VideoPic* picture, const QRect& box)
{
    // A box one pixel wide or high is skipped here; an empty one passes but leaves nothing to loop
    // over.
    if (!IsDrawable(picture) || box.left() == box.right() || box.top() == box.bottom())
        return;
    const QRect inside = box.intersected(QRect(0, 0, picture->m_Width, picture->m_Height));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            uint8_t* p = PixelOf(picture, x, y);
            // What is already drawn shows through: its red is halved and its alpha set to 180, so
            // an opaque cyan pixel (0, 255, 255, 255) ends as (0, 255, 255, 180). Drawing the box
            // twice would halve the red again.
            if (p[3] != 0) {
                p[2] = static_cast<uint8_t>(p[2] / 2);
                p[3] = 180;
            } else {
                Put(p, QColor(255, 192, 0, 80));
            }
        }
    }
}

void AnalyticsOverlay::DrawAlarmFrame(VideoPic* picture)
{
    if (!IsDrawable(picture))
        return;
    const QColor cyan(0, 255, 255, 255);
    const int w = picture->m_Width;
    const int h = picture->m_Height;
    Fill(picture, QRect(0, 0, w, 3), cyan);
    Fill(picture, QRect(0, h - 3, w, 3), cyan);
    Fill(picture, QRect(0, 0, 3, h), cyan);
    Fill(picture, QRect(w - 3, 0, 3, h), cyan);
}

void AnalyticsOverlay::DrawTracks(VideoPic* picture, const QList<TrackPath>& tracks, double scaleX, double scaleY)
{
    if (!IsDrawable(picture))
        return;
    for (const TrackPath& track : tracks) {
        // Starts at the second point, so a track with a single point draws nothing.
        for (int i = 1; i < track.m_listPoints.size(); ++i) {
            const QPoint a = track.m_listPoints[i - 1];
            const QPoint b = track.m_listPoints[i];
            DrawThickLine(picture, static_cast<int>(a.x() * scaleX), static_cast<int>(a.y() * scaleY),
                          static_cast<int>(b.x() * scaleX), static_cast<int>(b.y() * scaleY), track.m_Colour, 3);
        }
    }
}

AnalyticsOverlay::CounterLinePanels AnalyticsOverlay::DrawCounterLine(QImage* image, int type, const QPoint& p0,
                                                                      const QPoint& p1, int directionOption,
                                                                      const DetectResult* result, int lineHighlight,
                                                                      const CounterLineImages& images)
{
    CounterLinePanels panels;
    if (!image || image->isNull() || (type != 7 && type != 8))
        return panels;
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(lineHighlight != 0 ? QColor(255, 239, 64, 255) : QColor(0, 212, 255, 255), 4));
    painter.drawLine(p0, p1);

    const int dx = p1.x() - p0.x();
    const int dy = p1.y() - p0.y();
    const int length = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // A line without length has no direction: no outline, arrows or panels.
    if (length == 0)
        return panels;
    const double ux = static_cast<double>(dx) / length;
    const double uy = static_cast<double>(dy) / length;
    // (oy, -ox) is the line's normal at about 2.5 pixels, rounded. A horizontal line gives ox = 3
    // and oy = 0, so the black outlines run 3 pixels above and below the coloured line.
    const int ox = static_cast<int>(std::floor(ux * 2.5 + 0.5));
    const int oy = static_cast<int>(std::floor(uy * 2.5 + 0.5));
    painter.setPen(QPen(QColor(0, 0, 0, 255), 1));
    painter.drawLine(p0 + QPoint(oy, -ox), p1 + QPoint(oy, -ox));
    painter.drawLine(p0 - QPoint(oy, -ox), p1 - QPoint(oy, -ox));

    const QPoint mid((p0.x() + p1.x()) >> 1, (p0.y() + p1.y()) >> 1);
    const double angle = std::atan2(dy, dx) * 180.0 / 3.1415927f;
    if (type == 8) {
        DrawRotated(painter, mid, angle, directionOption == 1 ? images.fence2 : images.fence1);
        return panels;
    }

    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    font.setWeight(75);
    painter.setFont(font);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const QString inCount = result ? QString::number(result->m_nInCount) : QString();
    const QString outCount = result ? QString::number(result->m_nOutCount) : QString();
    const int wi = result ? metrics.horizontalAdvance(QStringLiteral("In : ")) + metrics.horizontalAdvance(inCount)
                          : metrics.horizontalAdvance(QStringLiteral("In"));
    const int wo = result ? metrics.horizontalAdvance(QStringLiteral("Out : ")) + metrics.horizontalAdvance(outCount)
                          : metrics.horizontalAdvance(QStringLiteral("Out"));
    const int inWidth = wi + 16;
    // With a single panel, p serves only as the other side for the In panel, so it is reckoned
    // with the In width.
    const int outWidth = directionOption == 0 ? wi + 16 : wo + 16;
    const int flags = result ? result->m_nCrossFlags : 0;
    const QImage& inArrow = (flags & 1) ? images.redArrow : images.greenArrow;
    const QImage& outArrow = (flags & 2) ? images.redArrow : images.greenArrow;
    const int arrowW = images.greenArrow.width();
    const int arrowH = images.greenArrow.height();
    // Offsets from the arrow's centre to the panels, on opposite sides of the line. For a line
    // running right, with an arrow 20 high and text 14 high, l is (0, -24) and p is (0, 24).
    QPoint l(static_cast<int>(uy * (arrowW + inWidth) / 2), static_cast<int>(-ux * (arrowH / 2 + h)));
    QPoint p(static_cast<int>(-uy * (arrowW + outWidth) / 2), static_cast<int>(ux * (arrowH / 2 + h)));
    // A panel that would touch the picture's edge goes to the other side of the line.
    if (NearEdge(mid + l, *image))
        l = p;
    if (NearEdge(mid + p, *image))
        p = l;

    auto drawCounter = [&](const QPoint& at, double degrees, const QImage& arrow, const QPoint& offset, int width,
                           int textWidth, const QString& label, const QString& count, QRect* stored) {
        DrawRotated(painter, at, degrees, arrow);
        const QRect rect(offset.x() - textWidth / 2 - 8, offset.y() - h, width, h);
        painter.save();
        painter.translate(at);
        DrawPanel(painter, rect, images);
        DrawPanelText(painter, rect, h, result ? label + QStringLiteral(" : ") : label, count, result != nullptr);
        painter.restore();
        // The rectangle was relative to the arrow and is returned in picture pixels, with half a
        // line added for the text's downward shift.
        if (result)
            *stored = QRect(rect.topLeft() + at, QSize(rect.width(), h + h / 2));
    };
    if (directionOption == 1) {
        // A sixth of the length to either side of the middle puts the arrows at one and two
        // thirds. For a line from x = 0 to 300, In is drawn at 200 and Out, turned round, at 100;
        // FlipLineDirection in AnalyticsZone looks for them at the same thirds.
        const int s = length / 6;
        const QPoint step(static_cast<int>(s * ux), static_cast<int>(s * uy));
        drawCounter(mid + step, angle, inArrow, l, inWidth, wi, QStringLiteral("In"), inCount, &panels.in);
        drawCounter(mid - step, angle + 180, outArrow, p, outWidth, wo, QStringLiteral("Out"), outCount, &panels.out);
    } else {
        drawCounter(mid, angle, inArrow, l, inWidth, wi, QStringLiteral("In"), inCount, &panels.in);
    }
    return panels;
}
