/*
 * Paints the cells of the notification settings grids and turns mouse events on them into signals.
 * Painting a group row records where its information icon lies and which note belongs to it;
 * helpEvent and editorEvent later read these records, so they know only rows that have been
 * painted. Tick cells are left to the check box helper for both drawing and input. Anything else
 * goes on to the base delegate.
 */
#include "main/app/Notification/Grid/NotifySettingsDelegate.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
const char* const kGroupNoteIcon = ":/gui/images/%x/MsgWidget/icon_information.png";
constexpr int kNameInset = 8;
constexpr int kGroupIconGap = 6;
} // namespace

bool IsNotifyTickCell(const QModelIndex& index)
{
    return index.isValid() && index.data(ROLE_TICK_CELL).toBool();
}

NotifySettingsDelegate::NotifySettingsDelegate(QTableView* view, QObject* parent, bool blGroupIcons)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper), m_blGroupIcons(blGroupIcons)
{
    // Ties the helper's lifetime to the delegate, which has no destructor for it.
    m_pCheckBox->setParent(this);
    // Lets SigCursorStyle carry its argument through queued connections.
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
}

void NotifySettingsDelegate::DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    UlvoGridDelegate::DrawGroupRow(painter, option, index);
    const int row = index.row();
    const QString note = index.data(Qt::WhatsThisRole).toString();
    if (!m_blGroupIcons || note.isEmpty()) {
        // Rows are known by number only, and a number can come to stand for another row.
        // Forgetting the old entry keeps a tool tip from showing where no icon is drawn any more.
        m_groupIconRects.remove(row);
        m_groupNotes.remove(row);
        return;
    }
    const QPixmap icon = LoadGridImage(QString::fromLatin1(kGroupNoteIcon));
    // If the image cannot be loaded, a 16 by 16 area is still recorded, so the note can be reached
    // by tool tip.
    const QSize size = icon.isNull() ? QSize(16, 16) : GridImageSize(icon);
    const int left = option.rect.left() + GroupTitleWidth(painter, option, index) + kGroupIconGap;
    // Centres the icon in the row: in a row 28 high, an icon 16 high starts 6 below the top.
    const QRect iconRect(QPoint(left, option.rect.top() + (option.rect.height() - size.height()) / 2), size);
    if (!icon.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(iconRect, icon);
        painter->restore();
    }
    m_groupIconRects[row] = iconRect;
    m_groupNotes[row] = note;
}

void NotifySettingsDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || !index.isValid())
        return;
    if (IsNotifyTickCell(index)) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    painter->save();
    const QVariant percent = index.data(ROLE_PERCENT);
    // Tests that the role is present, not its value, so a percent of 0 is still drawn as "0%".
    if (percent.isValid()) {
        QFont font = painter->font();
        font.setUnderline(true);
        painter->setFont(font);
        painter->setPen(QColor(0x00, 0x7A, 0xC2));
        painter->drawText(rect, Qt::AlignCenter, QString::number(percent.toInt()) + QLatin1Char('%'));
    } else {
        painter->setPen(GridColor::Text);
        const QRect area = rect.adjusted(kNameInset, 0, 0, 0);
        painter->drawText(
            area, Qt::AlignLeft | Qt::AlignVCenter,
            painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
    }
    // Undoes the underline and the pen, which would otherwise carry over to cells painted next.
    painter->restore();
}

bool NotifySettingsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    // Whether a row is a group row is read from its first column, whichever column was hit. Group
    // rows skip this block and are handled by the base call below.
    if (model && index.isValid() && !IsGroupRow(index.sibling(index.row(), 0))) {
        if (IsNotifyTickCell(index))
            m_pCheckBox->EditorEvent(event, model, option, index);
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (mouse && mouse->button() == Qt::LeftButton) {
            const bool onPercent = index.data(ROLE_PERCENT).isValid();
            if (event->type() == QEvent::MouseButtonDblClick) {
                emit SigItemDbClicked(index);
            } else if (event->type() == QEvent::MouseButtonPress) {
                // Remembers where the press began, with -1 for a press outside percent cells.
                m_nPressedPercentRow = onPercent ? index.row() : -1;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                // Counts as a click only if press and release hit a percent cell in the same row:
                // pressing in row 3 and releasing in row 5 sends nothing. The release that ends a
                // double click finds -1 and sends no second click.
                if (onPercent && m_nPressedPercentRow == index.row())
                    emit SigPercentItemClicked(index);
                m_nPressedPercentRow = -1;
            }
        }
    }
    const bool handled = UlvoGridDelegate::editorEvent(event, model, option, index);
    if (event->type() == QEvent::MouseMove && index.isValid()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A row without a recorded icon yields an empty rectangle, which contains no point.
        const bool overIcon = m_groupIconRects.value(index.row()).contains(mouse->pos());
        const bool pointing =
            overIcon || IsGroupRow(index.sibling(index.row(), 0)) || index.data(ROLE_PERCENT).isValid();
        emit SigCursorStyle(pointing ? CURSOR_POINTING_HAND : CURSOR_ARROW);
    }
    return handled;
}

bool NotifySettingsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QRect iconRect = m_groupIconRects.value(index.row());
        if (iconRect.contains(event->pos())) {
            // Passing the icon's rectangle makes the tip vanish once the mouse leaves it.
            QToolTip::showText(event->globalPos(), m_groupNotes.value(index.row()), view, iconRect);
            return true;
        }
    }
    return UlvoGridDelegate::helpEvent(event, view, option, index);
}

void NotifySettingsDelegate::SlotToggleEdit(bool blEdit)
{
    m_pCheckBox->SetPreviewMode(!blEdit);
}
