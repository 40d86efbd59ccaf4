#include "lib/Utils/WebApiUrl.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "lib/Utils/LogMasking.h"
#include "lib/Utils/SessionToken.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkCookie>
#include <QSslConfiguration>
#include <QUrl>
#include <algorithm>

namespace {
const char* const kEntryPath = "/webapi/entry.cgi";

QMutex g_lookupMutex;
RecServerAddressLookup g_lookup;

// One query item, percent-encoded here rather than by QUrlQuery: a "%" or "+"
// inside a value (JSON text, a name) must reach the server as that character.
void AppendItem(QByteArray& query, const QString& key, const QString& value)
{
    if (!query.isEmpty())
        query += '&';
    query += QUrl::toPercentEncoding(key);
    query += '=';
    query += QUrl::toPercentEncoding(value);
}

QString VariantText(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return QuoteWebApiValue(value.toString());
    return value.toString();
}

QByteArray EncodedParams(const QVariantMap& params)
{
    QByteArray out;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        AppendItem(out, it.key(), VariantText(it.value()));
    return out;
}

QByteArray MakeQueryText(const QString& api, const QString& method, int version, int serverId,
                         const QVariantMap& params, bool wrap, const QVariantMap& outerParams)
{
    QByteArray query;
    if (!wrap) {
        AppendItem(query, QStringLiteral("api"), QuoteWebApiValue(api));
        AppendItem(query, QStringLiteral("method"), QuoteWebApiValue(method));
        AppendItem(query, QStringLiteral("version"), QString::number(version));
        const QByteArray more = EncodedParams(params);
        if (!more.isEmpty())
            query += '&' + more;
        return query;
    }
    AppendItem(query, QStringLiteral("api"), QuoteWebApiValue(QStringLiteral("ULVO.Tarnwatch.CMS")));
    AppendItem(query, QStringLiteral("method"), QuoteWebApiValue(QStringLiteral("Redirect")));
    AppendItem(query, QStringLiteral("version"), QStringLiteral("1"));
    AppendItem(query, QStringLiteral("hbId"), QString::number(serverId));
    const QByteArray outer = EncodedParams(outerParams);
    if (!outer.isEmpty())
        query += '&' + outer;
    QJsonObject inner = QJsonObject::fromVariantMap(params);
    inner.insert(QStringLiteral("api"), api);
    inner.insert(QStringLiteral("method"), method);
    inner.insert(QStringLiteral("version"), version);
    AppendItem(query, QStringLiteral("webAPI"), QString::fromUtf8(QJsonDocument(inner).toJson(QJsonDocument::Compact)));
    return query;
}

QString RenderQuery(const QByteArray& encoded, bool fullyEncoded)
{
    if (fullyEncoded)
        return QString::fromLatin1(encoded);
    return QUrl::fromPercentEncoding(encoded);
}

WebApiServerAddress LoginAddress()
{
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    WebApiServerAddress address;
    address.Host = login->GetHost();
    address.Port = login->GetPort();
    address.Https = login->IsHttps();
    return address;
}

bool HasMember(const Json::Value& object, const char* name)
{
    return object.type() == Json::objectValue && object.isMember(name);
}
}

QString QuoteWebApiValue(const QString& text)
{
    // A JSON string: quotes, backslashes and control characters inside the value are
    // escaped, so a value can never end the string early and add text of its own.
    // Printable ASCII without either needs no escape (API and method names, most values):
    // it is quoted as it is, without building a document for it.
    const auto plain = [](QChar c) {
        const ushort u = c.unicode();
        return u >= 0x20 && u < 0x7f && u != '"' && u != '\\';
    };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return QLatin1Char('"') + text + QLatin1Char('"');
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void AddWebApiParams(const QVariantMap& params, QUrlQuery& query)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        // QUrlQuery reads "%" as the start of an escape: hand it over escaped.
        QString value = VariantText(it.value());
        value.replace(QLatin1Char('%'), QLatin1String("%25"));
        query.addQueryItem(it.key(), value);
    }
}

QUrlQuery MakeWebApiQuery(const QString& api, const QString& method, int version, int serverId,
                          const QVariantMap& params, bool wrap, const QVariantMap& outerParams)
{
    return QUrlQuery(QString::fromLatin1(MakeQueryText(api, method, version, serverId, params, wrap, outerParams)));
}

QString UrlHostText(const QString& host)
{
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        return QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

ULVO_REGISTER_HOOK("SetRecServerAddressLookup", [] {
    QMutexLocker lock(&g_lookupMutex);
    return bool(g_lookup);
});

void SetRecServerAddressLookup(RecServerAddressLookup lookup)
{
    QMutexLocker lock(&g_lookupMutex);
    g_lookup = std::move(lookup);
}

WebApiServerAddress GetWebApiServerAddress(int serverId)
{
    if (serverId != 0) {
        RecServerAddressLookup lookup;
        {
            QMutexLocker lock(&g_lookupMutex);
            lookup = g_lookup;
        }
        WebApiServerAddress address;
        if (lookup && lookup(serverId, address))
            return address;
    }
    return LoginAddress();
}

QString GetServerScheme(int serverId)
{
    return GetWebApiServerAddress(serverId).Https ? QStringLiteral("https") : QStringLiteral("http");
}

QString DoMakeWebApiUrl(const QString& api, const QString& method, int version, int serverId, const QVariantMap& params,
                        bool wrap, const QVariantMap& outerParams, bool encoded)
{
    const QByteArray query = MakeQueryText(api, method, version, serverId, params, wrap, outerParams);
    const WebApiServerAddress address = GetWebApiServerAddress(wrap ? 0 : serverId);
    QString text = (address.Https ? QStringLiteral("https") : QStringLiteral("http")) + QStringLiteral("://") +
                   UrlHostText(address.Host) + QLatin1Char(':') + QString::number(address.Port) +
                   QLatin1String(kEntryPath) + QLatin1Char('?') + RenderQuery(query, encoded);
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "WebApiUrl: [%s]", MaskUrlSecrets(text).toUtf8().constData());
    return text;
}

QString MakeWebApiUrl(const QString& api, const QString& method, int version, int serverId, const QVariantMap& params,
                      const QVariantMap& outerParams, bool fullyEncoded)
{
    if (serverId == 0)
        return MakeDirectWebApiUrl(api, method, version, serverId, params, fullyEncoded);
    return MakeRedirectWebApiUrl(api, method, version, serverId, params, fullyEncoded, outerParams);
}

QString MakeDirectWebApiUrl(const QString& api, const QString& method, int version, int serverId,
                            const QVariantMap& params, bool encoded)
{
    return DoMakeWebApiUrl(api, method, version, serverId, params, false, QVariantMap(), encoded);
}

QString MakeRedirectWebApiUrl(const QString& api, const QString& method, int version, int serverId,
                              const QVariantMap& params, bool encoded, const QVariantMap& outerParams)
{
    return DoMakeWebApiUrl(api, method, version, serverId, params, true, outerParams, encoded);
}

QString MakePathAndQuery(const QString& api, const QString& method, int version, int serverId,
                         const QVariantMap& params, const QVariantMap& outerParams, bool encoded)
{
    const QByteArray query = MakeQueryText(api, method, version, serverId, params, serverId != 0, outerParams);
    const QString text = QLatin1String(kEntryPath) + QLatin1Char('?') + RenderQuery(query, encoded);
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3, "WebApiPathAndQuery: [%s]",
             MaskUrlSecrets(text).toUtf8().constData());
    return text;
}

QNetworkRequest MakeNetworkRequest(const QUrl& url, const QString& contentType, bool withCookie)
{
    QNetworkRequest request(url);
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    if (login->IsHttps()) {
        QSslConfiguration ssl = request.sslConfiguration();
        ssl.setProtocol(QSsl::TlsV1_2OrLater);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (withCookie && !SetSessionCookie(request)) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                 "A network request should not be made if cookie info is not ready!");
    }
    return request;
}

bool SetSessionCookie(QNetworkRequest& request)
{
    const QString sessionId = GlobalStore::GetLoginInfo()->GetSessionId();
    // Qt writes a cookie's value as it stands: a session id holding ";" or a line
    // break would add cookies or headers. Only a plain token is ever sent.
    if (!IsSessionToken(sessionId))
        return false;
    const QList<QNetworkCookie> cookies{QNetworkCookie(QByteArrayLiteral("id"), sessionId.toUtf8())};
    request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    return true;
}

bool HasWebApiErrors(const Json::Value& reply)
{
    return HasMember(reply, "error") && HasMember(reply["error"], "errors");
}

Json::Value GetWebApiErrors(const Json::Value& reply)
{
    return HasWebApiErrors(reply) ? reply["error"]["errors"] : Json::Value();
}

Json::Value UnwrapRedirectData(const Json::Value& data)
{
    return HasMember(data, "webAPI") ? data["webAPI"] : data;
}

QString MakeAppInstanceClassName(const QString& app)
{
    return QStringLiteral("ULVO.TQ.App.") + app + QStringLiteral(".Instance");
}
