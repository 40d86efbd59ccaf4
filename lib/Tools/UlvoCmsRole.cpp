/*
 * Keeps one pointer to the registered role, which it does not own, and answers with a static plain
 * role while that pointer is null, so callers need no null test.
 */
#include "lib/Tools/UlvoCmsRole.h"

#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
// A server without central management; it never changes, so it never signals.
class PlainServerRole final : public UlvoCmsRole
{
public:
    int GetCmsMode() const override { return 0; }
    bool IsHost() const override { return false; }
    bool IsPaired() const override { return false; }
    bool IsLocked() const override { return false; }
    bool IsVideoRelayEnabled() const override { return false; }
    bool IsRecServerMasked() const override { return false; }
    int GetFailoverStatus() const override { return 0; }
    int GetFailoverReason() const override { return 0; }
    // The three setters drop their input: information applied before a store is registered is not
    // handed to it later.
    void SetInfo(const Json::Value&) override {}
    void SetRecServerMask(bool) override {}
    void Clear() override {}
};

UlvoCmsRole* g_pRole = nullptr;

UlvoCmsRole* PlainRole()
{
    static PlainServerRole role;
    return &role;
}
} // namespace

ULVO_REGISTER_HOOK("SetCmsRole", [] { return g_pRole != nullptr; });

void SetCmsRole(UlvoCmsRole* role)
{
    g_pRole = role;
}

// The returned object changes with registration; signal connections made to the plain role do not
// move to the store.
UlvoCmsRole* GetCmsRole()
{
    return g_pRole ? g_pRole : PlainRole();
}
