#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>

namespace {
QMutex cmsInfoMutex;
std::atomic<CMSInfo*> cmsInfoInstance{nullptr};
} // namespace

CMSInfo::CMSInfo() = default;

CMSInfo* CMSInfo::Instance()
{
    return GetOrCreateUnderLock(cmsInfoInstance, cmsInfoMutex, [] { return new CMSInfo; });
}

int CMSInfo::GetCmsMode() const
{
    QMutexLocker locker(&m_mutex);
    return m_mode;
}

bool CMSInfo::IsHost() const
{
    QMutexLocker locker(&m_mutex);
    return m_enabled && m_mode == 1;
}

bool CMSInfo::IsLocked() const
{
    return GetJsonBool(m_info, "central_locked", false);
}

bool CMSInfo::IsRecServerMasked() const
{
    QMutexLocker locker(&m_mutex);
    return m_recServerMask;
}

bool CMSInfo::IsFailedOver() const
{
    return m_failoverStatus == 1 || m_failoverStatus == 4;
}

QString CMSInfo::GetHostIp() const
{
    return QString::fromStdString(GetJsonString(m_info, "central_host_ip", ""));
}

int CMSInfo::GetHostPort() const
{
    return GetJsonIntInRange(m_info, "central_host_port", 0);
}

QString CMSInfo::GetPairedHostDisplayName() const
{
    return m_pairedHostName + QStringLiteral(" (") +
           QString::fromStdString(GetJsonString(m_info, "central_paired_host_model", "")) + QLatin1Char(')');
}

void CMSInfo::SetInfo(const Json::Value& info)
{
    if (info == m_info)
        return;
    m_info = info;
    ParseInfo();
    // Set after the parse: the first info after start-up or logout never resets the desktop.
    m_applied = true;
}

void CMSInfo::ParseInfo()
{
    const bool oldPaired = m_paired;
    const int oldFailoverStatus = m_failoverStatus;
    m_enabled = GetJsonBool(m_info, "central_enable", false);
    const int mode = GetJsonIntInRange(m_info, "central_mode", 0);
    {
        QMutexLocker locker(&m_mutex);
        m_mode = mode;
    }
    m_pairedHostName = QString::fromStdString(GetJsonString(m_info, "central_paired_host_name", ""));
    m_recStatus = GetJsonIntInRange(m_info, "central_rec_status", 13);
    m_failoverStatus = GetJsonIntInRange(m_info, "central_failover_status", 0);
    m_failoverReason = GetJsonIntInRange(m_info, "central_failover_reason", 0);
    const bool maskMode = GetJsonBool(m_info, "central_rec_mask_mode", false);
    m_paired = (mode == 2 || mode == 3) && !m_pairedHostName.isEmpty();
    m_videoRelay = GetJsonBool(m_info, "enable_video_relay", false);
    const bool statusNormal = !(m_paired && m_recStatus != 0);
    const bool mask = m_enabled && mode == 2 && maskMode;
    {
        QMutexLocker locker(&m_mutex);
        if (mask != m_recServerMask) {
            m_recServerMask = mask;
            emit SigRecServerMaskChanged(mask);
        }
    }
    if (statusNormal != m_statusNormal) {
        m_statusNormal = statusNormal;
        emit SigCmsStatusChanged();
    }
    if (m_paired != oldPaired)
        emit SigPairedStatusChanged(m_paired);
    emit SigCmsInfoLoaded();
    if (m_applied && m_failoverStatus != oldFailoverStatus && m_resetDesktop)
        m_resetDesktop();
}

void CMSInfo::SetRecServerMask(bool blMask)
{
    QMutexLocker locker(&m_mutex);
    if (blMask == m_recServerMask)
        return;
    m_recServerMask = blMask;
    emit SigRecServerMaskChanged(blMask);
}

void CMSInfo::Refresh()
{
    if (m_pendingReqId > 0) {
        AbortReq(m_pendingReqId);
        m_pendingReqId = 0;
    }
    QSharedPointer<IdHolder> tag(new IdHolder);
    m_pendingReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("GetInfo"), 1, 0, Json::Value(),
                                tag, MakeCustomCallback(this, &CMSInfo::RefreshCallback));
    tag->Id = m_pendingReqId;
}

void CMSInfo::RefreshCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    // A reply of an aborted, superseded or cleared refresh is not applied.
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    if (!tag || m_pendingReqId <= 0 || tag->Id != m_pendingReqId)
        return;
    m_pendingReqId = 0;
    if (ok) {
        m_info = data;
        ParseInfo();
    } else {
        // A failed refresh keeps the last known role: taking the error reply as the info
        // would drop the role and reset the desktop on a passing network fault.
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to update CMS info");
    }
    emit SigRefreshDone();
}

void CMSInfo::Clear()
{
    if (m_pendingReqId > 0) {
        AbortReq(m_pendingReqId);
        m_pendingReqId = 0;
    }
    m_info = Json::Value();
    m_applied = false;
    m_statusNormal = false;
    m_paired = false;
    QMutexLocker locker(&m_mutex);
    m_recServerMask = false;
    m_mode = 0;
    m_recStatus = 0;
    m_failoverStatus = 0;
    m_failoverReason = 0;
}

ULVO_REGISTER_HOOK("CMSInfo::SetResetDesktopHook", [] { return CMSInfo::Instance()->HasResetDesktopHook(); });

void CMSInfo::SetResetDesktopHook(ResetDesktopHook hook)
{
    m_resetDesktop = std::move(hook);
}

int GetCmsMode()
{
    return CMSInfo::Instance()->GetCmsMode();
}

bool IsCmsHost()
{
    return CMSInfo::Instance()->IsHost();
}

bool IsCmsFailoverServer()
{
    const CMSInfo* info = CMSInfo::Instance();
    return info->IsEnabled() && info->GetCmsMode() == 3;
}

bool IsCmsPaired()
{
    return CMSInfo::Instance()->IsPaired();
}

bool IsCmsLocked()
{
    return CMSInfo::Instance()->IsLocked();
}

int GetCmsFailoverStatus()
{
    return CMSInfo::Instance()->GetFailoverStatus();
}

int GetCmsFailoverReason()
{
    return CMSInfo::Instance()->GetFailoverReason();
}

QString GetCmsRecStatusText(int status)
{
    static const QHash<int, const char*> keys = {
        {0, "camera_conn_status_normal"},
        {1, "camera_conn_status_disabled"},
        {2, "camera_conn_status_err_auth"},
        {3, "camera_conn_status_failed"},
        {4, "camera_conn_status_deleted"},
        {5, "camera_conn_status_err_auth"},
        {6, "tq_centralized_occupied"},
        {7, "viewdeck_vd_status_configuring"},
        {8, "camera_conn_status_unknown"},
        {10, "camera_conn_status_err_auth"},
        {14, "tq_centralized_status_rec_storage_removed"},
        {15, "tq_common_incompatible"},
        {20, "camera_conn_status_others"},
    };
    const char* key = keys.value(status, nullptr);
    return key ? TranslateTextKey(key) : QString();
}
