#pragma once
#include <QByteArray>
#include <QString>

// The logged-in server as the media connections need it: the host whose requests carry
// the session cookie, the session id, and the certificate accepted at login (PEM).
// Set by the login code; read by any media thread under one mutex.
namespace MediaLoginContext {
void Set(const QString& host, const QString& sessionId, const QByteArray& certificatePem);
void Clear();
QString GetLoginHost();
QString GetSessionId();
QByteArray GetSslCert();
}
