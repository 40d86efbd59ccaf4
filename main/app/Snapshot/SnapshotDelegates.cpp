#include "main/app/Snapshot/SnapshotDelegates.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {
const QColor kSnapshotTextColor(0x36, 0x43, 0x4D);

void DrawSnapshotPicture(QPainter* painter, const QRect& rect, const QModelIndex& index)
{
    QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (picture.isNull())
        picture.load(ScalePath(QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_disabled.png")));
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
}

void DrawRowText(QPainter* painter, const QRect& rect, const QString& text, Qt::Alignment align)
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setBold(false);
    painter->setFont(font);
    painter->setPen(kSnapshotTextColor);
    painter->drawText(rect, int(align | Qt::AlignVCenter),
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter->restore();
}
} // namespace

QString SnapshotSizeText(const QModelIndex& index)
{
    return index.data(SNAPSHOT_ROLE_SIZE_FORMAT)
        .toString()
        .arg(index.data(SNAPSHOT_ROLE_WIDTH).toInt())
        .arg(index.data(SNAPSHOT_ROLE_HEIGHT).toInt());
}

QString SnapshotStatusText(const QModelIndex& index)
{
    QStringList parts;
    if (index.data(SNAPSHOT_ROLE_LOCKED).toBool())
        parts << TranslateTextKey("event_event_status_locked");
    if (index.data(SNAPSHOT_ROLE_MODIFIED_CNT).toInt() != 0)
        parts << TranslateTextKey("snapshot_modified");
    return parts.join(QStringLiteral(" , "));
}

SnapshotListDelegate::SnapshotListDelegate(QObject* parent) : UlvoListDelegate(parent, 0) {}

void SnapshotListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawSnapshotPicture(painter, rect, index);
}

void SnapshotListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QMap<int, TextPart> parts;
    parts.insert(0, TextPart{index.data(SNAPSHOT_ROLE_CAM_NAME).toString(), kSnapshotTextColor});
    const QString status = SnapshotStatusText(index);
    if (!status.isEmpty())
        parts.insert(1, TextPart{status, kSnapshotTextColor});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void SnapshotListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawRowText(painter, rect, index.data(SNAPSHOT_ROLE_DISPLAY_TEXT).toString(), Qt::AlignLeft);
}

void SnapshotListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawRowText(painter, rect, SnapshotSizeText(index), Qt::AlignRight);
}

void SnapshotListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawRowText(painter, rect, FormatSize(index.data(SNAPSHOT_ROLE_BYTE_SIZE).toLongLong()), Qt::AlignRight);
}

SnapshotThumbnailDelegate::SnapshotThumbnailDelegate(QObject* parent) : UlvoThumbnailDelegate(parent) {}

QString SnapshotThumbnailDelegate::GetPartToolTip(const QModelIndex& index, int part) const
{
    return part == 2 ? index.data(SNAPSHOT_ROLE_CAM_NAME).toString() : QString();
}

void SnapshotThumbnailDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawSnapshotPicture(painter, rect, index);
}

void SnapshotThumbnailDelegate::DrawOverlay(QPainter* painter, const QRect& cell, const QModelIndex& index, int) const
{
    const bool locked = index.data(SNAPSHOT_ROLE_LOCKED).toBool();
    const bool modified = index.data(SNAPSHOT_ROLE_MODIFIED_CNT).toInt() != 0;
    const QRect status = GetStatusIconRect(cell, false);
    const QPixmap lock(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_on_screen_lock.png")));
    const QPixmap modify(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_indicator_modify.png")));
    if (locked) {
        painter->drawPixmap(status, lock);
        if (modified)
            painter->drawPixmap(QRect(status.right() + 1 + 4, status.top(), 20, 20), modify);
    } else if (modified) {
        painter->drawPixmap(status, modify);
    }
}

void SnapshotThumbnailDelegate::DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index,
                                          const QColor& color) const
{
    const QRect thumb = GetThumbnailRect(cell);
    DrawText(painter, QRect(thumb.left() + 30, thumb.bottom() + 4, 100, 20),
             index.data(SNAPSHOT_ROLE_CAM_NAME).toString(), Qt::AlignCenter, color, 12, true, true);
}

void SnapshotThumbnailDelegate::DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const
{
    DrawText(painter, GetTitleRect(cell), index.data(SNAPSHOT_ROLE_DISPLAY_TEXT).toString(), Qt::AlignCenter,
             kSnapshotTextColor, 12, false, true);
}

void SnapshotThumbnailDelegate::DrawExpandedContent(QPainter* painter, const QRect& panel,
                                                    const QModelIndex& index) const
{
    const int labelWidth = (panel.width() - 48) / 3;
    const QRect labels(panel.left() + 24, panel.top() + 16, labelWidth, 24);
    const QRect values(labels.right() + 1, labels.top(), 500, 24);
    DrawTextLines(painter, labels,
                  {TranslateTextKey("camera_camera_attr_resolution"), TranslateTextKey("tq_common_common_filesize")}, 0,
                  Qt::AlignLeft | Qt::AlignTop, kSnapshotTextColor, 12, true);
    DrawTextLines(painter, values,
                  {SnapshotSizeText(index), FormatSize(index.data(SNAPSHOT_ROLE_BYTE_SIZE).toLongLong())}, 0,
                  Qt::AlignLeft | Qt::AlignTop, kSnapshotTextColor, 12, false);
}
