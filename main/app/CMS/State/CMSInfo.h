#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Tools/UlvoCmsRole.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <functional>

// The central-management role of the logged-in server: the data object of the last
// "ULVO.Tarnwatch.CMS" "GetInfo" reply and the flags derived from it. One per process,
// created on first use under its creation lock, never deleted.
//
// Threads: written on the GUI thread (login, task-queue poll, CMS pages, logout). The
// recursive mutex guards the mode reads, the host test and the recording-server mask;
// the mask signal is emitted under it, so a directly connected slot may read again.
// The CMS module registers it as the desktop's role of the server (SetCmsRole).
class CMSInfo : public UlvoCmsRole
{
    Q_OBJECT
public:
    static CMSInfo* Instance();

    int GetCmsMode() const override;
    bool IsHost() const override;
    bool IsPaired() const override { return m_paired; }
    bool IsVideoRelayEnabled() const override { return m_videoRelay; }
    bool IsEnabled() const { return m_enabled; }
    bool IsLocked() const override;
    bool IsRecServerMasked() const override;
    bool IsFailedOver() const;
    int GetRecStatus() const { return m_recStatus; }
    int GetFailoverStatus() const override { return m_failoverStatus; }
    int GetFailoverReason() const override { return m_failoverReason; }
    QString GetHostIp() const;
    int GetHostPort() const;
    QString GetPairedHostName() const { return m_pairedHostName; }
    QString GetPairedHostDisplayName() const;

    // Applies a GetInfo data object; an object equal to the stored one changes nothing.
    void SetInfo(const Json::Value& info) override;
    void SetRecServerMask(bool blMask) override;
    // Sends GetInfo again, aborting one under way.
    void Refresh();
    // Forgets the role at logout and aborts a refresh under way.
    void Clear() override;

    // What resets the desktop when a later reply reports another failover state; the
    // main window installs it.
    using ResetDesktopHook = std::function<void()>;
    void SetResetDesktopHook(ResetDesktopHook hook);
    bool HasResetDesktopHook() const { return bool(m_resetDesktop); }

    void RefreshCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    // SigCmsInfoLoaded and SigRecServerMaskChanged come with the role.
    void SigCmsStatusChanged();
    void SigRefreshDone();
    void SigPairedStatusChanged(bool);

private:
    CMSInfo();
    void ParseInfo();

    int m_pendingReqId = 0;
    Json::Value m_info;
    QString m_pairedHostName;
    bool m_applied = false;
    bool m_statusNormal = false;
    bool m_recServerMask = false;
    bool m_paired = false;
    bool m_enabled = false;
    bool m_videoRelay = false;
    mutable QRecursiveMutex m_mutex;
    int m_mode = 0;
    int m_recStatus = 0;
    int m_failoverStatus = 0;
    int m_failoverReason = 0;
    ResetDesktopHook m_resetDesktop;
};

int GetCmsMode();
bool IsCmsHost();
bool IsCmsFailoverServer();
bool IsCmsPaired();
bool IsCmsLocked();
int GetCmsFailoverStatus();
int GetCmsFailoverReason();
// The text of a recording-server status code; empty for a code without one.
QString GetCmsRecStatusText(int status);
