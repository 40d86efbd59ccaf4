/*
 * Draws grid check boxes and turns mouse events into writes to the model. The column's header data
 * names the role that holds the tick, so painting and toggling use the same value. EditorEvent
 * remembers the pressed cell until the release. It also keeps the mouse position, from which Paint
 * tells a hovered box, and the hovered row, whose boxes are refreshed once the mouse is no longer
 * over them.
 */
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {
const QSize kBoxSize(22, 22);

QString ImagePath(int state, bool checked, bool partial)
{
    // state: 0 normal, 1 hovered, 2 disabled, 3 preview
    const char* value = checked ? (partial ? "tick" : "chk") : "unchk";
    // Preview has to return here, as names below has entries for states 0 to 2 only. An unchecked
    // box gives preview_untick_normal.png here, while a checked, partial one in state 1 gives
    // checkbox_tick_hover.png further down.
    if (state == 3) {
        const char* preview = checked ? (partial ? "tick" : "chk") : "untick";
        return QStringLiteral(":/gui/images/%x/CheckBox/preview_%1_normal.png").arg(QLatin1String(preview));
    }
    static const char* const names[] = {"normal", "hover", "disabled"};
    return QStringLiteral(":/gui/images/%x/CheckBox/checkbox_%1_%2.png")
        .arg(QLatin1String(value), QLatin1String(names[state]));
}
} // namespace

// Without a model or a stored role the result is 0, which is also the value of Qt::DisplayRole.
int GridCheckRole(const QAbstractItemModel* model, int column)
{
    return model ? model->headerData(column, Qt::Horizontal, HEADER_ROLE_CHECK_ROLE).toInt() : 0;
}

UlvoCheckBoxDelegateHelper::UlvoCheckBoxDelegateHelper() : QObject(nullptr) {}

bool UlvoCheckBoxDelegateHelper::IsCheckBoxColumn(const QAbstractItemModel* model, int column) const
{
    return model && model->headerData(column, Qt::Horizontal, HEADER_ROLE_COLUMN_KIND).toInt() == COLUMN_KIND_MARK;
}

void UlvoCheckBoxDelegateHelper::Paint(QPainter* painter, const QRect& rect, const QModelIndex& index)
{
    if (!painter)
        return;
    const bool checked = index.data(GridCheckRole(index.model(), index.column())).toBool();
    const bool partial = checked && index.data(ROLE_PARTIAL_CHECK).toBool();
    // The first match wins, preview before disabled before hover, so a disabled box does not light
    // up under the mouse.
    int state = 0;
    if (m_blPreview)
        state = 3;
    else if (m_blDisabled || index.data(ROLE_CHECK_DISABLED).toBool())
        state = 2;
    else if (CenterSizeInRect(rect, kBoxSize).contains(m_lastPos))
        state = 1;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    DrawGridImageCentred(painter, rect, LoadGridImage(ImagePath(state, checked, partial)));
    painter->restore();
}

bool UlvoCheckBoxDelegateHelper::EditorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (m_blPreview || m_blDisabled || !model || !index.isValid())
        return false;
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || IsGroupRow(index.sibling(index.row(), 0)))
        return false;
    const int row = index.row();
    const int column = index.column();
    // A mouse move carries Qt::NoButton, so it skips the click handling and goes straight to the
    // hover update below.
    if (mouse->button() == Qt::LeftButton) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_nPressedRow = row;
            m_nPressedColumn = column;
            break;
        case QEvent::MouseButtonRelease:
            if (row == m_nPressedRow && column == m_nPressedColumn && IsCheckBoxColumn(model, column))
                Toggle(model, index);
            m_nPressedRow = -1;
            m_nPressedColumn = -1;
            break;
        // Qt sends press, release, double click, release. In a box column the cell recorded here
        // lets the second release toggle again, so an unchecked box is checked and then unchecked.
        case QEvent::MouseButtonDblClick: {
            m_nPressedRow = row;
            m_nPressedColumn = column;
            // A double click elsewhere in the row works the row's first box.
            const QModelIndex first = index.sibling(row, 0);
            if (!IsCheckBoxColumn(model, column) && IsCheckBoxColumn(model, 0) &&
                !first.data(ROLE_CHECK_DISABLED).toBool()) {
                // This path writes to the model directly and does not emit SigToggled, unlike
                // Toggle.
                const int role = GridCheckRole(model, 0);
                model->setData(first, !first.data(role).toBool(), role);
            }
            break;
        }
        default:
            break;
        }
    }
    m_lastPos = mouse->pos();
    if (IsCheckBoxColumn(model, column) && CenterSizeInRect(option.rect, kBoxSize).contains(m_lastPos)) {
        if (row != m_nHoverRow) {
            // The old row goes first, because RefreshHoverRow works on m_nHoverRow and resets it
            // to -1. Moving from row 2 to row 3 refreshes the boxes of row 2, then the cell in row
            // 3.
            RefreshHoverRow(model);
            m_nHoverRow = row;
            RefreshGridCell(model, index);
        }
    } else {
        RefreshHoverRow(model);
    }
    return false;
}

void UlvoCheckBoxDelegateHelper::Toggle(QAbstractItemModel* model, const QModelIndex& index)
{
    if (index.data(ROLE_CHECK_DISABLED).toBool())
        return;
    const int role = GridCheckRole(model, index.column());
    model->setData(index, !index.data(role).toBool(), role);
    // Emitted after the write, whether or not setData accepted the value.
    emit SigToggled(index);
}

void UlvoCheckBoxDelegateHelper::RefreshHoverRow(QAbstractItemModel* model)
{
    // Rows may have been removed since the hover was recorded, so a number past the end is only
    // forgotten.
    if (m_nHoverRow >= 0 && m_nHoverRow < model->rowCount()) {
        for (int column = 0; column < model->columnCount(); ++column)
            if (IsCheckBoxColumn(model, column))
                RefreshGridCell(model, model->index(m_nHoverRow, column));
    }
    m_nHoverRow = -1;
}
