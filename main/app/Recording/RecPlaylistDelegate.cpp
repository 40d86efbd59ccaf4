#include "main/app/Recording/RecPlaylistDelegate.h"
#include "main/app/Recording/RecordingRow.h"

#include <QImage>
#include <QPainter>

RecPlaylistDelegate::RecPlaylistDelegate(QObject* parent) : UlvoListDelegate(parent, 0)
{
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

void RecPlaylistDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawElidedText(painter, rect, index.data(ROLE_REC_CAMERA_NAME).toString(), Qt::AlignLeft | Qt::AlignVCenter);
}

void RecPlaylistDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawElidedText(painter, rect, index.data(ROLE_REC_START_TEXT).toString(), Qt::AlignLeft | Qt::AlignVCenter);
}

void RecPlaylistDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawElidedText(painter, rect, index.data(ROLE_REC_DURATION_TEXT).toString(), Qt::AlignRight | Qt::AlignVCenter);
}

void RecPlaylistDelegate::DrawRightBottomText(QPainter*, const QRect&, const QModelIndex&) const
{
}
