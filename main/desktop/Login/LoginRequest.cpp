#include "main/desktop/Login/LoginRequest.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Utils/SessionToken.h"
#include "lib/Utils/WebApiUrl.h"

#include <QUrl>

namespace {

QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString MakeAuthBase(const QString& scheme, const QString& host, int port)
{
    return QStringLiteral("%1://%2:%3/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&")
        .arg(scheme, UrlHostText(host))
        .arg(port);
}

QString MakeAuthSession(const QString& deviceName, const QString& deviceId, bool otpPage, bool trustDevice)
{
    QString text = QStringLiteral("&session=Tarnwatch&format=sid&device_name=") + Encoded(deviceName);
    if (!deviceId.isEmpty())
        text += QStringLiteral("&device_id=") + Encoded(deviceId);
    if (otpPage)
        text += QStringLiteral("&enable_device_token=") + (trustDevice ? QStringLiteral("yes") : QStringLiteral("no"));
    return text;
}

QString GetLoginErrorTextKey(int code)
{
    switch (code) {
    case 400:
        return QStringLiteral("login_error_cantlogin");
    case 401:
        return QStringLiteral("login_error_expired");
    case 402:
        return QStringLiteral("login_error_noprivilege");
    case 404:
        return QStringLiteral("login_error_otp_failed");
    case 405:
        return QStringLiteral("login_error_port_invalid");
    case 406:
        return QStringLiteral("login_error_otp_enforced");
    case 407:
        return QStringLiteral("login_error_max_tries");
    case 408:
        return QStringLiteral("login_error_pwd_expired");
    case 409:
        return QStringLiteral("login_error_pwd_expired_change");
    case 411:
        return QStringLiteral("login_error_account_locked");
    default:
        return QStringLiteral("tq_client_login_fail");
    }
}

namespace {
// A member of an object, or null when the value is no object: indexing another kind throws.
const Json::Value& MemberOf(const Json::Value& value, const char* key)
{
    static const Json::Value none;
    return value.type() == Json::objectValue ? value[key] : none;
}
} // namespace

AuthReply ReadAuthReply(const QByteArray& body)
{
    AuthReply reply;
    Json::Value root;
    if (ParseWebApiBody(body, root) != 0 || !root.isObject() || root.isNull()) {
        reply.Problem = "Failed to parse json.";
        return reply;
    }
    const Json::Value& flag = root["success"];
    const bool success = (flag.isBool() && flag.asBool()) || (flag.isString() && flag.asString() == "true");
    const Json::Value& sid = MemberOf(root["data"], "sid");
    if (success && sid.isString() && !sid.asString().empty()) {
        // Both go back to the server in cookies and query items, and the device token
        // into the settings file: only plain tokens are taken.
        const QString sidText = QString::fromStdString(sid.asString());
        if (!IsSessionToken(sidText)) {
            reply.Problem = "The session id in the reply is not a plain token; the login fails.";
            return reply;
        }
        const Json::Value& did = MemberOf(root["data"], "did");
        const QString didText = did.isString() ? QString::fromStdString(did.asString()) : QString();
        if (!didText.isEmpty() && !IsSessionToken(didText)) {
            reply.Problem = "The device token in the reply is not a plain token; the login fails.";
            return reply;
        }
        reply.Success = true;
        reply.Sid = sidText;
        reply.Did = didText;
        return reply;
    }
    reply.Problem = success ? "The reply holds no session id." : "Response is failure.";
    const Json::Value& code = MemberOf(root["error"], "code");
    reply.Code = IntInRange(code, reply.Code);
    return reply;
}
