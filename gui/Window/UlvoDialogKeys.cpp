#include "gui/Window/UlvoDialogKeys.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <iterator>

namespace {
// In the order asked: a bar shows one of them as a rule (a wizard Next or Finish).
const int kDefaultIds[] = {BOTTOM_BAR_OK,     BOTTOM_BAR_SAVE, BOTTOM_BAR_FINISH, BOTTOM_BAR_NEXT,
                           BOTTOM_BAR_CHOOSE, BOTTOM_BAR_OPEN, BOTTOM_BAR_YES};
const int kCancelIds[] = {BOTTOM_BAR_CANCEL, BOTTOM_BAR_CLOSE, BOTTOM_BAR_NO};

UlvoDialogKeys* OwnKeys(QWidget* widget)
{
    return widget->findChild<UlvoDialogKeys*>(QString(), Qt::FindDirectChildrenOnly);
}

// The keys of the part nearest around the widget.
UlvoDialogKeys* NearestKeys(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (UlvoDialogKeys* keys = OwnKeys(w))
            return keys;
    return nullptr;
}

// A multi-line field takes Return as a new line, a list as the activation of its row; in
// either (or in a field inside a list's cell) it is no default button's.
bool LeavesReturnToDefault(QWidget* focus, QWidget* part)
{
    for (QWidget* w = focus; w && w != part; w = w->parentWidget())
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
            return false;
    return true;
}

QAbstractButton* ShownButton(const UlvoBottomBar* bar, const int* ids, int count)
{
    for (int i = 0; i < count; ++i)
        if (UlvoBaseButton* button = bar->FindButton(ids[i]); button && button->isVisible())
            return button;
    return nullptr;
}

bool IsKeyWithoutModifiers(const QKeyEvent* event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

UlvoDialogKeys* UlvoDialogKeys::Of(QWidget* part)
{
    if (!part)
        return nullptr;
    if (UlvoDialogKeys* keys = OwnKeys(part))
        return keys;
    return new UlvoDialogKeys(part);
}

UlvoDialogKeys::UlvoDialogKeys(QWidget* part) : QObject(part), m_pPart(part)
{
    part->installEventFilter(this);
    // Buttons take no focus: a click anywhere in the part (on a label, between the fields)
    // gives it the keys, so that Return and Escape reach its buttons.
    if (part->focusPolicy() == Qt::NoFocus)
        part->setFocusPolicy(Qt::ClickFocus);
}

void UlvoDialogKeys::SetDefaultButton(QAbstractButton* button)
{
    m_pDefault = button;
    m_blDefaultNamed = true;
    // The button drawn as the default is the one Return presses: a bar button named here
    // (Cancel of a question that deletes) takes the bar's default look.
    if (button)
        if (auto* bar = qobject_cast<UlvoBottomBar*>(button->parentWidget()))
            bar->ShowAsDefault(button);
}

void UlvoDialogKeys::SetCancelButton(QAbstractButton* button)
{
    m_pCancel = button;
    m_blCancelNamed = true;
}

QAbstractButton* UlvoDialogKeys::BarButtonFor(QWidget* focus, const int* ids, int count) const
{
    // The bar around the field first: a page's own bar before the window's.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        for (UlvoBottomBar* bar : w->findChildren<UlvoBottomBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (bar->isVisible())
                if (QAbstractButton* button = ShownButton(bar, ids, count))
                    return button;
        if (w == m_pPart)
            break;
    }
    // Else the one bar the part shows with such a button; of several, none is the field's.
    QAbstractButton* only = nullptr;
    for (UlvoBottomBar* bar : m_pPart->findChildren<UlvoBottomBar*>()) {
        if (!bar->isVisible() || NearestKeys(bar) != this)
            continue;
        if (QAbstractButton* button = ShownButton(bar, ids, count)) {
            if (only)
                return nullptr;
            only = button;
        }
    }
    return only;
}

QAbstractButton* UlvoDialogKeys::DefaultButtonFor(QWidget* focus) const
{
    if (!focus || !LeavesReturnToDefault(focus, m_pPart))
        return nullptr;
    if (m_blDefaultNamed)
        return (m_pDefault && m_pDefault->isVisible()) ? m_pDefault.data() : nullptr;
    return BarButtonFor(focus, kDefaultIds, int(std::size(kDefaultIds)));
}

QAbstractButton* UlvoDialogKeys::CancelButtonFor(QWidget* focus) const
{
    if (!focus)
        return nullptr;
    if (m_blCancelNamed)
        return (m_pCancel && m_pCancel->isVisible()) ? m_pCancel.data() : nullptr;
    if (QAbstractButton* button = BarButtonFor(focus, kCancelIds, int(std::size(kCancelIds))))
        return button;
    // A dialog or an app window without a cancel button still closes as its header closes
    // it. Other windows (a player) stay, and so does an app window in full screen, its header
    // hidden: what Escape does there is theirs (leave full screen).
    auto* window = qobject_cast<UlvoBaseWindow*>(m_pPart);
    const bool closesByHeader = qobject_cast<UlvoWindow*>(m_pPart) || qobject_cast<UlvoAppWindow*>(m_pPart);
    if (!closesByHeader || !window->GetHeader() || !window->GetHeader()->isVisible())
        return nullptr;
    QAbstractButton* close = window->GetHeader()->GetCloseButton();
    return (close && close->isVisible()) ? close : nullptr;
}

bool UlvoDialogKeys::LeavesEscapeToWindow() const
{
    return m_blCancelNamed && !m_pCancel && !qobject_cast<UlvoBaseWindow*>(m_pPart);
}

bool UlvoDialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPart && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent*>(event));
    return false;
}

bool UlvoDialogKeys::HandleKey(QKeyEvent* event)
{
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((!isReturn && key != Qt::Key_Escape) || !IsKeyWithoutModifiers(event))
        return false;
    // The key reached the part from the focused widget, which left it alone.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != m_pPart && !m_pPart->isAncestorOf(focus)))
        focus = m_pPart;
    // The keys of the nearest part answer, unless that is a page of this part whose Escape
    // is this part's.
    if (UlvoDialogKeys* nearest = NearestKeys(focus); nearest != this) {
        const bool leftToThis = !isReturn && nearest && nearest->LeavesEscapeToWindow() &&
                                NearestKeys(nearest->m_pPart->parentWidget()) == this;
        if (!leftToThis)
            return false;
    }
    // A masked window waits for the server (its keys do nothing, past the mask's own Escape)
    // or for the box over it, to which the window passes the key on.
    if (UlvoBaseWindow* window = GetParentBaseWin(m_pPart); window && (window->IsMasked() || window->IsModalMasked()))
        return false;
    QAbstractButton* button = isReturn ? DefaultButtonFor(focus) : CancelButtonFor(focus);
    if (!button)
        return false;
    event->accept();
    // A key held down saves or closes once.
    if (!event->isAutoRepeat() && button->isEnabled())
        button->click();
    return true;
}

void TakeKeysIntoWindow(UlvoBaseWindow* window)
{
    if (!window || !window->isVisible())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == window || window->isAncestorOf(focus)))
        return;
    if (focus) {
        UlvoBaseWindow* other = GetParentBaseWin(focus);
        // Focus outside every window (a pop-up's field, the task bar) is the user's choice.
        if (!other)
            return;
    }
    QWidget* last = window->focusWidget();
    if (last && last != window && window->isAncestorOf(last) && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        window->setFocus(Qt::ActiveWindowFocusReason);
}

bool MoveFocusWithinWindow(UlvoBaseWindow* window, bool next)
{
    if (!window || !window->isVisible() || window->isWindow())
        return false;
    QWidget* focus = QApplication::focusWidget();
    QWidget* start = (focus && window->isAncestorOf(focus)) ? focus : window;
    for (QWidget* w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w && w != start;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    window->setFocus(Qt::OtherFocusReason);
    return true;
}

void KeepKeysInWindows()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        if (!old || now)
            return;
        // The field may be on its way out (deleted with its page): its window is looked at once
        // the event that took the keys is over.
        QPointer<UlvoBaseWindow> window = GetParentBaseWin(old->parentWidget());
        if (!window)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [window] {
                QWidget* focus = QApplication::focusWidget();
                if (!window || (focus && focus != window->window()))
                    return;
                for (UlvoBaseWindow* w = window; w && !w->isWindow(); w = GetParentBaseWin(w->parentWidget()))
                    if (w->isVisible()) {
                        w->setFocus(Qt::OtherFocusReason);
                        return;
                    }
            },
            Qt::QueuedConnection);
    });
}
