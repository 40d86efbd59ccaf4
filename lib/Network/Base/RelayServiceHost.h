#pragma once
#include <QString>

// The relay service's global host ("name" or "name:port"), asked first for a
// server's information and serving the echo-site list of hole punching. A setting
// of the client store (key "HopwireGlobalHost") with no built-in value: while it is
// empty no relay request leaves the client.
QString GetRelayGlobalHost();
void SetRelayGlobalHost(const QString& host);

// "http://<host>/Serv.php".
QString MakeRelayServiceUrl(const QString& host);
