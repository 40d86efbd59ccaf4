#include "main/app/Camera/List/CamThumbnailDelegate.h"

#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoRecordingIcons.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/List/CamListPaint.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemModel>
#include <QMovie>
#include <QPainter>

using namespace CamListPaint;

CamThumbnailDelegate::CamThumbnailDelegate(QObject* parent, CameraController* controller)
    : UlvoThumbnailDelegate(parent), m_controller(controller)
{
}

bool CamThumbnailDelegate::IsShowPlayButton(const QModelIndex& index) const
{
    return Status(index) == 1;
}

bool CamThumbnailDelegate::IsShowLoading(const QModelIndex& index) const
{
    return IsCamStatusLoading(Status(index), Flags(index));
}

void CamThumbnailDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (IsShowLoading(index)) {
        if (QMovie* movie = GetLoadingMovie()) {
            const QPixmap frame = movie->currentPixmap();
            if (!frame.isNull())
                painter->drawPixmap(QRect(rect.center() - QPoint(79, 59), QSize(160, 120)),
                                    frame.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return;
    }
    QPixmap image = TakeSnapshot(m_controller, index);
    if (image.isNull()) {
        image = DefaultThumbnail(Status(index), true);
        if (image.isNull()) {
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load default icon from file.");
            return;
        }
    }
    painter->drawPixmap(rect, image);
}

void CamThumbnailDelegate::DrawOverlay(QPainter* painter, const QRect& cell, const QModelIndex& index, int) const
{
    if (Status(index) != 1 || Flags(index) != 0 || index.data(CAM_ROLE_REC_STATUS).toInt() <= 0)
        return;
    const QPixmap icon(GetRecordingIndicatorIconPath());
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load rec mode icon from file.");
        return;
    }
    painter->drawPixmap(GetStatusIconRect(cell, true), icon);
}

void CamThumbnailDelegate::DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index,
                                     const QColor& color) const
{
    const QRect thumb = GetThumbnailRect(cell);
    painter->save();
    DrawBoxText(painter, QRect(thumb.left() + 30, thumb.top() + 123, 100, 20), index.data(CAM_ROLE_NAME).toString(),
                Qt::AlignHCenter, color, true, true);
    painter->restore();
}

void CamThumbnailDelegate::DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const
{
    const QRect thumb = GetThumbnailRect(cell);
    const int status = Status(index);
    const int flags = Flags(index);
    const CamStatusDisplay display =
        GetCamStatusTextColor(status, flags, index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt(),
                              index.data(CAM_ROLE_DISABLE_REC).toBool(), status == 2, status != 7);
    QSize iconSize;
    const QPixmap icon = WarnIcon(status, flags, &iconSize);
    QRect box(thumb.left(), thumb.top() + 139, 160, 20);
    if (!icon.isNull())
        box.adjust(iconSize.width(), 0, -iconSize.width(), 0);
    painter->save();
    const int drawn = DrawBoxText(painter, box, display.text, Qt::AlignHCenter, display.color, false, true);
    painter->restore();
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    if (icon.isNull()) {
        if (model && index.data(CAM_ROLE_WARN_ICON_RECT).isValid())
            model->setData(index, QVariant(), CAM_ROLE_WARN_ICON_RECT);
        return;
    }
    // The text is centred on its own; the icon follows its last letter.
    const QRect text(box.left() + (box.width() - drawn) / 2, box.top(), drawn, box.height());
    const QRect iconRect(text.right() + 2, box.top() + (box.height() - iconSize.height()) / 2, iconSize.width(),
                         iconSize.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(iconRect, icon);
    painter->restore();
    if (model && index.data(CAM_ROLE_WARN_ICON_RECT).toRect() != iconRect)
        model->setData(index, iconRect, CAM_ROLE_WARN_ICON_RECT);
}

void CamThumbnailDelegate::DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex& index) const
{
    const int top = panel.top();
    const int c = (panel.width() - 48) / 3;
    const int status = Status(index);
    painter->save();
    const char* labels[] = {"tq_common_ip",
                            "camera_camera_attr_model",
                            "camera_camera_attr_video_type",
                            "camera_camera_audio_format",
                            "camera_occupied_size",
                            "tq_common_tarnwatch_server",
                            "camera_limit_to",
                            "camera_recording_storage"};
    const bool unavailable = status == 13 || index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt() == 1;
    const QString values[] = {index.data(CAM_ROLE_HOST).toString(),
                              index.data(CAM_ROLE_MODEL_TEXT).toString(),
                              index.data(CAM_ROLE_VIDEO_TEXT).toString(),
                              index.data(CAM_ROLE_AUDIO_TEXT).toString(),
                              unavailable ? TranslateTextKey("camera_cam_rec_storage_removed")
                                          : OccupiedText(index, true),
                              GetRecServerName(index.data(CAM_ROLE_OWNER_HB_ID).toInt()),
                              index.data(CAM_ROLE_ROTATION_TEXT).toString(),
                              RecordingStorageText(index)};
    for (int i = 0; i < 8; ++i) {
        DrawBoxText(painter, QRect(24, top + 16 + 24 * i, c, 24), TranslateTextKey(labels[i]), Qt::AlignLeft, kText,
                    true, true);
        DrawBoxText(painter, QRect(c + 24, top + 16 + 24 * i, 500, 24), values[i], Qt::AlignLeft,
                    i == 4 && unavailable ? kOrange : kText, false, true);
    }
    DrawBoxText(painter, QRect(24, top + 211, c, 32), TranslateTextKey("tq_common_stream"), Qt::AlignLeft, kText, true,
                true);
    painter->restore();
}

void CamThumbnailDelegate::DrawExpandedExtra(QPainter* painter, const QRect& panel, const QModelIndex& index) const
{
    const int c = (panel.width() - 48) / 3;
    DrawStreamTable(painter, 24, panel.top() + 243, panel.width() - 48, c, index);
}

QString CamThumbnailDelegate::GetPartToolTip(const QModelIndex& index, int part) const
{
    return part == PART_EXPAND ? index.data(CAM_ROLE_NAME).toString() : QString();
}

bool CamThumbnailDelegate::HasToolTipAt(const QModelIndex& index, const QPoint& point) const
{
    const QVariant icon = index.data(CAM_ROLE_WARN_ICON_RECT);
    return icon.isValid() && icon.toRect().contains(point);
}

QString CamThumbnailDelegate::GetToolTipText(const QModelIndex& index, const QPoint&) const
{
    return GetDisconnectedStatusTip(Status(index));
}
