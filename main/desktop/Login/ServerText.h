#pragma once
#include <QString>

// What the operator typed in the server field, taken apart: an address or host name
// with an optional port ("host", "host:5001", "[::1]:5001", a bare IPv6 address), a
// relay ID or alias, optionally written as a URL ("https://host:5001/path"), whose
// scheme then decides HTTPS and whose path is dropped.
struct ServerText
{
    QString Host;    // without brackets or port
    int Port = 0;    // 0 when none was typed
    QString Address; // host and port as the connection search takes them
    bool HasScheme = false;
    bool Https = false; // only meaningful with HasScheme
};

ServerText ParseServerText(const QString& text);
