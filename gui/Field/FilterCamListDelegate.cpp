/*
 * Draws a list row's two columns and lets a check box helper see each editor event before the base
 * delegate; SlotSetEnabled passes the enabled state on to that helper.
 */
#include "gui/Field/FilterCamListDelegate.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableView>

FilterCamListDelegate::FilterCamListDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBoxHelper(new UlvoCheckBoxDelegateHelper)
{
    m_pCheckBoxHelper->setParent(this);
}

void FilterCamListDelegate::SlotSetEnabled(bool blEnable)
{
    m_blDisabled = !blEnable;
    m_pCheckBoxHelper->SetDisabled(m_blDisabled);
}

bool FilterCamListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    // The helper's answer is not used: the base class gets the event in either case and its result
    // is returned.
    m_pCheckBoxHelper->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void FilterCamListDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (index.column() == 0) {
        m_pCheckBoxHelper->Paint(painter, rect.translated(2, 0), index);
    } else if (index.column() == 1) {
        QRect textRect = rect;
        // setLeft keeps the right edge, so the width used for eliding shrinks with it: a cell at
        // 30, 150 wide, leaves 142 for the name.
        textRect.setLeft(rect.left() + 8);
        const QString text =
            painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}
