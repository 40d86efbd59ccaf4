#pragma once
#include "lib/Tools/UlvoCmsRole.h"

// A server's central-management role as a test sets it: every answer is a public member.
// Installed for one test and taken out again by UlvoInstalledCmsRole.
class UlvoFakeCmsRole final : public UlvoCmsRole
{
public:
    int GetCmsMode() const override { return mode; }
    bool IsHost() const override { return host; }
    bool IsPaired() const override { return paired; }
    bool IsLocked() const override { return locked; }
    bool IsVideoRelayEnabled() const override { return videoRelay; }
    bool IsRecServerMasked() const override { return masked; }
    int GetFailoverStatus() const override { return failoverStatus; }
    int GetFailoverReason() const override { return failoverReason; }
    void SetInfo(const Json::Value&) override {}
    void SetRecServerMask(bool blMask) override { masked = blMask; }
    void Clear() override {}

    int mode = 0;
    bool host = false;
    bool paired = false;
    bool locked = false;
    bool videoRelay = false;
    bool masked = false;
    int failoverStatus = 0;
    int failoverReason = 0;
};

// Installs a fake role for one scope and takes it out again, whatever the test's end.
struct UlvoInstalledCmsRole
{
    UlvoInstalledCmsRole() { SetCmsRole(&role); }
    ~UlvoInstalledCmsRole() { SetCmsRole(nullptr); }
    UlvoInstalledCmsRole(const UlvoInstalledCmsRole&) = delete;
    UlvoInstalledCmsRole& operator=(const UlvoInstalledCmsRole&) = delete;
    UlvoFakeCmsRole role;
};
