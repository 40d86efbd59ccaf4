#pragma once
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class UlvoBaseWindow;

// Return and Escape of a window, or of a part of one that has buttons of its own (a page,
// a pop-up with OK and Cancel). Push buttons take no keyboard focus, so a key that the
// focused field leaves alone goes on to the part around it, which answers as a dialog does:
// Return clicks its default button, Escape its cancel button. A part may name them; one that
// names none takes them from the bottom bar around the field (OK, Save, Finish, Next, Choose,
// Open or Yes; Cancel, Close or No), else from the one bottom bar it shows, and a dialog
// window (UlvoWindow) or an app window (UlvoAppWindow) without a cancel button closes on
// Escape by its header's close button (an app window in full screen hides its header and
// keeps Escape for leaving it). A page that names no cancel button leaves Escape to the
// window around it. A disabled default or cancel button takes the key and does nothing.
// Left alone: Return in a multi-line field (a new line) or in a list (its own activation),
// keys held down, and a window under its loading mask or a modal child (the window itself
// passes these on to the child). The keys of a field belong to the nearest part around it;
// a click in a part without focus of its own gives the part the keys. A child of its part;
// GUI thread only.
class UlvoDialogKeys : public QObject
{
    Q_OBJECT
public:
    // The keys of the part, made on first use.
    static UlvoDialogKeys* Of(QWidget* part);

    // The part's own buttons, in place of those of its bottom bars; null: the key does
    // nothing in this part (a page without a cancel button leaves Escape to its window).
    void SetDefaultButton(QAbstractButton* button);
    void SetCancelButton(QAbstractButton* button);

    // The button Return or Escape would click with the focus on the widget (the part itself
    // or one of its widgets); null when the key does nothing there.
    QAbstractButton* DefaultButtonFor(QWidget* focus) const;
    QAbstractButton* CancelButtonFor(QWidget* focus) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit UlvoDialogKeys(QWidget* part);
    bool HandleKey(QKeyEvent* event);
    // A page (no window of its own) that named no cancel button: Escape is the window's.
    bool LeavesEscapeToWindow() const;
    // The bar button of the first id in the list that the bars around the focus show.
    QAbstractButton* BarButtonFor(QWidget* focus, const int* ids, int count) const;

    QWidget* m_pPart;
    QPointer<QAbstractButton> m_pDefault;
    QPointer<QAbstractButton> m_pCancel;
    bool m_blDefaultNamed = false;
    bool m_blCancelNamed = false;
};

// Keeps the keys with the window that looks focused: the desktop's top window takes the
// keyboard focus back from another window (to its last focused field when that is still
// there), so that Return and Escape reach it. Focus elsewhere (a pop-up, the task bar) stays.
void TakeKeysIntoWindow(UlvoBaseWindow* window);

// Moves the keyboard focus to the next (or previous) widget of the window that Tab would reach,
// or to the window itself when it has none: for a window on the desktop, which shares its focus
// chain with every other window there, so that a field hidden or disabled under the focus (a
// page rebuilt by a reload, a form disabled while it saves) leaves the keys in its own window
// instead of handing them to the window behind. False, leaving the focus alone, for a window
// that is hidden or a window of its own.
bool MoveFocusWithinWindow(UlvoBaseWindow* window, bool next);

// Once for the program: a field that loses the keys to nothing (a form around it disabled, a
// page deleted by a reload) hands them to its desktop window, when that is still shown and
// nothing else took them, so that Return and Escape still answer it.
void KeepKeysInWindows();
