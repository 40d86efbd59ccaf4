#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The process-wide hooks: the functions (and objects) through which a lower library
// reaches what sits above it, installed at start-up. Each hook registers here, beside its
// storage, with a probe that says whether it is installed now; a seam (a hook with a
// working default that only tests replace) registers as one. So the whole list is known at
// run time, and a hook that nothing installs cannot pass unnoticed.
//
// A hook is named after its setter ("SetVideoBgColorSource", "Class::SetXxxHook"); one
// member of a set of hooks adds ".member". Registration runs during static initialisation
// (any thread, before main); Entries and the probes are for the GUI thread.
struct UlvoHookEntry
{
    QString name;
    bool seam = false;
    // Empty for a seam.
    std::function<bool()> installed;
};

namespace UlvoHookRegistry {
bool Add(const char* name, std::function<bool()> installed);
bool AddSeam(const char* name);
// Every registration, in no particular order.
QList<UlvoHookEntry> Entries();
// The names of the registered hooks (not the seams) installed now.
QStringList InstalledNames();
} // namespace UlvoHookRegistry

#define ULVO_HOOK_JOIN2(a, b) a##b
#define ULVO_HOOK_JOIN(a, b) ULVO_HOOK_JOIN2(a, b)
// At namespace scope of the .cpp that holds the hook: the name and a callable without
// arguments that returns whether the hook is installed. The variable's name counts
// registrations, not lines: several .cpp files may share one unity-build batch.
#define ULVO_REGISTER_HOOK(name, probe)                                                                                \
    [[maybe_unused]] static const bool ULVO_HOOK_JOIN(ulvoHookRegistered_, __COUNTER__) =                              \
        UlvoHookRegistry::Add(name, probe)
#define ULVO_REGISTER_SEAM(name)                                                                                       \
    [[maybe_unused]] static const bool ULVO_HOOK_JOIN(ulvoHookRegistered_, __COUNTER__) =                              \
        UlvoHookRegistry::AddSeam(name)
// Beside the member registrations of a set of hooks whose members are all std::function:
// a member added to the set without its registration stops the build.
#define ULVO_HOOK_SET_SIZE(Type, members)                                                                              \
    static_assert(sizeof(Type) == (members) * sizeof(std::function<void()>),                                           \
                  #Type " has a member without its hook registration")
