#include "main/app/Recording/RecPlaylistDelegate.h"
#include "main/app/Recording/RecordingRow.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace {
// The room the delete button takes at a row's right end, when rows have one.
constexpr int kDeleteButtonRoom = 20;
} // namespace

// One text column as wide as the narrow playlist allows: the start time needs all of it.
RecPlaylistDelegate::RecPlaylistDelegate(QObject* parent)
    : UlvoListDelegate(parent, STYLE_SINGLE_COLUMN | STYLE_WIDE_LEFT_COLUMN)
{
}

RecPlaylistDelegate::RecPlaylistDelegate(QObject* parent, int styleFlags) : UlvoListDelegate(parent, styleFlags) {}

QRect RecPlaylistDelegate::TextRect(const QRect& rect) const
{
    return IsDeleteButtonShown() ? rect.adjusted(0, 0, -kDeleteButtonRoom, 0) : rect;
}

QFont RecPlaylistDelegate::TextFont(const QFont& base)
{
    // The row texts are 12 pixels high whatever the desktop's default font size.
    QFont font = base;
    font.setPixelSize(12);
    return font;
}

void RecPlaylistDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (index.data(ROLE_REC_NOW_PLAYING).toBool()) {
        painter->fillRect(option.rect, QColor(0x5B, 0xA8, 0xEB));
        return;
    }
    UlvoListDelegate::DrawBackground(painter, option, index);
}

void RecPlaylistDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    if (image.isNull())
        painter->fillRect(rect, QColor(0x36, 0x43, 0x4D));
    else
        painter->drawImage(rect, image);
}

void RecPlaylistDelegate::DrawLeftTopText(QPainter* painter, const QRect& area, const QModelIndex& index) const
{
    const QRect rect = TextRect(area);
    painter->setFont(TextFont(painter->font()));
    // The duration whole at the right end of the line; the camera name takes what is left.
    const QString duration = index.data(ROLE_REC_DURATION_TEXT).toString();
    const int durationWidth = painter->fontMetrics().horizontalAdvance(duration);
    const QPen namePen = painter->pen();
    painter->setPen(QColor(0x57, 0x5D, 0x61));
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, duration);
    painter->setPen(namePen);
    QRect name = rect;
    name.setRight(rect.right() - (duration.isEmpty() ? 0 : durationWidth + 8));
    DrawElidedText(painter, name, index.data(ROLE_REC_CAMERA_NAME).toString(), Qt::AlignLeft | Qt::AlignVCenter);
}

void RecPlaylistDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    painter->setFont(TextFont(painter->font()));
    DrawElidedText(painter, TextRect(rect), index.data(ROLE_REC_START_TEXT).toString(),
                   Qt::AlignLeft | Qt::AlignVCenter);
}

void RecPlaylistDelegate::DrawRightTopText(QPainter*, const QRect&, const QModelIndex&) const {}

void RecPlaylistDelegate::DrawRightBottomText(QPainter*, const QRect&, const QModelIndex&) const {}
