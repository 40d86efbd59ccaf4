#include "main/app/Camera/List/CamListPaint.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>
#include <QModelIndex>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <cmath>

namespace CamListPaint {

namespace {
QPixmap LoadScaled(const QString& path)
{
    const QString scaled = ScalePath(path);
    QPixmap pixmap;
    if (!QPixmapCache::find(scaled, &pixmap) && pixmap.load(scaled))
        QPixmapCache::insert(scaled, pixmap);
    return pixmap;
}
} // namespace

int Status(const QModelIndex& index)
{
    return index.data(CAM_ROLE_STATUS).toInt();
}

int Flags(const QModelIndex& index)
{
    return index.data(CAM_ROLE_STATUS_FLAGS).toInt();
}

bool IsCamStatusWarn(int status, int statusFlags)
{
    return statusFlags <= 1 && (status == 8 || (status >= 15 && status <= 18));
}

QPixmap TakeSnapshot(CameraController* controller, const QModelIndex& index)
{
    if (!controller)
        return QPixmap();
    const int status = index.data(CAM_ROLE_STATUS).toInt();
    const int flags = index.data(CAM_ROLE_STATUS_FLAGS).toInt();
    if (!controller->HasSnapshot(index) && IsCamStatusSnapshotable(status)) {
        controller->RequestSnapshot(index);
        return QPixmap();
    }
    // The states a snapshot is fetched for also show it, so it is not fetched and dropped
    // on every other paint.
    if (flags == 0 && IsCamStatusSnapshotable(status))
        return controller->GetSnapshot(index);
    if (controller->HasSnapshot(index))
        controller->RemoveSnapshot(index);
    return QPixmap();
}

QPixmap DefaultThumbnail(int status, bool large)
{
    const QString name = IsCamStatusError(status) ? QStringLiteral("icon_thumb_camera_error")
                                                  : QStringLiteral("icon_thumb_camera_disabled");
    return LoadScaled(
        QStringLiteral(":/Camera/images/%x/Default/%1%2.png").arg(name, large ? QStringLiteral("_l") : QString()));
}

QPixmap WarnIcon(int status, int statusFlags, QSize* logicalSize)
{
    if (!IsCamStatusWarn(status, statusFlags))
        return QPixmap();
    const QPixmap icon = LoadScaled(QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_warn.png"));
    if (!icon.isNull() && logicalSize) {
        const double scale = qMax(1, GetImageScale());
        *logicalSize = QSize(int(std::lround(icon.width() / scale)), int(std::lround(icon.height() / scale)));
    }
    return icon;
}

QString RecordingStorageText(const QModelIndex& index)
{
    const QString share = index.data(CAM_ROLE_REC_SHARE).toString();
    if (share.isEmpty())
        return QStringLiteral("--");
    QString location;
    if (index.data(CAM_ROLE_SHARE_MOUNT_TYPE).toInt() != 0) {
        location = TranslateTextKey("share_folder_remote_folder");
    } else {
        static const QRegularExpression volume(QStringLiteral(".*volume"));
        location = TranslateTextKey("camera_recording_volume") + QLatin1Char(' ') +
                   index.data(CAM_ROLE_REC_VOLUME).toString().remove(volume);
    }
    return share + QStringLiteral(" (") + location + QLatin1Char(')');
}

QString OccupiedText(const QModelIndex& index, bool shortForm)
{
    const QString size = QString::number(index.data(CAM_ROLE_VOLUME_SPACE).toDouble(), 'f', 1);
    if (shortForm)
        return QStringLiteral("%1 (%2)").arg(size, TranslateTextKey("tq_common_size_gb"));
    return index.data(CAM_ROLE_FMT_STORAGE)
        .toString()
        .arg(TranslateTextKey("tq_common_occupied"), size, TranslateTextKey("tq_common_size_gb"));
}

int DrawBoxText(QPainter* painter, const QRect& box, const QString& text, int alignment, const QColor& color, bool bold,
                bool elide)
{
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setBold(bold);
    painter->setFont(font);
    painter->setPen(color);
    const QFontMetrics metrics(font);
    const QString shown =
        elide ? metrics.elidedText(TextForWidth(text, box.width()), Qt::ElideRight, box.width()) : text;
    painter->drawText(box, alignment | Qt::AlignVCenter, shown);
    return qMin(metrics.horizontalAdvance(shown), box.width());
}

void DrawStreamTable(QPainter* painter, int left, int top, int width, int c, const QModelIndex& index)
{
    const bool third = index.data(CAM_ROLE_THIRD_STREAM).toBool();
    const int rows = third ? 3 : 2;
    const int right = left + width;
    painter->save();
    painter->fillRect(QRect(left, top + 1, width, 32), QColor(0xD9, 0xDB, 0xDB));
    painter->fillRect(QRect(left, top + 33, width, 33 * rows), QColor(0xF7, 0xF7, 0xF7));
    painter->setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1));
    painter->drawLine(left, top, right, top);
    for (int k = 0; k <= rows; ++k)
        painter->drawLine(left, top + 33 + 33 * k, right, top + 33 + 33 * k);
    painter->drawLine(left + c, top, left + c, top + 33);
    painter->drawLine(left + 2 * c, top, left + 2 * c, top + 33);
    QStringList columns[3];
    columns[0] << TranslateTextKey("tq_common_common_type") << TranslateTextKey("camera_profile_high_quality")
               << TranslateTextKey("camera_profile_balanced");
    columns[1] << TranslateTextKey("camera_camera_attr_resolution");
    columns[2] << TranslateTextKey("camera_stm_info_fps");
    if (third)
        columns[0] << TranslateTextKey("camera_profile_low_bandwidth");
    for (int i = 0; i < rows; ++i) {
        columns[1] << index.data(CAM_ROLE_RESOLUTION_0 + i).toString();
        columns[2] << index.data(CAM_ROLE_FPS_0 + i).toString();
    }
    for (int col = 0; col < 3; ++col)
        for (int line = 0; line < columns[col].size(); ++line)
            DrawBoxText(painter, QRect(left + col * c, top + 1 + 33 * line, c, 32), columns[col][line],
                        Qt::AlignHCenter, kText, false, true);
    painter->restore();
}

} // namespace CamListPaint
