// What the walk finds to press in a window, as it stands: each control with each of its
// gestures, a list's rows sampled by kind.
#include "ControlWalk.h"
#include "ControlWalkParts.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindowHeader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

using namespace ControlWalkParts;

namespace {
using Gestures = QList<WalkControl::Gesture>;
// The pointer gestures alone, for things that are pressed but not typed into: the picture,
// buttons, tabs and header sections.
const Gestures kClicks{WalkControl::LEFT, WalkControl::RIGHT, WalkControl::DOUBLE};
const Gestures kEverything{WalkControl::LEFT, WalkControl::RIGHT,  WalkControl::DOUBLE,
                           WalkControl::KEYS, WalkControl::RETURN, WalkControl::ESCAPE};

// Tests the Tab bit only. Strong and wheel focus contain it, while a widget that takes focus by
// click alone counts as taking no keys.
bool TakesKeys(const QWidget* widget)
{
    return widget->focusPolicy() & Qt::TabFocus;
}

// Parts of another control (a combo box's field, a spin box's field, a scroll area's
// viewport) are pressed with it.
bool IsPartOfAnother(const QWidget* widget)
{
    // The whole chain of parents is climbed, since an editor or a widget laid in a cell can sit
    // several levels below its combo box, spin box or list.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const UlvoTreeComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w))
            return true;
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    // For a scroll area only the direct parent counts, and only its viewport is a part. A field
    // deeper inside the scrolled page is a control of its own and must still be collected.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()))
        return area->viewport() == widget;
    return false;
}

// A widget of no kind of its own that still takes the pointer and keys (a map, a scale, a
// drawn editor): its plain containers are none.
bool IsOwnSurface(const QWidget* widget)
{
    // Scroll areas are refused even when they take focus by click; the text editors among them are
    // named one by one in AddWidget instead.
    if (!(widget->focusPolicy() & Qt::ClickFocus) || qobject_cast<const QAbstractScrollArea*>(widget))
        return false;
    // The class name is compared exactly, not by inheritance: a QFrame is a container, but a class
    // derived from it with its own meta-object has another name and passes. A subclass without
    // Q_OBJECT reports its base's name and is taken for a container.
    static const QStringList kContainers{"QWidget",   "QFrame",      "QStackedWidget", "QSplitter",
                                         "QGroupBox", "QScrollArea", "QLabel",         "QDialog"};
    return !kContainers.contains(QString::fromLatin1(widget->metaObject()->className()));
}

// What tells a row's kind: its depth, whether it has children, and each cell's flags, box
// and widget.
QString RowKind(QAbstractItemView* view, const QModelIndex& row, int depth)
{
    // Two rows with equal strings count as the same kind, so a long list needs only one of them. A
    // top row with children and one cell that is enabled (32) and selectable (1), with no box and
    // no widget, gives "0:1|33--".
    const QAbstractItemModel* model = row.model();
    QString kind = QStringLiteral("%1:%2").arg(depth).arg(model->hasChildren(row));
    for (int column = 0; column < model->columnCount(row.parent()); ++column) {
        const QModelIndex cell = row.sibling(row.row(), column);
        const int flags = int(cell.flags() & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable | Qt::ItemIsEnabled |
                                              Qt::ItemIsSelectable | Qt::ItemIsDragEnabled));
        kind += QStringLiteral("|%1%2%3")
                    .arg(flags)
                    .arg(HasCheck(cell) ? QLatin1Char('c') : QLatin1Char('-'))
                    .arg(view->indexWidget(cell) ? QLatin1Char('w') : QLatin1Char('-'));
    }
    return kind;
}

// Each view class has its own query for hidden rows, and a tree needs the parent as well because
// row numbers repeat under each node. A view of another class is taken to hide none.
bool RowHidden(QAbstractItemView* view, const QModelIndex& row)
{
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->isRowHidden(row.row(), row.parent());
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->isRowHidden(row.row());
    if (auto* list = qobject_cast<QListView*>(view))
        return list->isRowHidden(row.row());
    return false;
}

bool ColumnHidden(QAbstractItemView* view, int column)
{
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->isColumnHidden(column);
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->isColumnHidden(column);
    // A list view shows a single column of its model, so the others count as hidden.
    if (auto* list = qobject_cast<QListView*>(view))
        return list->modelColumn() != column;
    return false;
}

} // namespace

// Appends one copy of the control for each gesture. The gesture is set before Tier is asked,
// because Tier is given the whole copy and so can weigh the same control differently by gesture.
void ControlWalk::AddGestures(QList<WalkControl>& controls, const WalkControl& control, const Gestures& gestures)
{
    for (WalkControl::Gesture gesture : gestures) {
        WalkControl added = control;
        added.gesture = gesture;
        added.tier = Tier(added);
        controls << added;
    }
}

// Works in four steps: scan the rows that can be reached, offer the collapsed nodes for expanding,
// thin a long list to a sample, then add the cells and drags of the sampled rows. It only reads
// the view, so the indexes gathered at the start stay good to the end.
void ControlWalk::AddItemView(QList<WalkControl>& controls, QAbstractItemView* view) const
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // Null for tables and lists, whose rows are then scanned at the top level only.
    auto* tree = qobject_cast<QTreeView*>(view);
    // The rows in view order, a tree's children under their expanded parents.
    struct Row
    {
        QModelIndex index;
        // Counted from the view's root index, which need not be the root of the model.
        int depth;
    };
    QList<Row> rows;
    QList<QModelIndex> collapsed;
    // Held in a std::function so that the lambda can call itself for the children of an expanded
    // node.
    std::function<void(const QModelIndex&, int)> scan = [&](const QModelIndex& parent, int depth) {
        // The limit is on the shared list, so it bounds the whole tree and not each level. Hidden
        // rows are passed over together with what lies under them, and don't count towards it.
        for (int row = 0; row < model->rowCount(parent) && rows.size() < kScannedRows; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (!index.isValid() || RowHidden(view, index))
                continue;
            rows << Row{index, depth};
            if (tree && model->hasChildren(index)) {
                // Children of a collapsed node are not on screen, so only the node is noted. Where
                // the tree doesn't let the user expand items, there is nothing to press and the
                // node is not noted either.
                if (tree->isExpanded(index))
                    scan(index, depth + 1);
                else if (tree->itemsExpandable())
                    collapsed << index;
            }
        }
    };
    scan(view->rootIndex(), 0);
    // Collapsed nodes are taken from the full scan, not from the sample, so a node whose row is
    // dropped below can still be expanded.
    for (const QModelIndex& node : collapsed)
        AddGestures(controls, WalkControl{view, WalkControl::ITEM_EXPAND, WalkControl::LEFT, -1, node, RowPath(node)},
                    {WalkControl::LEFT});
    // Every row of a short list; of a long one the first, the last and the first of each
    // other kind.
    QList<Row> sampled;
    if (rows.size() <= kAllRows) {
        sampled = rows;
    } else {
        QSet<QString> kinds;
        // With kinds A A A B B A the rows kept are 0 (the first), 3 (the first B) and 5 (the
        // last). The loop stops early once the sample is full.
        for (int i = 0; i < rows.size() && sampled.size() < kSampledRows; ++i) {
            const QString kind = RowKind(view, rows.at(i).index, rows.at(i).depth);
            if (i == 0 || i == rows.size() - 1 || !kinds.contains(kind))
                sampled << rows.at(i);
            kinds.insert(kind);
        }
        // When the loop stopped at its limit the last row has not been reached, so it is added
        // here and the sample can hold one row more than kSampledRows. Comparing the indexes keeps
        // it from being added twice.
        if (sampled.last().index != rows.last().index)
            sampled << rows.last();
    }
    QWidget* window = OwnerWindow(view);
    // Asked once for the view, because each call searches the whole window. A view without an
    // owner window gets no drags.
    const QList<QWidget*> targets = window ? DropTargets(window) : QList<QWidget*>();
    bool topDragged = false;
    bool childDragged = false;
    for (const Row& row : sampled) {
        const QString path = RowPath(row.index);
        for (int column = 0; column < model->columnCount(row.index.parent()); ++column) {
            if (ColumnHidden(view, column))
                continue;
            // The scan kept column 0 only; the other cells of the row are reached as its siblings.
            const QModelIndex cell = row.index.sibling(row.index.row(), column);
            // A cell that the view has not laid out has no valid rectangle and so no point to
            // press. One that is merely scrolled out of sight can still have a rectangle and is
            // kept.
            if (!cell.isValid() || !view->visualRect(cell).isValid() || !(cell.flags() & Qt::ItemIsEnabled))
                continue;
            // The path names the cell within its view: "r2/r0:c1" is column 1 of the first child
            // of the third top row.
            const QString cellPath = QStringLiteral("%1:c%2").arg(path).arg(column);
            const WalkControl part{view, WalkControl::ITEM_CELL, WalkControl::LEFT, column, cell, cellPath};
            if (HasCheck(cell)) {
                // The box takes the left button; the cell gets the rest.
                WalkControl box = part;
                box.kind = WalkControl::ITEM_CHECK;
                AddGestures(controls, box, {WalkControl::LEFT});
                // Return and Escape are not given to a cell with a box, unlike the plain cells
                // below.
                AddGestures(controls, part, {WalkControl::RIGHT, WalkControl::DOUBLE, WalkControl::KEYS});
            } else {
                AddGestures(controls, part, kEverything);
            }
        }
        // A row is dragged onto each target of the window (the view itself among them when it
        // takes drops): the first row, and the first child row of a tree.
        bool& dragged = row.depth > 0 ? childDragged : topDragged;
        // The reference picks the flag for this row's level, so at most two rows of the view are
        // dragged however many are sampled.
        if (dragged)
            continue;
        dragged = true;
        // The number that holds the column for a cell holds the position in the list of targets
        // here, so it means something only against a list in the same order.
        for (int target = 0; target < targets.size(); ++target)
            AddGestures(controls, WalkControl{view, WalkControl::ITEM_DRAG, WalkControl::LEFT, target, row.index, path},
                        {WalkControl::LEFT});
    }
}

// Sorts a widget into the first kind that fits and adds its gestures. The order of the tests
// matters: item views go before the Shown test, and the loose test for fields and drawn surfaces
// comes last so that it catches only what no other branch took.
void ControlWalk::AddWidget(QList<WalkControl>& controls, QWidget* widget, QWidget* close, QWidget* minimise) const
{
    // The window's own close ends its walk; minimising hides it, and only the task bar
    // brings it back.
    if (widget == close || widget == minimise)
        return;
    // A list's cells are each looked at where they lie: a panel over the middle of the list
    // hides only what it covers.
    if (qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QHeaderView*>(widget)) {
        // Visible and enabled are enough here. Shown would look at the middle of the view and drop
        // the whole list when just that point is covered.
        if (widget->isVisible() && widget->isEnabled())
            AddItemView(controls, static_cast<QAbstractItemView*>(widget));
        return;
    }
    if (!Shown(widget))
        return;
    // The pattern that the branches copy and change: no number (-1), no index and no path, because
    // it stands for the widget as a whole.
    const WalkControl whole{widget, WalkControl::BUTTON, WalkControl::LEFT, -1, {}, {}};
    if (auto* panel = qobject_cast<UlvoOsdPanel*>(widget)) {
        // A panel without a mouse area adds nothing, and as the branch is already taken it isn't
        // tried as a field either.
        if (panel->GetMouseArea()) {
            WalkControl picture = whole;
            picture.kind = WalkControl::PICTURE;
            AddGestures(controls, picture, kClicks);
        }
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        // A combo box's inner buttons are its own.
        if (qobject_cast<QComboBox*>(widget->parentWidget()) || qobject_cast<UlvoTreeComboBox*>(widget->parentWidget()))
            return;
        // What ends or turns a page (Next, OK, Cancel) is pressed once, as the operator does.
        if (whole.tier != Tier(whole) || Tier(whole) >= WalkControl::GO_ON) {
            // Since whole never had its tier set, the first half of the test catches a button
            // whose computed tier differs from the initial one; the second catches GO_ON and
            // above. Either way a right or double click, or a key, is not given.
            AddGestures(controls, whole, {WalkControl::LEFT});
            return;
        }
        AddGestures(controls, whole, kClicks);
        // Keys go only to buttons that can be reached with Tab.
        if (TakesKeys(widget))
            AddGestures(controls, whole, {WalkControl::KEYS, WalkControl::RETURN});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int count = combo->count();
        for (int i = 0; i < qMin(count, kComboEntries); ++i) {
            // A long list is sampled at even steps that include both ends. Five picks out of 11
            // entries would give 0, 2, 5, 7 and 10. An empty box skips the loop and keeps only the
            // gestures on its field.
            const int entry = count <= kComboEntries ? i : i * (count - 1) / (kComboEntries - 1);
            AddGestures(controls, WalkControl{widget, WalkControl::COMBO_ENTRY, WalkControl::LEFT, entry, {}, {}},
                        {WalkControl::LEFT});
        }
        WalkControl field = whole;
        field.kind = WalkControl::FIELD;
        AddGestures(controls, field, {WalkControl::RIGHT, WalkControl::KEYS, WalkControl::RETURN, WalkControl::ESCAPE});
    } else if (auto* tree = qobject_cast<UlvoTreeComboBox*>(widget)) {
        // Holds the list rows of the entries that can be chosen, leaving out hidden, disabled and
        // unselectable ones such as a heading.
        QList<int> entries;
        for (int i = 0; i < tree->Count(); ++i)
            if (QListWidgetItem* item = tree->GetList()->item(i); item && !item->isHidden() &&
                                                                  (item->flags() & Qt::ItemIsSelectable) &&
                                                                  (item->flags() & Qt::ItemIsEnabled))
                entries << i;
        for (int i = 0; i < qMin(int(entries.size()), kComboEntries); ++i) {
            // This is a position in entries, not in the list. With rows 0, 2 and 5 to choose from,
            // position 1 stands for row 2, hence the lookup below.
            const int at = entries.size() <= kComboEntries ? i : i * (int(entries.size()) - 1) / (kComboEntries - 1);
            AddGestures(controls,
                        WalkControl{widget, WalkControl::TREE_COMBO_ENTRY, WalkControl::LEFT, entries.at(at), {}, {}},
                        {WalkControl::LEFT});
        }
        WalkControl field = whole;
        field.kind = WalkControl::FIELD;
        AddGestures(controls, field, {WalkControl::RIGHT});
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabEnabled(i) && bar->isTabVisible(i))
                AddGestures(controls, WalkControl{widget, WalkControl::TAB, WalkControl::LEFT, i, {}, {}}, kClicks);
        WalkControl field = whole;
        field.kind = WalkControl::FIELD;
        // Keys belong to the bar and not to one tab, so they are added once, after the tabs.
        if (TakesKeys(widget))
            AddGestures(controls, field, {WalkControl::KEYS});
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        for (int i = 0; i < header->count(); ++i) {
            // The loop runs over the places on screen, but the control keeps the logical number,
            // which stays with a section when the user moves it.
            const int logical = header->logicalIndex(i);
            if (!header->isSectionHidden(logical) && header->sectionSize(logical) > 0)
                AddGestures(controls,
                            WalkControl{widget, WalkControl::HEADER_SECTION, WalkControl::LEFT, logical, {}, {}},
                            kClicks);
        }
    } else if (qobject_cast<QAbstractSlider*>(widget)) {
        // A scroll bar is a slider to Qt as well; it is left out, so only real sliders and dials
        // are pressed.
        if (qobject_cast<QScrollBar*>(widget))
            return;
        WalkControl slider = whole;
        slider.kind = WalkControl::SLIDER;
        AddGestures(controls, slider, {WalkControl::LEFT, WalkControl::RIGHT, WalkControl::KEYS});
    } else if (!IsPartOfAnother(widget) &&
               (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || IsOwnSurface(widget))) {
        // Text editors are listed by class in the test because IsOwnSurface refuses every scroll
        // area. IsPartOfAnother keeps the line edit inside a combo or spin box from being added a
        // second time.
        WalkControl field = whole;
        field.kind = WalkControl::FIELD;
        AddGestures(controls, field, kEverything);
    }
}

// Gathers from the widgets below the window at any depth, without pressing any. The window itself
// is not among them.
QList<WalkControl> ControlWalk::Collect(QWidget* window) const
{
    QList<WalkControl> controls;
    QWidget* close = nullptr;
    QWidget* minimise = nullptr;
    // Another kind of window, or one without a header, leaves both pointers null; no widget equals
    // null, so nothing is then held back in AddWidget.
    if (auto* base = qobject_cast<UlvoBaseWindow*>(window); base && base->GetHeader()) {
        close = base->GetHeader()->GetCloseButton();
        minimise = base->GetHeader()->GetMinButton();
    }
    // A dialog can be a child object of this window and yet a window of its own. The owner test
    // leaves its widgets out.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (OwnerWindow(widget) == window)
            AddWidget(controls, widget, close, minimise);
    return controls;
}
