/*
 * Draws the monitor's samples and reads out the one nearest the mouse. Mouse events only record
 * the position and request a repaint; paintEvent does the rest, first calling UpdateScale to
 * choose the visible samples, their spacing and the grid height, then drawing grid, curve and
 * read-out from those values. The samples and the settings belong to the monitor and are read
 * afresh at each paint.
 */
#include "main/misc/Debug/Window/MemoryUsageChart.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/misc/Debug/Window/MemoryMonitor.h"
#include "main/misc/Debug/Window/DebugOptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

MemoryUsageChart::MemoryUsageChart(MemoryMonitor* monitor, const QVector<MemorySample>& samples, QWidget* parent)
    : QWidget(parent), m_pMonitor(monitor), m_samples(samples)
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

void MemoryUsageChart::mouseMoveEvent(QMouseEvent* event)
{
    m_hover = event->pos();
    update();
}

void MemoryUsageChart::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    // A null point stands for no mouse, and paintEvent then skips the read-out.
    m_hover = QPoint();
    update();
}

void MemoryUsageChart::UpdateScale()
{
    m_nFirstVisible = 0;
    if (!m_samples.isEmpty() && m_pMonitor->GetSlidingWindow()->isChecked()) {
        const int window = m_pMonitor->GetWindowCombo()->currentData(Qt::UserRole).toInt();
        const QDateTime newest = m_samples.last().time;
        // The newest sample always stays visible. A sample exactly as old as the window is kept:
        // at 5-second spacing, a 30-second window shows 7 samples.
        while (m_nFirstVisible < m_samples.size() - 1 && m_samples[m_nFirstVisible].time.secsTo(newest) > window)
            ++m_nFirstVisible;
    }
    const int visible = m_samples.size() - m_nFirstVisible;
    // The curve has one gap fewer than points, so 31 samples across 600 px lie 20 px apart. Fewer
    // than two would divide by zero.
    m_fStep = visible < 2 ? float(width()) : float(width()) / float(visible - 1);
    if (m_samples.isEmpty())
        return;
    float maximum = 0;
    for (int i = m_nFirstVisible; i < m_samples.size(); ++i)
        maximum = std::max(maximum, m_samples[i].mb);
    // Leaves more than 10 and up to 20 MB above the peak: 87.5 MB gives 8 + 2 = 10 rows, so the
    // top is 100 MB.
    m_nGridRows = int(std::floor(maximum / 10.0f)) + 2;
}

void MemoryUsageChart::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    UpdateScale();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(QStringLiteral("#EEEEEE")));

    const QColor gridColor(QStringLiteral("#D4D4D4"));
    const QColor darkColor(QStringLiteral("#A0A0A0"));
    painter.setPen(QPen(gridColor, 1));
    for (int i = 0; i <= 20; ++i) {
        const int x = i < 20 ? i * w / 20 : w - 1;
        painter.drawLine(x, 0, x, h - 1);
    }
    for (int i = 0; i <= m_nGridRows; ++i) {
        const int y = i < m_nGridRows ? i * h / m_nGridRows : h - 1;
        // Rows count down from the top: with 12 rows, row 2 is the 100 MB line.
        const int mb = (m_nGridRows - i) * 10;
        const bool dark = mb > 0 && mb % 100 == 0;
        painter.setPen(QPen(dark ? darkColor : gridColor, 1));
        painter.drawLine(0, y, w - 1, y);
        if (dark)
            painter.drawText(3, y - 3, QString::number(mb));
    }

    const int visible = m_samples.size() - m_nFirstVisible;
    if (visible < 1)
        return;
    // Pixels per MB: a height of 300 with 10 rows gives 3, which puts 50 MB at y = 150.
    const double scale = double(h) / (m_nGridRows * 10.0);
    QPolygonF curve;
    for (int k = 0; k < visible; ++k)
        curve << QPointF(k * double(m_fStep), h - m_samples[m_nFirstVisible + k].mb * scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (visible >= 2) {
        QPolygonF area = curve;
        // The two bottom corners close the curve into a fillable area.
        area << QPointF(w, h) << QPointF(0, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(45, 163, 255, 50));
        painter.drawPolygon(area);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(QStringLiteral("#2DA3FF")), 2));
        painter.drawPolyline(curve);
    }

    if (m_hover.isNull())
        return;
    int nearest = 0;
    for (int k = 1; k < visible; ++k) {
        // The strict comparison keeps the older sample on a tie.
        if (std::abs(curve[k].x() - m_hover.x()) < std::abs(curve[nearest].x() - m_hover.x()))
            nearest = k;
    }
    const QPointF point = curve[nearest];
    painter.setPen(QPen(Qt::black, 5));
    painter.drawPoint(point);
    QFont font = painter.font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(12);
    painter.setFont(font);
    const MemorySample& sample = m_samples[m_nFirstVisible + nearest];
    auto drawText = [&](const QString& text, double dy) {
        QPointF at = point + QPointF(3, 15 + dy);
        // Text that would pass the right margin is shifted left to end 5 px before the edge.
        const double overflow = at.x() + painter.fontMetrics().horizontalAdvance(text) - (w - 5);
        if (overflow > 0)
            at.setX(at.x() - overflow);
        painter.drawText(at, text);
    };
    drawText(FormatShortNumber(sample.mb) + QStringLiteral(" MB"), 0);
    if (m_pMonitor->GetDisplayTime()->isChecked()) {
        const bool realTime = m_pMonitor->GetTimeMode()->currentText() == MemoryTimeModes[0];
        // Elapsed time counts from the first stored sample, not the first visible one, so a
        // sliding window does not reset it.
        drawText(realTime ? sample.time.toString(QStringLiteral("hh:mm:ss"))
                          : FormatElapsedTime(m_samples.first().time.secsTo(sample.time)),
                 13);
    }
}
