#pragma once
#include <QByteArray>
#include <QString>

// The pieces of the login's authentication address. Only the first (no secrets) may
// ever be logged; the other two carry the account, the password or its envelope, the
// one-time code and the device id.

// "<scheme>://<host>:<port>/webapi/auth.cgi?api=ULVO.API.Auth&method=Login&version=6&"
QString MakeAuthBase(const QString& scheme, const QString& host, int port);
// "&session=Tarnwatch&format=sid&device_name=<name>[&device_id=<id>]" and on the
// one-time password page "&enable_device_token=yes|no"; values percent-encoded.
QString MakeAuthSession(const QString& deviceName, const QString& deviceId, bool otpPage, bool trustDevice);

// The login error text key of an authentication error code.
QString GetLoginErrorTextKey(int code);

// The authentication reply, read. Success needs "success" true (or the text "true")
// and a session id in "data"."sid"; the session id and a device token in "data"."did"
// must be plain tokens (IsSessionToken), else the login fails with code 0. A failure
// carries "error"."code" (0 when absent, also for a body that is no JSON object).
// Problem names what was wrong, for the log.
struct AuthReply
{
    bool Success = false;
    int Code = 0;
    QString Sid;
    QString Did;
    const char* Problem = nullptr;
};
AuthReply ReadAuthReply(const QByteArray& body);
