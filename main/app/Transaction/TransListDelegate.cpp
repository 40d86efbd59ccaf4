#include "main/app/Transaction/TransListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Camera/Snapshot/CameraSnapshotUrl.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/TransHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>

namespace {
const char* const kRowTextColour = "#36434D";
const char* const kRowAlertColour = "#FA4B4B";

QString RowText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QString ListValue(int value, const QList<QPair<int, const char*>>& choices)
{
    for (const auto& choice : choices)
        if (choice.first == value)
            return RowText(choice.second);
    return QString();
}
} // namespace

int GetPosPairedCamIdOnServer(const QModelIndex& row)
{
    return ::GetPosPairedCamIdOnServer(GlobalStore::GetSrcList(), row.data(POS_ROLE_HB_ID).toInt(),
                                       row.data(POS_ROLE_PAIREDCAM_ID).toInt());
}

SrcItemInfo GetPosPairedCamera(const QModelIndex& row)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return SrcItemInfo();
    return sources->GetCamByRecServerId(row.data(POS_ROLE_HB_ID).toInt(), GetPosPairedCamIdOnServer(row));
}

// ---- snapshots ----

TransListSnapshotController::TransListSnapshotController(QObject* parent) : CameraController(parent)
{
    connect(this, &CameraController::SigUpdate, this, [this](QModelIndex index) {
        m_snapshotCams.insert(index.data(POS_ROLE_ID).toInt(), GetPairedCamId(index));
    });
    connect(this, &CameraController::SigRemove, this, [this](int devId, bool all) {
        if (all)
            m_snapshotCams.clear();
        else
            m_snapshotCams.remove(devId);
    });
}

bool TransListSnapshotController::HasSnapshot(const QModelIndex& index) const
{
    const auto it = m_snapshotCams.constFind(GetDevId(index));
    return CameraController::HasSnapshot(index) && it != m_snapshotCams.constEnd() &&
           it.value() == GetPairedCamId(index);
}

QUrl TransListSnapshotController::GetSnapshotUrl(const QModelIndex& index) const
{
    return QUrl(GetCamSnapshotUrl(GetHbId(index), GetPosPairedCamIdOnServer(index)), QUrl::TolerantMode);
}

int TransListSnapshotController::GetDevId(const QModelIndex& index) const
{
    return index.data(POS_ROLE_ID).toInt();
}

int TransListSnapshotController::GetHbId(const QModelIndex& index) const
{
    return index.data(POS_ROLE_HB_ID).toInt();
}

int TransListSnapshotController::GetPairedCamId(const QModelIndex& index) const
{
    return index.data(POS_ROLE_PAIREDCAM_ID).toInt();
}

// ---- texts ----

TransListDelegate::TransListDelegate(QObject* parent) : UlvoListDelegate(parent, 0)
{
    m_pSnapshots = new TransListSnapshotController(this);
}

bool TransListDelegate::IsOffline(int status)
{
    return status == 1 || status == 9;
}

QString TransListDelegate::NameText(const QModelIndex& index, QColor* colour)
{
    // The row keeps the server's whole name for the editor; a row shows at most this much.
    const QString name = CutDisplayText(index.data(POS_ROLE_NAME).toString(), kDisplayNameChars, nullptr);
    if (name.isEmpty()) {
        if (colour)
            *colour = QColor(kRowAlertColour);
        return RowText("camera_conn_status_unknown");
    }
    if (colour)
        *colour = QColor(kRowTextColour);
    const QString source = GetTransSourceText(index.data(POS_ROLE_TRANS_SOURCE).toInt());
    return source.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, source);
}

QString TransListDelegate::StatusText(const QModelIndex& index, QColor* colour)
{
    const int status = index.data(POS_ROLE_STATUS).toInt();
    if (status == 0)
        return QString();
    if (colour)
        *colour = GetPosStatusColor(status);
    return GetPosStatusText(status);
}

QString TransListDelegate::ConnectionText(const QModelIndex& index)
{
    const int connector = index.data(POS_ROLE_CONNECTOR).toInt();
    if (connector == POS_CONNECTOR_SERIAL)
        return GetConnectorText(connector);
    QString host = index.data(POS_ROLE_HOST).toString();
    QString port = index.data(POS_ROLE_PORT).toString();
    if (host.isEmpty())
        host = QStringLiteral("--");
    if (port.isEmpty() || port == QLatin1String("0"))
        port = QStringLiteral("--");
    return QStringLiteral("%1 (%2:%3)").arg(GetConnectorText(connector), host, port);
}

QString TransListDelegate::PairedCameraText(const QModelIndex& index)
{
    const SrcItemInfo camera = GetPosPairedCamera(index);
    return camera.name.isEmpty() || camera.camStatus == 2 ? QStringLiteral("--") : camera.name;
}

QString TransListDelegate::ServerText(const QModelIndex& index)
{
    UlvoServerList* servers = GlobalStore::GetServerList();
    const int hbId = index.data(POS_ROLE_HB_ID).toInt();
    QString name = servers ? servers->GetServerName(hbId, true) : QString();
    if (name.isEmpty())
        name = hbId == 0 ? RowText("tq_common_local_host") : RowText("tq_common_status_unknown");
    return QStringLiteral("[%1]").arg(name);
}

QStringList TransListDelegate::OsdValues(const QModelIndex& index)
{
    const int bgTrans = index.data(POS_ROLE_OSD_BG_TRANS).toInt();
    return {ListValue(index.data(POS_ROLE_OSD_POSITION).toInt(),
                      {{0, "transactions_position_left"}, {1, "transactions_position_right"}}),
            ListValue(index.data(POS_ROLE_OSD_TEXTALIGN).toInt(), {{0, "transactions_text_alignment_left"},
                                                                   {1, "transactions_text_alignment_center"},
                                                                   {2, "transactions_text_alignment_right"}}),
            index.data(POS_ROLE_OSD_FONTCOLOR).toString(),
            ListValue(index.data(POS_ROLE_OSD_FONTSIZE).toInt(), {{12, "transactions_font_size_small"},
                                                                  {14, "transactions_font_size_medium"},
                                                                  {16, "transactions_font_size_large"}}),
            ListValue(index.data(POS_ROLE_OSD_FONTSTYLE).toInt(),
                      {{0, "transactions_font_style_normal"}, {1, "transactions_font_style_bold"}}),
            index.data(POS_ROLE_OSD_BG_COLOR).toString(),
            QStringLiteral("%1 %").arg(bgTrans)};
}

QString TransListDelegate::IconPath(const QModelIndex& index)
{
    const int status = index.data(POS_ROLE_STATUS).toInt();
    if (!index.data(POS_ROLE_ENABLE).toBool())
        return QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_transaction_disable.png");
    if (IsOffline(status))
        return QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_transaction_disconnect.png");
    if (!index.data(POS_ROLE_PAIREDCAM_ENABLE).toBool())
        return QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_transaction_normal.png");
    if (IsCamStatusError(GetPosPairedCamera(index).camStatus))
        return QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_error.png");
    return QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_disabled.png");
}

// ---- painting ----

QSize TransListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = UlvoListDelegate::sizeHint(option, index);
    size.setHeight(IsExpanded(index) ? kExpandedHeight : kCollapsedHeight);
    return size;
}

bool TransListDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(TRANS_LIST_ROLE_EXPANDED).toBool();
}

bool TransListDelegate::IsShowPlayButton(const QModelIndex& index) const
{
    return index.data(POS_ROLE_STATUS).toInt() == 0;
}

QPixmap TransListDelegate::TakeSnapshot(const QModelIndex& index) const
{
    const int status = index.data(POS_ROLE_STATUS).toInt();
    if (!index.data(POS_ROLE_PAIREDCAM_ENABLE).toBool() || !index.data(POS_ROLE_ENABLE).toBool())
        return QPixmap();
    const bool snapshotable = IsCamStatusSnapshotable(GetPosPairedCamera(index).camStatus);
    if (m_pSnapshots->HasSnapshot(index) || status != 0) {
        if (!IsOffline(status) && snapshotable)
            return m_pSnapshots->GetSnapshot(index);
        m_pSnapshots->RemoveSnapshot(index);
        return QPixmap();
    }
    if (snapshotable)
        m_pSnapshots->RequestSnapshot(index);
    else
        m_pSnapshots->RemoveSnapshot(index);
    return QPixmap();
}

void TransListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QPixmap snapshot = TakeSnapshot(index);
    if (!snapshot.isNull()) {
        painter->drawPixmap(rect, snapshot);
        return;
    }
    QPixmap icon;
    LoadCachedPixmap(ScalePath(IconPath(index)), icon);
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Failed to load default icon from file.");
        return;
    }
    QRect target(QPoint(0, 0), icon.size() / qMax(1, GetImageScale()));
    target.moveCenter(rect.center());
    painter->drawPixmap(target, icon);
}

void TransListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    QMap<int, TextPart> parts;
    QColor nameColour;
    parts.insert(0, {NameText(index, &nameColour), nameColour});
    QColor statusColour;
    const QString status = StatusText(index, &statusColour);
    if (!status.isEmpty())
        parts.insert(1, {status, statusColour});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void TransListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    DrawElidedText(painter, rect, ConnectionText(index), Qt::AlignLeft | Qt::AlignVCenter);
}

void TransListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    DrawElidedText(painter, rect, PairedCameraText(index), Qt::AlignRight | Qt::AlignVCenter);
}

void TransListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    DrawElidedText(painter, rect, ServerText(index), Qt::AlignRight | Qt::AlignVCenter);
}

void TransListDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QColor pen(kRowTextColour);
    const QPoint origin = rect.topLeft();
    {
        PainterStyleGuard guard(painter, 75, 12, pen);
        DrawElidedText(painter, QRect(origin + QPoint(84, 60), QSize(rect.width(), 24)),
                       RowText("camera_cam_param_osd_overlap"), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const char* const labels[] = {"camera_cam_param_position",
                                  "transactions_text_alignment",
                                  "transactions_font_color",
                                  "transactions_font_size",
                                  "transactions_font_style",
                                  "transactions_background_color",
                                  "transactions_background_transparecy"};
    const QStringList values = OsdValues(index);
    const int labelWidth = qMax(300, int(0.4 * rect.width()));
    for (int row = 0; row < 7; ++row) {
        const QRect label(origin + QPoint(84, 90 + 28 * row), QSize(labelWidth, 24));
        {
            PainterStyleGuard guard(painter, 75, 12, pen);
            DrawElidedText(painter, label, RowText(labels[row]), Qt::AlignLeft | Qt::AlignVCenter);
        }
        const QString value = values.value(row);
        if (value.isEmpty())
            continue;
        PainterStyleGuard guard(painter, 50, 12, pen);
        const bool colourRow = row == 2 || row == 5;
        if (colourRow) {
            const QRect swatch(label.topRight() + QPoint(0, 6), QSize(20, 20));
            painter->fillRect(swatch, QColor(value));
            painter->setPen(QColor("#B1BFC1"));
            painter->drawRect(swatch);
            painter->setPen(pen);
        }
        const int left = label.right() + (colourRow ? 28 : 0);
        DrawElidedText(painter, QRect(left, label.top(), qMax(0, rect.right() - left), 24), value,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
}
