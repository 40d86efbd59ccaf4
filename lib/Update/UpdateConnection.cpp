/*
 * Supplies the endpoint, TLS setup, HTTPS test and stall timeout that the update query and the
 * installer download build on. The extra authorities and the timeout are process-wide, and one
 * mutex guards both.
 */
#include "lib/Update/UpdateConnection.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"

#include <QMutex>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {
QMutex s_mutex;
QList<QSslCertificate> s_extraCas;
int s_stallTimeoutMs = 30000;
} // namespace

namespace UpdateConnection {

QString GetUpdateServerUrl()
{
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    return settings->UseTestUpdateServer ? settings->TestUpdateServerUrl : settings->UpdateServerUrl;
}

void SetExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    QMutexLocker locker(&s_mutex);
    s_extraCas = certificates;
}

QNetworkRequest MakeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects come back to the caller as finished replies, which lets it test each target with
    // IsHttps before any request goes there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QMutexLocker locker(&s_mutex);
    if (!s_extraCas.isEmpty())
        tls.setCaCertificates(tls.caCertificates() + s_extraCas);
    // The configuration is held by the request itself, so a later SetExtraCaCertificates affects
    // new requests only.
    request.setSslConfiguration(tls);
    return request;
}

bool IsHttps(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

int GetStallTimeoutMs()
{
    QMutexLocker locker(&s_mutex);
    return s_stallTimeoutMs;
}

void SetStallTimeoutMs(int ms)
{
    QMutexLocker locker(&s_mutex);
    // Zero or a negative value restores the 30 s default.
    s_stallTimeoutMs = ms > 0 ? ms : 30000;
}

QString FileTypeText(int fileType)
{
    switch (fileType) {
    case 0:
        return QStringLiteral("portable");
    case 1:
        return QStringLiteral("deb");
    default:
        // An unknown type gives a null string, which leaves the query's file_type value empty.
        return QString();
    }
}

} // namespace UpdateConnection
