/*
 * Keeps one list of hook registrations, filled by static initialisers through Add and AddSeam and
 * read later through Entries and InstalledNames. One mutex guards the list, and readers get a copy
 * of it.
 */
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <mutex>

namespace {
// Filled before main from whatever thread runs the static initialisers.
std::mutex& RegistryMutex()
{
    // Built on the first call, so a static initialiser of another .cpp can register before this
    // one's statics exist.
    static std::mutex mutex;
    return mutex;
}

QList<UlvoHookEntry>& Registry()
{
    static QList<UlvoHookEntry> entries;
    return entries;
}
} // namespace

namespace UlvoHookRegistry {

bool Add(const char* name, std::function<bool()> installed)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().append({QString::fromLatin1(name), false, std::move(installed)});
    // The result only gives the registration macros a value to initialise their static variable
    // with.
    return true;
}

bool AddSeam(const char* name)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().append({QString::fromLatin1(name), true, {}});
    return true;
}

QList<UlvoHookEntry> Entries()
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return Registry();
}

QStringList InstalledNames()
{
    QStringList names;
    // Entries has released the lock by the time the probes run on its copy, so a probe may use the
    // registry itself.
    for (const UlvoHookEntry& entry : Entries())
        if (!entry.seam && entry.installed && entry.installed())
            names.append(entry.name);
    names.sort();
    return names;
}

} // namespace UlvoHookRegistry
