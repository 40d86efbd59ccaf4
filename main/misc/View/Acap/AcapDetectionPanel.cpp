#include "main/misc/View/Acap/AcapDetectionPanel.h"

#include <QLine>
#include <QPainter>
#include <QVector>

namespace {
constexpr int kShowAlways = 1;
constexpr int kShowWhileTriggered = 2;
constexpr int kHandleSize = 10;
} // namespace

AcapDetectionPanel::AcapDetectionPanel(QWidget* parent) : QWidget(parent) {}

void AcapDetectionPanel::SetRegions(const AcapDetectInfoVecType& regions)
{
    if (regions == m_Regions)
        return;
    m_Regions = regions;
    update();
}

void AcapDetectionPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
}

void AcapDetectionPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const double a = width() / 2;
    const double b = height() / 2;
    QPainter painter(this);
    painter.translate(a, b);
    painter.scale(1, -1);
    painter.setBrush(QBrush(Qt::SolidPattern));
    for (const AcapDetectInfo& region : qAsConst(m_Regions)) {
        if (m_AppFilter != -1 && m_AppFilter != region.AppIdx)
            continue;
        const bool active = (region.ShowAreaFlag & kShowWhileTriggered) && region.blDetected;
        if (!(region.ShowAreaFlag & kShowAlways) && !active)
            continue;
        QVector<QPoint> points;
        for (const QPointF& p : region.Points)
            points.append(QPoint(static_cast<int>(a * p.x()), static_cast<int>(b * p.y())));
        QVector<QLine> lines;
        for (int i = 0; i + 1 < points.size(); ++i)
            lines.append(QLine(points[i], points[i + 1]));
        if (active) {
            painter.setPen(QPen(Qt::red, 4));
            painter.drawLines(lines);
        }
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLines(lines);
        painter.setBrush(QBrush(Qt::darkBlue, Qt::SolidPattern));
        for (const QPointF& p : region.Points)
            painter.drawEllipse(static_cast<int>(a * p.x() - kHandleSize / 2),
                                static_cast<int>(b * p.y() - kHandleSize / 2), kHandleSize, kHandleSize);
    }
}
