#include "main/app/Camera/List/CamListDelegate.h"

#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/UlvoRecordingIcons.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/List/CamListPaint.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemModel>
#include <QPainter>

using namespace CamListPaint;

namespace {
CamNonRecModeSource& NonRecMode()
{
    static CamNonRecModeSource source;
    return source;
}
constexpr int kNonRecServerStatus = 14;

// Hit rectangles are written while painting; the model is the view's, the delegate only
// stores geometry in it.
void StoreRect(const QModelIndex& index, int role, const QRect& rect)
{
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    if (model && index.data(role).toRect() != rect)
        model->setData(index, rect, role);
}

void ClearRect(const QModelIndex& index, int role)
{
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    if (model && index.data(role).isValid())
        model->setData(index, QVariant(), role);
}
} // namespace

ULVO_REGISTER_HOOK("SetCamListNonRecModeSource", [] { return bool(NonRecMode()); });

void SetCamListNonRecModeSource(CamNonRecModeSource source)
{
    NonRecMode() = std::move(source);
}

bool IsRecServerNonRecMode(int serverId)
{
    if (serverId == 0)
        return NonRecMode() && NonRecMode()();
    return GetRecServerStatus(serverId) == kNonRecServerStatus;
}

CamListDelegate::CamListDelegate(QObject* parent, CameraController* controller)
    : UlvoListDelegate(parent, 0), m_controller(controller)
{
}

QSize CamListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(ITEM_HEIGHT);
    if (IsExpanded(index))
        size.setHeight(index.data(CAM_ROLE_THIRD_STREAM).toBool() ? kExpandedHeightThirdStream : kExpandedHeight);
    return size;
}

bool CamListDelegate::IsShowPlayButton(const QModelIndex& index) const
{
    return Status(index) == 1;
}

bool CamListDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(CAM_ROLE_EXPANDED).toBool();
}

bool CamListDelegate::IsShowLoading(const QModelIndex& index) const
{
    return IsCamStatusLoading(Status(index), Flags(index));
}

void CamListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (IsShowLoading(index))
        return;
    QPixmap image = TakeSnapshot(m_controller, index);
    if (image.isNull()) {
        image = DefaultThumbnail(Status(index), false);
        if (image.isNull()) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load default icon from file.");
            return;
        }
    }
    painter->drawPixmap(rect, image);
}

void CamListDelegate::DrawThumbnailOverlay(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (Status(index) != 1 || Flags(index) != 0 || index.data(CAM_ROLE_REC_STATUS).toInt() <= 0)
        return;
    const QPixmap icon(GetRecordingIndicatorIconPath());
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load rec mode icon from file.");
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(GetStatusIconRect(rect, index, false), icon);
    painter->restore();
}

void CamListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const int status = Status(index);
    const int flags = Flags(index);
    QMap<int, TextPart> parts;
    parts.insert(0, TextPart{index.data(CAM_ROLE_NAME).toString(), kText});
    const CamStatusDisplay display =
        GetCamStatusTextColor(status, flags, index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt(),
                              index.data(CAM_ROLE_DISABLE_REC).toBool(), status == 2, status != 7);
    if (display.text != TranslateTextKey("camera_conn_status_normal") &&
        display.text != TranslateTextKey("camera_cam_rec_storage_removed"))
        parts.insert(1, TextPart{display.text, display.color});
    QSize iconSize;
    const QPixmap icon = WarnIcon(status, flags, &iconSize);
    const QRect nameBox = icon.isNull() ? rect : rect.adjusted(0, 0, -iconSize.width(), 0);
    int endX = nameBox.left();
    int nameWidth = 0;
    DrawTextWithSuffix(painter, nameBox, parts, false, nullptr, &endX, &nameWidth);
    StoreRect(index, CAM_ROLE_NAME_RECT, QRect(rect.left(), rect.top(), nameWidth, rect.height()));
    if (icon.isNull()) {
        ClearRect(index, CAM_ROLE_WARN_ICON_RECT);
        return;
    }
    const QRect iconRect(endX + 1, rect.top() + (rect.height() - iconSize.height()) / 2, iconSize.width(),
                         iconSize.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(iconRect, icon);
    painter->restore();
    StoreRect(index, CAM_ROLE_WARN_ICON_RECT, iconRect);
}

void CamListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString text = index.data(CAM_ROLE_FMT_ADDRESS)
                             .toString()
                             .arg(index.data(CAM_ROLE_HOST).toString())
                             .arg(index.data(CAM_ROLE_PORT).toInt());
    DrawBoxText(painter, rect, text, Qt::AlignLeft, kSubText, false, true);
}

void CamListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const bool unavailable = Status(index) == 13 || index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt() == 1 ||
                             IsRecServerNonRecMode(index.data(CAM_ROLE_OWNER_HB_ID).toInt());
    if (unavailable)
        DrawBoxText(painter, rect, TranslateTextKey("camera_cam_rec_storage_removed"), Qt::AlignRight, kOrange, false,
                    true);
    else
        DrawBoxText(painter, rect, OccupiedText(index, false), Qt::AlignRight, kSubText, false, true);
}

void CamListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString text =
        index.data(CAM_ROLE_FMT_SERVER).toString().arg(GetRecServerName(index.data(CAM_ROLE_OWNER_HB_ID).toInt()));
    DrawBoxText(painter, rect, text, Qt::AlignRight, kSubText, false, true);
}

void CamListDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const int top = rect.top();
    const int width = rect.width();
    const int c = (width - 132) / 3;
    painter->save();
    const char* labels[] = {"camera_camera_attr_model", "camera_camera_attr_video_type", "camera_camera_audio_format",
                            "camera_limit_to", "camera_recording_storage"};
    const QString values[] = {index.data(CAM_ROLE_MODEL_TEXT).toString(), index.data(CAM_ROLE_VIDEO_TEXT).toString(),
                              index.data(CAM_ROLE_AUDIO_TEXT).toString(), index.data(CAM_ROLE_ROTATION_TEXT).toString(),
                              RecordingStorageText(index)};
    for (int i = 0; i < 5; ++i) {
        DrawBoxText(painter, QRect(84, top + 68 + 24 * i, c, 24), TranslateTextKey(labels[i]), Qt::AlignLeft, kText,
                    true, false);
        DrawBoxText(painter, QRect(84 + c, top + 68 + 24 * i, 500, 24), values[i], Qt::AlignLeft, kText, false, true);
    }
    DrawBoxText(painter, QRect(84, top + 191, c, 32), TranslateTextKey("tq_common_stream"), Qt::AlignLeft, kText, true,
                false);
    DrawStreamTable(painter, 84, top + 223, width - 132, c, index);
    painter->restore();
}

bool CamListDelegate::HasToolTipAt(const QModelIndex& index, const QPoint& point) const
{
    const QVariant icon = index.data(CAM_ROLE_WARN_ICON_RECT);
    const QVariant name = index.data(CAM_ROLE_NAME_RECT);
    return (icon.isValid() && icon.toRect().contains(point)) || (name.isValid() && name.toRect().contains(point));
}

QString CamListDelegate::GetToolTipText(const QModelIndex& index, const QPoint& point) const
{
    const QVariant icon = index.data(CAM_ROLE_WARN_ICON_RECT);
    if (icon.isValid() && icon.toRect().contains(point))
        return GetDisconnectedStatusTip(Status(index));
    const QVariant name = index.data(CAM_ROLE_NAME_RECT);
    if (name.isValid() && name.toRect().contains(point))
        return index.data(CAM_ROLE_NAME).toString();
    return QString();
}
