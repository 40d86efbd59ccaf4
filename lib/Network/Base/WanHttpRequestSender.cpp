#include "lib/Network/Base/WanHttpRequestSender.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/SystemProxy.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {
constexpr int kDefaultTimeoutMs = 30000;
// Redirects followed before the request fails: the count is tested before it grows.
constexpr int kMaxRedirectCount = 10;
const QByteArray kClientIpHeader = QByteArrayLiteral("X-HOP-CLIENT-IP");

#define SENDER_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, (level), __VA_ARGS__)

bool IsHttpScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
}

void InstallClientProxy()
{
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    if (settings->ProxyType == 0) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy);
    if (settings->ProxyType == 1) {
        QNetworkProxy system;
        if (!SystemProxy::FindHttpProxy(system)) {
            // An HTTP proxy without host or port would break every request of the
            // program: leave the application proxy as it is.
            SENDER_LOG(DebugLogger::LOG_WARN, "The system has no HTTP proxy; no proxy installed.");
            return;
        }
        proxy.setHostName(system.hostName());
        proxy.setPort(system.port());
    } else {
        proxy.setHostName(settings->ProxyIP);
        proxy.setPort(static_cast<quint16>(settings->ProxyPort));
    }
    if (settings->ProxyAuthEnabled) {
        proxy.setUser(settings->ProxyAuthUserName);
        proxy.setPassword(settings->ProxyAuthPasswd.Plain());
    }
    QNetworkProxy::setApplicationProxy(proxy);
}

WanHttpRequestSender::WanHttpRequestSender(QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_manager(new QNetworkAccessManager(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDefaultTimeoutMs);
    connect(m_timer, &QTimer::timeout, this, &WanHttpRequestSender::SigAbortRequest);
    InstallClientProxy();
}

WanHttpRequestSender::~WanHttpRequestSender() = default;

void WanHttpRequestSender::SetTimeout(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void WanHttpRequestSender::SetAcceptAnyCertificate(bool accept)
{
    m_acceptAnyCertificate = accept;
}

QString WanHttpRequestSender::GetClientIp() const
{
    return m_clientIp;
}

bool WanHttpRequestSender::SendHttpReqWithBlock(const QString& url, const QString& body, QString& reply)
{
    m_succeeded = false;
    m_redirectCount = 0;
    m_finished = false;
    m_url = url;
    m_body = body;
    QEventLoop loop;
    connect(this, &WanHttpRequestSender::SigFinished, &loop, &QEventLoop::quit);
    DoQuery();
    if (!m_finished)
        loop.exec();
    if (m_succeeded)
        reply = m_replyBody;
    return m_succeeded;
}

void WanHttpRequestSender::DoQuery()
{
    QNetworkRequest request{QUrl(m_url)};
    if (request.url().scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(m_acceptAnyCertificate ? QSslSocket::VerifyNone : QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = m_manager->post(request, m_body.toUtf8());
    connect(this, &WanHttpRequestSender::SigAbortRequest, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { CheckReply(reply); });
    m_timer->start();
    SENDER_LOG(DebugLogger::LOG_DEBUG2, "SendHttpReqWithBlock: DoQuery url=[%s]", qUtf8Printable(m_url));
}

void WanHttpRequestSender::CheckReply(QNetworkReply* reply)
{
    m_timer->stop();
    if (reply->error() != QNetworkReply::NoError) {
        SENDER_LOG(DebugLogger::LOG_DEBUG, "Network replay error! [%d]", static_cast<int>(reply->error()));
        Finish();
    } else if (!CheckRedirectedUrl(reply)) {
        m_replyBody = QString::fromUtf8(reply->readAll());
        QString clientIp;
        for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs()) {
            if (header.first == kClientIpHeader)
                clientIp = QString::fromUtf8(header.second);
        }
        m_clientIp = clientIp;
        m_succeeded = true;
        Finish();
    }
    reply->deleteLater();
}

bool WanHttpRequestSender::CheckRedirectedUrl(QNetworkReply* reply)
{
    const QUrl redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (redirect.isEmpty()) {
        SENDER_LOG(DebugLogger::LOG_DEBUG, "No need to redirect url.");
        return false;
    }
    const QUrl target = reply->url().resolved(redirect);
    const QString targetText = QString::fromUtf8(target.toEncoded());
    if (target.isEmpty() || target == QUrl(m_url)) {
        SENDER_LOG(DebugLogger::LOG_DEBUG, "Redirected url not changed. [%s]", qUtf8Printable(m_url));
        return false;
    }
    SENDER_LOG(DebugLogger::LOG_DEBUG, "Redirect from [%s] to [%s]", qUtf8Printable(m_url), qUtf8Printable(targetText));
    // The body goes wherever the redirect points: only to web servers, and never
    // from an encrypted connection to a plain one.
    const QString from = reply->url().scheme();
    if (!IsHttpScheme(target.scheme()) ||
        (from == QLatin1String("https") && target.scheme() != QLatin1String("https"))) {
        SENDER_LOG(DebugLogger::LOG_ERROR, "Redirect refused: [%s] to [%s]", qUtf8Printable(m_url),
                   qUtf8Printable(targetText));
        Finish();
        return true;
    }
    if (m_redirectCount <= kMaxRedirectCount) {
        ++m_redirectCount;
        m_url = targetText;
        DoQuery();
        return true;
    }
    SENDER_LOG(DebugLogger::LOG_ERROR, "Max redirection hit. (%s)", qUtf8Printable(m_url));
    Finish();
    return true;
}

void WanHttpRequestSender::Finish()
{
    m_finished = true;
    emit SigFinished();
}
