/*
 * Filters events in two places: on the drop-down itself to learn of show and hide, and on the
 * application to catch Escape before its receiver does. Show and hide switch the second filter
 * through Watch.
 */
#include "gui/Window/Host/UlvoPopupEscape.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

void UlvoPopupEscape::Install(QWidget* popup, std::function<void()> close)
{
    if (!popup)
        return;
    // One filter per drop-down: a second one would leave the old close function in force beside
    // the new.
    if (auto* existing = popup->findChild<UlvoPopupEscape*>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->m_close = std::move(close);
        return;
    }
    new UlvoPopupEscape(popup, std::move(close));
}

UlvoPopupEscape::UlvoPopupEscape(QWidget* popup, std::function<void()> close)
    : QObject(popup), m_pPopup(popup), m_close(std::move(close))
{
    popup->installEventFilter(this);
    // A drop-down that is already visible sends no further Show, so the watch starts here.
    Watch(popup->isVisible());
}

void UlvoPopupEscape::Watch(bool on)
{
    // Installed again on every show, so that the drop-down opened last is asked first.
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else if (m_blWatching)
        QCoreApplication::instance()->removeEventFilter(this);
    m_blWatching = on;
}

bool UlvoPopupEscape::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_pPopup && (type == QEvent::Show || type == QEvent::Hide)) {
        Watch(type == QEvent::Show);
        return false;
    }
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !m_pPopup || !m_pPopup->isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Escape and the like pass through; the keypad flag does not count as a modifier.
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The shortcut check comes first: taken there too, so that no shortcut of the window acts.
    event->accept();
    // The shortcut check closes nothing: hiding the drop-down there would end the watch, and the
    // key press that follows would reach the field below.
    if (type == QEvent::KeyPress) {
        if (m_close)
            m_close();
        else
            m_pPopup->hide();
    }
    return true;
}
