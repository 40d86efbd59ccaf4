// How the walk presses a control: each gesture as the operator's hand and keyboard give it.
#include "ControlWalk.h"
#include "ControlWalkParts.h"

#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QWheelEvent>
#include <QtTest>

using namespace ControlWalkParts;

namespace {
// Where a gesture lands on the part: the widget that gets it and the point in it; a null
// widget for a part no longer there.
struct Spot
{
    QWidget* target = nullptr;
    QPoint at;
};

// Works out the receiver and the point in that receiver's own coordinates. Headers and item views
// answer with their viewport, the child widget that gets their mouse events. The control's widget
// must still exist, as most cases dereference it at once, and callers must check the returned
// target before they use the point.
Spot PartSpot(const WalkControl& control)
{
    QWidget* widget = control.widget;
    switch (control.kind) {
    case WalkControl::BUTTON:
        return {widget, ButtonPoint(static_cast<QAbstractButton*>(widget))};
    case WalkControl::TAB: {
        auto* bar = static_cast<QTabBar*>(widget);
        // The bar may hold fewer tabs by now than when the control was collected: index 3 with
        // three tabs left gives an empty spot instead of a null rectangle's centre.
        return control.index < bar->count() ? Spot{bar, bar->tabRect(control.index).center()} : Spot{};
    }
    case WalkControl::HEADER_SECTION: {
        auto* header = static_cast<QHeaderView*>(widget);
        // The middle of the section along the header: a section that starts at 100 and is 60 wide
        // gives 130. The orientation then decides whether that is the x or the y.
        const int position = header->sectionViewportPosition(control.index) + header->sectionSize(control.index) / 2;
        return {header->viewport(), header->orientation() == Qt::Horizontal ? QPoint(position, header->height() / 2)
                                                                            : QPoint(header->width() / 2, position)};
    }
    case WalkControl::ITEM_CELL:
    case WalkControl::ITEM_CHECK:
    case WalkControl::ITEM_EXPAND:
    case WalkControl::ITEM_DRAG: {
        auto* view = static_cast<QAbstractItemView*>(widget);
        if (!control.item.isValid())
            return {};
        // Scrolling comes first, because visualRect is in viewport coordinates and moves with the
        // scroll position. A cell that is still out of reach afterwards, or covered, gives an
        // empty spot and so no press.
        view->scrollTo(control.item);
        const QRect rect = view->visualRect(control.item);
        if (!rect.isValid() || !ShownAt(view->viewport(), rect.center()))
            return {};
        return {view->viewport(), rect.center()};
    }
    case WalkControl::PICTURE: {
        QWidget* area = static_cast<UlvoOsdPanel*>(widget)->GetMouseArea();
        return area ? Spot{area, area->rect().center()} : Spot{};
    }
    default:
        return {widget, widget->rect().center()};
    }
}

// The target is a QPointer taken by reference, so when one event of a gesture destroys the widget,
// the later events of that gesture do nothing. "button" is the one that changes and "held" those
// down after the event: a left press passes LeftButton twice, its release LeftButton and NoButton,
// a move NoButton and LeftButton.
void SendMouse(QPointer<QWidget>& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               const QPoint& at)
{
    if (!target || !target->isVisible())
        return;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target.data(), &event);
}
} // namespace

// The widget must not be null. The focus is looked up again for each key, since a key may move it
// or close the window, and the short wait lets the event loop act on one key before the next.
void ControlWalk::PressKeys(QWidget* widget, const QList<int>& keys)
{
    QPointer<QWidget> target(widget);
    target->setFocus(Qt::OtherFocusReason);
    for (int key : keys) {
        // The keys go where the focus is, the control or the part of it that took the focus.
        QPointer<QWidget> focus(QApplication::focusWidget());
        // Focus that lies outside the control and its children is not followed: the key goes to
        // the control itself. If the control is gone too, the pointer becomes null and the
        // remaining keys are dropped.
        if (!focus || !(focus == target || (target && target->isAncestorOf(focus))))
            focus = target;
        if (!focus || !focus->isVisible())
            return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focus.data(), &press);
        // The key press may have destroyed its receiver, as Escape can when it closes a window, so
        // only a survivor gets the release.
        if (focus) {
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(focus.data(), &release);
        }
        QTest::qWait(5);
    }
}

// Mouse gestures go to the given widget at the given point. The key gestures use neither: they go
// to the control's own widget, which can be the view around the viewport that was passed in.
void ControlWalk::ActOnPart(WalkControl& control, const QPoint& at, QWidget* widget)
{
    QPointer<QWidget> target(widget);
    switch (control.gesture) {
    case WalkControl::RIGHT:
        // As the platform gives it: the press, the context menu's event, the release.
        HoverOver(target, at);
        SendMouse(target, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
        if (target && target->isVisible()) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target.data(), &menu);
        }
        SendMouse(target, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
        break;
    case WalkControl::DOUBLE:
        HoverOver(target, at);
        // Qt reports the second press of a double-click as MouseButtonDblClick, not as another
        // press, so the widget's single-click handling runs before its double-click handling.
        SendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
        SendMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
        SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
        break;
    case WalkControl::KEYS:
    case WalkControl::RETURN:
    case WalkControl::ESCAPE: {
        // Keys in a view act on its current index, so the cell is made current first. That change
        // runs the handlers connected to it, which is why the widget is checked again afterwards.
        if (auto* view = qobject_cast<QAbstractItemView*>(control.widget.data()); view && control.item.isValid())
            view->setCurrentIndex(control.item);
        if (!control.widget)
            return;
        // Space and Delete come before the arrows, which would move the current index off the cell
        // under test.
        static const QList<int> kKeys{Qt::Key_Space, Qt::Key_Delete, Qt::Key_Up,
                                      Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right};
        PressKeys(control.widget, control.gesture == WalkControl::KEYS     ? kKeys
                                  : control.gesture == WalkControl::RETURN ? QList<int>{Qt::Key_Return}
                                                                           : QList<int>{Qt::Key_Escape});
        break;
    }
    case WalkControl::LEFT:
        Click(target, at);
        break;
    }
}

// Clicks at most twice, the second time only if the first left the value alone, because a second
// click on a box that did respond would switch it back. A cell that goes from 0 (unchecked) to 2
// (checked) gets one click; one still at 0 after the first is clicked in its middle.
void ControlWalk::PressCheck(WalkControl& control)
{
    QPointer<QAbstractItemView> view(static_cast<QAbstractItemView*>(control.widget.data()));
    // Besides checking that the cell can be reached, this scrolls it into view, so the rectangles
    // read below match what is on screen.
    const Spot spot = PartSpot(control);
    if (!spot.target)
        return;
    const int before = CheckValue(control.item);
    // The style's box first; a delegate that draws its own box in the middle of the cell takes
    // the click there.
    const QRect box = CheckRect(view, control.item);
    if (box.isValid() && view->visualRect(control.item).contains(box.center()))
        Click(view->viewport(), box.center());
    QTest::qWait(10);
    if (view && control.item.isValid() && CheckValue(control.item) == before) {
        // The spot is worked out afresh, as the first click and the wait may have scrolled or
        // rearranged the view.
        const Spot again = PartSpot(control);
        if (again.target)
            Click(again.target, again.at);
    }
}

// Here control.item is the cell dragged and control.index is the position of the target in
// DropTargets, not a row: index 2 needs at least three targets in the window. The real drop
// happens in Drop, which runs inside one of the mouse moves when the view starts its drag and the
// drag hook leads there.
void ControlWalk::DragRow(WalkControl& control)
{
    QPointer<QAbstractItemView> view(static_cast<QAbstractItemView*>(control.widget.data()));
    QWidget* window = OwnerWindow(view);
    const QList<QWidget*> targets = window ? DropTargets(window) : QList<QWidget*>();
    const Spot spot = PartSpot(control);
    if (!spot.target || control.index >= targets.size())
        return;
    // Target and point must be set before the first mouse event, since Drop reads them while the
    // moves below are still being sent.
    m_dropTarget = targets.at(control.index);
    m_dropAt = m_dropTarget->rect().center();
    Log(QStringLiteral("drag onto %1").arg(QString::fromLatin1(m_dropTarget->metaObject()->className())));
    QPointer<QWidget> source(spot.target);
    HoverOver(source, spot.at);
    SendMouse(source, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, spot.at);
    // Far enough for any view to start its drag, toward the target.
    const QPoint towards =
        source && m_dropTarget ? source->mapFromGlobal(m_dropTarget->mapToGlobal(m_dropAt)) : spot.at + QPoint(40, 40);
    // Each step adds a quarter of this distance on both axes and an eighth of the way to the
    // target. With a start distance of 10, a row at (50, 20) and a target at (250, 20), the first
    // move is at (85, 30) and the fourth at (190, 60). The diagonal part gets past the start
    // distance even when the target is very near.
    const int distance = 4 * QApplication::startDragDistance();
    for (int step = 1; step <= 4 && source; ++step) {
        const QPoint at = spot.at + QPoint(distance * step / 4, distance * step / 4) + (towards - spot.at) * step / 8;
        QCursor::setPos(source->mapToGlobal(at));
        SendMouse(source, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at);
        QTest::qWait(5);
    }
    SendMouse(source, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, towards);
    // With no target set, a drag that starts later outside this method is turned down by Drop.
    m_dropTarget = nullptr;
}

// Plays the platform's part in a drag: enter, move and drop are sent straight to the target chosen
// by DragRow. Each stage needs the one before to be accepted; a target that refuses gets a leave
// event, so it can undo its drop highlight, and the drag's source gets IgnoreAction. The target is
// checked after each event because its handler may destroy it.
Qt::DropAction ControlWalk::Drop(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)
{
    Q_UNUSED(defaultAction);
    QPointer<QWidget> target(m_dropTarget);
    if (!target || !drag || !drag->mimeData())
        return Qt::IgnoreAction;
    const QMimeData* data = drag->mimeData();
    const QPoint at = m_dropAt;
    Log(QStringLiteral("drop %1 onto %2")
            .arg(data->formats().join(QLatin1Char(',')), QString::fromLatin1(target->metaObject()->className())));
    QDragEnterEvent enter(at, supported, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.data(), &enter);
    if (!target || !enter.isAccepted()) {
        if (target) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target.data(), &leave);
        }
        return Qt::IgnoreAction;
    }
    QDragMoveEvent move(at, supported, data, Qt::LeftButton, Qt::NoModifier);
    // The action settled on at one stage is where the next begins, so a target that chose to copy
    // on enter is still offered a copy on move and on drop.
    move.setDropAction(enter.dropAction());
    QApplication::sendEvent(target.data(), &move);
    if (!target || !move.isAccepted()) {
        if (target) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target.data(), &leave);
        }
        return Qt::IgnoreAction;
    }
    QDropEvent drop(at, supported, data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    if (target)
        QApplication::sendEvent(target.data(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Expanding and dragging are decided by kind alone, whatever the gesture. Combo entries, check
// boxes and pictures have their own path for a left click only; any other gesture on them falls
// through to the plain spot at the end, which for a combo box is its middle. The caller must make
// sure the widget still exists.
void ControlWalk::Act(WalkControl& control)
{
    QWidget* widget = control.widget;
    if (control.kind == WalkControl::ITEM_EXPAND) {
        // The node's arrow opens it.
        auto* tree = static_cast<QTreeView*>(widget);
        if (control.item.isValid())
            tree->expand(control.item);
        return;
    }
    if (control.kind == WalkControl::ITEM_DRAG) {
        DragRow(control);
        return;
    }
    if (control.gesture == WalkControl::LEFT) {
        switch (control.kind) {
        case WalkControl::COMBO_ENTRY: {
            QPointer<QComboBox> combo(static_cast<QComboBox*>(widget));
            if (control.index >= combo->count())
                return;
            // The arrow opens the list, editable or not.
            Click(combo, QPoint(combo->width() - 6, combo->height() / 2));
            if (!combo)
                return;
            QPointer<QAbstractItemView> list(combo->view());
            // The wait also ends when the list is destroyed, so a vanished popup doesn't cost the
            // full second. Both pointers are then checked again, since the wait ran the event
            // loop.
            if (!list || !QTest::qWaitFor([&] { return !list || list->isVisible(); }, 1000) || !list || !combo)
                return;
            // A combo box can show one column below some root of a larger model, so the entry's
            // row means something only together with that column and root.
            const QModelIndex index =
                combo->model()->index(control.index, combo->modelColumn(), combo->rootModelIndex());
            list->scrollTo(index);
            const QRect rect = list->visualRect(index);
            if (rect.isValid() && (combo->model()->flags(index) & Qt::ItemIsEnabled))
                Click(list->viewport(), rect.center());
            // A disabled entry isn't clicked and leaves the list open. It is closed here, or the
            // popup would catch the next press.
            if (combo && combo->view() && combo->view()->isVisible())
                combo->hidePopup();
            return;
        }
        case WalkControl::TREE_COMBO_ENTRY: {
            QPointer<UlvoTreeComboBox> tree(static_cast<UlvoTreeComboBox*>(widget));
            QWidget* opener = tree->GetButton();
            if (!opener || control.index >= tree->Count())
                return;
            Click(opener, opener->rect().center());
            if (!tree || !QTest::qWaitFor([&] { return !tree || tree->IsPopupVisible(); }, 1000) || !tree)
                return;
            QListWidget* list = tree->GetList();
            if (QListWidgetItem* item = list->item(control.index)) {
                list->scrollToItem(item);
                const QRect rect = list->visualItemRect(item);
                if (rect.isValid())
                    Click(list->viewport(), rect.center());
            }
            if (tree && tree->IsPopupVisible())
                tree->HidePopup();
            return;
        }
        case WalkControl::ITEM_CHECK:
            PressCheck(control);
            return;
        case WalkControl::PICTURE:
            PressPicture(control);
            return;
        default:
            break;
        }
    }
    const Spot spot = PartSpot(control);
    if (spot.target)
        ActOnPart(control, spot.at, spot.target);
}

// Runs in three stages: the bar's buttons, a drag across the picture, a wheel notch. Any stage may
// close the tile, so control.widget is checked before the raw panel pointer is used again, and
// area before each use. m_last is renamed for every stage and button.
void ControlWalk::PressPicture(WalkControl& control)
{
    auto* panel = static_cast<UlvoOsdPanel*>(control.widget.data());
    QPointer<QWidget> area(panel->GetMouseArea());
    if (!area)
        return;
    const QPoint middle = area->rect().center();
    // A tile takes the pointer once it plays: a live camera's first picture can take a while
    // under the sanitizers.
    (void)QTest::qWaitFor([&] { return !area || (area->isVisible() && panel->IsMouseAreaEnabled()); },
                          4 * kSettleMoreMs);
    // The wait lasts up to 12 seconds (4 * 3000 ms) and its result is ignored. Only a destroyed
    // widget ends the press here; an area still hidden or switched off goes on to the log line,
    // which records that state, and to the buttons.
    if (!area || !control.widget)
        return;
    Log(QStringLiteral("picture %1x%2, mouse area %3 %4")
            .arg(area->width())
            .arg(area->height())
            .arg(area->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(panel->IsMouseAreaEnabled() ? QStringLiteral("on") : QStringLiteral("off")));
    // The tile's bar comes with the pointer; its buttons, and those of the panels they open,
    // are pressed one by one, the pointer brought back over the picture before each.
    QSet<QWidget*> pressed;
    // One button per round, 40 at most. The buttons are searched again each time because a press
    // may open a panel with more of them; the walk of the bar ends once no shown button is left
    // unpressed.
    for (int round = 0; round < 40 && control.widget && area; ++round) {
        HoverOver(area, middle);
        QTest::qWait(kSettleMs);
        if (!control.widget)
            return;
        QList<QPushButton*> buttons;
        QList<QPushButton*> parts = panel->findChildren<QPushButton*>();
        // A bar outside the panel's widget tree isn't found by the search above. One inside it
        // already was, and adding it again would list its buttons twice and make them likelier to
        // be drawn.
        if (QWidget* bar = panel->GetButtonPanel(); bar && !panel->isAncestorOf(bar))
            parts << bar->findChildren<QPushButton*>();
        for (QPushButton* button : parts)
            if (!pressed.contains(button) && Shown(button))
                buttons << button;
        if (buttons.isEmpty())
            break;
        // The draw gives 0 to size - 1, so it needs the check for an empty list above.
        QPushButton* button = buttons.at(int(m_random.bounded(quint32(buttons.size()))));
        pressed.insert(button);
        WalkControl part{button, WalkControl::BUTTON, WalkControl::LEFT, -1, {}, {}};
        m_last = Describe(part);
        Log(QStringLiteral("press %1 (bar of a picture)").arg(m_last));
        ++m_pressed;
        Click(button, ButtonPoint(button));
        Settle();
        // Without a callback the session counts as alive.
        if (m_alive && !m_alive())
            return;
    }
    if (!area || !area->isVisible())
        return;
    // A drag across the picture, then a wheel notch over it.
    m_last = Describe(control) + QStringLiteral(" (drag)");
    Log(QStringLiteral("press %1").arg(m_last));
    // From one third to two thirds of the picture: at 300x240 the drag starts at (100, 80) and
    // moves through (125, 100), (150, 120) and (175, 140) to (200, 160).
    const QPoint from(area->width() / 3, area->height() / 3);
    const QPoint to(2 * area->width() / 3, 2 * area->height() / 3);
    HoverOver(area, from);
    if (!area)
        return;
    QTest::mousePress(area.data(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4 && area; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QCursor::setPos(area->mapToGlobal(at));
        // The event states the left button as held; without that the area would see plain hovering
        // instead of a drag.
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area.data(), &move);
        QTest::qWait(10);
    }
    if (area)
        QTest::mouseRelease(area.data(), Qt::LeftButton, {}, to);
    Settle();
    if (!area || !area->isVisible())
        return;
    m_last = Describe(control) + QStringLiteral(" (wheel)");
    Log(QStringLiteral("press %1").arg(m_last));
    HoverOver(area, middle);
    if (!area)
        return;
    // Qt counts wheel angles in eighths of a degree, so 120 is the 15 degrees of one usual mouse
    // notch, turned away from the user.
    QWheelEvent wheel(QPointF(middle), QPointF(area->mapToGlobal(middle)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.data(), &wheel);
}

// Makes one choice per call and returns true as soon as it has pressed something, without checking
// that the press took effect. False means there was nothing to tick or choose. Boxes anywhere in
// the window come before rows, hence the two passes.
bool ControlWalk::Fill(QWidget* window)
{
    // What a step needs to go on: a box ticked, else a row chosen.
    for (const WalkControl& control : Collect(window)) {
        // Only a plainly unchecked cell counts: one without a box reads -1 and is passed over, as
        // are checked and partly checked ones.
        if (control.kind == WalkControl::ITEM_CHECK && control.item.isValid() &&
            CheckValue(control.item) == Qt::Unchecked) {
            WalkControl box = control;
            box.name = Describe(box);
            m_last = box.name;
            Log(QStringLiteral("fill: press %1").arg(m_last));
            PressCheck(box);
            Settle();
            return true;
        }
        if (auto* check = qobject_cast<QCheckBox*>(control.widget.data());
            check && control.gesture == WalkControl::LEFT && !check->isChecked()) {
            WalkControl box = control;
            m_last = Describe(box);
            Log(QStringLiteral("fill: press %1").arg(m_last));
            Click(check, ButtonPoint(check));
            Settle();
            return true;
        }
    }
    for (const WalkControl& control : Collect(window)) {
        auto* view = qobject_cast<QAbstractItemView*>(control.widget.data());
        // A view that already has a selection is left alone, so an earlier choice isn't replaced.
        if (control.kind == WalkControl::ITEM_CELL && control.gesture == WalkControl::LEFT && view &&
            view->selectionModel() && !view->selectionModel()->hasSelection()) {
            WalkControl row = control;
            m_last = Describe(row);
            Log(QStringLiteral("fill: press %1").arg(m_last));
            Act(row);
            Settle();
            return true;
        }
    }
    return false;
}

// Returns false if nothing was pressed: the control is gone, now belongs to another window, can't
// be reached or is excluded. Otherwise it returns true, whatever the press led to. The inner loop
// repeats the press for the entries of a menu or the answers still left; the outer one fills in a
// page that wouldn't go on.
bool ControlWalk::Press(WalkControl& control, QWidget* window, int depth)
{
    if (!control.widget || OwnerWindow(control.widget) != window)
        return false;
    // For a cell only the view's own state is tested here, as the middle of the view may be
    // covered while the cell is not. PartSpot tests the cell itself.
    const bool part = control.item.isValid();
    if (part ? !control.widget->isVisible() || !control.widget->isEnabled() : !Shown(control.widget))
        return false;
    // The name must be set before the exclusion is asked, which may match the window's class
    // against it.
    control.name = Describe(control);
    if (m_exclusion) {
        const QString reason = m_exclusion(control);
        if (!reason.isEmpty()) {
            Log(QStringLiteral("skip %1: %2").arg(control.name, reason));
            return false;
        }
    }
    // The press may close and destroy the window, so it is watched through a pointer that then
    // becomes null.
    QPointer<QWidget> walked(window);
    // A step that goes on (Next, OK) and leaves the page as it was is filled and pressed again.
    const bool goesOn = control.tier == WalkControl::GO_ON || control.tier == WalkControl::END;
    for (int fills = 0; fills < 3; ++fills) {
        // The page as its controls stand: a status line that tells why the step stays is no
        // new page.
        QSet<QWidget*> page;
        // The pointers are kept only to be compared, never followed, so widgets deleted by the
        // press do no harm in this set.
        if (goesOn)
            for (const WalkControl& shown : Collect(window))
                page.insert(shown.widget);
        for (int again = 0; again < kMenuEntries; ++again) {
            // Windows and context menus are noted before the press, so that the calls after it can
            // tell what it opened.
            QList<QPointer<QWidget>> before;
            for (QWidget* shown : ShownWindows())
                before << shown;
            const QList<QPointer<QWidget>> menus = ShownContextMenus();
            m_menuEntriesLeft = false;
            m_answersLeft = false;
            m_last = control.name;
            Log(QStringLiteral("press %1").arg(m_last));
            ++m_pressed;
            Act(control);
            Settle();
            if (control.gesture == WalkControl::LEFT && control.widget && PressDropDownEntry(control.widget))
                Settle();
            if (PressContextEntry(menus))
                Settle();
            // Read before the opened windows are followed, because any Press made there clears the
            // same two flags.
            const bool more = m_menuEntriesLeft || m_answersLeft;
            FollowOpened(before, window, depth);
            if (!more || !control.widget || !control.widget->isVisible() || (m_alive && !m_alive()))
                break;
        }
        if (!goesOn || !walked || !walked->isVisible() || !control.widget || !Shown(control.widget))
            break;
        bool same = true;
        // Only a control that wasn't there before makes a new page. From {A, B, Next}, {A, Next}
        // still counts as the same page, while {C, Next} doesn't.
        for (const WalkControl& shown : Collect(walked))
            if (!page.contains(shown.widget)) {
                same = false;
                break;
            }
        // Fill stands last because it presses something itself: it must not run on a new page or
        // once the session has ended. If it finds nothing to fill, pressing the step again would
        // change nothing.
        if (!same || (m_alive && !m_alive()) || !Fill(walked))
            break;
    }
    return true;
}
