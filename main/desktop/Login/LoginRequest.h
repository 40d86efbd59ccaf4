#pragma once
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
