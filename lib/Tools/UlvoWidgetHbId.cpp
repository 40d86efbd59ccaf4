#include "lib/Tools/UlvoWidgetHbId.h"

namespace {
UlvoWidgetHbIdResolver& Resolver()
{
    static UlvoWidgetHbIdResolver resolver;
    return resolver;
}
} // namespace

void SetWidgetHbIdResolver(UlvoWidgetHbIdResolver resolver)
{
    Resolver() = std::move(resolver);
}

int GetWidgetHbId(QWidget* widget)
{
    return widget && Resolver() ? Resolver()(widget) : 0;
}
