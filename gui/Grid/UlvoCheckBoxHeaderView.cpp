#include "gui/Grid/UlvoCheckBoxHeaderView.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QAbstractProxyModel>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QSignalBlocker>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

UlvoCheckBoxHeaderView::UlvoCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent)
    : UlvoHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    setStretchLastSection(true);
    setMinimumHeight(26);
    setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QHeaderView::sectionClicked, this, &UlvoCheckBoxHeaderView::SlotToggleHeader);
    connect(this, &QHeaderView::sectionDoubleClicked, this, &UlvoCheckBoxHeaderView::SlotToggleHeader);
}

void UlvoCheckBoxHeaderView::SetCheckBoxColumn(int column, QAbstractItemModel* model, int checkRole, bool hideBox)
{
    if (!model)
        return;
    model->setHeaderData(column, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_COLUMN_KIND);
    model->setHeaderData(column, Qt::Horizontal, false, HEADER_ROLE_BOX_CHECKED);
    model->setHeaderData(column, Qt::Horizontal, hideBox, HEADER_ROLE_BOX_HIDDEN);
    model->setHeaderData(column, Qt::Horizontal, checkRole, HEADER_ROLE_CHECK_ROLE);
}

bool UlvoCheckBoxHeaderView::ShowsBox(int column) const
{
    const QAbstractItemModel* m = model();
    return m && m->headerData(column, orientation(), HEADER_ROLE_COLUMN_KIND).toInt() == COLUMN_KIND_MARK &&
           !m->headerData(column, orientation(), HEADER_ROLE_BOX_HIDDEN).toBool();
}

bool UlvoCheckBoxHeaderView::IsBoxActive(int column) const
{
    return model() && model()->headerData(column, orientation(), HEADER_ROLE_BOX_ENABLED).toBool() && isEnabled();
}

void UlvoCheckBoxHeaderView::SlotToggleEdit(bool blEdit)
{
    if (blEdit)
        SlotToEditMode();
    else
        SlotToPreviewMode();
}

void UlvoCheckBoxHeaderView::SlotToEditMode()
{
    m_blPreview = false;
    setSectionsClickable(isEnabled());
    viewport()->update();
}

void UlvoCheckBoxHeaderView::SlotToPreviewMode()
{
    m_blPreview = true;
    setSectionsClickable(false);
    viewport()->update();
}

bool UlvoCheckBoxHeaderView::VisitCheckRows(int column, const std::function<bool(const QModelIndex&)>& visit) const
{
    const QAbstractItemModel* view = model();
    if (!view)
        return true;
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view);
    const auto* groups = qobject_cast<const UlvoGroupFilterModel*>(view);
    const int count = view->rowCount();
    const auto counted = [this, &visit](const QModelIndex& index) {
        ++m_rowsRead;
        return visit(index);
    };
    if (groups) {
        // Each row is mapped once and told apart by the group index: no read of its data
        // through the proxy, and a collapsed group's items are visited only until the
        // visitor has seen enough.
        for (int row = 0; row < count; ++row) {
            const QModelIndex first = groups->mapToSource(groups->index(row, 0));
            if (groups->IsGroupSourceRow(first.row())) {
                // The items a collapsed group hides take part as if they were shown.
                if (!groups->VisitCollapsedGroupItems(row, column, counted))
                    return false;
            } else if (!counted(column == 0 ? first : groups->mapToSource(groups->index(row, column)))) {
                return false;
            }
        }
        return true;
    }
    for (int row = 0; row < count; ++row) {
        if (!IsGroupRow(view->index(row, 0))) {
            const QModelIndex cell = view->index(row, column);
            if (!counted(proxy ? proxy->mapToSource(cell) : cell))
                return false;
        }
    }
    return true;
}

QModelIndexList UlvoCheckBoxHeaderView::CollectCheckRows(int column, bool includeDisabled) const
{
    QModelIndexList rows;
    VisitCheckRows(column, [&](const QModelIndex& index) {
        if (includeDisabled || !index.data(ROLE_CHECK_DISABLED).toBool())
            rows.append(index);
        return true;
    });
    return rows;
}

void UlvoCheckBoxHeaderView::UpdateColumns(int first, int last)
{
    QAbstractItemModel* m = model();
    if (!m)
        return;
    for (int column = qMax(0, first); column <= last && column < m->columnCount(); ++column) {
        if (!ShowsBox(column))
            continue;
        const int role = m->headerData(column, orientation(), HEADER_ROLE_CHECK_ROLE).toInt();
        // Checked when every enabled row is, or every row when none is enabled; enabled when
        // some row is. One pass, which ends at the first enabled row left unchecked: a toggle
        // in a long table reads a few rows, not all of them twice.
        // A tick is read only while it can still change the answer.
        const bool enabledOnly = column == m_nToggledColumn;
        bool anyEnabled = false;
        bool enabledChecked = true;
        bool allChecked = true;
        VisitCheckRows(column, [&](const QModelIndex& row) {
            if (row.data(ROLE_CHECK_DISABLED).toBool()) {
                if (allChecked && !enabledOnly)
                    allChecked = row.data(role).toBool();
                return true;
            }
            anyEnabled = true;
            if (enabledOnly)
                return false;
            enabledChecked = row.data(role).toBool();
            return enabledChecked;
        });
        if (enabledOnly) {
            // Only whether the box is enabled was read: what the rows say is not known.
            m_boxRows.remove(column);
            if (m->headerData(column, orientation(), HEADER_ROLE_BOX_ENABLED) != QVariant(anyEnabled))
                m->setHeaderData(column, orientation(), anyEnabled, HEADER_ROLE_BOX_ENABLED);
            continue;
        }
        // The walk ends at the first enabled row left unchecked, where every part is known but
        // the disabled rows', which count only while no row is enabled.
        ApplyBoxRows(column, BoxRows{anyEnabled, enabledChecked, allChecked, !anyEnabled});
    }
}

void UlvoCheckBoxHeaderView::ApplyBoxRows(int column, const BoxRows& rows)
{
    QAbstractItemModel* m = model();
    if (CanWeighRows())
        m_boxRows.insert(column, rows);
    else
        m_boxRows.remove(column);
    const bool checked = rows.anyEnabled ? rows.enabledChecked : rows.disabledChecked;
    if (m->headerData(column, orientation(), HEADER_ROLE_BOX_CHECKED) != QVariant(checked))
        m->setHeaderData(column, orientation(), checked, HEADER_ROLE_BOX_CHECKED);
    if (m->headerData(column, orientation(), HEADER_ROLE_BOX_ENABLED) != QVariant(rows.anyEnabled))
        m->setHeaderData(column, orientation(), rows.anyEnabled, HEADER_ROLE_BOX_ENABLED);
}

bool UlvoCheckBoxHeaderView::CanWeighRows() const
{
    // A grouped table's box takes in the items its collapsed groups hide: it is worked out
    // whole.
    return model() && !qobject_cast<const UlvoGroupFilterModel*>(model());
}

UlvoCheckBoxHeaderView::RowsSay UlvoCheckBoxHeaderView::ReadRows(int column, int role, int first, int last)
{
    RowsSay say;
    const QAbstractItemModel* view = model();
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view);
    for (int row = qMax(0, first); row <= last && row < view->rowCount(); ++row) {
        if (IsGroupRow(view->index(row, 0)))
            continue;
        const QModelIndex cell = proxy ? proxy->mapToSource(view->index(row, column)) : view->index(row, column);
        ++m_rowsRead;
        const bool checked = cell.data(role).toBool();
        if (cell.data(ROLE_CHECK_DISABLED).toBool()) {
            say.disabledUnchecked = say.disabledUnchecked || !checked;
        } else {
            say.anyEnabled = true;
            say.enabledUnchecked = say.enabledUnchecked || !checked;
        }
    }
    return say;
}

void UlvoCheckBoxHeaderView::ForgetBoxRows(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
        m_boxRows.remove(column);
}

void UlvoCheckBoxHeaderView::SlotUpdateCheckStat(const QModelIndex& TopLeft, const QModelIndex& BottomRight)
{
    UpdateColumns(TopLeft.column(), BottomRight.column());
}

void UlvoCheckBoxHeaderView::SlotUpdateCheckStatOnRowChange(const QModelIndex& parent, int, int)
{
    if (m_blTracking && !parent.isValid() && model())
        UpdateColumns(0, model()->columnCount() - 1);
}

void UlvoCheckBoxHeaderView::SlotUpdateCheckStatOnRowsInserted(const QModelIndex& parent, int first, int last)
{
    QAbstractItemModel* m = model();
    if (!m_blTracking || parent.isValid() || !m)
        return;
    for (int column = 0; column < m->columnCount(); ++column) {
        if (!ShowsBox(column))
            continue;
        const auto known = m_boxRows.constFind(column);
        if (known == m_boxRows.constEnd() || !CanWeighRows()) {
            UpdateColumns(column, column);
            continue;
        }
        // The new rows alone, weighed against what the others said.
        const int role = m->headerData(column, orientation(), HEADER_ROLE_CHECK_ROLE).toInt();
        const RowsSay say = ReadRows(column, role, first, last);
        BoxRows rows = *known;
        rows.anyEnabled = rows.anyEnabled || say.anyEnabled;
        rows.enabledChecked = rows.enabledChecked && !say.enabledUnchecked;
        rows.disabledChecked = rows.disabledChecked && !say.disabledUnchecked;
        rows.disabledKnown = rows.disabledKnown && !rows.anyEnabled;
        ApplyBoxRows(column, rows);
    }
}

void UlvoCheckBoxHeaderView::WeighRemovedRows(const QModelIndex& parent, int first, int last)
{
    m_removing.clear();
    QAbstractItemModel* m = model();
    if (!m_blTracking || parent.isValid() || !m || !CanWeighRows())
        return;
    for (auto it = m_boxRows.constBegin(); it != m_boxRows.constEnd(); ++it) {
        const int role = m->headerData(it.key(), orientation(), HEADER_ROLE_CHECK_ROLE).toInt();
        m_removing.insert(it.key(), ReadRows(it.key(), role, first, last));
    }
}

void UlvoCheckBoxHeaderView::UpdateAfterRemoval(const QModelIndex& parent, int first, int last)
{
    const QMap<int, RowsSay> removed = std::exchange(m_removing, QMap<int, RowsSay>());
    QAbstractItemModel* m = model();
    if (!m_blTracking || parent.isValid() || !m)
        return;
    for (int column = 0; column < m->columnCount(); ++column) {
        if (!ShowsBox(column))
            continue;
        const auto known = m_boxRows.constFind(column);
        const auto gone = removed.constFind(column);
        if (known == m_boxRows.constEnd() || gone == removed.constEnd() || !CanWeighRows()) {
            UpdateColumns(column, column);
            continue;
        }
        BoxRows rows = *known;
        // What the rows that went decided is read again from those left, as far as needed: the
        // first enabled row tells that one is left, the first enabled one unchecked that the
        // box stays unchecked.
        const bool enabledOpen = rows.anyEnabled && gone->anyEnabled;
        const bool checkedOpen = !rows.enabledChecked && gone->enabledUnchecked;
        const bool disabledOpen = !rows.anyEnabled && !rows.disabledChecked && gone->disabledUnchecked;
        if (!enabledOpen && !checkedOpen && !disabledOpen)
            continue;
        const int role = m->headerData(column, orientation(), HEADER_ROLE_CHECK_ROLE).toInt();
        bool anyEnabled = false;
        bool enabledUnchecked = false;
        bool disabledChecked = true;
        VisitCheckRows(column, [&](const QModelIndex& row) {
            if (row.data(ROLE_CHECK_DISABLED).toBool()) {
                disabledChecked = disabledChecked && row.data(role).toBool();
                return true;
            }
            anyEnabled = true;
            if (checkedOpen && !row.data(role).toBool())
                enabledUnchecked = true;
            // Enough is known once an enabled row is seen, unless the unchecked one is sought.
            return checkedOpen && !enabledUnchecked;
        });
        if (enabledOpen)
            rows.anyEnabled = anyEnabled;
        if (checkedOpen)
            rows.enabledChecked = !enabledUnchecked;
        if (!rows.anyEnabled) {
            // No enabled row: the walk went through every row.
            rows.enabledChecked = true;
            rows.disabledChecked = disabledChecked;
            rows.disabledKnown = true;
        }
        ApplyBoxRows(column, rows);
    }
    Q_UNUSED(first)
    Q_UNUSED(last)
}

bool UlvoCheckBoxHeaderView::SetTrackDataChanges(bool on)
{
    const bool previous = m_blTracking;
    if (on == previous)
        return previous;
    m_blTracking = on;
    // Rows that change meanwhile are not weighed: the box is worked out whole when it is back.
    m_boxRows.clear();
    if (QAbstractItemModel* m = model()) {
        if (on) {
            UpdateColumns(0, m->columnCount() - 1);
            connect(m, &QAbstractItemModel::dataChanged, this, &UlvoCheckBoxHeaderView::SlotUpdateCheckStat);
        } else {
            disconnect(m, &QAbstractItemModel::dataChanged, this, &UlvoCheckBoxHeaderView::SlotUpdateCheckStat);
        }
    }
    return previous;
}

void UlvoCheckBoxHeaderView::SlotToggleHeader(int logicalIndex)
{
    QAbstractItemModel* m = model();
    if (!m || !sectionsClickable() || !ShowsBox(logicalIndex) || !IsBoxActive(logicalIndex))
        return;
    if (m_blBoxOnly && !m_boxRect.contains(m_lastPress))
        return;
    const bool old = m->headerData(logicalIndex, orientation(), HEADER_ROLE_BOX_CHECKED).toBool();
    const bool tracking = SetTrackDataChanges(false);
    const int role = m->headerData(logicalIndex, orientation(), HEADER_ROLE_CHECK_ROLE).toInt();
    const QModelIndexList cells = CollectCheckRows(logicalIndex, false);
    if (m_blQuietWrites) {
        WriteQuietly(cells, !old, role);
    } else {
        for (const QModelIndex& row : cells)
            const_cast<QAbstractItemModel*>(row.model())->setData(row, !old, role);
    }
    emit SigToggled(logicalIndex);
    // The clicked box takes the new state whatever its rows say: of that column only
    // whether it stays enabled is worked out.
    m_nToggledColumn = logicalIndex;
    SetTrackDataChanges(tracking);
    m_nToggledColumn = -1;
    m->setHeaderData(logicalIndex, orientation(), !old, HEADER_ROLE_BOX_CHECKED);
}

void UlvoCheckBoxHeaderView::WriteQuietly(const QModelIndexList& cells, bool value, int role)
{
    // The written rows of each model, parent and column, reported as the runs they span.
    struct Span
    {
        QAbstractItemModel* model;
        QPersistentModelIndex parent;
        int column;
        int first;
        int last;
    };
    std::vector<Span> spans;
    QAbstractItemModel* quiet = nullptr;
    std::unique_ptr<QSignalBlocker> blocker;
    for (const QModelIndex& cell : cells) {
        auto* target = const_cast<QAbstractItemModel*>(cell.model());
        if (!target)
            continue;
        if (target != quiet) {
            blocker.reset();
            blocker = std::make_unique<QSignalBlocker>(target);
            quiet = target;
        }
        const QModelIndex parent = cell.parent();
        target->setData(cell, value, role);
        auto span = std::find_if(spans.begin(), spans.end(), [&](const Span& s) {
            return s.model == target && s.column == cell.column() && s.parent == parent;
        });
        if (span == spans.end())
            spans.push_back({target, parent, cell.column(), cell.row(), cell.row()});
        else {
            span->first = qMin(span->first, cell.row());
            span->last = qMax(span->last, cell.row());
        }
    }
    blocker.reset();
    // A model reports a display text as both its display and its edit role.
    const QVector<int> roles = role == Qt::DisplayRole || role == Qt::EditRole
                                   ? QVector<int>{Qt::DisplayRole, Qt::EditRole}
                                   : QVector<int>{role};
    for (const Span& span : spans) {
        const QModelIndex parent = span.parent;
        emit span.model->dataChanged(span.model->index(span.first, span.column, parent),
                                     span.model->index(span.last, span.column, parent), roles);
    }
}

void UlvoCheckBoxHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    m_boxRows.clear();
    m_removing.clear();
    if (newModel) {
        if (m_blTracking)
            connect(newModel, &QAbstractItemModel::dataChanged, this, &UlvoCheckBoxHeaderView::SlotUpdateCheckStat,
                    Qt::QueuedConnection);
        // A cell that changes makes what its column's rows said unknown at once, though the box
        // follows it only when the queued update comes.
        connect(newModel, &QAbstractItemModel::dataChanged, this, &UlvoCheckBoxHeaderView::ForgetBoxRows);
        connect(newModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &UlvoCheckBoxHeaderView::WeighRemovedRows);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &UlvoCheckBoxHeaderView::UpdateAfterRemoval);
        connect(newModel, &QAbstractItemModel::rowsInserted, this,
                &UlvoCheckBoxHeaderView::SlotUpdateCheckStatOnRowsInserted);
        // A model filled in one reset brings its rows without an insertion.
        connect(newModel, &QAbstractItemModel::modelReset, this, [this] {
            m_boxRows.clear();
            SlotUpdateCheckStatOnRowChange(QModelIndex(), 0, 0);
        });
    }
    QHeaderView::setModel(newModel);
}

bool UlvoCheckBoxHeaderView::IsSectionSortable(int logicalIndex) const
{
    if (ShowsBox(logicalIndex) && (m_boxRect.contains(m_lastPress) || !m_blBoxOnly))
        return false;
    return UlvoHeaderView::IsSectionSortable(logicalIndex);
}

int UlvoCheckBoxHeaderView::SectionTitleWidth(int logicalIndex) const
{
    const QMargins margins = m_customMargins.value(logicalIndex);
    const int plain = UlvoHeaderView::SectionTitleWidth(logicalIndex) + margins.left() + margins.right();
    if (!ShowsBox(logicalIndex))
        return plain;
    // As paintSection lays it out: 4 and 6 px in, the 22 px box and 8 px before the title. A
    // box column keeps this room in preview too, where only the title shows, so a change of
    // mode leaves the columns as they are.
    const QString title = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // The title is elided once its width with fractions is past the room, so the room is
    // that width rounded up.
    const QFontMetricsF metrics(font());
    const int titleWidth =
        title.isEmpty() ? 0 : qCeil(qMax(metrics.horizontalAdvance(title), metrics.boundingRect(title).width())) + 8;
    return qMax(plain, margins.left() + margins.right() + 4 + 6 + 22 + titleWidth);
}

void UlvoCheckBoxHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect reduced = rect;
    if (m_customMargins.contains(logicalIndex))
        reduced = reduced.marginsRemoved(m_customMargins.value(logicalIndex));
    if (!ShowsBox(logicalIndex) || m_blPreview) {
        UlvoHeaderView::paintSection(painter, reduced, logicalIndex);
        return;
    }
    painter->save();
    painter->setPen(GetLinePen());
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (logicalIndex != 0)
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->restore();

    QRect box = reduced.adjusted(4, 0, -6, 0);
    const QString full = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QString title = painter->fontMetrics().elidedText(full, Qt::ElideRight, box.width() - 22 - 8);
    const bool checked = model()->headerData(logicalIndex, orientation(), HEADER_ROLE_BOX_CHECKED).toBool();
    const bool active = IsBoxActive(logicalIndex);
    const QString image =
        QStringLiteral(":/gui/images/%x/CheckBox/checkbox_%1_%2.png")
            .arg(QLatin1String(checked ? "chk" : "unchk"), QLatin1String(active ? "normal" : "disabled"));
    QSize group(22, 22);
    if (!title.isEmpty())
        group.rwidth() += painter->fontMetrics().boundingRect(title).width() + 8;
    m_boxRect = QRect(CenterSizeInRect(box, group).topLeft(), QSize(22, 22));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(m_boxRect, LoadGridImage(image));
    if (!active)
        painter->setPen(GridColor::SubText);
    painter->drawText(QRect(m_boxRect.left() + 30, box.top(), box.right() - m_boxRect.left() - 30 + 1, box.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->restore();
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex && reduced.width() > 16) {
        QRect arrow = reduced;
        arrow.setLeft(arrow.left() + 30);
        DrawSortIndicator(painter, arrow, logicalIndex);
    }
}

void UlvoCheckBoxHeaderView::mousePressEvent(QMouseEvent* event)
{
    UlvoHeaderView::mousePressEvent(event);
    m_lastPress = event->pos();
}

void UlvoCheckBoxHeaderView::enterEvent(QEvent* event)
{
    UlvoHeaderView::enterEvent(event);
    if (parentWidget())
        parentWidget()->unsetCursor();
}

void UlvoCheckBoxHeaderView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setSectionsClickable(!m_blPreview && isEnabled());
    QHeaderView::changeEvent(event);
}
