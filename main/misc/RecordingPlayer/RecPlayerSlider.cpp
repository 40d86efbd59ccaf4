#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "gui/Button/UlvoBaseButton.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QVariant>

AnimationCircle::AnimationCircle(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &AnimationCircle::SlotPaintNextFrame);
}

void AnimationCircle::SlotPaintNextFrame()
{
    m_nDiameter += m_blGrowing ? 1 : -1;
    if (m_nDiameter > width() - 2)
        m_nDiameter = width() - 2;
    if (m_nDiameter < 1)
        m_nDiameter = 0;
    update();
}

void AnimationCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(QColor(0x00, 0x98, 0xEC));
    painter.setBrush(QColor(0x00, 0x98, 0xEC));
    const int d = m_nDiameter;
    painter.drawEllipse(QRectF(-d / 2.0, -d / 2.0, d, d));
    if ((m_blGrowing && d >= width() - 2) || (!m_blGrowing && d <= 0))
        m_pTimer->stop();
    emit SigSizeChanged(d);
}

void AnimationCircle::hideEvent(QHideEvent* event)
{
    m_blGrowing = false;
    QWidget::hideEvent(event);
}

RecPlayerSlider::RecPlayerSlider(int height, QWidget* parent) : UlvoSlider(parent, Qt::Horizontal)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(height);
    setProperty("Hover", QVariant(false));
    m_pCircle = new AnimationCircle(this);
    m_pCircle->setFixedSize(height, height);
    m_pCircle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pCircle->hide();
    connect(m_pCircle, &AnimationCircle::SigSizeChanged, this, &RecPlayerSlider::SlotUpdateHoverStyle);
    connect(this, &QSlider::valueChanged, this, &RecPlayerSlider::SlotUpdateHandlePos);
}

void RecPlayerSlider::SetPosition(int value)
{
    SetSliderValueIfMoved(this, value);
}

void RecPlayerSlider::UpdatePosition(int value, bool force)
{
    if (value >= this->value() || force)
        SetPosition(value);
}

void RecPlayerSlider::SlotUpdateHandlePos()
{
    const int range = maximum() - minimum();
    int x = range > 0 ? int(double(value()) / range * width() - m_pCircle->width() / 2.0) : 0;
    if (x < 0)
        x = 0;
    if (x > width() - 13)
        x = width() - 13;
    m_pCircle->move(x, 0);
}

bool RecPlayerSlider::IsMouseOver() const
{
    return rect().contains(mapFromGlobal(QCursor::pos())) || underMouse();
}

void RecPlayerSlider::SetThick(bool thick)
{
    m_nThick = thick ? 1 : 0;
    setProperty("Hover", QVariant(thick));
    RepolishWidget(this);
}

void RecPlayerSlider::UpdateHover()
{
    if (!isEnabled())
        return;
    const int interval = m_pCircle->width() > 0 ? m_pCircle->m_nPeriod / m_pCircle->width() : m_pCircle->m_nPeriod;
    if (IsMouseOver()) {
        SlotUpdateHandlePos();
        if (!m_pCircle->m_blGrowing) {
            m_pCircle->show();
            m_pCircle->m_blGrowing = true;
            m_pCircle->m_nDiameter = 0;
            m_pCircle->m_pTimer->start(interval);
        }
    } else if (m_pCircle->m_blGrowing) {
        m_pCircle->show();
        m_pCircle->m_blGrowing = false;
        m_pCircle->m_nDiameter = m_pCircle->width() - 2;
        m_pCircle->m_pTimer->start(interval);
    }
    m_pCircle->raise();
}

void RecPlayerSlider::enterEvent(QEvent* event)
{
    UlvoSlider::enterEvent(event);
    UpdateHover();
}

void RecPlayerSlider::leaveEvent(QEvent* event)
{
    UpdateHover();
    UlvoSlider::leaveEvent(event);
}

void RecPlayerSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            UpdateHover();
        } else {
            m_pCircle->hide();
            SetThick(false);
        }
    }
    UlvoSlider::changeEvent(event);
}

void RecPlayerSlider::SlotUpdateHoverStyle(int Diameter)
{
    const bool over = IsMouseOver();
    if (over && Diameter == 4)
        SetThick(true);
    else if (!over && Diameter == 6)
        SetThick(false);
}

void RecPlayerSlider::paintEvent(QPaintEvent* event)
{
    UlvoSlider::paintEvent(event);
    if (!isEnabled() || !IsMouseOver())
        return;
    const int range = maximum() - minimum();
    const int mx = mapFromGlobal(QCursor::pos()).x();
    const int hx = range > 0 ? int(double(width()) * value() / range) : 0;
    const int bh = m_nThick ? 6 : 4;
    const QRect band(qMin(mx, hx), (height() - bh) / 2, qAbs(mx - hx), bh);
    setUpdatesEnabled(false);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(band, mx > hx ? QColor(255, 255, 255, int(0.3 * 255)) : QColor(0, 0, 0, int(0.1 * 255)));
    setUpdatesEnabled(true);
}
