/*
 * Paints one row of the e-map list from the model's item roles: the picture on the thumbnail, then
 * four texts in its corners. The base class calls the overrides with ready rectangles; those for
 * text fetch a string and pass it to DrawText, which sets the font and shortens what does not fit.
 */
#include "main/app/Emap/List/EmapListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Emap/EmapRecord.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {
void DrawText(QPainter* painter, const QRect& rect, const QString& text, Qt::Alignment align, bool bold)
{
    // The font change stays inside this save and restore pair. The text is measured with the same
    // font it is drawn in, so the shortened string fits the rectangle's width.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setBold(bold);
    painter->setFont(font);
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(align | Qt::AlignVCenter), elided);
    painter->restore();
}
} // namespace

EmapListDelegate::EmapListDelegate(QObject* parent) : UlvoListDelegate(parent, 0) {}

QString EmapListDelegate::SizeText(const QModelIndex& index)
{
    // The role holds the pattern "%1x%2"; width fills the first mark and height the second, so 800
    // and 600 give "800x600".
    return index.data(EMAP_ROLE_SIZE_TEXT)
        .toString()
        .arg(index.data(EMAP_ROLE_WIDTH).toInt())
        .arg(index.data(EMAP_ROLE_HEIGHT).toInt());
}

QString EmapListDelegate::FileSizeText(const QModelIndex& index)
{
    return QStringLiteral("%1 %2")
        .arg(EmapSizeInKb(index.data(EMAP_ROLE_FILESIZE).toLongLong()))
        .arg(GetTextByKey(QStringLiteral("tq_common_size_kb")));
}

QSize EmapListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // QRect::right() is the last column inside the rectangle, hence the + 1: a thumbnail 100 wide
    // starting 10 past the row's left edge ends at 109 and gives a width of 110.
    const QRect thumbnail = GetThumbnailRect(option, index);
    return QSize(thumbnail.right() - option.rect.left() + 1, ITEM_HEIGHT);
}

void EmapListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    // The row has no picture while its decoding runs, or when that failed; the default one stands
    // in.
    if (picture.isNull())
        picture.load(ScalePath(QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_disabled.png")));
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
}

void EmapListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawText(painter, rect, index.data(EMAP_ROLE_NAME).toString(), Qt::AlignLeft, true);
}

void EmapListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawText(painter, rect, index.data(EMAP_ROLE_FORMAT).toString(), Qt::AlignLeft, false);
}

void EmapListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawText(painter, rect, SizeText(index), Qt::AlignRight, false);
}

void EmapListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawText(painter, rect, FileSizeText(index), Qt::AlignRight, false);
}

bool EmapListDelegate::IsShowPlayButton(const QModelIndex&) const
{
    return true;
}

bool EmapListDelegate::IsShowThumbnailFrame() const
{
    return true;
}
