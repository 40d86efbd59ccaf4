/*
 * Answers what can be pressed, at which point and under which name, without pressing anything.
 * ShownAt is the base of the visibility tests: Shown asks it about a widget's middle, and
 * DropTargets filters a window's children through Shown. For cells, CheckValue settles whether
 * there is a box and what it holds, and HasCheck builds on that. The functions share no state and
 * read the live widgets, so an answer holds only until the layout or the model changes.
 */
#include "ControlWalkParts.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/UlvoMsgWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace ControlWalkParts {

QString PlainText(const QString& text)
{
    // Converted only when it looks like markup: "<b>Save</b>" becomes "Save", while plain text
    // comes back unchanged.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString BoxText(UlvoMsgWidget* box)
{
    // Line breaks and runs of spaces become single spaces, so the text fits on one log line and
    // makes a steady key for the answers.
    return PlainText(box->GetTextLabel()->text()).simplified();
}

bool Shown(QWidget* widget)
{
    return ShownAt(widget, widget->rect().center());
}

// True only if a click at this point would land on the widget or on something inside it, so a
// widget covered by another one fails.
bool ShownAt(QWidget* widget, const QPoint& point)
{
    if (!widget->isVisible() || !widget->isEnabled() || widget->rect().isEmpty() || !widget->rect().contains(point))
        return false;
    QWidget* top = widget->window();
    const QPoint at = top->mapFromGlobal(widget->mapToGlobal(point));
    QWidget* hit = top->childAt(at);
    // childAt returns null where the window has no child. That point belongs to the window itself,
    // unless it lies outside.
    if (!hit && top->rect().contains(at))
        hit = top;
    return hit == widget || widget->isAncestorOf(hit);
}

QList<QPushButton*> BoxButtons(UlvoMsgWidget* box)
{
    QList<QPushButton*> buttons;
    // The order of the ids is kept, as AnswerBox chooses by position and takes the last button to
    // refuse.
    for (int id : UlvoMsgWidget::ButtonSetIds(box->GetButtonSet()))
        if (QPushButton* button = box->GetButton(id); button && button->isVisible() && button->isEnabled())
            buttons << button;
    return buttons;
}

QPoint ButtonPoint(QAbstractButton* button)
{
    // The middle of a wide check box can lie beyond its label, where a click does nothing, so the
    // indicator is aimed at. If the style gives no usable rectangle, the middle has to do.
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement element =
            qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        const QRect indicator = button->style()->subElementRect(element, &option, button);
        if (indicator.isValid() && button->rect().contains(indicator.center()))
            return indicator.center();
    }
    return button->rect().center();
}

QRect CheckRect(QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    // The style places an indicator only for an item said to have one, and the text beside it can
    // shift it. The result is in viewport coordinates, like visualRect.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    if (!index.data(Qt::DisplayRole).toString().isEmpty())
        option.features |= QStyleOptionViewItem::HasDisplay;
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}

namespace {
bool IsGridCheckColumn(const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    return model && !index.parent().isValid() &&
           model->headerData(index.column(), Qt::Horizontal, HEADER_ROLE_COLUMN_KIND).toInt() == COLUMN_KIND_MARK;
}
} // namespace

// Returns a Qt::CheckState, or -1 for a cell without a check value. The model's own check state
// goes first; a grid's mark column is asked only when there is none.
int CheckValue(const QModelIndex& index)
{
    const QVariant state = index.data(Qt::CheckStateRole);
    if (state.isValid())
        return state.toInt();
    if (IsGridCheckColumn(index)) {
        const int role = GridCheckRole(index.model(), index.column());
        // A role of 0 means that the grid names none, and the displayed value is read as true or
        // false.
        return index.data(role ? role : int(Qt::DisplayRole)).toBool() ? int(Qt::Checked) : int(Qt::Unchecked);
    }
    return -1;
}

bool HasCheck(const QModelIndex& index)
{
    // Unchecked is 0, hence the test for 0 or more. A cell that is merely flagged as checkable
    // counts too, even where CheckValue gives -1.
    return (index.flags() & Qt::ItemIsUserCheckable) || CheckValue(index) >= 0;
}

QList<QWidget*> DropTargets(QWidget* window)
{
    QList<QWidget*> targets;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->acceptDrops() && Shown(widget))
            targets << widget;
    return targets;
}

QString RowPath(const QModelIndex& index)
{
    QStringList rows;
    // Climbs from the cell to the top, so each step goes in front: row 0 under row 2 gives
    // "r2/r0". Columns are not recorded, and an invalid index gives an empty path.
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        rows.prepend(QStringLiteral("r%1").arg(at.row()));
    return rows.join(QLatin1Char('/'));
}

} // namespace ControlWalkParts
