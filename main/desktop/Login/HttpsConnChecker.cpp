#include "main/desktop/Login/HttpsConnChecker.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSslConfiguration>
#include <QSslSocket>

#define CHECK_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {
// The system's authorities join the default configuration before the first HTTPS check.
// Reading the store takes a few hundred milliseconds, so a login over plain HTTP, which
// never checks, does not wait for it in the login window.
void TrustSystemAuthorities()
{
    static bool trusted = false;
    if (trusted)
        return;
    trusted = true;
    QSslConfiguration defaults = QSslConfiguration::defaultConfiguration();
    defaults.setCaCertificates(defaults.caCertificates() + QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(defaults);
}
} // namespace

HttpsConnChecker::HttpsConnChecker(QObject* parent) : QObject(parent), m_socket(new QSslSocket(this))
{
    qRegisterMetaType<HttpsConnChecker::CHECK_RESULT>("HttpsConnChecker::CHECK_RESULT");
    m_socket->setProtocol(QSsl::TlsV1_2OrLater);
    m_socket->setPeerVerifyMode(QSslSocket::VerifyPeer);
    connect(m_socket, &QSslSocket::encrypted, this, &HttpsConnChecker::SlotConnSuccess);
    connect(m_socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this,
            &HttpsConnChecker::SlotDebugSslErrors);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpsConnChecker::SlotConnError);
}

HttpsConnChecker::~HttpsConnChecker()
{
    m_checking = false;
    m_socket->abort();
}

void HttpsConnChecker::CheckSslConnection(const QString& host, int port)
{
    CHECK_LOG(LOG_DEBUG, "Checking ssl connection...strHost=[%s] Port=[%d]", qUtf8Printable(host), port);
    m_socket->abort();
    m_peerCert = QSslCertificate();
    m_checking = true;
    TrustSystemAuthorities();
    // The socket was made before the authorities joined the default configuration.
    QSslConfiguration config = m_socket->sslConfiguration();
    config.setCaCertificates(QSslConfiguration::defaultConfiguration().caCertificates());
    m_socket->setSslConfiguration(config);
    m_socket->connectToHostEncrypted(host, static_cast<quint16>(port), QIODevice::ReadWrite,
                                     QAbstractSocket::AnyIPProtocol);
}

void HttpsConnChecker::Abort()
{
    m_checking = false;
    m_socket->abort();
}

void HttpsConnChecker::SlotConnSuccess()
{
    if (!m_checking)
        return;
    m_peerCert = m_socket->peerCertificate();
    CHECK_LOG(LOG_DEBUG, "SSL connection is verified!");
    Finish(CR_NORMAL);
}

void HttpsConnChecker::SlotDebugSslErrors(const QList<QSslError>& SslErrors)
{
    for (const QSslError& error : SslErrors)
        CHECK_LOG(LOG_DEBUG, "SSL error! error=[%d] str=[%s]", int(error.error()), qUtf8Printable(error.errorString()));
    if (!m_socket->peerCertificate().isNull())
        m_peerCert = m_socket->peerCertificate();
}

void HttpsConnChecker::SlotConnError(QAbstractSocket::SocketError SockError)
{
    if (!m_checking)
        return;
    if (!m_socket->peerCertificate().isNull())
        m_peerCert = m_socket->peerCertificate();
    const QString errorText = m_socket->errorString();
    CHECK_RESULT result = CR_NON_SSL_ERROR;
    if (SockError == QAbstractSocket::SslHandshakeFailedError) {
        const QSslCertificate kept = GlobalStore::GetLoginInfo()->GetSslCert();
        if (!kept.isNull() && kept == m_peerCert) {
            result = CR_NORMAL;
        } else {
            CHECK_LOG(LOG_DEBUG, "SSL certificate has been changed! \nOrg=[%s] \nNew=[%s]", kept.toPem().constData(),
                      m_peerCert.toPem().constData());
            result = CR_SSL_ERROR;
        }
    }
    CHECK_LOG(LOG_DEBUG, "SSL connection error occured: ConnResult=[%d] SockError=[%d] ErrorStr=[%s]", int(result),
              int(SockError), qUtf8Printable(errorText));
    Finish(result);
}

void HttpsConnChecker::Finish(CHECK_RESULT result)
{
    // The connection was only a test; the socket starts unconnected next time.
    m_checking = false;
    m_socket->abort();
    emit SigCheckDone(result);
}
