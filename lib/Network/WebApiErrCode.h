#pragma once
#include <QMetaType>

// A web-API error code as it travels in signals (forced logouts, store loads).
// Any code the server sends is carried; the names below are the ones the client
// itself relies on.
enum TQ_WEBAPI_ERR_CODE : int {
    WEBAPI_ERR_NONE = 0,
    // A failed reply without a readable {"error": {"code": n}}.
    WEBAPI_ERR_UNKNOWN = 100,
    WEBAPI_ERR_PRIVILEGE_NOT_ENOUGH = 105,
};

Q_DECLARE_METATYPE(TQ_WEBAPI_ERR_CODE)
