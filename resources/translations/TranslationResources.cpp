#include "resources/translations/TranslationResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE declares rcc's registration function where it is used, so it must sit in
// a function of the global namespace, not in an anonymous one.
static void RegisterTranslations()
{
    Q_INIT_RESOURCE(ulvo_translations);
}

void InitTranslationResources()
{
    static std::once_flag registered;
    std::call_once(registered, RegisterTranslations);
}
