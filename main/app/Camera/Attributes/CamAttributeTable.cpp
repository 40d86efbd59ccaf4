#include "main/app/Camera/Attributes/CamAttributeTable.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
const int kApplyColumn = 1;
const int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
const QColor kValueColor(0xAB, 0xAB, 0xAB);
// The gap kept between a row's text and its check box, and the box's width.
const int kCellGap = 8;
const int kCheckSize = 22;

// Where a row's text must end: before the check box centred in its Apply cell, or at the
// row's end on a row without one (a group's title).
int TextRight(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QModelIndex apply = index.sibling(index.row(), kApplyColumn);
    const QRect cell = view && apply.isValid() ? view->visualRect(apply) : QRect();
    if (cell.isEmpty())
        return option.rect.right();
    if (!apply.data(Qt::CheckStateRole).isValid() && !apply.data(Qt::DecorationRole).isValid())
        return cell.right();
    return cell.left() + (cell.width() - kCheckSize) / 2 - kCellGap;
}

QString AttrText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The edit icon shows the plain box unchecked; the preview icon shows its check mark in
// the normal state of both states, so that a listed row always reads as chosen.
QIcon MakeAttributeCheckIcon(bool preview)
{
    QIcon icon;
    const auto add = [&](int key, const char* variant, QIcon::Mode mode, QIcon::State state) {
        icon.addFile(GetCheckBoxIconPath(key, QLatin1String(variant), preview), QSize(), mode, state);
    };
    const int chk = 0, unchk = 1;
    add(chk, "normal", QIcon::Normal, QIcon::On);
    add(chk, "normal", QIcon::Selected, QIcon::On);
    add(chk, "hover", QIcon::Active, QIcon::On);
    add(chk, "disabled", QIcon::Disabled, QIcon::On);
    add(preview ? chk : unchk, "normal", QIcon::Normal, QIcon::Off);
    add(unchk, "normal", QIcon::Selected, QIcon::Off);
    add(unchk, "hover", QIcon::Active, QIcon::Off);
    add(unchk, "disabled", QIcon::Disabled, QIcon::Off);
    return icon;
}

void VisitRows(QStandardItem* parent, const std::function<void(QStandardItem*, QStandardItem*)>& visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* first = parent->child(row, 0);
        if (first)
            VisitRows(first, visit);
        visit(first, parent->child(row, kApplyColumn));
    }
}
} // namespace

CamAttributeTableDelegate::CamAttributeTableDelegate(QObject* parent) : UlvoGroupTableDelegate(parent) {}

void CamAttributeTableDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, QRect& rect) const
{
    painter->save();
    QFont font = option.font;
    const QVariant fontData = index.data(Qt::FontRole);
    if (fontData.canConvert<QFont>()) {
        font = fontData.value<QFont>();
        painter->setFont(font);
    }
    const QVariant brush = index.data(Qt::ForegroundRole);
    if (brush.canConvert<QBrush>())
        painter->setPen(brush.value<QBrush>().color());
    // The name and its value end short of the row's check box, cut with an ellipsis, so that a
    // long row never runs into it.
    const QFontMetrics metrics(painter->font());
    const int room = qMax(0, TextRight(option, index) - rect.left());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString name = metrics.elidedText(text, Qt::ElideRight, room);
    painter->drawText(QRect(rect.left(), rect.top(), room, rect.height()), kTextFlags, name);
    const QString value = index.data(CAM_ATTR_ROLE_VALUE).toString();
    const int nameWidth = metrics.horizontalAdvance(name);
    if (!value.isEmpty() && name == text && nameWidth < room) {
        painter->setPen(kValueColor);
        const QString shown = metrics.elidedText(QStringLiteral(" - %1").arg(value), Qt::ElideRight, room - nameWidth);
        painter->drawText(QRect(rect.left() + nameWidth, rect.top(), room - nameWidth, rect.height()), kTextFlags,
                          shown);
    }
    painter->restore();
}

QSize CamAttributeTableDelegate::TextSize(const QModelIndex& index, bool* hasText) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    *hasText = !text.isEmpty();
    const QFontMetrics metrics(View() ? View()->font() : QFont());
    QSize size = text.isEmpty() ? QSize(0, 0) : metrics.size(Qt::TextSingleLine, text);
    const QString value = index.data(CAM_ATTR_ROLE_VALUE).toString();
    if (!value.isEmpty()) {
        const QSize extra = metrics.size(Qt::TextSingleLine, QStringLiteral(" - %1").arg(value));
        size = QSize(size.width() + extra.width(), qMax(size.height(), extra.height()));
    }
    return size;
}

CamAttributeTable::CamAttributeTable(QWidget* parent, int mode, const int& goldCamId)
    : UlvoGroupTable(parent, mode), m_goldCamId(goldCamId)
{
    m_editIcon = MakeAttributeCheckIcon(false);
    m_previewIcon = MakeAttributeCheckIcon(true);
    m_sourceModel = new QStandardItemModel(0, 2, this);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, AttrText("smartsearch_attributes"), Qt::DisplayRole);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, AttrText("tq_common_common_apply"), Qt::DisplayRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, m_editIcon, Qt::DecorationRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new CamAttributeTableDelegate(this));
    if (previous)
        previous->deleteLater();
    SetSortingEnabled(true, CAM_ATTR_ROLE_LABEL);
    CamBatchSearchHeaderView::SetHeaderSectionCheckable(header(), kApplyColumn);
}

QAbstractItemModel* CamAttributeTable::GetSourceModel() const
{
    return m_sourceModel;
}

CamInfo* CamAttributeTable::GetCamInfo()
{
    if (!m_camInfo) {
        m_camInfo = new CamInfo(this, 0);
        m_camInfo->SetCamId(m_goldCamId);
        connect(m_camInfo, &CamInfo::SigCamInfoRefresh, this, &CamAttributeTable::SlotCamInfoRefreshed);
    }
    return m_camInfo;
}

CameraCapInfo* CamAttributeTable::GetCapInfo()
{
    if (!m_capInfo) {
        const CapRefreshParams params = GetCamInfo()->FillCapRefreshParams();
        CameraCapInfo* source = nullptr;
        if (IsGenericModel(params.vendor, params.model) || IsOnvifVendor(params.vendor))
            source = new OnvifCapInfo(this);
        else if (IsUserDefinedVendor(params.vendor))
            source = new UserDefinedCapInfo(this);
        else
            source = new UpnpCapInfo(this);
        // Listeners hear of the refresh before the rows are added.
        connect(source, &CameraCapInfo::SigRefreshed, this, &CamAttributeTable::SigRefreshed);
        connect(source, &CameraCapInfo::SigRefreshed, this, &CamAttributeTable::SlotAddAttributes);
        m_capInfo = source;
    }
    return m_capInfo;
}

CapRefreshParams CamAttributeTable::GetCapRefreshParams()
{
    CamInfo* info = GetCamInfo();
    CapRefreshParams params;
    params.camId = m_goldCamId;
    params.vendor = info->GetVendor();
    params.model = info->GetModel();
    params.firmware = info->GetFirmware();
    params.ip = info->GetHost();
    params.port = info->GetPort().toInt(nullptr, 10);
    params.channel = info->GetChannel();
    params.user = info->GetUserName();
    params.password = info->GetPassword();
    params.sourcePath = info->GetSourcePath();
    params.videoType = info->GetVideoType();
    return params;
}

void CamAttributeTable::Refresh()
{
    emit SigBeforeRefresh();
    GetCamInfo()->Refresh(false);
}

void CamAttributeTable::SlotCamInfoRefreshed()
{
    const CapRefreshParams params = GetCapRefreshParams();
    GetCapInfo()->Refresh(params);
}

QString CamAttributeTable::GetAttributeLabel(const QString& label, bool asterisk)
{
    return asterisk ? label + QStringLiteral("*") : label;
}

void CamAttributeTable::AddAttribute(const QModelIndex& group, const QString& label, bool asterisk, bool enabled,
                                     const char* key, const QString& value)
{
    QStandardItem* groupItem = m_sourceModel->itemFromIndex(group);
    if (!groupItem)
        return;
    if (groupItem->columnCount() < 2)
        groupItem->setColumnCount(2);
    auto* name = new QStandardItem;
    auto* apply = new QStandardItem;
    name->setData(GetAttributeLabel(label, asterisk), Qt::DisplayRole);
    name->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
    name->setData(label, CAM_ATTR_ROLE_LABEL);
    name->setData(QString::fromLatin1(key), CAM_ATTR_ROLE_KEY);
    name->setData(enabled ? value : QString(), CAM_ATTR_ROLE_VALUE);
    if (!enabled)
        name->setData(QBrush(QColor(0x66, 0x66, 0x66)), Qt::ForegroundRole);
    apply->setData(m_editIcon, Qt::DecorationRole);
    apply->setData(QSize(22, 22), Qt::SizeHintRole);
    apply->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    apply->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    apply->setData(0, CAM_ATTR_ROLE_LABEL);
    if (enabled)
        apply->setFlags(apply->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    else
        apply->setFlags(apply->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    groupItem->appendRow({name, apply});
}

bool CamAttributeTable::IsRtspStream()
{
    CamInfo* info = GetCamInfo();
    return info->GetStreamType(info->GetVideoType()) == QLatin1String("RTSP");
}

void CamAttributeTable::AddDeviceSetting()
{
    CamInfo* info = GetCamInfo();
    const CamStreamCap& stream = GetCapInfo()->GetStreamCap();
    const bool rtsp = IsRtspStream();
    const QModelIndex group = AddGroupRow(AttrText("camera_device_setting"));
    AddAttribute(group, AttrText("tq_common_account_user_name"), false, true, "blCamUserName", info->GetUserName());
    // The password itself never reaches a cell.
    AddAttribute(group, AttrText("tq_common_password"), false, true, "blCamPasswd", QStringLiteral("***"));
    AddAttribute(group, AttrText("camera_all_video_settings"), true, true, "blAllVideoSettings", QString());
    AddAttribute(group, AttrText("camera_transport_protocol"), true, !stream.rtspProtocolList.isEmpty() && rtsp,
                 "blCamRtspProtocol", info->GetRtspProtocol());
    const int keepAlive = info->GetRtspKeepAlive();
    const QString keepAliveText = keepAlive >= 0 && keepAlive < stream.rtspKeepAliveList.size()
                                      ? stream.rtspKeepAliveList.at(keepAlive)
                                      : QStringLiteral("--");
    AddAttribute(group, AttrText("camera_keep_alive_method"), false, !stream.rtspKeepAliveList.isEmpty() && rtsp,
                 "blCamRtspKeepAlive", keepAliveText);
    AddAttribute(group, AttrText("camera_codec_optimization"), true, !stream.codecOptimizationList.isEmpty() && rtsp,
                 "blCamCodecOptimization", info->GetCodecOptimization());
    const int keyFrame = info->GetKeyFrameInterval();
    AddAttribute(group, AttrText("camera_gov_length"), true, stream.keyFrameMax > 0 && stream.keyFrameMin > 0 && rtsp,
                 "blCamKeyFrameInterval", keyFrame > 0 ? QString::number(keyFrame) : QStringLiteral("--"));
    AddAttribute(group, AttrText("camera_dynamic_key_frame_interval"), true, stream.hasDynamicGop && rtsp,
                 "blCamDynamicGop", BoolText(info->IsDynamicGop()));
    AddAttribute(group, AttrText("camera_dynamic_fps"), true, stream.hasDynamicFps && rtsp, "blCamDynamicFps",
                 BoolText(info->IsDynamicFps()));
}

void CamAttributeTable::AddRecordingSetting()
{
    CamInfo* info = GetCamInfo();
    const QModelIndex group = AddGroupRow(AttrText("camera_recording"));
    AddAttribute(group, AttrText("camera_truncate_recording_time"), false, true, "blCamRecTime", info->GetRecTime());
    AddAttribute(group, AttrText("camera_camera_prerecording_time"), false, true, "blCamPreRecTime",
                 info->GetPreRecTime());
    AddAttribute(group, AttrText("camera_camera_postrecording_time"), false, true, "blCamPostRecTime",
                 info->GetPostRecTime());
    AddAttribute(group, AttrText("camera_camera_rotate_by_date"), false, true, "blCamRotByDate",
                 info->IsRotByDate() ? info->GetRotByDate() : QString());
    AddAttribute(group, AttrText("camera_camera_rotate_by_space"), false, true, "blCamRotBySpace",
                 info->IsRotBySpace() ? info->GetRotBySpace() : QString());
    AddAttribute(group, AttrText("camera_recording_storage"), false, info->GetRecStorageStatus() == 0,
                 "blCamRecStoragePath", info->GetRecSharePath());
    AddAttribute(group, AttrText("edge_storage_edge_recording"), true, true, "blCamEdgeStorage", QString());
    AddAttribute(group, AttrText("camera_schedule_recording_type_header"), false, true, "blCamScheRecType", QString());
    AddAttribute(group, AttrText("camera_other_recording_type_header"), true, true, "blCamOtherRecType", QString());
    AddAttribute(group, AttrText("camera_advanced_continuous_recording"), true, true, "blCamAdvScheContRec", QString());
    AddAttribute(group, AttrText("camera_customize_schedule_setting") + QStringLiteral("1"), true, true,
                 "blCamCustomSchSetting1", QString());
    AddAttribute(group, AttrText("camera_customize_schedule_setting") + QStringLiteral("2"), true, true,
                 "blCamCustomSchSetting2", QString());
    AddAttribute(group, AttrText("camera_cam_param_schedule"), false, true, "blCamSchedule", QString());
    AddAttribute(group, AttrText("camera_disable_recording_and_rotate"), false, true, "blCamDisableRec",
                 BoolText(info->IsDisableRec()));
    AddAttribute(group, AttrText("camera_disable_audio_in_record"), false, true, "blCamAudioDisableRec",
                 BoolText(info->IsAudioDisableRec()));
    AddAttribute(group, AttrText("camera_rotation_option"), false, true, "blCamRotOption", info->GetRotOption());
    AddAttribute(group, AttrText("camera_iomodule_external_di"), false, true, "blCamEnableExtDI", QString());
}

void CamAttributeTable::AddLiveviewSetting()
{
    const QModelIndex group = AddGroupRow(AttrText("tq_common_common_liveview"));
    AddAttribute(group, AttrText("camera_liveview_setting"), false, true, "blCamLiveSetting", QString());
    AddAttribute(group, AttrText("camera_camera_mobile_setting"), false, true, "blCamMobileSetting", QString());
    AddAttribute(group, AttrText("camera_advanced_live_view_settings"), true, true, "blCamAdvLiveSetting", QString());
}

void CamAttributeTable::AddIntercomSetting()
{
    CamInfo* info = GetCamInfo();
    const bool intercom = GetCapInfo()->GetIOPortCap().blIntercom;
    const QModelIndex group = AddGroupRow(AttrText("camera_edit_intercom_settings"));
    AddAttribute(group, AttrText("camera_intercom_door_lock"), true, intercom, "blCamDoorLock", QString());
    AddAttribute(group, AttrText("camera_intercom_doorbell"), true, intercom, "blCamDoorbell", QString());
    AddAttribute(group, AttrText("camera_intercom_rex_button"), true, intercom, "blCamRexBtn", QString());
    AddAttribute(group, AttrText("axis_access_controller_access_time"), true, intercom, "blCamAcsDuration",
                 info->GetAcsDuration());
    AddAttribute(group, AttrText("camera_enable_doorbell_audio"), false, intercom, "blCamEnableCallingNotify",
                 BoolText(info->IsCallingNotifyEnabled()));
}

void CamAttributeTable::AddOptimizationSetting()
{
    CamInfo* info = GetCamInfo();
    const CamParamCap& cap = GetCapInfo()->GetCamParamCap();
    const QModelIndex group = AddGroupRow(AttrText("camera_edit_optimization"));
    const auto checked = [](bool set, const QString& value) { return set ? value : QStringLiteral("--"); };
    const QString server = info->GetTimeServer();
    AddAttribute(group, AttrText("tq_common_ntpdate_server"), true, cap.ntpCap, "blCamTimeServer",
                 checked(info->IsTimeSyncChecked(), server.isEmpty() ? QStringLiteral(" ") : server));
    AddAttribute(group, AttrText("camera_cam_param_time_stamp"), true, cap.osdCap, "blCamOsdStatus",
                 checked(info->IsOsdChecked(), info->GetOsdStatus()));
    AddAttribute(group, AttrText("camera_cam_param_exposure_control"), true, !cap.exposureCtrlList.isEmpty(),
                 "blCamExposureControl", checked(info->IsExpoCtrlChecked(), info->GetExpoCtrl()));
    AddAttribute(group, AttrText("camera_cam_param_day_night_mode"), true, !cap.exposureModeList.isEmpty(),
                 "blCamExposureMode", checked(info->IsDayNightChecked(), info->GetDayNightMode()));
    AddAttribute(group, AttrText("camera_cam_param_vdo_mirror"), true, cap.mirrorCap, "blCamVideoMirror",
                 checked(info->IsVideoMirrorChecked(), info->GetVideoMirror()));
    AddAttribute(group, AttrText("camera_cam_param_vdo_flip"), true, cap.flipCap, "blCamVideoFlip",
                 checked(info->IsVideoFlipChecked(), info->GetVideoFlip()));
    AddAttribute(group, AttrText("camera_cam_param_vdo_rotation"), true, !cap.rotationList.isEmpty(),
                 "blCamVideoRotation", checked(info->IsVideoRotationChecked(), info->GetVideoRotation()));
    AddAttribute(group, AttrText("camera_camera_force_restart"), true, cap.forceRestartTime > 0, "blCamForceRestart",
                 FormatRestartPeriod(info->GetRestartDay(), info->GetLastRestartTime()));
}

QString CamAttributeTable::FormatRestartPeriod(int restartDay, const QString& lastRestartTime)
{
    if (restartDay < 1)
        return QStringLiteral("--");
    QString stamp = lastRestartTime;
    stamp.remove(QRegularExpression(QStringLiteral("\\.\\d+")));
    QDateTime parsed = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    parsed.setTimeSpec(Qt::UTC);
    QDateTime shown = parsed;
    if (TimeInfo* zone = GlobalStore::GetTimeInfo(); zone && parsed.isValid())
        shown = zone->ToDateTime(uint(parsed.toSecsSinceEpoch()), true);
    return QStringLiteral("%1 %2 [%3:%4]")
        .arg(restartDay)
        .arg(AttrText("viewdeck_status_day"))
        .arg(shown.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(shown.time().minute(), 2, 10, QLatin1Char('0'));
}

void CamAttributeTable::SlotAddAttributes()
{
    AddDeviceSetting();
    AddRecordingSetting();
    AddLiveviewSetting();
    AddIntercomSetting();
    AddOptimizationSetting();
    SlotExpandAll();
}

void CamAttributeTable::FillAttrParams(Json::Value& params)
{
    params["AttrConditionMask"] = Json::Value();
    Json::Value& mask = params["AttrConditionMask"];
    VisitRows(m_sourceModel->invisibleRootItem(), [&](QStandardItem* first, QStandardItem* apply) {
        const QString key = first ? first->data(CAM_ATTR_ROLE_KEY).toString() : QString();
        if (key.isEmpty())
            return;
        mask[key.toStdString()] = apply && apply->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    });
    GetCamInfo()->FillCopyParams(params);
}

bool CamAttributeTable::NoneChecked() const
{
    for (int row = 0; row < m_sourceModel->rowCount(); ++row)
        if (!UlvoGroupTable::NoneChecked(m_sourceModel->index(row, 0), kApplyColumn))
            return false;
    return true;
}

void CamAttributeTable::UpdateMode()
{
    const int mode = GetMode();
    if (mode != 0 && mode != 1) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled mode '%d' in update mode", mode);
        return;
    }
    const bool preview = mode == 1;
    SetColumnCheckIcon(kApplyColumn, preview ? m_previewIcon : m_editIcon, preview ? QSize(28, 28) : QSize(22, 22));
    m_sourceModel->setHeaderData(kApplyColumn, Qt::Horizontal, preview ? QIcon() : m_editIcon, Qt::DecorationRole);
    GetProxyModel()->SetShowCheckedOnly(preview, kApplyColumn);
    UpdateHintPanel();
}

void CamAttributeTable::resizeEvent(QResizeEvent* event)
{
    UlvoGroupTable::resizeEvent(event);
    setColumnWidth(0, int(float(width()) * 0.8f));
    setColumnWidth(1, int(float(width()) * 0.19f));
}

void CamAttributeTable::showEvent(QShowEvent* event)
{
    UlvoGroupTable::showEvent(event);
    if (m_blFirstShow) {
        header()->setSortIndicator(-1, Qt::AscendingOrder);
        m_blFirstShow = false;
    }
}
