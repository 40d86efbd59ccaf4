#include "gui/Grid/AlertListDelegate.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoRecordingIcons.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QRect kThumb(19, 10, 160, 120);
const QRect kTimeStrip(59, 108, 115, 17);
const QRect kPlay(75, 46, 48, 48);
const QRect kTitle(19, 135, 160, 16);
const QRect kKinds(19, 152, 160, 16);

UlvoAlertTypeTextProvider& Provider()
{
    static UlvoAlertTypeTextProvider provider;
    return provider;
}
} // namespace

ULVO_REGISTER_HOOK("SetAlertTypeTextProvider", [] { return bool(Provider()); });

void SetAlertTypeTextProvider(UlvoAlertTypeTextProvider provider)
{
    Provider() = std::move(provider);
}

QString AlertTypeText(const QModelIndex& index, const QString& separator)
{
    return Provider() ? Provider()(index, separator) : QString();
}

QFont AlertListDelegate::TimeFont(QFont font, const QString& text)
{
    // The strip is sized for Arial; the fonts that stand in for it where it is missing run
    // wider, and a centred time too wide for the strip loses its first and last digits.
    constexpr int kSmallest = 8;
    font.setFamily(QStringLiteral("Arial"));
    const int width = kTimeStrip.width() - 2;
    while (font.pixelSize() > kSmallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

AlertListDelegate::AlertListDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
}

QSize AlertListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(CARD_HEIGHT);
    return size;
}

void AlertListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPoint origin = option.rect.topLeft();
    const QRect thumb = kThumb.translated(origin);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = m_hoverIndex.isValid() && m_hoverIndex == index;
    if (selected) {
        painter->fillRect(option.rect, GridColor::Selected);
    } else if (hovered) {
        painter->fillRect(option.rect, GridColor::Hover);
    } else {
        painter->fillRect(option.rect, GridColor::Card);
        // The card below is hovered: this card's last pixel row joins its band.
        if (m_hoverIndex.isValid() && m_hoverIndex.row() == index.row() + 1 && m_hoverIndex.parent() == index.parent())
            painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                              GridColor::Hover);
    }
    int frame = 1;
    QColor frameColour(0xBE, 0xBF, 0xC1);
    if (selected) {
        frame = 2;
        frameColour = QColor(0x00, 0x9E, 0xF6);
    } else if (m_highlightIndex.isValid() && m_highlightIndex == index) {
        frame = 2;
        frameColour = QColor(0xFA, 0x4B, 0x4B);
    }
    painter->fillRect(thumb.adjusted(-frame, -frame, frame, frame), frameColour);

    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    const int kind = index.data(ALERT_ROLE_DEVICE_KIND).toInt();
    if (!picture.isNull()) {
        painter->drawPixmap(thumb, picture);
    } else if (kind == 16 || kind == 256) {
        painter->fillRect(thumb, GridColor::ThumbFill);
        painter->drawPixmap(
            thumb, LoadGridImage(kind == 16 ? QStringLiteral(":/gui/images/%x/List/icon_thumb_iomodule_large.png")
                                            : QStringLiteral(":/gui/images/%x/List/icon_thumb_transaction_large.png")));
    }
    {
        PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
        const QRect strip = kTimeStrip.translated(origin);
        painter->fillRect(strip, QColor(0, 0, 0, 153));
        const QRect textRect = strip.adjusted(1, 1, -1, -1);
        const QString time = index.data(ALERT_ROLE_TIME_TEXT).toString();
        painter->setFont(TimeFont(painter->font(), time));
        painter->setPen(QColor(0xF2, 0xF2, 0xF2));
        painter->drawText(textRect, Qt::AlignCenter, time);
    }
    if (hovered && m_nHoverPart != PART_NONE && index.data(ALERT_ROLE_PLAYABLE).toBool())
        DrawPlayBtn(painter, kPlay.translated(origin));
    DrawStatusIcon(painter, thumb, index);
    {
        PainterStyleGuard guard(painter, QFont::Bold, 12, GridColor::Text);
        const QRect title = kTitle.translated(origin);
        painter->drawText(title, Qt::AlignCenter,
                          painter->fontMetrics().elidedText(index.data(ALERT_ROLE_CAMERA_NAME).toString(),
                                                            Qt::ElideRight, title.width()));
    }
    {
        PainterStyleGuard guard(painter, QFont::Normal, 12, GridColor::SubText);
        const QRect kinds = kKinds.translated(origin);
        const QString text = AlertTypeText(index, QStringLiteral(", "));
        if (painter->fontMetrics().horizontalAdvance(text) < kinds.width())
            painter->drawText(kinds, Qt::AlignCenter, text);
        else
            painter->drawText(kinds, Qt::AlignLeft | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(text, Qt::ElideRight, kinds.width()));
    }
    painter->setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1));
    painter->drawLine(QPoint(origin.x() + 10, option.rect.bottom()), QPoint(origin.x() + 189, option.rect.bottom()));
    painter->restore();
}

void AlertListDelegate::DrawPlayBtn(QPainter* painter, const QRect& rect) const
{
    const bool onButton = m_nHoverPart == PART_PLAY;
    const QPixmap image = LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_l_%1.png")
                                            .arg(onButton ? QStringLiteral("hover") : QStringLiteral("normal")));
    emit const_cast<AlertListDelegate*>(this)->SigCursorStyle(onButton ? CURSOR_POINTING_HAND : CURSOR_ARROW);
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        return;
    }
    painter->drawPixmap(rect, image);
}

void AlertListDelegate::DrawStatusIcon(QPainter* painter, const QRect& thumb, const QModelIndex& index) const
{
    QString path;
    if (index.data(ALERT_ROLE_RECORDING).toBool())
        path = GetRecordingIndicatorIconPath();
    else if (index.data(ALERT_ROLE_ARCHIVED).toBool())
        path = QStringLiteral(":/gui/images/%x/List/icon_on_screen_lock.png");
    if (path.isEmpty())
        return;
    const QPixmap image = LoadGridImage(path);
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to load icon from file [%s].",
                 qUtf8Printable(path));
        return;
    }
    const QSize size = GridImageSize(image);
    painter->drawPixmap(QRect(QPoint(thumb.left() + 2, thumb.bottom() - 22), size), image);
}

bool AlertListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    QMouseEvent* mouse = TrackedMouseEvent(event);
    if (!mouse)
        return false;
    const QPoint pos = mouse->pos() - option.rect.topLeft();
    const int old = m_nHoverPart;
    if (kPlay.contains(pos)) {
        m_nHoverPart = PART_PLAY;
        if (event->type() == QEvent::MouseButtonRelease && mouse->modifiers() == Qt::NoModifier &&
            index.data(ALERT_ROLE_PLAYABLE).toBool())
            emit SigPlay();
    } else {
        m_nHoverPart = kThumb.contains(pos) ? PART_THUMBNAIL : PART_NONE;
    }
    if (m_nHoverPart != old)
        emit SigUpdate(index);
    if (m_hoverIndex != index) {
        UpdateCardAndAbove(m_hoverIndex);
        m_hoverIndex = index;
        UpdateCardAndAbove(index);
    }
    return false;
}

void AlertListDelegate::UpdateCardAndAbove(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    emit SigUpdate(index);
    if (index.row() > 0)
        emit SigUpdate(index.sibling(index.row() - 1, index.column()));
}

void AlertListDelegate::ClearHoverIndex()
{
    const QModelIndex old = m_hoverIndex;
    UpdateCardAndAbove(old);
    m_hoverIndex = QPersistentModelIndex();
}

void AlertListDelegate::SetHighlightIndex(const QModelIndex& index)
{
    const QModelIndex old = m_highlightIndex;
    m_highlightIndex = index;
    if (old.isValid())
        emit SigUpdate(old);
    if (index.isValid())
        emit SigUpdate(index);
}

void AlertListDelegate::SlotClearHighlightIndex()
{
    const QModelIndex old = m_highlightIndex;
    m_highlightIndex = QPersistentModelIndex();
    if (old.isValid())
        emit SigUpdate(old);
}
