/*
 * Keeps a push button's text, icon, cursor and style in step with its state. Text set by id goes
 * through the eliding setter, and state flags are stored as dynamic properties followed by a
 * repolish. The icon is painted by a delegate that the button owns, after the button itself is
 * drawn.
 */
#include "gui/Button/UlvoBaseButton.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QEvent>
#include <QStyle>
#include <QVariant>

void RepolishWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Qt does not re-evaluate style sheet property selectors when a dynamic property changes, so
    // the style is taken off and applied again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

UlvoBaseButton::UlvoBaseButton(QWidget* parent) : UlvoBaseButton(QString(), parent) {}

UlvoBaseButton::UlvoBaseButton(const QString& text, QWidget* parent) : QPushButton(text, parent), UlvoHasStringId(-1)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setFixedHeight(28);
    setMinimumWidth(28);
    setFocusPolicy(Qt::NoFocus);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
}

void UlvoBaseButton::SetElidedText(const QString& text)
{
    QString shown = text;
    const QSizePolicy::Policy policy = sizePolicy().horizontalPolicy();
    if (policy == QSizePolicy::Fixed || policy == QSizePolicy::Maximum || minimumWidth() == maximumWidth()) {
        QFont f = font();
        f.setPixelSize(12);
        // Only a Fixed policy measures the current width, the other cases the maximum: a Fixed
        // button 100 px wide leaves 72 px for text.
        const int room = (policy == QSizePolicy::Fixed ? width() : maximumWidth()) - 28;
        shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, room);
        if (shown != text)
            setToolTip(text);
    }
    setText(shown);
    adjustSize();
}

void UlvoBaseButton::SetIconDelegate(UlvoButtonIconDelegate* delegate)
{
    if (m_pIconDelegate)
        m_pIconDelegate->deleteLater();
    m_pIconDelegate = delegate;
    // Parenting ties the delegate's lifetime to the button; null is accepted and leaves the button
    // without an icon.
    if (m_pIconDelegate)
        m_pIconDelegate->setParent(this);
    update();
}

void UlvoBaseButton::SetIncapable(bool incapable)
{
    setProperty("Incapable", incapable);
    RepolishWidget(this);
}

void UlvoBaseButton::SetBtnState(int state)
{
    setProperty("BtnState", state);
    RepolishWidget(this);
}

void UlvoBaseButton::ApplyStringId(int textId)
{
    SetElidedText(GetText(textId));
}

void UlvoBaseButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (m_pIconDelegate)
        m_pIconDelegate->Paint(this);
}

void UlvoBaseButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setCursor(GetAppCursor(isEnabled() ? CURSOR_POINTING_HAND : CURSOR_ARROW));
    QPushButton::changeEvent(event);
}
