#pragma once
#include <QString>

// Session ids and device tokens handed out by the server travel back in cookies,
// headers and query items. They are taken only as plain tokens: 1 to
// kMaxSessionTokenLength characters of ASCII letters, digits and "-._~+/=" (the URL
// and base64 alphabets), so no token can end a header, add a cookie or grow a
// settings file. Anything else is refused where it comes in and never sent.
constexpr int kMaxSessionTokenLength = 256;
bool IsSessionToken(const QString& text);

// A cookie text "name=value" that may go into a Cookie header as it stands: a name of
// letters, digits, "-" and "_", and a value of the cookie characters alone (printable
// ASCII without blanks, '"', ',', ';' and '\'), at most 4096 characters in all.
bool IsPlainCookie(const QString& cookie);
