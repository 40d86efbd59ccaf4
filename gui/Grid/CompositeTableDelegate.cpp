/*
 * Gives single columns of a table their own editing, mouse, tool-tip and paint behaviour. The
 * column of the index in a view's call picks a handler from the list, and without one the base
 * delegates do the work. Where a handler returns a bool, false hands the call on to the default
 * code; its other calls replace that code. The line-edit handler also passes itself a value
 * through the model: painting stores the full text of a cut-off cell, and the tool tip reads it
 * back.
 */
#include "gui/Grid/CompositeTableDelegate.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>

namespace {
UlvoCancelIconPathProvider& CancelIconPath()
{
    static UlvoCancelIconPathProvider provider;
    return provider;
}

bool InError(const QModelIndex& index)
{
    return index.data(ROLE_INVALID_VALUE).toBool() || index.data(ROLE_DUPLICATE_VALUE).toBool();
}

// A table cell's rectangle in view coordinates (below a shown header) for a tool tip.
QRect TipRect(QTableView* table, QRect rect)
{
    // The cell counts from the top of the viewport, but showText takes a rectangle relative to the
    // table, whose header lies above the viewport: under a 30 pixel header a top of 60 becomes 90.
    if (!table->horizontalHeader()->isHidden())
        rect.translate(0, table->horizontalHeader()->height());
    return rect;
}
} // namespace

ULVO_REGISTER_HOOK("SetCancelIconPathProvider", [] { return bool(CancelIconPath()); });

// Must run before a DelegateHandlerDelete is built: that constructor loads its pixmaps once, so a
// provider set later changes nothing in existing handlers.
void SetCancelIconPathProvider(UlvoCancelIconPathProvider provider)
{
    CancelIconPath() = std::move(provider);
}

// A null editor is final: CompositeTableDelegate::createEditor returns it as it is, so a column
// whose handler keeps this default opens no editor.
QWidget* DelegateHandlerBase::CreateEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return nullptr;
}

// Deletion waits for the event loop, because the editor may still be inside its own key or focus
// event.
void DelegateHandlerBase::DestroyEditor(QWidget* editor, const QModelIndex&, QAbstractItemView*)
{
    if (editor)
        editor->deleteLater();
}

void DelegateHandlerBase::SetModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) {}

bool DelegateHandlerBase::SetEditorData(QWidget*, const QModelIndex&)
{
    return false;
}

bool DelegateHandlerBase::HelpEvent(QHelpEvent*, QAbstractItemView*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return false;
}

bool DelegateHandlerBase::EditorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return false;
}

void DelegateHandlerBase::Paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&, int, QAbstractItemView*) {}

bool DelegateHandlerBase::IsEditOnRelease() const
{
    return false;
}

// With no provider the pixmaps stay null; IconRect is then empty and contains no point, so the
// column reports no click.
DelegateHandlerDelete::DelegateHandlerDelete(QObject* parent) : DelegateHandlerBase(parent)
{
    for (int state = 0; state < 3; ++state)
        m_images[state] = CancelIconPath() ? LoadScaledPixmap(CancelIconPath()(state), QSize()) : QPixmap();
}

// Pixmaps are measured in device pixels, hence the division: 32 by 32 at ratio 2 takes 16 by 16,
// and in a cell at 0,0 of 40 by 30, with its centre at 19,14, starts at 12,7. Painting, clicks and
// tips share this rectangle and must stay in step.
QRect DelegateHandlerDelete::IconRect(const QRect& cell) const
{
    const qreal ratio = m_images[0].isNull() ? 1.0 : m_images[0].devicePixelRatioF();
    QRect rect(QPoint(0, 0), QSize(qRound(m_images[0].width() / ratio), qRound(m_images[0].height() / ratio)));
    rect.moveCenter(cell.center());
    return rect;
}

void DelegateHandlerDelete::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int,
                                  QAbstractItemView* view)
{
    const QRect icon = IconRect(option.rect);
    // Both tests are needed: moves over other columns do not reach this handler, so m_nHotRow can
    // outlast the pointer's stay, and State_MouseOver rules that out.
    const bool hot = (option.state & QStyle::State_MouseOver) && index.row() == m_nHotRow;
    painter->drawPixmap(icon.topLeft(), m_images[hot ? 2 : 0]);
    if (view && view->model()) {
        view->model()->setData(index, icon, ROLE_HYPERLINK_RECT);
        view->model()->setData(index, int(Qt::AlignHCenter), Qt::TextAlignmentRole);
    }
}

// m_nHotRow carries the state between events: a press on the icon in row 4 sets it to 4, and a
// release there finds 4, reports the cell and resets it to -1. False outside the icon lets the
// ordinary cell handling go on.
bool DelegateHandlerDelete::EditorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (!IconRect(option.rect).contains(mouse->pos())) {
        if (event->type() == QEvent::MouseMove)
            m_nHotRow = -1;
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        m_nHotRow = index.row();
        break;
    case QEvent::MouseButtonRelease:
        // The row is reset after the signal, so a directly connected slot still sees it in
        // GetHotRow(). The index is not read again here, as the slot may have removed the row.
        if (index.row() == m_nHotRow)
            emit SigDeleteClicked(index.row(), index.column());
        m_nHotRow = -1;
        break;
    default:
        break;
    }
    return true;
}

bool DelegateHandlerDelete::HelpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                      const QModelIndex&)
{
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    // The line-edit handler of another column may have left this property false on the same table.
    if (view)
        view->setProperty("Legal", true);
    const QRect icon = IconRect(option.rect);
    auto* table = qobject_cast<QTableView*>(view);
    // Off the icon the event still counts as handled, so the cell's own ToolTipRole text does not
    // appear.
    if (icon.contains(event->pos()) && table)
        QToolTip::showText(event->globalPos(), GetText(3390), table, TipRect(table, icon));
    else
        QToolTip::hideText();
    return true;
}

DelegateHandlerLineEdit::DelegateHandlerLineEdit(QObject* parent, int inputType)
    : DelegateHandlerBase(parent), m_nInputType(inputType)
{
}

QWidget* DelegateHandlerLineEdit::CreateEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index)
{
    auto* edit = new UlvoLineEdit(parent, m_nInputType, true, -1, true);
    edit->setText(index.data(ROLE_VALUE_TEXT).toString());
    if (InError(index))
        edit->SetLegalWithToolTip(false, index.data(Qt::ToolTipRole).toString(), false);
    return edit;
}

bool DelegateHandlerLineEdit::SetEditorData(QWidget* editor, const QModelIndex& index)
{
    auto* edit = qobject_cast<UlvoLineEdit*>(editor);
    if (!edit)
        return false;
    edit->setText(index.data(ROLE_VALUE_TEXT).toString());
    return true;
}

void DelegateHandlerLineEdit::SetModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index)
{
    auto* edit = qobject_cast<UlvoLineEdit*>(editor);
    if (!edit || !model)
        return;
    // The value is read back after writing, so the signal tells what the model stored: 12 edited
    // to 15 is reported, while an unchanged text or an edit the model refused is not.
    const QVariant old = index.data(ROLE_VALUE_TEXT);
    model->setData(index, edit->text(), ROLE_VALUE_TEXT);
    if (index.data(ROLE_VALUE_TEXT) != old)
        emit SigDataModified(index.row(), index.column());
}

bool DelegateHandlerLineEdit::IsEditOnRelease() const
{
    return true;
}

bool DelegateHandlerLineEdit::HelpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    auto* table = qobject_cast<QTableView*>(view);
    if (!table)
        return false;
    // A tip set on the cell wins over the full text that Paint stored for a cut-off value. If both
    // are empty, showText hides a visible tip.
    QString tip = index.data(Qt::ToolTipRole).toString();
    if (tip.isEmpty())
        tip = index.data(ROLE_FULL_TEXT).toString();
    table->setProperty("Legal", !InError(index));
    QToolTip::showText(event->globalPos(), tip, table, TipRect(table, option.rect));
    return true;
}

void DelegateHandlerLineEdit::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                    int hoveredRow, QAbstractItemView* view)
{
    painter->save();
    // A cell at 0,0 of 100 by 30 gives a frame at 2,0 of 96 by 28, and after both text steps 82 by
    // 23 remain for the text, at 11,2.
    const QRect frame = option.rect.adjusted(2, 0, -2, -2);
    QRect text = frame.adjusted(1, 2, -1, -1);
    QColor colour;
    // An error outranks hover and selection. Otherwise the colour stays invalid, which below means
    // no fill and no frame.
    if (InError(index))
        colour = QColor(0xFA, 0x4B, 0x4B);
    else if (index.row() == hoveredRow || (option.state & QStyle::State_Selected))
        colour = QColor(0xBF, 0xBF, 0xBF);
    if (colour.isValid()) {
        SetPainterPenColor(painter, colour);
        painter->fillRect(frame, QColor(0xE9, 0xEE, 0xF2));
        painter->drawLine(frame.topLeft(), frame.topRight());
        painter->drawLine(frame.topRight(), frame.bottomRight());
        painter->drawLine(frame.bottomLeft(), frame.bottomRight());
        painter->drawLine(frame.topLeft(), frame.bottomLeft());
    }
    text = text.adjusted(8, 0, -4, -2);
    const QString full = index.data(ROLE_VALUE_TEXT).toString();
    const QString shown = painter->fontMetrics().elidedText(full, Qt::ElideRight, text.width());
    // The pen is set anew, since the frame may have left its own colour in it.
    painter->setPen(QColor(0x57, 0x57, 0x57));
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const int horizontal = align.isValid() ? (align.toInt() & Qt::AlignHorizontal_Mask) : int(Qt::AlignHCenter);
    painter->drawText(text, horizontal | Qt::AlignVCenter, shown);
    // An uncut text stores an empty string, which clears the old entry once the column is wide
    // enough and so ends the full-text tip.
    if (view && view->model())
        view->model()->setData(index, shown != full ? full : QString(), ROLE_FULL_TEXT);
    painter->restore();
}

CompositeTableDelegate::CompositeTableDelegate(QObject* parent) : UlvoTableDelegate(parent) {}

// An invalid index has column -1 and gives null, like a column past the list. The list holds plain
// pointers, so a handler must be taken out through SetHandlers before it is deleted.
DelegateHandlerBase* CompositeTableDelegate::Handler(int column) const
{
    return column >= 0 && column < m_handlers.size() ? m_handlers.at(column) : nullptr;
}

QWidget* CompositeTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (DelegateHandlerBase* handler = Handler(index.column()))
        return handler->CreateEditor(parent, option, index);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CompositeTableDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (DelegateHandlerBase* handler = Handler(index.column()))
        handler->DestroyEditor(editor, index, GetTableView());
    else
        QAbstractItemDelegate::destroyEditor(editor, index);
}

void CompositeTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    DelegateHandlerBase* handler = Handler(index.column());
    if (!handler || !handler->SetEditorData(editor, index))
        QStyledItemDelegate::setEditorData(editor, index);
}

void CompositeTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A handler that keeps the empty default drops the edited text, as nothing else writes it.
    if (DelegateHandlerBase* handler = Handler(index.column()))
        handler->SetModelData(editor, model, index);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool CompositeTableDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& Option,
                                       const QModelIndex& Index)
{
    DelegateHandlerBase* handler = Handler(Index.column());
    if (handler && Index.isValid() && handler->HelpEvent(pEvent, pView, Option, Index))
        return true;
    return QAbstractItemDelegate::helpEvent(pEvent, pView, Option, Index);
}

bool CompositeTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    DelegateHandlerBase* handler = index.isValid() ? Handler(index.column()) : nullptr;
    if (handler && handler->EditorEvent(event, model, option, index))
        return true;
    // Reached only when the handler left the event alone. The call to edit() comes back through
    // createEditor with the same index.
    if (handler && event->type() == QEvent::MouseButtonRelease && handler->IsEditOnRelease() && GetTableView()) {
        GetTableView()->edit(index);
        return true;
    }
    return UlvoTableDelegate::editorEvent(event, model, option, index);
}

void CompositeTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    UlvoTableDelegate::paint(painter, option, index);
    if (DelegateHandlerBase* handler = Handler(index.column()))
        handler->Paint(painter, option, index, GetHoverRow(), GetTableView());
}
