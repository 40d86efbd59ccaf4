#include "main/desktop/MetaTypes.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/WebApiErrCode.h"
#include "lib/WebApiStore/WebApiRecord.h"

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

int RegisterNetworkCallbackPtrMetaType()
{
    // Registering a shared pointer to a QObject class also registers its
    // conversion to QObject*, so a variant holding it reads as the object.
    static const int id = qRegisterMetaType<UlvoNetworkCallbackPtr>("UlvoNetworkCallbackPtr");
    return id;
}

int RegisterDestructiblePtrMetaType()
{
    static const int id = qRegisterMetaType<DestructiblePtr>("DestructiblePtr");
    return id;
}

int RegisterRecordPtrMetaType()
{
    static const int id = qRegisterMetaType<RecordPtr>("RecordPtr");
    return id;
}

int RegisterRecordPtrListMetaType()
{
    // A QList registers its sequential-iterable view with it.
    static const int id = qRegisterMetaType<RecordPtrList>("RecordPtrList");
    return id;
}

int RegisterWebApiErrCodeMetaType()
{
    static const int id = qRegisterMetaType<TQ_WEBAPI_ERR_CODE>("TQ_WEBAPI_ERR_CODE");
    return id;
}

void RegisterStartupMetaTypes()
{
    // The types of subsystems that are not part of this program yet register
    // themselves here, in this order, as they arrive.
    RegisterJsonValuePtrMetaType();
    RegisterJsonValueMetaType();
    RegisterNetworkCallbackPtrMetaType();
    RegisterDestructiblePtrMetaType();
    RegisterRecordPtrMetaType();
    RegisterRecordPtrListMetaType();
    RegisterWebApiErrCodeMetaType();
}
