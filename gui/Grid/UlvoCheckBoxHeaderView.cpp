#include "gui/Grid/UlvoCheckBoxHeaderView.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QAbstractProxyModel>
#include <QMouseEvent>
#include <QPainter>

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
    for (int row = 0; row < count; ++row) {
        const bool group = IsGroupRow(view->index(row, 0));
        // The items a collapsed group hides take part as if they were shown.
        if (groups && group) {
            for (const QModelIndex& item : groups->CollapsedGroupItems(row, column))
                if (!visit(item))
                    return false;
        }
        if (!group) {
            const QModelIndex cell = view->index(row, column);
            if (!visit(proxy ? proxy->mapToSource(cell) : cell))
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
        bool anyEnabled = false;
        bool enabledChecked = true;
        bool allChecked = true;
        VisitCheckRows(column, [&](const QModelIndex& row) {
            const bool checked = row.data(role).toBool();
            if (row.data(ROLE_CHECK_DISABLED).toBool()) {
                allChecked = allChecked && checked;
                return true;
            }
            anyEnabled = true;
            enabledChecked = enabledChecked && checked;
            return checked;
        });
        const bool enabled = anyEnabled;
        const bool checked = anyEnabled ? enabledChecked : allChecked;
        if (m->headerData(column, orientation(), HEADER_ROLE_BOX_CHECKED) != QVariant(checked))
            m->setHeaderData(column, orientation(), checked, HEADER_ROLE_BOX_CHECKED);
        if (m->headerData(column, orientation(), HEADER_ROLE_BOX_ENABLED) != QVariant(enabled))
            m->setHeaderData(column, orientation(), enabled, HEADER_ROLE_BOX_ENABLED);
    }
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

bool UlvoCheckBoxHeaderView::SetTrackDataChanges(bool on)
{
    const bool previous = m_blTracking;
    if (on == previous)
        return previous;
    m_blTracking = on;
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
    for (const QModelIndex& row : CollectCheckRows(logicalIndex, false))
        const_cast<QAbstractItemModel*>(row.model())->setData(row, !old, role);
    emit SigToggled(logicalIndex);
    SetTrackDataChanges(tracking);
    m->setHeaderData(logicalIndex, orientation(), !old, HEADER_ROLE_BOX_CHECKED);
}

void UlvoCheckBoxHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    if (newModel) {
        if (m_blTracking)
            connect(newModel, &QAbstractItemModel::dataChanged, this, &UlvoCheckBoxHeaderView::SlotUpdateCheckStat,
                    Qt::QueuedConnection);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this,
                &UlvoCheckBoxHeaderView::SlotUpdateCheckStatOnRowChange);
        connect(newModel, &QAbstractItemModel::rowsInserted, this,
                &UlvoCheckBoxHeaderView::SlotUpdateCheckStatOnRowChange);
        // A model filled in one reset brings its rows without an insertion.
        connect(newModel, &QAbstractItemModel::modelReset, this,
                [this] { SlotUpdateCheckStatOnRowChange(QModelIndex(), 0, 0); });
    }
    QHeaderView::setModel(newModel);
}

bool UlvoCheckBoxHeaderView::IsSectionSortable(int logicalIndex) const
{
    if (ShowsBox(logicalIndex) && (m_boxRect.contains(m_lastPress) || !m_blBoxOnly))
        return false;
    return UlvoHeaderView::IsSectionSortable(logicalIndex);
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
    const QString image = QStringLiteral(":/gui/images/%x/CheckBox/checkbox_%1_%2.png")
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
