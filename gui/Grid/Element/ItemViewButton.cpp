/*
 * Turns mouse events into hover, press and click for buttons painted inside the items of a view.
 * MouseEvent keeps two persistent indexes, for the hovered and the pressed item, asks the root for
 * a cursor or a repaint, and ends in the base class, which arms the tracking that later calls
 * MouseLeave. The image button reads its state back from these indexes to choose its picture.
 */
#include "gui/Grid/Element/ItemViewButton.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

ItemViewButton::ItemViewButton(ItemViewElement* parent, const QSize& size) : ItemViewElement(parent), m_size(size)
{
    // Without tracking the base class would not subscribe, and a hover would stay lit after the
    // pointer left the view.
    SetHoverTracking(true);
}

// Pressed is asked first, because a pressed item is hovered too. The validity tests keep an
// invalid index from matching a cleared one.
int ItemViewButton::GetState(const QModelIndex& index) const
{
    if (m_pressedIndex.isValid() && m_pressedIndex == index)
        return 2;
    if (m_hoverIndex.isValid() && m_hoverIndex == index)
        return 1;
    return 0;
}

int ItemViewButton::GetHeight(const QModelIndex&, int)
{
    return m_size.height();
}

void ItemViewButton::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    if (!IsVisibleFor(index) || !event)
        return;
    const int old = GetState(index);
    QRect area(QPoint(0, 0), size);
    // An empty size leaves the whole item area clickable.
    if (!m_size.isEmpty())
        area = CenterSizeInRect(area, m_size);
    if (area.contains(pos)) {
        if (event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
            m_pressedIndex = index;
        } else if (event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonRelease) {
            // A click needs press and release on the same item: pressed on row 3 and released on
            // row 4 gives none. The press is cleared first, so OnClicked already finds the button
            // released.
            const bool click = m_pressedIndex.isValid() && m_pressedIndex == index;
            m_pressedIndex = QPersistentModelIndex();
            if (click)
                OnClicked(index);
        }
        m_hoverIndex = index;
        NotifyRoot(NOTIFY_CURSOR, index, {int(CURSOR_POINTING_HAND)});
    } else {
        m_hoverIndex = QPersistentModelIndex();
        NotifyRoot(NOTIFY_CURSOR, index, {int(CURSOR_ARROW)});
    }
    if (GetState(index) != old)
        NotifyRoot(NOTIFY_UPDATE, index);
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewButton::MouseLeave()
{
    NotifyRoot(NOTIFY_CURSOR, QModelIndex(), {int(CURSOR_ARROW)});
    if (m_pressedIndex.isValid()) {
        // Copied before clearing, so that the repaint still has an index to name and finds the
        // press already over.
        const QModelIndex pressed = m_pressedIndex;
        m_pressedIndex = QPersistentModelIndex();
        NotifyRoot(NOTIFY_UPDATE, pressed);
    }
    if (m_hoverIndex.isValid()) {
        const QModelIndex hovered = m_hoverIndex;
        m_hoverIndex = QPersistentModelIndex();
        NotifyRoot(NOTIFY_UPDATE, hovered);
    }
}

ItemViewImageButton::ItemViewImageButton(ItemViewElement* parent, const QSize& size, const QString& pathPattern,
                                         const QMap<int, QString>& stateNames)
    : ItemViewButton(parent, size), m_strPathPattern(pathPattern), m_stateNames(stateNames)
{
}

QString ItemViewImageButton::GetStateName(int state) const
{
    if (m_stateNames.contains(state))
        return m_stateNames.value(state);
    switch (state) {
    case 1:
        return QStringLiteral("hover");
    case 2:
        return QStringLiteral("pressed");
    default:
        return QStringLiteral("normal");
    }
}

QPixmap ItemViewImageButton::GetPixmap(const QModelIndex& index) const
{
    return LoadScaledPixmap(m_strPathPattern.arg(GetStateName(GetState(index))), QSize());
}

int ItemViewImageButton::GetHeight(const QModelIndex& index, int)
{
    const QPixmap pixmap = GetPixmap(index);
    // An image 33 pixels high at ratio 2 needs 16.5, rounded up to 17; a larger height in m_size
    // wins.
    const int image = pixmap.isNull() ? 0 : int(std::ceil(pixmap.height() / pixmap.devicePixelRatioF()));
    return qMax(m_size.height(), image);
}

void ItemViewImageButton::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect,
                                const QModelIndex& index)
{
    if (!IsVisibleFor(index))
        return;
    const QPixmap pixmap = GetPixmap(index);
    if (pixmap.isNull())
        return;
    const qreal ratio = pixmap.devicePixelRatioF();
    const QSize size(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
    painter->drawPixmap(CenterSizeInRect(rect, size), pixmap);
}

// The base class is built before m_text, so the size is read before the text is moved away.
ItemViewTextButton::ItemViewTextButton(ItemViewElement* parent, TextElementPtr text)
    : ItemViewButton(parent, text ? QSize(text->Width(), text->Height()) : QSize()), m_text(std::move(text))
{
}

void ItemViewTextButton::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect,
                               const QModelIndex& index)
{
    if (IsVisibleFor(index) && m_text)
        m_text->Paint(painter, rect, Qt::AlignCenter);
}
