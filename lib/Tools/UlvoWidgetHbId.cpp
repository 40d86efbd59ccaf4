/*
 * Answers a widget's server id by asking a replaceable callback kept in one static slot.
 */
#include "lib/Tools/UlvoWidgetHbId.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
UlvoWidgetHbIdResolver& Resolver()
{
    static UlvoWidgetHbIdResolver resolver;
    return resolver;
}
} // namespace

ULVO_REGISTER_HOOK("SetWidgetHbIdResolver", [] { return bool(Resolver()); });

void SetWidgetHbIdResolver(UlvoWidgetHbIdResolver resolver)
{
    Resolver() = std::move(resolver);
}

int GetWidgetHbId(QWidget* widget)
{
    // The resolver is tested first because calling an empty std::function throws.
    return widget && Resolver() ? Resolver()(widget) : 0;
}
