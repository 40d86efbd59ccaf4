/*
 * Presses the controls of a window one at a time, in an order drawn from a seeded generator within
 * tiers. WalkWindow collects the controls anew before each draw, takes one of the lowest tier left
 * and hands it to Press. FollowOpened walks the windows a press opened, one level deeper, and
 * closes them. A timer runs alongside, because a press can sit in an event loop of its own. A turn
 * of the event loop can delete widgets, so the walk holds windows in QPointers and tests them
 * again after each wait.
 */
#include "ControlWalk.h"
#include "ControlWalkParts.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QtTest>

using namespace ControlWalkParts;

// Zero or negative rounds become one. The seed of the generator is also the one in each log line,
// so a logged walk can be set up again with the same draws.
ControlWalk::ControlWalk(quint32 seed, int rounds) : m_seed(seed), m_random(seed), m_rounds(qMax(1, rounds))
{
    // The watch answers what opens inside a press's own event loop (a menu's exec, a file
    // dialog) as well as what opens after it.
    m_watch.setInterval(30);
    connect(&m_watch, &QTimer::timeout, this, &ControlWalk::SlotWatch);
    m_watch.start();
}

ControlWalk::~ControlWalk() = default;

void ControlWalk::SetIgnoredWindows(const QList<QWidget*>& windows)
{
    // The new list replaces the old one. A window deleted later leaves a null QPointer, which
    // matches nothing, as IsWalkWindow turns null away before it compares.
    m_ignored.clear();
    for (QWidget* window : windows)
        m_ignored << window;
}

void ControlWalk::Log(const QString& text)
{
    qInfo("walk (seed %u): %s", m_seed, qUtf8Printable(text));
}

QString ControlWalk::WindowName(QWidget* window)
{
    if (!window)
        return QStringLiteral("(gone)");
    QString title = window->windowTitle();
    // The first header label with text replaces the window title, which is kept when the header
    // has none.
    if (auto* base = qobject_cast<UlvoBaseWindow*>(window); base && base->GetHeader())
        for (QLabel* label : base->GetHeader()->findChildren<QLabel*>())
            if (!label->text().isEmpty()) {
                title = PlainText(label->text());
                break;
            }
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(window->metaObject()->className()), title);
}

bool ControlWalk::IsWalkWindow(QWidget* widget) const
{
    // Message boxes are questions to answer, not windows to walk, so ShownWindows leaves them out
    // and OwnerWindow has to test for them itself.
    if (!widget || qobject_cast<UlvoMsgWidget*>(widget) || qobject_cast<UlvoDialogMsgBox*>(widget))
        return false;
    for (const QPointer<QWidget>& ignored : m_ignored)
        if (ignored == widget)
            return false;
    if (!widget->isWindow()) {
        // A window of the desktop; one inside another window is a part of that one.
        if (!qobject_cast<UlvoBaseWindow*>(widget))
            return false;
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<UlvoBaseWindow*>(w))
                return false;
        return true;
    }
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && !qobject_cast<QMenu*>(widget);
}

QList<QWidget*> ControlWalk::ShownWindows() const
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (IsWalkWindow(widget) && widget->isVisible())
            shown << widget;
    return shown;
}

QWidget* ControlWalk::OwnerWindow(QWidget* widget) const
{
    // Qt treats a widget without a parent as a window, so the search ends there at the latest and
    // null comes back only for a null widget.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (IsWalkWindow(w) || qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UlvoDialogMsgBox*>(w) || w->isWindow())
            return w;
    return nullptr;
}

QString ControlWalk::Describe(const WalkControl& control) const
{
    QWidget* widget = control.widget;
    // Once the widget is gone only the stored name can be given, as all the rest is read from the
    // widget.
    if (!widget)
        return control.name;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text().isEmpty() ? button->toolTip() : button->text();
    // Both tables are indexed by the enum values and must keep the order of Kind and Gesture:
    // ITEM_DRAG is 7 and finds "drag of a row". A new kind needs its entry at the same place.
    static const char* const kinds[] = {"button",    "combo entry",   "combo entry", "tab",    "cell",    "check box",
                                        "tree node", "drag of a row", "header",      "slider", "picture", "field"};
    static const char* const gestures[] = {"left", "right", "double", "keys", "return", "escape"};
    QString part;
    if (control.kind == WalkControl::COMBO_ENTRY)
        part = static_cast<QComboBox*>(widget)->itemText(control.index);
    else if (control.kind == WalkControl::TREE_COMBO_ENTRY)
        part = static_cast<UlvoTreeComboBox*>(widget)->ItemText(control.index);
    else if (control.kind == WalkControl::TAB)
        part = static_cast<QTabBar*>(widget)->tabText(control.index);
    else if (control.item.isValid())
        part = control.item.data(Qt::DisplayRole).toString();
    return QStringLiteral("%1 (%2) %3 '%4' %5 #%6 %7 '%8' in %9")
        .arg(QLatin1String(kinds[control.kind]), QLatin1String(gestures[control.gesture]),
             QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             PlainText(text).simplified().left(60))
        .arg(control.index)
        .arg(control.path, part.simplified().left(60), WindowName(OwnerWindow(widget)));
}

// Identifies a control within a round. The gesture is part of the key, so a left and a right press
// of one button are two entries. The shown text is not, so a button that changes its text when
// pressed still counts as done.
QString ControlWalk::Key(const WalkControl& control)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(quintptr(control.widget.data()), 0, 16)
        .arg(int(control.kind))
        .arg(int(control.gesture))
        .arg(control.index)
        .arg(control.path);
}

// Lower tiers are pressed first. A bottom bar button is placed before its gesture is looked at, so
// a right press on a closing button also waits until the page is done.
int ControlWalk::Tier(const WalkControl& control)
{
    // What would take the walk off the page waits until the page is done.
    if (control.kind == WalkControl::ITEM_EXPAND)
        return WalkControl::EXPAND;
    if (auto* button = qobject_cast<QAbstractButton*>(control.widget.data());
        button && control.kind == WalkControl::BUTTON) {
        for (QWidget* w = button->parentWidget(); w; w = w->parentWidget())
            if (auto* bar = qobject_cast<UlvoBottomBar*>(w)) {
                for (int id = 0; id < BOTTOM_BAR_BUTTON_COUNT; ++id)
                    if (bar->FindButton(id) == button)
                        switch (id) {
                        case BOTTOM_BAR_NEXT:
                        case BOTTOM_BAR_SEARCH:
                        case BOTTOM_BAR_RESET:
                        case BOTTOM_BAR_OPEN:
                        case BOTTOM_BAR_CHOOSE:
                            return WalkControl::GO_ON;
                        case BOTTOM_BAR_PREVIOUS:
                            return WalkControl::BACK;
                        case BOTTOM_BAR_CANCEL:
                        case BOTTOM_BAR_CLOSE:
                        case BOTTOM_BAR_NO:
                            return WalkControl::CANCEL;
                        default:
                            return WalkControl::END;
                        }
                // The nearest bar settles the search. A button in it that FindButton gives for
                // none of the ids falls through to the rules below and is treated as part of the
                // page.
                break;
            }
    }
    // Only the mouse gestures get past this switch to the row rule. That rule asks column 0, which
    // by the convention of Qt's item models holds the children, whichever column is pressed.
    switch (control.gesture) {
    case WalkControl::KEYS:
        return WalkControl::KEYED;
    case WalkControl::RETURN:
        return WalkControl::RETURNED;
    case WalkControl::ESCAPE:
        return WalkControl::ESCAPED;
    default:
        break;
    }
    // A tree's parent row folds on a press: its children are pressed first.
    if (control.kind == WalkControl::ITEM_CELL && control.item.isValid() &&
        control.item.model()->hasChildren(control.item.sibling(control.item.row(), 0)))
        return WalkControl::PARENT_ROW;
    return WalkControl::FILL;
}

void ControlWalk::HoverOver(QWidget* widget, const QPoint& at)
{
    // The pointer reaches the control as the operator's does, passing what lies under it.
    QCursor::setPos(widget->mapToGlobal(at));
    QCoreApplication::processEvents();
    // The move is also sent directly, since setting the cursor to the place where it already is
    // raises no move event.
    if (widget->isVisible()) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
}

void ControlWalk::Click(QWidget* widget, const QPoint& at, Qt::MouseButton button)
{
    QPointer<QWidget> target(widget);
    HoverOver(widget, at);
    // The event loop turned during the hover and may have hidden or deleted the widget, in which
    // case nothing is pressed.
    if (!target || !target->isVisible())
        return;
    QTest::mousePress(target.data(), button, {}, at);
    // A press that removed or hid its widget gets no release (QTest would reach the freed
    // widget).
    if (target && target->isVisible())
        QTest::mouseRelease(target.data(), button, {}, at);
}

void ControlWalk::Settle()
{
    QTest::qWait(kSettleMs);
    // Questions are answered as they come, and a window's first load is let in.
    QElapsedTimer waited;
    waited.start();
    // Goes on while a question was answered or a window is still masked. The limit keeps a window
    // that stays masked from holding the walk for good.
    while (waited.elapsed() < kSettleMoreMs) {
        bool answered = false;
        for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes())
            if (AnswerBox(box)) {
                answered = true;
                // One answer a pass: it can close other boxes of this list, so the next pass asks
                // for the shown boxes again.
                break;
            }
        bool masked = false;
        for (QWidget* window : ShownWindows())
            if (auto* base = qobject_cast<UlvoBaseWindow*>(window))
                masked = masked || base->IsMasked();
        if (!answered && !masked)
            break;
        QTest::qWait(kSettleMs);
    }
}

void ControlWalk::FollowOpened(const QList<QPointer<QWidget>>& before, QWidget* window, int depth)
{
    // The windows the press opened: walked (a class once a walk) and closed.
    const QString pressed = m_last;
    // What is shown now but was not in the list taken before the press is new. The press is copied
    // above because presses inside an opened window move m_last on, while the log and m_unclosed
    // have to name the one that opened it.
    for (QWidget* shown : ShownWindows()) {
        bool old = false;
        for (const QPointer<QWidget>& was : before)
            old = old || was == shown;
        if (old || shown == window)
            continue;
        QPointer<QWidget> opened(shown);
        Log(QStringLiteral("%1 opened %2").arg(pressed, WindowName(opened)));
        // At the depth limit, or once the session has ended, a window is closed without being
        // walked.
        if (depth < kDepth && (!m_alive || m_alive())) {
            // Shape looks at whether the lists have rows, so it is taken only after the loads had
            // time to arrive; a list still empty would pass for another shape.
            WaitSteady(opened);
            if (opened && !m_walkedClasses.contains(Shape(opened)))
                WalkWindow(opened, depth + 1);
        }
        if (opened && !CloseWindow(opened))
            m_unclosed << QStringLiteral("%1 (opened by %2)").arg(WindowName(opened), pressed);
    }
}

QString ControlWalk::Shape(QWidget* window)
{
    // A window of a class already walked is walked again only when its lists differ in having
    // rows or not (an editor of a device with events beside one without): its other controls
    // were pressed in the first.
    QStringList views;
    // The header of a table or tree is an item view too and is left out.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(view))
            views << QStringLiteral("%1:%2")
                         .arg(QString::fromLatin1(view->metaObject()->className()))
                         .arg(view->model() && view->model()->rowCount(view->rootIndex()) > 0);
    // Sorted, so the order of the child widgets does not matter. A window with a filled table and
    // an empty tree gives its class name, then "|QTableView:1,QTreeView:0".
    views.sort();
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('|') + views.join(QLatin1Char(','));
}

void ControlWalk::WaitSteady(QWidget* window)
{
    // A window fills in as its loads come back: the walk starts once its controls stay the
    // same for a while.
    QPointer<QWidget> waited(window);
    int last = -1;
    int same = 0;
    // Three repeats in a row are needed, and a masked window starts the count over. With counts 5,
    // 9, 9, 9, 9 same runs 0, 0, 1, 2, 3 and the wait ends after the fifth step, about 500 ms. A
    // window that never settles is walked after 40 steps, about four seconds. Only the number of
    // controls is compared, not which they are.
    for (int step = 0; step < 40 && waited && same < 3; ++step) {
        QTest::qWait(100);
        if (!waited)
            return;
        auto* base = qobject_cast<UlvoBaseWindow*>(waited.data());
        const int count = Collect(waited).size();
        same = count == last && !(base && base->IsMasked()) ? same + 1 : 0;
        last = count;
    }
}

void ControlWalk::WalkWindow(QWidget* window, int depth)
{
    QPointer<QWidget> walked(window);
    if (!walked)
        return;
    WaitSteady(walked);
    if (!walked)
        return;
    // Entered before the first press, so a window of the same shape opened from inside this one is
    // closed and not walked again without end.
    m_walkedClasses.insert(Shape(walked));
    m_reached << WindowName(walked);
    Log(QStringLiteral("walk %1").arg(WindowName(walked)));
    // Each round forgets what was pressed and starts a new count, while the generator runs on, so
    // a second round draws its own order. A window that was hidden in one round gets no presses in
    // the next.
    for (int round = 0; round < m_rounds && walked; ++round) {
        // What a press shows (a tab's page, a panel's list, a wizard's next step) joins the
        // controls left: the next one is drawn from the lowest tier of those not pressed yet
        // this round, as they stand after the last press.
        QSet<QString> done;
        int pressedHere = 0;
        while (walked && walked->isVisible() && pressedHere < kWindowPresses && (!m_alive || m_alive())) {
            QList<WalkControl> left;
            int tier = INT_MAX;
            for (const WalkControl& control : Collect(walked)) {
                if (done.contains(Key(control)))
                    continue;
                // A lower tier throws away what was gathered so far. With tiers 4, 1, 1 the first
                // control is dropped and the draw is between the two of tier 1.
                if (control.tier < tier) {
                    tier = control.tier;
                    left.clear();
                }
                if (control.tier == tier)
                    left << control;
            }
            if (left.isEmpty())
                break;
            WalkControl control = left.at(int(m_random.bounded(quint32(left.size()))));
            // Marked whether or not the press succeeds. Refused presses do not count towards the
            // limit, so without this the loop could draw the same control for ever.
            done.insert(Key(control));
            if (Press(control, walked, depth))
                ++pressedHere;
        }
    }
}

void ControlWalk::Walk(QWidget* window)
{
    Log(QStringLiteral("start, seed %1").arg(m_seed));
    // The given window is walked even if its shape is known. The shapes are kept between calls, so
    // a second Walk on the same object only closes the opened windows whose shape it has met.
    WalkWindow(window, 0);
    Log(QStringLiteral("done: %1 presses, last %2").arg(m_pressed).arg(m_last));
}

bool ControlWalk::CloseWindow(QWidget* window)
{
    QPointer<QWidget> closing(window);
    // Closing can raise a question whose answer keeps the window open. Settle answers it, and the
    // next attempt can get another answer, so one try is not enough.
    for (int attempt = 0; attempt < 5 && closing && closing->isVisible(); ++attempt) {
        Log(QStringLiteral("close %1").arg(WindowName(closing)));
        auto* base = qobject_cast<UlvoBaseWindow*>(closing.data());
        QWidget* close = base && base->GetHeader() ? base->GetHeader()->GetCloseButton() : nullptr;
        if (attempt == 0) {
            // Escape first, where the window's keys go, as the operator tries it.
            QWidget* focus = closing->focusWidget() ? closing->focusWidget() : closing.data();
            QTest::keyClick(focus, Qt::Key_Escape);
        } else if (close && Shown(close)) {
            // From the second attempt on the header's button is used if it is shown; without one a
            // dialog is rejected and other windows are closed directly.
            Click(close, close->rect().center());
        } else if (auto* dialog = qobject_cast<QDialog*>(closing.data())) {
            dialog->reject();
        } else {
            closing->close();
        }
        Settle();
    }
    // A window that is only hidden counts as closed, just as a deleted one does.
    return !closing || !closing->isVisible();
}
