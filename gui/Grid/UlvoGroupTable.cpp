/*
 * Shows a tree in which top rows are groups that fold on a press and the rows below them are items
 * that can be selected and ticked. The view reads its source through a filter proxy once
 * SetSortingEnabled has put it in place. Filter text and mode changes run between a save and a
 * restore of the folded state, which is kept on the source rows and needs the proxy to exist. The
 * delegate paints cells from item roles and writes the drawn icon and text rectangles back to the
 * model, where the tool tips look them up.
 */
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItem>

namespace {
// One set of hooks serves all tables. As a local static it is built at the first call, so a caller
// that runs during static initialisation finds it ready.
UlvoGroupTableHeaderHooks& Hooks()
{
    static UlvoGroupTableHeaderHooks hooks;
    return hooks;
}

// Visits every row below the parent, each row's children before the row itself.
void VisitDepthFirst(const QAbstractItemModel* model, const QModelIndex& parent,
                     const std::function<void(const QModelIndex&)>& visit)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        VisitDepthFirst(model, index, visit);
        visit(index);
    }
}
} // namespace

// The test reads the hook when it is called, so it reports what is installed at that moment.
ULVO_REGISTER_HOOK("SetGroupTableHeaderHooks.create", [] { return bool(Hooks().create); });
ULVO_REGISTER_HOOK("SetGroupTableHeaderHooks.updateChecks", [] { return bool(Hooks().updateChecks); });
ULVO_HOOK_SET_SIZE(UlvoGroupTableHeaderHooks, 2);

// Replaces the whole set; a hook left empty in the argument is cleared. The create hook is read in
// the table's constructor, so it has to be set before a table is built to affect its header, while
// updateChecks is looked up again at each use.
void SetGroupTableHeaderHooks(const UlvoGroupTableHeaderHooks& hooks)
{
    Hooks() = hooks;
}

UlvoGroupProxyModel::UlvoGroupProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void UlvoGroupProxyModel::SetShowCheckedOnly(const bool& on, const int& column)
{
    m_blShowCheckedOnly = on;
    // Switching off also forgets the column, so a later filter pass cannot test ticks in a stale
    // one.
    m_nCheckColumn = on ? column : -1;
    invalidateFilter();
}

// A row with children is shown exactly when some row below it passes; its own title is not tested.
// A group "Mail" holding "Red" and "Blue" therefore disappears for the text "mail" and stays for
// "red". A row without children, an empty group included, is tested by its own cells.
bool UlvoGroupProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!source->hasChildren(index))
        return FilterAcceptsCheckedRow(sourceRow, sourceParent);
    for (int row = 0; row < source->rowCount(index); ++row)
        if (filterAcceptsRow(row, index))
            return true;
    return false;
}

bool UlvoGroupProxyModel::FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const
{
    if (m_blShowCheckedOnly && m_nCheckColumn > 0) {
        const QModelIndex cell = sourceModel()->index(sourceRow, m_nCheckColumn, sourceParent);
        // A cell without a check state reads as 0, which is Qt::Unchecked, so its row is dropped
        // too; a partially checked cell keeps its row.
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            return false;
    }
    // The text test of the base class comes on top of the tick test: a row has to pass both.
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

UlvoGroupTable::UlvoGroupTable(QWidget* parent, int mode) : UlvoTreeView(parent), m_nMode(mode)
{
    // A press already folds or unfolds a group in mousePressEvent; the built-in double-click
    // toggle would change it once more.
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The view measures one row and uses that height for the rest, so rows must not differ in
    // height.
    setUniformRowHeights(true);
    setIconSize(QSize(22, 22));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, 26), false);
    auto* fading = new UlvoFadingMask(this, verticalScrollBar());
    fading->SetOffset(0, QPoint(0, 26));
    // Child rows get no indent from the view. The delegate reserves its own strip at the left of
    // column 0 instead, so the two must be changed together.
    setIndentation(0);
    m_pDelegate = new UlvoGroupTableDelegate(this);
    setItemDelegate(m_pDelegate);
    // The hook may be absent or may return null; in both cases the table falls back to the plain
    // header.
    m_pHeader = Hooks().create ? Hooks().create(this) : nullptr;
    if (!m_pHeader)
        m_pHeader = new UlvoHeaderView(Qt::Horizontal, this);
    setHeader(m_pHeader);
    m_pHeader->setIconSize(QSize(22, 22));
}

// Made on first use and owned by the table. It has no source yet at that point: SetSortingEnabled
// attaches one and hands the proxy to the view.
UlvoGroupProxyModel* UlvoGroupTable::GetProxyModel()
{
    if (!m_pProxy) {
        m_pProxy = new UlvoGroupProxyModel(this);
        // With dynamic filtering off, a changed cell does not by itself move or drop its row; the
        // order and the shown rows change when a sort or a filter is applied.
        m_pProxy->setDynamicSortFilter(false);
        m_pProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
        m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_pProxy->setFilterKeyColumn(0);
        m_pProxy->setFilterRole(Qt::DisplayRole);
    }
    return m_pProxy;
}

UlvoHintPanel* UlvoGroupTable::HintPanel()
{
    if (!m_pHintPanel) {
        m_pHintPanel = new UlvoHintPanel(this);
        m_pHintPanel->hide();
    }
    return m_pHintPanel;
}

UlvoHintPanel* UlvoGroupTable::GetHintPanel() const
{
    // Made on first use, hidden, so that its hint can be set before the table is ever empty.
    return const_cast<UlvoGroupTable*>(this)->HintPanel();
}

// Empty by default, in which case helpEvent clears the table's tool tip over an icon.
QString UlvoGroupTable::GetIconToolTip(const QModelIndex&) const
{
    return QString();
}

QString UlvoGroupTable::GetTextToolTip(const QModelIndex&) const
{
    return QString();
}

// Appends a bold, left-aligned title row to the source model and returns its source index, which
// has to be mapped through the proxy before it is used with the view. Without a source the index
// is invalid.
QModelIndex UlvoGroupTable::AddGroupRow(const QString& title)
{
    QAbstractItemModel* source = GetSourceModel();
    if (!source)
        return QModelIndex();
    const int row = source->rowCount();
    source->insertRow(row);
    const QModelIndex index = source->index(row, 0);
    source->setData(index, title, Qt::EditRole);
    source->setData(index, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    source->setData(index, GroupRowFont(), Qt::FontRole);
    return index;
}

// Gives a row the same look as AddGroupRow, but as a free item: the caller owns it until it is put
// into a model.
QStandardItem* UlvoGroupTable::NewGroupItem(const QString& title) const
{
    auto* item = new QStandardItem;
    item->setData(title, Qt::EditRole);
    item->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
    item->setData(GroupRowFont(), Qt::FontRole);
    return item;
}

// A bold copy of the table's font at the time of the call; rows made earlier keep the font they
// were given.
QFont UlvoGroupTable::GroupRowFont() const
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    return bold;
}

// Lets one text object drive the filter and sets the hint for the empty table. A null bar is
// logged and leaves the former connection in place.
void UlvoGroupTable::SetFilterTextBar(QObject* textBar, const QString& hintText)
{
    if (!textBar) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Filter text bar is null");
        return;
    }
    // Drops the former bar's connection, so two bars never drive the same filter.
    if (m_pFilterTextBar)
        disconnect(m_pFilterTextBar, nullptr, this, nullptr);
    m_pFilterTextBar = textBar;
    // The signal is looked up by name, so any QObject with textChanged(QString) will do, without a
    // common base class. If it has none, no connection is made and the hint is still set.
    const int signal = textBar->metaObject()->indexOfSignal("textChanged(QString)");
    const int slot = metaObject()->indexOfSlot("SlotUpdateFilter(QString)");
    if (signal >= 0 && slot >= 0)
        connect(textBar, textBar->metaObject()->method(signal), this, metaObject()->method(slot));
    HintPanel()->SetHint(hintText, 1);
}

void UlvoGroupTable::SetSortingEnabled(bool enable, int sortRole)
{
    QAbstractItemModel* source = GetSourceModel();
    if (!source) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Source model is null, set sort enable abort");
        return;
    }
    setSortingEnabled(enable);
    UlvoGroupProxyModel* proxy = GetProxyModel();
    // Done once: later calls find the proxy in place and change just the sorting. Giving the view
    // a new model resets its selection and folded state, so repeating this would lose both.
    if (model() != proxy) {
        // The source now belongs to the proxy and is deleted with it.
        source->setParent(proxy);
        proxy->setSourceModel(source);
        setModel(proxy);
    }
    proxy->setSortRole(enable ? sortRole : ROLE_CHECK_COPY);
}

// Writes the folded state onto the source rows, because the view forgets a row once the filter
// removes it. Rows that are filtered out are skipped and keep their last saved value: an expanded
// group hidden by one text is expanded again when a later text brings it back.
void UlvoGroupTable::SaveExpandState()
{
    QAbstractItemModel* source = GetSourceModel();
    if (!source || !m_pProxy)
        return;
    VisitDepthFirst(source, QModelIndex(), [&](const QModelIndex& index) {
        const QModelIndex shown = m_pProxy->mapFromSource(index);
        if (shown.isValid())
            source->setData(index, isExpanded(shown), ROLE_SAVED_EXPAND);
    });
}

void UlvoGroupTable::RestoreExpandState()
{
    QAbstractItemModel* source = GetSourceModel();
    if (!source || !m_pProxy)
        return;
    VisitDepthFirst(source, QModelIndex(), [&](const QModelIndex& index) {
        const QVariant saved = index.data(ROLE_SAVED_EXPAND);
        const QModelIndex shown = m_pProxy->mapFromSource(index);
        // A row that was never saved keeps the state the view gives it, and a row that is filtered
        // out has nothing to expand.
        if (saved.isValid() && shown.isValid())
            setExpanded(shown, saved.toBool());
    });
}

void UlvoGroupTable::SlotUpdateFilter(const QString& strFitlerText)
{
    // Must come before the filter changes, while the view still knows which rows are expanded; the
    // restore at the end relies on it.
    SaveExpandState();
    UlvoGroupProxyModel* proxy = GetProxyModel();
    proxy->setFilterFixedString(strFitlerText);
    if (Hooks().updateChecks) {
        // The range spans the top-level rows: with 5 groups and 3 columns it ends at row 4, column
        // 2. With nothing shown the maximum gives 0 instead of -1, and both indexes come out
        // invalid.
        const int rows = qMax(0, proxy->rowCount() - 1);
        const int columns = qMax(0, proxy->columnCount() - 1);
        Hooks().updateChecks(m_pHeader, proxy->index(0, 0), proxy->index(rows, columns));
    }
    UpdateHintPanel();
    RestoreExpandState();
}

void UlvoGroupTable::UpdateHeaderChecks()
{
    if (Hooks().updateChecks)
        Hooks().updateChecks(m_pHeader, QModelIndex(), QModelIndex());
}

bool UlvoGroupTable::IsHeaderTogglingAll() const
{
    // The check-box header marks itself so while its click writes the column.
    return m_pHeader && m_pHeader->property("ulvoTogglingAll").toBool();
}

// UpdateMode runs between the save and the restore, so it may rearrange what is shown without
// losing the folded groups. The mode also decides whether a press ticks an item: just mode 0 does.
void UlvoGroupTable::SetMode(int mode)
{
    if (mode == m_nMode)
        return;
    SaveExpandState();
    m_nMode = mode;
    UpdateMode();
    RestoreExpandState();
    viewport()->update();
}

// Walks the source rather than the shown rows, so cells hidden by the filter get the icon as well.
// DrawIcon later takes the stored size hint as the icon's logical size and the check state as its
// on or off image.
void UlvoGroupTable::SetColumnCheckIcon(int column, const QIcon& icon, const QSize& size)
{
    QAbstractItemModel* source = GetSourceModel();
    if (!source)
        return;
    VisitDepthFirst(source, QModelIndex(), [&](const QModelIndex& index) {
        const QModelIndex cell = index.sibling(index.row(), column);
        if (cell.isValid() && (cell.flags() & Qt::ItemIsUserCheckable)) {
            source->setData(cell, icon, Qt::DecorationRole);
            source->setData(cell, size, Qt::SizeHintRole);
        }
    });
}

// Looks at the row's cell in the given column and then at all rows below it. The index must belong
// to the source model, since the children are read from there; an invalid index asks about the
// whole table. A partially checked cell does not count as checked.
bool UlvoGroupTable::NoneChecked(const QModelIndex& index, int column) const
{
    const QAbstractItemModel* source = GetSourceModel();
    if (!source)
        return true;
    const QModelIndex cell = index.sibling(index.row(), column);
    if (cell.isValid() && (cell.flags() & Qt::ItemIsUserCheckable) &&
        cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        return false;
    const QModelIndex first = index.sibling(index.row(), 0);
    for (int row = 0; row < source->rowCount(first); ++row)
        if (!NoneChecked(source->index(row, 0, first), column))
            return false;
    return true;
}

// Works on the rows the view shows; those the filter hides keep the state saved on their source
// rows.
void UlvoGroupTable::SlotExpandAll()
{
    if (model())
        VisitDepthFirst(model(), QModelIndex(), [this](const QModelIndex& index) { setExpanded(index, true); });
}

void UlvoGroupTable::SlotCollapseAll()
{
    if (model())
        VisitDepthFirst(model(), QModelIndex(), [this](const QModelIndex& index) { setExpanded(index, false); });
}

void UlvoGroupTable::UpdateHintPanel()
{
    if (model() && model()->rowCount() > 0) {
        // The panel is hidden if it exists, but not made just to be hidden.
        if (m_pHintPanel)
            m_pHintPanel->hide();
        return;
    }
    UlvoHintPanel* panel = HintPanel();
    panel->move(0, 32);
    // The top 32 pixels stay free: in a table of 400 by 300 the panel covers 400 by 268.
    panel->resize(width(), height() - 32);
    panel->show();
    panel->raise();
}

void UlvoGroupTable::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const QModelIndex first = index.sibling(index.row(), 0);
    // A valid parent marks an item row. Only these presses reach the base class, which does the
    // selecting. A press on empty space has neither a parent nor a first cell and does nothing.
    if (index.parent().isValid()) {
        UlvoTreeView::mousePressEvent(event);
        if (m_nMode == 0 && (index.flags() & Qt::ItemIsUserCheckable)) {
            // A partially checked cell becomes checked, as an unchecked one does.
            const int state = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
            // Both writes go to the source cell, held by a persistent index: the first may
            // re-sort or refilter the shown rows (or a derived table's reaction may), and the
            // row then sits elsewhere or is not shown at all.
            QAbstractItemModel* target = model();
            QModelIndex cell = index;
            if (auto* proxy = qobject_cast<QAbstractProxyModel*>(target)) {
                target = proxy->sourceModel();
                cell = proxy->mapToSource(index);
            }
            const QPersistentModelIndex kept(cell);
            target->setData(kept, state, Qt::CheckStateRole);
            // A reaction to the first write may have removed the row, and the copy then has
            // nowhere to go.
            if (kept.isValid())
                target->setData(kept, state, ROLE_CHECK_COPY);
        }
        return;
    }
    // Group rows fold; they are never selected.
    if (first.isValid())
        setExpanded(first, !isExpanded(first));
}

UlvoGroupTableDelegate::UlvoGroupTableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// The delegate finds its view through its parent, so it must be created with the tree view as
// parent; with another parent this is null and the icon is not drawn.
QTreeView* UlvoGroupTableDelegate::View() const
{
    return qobject_cast<QTreeView*>(parent());
}

// The steps share one rectangle that shrinks as they go, so their order matters. A first-column
// cell of 200 by 30 loses one row of pixels to the bottom line and 32 columns to the expand area,
// which leaves 168 by 29 for the content. The background uses the untouched option rectangle and
// covers the whole cell.
void UlvoGroupTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    QRect rect = copy.rect;
    DrawBackground(painter, copy);
    DrawBottomLine(painter, rect);
    DrawExpandArea(painter, index, rect);
    DrawContent(painter, copy, index, rect);
}

void UlvoGroupTableDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const
{
    // Selection is tested first, so a selected row keeps its colour under the mouse.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, GridColor::Selected);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, GridColor::Hover);
    else
        painter->fillRect(option.rect, Qt::transparent);
}

void UlvoGroupTableDelegate::DrawBottomLine(QPainter* painter, QRect& rect) const
{
    painter->save();
    painter->setPen(QPen(GridColor::HeaderLine, 1));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
    rect.setBottom(rect.bottom() - 1);
}

void UlvoGroupTableDelegate::DrawExpandArea(QPainter* painter, const QModelIndex& index, QRect& rect) const
{
    if (index.column() != 0)
        return;
    if (!index.parent().isValid() && View())
        DrawExpandIcon(painter, rect, View()->isExpanded(index));
    // Item rows give up the strip too, though they have no arrow, so their content lines up with
    // the group titles.
    rect.setLeft(rect.left() + 32);
}

void UlvoGroupTableDelegate::DrawExpandIcon(QPainter* painter, const QRect& rect, bool expanded) const
{
    const QPixmap image =
        LoadGridImage(expanded ? QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_up_normal.png")
                               : QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_down_normal.png"));
    const QSize size = GridImageSize(image);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(QRect(QPoint(4, rect.top() + (rect.height() - size.height()) / 2), size), image);
    painter->restore();
}

// True only when there is a view with a non-empty icon size. ContentSize relies on this when it
// uses the view without testing it.
bool UlvoGroupTableDelegate::HasIcon(const QModelIndex& index) const
{
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QTreeView* view = View();
    return !decoration.isNull() && view && view->iconSize().width() > 0 && view->iconSize().height() > 0 &&
           (decoration.canConvert<QIcon>() || decoration.canConvert<QPixmap>());
}

QSize UlvoGroupTableDelegate::TextSize(const QModelIndex& index, bool* hasText) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    *hasText = !text.isEmpty();
    if (!*hasText || !View())
        return QSize(0, 0);
    return View()->fontMetrics().size(Qt::TextSingleLine, text);
}

QSize UlvoGroupTableDelegate::ContentSize(const QModelIndex& index, bool* hasIcon, bool* hasText) const
{
    *hasIcon = HasIcon(index);
    const QSize icon = *hasIcon ? View()->iconSize() : QSize(0, 0);
    const QSize text = TextSize(index, hasText);
    // The gap of 5 counts only between an icon and a text: a 22-pixel icon and a 60-pixel text
    // take 87 pixels, an icon alone 22.
    const int width = icon.width() + text.width() + (*hasIcon && *hasText ? 5 : 0);
    return QSize(width, qMax(icon.height(), text.height()));
}

// Places icon and text as one block by the cell's alignment and centres it in each direction for
// which none is given. With 168 pixels from x = 32 and a block of 87, centred content starts at 72
// and right-aligned content at 113.
void UlvoGroupTableDelegate::DrawContent(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, QRect& rect) const
{
    bool hasIcon = false;
    bool hasText = false;
    const QSize size = ContentSize(index, &hasIcon, &hasText);
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    int x = rect.left() + (rect.width() - size.width()) / 2;
    if (alignment & Qt::AlignLeft)
        x = rect.left();
    else if (alignment & Qt::AlignRight)
        x = rect.right() - size.width() + 1;
    int y = rect.top() + (rect.height() - size.height()) / 2;
    if (alignment & Qt::AlignTop)
        y = rect.top();
    else if (alignment & Qt::AlignBottom)
        y = rect.bottom() - size.height() + 1;
    QRect content(x, y, size.width(), size.height());
    if (hasIcon) {
        DrawIcon(painter, option, index, content);
        // DrawIcon has already moved the left edge past the icon; this adds the gap that
        // ContentSize counted. A block starting at 72 with a 22-pixel icon has its text at 99.
        content.setLeft(content.left() + 5);
    }
    if (hasText)
        DrawText(painter, option, index, content);
}

void UlvoGroupTableDelegate::DrawIcon(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      QRect& rect) const
{
    const QTreeView* view = View();
    if (!view)
        return;
    const QVariant decoration = index.data(Qt::DecorationRole);
    const int scale = GetImageScale();
    QPixmap pixmap;
    if (decoration.userType() == QMetaType::QIcon) {
        const QSize hint = index.data(Qt::SizeHintRole).toSize();
        const QSize base = hint.isValid() ? hint : option.decorationSize;
        // The editable flag selects the normal or the greyed image, and the tick selects the on or
        // off one, so a check box can be drawn from a single icon.
        const QIcon::Mode mode = (index.flags() & Qt::ItemIsEditable) ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State state = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QIcon::On : QIcon::Off;
        // The image is requested in device pixels and divided by the scale again below: at scale 2
        // a 22-pixel icon is fetched at 44 and drawn at 22, which keeps it sharp.
        pixmap = decoration.value<QIcon>().pixmap(
            QSize(qRound(base.width() * double(scale)), qRound(base.height() * double(scale))), mode, state);
    } else {
        pixmap = decoration.value<QPixmap>();
    }
    const QSize drawn(qMin(view->iconSize().width(), qRound(pixmap.width() / double(scale))),
                      qMin(view->iconSize().height(), qRound(pixmap.height() / double(scale))));
    const QRect target(QPoint(rect.left(), rect.top() + (rect.height() - drawn.height()) / 2), drawn);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(target, pixmap);
    painter->restore();
    // Remembers where the icon was drawn, for the hit test in helpEvent.
    if (view->model())
        view->model()->setData(index, target, ROLE_ICON_RECT);
    // Advances by the full icon width, even when a smaller image was drawn, to match the width
    // ContentSize reserved.
    rect.setLeft(rect.left() + view->iconSize().width());
}

void UlvoGroupTableDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem&, const QModelIndex& index,
                                      QRect& rect) const
{
    painter->save();
    const QVariant font = index.data(Qt::FontRole);
    if (font.canConvert<QFont>())
        painter->setFont(font.value<QFont>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        painter->setPen(foreground.value<QBrush>().color());
    // The rectangle was measured with the view's font, while the cell may bring its own, such as
    // the bold one of group titles. Without TextDontClip a wider text would be cut at its edge.
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                      index.data(Qt::DisplayRole).toString());
    if (View() && View()->model())
        View()->model()->setData(index, rect, ROLE_TEXT_RECT);
    painter->restore();
}

// Chooses the tool tip by the rectangles stored at the last paint. A cell that has none yields an
// empty rectangle, which contains no point. Views other than UlvoGroupTable get just the base
// behaviour.
bool UlvoGroupTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    const bool handled = QAbstractItemDelegate::helpEvent(event, view, option, index);
    auto* table = qobject_cast<UlvoGroupTable*>(View());
    if (!table || !event)
        return handled;
    const QRect icon = index.data(ROLE_ICON_RECT).toRect();
    const QRect text = index.data(ROLE_TEXT_RECT).toRect();
    if (icon.contains(event->pos()))
        table->setToolTip(table->GetIconToolTip(index));
    else if (text.contains(event->pos()))
        table->setToolTip(table->GetTextToolTip(index));
    else
        table->setToolTip(QString());
    return handled;
}
