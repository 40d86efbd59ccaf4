#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Utils/LogJsonText.h"

#include <QByteArray>
#include <QString>

// Request bodies of the web API, as plain functions of their inputs.

// Kinds of a handler's web-API request: the extra item they add to a call that
// goes through the central server.
enum WEBAPI_REQUEST_KIND { WEBAPI_KIND_NORMAL = 0, WEBAPI_KIND_IMAGE = 1, WEBAPI_KIND_DOWNLOAD_FILE = 2 };

// The form body: one name=value pair per member, in ascending byte order of the
// names, each value the member's compact JSON text percent-encoded (all but
// A-Z a-z 0-9 - . _ ~), joined with "&". Empty for anything but an object.
QByteArray MakeUrlEncodedBody(const Json::Value& body);

// The JSON body of a call: the parameters with "api", "method" and "version"
// set; for a recording server (serverId != 0) wrapped in the central server's
// "Redirect" call with the server id in "hbId". Parameters that are not an
// object (null included) count as no parameters.
Json::Value MakeWebApiBody(const QString& api, const QString& method, int version, int serverId,
                           const Json::Value& params);

// The compact JSON text of a value, without a trailing line break.
QByteArray CompactJsonText(const Json::Value& value);
