/*
 * Judges TLS errors by comparing the certificate the server showed, which PeerCertificateOf finds,
 * with the one kept from the login.
 */
#include "lib/WebSocket/KeptCertificateCheck.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSslConfiguration>
#include <QWebSocket>

KEPT_CERT_VERDICT CheckKeptCertificate(const QList<QSslError>& errors, const QSslCertificate& peer,
                                       const QSslCertificate& kept, bool isLoginHost)
{
    for (const QSslError& error : errors)
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_DEBUG3, "error = %d, msg = %s", int(error.error()),
                 error.errorString().toUtf8().constData());
    if (kept.isNull() || !isLoginHost)
        return KEPT_CERT_STAND;
    return !peer.isNull() && peer == kept ? KEPT_CERT_IGNORE : KEPT_CERT_CHANGED;
}

QSslCertificate PeerCertificateOf(const QWebSocket* socket, const QList<QSslError>& errors)
{
    QSslCertificate peer = socket ? socket->sslConfiguration().peerCertificate() : QSslCertificate();
    // Stops at the first error that carries a certificate. If none does, the result stays null,
    // which CheckKeptCertificate answers with KEPT_CERT_CHANGED when a certificate was kept for
    // the login host.
    for (int i = 0; peer.isNull() && i < errors.size(); ++i)
        peer = errors.at(i).certificate();
    return peer;
}
