#pragma once
#include "lib/Json/JsonValue.h"

#include <QNetworkRequest>
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>
#include <functional>

class QUrl;

// Addresses of the server's web API. Every call goes to "/webapi/entry.cgi" with
// its api, method and version as query items; a call for a recording server of a
// central-management group goes to the logged-in server wrapped in "Redirect".
// Called on the GUI thread and on the network thread.

QUrlQuery MakeWebApiQuery(const QString& api, const QString& method, int version, int serverId,
                          const QVariantMap& params, bool wrap, const QVariantMap& outerParams);
void AddWebApiParams(const QVariantMap& params, QUrlQuery& query);
QString QuoteWebApiValue(const QString& text);

QString DoMakeWebApiUrl(const QString& api, const QString& method, int version, int serverId, const QVariantMap& params,
                        bool wrap, const QVariantMap& outerParams, bool encoded);
QString MakeWebApiUrl(const QString& api, const QString& method, int version, int serverId, const QVariantMap& params,
                      const QVariantMap& outerParams, bool fullyEncoded);
QString MakeDirectWebApiUrl(const QString& api, const QString& method, int version, int serverId,
                            const QVariantMap& params, bool encoded);
QString MakeRedirectWebApiUrl(const QString& api, const QString& method, int version, int serverId,
                              const QVariantMap& params, bool encoded, const QVariantMap& outerParams);
QString MakePathAndQuery(const QString& api, const QString& method, int version, int serverId,
                         const QVariantMap& params, const QVariantMap& outerParams, bool encoded);

// "https" when the server of that id is reached over HTTPS, else "http".
QString GetServerScheme(int serverId);

// A request with the login's TLS settings (HTTPS logins) and, with `withCookie`,
// the session cookie "id" as its only cookie.
QNetworkRequest MakeNetworkRequest(const QUrl& url, const QString& contentType, bool withCookie);
// Gives the request the session cookie "id" as its only cookie, with the cookie store
// left out. False, and no cookie, while the login holds no session id that is a plain
// token (IsSessionToken).
bool SetSessionCookie(QNetworkRequest& request);

bool HasWebApiErrors(const Json::Value& reply);
Json::Value GetWebApiErrors(const Json::Value& reply);
Json::Value UnwrapRedirectData(const Json::Value& data);

QString MakeAppInstanceClassName(const QString& app);

// A host as it must appear in a URL: an IPv6 address in brackets.
QString UrlHostText(const QString& host);

// Where a server of the group is reached. Id 0 is always the login's address;
// the recording-server list installs the lookup for the other ids, and an id it
// does not know is reached at the login's address too.
struct WebApiServerAddress
{
    QString Host;
    int Port = 0;
    bool Https = false;
};
using RecServerAddressLookup = std::function<bool(int serverId, WebApiServerAddress& address)>;
void SetRecServerAddressLookup(RecServerAddressLookup lookup);
WebApiServerAddress GetWebApiServerAddress(int serverId);
