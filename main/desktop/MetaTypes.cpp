#include "main/desktop/MetaTypes.h"
#include "lib/Json/JsonValuePtr.h"

int RegisterJsonValuePtrMetaType()
{
    static const int id = qRegisterMetaType<JsonValuePtr>("JsonValuePtr");
    return id;
}

int RegisterJsonValueMetaType()
{
    static const int id = qRegisterMetaType<Json::Value>("Json::Value");
    return id;
}

void RegisterStartupMetaTypes()
{
    // The types of subsystems that are not part of this program yet register
    // themselves here, in this order, as they arrive.
    RegisterJsonValuePtrMetaType();
    RegisterJsonValueMetaType();
}
