/*
 * Paints the rows of a door log from the roles of their model, in a compact and a full layout
 * chosen at construction. The static text methods turn roles into strings, and the Draw methods
 * place them. A thumbnail is either a resource image named by ThumbnailName or, when that name is
 * empty, a photo which PhotoRect asks of the photo manager. A photo not there yet is replaced by a
 * default image until the manager's signal repaints the list. In compact mode DrawThumbnail stores
 * the rectangle it used in the model, where HasToolTipAt reads it.
 */
#include "main/misc/View/DoorView/DoorViewLogListDelegate.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "gui/Widget/Photo/UserPhotoManager.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {
// The values have to agree with those under which the list's model answers.
enum Role {
    kEvtType = 259,
    kLogLevel = 260,
    kTime = 261,
    kOwnerName = 262,
    kOwnerType = 263,
    kOwnerDirect = 264,
    kOwnerIdptType = 265,
    kOwnerInfo = 266,
    kSrcName = 267,
    kSrcType = 268,
    kPhotoName = 271,
    kPhotoTime = 272,
};
constexpr int kAlarmLevel = 2;
constexpr int kBold = 75;
constexpr int kNormal = 50;
const QColor kAlarmColour(0xFF, 0x7F, 0x00);
const QString kAnonymousPhoto = QStringLiteral("Anonymous");

// A role the model does not fill reads as 0, which matches none of the types tested here and so
// takes the default branches.
int IntRole(const QModelIndex& index, int role)
{
    return index.data(role).toInt();
}

QString TextRole(const QModelIndex& index, int role)
{
    return index.data(role).toString();
}

// " - Exit" for a named door owner, " - Exit REX" for an identification point.
QString DirectionSuffix(int type, int direction, int idPoint)
{
    if (type == 7)
        return QStringLiteral(" - %1").arg(DoorDirectionText(direction));
    if (type == 8)
        return QStringLiteral(" - %1 %2").arg(DoorDirectionText(direction), DoorIdentificationText(idPoint));
    return QString();
}

QString NameOrPlaceholder(const QString& name, int type, int direction, int idPoint)
{
    // A placeholder stands alone: the direction is added only to a real name.
    if (name.isEmpty())
        return DoorPlaceholderName(type);
    return name + DirectionSuffix(type, direction, idPoint);
}
} // namespace

// Registers the door thumbnails once; a static library's bundle is not linked in by itself.
static void InitDoorViewImages()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
    // unnamed one. The static's initialiser runs at the first call only.
    static const bool done = [] {
        Q_INIT_RESOURCE(UlvoDoorView);
        return true;
    }();
    (void)done;
}

DoorViewLogListDelegate::DoorViewLogListDelegate(QObject* parent, bool compact)
    : UlvoListDelegate(parent, compact ? STYLE_SINGLE_COLUMN : 0), m_blCompact(compact),
      m_pPhotoManager(new UserPhotoManager(this))
{
    InitDoorViewImages();
    // The parent has to be a widget for the server id to be looked up from it; the cast gives null
    // for any other object.
    m_pPhotoManager->SetServerId(GetHbIdByWidget(qobject_cast<QWidget*>(parent)));
    // A photo that arrives is drawn at the next paint: ask for one.
    connect(m_pPhotoManager, &UserPhotoManager::SigDoneDownloading, this, [this] {
        if (m_pListView)
            m_pListView->viewport()->update();
    });
}

// Until a view is set, or after it is destroyed, the pointer is null: an arriving photo then
// repaints nothing and no thumbnail rectangle is stored.
void DoorViewLogListDelegate::SetListView(QObject* view)
{
    m_pListView = qobject_cast<QAbstractItemView*>(view);
}

QString DoorViewLogListDelegate::EventText(const QModelIndex& index)
{
    const int type = IntRole(index, kEvtType);
    QString text = DoorEventTypeText(type);
    const QVariantMap info = index.data(kOwnerInfo).toMap();
    // Types 30 to 34 carry a status bit, added in brackets; 36 and 37 carry a count for the "{0}"
    // in their text, so that a log_num of 120 puts "120" there. An absent value counts as 0.
    if (type >= 30 && type <= 34)
        text += QStringLiteral(" (%1)").arg(DoorStatusBitText(info.value(QStringLiteral("status")).toInt()));
    else if (type == 36 || type == 37)
        text.replace(QStringLiteral("{0}"), QString::number(info.value(QStringLiteral("log_num")).toLongLong()));
    return text;
}

QString DoorViewLogListDelegate::OwnerText(const QModelIndex& index)
{
    return NameOrPlaceholder(TextRole(index, kOwnerName), IntRole(index, kOwnerType), IntRole(index, kOwnerDirect),
                             IntRole(index, kOwnerIdptType));
}

QString DoorViewLogListDelegate::SourceText(const QModelIndex& index)
{
    // The source's direction is the owner's: the log records it once.
    return NameOrPlaceholder(TextRole(index, kSrcName), IntRole(index, kSrcType), IntRole(index, kOwnerDirect),
                             IntRole(index, kOwnerIdptType));
}

// Unlike OwnerText, an empty name becomes "anonymous" whatever the owner's type, and no direction
// is added.
QString DoorViewLogListDelegate::PersonName(const QModelIndex& index)
{
    const QString name = TextRole(index, kOwnerName);
    return name.isEmpty() ? GetTextByKey(QStringLiteral("axis_access_controller_anonymous")) : name;
}

QString DoorViewLogListDelegate::ThumbnailName(const QModelIndex& index) const
{
    const int type = IntRole(index, kOwnerType);
    if (type >= 6 && type <= 8)
        return QStringLiteral("icon_thumb_door");
    if (type == 1 || type == 2) {
        const QString photo = TextRole(index, kPhotoName);
        if (photo.isEmpty())
            return QStringLiteral("icon_thumb_default_photo");
        // Exact: a photo file called "anonymous" is a real photo.
        if (photo == kAnonymousPhoto)
            return QStringLiteral("icon_thumb_default_anonymous");
        // The empty name is the sign for DrawThumbnail and GetThumbnailRect to try the photo.
        return QString();
    }
    return m_blCompact ? QStringLiteral("icon_thumb_door") : QStringLiteral("icon_thumb_access_controller");
}

QString DoorViewLogListDelegate::ThumbnailPath(const QString& name) const
{
    // The %x stays in the returned path; only the name and the mode's ending are added:
    // "icon_thumb_door" ends in "icon_thumb_door_s.png" when compact, in "icon_thumb_door_w.png"
    // otherwise.
    return QStringLiteral(":/DoorView/images/%x/") + name +
           (m_blCompact ? QStringLiteral("_s.png") : QStringLiteral("_w.png"));
}

// Both outputs are written only on success, so a caller's rectangle stays as it was when there is
// no photo. The photo pointer may be null when only the rectangle is wanted.
bool DoorViewLogListDelegate::PhotoRect(const QRect& thumb, const QModelIndex& index, QPixmap* photo, QRect* rect) const
{
    QPixmap pixmap;
    if (!m_pPhotoManager->GetPhoto(TextRole(index, kPhotoName), index.data(kPhotoTime).toLongLong(), pixmap) ||
        pixmap.isNull())
        return false;
    const QSize box = m_blCompact ? QSize(48, 48) : QSize(64, 48);
    // Fitted in logical pixels: 640x480 at a device ratio of 2 counts as 320x240 and becomes 64x48
    // in the full layout, 48x36 in the compact one.
    const QSize size = (pixmap.size() / pixmap.devicePixelRatio()).scaled(box, Qt::KeepAspectRatio);
    *rect = CenterSizeInRect(thumb, size);
    if (photo)
        *photo = pixmap;
    return true;
}

void DoorViewLogListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    QString name = ThumbnailName(index);
    QRect target = rect;
    QPixmap pixmap;
    // When the photo cannot be had, target is still the whole rect and the default image fills it.
    if (name.isEmpty() && !PhotoRect(rect, index, &pixmap, &target))
        name = QStringLiteral("icon_thumb_default_photo");
    if (!name.isEmpty())
        pixmap = LoadScaledPixmap(ThumbnailPath(name), target.size());
    // A photo comes from PhotoRect in its own size and is scaled by this draw, which the hint
    // smooths.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(target, pixmap);
    // setData takes only indexes of its own model, so a row of any other model is drawn without
    // storing its rectangle.
    if (m_blCompact && m_pListView && m_pListView->model() == index.model()) {
        // Only the tooltip's hit test reads it: keep the model quiet when nothing moved.
        if (index.data(kThumbRectRole).toRect() != target)
            m_pListView->model()->setData(index, target, kThumbRectRole);
    }
}

void DoorViewLogListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    if (m_blCompact) {
        // Reaches 16 px further left with the right edge kept: x 70 and width 100 become x 54 and
        // width 116, both ending at 170.
        const QRect area(rect.x() - 16, rect.y() - 2, rect.width() + 16, 16);
        const QString text = EventText(index);
        SetPainterFont(painter, kBold, 11);
        const QPair<int, QString> shown = DrawElidedText(painter, area, text, Qt::AlignLeft);
        RegisterElidedText(0, area, index, text, shown.second, false);
        return;
    }
    const QString suffix = QStringLiteral(" - %1").arg(EventText(index));
    SetPainterFont(painter, kNormal, 12);
    // Measured first, in the font it is drawn with, so that a long owner name is shortened before
    // the event is. With 300 px and a suffix of 80, the owner gets at most 220.
    const int suffixWidth = painter->fontMetrics().horizontalAdvance(suffix);
    const QString owner = OwnerText(index);
    const QRect ownerArea(rect.x(), rect.y(), std::max(0, rect.width() - suffixWidth), rect.height());
    SetPainterFont(painter, kBold, 12);
    const QPair<int, QString> shown = DrawElidedText(painter, ownerArea, owner, Qt::AlignLeft);
    RegisterElidedText(0, ownerArea, index, owner, shown.second, false);
    SetPainterFont(painter, kNormal, 12);
    // The suffix follows the owner as drawn, not the area reserved for it: an owner 150 px wide
    // puts it at x + 150. QRect::right() is x + width - 1, hence the + 1 in the width below.
    const int left = rect.x() + shown.first;
    DrawElidedText(painter, QRect(left, rect.y(), std::max(0, rect.right() + 1 - left), rect.height()), suffix,
                   Qt::AlignLeft);
}

void DoorViewLogListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    const time_t time = time_t(index.data(kTime).toLongLong());
    if (m_blCompact) {
        // Two lines of 16 px, starting 8 px above rect: with rect.y() at 30 the time is drawn at
        // 22 and the person at 38. The left edge is that of the event text above.
        const QRect area(rect.x() - 16, rect.y() - 8, rect.width() + 16, 32);
        SetPainterFont(painter, kNormal, 11);
        DrawElidedTimeText(painter, QRect(area.x(), area.y(), area.width(), 16), time, Qt::AlignLeft);
        DrawElidedText(painter, QRect(area.x(), area.y() + 16, area.width(), 16), PersonName(index), Qt::AlignLeft);
        return;
    }
    DrawElidedTimeText(painter, rect, time, Qt::AlignLeft);
}

void DoorViewLogListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The narrow layout has no right column; its lines on the left use the width.
    if (m_blCompact)
        return;
    PainterStyleGuard guard(painter, kNormal, 12, QColor());
    DrawElidedText(painter, rect, SourceText(index), Qt::AlignRight);
}

void DoorViewLogListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_blCompact || IntRole(index, kLogLevel) != kAlarmLevel)
        return;
    PainterStyleGuard guard(painter, kNormal, 12, kAlarmColour);
    DrawElidedText(painter, rect, GetTextByKey(QStringLiteral("axis_access_controller_alarm")), Qt::AlignRight);
}

// Expanding a row adds no drawing of its own.
void DoorViewLogListDelegate::DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const {}

bool DoorViewLogListDelegate::IsShowPlayButton(const QModelIndex&) const
{
    return true;
}

bool DoorViewLogListDelegate::HasToolTipAt(const QModelIndex& index, const QPoint& point) const
{
    // The rectangle is the one last painted. A row that no compact delegate has painted has none,
    // the conversion test fails, and there is no tooltip.
    const QVariant rect = index.data(kThumbRectRole);
    return rect.canConvert<QRect>() && rect.toRect().contains(point);
}

QRect DoorViewLogListDelegate::GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QRect rect = UlvoListDelegate::GetThumbnailRect(option, index);
    if (m_blCompact)
        rect.setWidth(48);
    // Here rect is both input and output: PhotoRect computes the centred rectangle from it before
    // assigning and does not read it again. If the photo is not loaded, the full thumbnail area is
    // returned, which is what DrawThumbnail fills then.
    if (ThumbnailName(index).isEmpty())
        PhotoRect(rect, index, nullptr, &rect);
    return rect;
}

QString DoorViewLogListDelegate::GetToolTipText(const QModelIndex& index, const QPoint&) const
{
    const uint time = uint(index.data(kTime).toLongLong());
    TimeInfo* timeInfo = GlobalStore::GetTimeInfo();
    // Without a TimeInfo the tooltip is still built, with the time left empty.
    const QString when = timeInfo ? timeInfo->FormatTime(time, QStringLiteral("yyyy/MM/dd hh:mm:ss")) : QString();
    // One arg call with all the strings replaces the markers in a single pass, so a "%1" within a
    // person's name is not taken for a marker, as it could be with chained calls.
    return QStringLiteral("<b>%1</b>: %2<br><b>%3</b>: %4<br><b>%5</b>: %6")
        .arg(GetTextByKey(QStringLiteral("tq_common_common_type")), DoorEventTypeText(IntRole(index, kEvtType)),
             GetTextByKey(QStringLiteral("tq_common_time")), when,
             GetTextByKey(QStringLiteral("tq_common_common_user")), PersonName(index));
}
