#include "gui/Grid/Element/ListViewItem.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <cmath>

ListViewItem::ListViewItem(ItemViewElement* parent, ItemViewElement* row) : ItemViewElement(parent), m_pRow(row)
{
    if (!row)
        return;
    row->SetParentElement(this);
    m_pExpandButton = qobject_cast<ListViewItemExpandButton*>(row);
    if (!m_pExpandButton)
        m_pExpandButton = row->findChild<ListViewItemExpandButton*>();
}

void ListViewItem::SetExpandArea(ItemViewElement* area)
{
    m_pExpandArea = area;
    if (area)
        area->SetParentElement(this);
}

bool ListViewItem::IsOpen(const QModelIndex& index) const
{
    return m_pExpandButton && m_pExpandButton->IsExpanded(index);
}

int ListViewItem::GetHeight(const QModelIndex& index, int width)
{
    int height = m_pRow ? m_pRow->GetHeight(index, width) : 0;
    if (m_pExpandArea && IsOpen(index))
        height += m_pExpandArea->GetHeight(index, width);
    return height;
}

void ListViewItem::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                         const QModelIndex& index)
{
    const int h = m_pRow ? m_pRow->GetHeight(index, rect.width()) : 0;
    if (m_pRow)
        m_pRow->Paint(painter, option, QRect(rect.left(), rect.top(), rect.width(), h), index);
    if (m_pExpandArea && IsOpen(index))
        m_pExpandArea->Paint(painter, option, rect.adjusted(0, h, 0, 0), index);
}

void ListViewItem::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    const int h = m_pRow ? m_pRow->GetHeight(index, size.width()) : 0;
    if (pos.y() < h) {
        if (m_pRow)
            m_pRow->MouseEvent(event, QSize(size.width(), h), pos, index);
    } else if (m_pExpandArea && IsOpen(index)) {
        m_pExpandArea->MouseEvent(event, QSize(size.width(), size.height() - h), pos - QPoint(0, h), index);
    }
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ListViewItem::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    const int h = m_pRow ? m_pRow->GetHeight(index, size.width()) : 0;
    if (pos.y() < h) {
        if (m_pRow)
            m_pRow->HelpEvent(event, QSize(size.width(), h), pos, index);
    } else if (m_pExpandArea && IsOpen(index)) {
        m_pExpandArea->HelpEvent(event, QSize(size.width(), size.height() - h), pos - QPoint(0, h), index);
    }
}

ListViewItemIcon::ListViewItemIcon(ItemViewElement* parent) : ItemViewElement(parent) {}

int ListViewItemIcon::GetHeight(const QModelIndex&, int)
{
    return 0;
}

void ListViewItemIcon::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect,
                             const QModelIndex& index)
{
    const QPixmap pixmap = m_pixmapGetter ? m_pixmapGetter(index) : QPixmap();
    if (pixmap.isNull())
        return;
    const QColor fill = m_fillColorGetter ? m_fillColorGetter(index) : QColor();
    const QColor border = m_borderColorGetter ? m_borderColorGetter(index) : QColor();
    QRect box = rect;
    if (m_iconSize.isValid())
        box = CenterSizeInRect(rect, rect.size().boundedTo(m_iconSize));
    const QSize fitted = pixmap.size().scaled(box.size(), Qt::KeepAspectRatio);
    const QRect target = CenterSizeInRect(box, fitted);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (fill.isValid())
        painter->fillRect(target, fill);
    painter->drawPixmap(target, pixmap);
    if (border.isValid()) {
        painter->setPen(border);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(target.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

ListViewItemBackground::ListViewItemBackground(ItemViewElement* parent) : ItemViewElement(parent) {}

int ListViewItemBackground::GetHeight(const QModelIndex&, int)
{
    return 0;
}

void ListViewItemBackground::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                   const QModelIndex&)
{
    const QColor fill = (option.state & QStyle::State_Selected)    ? GridColor::Selected
                        : (option.state & QStyle::State_MouseOver) ? GridColor::Hover
                                                                   : GridColor::Card;
    painter->save();
    painter->fillRect(rect, fill);
    painter->setPen(QPen(GridColor::RowLine, 1));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

ListViewTitle::ListViewTitle(ItemViewElement* parent, TextGetter titleGetter, TextGetter suffixGetter, int lineHeight)
    : ItemViewText(parent, std::move(titleGetter), lineHeight, Qt::AlignLeft | Qt::AlignVCenter),
      m_suffixGetter(std::move(suffixGetter))
{
}

QList<TextPiece> ListViewTitle::Pieces(const QModelIndex& index, const QRect& rect) const
{
    QList<TextPiece> pieces;
    const TextElementPtr title = GetText(index);
    if (!title)
        return pieces;
    const TextElementPtr suffix = m_suffixGetter ? m_suffixGetter(index) : TextElementPtr();
    const int lineHeight = GetLineHeight();
    const int limit = qRound(rect.width() * m_dWidthRatio);
    if (!suffix || suffix->GetText().isEmpty()) {
        pieces.append({QRect(rect.topLeft(), QSize(limit, lineHeight)), title});
        return pieces;
    }
    const int titleWidth = title->Width();
    const int w = qMin(titleWidth, limit);
    int x = w + 1;
    if (titleWidth > limit) {
        const QFontMetricsF metrics(title->Font());
        x = int(std::ceil(metrics.horizontalAdvance(metrics.elidedText(title->GetText(), Qt::ElideRight, w)))) + 1;
    }
    pieces.append({QRect(rect.topLeft(), QSize(w, lineHeight)), title});
    const TextElementPtr separator =
        TextElementPtr::create(QStringLiteral(" - "), 12, QColor(0x36, 0x43, 0x4D), 50, false);
    QPoint pos(x, 0);
    pieces.append(TextElement::LayoutRuns({separator, suffix}, rect, lineHeight, &pos));
    return pieces;
}

int ListViewTitle::GetHeight(const QModelIndex& index, int width)
{
    const QList<TextPiece> pieces = Pieces(index, QRect(0, 0, width, 2147483647));
    return pieces.isEmpty() ? 0 : pieces.last().rect.bottom() + 1 - pieces.first().rect.top();
}

void ListViewTitle::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect, const QModelIndex& index)
{
    for (const TextPiece& piece : Pieces(index, rect))
        piece.element->Paint(painter, piece.rect, Qt::AlignLeft | Qt::AlignVCenter);
}

void ListViewTitle::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    const QList<TextPiece> pieces = Pieces(index, QRect(QPoint(0, 0), size));
    if (event && !pieces.isEmpty() && pieces.first().rect.contains(pos))
        QToolTip::showText(event->globalPos(), pieces.first().element->GetText());
}

ListViewItemExpandButton::ListViewItemExpandButton(ItemViewElement* parent, KeyGetter keyGetter)
    : ItemViewImageButton(parent, QSize(36, 48), QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png"),
                          {}),
      m_keyGetter(std::move(keyGetter))
{
}

bool ListViewItemExpandButton::IsExpanded(const QModelIndex& index) const
{
    return m_keyGetter && m_expandedKeys.contains(m_keyGetter(index));
}

void ListViewItemExpandButton::OnClicked(const QModelIndex& index)
{
    const QString key = m_keyGetter ? m_keyGetter(index) : QString();
    const bool expand = !m_expandedKeys.contains(key);
    if (expand)
        m_expandedKeys.insert(key);
    else
        m_expandedKeys.remove(key);
    emit SigExpand(expand, index);
    NotifyRoot(NOTIFY_RELAYOUT, index);
}

QPixmap ListViewItemExpandButton::GetPixmap(const QModelIndex& index) const
{
    const QString direction = IsExpanded(index) ? QStringLiteral("up") : QStringLiteral("down");
    return LoadScaledPixmap(m_strPathPattern.arg(direction, GetStateName(GetState(index))), QSize());
}

void ListViewItemExpandButton::RemoveStaleKeys()
{
    if (!m_pModel || !m_keyGetter)
        return;
    QSet<QString> present;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        present.insert(m_keyGetter(m_pModel->index(row, 0)));
    m_expandedKeys.intersect(present);
}

ListItemPlayButton::ListItemPlayButton(ItemViewElement* parent)
    : ItemViewImageButton(parent, QSize(), QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_%1.png"),
                          {})
{
}

void ListItemPlayButton::OnClicked(const QModelIndex& index)
{
    emit SigPlay(index);
}

ListPlayButtonDecorator::ListPlayButtonDecorator(ItemViewElement* parent, ItemViewElement* element, PlayRect playRect)
    : ItemViewElementDecorator(parent, element), m_playRect(std::move(playRect)),
      m_pPlayButton(new ListItemPlayButton(this))
{
}

void ListPlayButtonDecorator::SetPlayVisiblePredicate(ItemViewButton::VisiblePredicate predicate)
{
    m_pPlayButton->SetVisiblePredicate(std::move(predicate));
}

void ListPlayButtonDecorator::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QModelIndex& index)
{
    ItemViewElementDecorator::Paint(painter, option, rect, index);
    if ((option.state & QStyle::State_MouseOver) && m_playRect)
        m_pPlayButton->Paint(painter, option, m_playRect(index, rect.size()).translated(rect.topLeft()), index);
}

void ListPlayButtonDecorator::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                         const QModelIndex& index)
{
    if (m_playRect) {
        const QRect play = m_playRect(index, size);
        if (play.contains(pos))
            m_pPlayButton->MouseEvent(event, play.size(), pos - play.topLeft(), index);
    }
    ItemViewElementDecorator::MouseEvent(event, size, pos, index);
}

void ListItemPlaySignal::Attach(ItemViewElement* root)
{
    if (!root)
        return;
    QList<ListItemPlayButton*> buttons = root->findChildren<ListItemPlayButton*>();
    if (auto* self = qobject_cast<ListItemPlayButton*>(root))
        buttons.prepend(self);
    for (ListItemPlayButton* button : buttons)
        connect(button, &ListItemPlayButton::SigPlay, this, &ListItemPlaySignal::SigPlay);
}
