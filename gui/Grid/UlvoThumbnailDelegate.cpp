#include "gui/Grid/UlvoThumbnailDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
const QColor kSelectedFrame(0x00, 0x9E, 0xF6);
const QColor kFrame(0xB1, 0xBF, 0xC1);
const QColor kHoverTitle(0x00, 0x92, 0xE3);
} // namespace

UlvoThumbnailDelegate::UlvoThumbnailDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
}

void UlvoThumbnailDelegate::SetView(UlvoThumbnailView* view)
{
    m_pView = view;
}

UlvoThumbnailView* UlvoThumbnailDelegate::GetView() const
{
    return m_pView.data();
}

QRect UlvoThumbnailDelegate::GetThumbnailRect(const QRect& cell) const
{
    return QRect(cell.left() + (cell.width() - 160 - 32) / 2 + 16, cell.top() + 16, 160, 120);
}

QRect UlvoThumbnailDelegate::GetTitleRect(const QRect& cell) const
{
    const QRect thumb = GetThumbnailRect(cell);
    return QRect(thumb.left(), thumb.bottom() + 20, 160, 20);
}

QRect UlvoThumbnailDelegate::GetStatusIconRect(const QRect& cell, bool large) const
{
    const QRect thumb = GetThumbnailRect(cell);
    return large ? QRect(thumb.left() + 3, thumb.top() + 97, 20, 20) : QRect(thumb.left() + 2, thumb.top() + 102, 16, 16);
}

QRect UlvoThumbnailDelegate::GetCloseButtonRect(const QRect& cell) const
{
    const int width = m_pView ? m_pView->viewport()->width() : 0;
    return QRect(width - 24 - 8, cell.bottom() + 20, 24, 24);
}

bool UlvoThumbnailDelegate::HasToolTipAt(const QModelIndex&, const QPoint&) const
{
    return false;
}

QString UlvoThumbnailDelegate::GetToolTipText(const QModelIndex&, const QPoint&) const
{
    return QString();
}

QString UlvoThumbnailDelegate::GetPartToolTip(const QModelIndex&, int) const
{
    return QString();
}

bool UlvoThumbnailDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(ROLE_THUMB_EXPANDED).toBool();
}

bool UlvoThumbnailDelegate::IsShowLoading(const QModelIndex&) const
{
    return false;
}

void UlvoThumbnailDelegate::DrawExpandedExtra(QPainter*, const QRect&, const QModelIndex&) const {}

void UlvoThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QRect& cell = option.rect;
    const QRect thumb = GetThumbnailRect(cell);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->fillRect(thumb, GridColor::ThumbFill);
    DrawThumbnail(painter, thumb, index);

    const bool selected = option.state & QStyle::State_Selected;
    const int w = selected ? 2 : 1;
    painter->save();
    painter->setPen(QPen(selected ? kSelectedFrame : kFrame, w));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(thumb).adjusted(0.5, w / 2.0, -w / 2.0, -w / 2.0));
    painter->restore();

    const bool hovered = m_hoveredIndex.isValid() && m_hoveredIndex == index;
    if (hovered && m_nHoveredPart == PART_THUMBNAIL && IsShowPlayButton(index)) {
        const QPixmap play = LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_l_%1.png")
                                               .arg(m_nHoverState == HOVER_BUTTON ? QStringLiteral("hover")
                                                                                  : QStringLiteral("normal")));
        if (play.isNull())
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        else
            painter->drawPixmap(QRect(thumb.center() - QPoint(23, 23), QSize(48, 48)), play);
    }
    DrawOverlay(painter, cell, index, int(option.state));
    QColor title = GridColor::Text;
    if (hovered && m_nHoveredPart == PART_EXPAND) {
        title = kHoverTitle;
        const QPixmap expand =
            LoadGridImage(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png")
                              .arg(IsExpanded(index) ? QStringLiteral("up") : QStringLiteral("down"),
                                   m_nHoverState == HOVER_BUTTON ? QStringLiteral("hover") : QStringLiteral("normal")));
        if (expand.isNull())
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load exp list icon.");
        else
            painter->drawPixmap(QRect(thumb.right() - 24, thumb.bottom(), 24, 24), expand);
    }
    DrawTitle(painter, cell, index, title);
    DrawSubText(painter, cell, index);

    if (IsExpanded(index) && m_pView) {
        const QRect pointer(cell.left() + (cell.width() - 24) / 2, cell.bottom(), 24, 12);
        QPainterPath triangle;
        triangle.moveTo(pointer.center().x() + 0.5, pointer.top());
        triangle.lineTo(pointer.left(), pointer.bottom() + 1);
        triangle.lineTo(pointer.right() + 1, pointer.bottom() + 1);
        triangle.closeSubpath();
        painter->fillPath(triangle, GridColor::Selected);
        const int height = m_pView->ExpansionHeight(index);
        const QRect panel(0, pointer.bottom() + 1, m_pView->viewport()->width(), height - 12);
        painter->fillRect(panel, GridColor::Selected);
        const QPixmap close = LoadGridImage(QStringLiteral(":/gui/images/%x/WindowHeader/bt_close_%1.png")
                                                .arg(hovered && m_nHoveredPart == PART_CLOSE ? QStringLiteral("hover")
                                                                                             : QStringLiteral("normal")));
        painter->drawPixmap(GetCloseButtonRect(cell), close);
        DrawExpandedContent(painter, panel, index);
        DrawExpandedExtra(painter, panel, index);
    }
    painter->restore();
}

void UlvoThumbnailDelegate::ClearHover()
{
    if (m_nHoveredPart == PART_NONE && m_nHoverState == HOVER_NONE)
        return;
    const bool wasButton = m_nHoverState == HOVER_BUTTON;
    m_nHoveredPart = PART_NONE;
    m_nHoverState = HOVER_NONE;
    if (wasButton)
        emit SigCursorStyle(CURSOR_ARROW);
    if (m_pView)
        m_pView->viewport()->update();
}

bool UlvoThumbnailDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    QMouseEvent* mouse = TrackedMouseEvent(event);
    if (!mouse)
        return false;
    const bool click = event->type() == QEvent::MouseButtonRelease && mouse->modifiers() == Qt::NoModifier;
    const int oldState = m_nHoverState;
    const QPoint pos = mouse->pos();
    const QRect thumb = GetThumbnailRect(option.rect);
    const QRect play(thumb.center() - QPoint(23, 23), QSize(48, 48));
    if (IsShowPlayButton(index) && play.contains(pos)) {
        m_nHoveredPart = PART_THUMBNAIL;
        m_nHoverState = HOVER_BUTTON;
        if (click)
            emit SigPlay(index);
    } else if (thumb.contains(pos)) {
        m_nHoveredPart = PART_THUMBNAIL;
        m_nHoverState = HOVER_THUMBNAIL;
    } else if (QRect(thumb.left(), thumb.bottom() + 1 + 4, thumb.width(), 20).contains(pos)) {
        m_nHoveredPart = PART_EXPAND;
        m_nHoverState = HOVER_BUTTON;
        if (click)
            emit SigToggleExpList(index);
    } else if (IsExpanded(index) && GetCloseButtonRect(option.rect).contains(pos)) {
        m_nHoveredPart = PART_CLOSE;
        m_nHoverState = HOVER_BUTTON;
        if (click)
            emit SigToggleExpList(index);
    } else {
        m_nHoveredPart = PART_NONE;
        m_nHoverState = HOVER_NONE;
    }
    emit SigCursorStyle(m_nHoverState == HOVER_BUTTON ? CURSOR_POINTING_HAND : CURSOR_ARROW);
    if (m_nHoverState != oldState && m_pView)
        m_pView->viewport()->update();
    m_hoveredIndex = index;
    return false;
}

bool UlvoThumbnailDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem&,
                                      const QModelIndex& index)
{
    QToolTip::hideText();
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    QString text;
    if (m_nHoveredPart != PART_NONE)
        text = GetPartToolTip(index, m_nHoveredPart);
    else if (HasToolTipAt(index, event->pos()))
        text = GetToolTipText(index, event->pos());
    if (!text.isEmpty())
        QToolTip::showText(event->globalPos(), text, view);
    return true;
}

void UlvoThumbnailDelegate::CreateLoadingMovie(bool large)
{
    const QString path = large ? QStringLiteral(":/gui/images/%x/Loading/loading_spinner_xl.gif")
                               : QStringLiteral(":/gui/images/%x/Loading/loading_spinner_s.gif");
    delete m_pLoadingMovie;
    m_pLoadingMovie = new QMovie(ScalePath(path), QByteArray(), this);
    connect(m_pLoadingMovie, &QMovie::frameChanged, this, &UlvoThumbnailDelegate::UpdateLoadingAnimation);
    m_pLoadingMovie->start();
}

void UlvoThumbnailDelegate::UpdateLoadingAnimation()
{
    if (!RepaintMatchingCells(m_pView, [this](const QModelIndex& index) { return IsShowLoading(index); }))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Cannot update loading gif if either view or model is null.");
}

int UlvoThumbnailDelegate::DrawText(QPainter* painter, const QRect& rect, const QString& text, int alignment,
                                    const QColor& color, int pixelSize, bool bold, bool elide) const
{
    PainterStyleGuard guard(painter, bold ? QFont::Bold : QFont::Normal, pixelSize, color);
    // Each measure lays the text out again: a text that fits is measured once and drawn.
    const QFontMetricsF metrics(painter->fontMetrics());
    const qreal width = metrics.horizontalAdvance(text);
    if (!elide || width <= rect.width()) {
        painter->drawText(rect, alignment | Qt::AlignVCenter, text);
        return qRound(width);
    }
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, alignment | Qt::AlignVCenter, shown);
    return qRound(metrics.horizontalAdvance(shown));
}

void UlvoThumbnailDelegate::DrawTextLines(QPainter* painter, QRect rect, const QStringList& texts, int spacing,
                                          int alignment, const QColor& color, int pixelSize, bool bold) const
{
    for (const QString& text : texts) {
        DrawText(painter, rect, text, alignment, color, pixelSize, bold, true);
        rect.translate(0, rect.height() + spacing);
    }
}
