#pragma once
#include <QNetworkProxy>

// The system's proxy configuration, as the platform reports it for a default query
// (on Linux the proxy environment variables; on Windows the system's settings).
namespace SystemProxy {
// The first HTTP proxy of the configuration; false when it lists none.
bool FindHttpProxy(QNetworkProxy& proxy);
}
