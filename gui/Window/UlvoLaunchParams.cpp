/*
 * Holds one replaceable name lookup for the whole process and uses it to write a server's id and
 * name into launch parameters.
 */
#include "gui/Window/UlvoLaunchParams.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
RecServerNameLookup& NameLookup()
{
    static RecServerNameLookup lookup;
    return lookup;
}
} // namespace

ULVO_REGISTER_HOOK("SetRecServerNameLookup", [] { return bool(NameLookup()); });

void SetRecServerNameLookup(RecServerNameLookup lookup)
{
    NameLookup() = std::move(lookup);
}

void SetHbIdAndName(int hbId, Json::Value& param)
{
    // Calling an empty std::function throws, hence the test first.
    const QString name = NameLookup() ? NameLookup()(hbId) : QString();
    param["HbId"] = hbId;
    param["HbName"] = name.toUtf8().toStdString();
}
