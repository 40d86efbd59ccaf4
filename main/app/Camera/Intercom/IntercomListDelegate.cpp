#include "main/app/Camera/Intercom/IntercomListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QtMath>

namespace {
constexpr int kBold = 75;
constexpr int kNormal = 50;
const QColor kDescColour(0x36, 0x43, 0x4D);

QString SnapshotOf(const QModelIndex& index)
{
    return index.data(kIntercomSnapshotRole).toString();
}

// A snapshot is the server's text: its JPEG header may declare any size. Pictures past a
// medium snapshot's bounds are not decoded (the type icon shows instead) rather than
// allocating whatever they declare.
constexpr int kMaxSnapshotSide = 4096;

QImage DecodeSnapshot(const QString& base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    const QSize declared = ReadServerImageHeader(bytes, "JPEG").size;
    if (!declared.isValid() || declared.width() > kMaxSnapshotSide || declared.height() > kMaxSnapshotSide)
        return QImage();
    return DecodeServerImage(ServerImageUse::Snapshot, bytes, QSize(), Qt::IgnoreAspectRatio, "JPEG");
}

QString TabIndent()
{
    return QString(9, QLatin1Char('\t')) + QLatin1Char(' ');
}
} // namespace

IntercomListDelegate::IntercomListDelegate(QObject* parent, int compact)
    : UlvoListDelegate(parent, compact == 1 ? STYLE_SINGLE_COLUMN : 0), m_blCompact(compact == 1)
{
    InitCameraResources();
}

void IntercomListDelegate::SetListView(QAbstractItemView* view)
{
    m_pListView = view;
    SetView(view);
}

QString IntercomListDelegate::GetUserText(const QModelIndex& index) const
{
    const QString user = index.data(kIntercomUserRole).toString();
    if (user.isEmpty() && m_blCompact)
        return TranslateTextKey("tq_common_physical_trigger");
    return user;
}

QString IntercomListDelegate::GetTypeIconPath(int type) const
{
    const QString name = type == INTERCOM_LOG_DOORBELL ? QStringLiteral("icon_intercom_calling%1.png")
                                                       : QStringLiteral("icon_intercom_door%1.png");
    return ScalePath(QStringLiteral(":/Camera/images/%x/Thumb/%1").arg(name.arg(m_blCompact ? "_s" : "_w")));
}

QPixmap IntercomListDelegate::GetThumbnailPixmap(const QModelIndex& index) const
{
    const QString snapshot = SnapshotOf(index);
    QPixmap pixmap;
    if (!snapshot.isEmpty()) {
        // Every repaint of the list draws the visible snapshots: each is decoded once and kept
        // in the program's pixmap cache, under the entry and samples of its picture text (the
        // head holds the JPEG's headers, the middle and tail its picture data). It is kept at
        // the size it is drawn: a doorbell call every minute otherwise fills the cache with
        // whole camera pictures (near 1 MB each) to draw 48 px thumbnails.
        const QSize box = ThumbnailBox();
        const int size = snapshot.size();
        const uint sample = qHash(snapshot.leftRef(256)) ^ (qHash(snapshot.midRef(size / 2, 256)) * 31u) ^
                            (qHash(snapshot.rightRef(256)) * 131u);
        const QString key = QStringLiteral("intercom-snapshot:%1:%2:%3:%4:%5x%6")
                                .arg(index.data(kIntercomCameraRole).toInt())
                                .arg(index.data(kIntercomIdRole).toInt())
                                .arg(size)
                                .arg(sample)
                                .arg(box.width())
                                .arg(box.height());
        // A picture not in the cache is decoded on the pool, once: the row shows its type icon
        // until the list is repainted with it (or for good when it is refused).
        if (!QPixmapCache::find(key, &pixmap) && !m_decodedKeys.contains(key)) {
            m_decodedKeys.insert(key);
            QPointer<QAbstractItemView> view = m_pListView;
            RunServerImageDecodeLater(
                const_cast<IntercomListDelegate*>(this),
                [snapshot, box] {
                    const QImage image = DecodeSnapshot(snapshot);
                    return image.isNull() ? image : image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                },
                [this, key, view](const QImage& image) {
                    if (image.isNull())
                        return;
                    // Decoded again should the cache let it go.
                    m_decodedKeys.remove(key);
                    QPixmapCache::insert(key, QPixmap::fromImage(image));
                    if (view)
                        view->viewport()->update();
                });
        }
    }
    if (pixmap.isNull())
        pixmap.load(GetTypeIconPath(index.data(kIntercomTypeRole).toInt()));
    return pixmap;
}

QSize IntercomListDelegate::ThumbnailBox() const
{
    // Drawn into its box with smooth scaling: pixels for the screen's scale keep it sharp.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int width = m_blCompact ? kCompactThumbnailWidth : kThumbnailWidth;
    return QSize(qCeil(width * ratio), qCeil(kThumbnailHeight * ratio));
}

void IntercomListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QPixmap pixmap = GetThumbnailPixmap(index);
    if (pixmap.isNull())
        return;
    const QRect target(rect.topLeft(), QSize(m_blCompact ? kCompactThumbnailWidth : kThumbnailWidth, kThumbnailHeight));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(target, pixmap);
    painter->restore();
}

void IntercomListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_blCompact)
        DrawCompactTitle(painter, rect, index);
    else
        DrawDescription(painter, rect, index);
}

void IntercomListDelegate::DrawCompactTitle(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    const QRect area(rect.x() - 16, rect.y() - 2, rect.width() + 16, 16);
    const QString text = GetIntercomLogTypeText(index.data(kIntercomTypeRole).toInt());
    SetPainterFont(painter, kBold, 11);
    const QPair<int, QString> shown = DrawElidedText(painter, area, text, Qt::AlignLeft);
    RegisterElidedText(0, area, index, text, shown.second, false);
}

void IntercomListDelegate::DrawDescription(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QMap<int, TextPart> parts;
    parts.insert(0,
                 TextPart{GetIntercomLogDesc(index.data(kIntercomTypeRole).toInt(), GetUserText(index)), kDescColour});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void IntercomListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    const time_t time = index.data(kIntercomTimeRole).toLongLong();
    if (!m_blCompact) {
        DrawElidedTimeText(painter, rect, time, Qt::AlignLeft);
        return;
    }
    const QRect area(rect.x() - 16, rect.y() - 10, rect.width() + 16, 32);
    DrawElidedTimeText(painter, QRect(area.x(), area.y(), area.width(), 16), time, Qt::AlignLeft);
    const QRect userRect(area.x(), area.y() + 16, area.width(), 16);
    const QString user = GetUserText(index);
    const QPair<int, QString> shown = DrawElidedText(painter, userRect, user, Qt::AlignLeft);
    RegisterElidedText(0, userRect, index, user, shown.second, false);
}

bool IntercomListDelegate::IsShowPlayButton(const QModelIndex& index) const
{
    return !SnapshotOf(index).isEmpty();
}

QRect IntercomListDelegate::GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QRect rect = UlvoListDelegate::GetThumbnailRect(option, index);
    if (m_blCompact)
        rect.setWidth(kCompactThumbnailWidth);
    return rect;
}

bool IntercomListDelegate::HasToolTipAt(const QModelIndex& index, const QPoint& point) const
{
    if (!m_pListView)
        return false;
    // A list entry with a snapshot shows the play button on its thumbnail instead.
    if (!m_blCompact && !SnapshotOf(index).isEmpty())
        return false;
    const QRect item = m_pListView->visualRect(index);
    const QRect thumb(item.topLeft() + QPoint(10, 10),
                      QSize(m_blCompact ? kCompactThumbnailWidth : kThumbnailWidth, kThumbnailHeight));
    return thumb.contains(point);
}

bool IntercomListDelegate::IsPanelCollapsed() const
{
    QWidget* panel = m_pPanel ? m_pPanel.data() : (m_pListView ? m_pListView->parentWidget() : nullptr);
    return panel && panel->width() == kCollapsedPanelWidth;
}

QString IntercomListDelegate::GetToolTipText(const QModelIndex& index, const QPoint& point) const
{
    if (!HasToolTipAt(index, point))
        return QString();
    if (m_blCompact && IsPanelCollapsed()) {
        const QString format = QStringLiteral("<b>%1</b> %2<br>") + TabIndent() + QStringLiteral("<b>%3</b> %4<br>") +
                               TabIndent() + QStringLiteral("<b>%5</b> %6");
        return format.arg(GetTextWithColon(GetTextIdByKey(QStringLiteral("tq_common_common_type"))),
                          GetIntercomLogTypeText(index.data(kIntercomTypeRole).toInt()),
                          GetTextWithColon(GetTextIdByKey(QStringLiteral("tq_common_time"))),
                          FormatTimeOfDay(index.data(kIntercomTimeRole).toUInt(), IsTimeOnly()),
                          GetTextWithColon(GetTextIdByKey(QStringLiteral("tq_common_common_operator"))),
                          GetUserText(index));
    }
    if (m_blCompact && !SnapshotOf(index).isEmpty())
        return QString();
    return TranslateTextKey("event_no_event_to_play");
}
