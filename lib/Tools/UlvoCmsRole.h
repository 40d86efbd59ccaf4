#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>

// The central-management role of the logged-in server as the desktop reads it: the mode,
// the lock, the failover state and whether the recording servers are masked. The store
// that keeps the role registers itself at start-up (SetCmsRole); until then, and once it is
// taken out, a role of a plain server without central management answers. The store
// outlives every reader. GUI thread, except the reads, which the store guards itself.
class UlvoCmsRole : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // 0 no central management, 1 host, 2 recording server, 3 failover server.
    virtual int GetCmsMode() const = 0;
    virtual bool IsHost() const = 0;
    virtual bool IsPaired() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsVideoRelayEnabled() const = 0;
    virtual bool IsRecServerMasked() const = 0;
    virtual int GetFailoverStatus() const = 0;
    virtual int GetFailoverReason() const = 0;
    // Applies the data object of a "GetInfo" reply (login and the task-queue poll).
    virtual void SetInfo(const Json::Value& info) = 0;
    // The recording servers' mask as the task-queue poll reports it.
    virtual void SetRecServerMask(bool blMask) = 0;
    // Forgets the role at logout.
    virtual void Clear() = 0;

signals:
    void SigCmsInfoLoaded();
    void SigRecServerMaskChanged(bool blMask);
};

void SetCmsRole(UlvoCmsRole* role);
// Never null.
UlvoCmsRole* GetCmsRole();
