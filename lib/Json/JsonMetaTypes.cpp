/*
 * Registers the JSON types with Qt, for example for queued signals.
 */
#include "lib/Json/JsonValuePtr.h"

void RegisterJsonMetaTypes()
{
    qRegisterMetaType<Json::Value>("Json::Value");
    qRegisterMetaType<JsonValuePtr>("JsonValuePtr");
}
