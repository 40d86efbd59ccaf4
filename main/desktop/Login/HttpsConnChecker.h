#pragma once
#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>

class QSslSocket;

// Before an HTTPS login, opens a TLS connection of its own to the server and judges
// its certificate: trusted by the system's authorities, or exactly the one kept from
// an earlier login to that server (the login record's certificate), passes; any other
// certificate that fails the handshake is put to the operator. GUI thread.
class HttpsConnChecker : public QObject
{
    Q_OBJECT
public:
    enum CHECK_RESULT {
        CR_NORMAL = 0,        // trusted, or the kept certificate
        CR_NON_SSL_ERROR = 1, // refused, not found, timed out, closed...
        CR_SSL_ERROR = 2,     // a new or changed certificate failed the handshake
    };
    Q_ENUM(CHECK_RESULT)

    explicit HttpsConnChecker(QObject* parent = nullptr);
    ~HttpsConnChecker() override;

    // Starts one check; SigCheckDone follows exactly once unless Abort comes first.
    void CheckSslConnection(const QString& host, int port);
    // The certificate the server presented in the last check.
    QSslCertificate GetPeerCertificate() const { return m_peerCert; }
    // Ends a check silently.
    void Abort();

signals:
    void SigCheckDone(HttpsConnChecker::CHECK_RESULT Result);

private slots:
    void SlotConnSuccess();
    void SlotDebugSslErrors(const QList<QSslError>& SslErrors);
    void SlotConnError(QAbstractSocket::SocketError SockError);

private:
    void Finish(CHECK_RESULT result);

    QSslSocket* m_socket;
    QSslCertificate m_peerCert;
    bool m_checking = false;
};

Q_DECLARE_METATYPE(HttpsConnChecker::CHECK_RESULT)
