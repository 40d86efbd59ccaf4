/*
 * Moves and resizes a widget along a straight blend between two rectangles while it paints a still
 * picture of a window stretched to its size. Start takes the picture, shortens the path through
 * LimitTravel and runs a time line whose values drive SlotUpdate, which sets the opacity and
 * geometry that paintEvent then uses. When the time line ends, SlotEmitFinished hands out the
 * window and the widget is queued for deletion.
 */
#include "main/desktop/TaskBar/DesktopAnimationWidget.h"

#include "gui/Window/UlvoBaseWindow.h"

#include <QLineF>
#include <QPainter>
#include <QTimeLine>
#include <algorithm>
#include <array>
#include <cmath>

namespace {
QRect Blend(const QRect& from, const QRect& to, double v)
{
    const int x = qRound(to.x() * v + from.x() * (1 - v));
    const int y = qRound(to.y() * v + from.y() * (1 - v));
    const int w = qRound(to.width() * v + from.width() * (1 - v));
    const int h = qRound(to.height() * v + from.height() * (1 - v));
    return QRect(x, y, w, h);
}
} // namespace

DesktopAnimationWidget::DesktopAnimationWidget(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

DesktopAnimationWidget::~DesktopAnimationWidget() = default;

QRect DesktopAnimationWidget::LimitTravel(const QRect& from, const QRect& to)
{
    // Corners of a zero-height rectangle: bottom equals top.
    auto corners = [](const QRect& r) {
        const double right = r.x() + r.width();
        const double bottom = r.y() + r.height();
        return std::array<QPointF, 4>{QPointF(r.x(), r.y()), QPointF(right, r.y()), QPointF(r.x(), bottom),
                                      QPointF(right, bottom)};
    };
    const auto a = corners(from);
    const auto b = corners(to);
    double distance = 0;
    for (size_t i = 0; i < a.size(); ++i)
        distance = std::max(distance, QLineF(a[i], b[i]).length());
    if (distance <= kMaxTravel)
        return to;
    // With equal sizes and a move of 1200 by 900 pixels the distance is 1500, so the fraction is
    // 900 / 1500 = 0.6 and the end lies 720 by 540 away.
    return Blend(from, to, kMaxTravel / distance);
}

void DesktopAnimationWidget::Start(UlvoBaseWindow* window, const QRect& from, const QRect& to, int direction)
{
    // The time line is never cleared, so a second call changes nothing, even after the first run
    // has ended.
    if (m_pTimeLine)
        return;
    m_pWindow = window;
    m_startRect = from;
    m_endRect = LimitTravel(from, to);
    if (window) {
        window->DisableChildEffects();
        // Taken once, so later changes in the window do not show. Without a window the picture
        // stays null and nothing is painted, yet the timing and the final signal still run.
        m_picture = window->grab();
        window->RestoreChildEffects();
    }
    m_pTimeLine = new QTimeLine(kDurationMs, this);
    m_pTimeLine->setUpdateInterval(10);
    m_pTimeLine->setDirection(direction == 1 ? QTimeLine::Backward : QTimeLine::Forward);
    connect(m_pTimeLine, &QTimeLine::valueChanged, this, &DesktopAnimationWidget::SlotUpdate);
    connect(m_pTimeLine, &QTimeLine::finished, this, &DesktopAnimationWidget::SlotEmitFinished);
    // Connected after SlotEmitFinished, so the signal goes out first; the deletion itself waits
    // for the event loop.
    connect(m_pTimeLine, &QTimeLine::finished, this, &QObject::deleteLater);
    m_pTimeLine->start();
    // Sets the first frame without waiting for a tick: backward begins at the end rectangle with
    // opacity 0, forward at the start rectangle with opacity 1.
    SlotUpdate(direction == 1 ? 1.0 : 0.0);
}

void DesktopAnimationWidget::SlotUpdate(qreal Value)
{
    m_opacity = 1.0 - Value;
    setGeometry(Blend(m_startRect, m_endRect, Value));
    update();
}

void DesktopAnimationWidget::SlotEmitFinished()
{
    // Null when the window was destroyed during the animation, so receivers must expect that.
    emit SigFinished(m_pWindow.data());
}

void DesktopAnimationWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
