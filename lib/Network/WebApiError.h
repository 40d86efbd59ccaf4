#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QStringList>

// User messages of failed web-API replies. A failed reply reaches its callback
// whole: {"error": {"code": n, "errors": ...}} or {"errinfo": {"sec", "key", ...}}.

// The reply's "error"."code", or 100 when the reply has no integer code.
int GetErrorCode(const Json::Value& reply);

// The UI text id of an error code; 3499 (system error) for codes without an entry.
int GetErrorTextId(int code);
// The UI text id of a failed reply: 3419 ("The list from the server is too long.") for one
// refused for its length, a list past its bound or a body past its limit of bytes
// (IsRefusedLongReply), else that of its error code.
int GetReplyErrorTextId(const Json::Value& reply);

QString GetErrorMsg(const Json::Value& reply);
QString GetErrorMsgFromCode(const Json::Value& reply);
QString GetErrorMsgFromKey(const Json::Value& reply);
// One message per element of a file-manager "error"."errors" array.
QStringList GetFilevaneErrorMsg(const Json::Value& reply);

// Codes that mean the session is gone: 102 and 105 to 160.
bool IsLogoutErrorCode(int code);

// The recording server a request went to: "hbId" of a central-server wrapper, else 0.
int GetRedirectHbId(const Json::Value& request);
