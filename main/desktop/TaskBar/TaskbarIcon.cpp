/*
 * Builds a checkable button around a 32 by 32 image widget and plays its removal as a chain of two
 * time lines. Remove fades the image, SlotFadeOut hides it and starts the shrink, SlotResize
 * narrows the button step by step, and the end of the shrink deletes it. A pinned button leaves
 * the chain before the fade.
 */
#include "main/desktop/TaskBar/TaskbarIcon.h"

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QStyle>
#include <QTimeLine>
#include <QVBoxLayout>

namespace {
constexpr int kFadeMs = 200;

// The caller connects its slots and then calls start(). Running backward makes valueChanged fall
// from 1.0 to 0.0, so the value serves directly as an opacity or a width factor.
QTimeLine* StartBackwardTimeLine(QObject* parent)
{
    auto* line = new QTimeLine(kFadeMs, parent);
    line->setDirection(QTimeLine::Backward);
    line->setEasingCurve(QEasingCurve::Linear);
    return line;
}
} // namespace

TaskbarIcon::TaskbarIcon(QWidget* parent) : QPushButton(parent)
{
    InitUi();
    setToolTip(QString());
}

TaskbarIcon::~TaskbarIcon() = default;

void TaskbarIcon::InitUi()
{
    m_pImage = new QWidget(this);
    m_pImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pImage->setFixedSize(32, 32);
    // Clicks on the picture fall through to the button, so mousePressEvent sees them.
    m_pImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCheckable(true);
    setAutoExclusive(true);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pImage);
}

void TaskbarIcon::SetIcon(const QString& toolTip, const QString& imageStyleSheet)
{
    m_strToolTip = toolTip;
    m_pImage->setStyleSheet(imageStyleSheet);
    setToolTip(toolTip);
}

void TaskbarIcon::SetToolTipText(const QString& toolTip)
{
    m_strToolTip = toolTip;
    setToolTip(toolTip);
}

void TaskbarIcon::RefreshToolTip()
{
    setToolTip(m_strToolTip);
}

void TaskbarIcon::SetAlive(bool alive)
{
    setProperty("alive", alive);
    // Qt does not re-evaluate style sheet property selectors when a dynamic property changes,
    // hence the new polish.
    RepolishWidget(this);
}

void TaskbarIcon::Remove(bool animate)
{
    if (!animate) {
        hide();
        deleteLater();
        return;
    }
    SetAlive(false);
    if (m_blPinned)
        return;
    auto* effect = new QGraphicsOpacityEffect(m_pImage);
    effect->setOpacity(1.0);
    m_pImage->setGraphicsEffect(effect);
    QTimeLine* fade = StartBackwardTimeLine(this);
    // The image widget owns the effect; with the effect as context, the connection ends when it is
    // destroyed.
    connect(fade, &QTimeLine::valueChanged, effect, [effect](qreal value) { effect->setOpacity(value); });
    connect(fade, &QTimeLine::finished, this, &TaskbarIcon::SlotFadeOut);
    fade->start();
}

void TaskbarIcon::SlotFadeOut()
{
    if (layout())
        layout()->setContentsMargins(0, 0, 0, 0);
    m_pImage->hide();
    QTimeLine* shrink = StartBackwardTimeLine(this);
    connect(shrink, &QTimeLine::valueChanged, this, &TaskbarIcon::SlotResize);
    connect(shrink, &QTimeLine::finished, this, &QObject::deleteLater);
    shrink->start();
}

void TaskbarIcon::SlotResize(qreal Factor)
{
    // Halfway through, a Factor of 0.5 gives a width of 31.
    setFixedWidth(qRound(Factor * kWidth));
}

void TaskbarIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit SigRightClicked(this);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // click() performs press and release at once, so a middle press activates the button like
        // a left click.
        click();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void TaskbarIcon::enterEvent(QEvent* event)
{
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    QPushButton::enterEvent(event);
}

void TaskbarIcon::leaveEvent(QEvent* event)
{
    setCursor(GetAppCursor(CURSOR_ARROW));
    QPushButton::leaveEvent(event);
}
