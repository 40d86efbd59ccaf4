#pragma once
#include <QList>
#include <QSslCertificate>
#include <QSslError>

class QWebSocket;

// What a WebSocket does with TLS errors of a server whose certificate the login kept.
enum KEPT_CERT_VERDICT {
    KEPT_CERT_STAND,   // the errors stand: the socket does not connect
    KEPT_CERT_IGNORE,  // the login host shows exactly the kept certificate: go on
    KEPT_CERT_CHANGED, // the login host shows another (or none): the session must end
};

// Logs every error. Without a kept certificate, and for any host but the login host, the
// errors stand.
KEPT_CERT_VERDICT CheckKeptCertificate(const QList<QSslError>& errors, const QSslCertificate& peer,
                                       const QSslCertificate& kept, bool isLoginHost);

// The certificate the peer presented: the socket's, else the first an error names.
QSslCertificate PeerCertificateOf(const QWebSocket* socket, const QList<QSslError>& errors);
