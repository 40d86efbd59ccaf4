/*
 * Gathers the map service's hosts, key and certificate from the client settings, builds the
 * look-up and script addresses from them, and reads the replies. Callers take a service from
 * Current, pass it to one of the URL builders, and give the reply's body to ParseGeocodeReply.
 * Setting texts are checked before use, and a refused one falls back to its default or to empty.
 * The certificate check for replies reads the current service again.
 */
#include "main/app/HomeMode/HomeModeMapService.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QUrlQuery>
#include <cmath>
#include <optional>

namespace {
// The base64 text of a certificate in PEM, a chain of a few at most.
constexpr int kMaxCertificateChars = 1 << 16;

// The static is made on first use, so it does not depend on the start-up order of other files. An
// empty optional means that no override is set.
std::optional<HomeModeMapService>& MapOverride()
{
    static std::optional<HomeModeMapService> service;
    return service;
}

// A host name with an optional port; anything else falls back to the default.
QString CheckedHost(const QString& host, const QString& fallback)
{
    // "localhost:8443" passes; a text with a scheme or a path does not, since a slash is not
    // allowed and only digits may follow the colon.
    static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9.-]{1,253}(:[0-9]{1,5})?$"));
    return kHost.match(host).hasMatch() ? host : fallback;
}

QUrl ServiceUrl(const QString& host, const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // QUrl::setHost takes no port, so the two are set apart: "localhost:8443" becomes host
    // "localhost" and port 8443. Without a colon the scheme's default port applies.
    const int colon = host.indexOf(QLatin1Char(':'));
    url.setHost(colon < 0 ? host : host.left(colon));
    if (colon >= 0)
        url.setPort(host.mid(colon + 1).toInt());
    url.setPath(path);
    return url;
}
} // namespace

HomeModeMapService HomeModeMapService::Load()
{
    HomeModeMapService service;
    const std::shared_ptr<const SettingValues> values = CurrentSettingValues();
    UlvoSettingsReader settings(*values, QString());
    service.scriptHost = CheckedHost(
        settings.Text(QStringLiteral("HomeMode/MapScriptHost"), QString(), kMaxSettingTextChars), service.scriptHost);
    service.geocodeHost = CheckedHost(
        settings.Text(QStringLiteral("HomeMode/GeocodeHost"), QString(), kMaxSettingTextChars), service.geocodeHost);
    service.apiKey =
        SanitizedMapKey(settings.Text(QStringLiteral("HomeMode/MapApiKey"), QString(), kMaxSettingTextChars));
    // The PEM text is wrapped in base64 once more within the setting. An empty setting is the
    // normal case and passes without a warning.
    const QByteArray pem = QByteArray::fromBase64(
        settings.Text(QStringLiteral("HomeMode/MapServiceCertificate"), QString(), kMaxCertificateChars).toLatin1());
    if (!pem.isEmpty()) {
        const QList<QSslCertificate> found = QSslCertificate::fromData(pem, QSsl::Pem);
        // Exactly one readable certificate is accepted; with none or several, the service keeps
        // its default and the log says so.
        if (found.size() == 1 && !found.first().isNull())
            service.certificate = found.first();
        else
            ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_WARN,
                     "The map service's certificate setting holds no certificate");
    }
    return service;
}

void HomeModeMapService::SetOverride(const HomeModeMapService& service)
{
    MapOverride() = service;
}

void HomeModeMapService::ClearOverride()
{
    MapOverride().reset();
}

HomeModeMapService HomeModeMapService::Current()
{
    // Nothing is cached: without an override the settings are read again on each call, so a change
    // takes effect at the next look-up.
    return MapOverride() ? *MapOverride() : Load();
}

// A key with any other character, or longer than 39, becomes empty as a whole rather than being
// trimmed to fit.
QString SanitizedMapKey(const QString& key)
{
    static const QRegularExpression kKey(QStringLiteral("^[A-Za-z0-9_-]{1,39}$"));
    return kKey.match(key).hasMatch() ? key : QString();
}

QUrl ReverseGeocodeUrl(const HomeModeMapService& service, const QString& lat, const QString& lng,
                       const QString& language)
{
    QUrl url = ServiceUrl(service.geocodeHost, QStringLiteral("/maps/api/geocode/json"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("latlng"), lat + QLatin1Char(',') + lng);
    query.addQueryItem(QStringLiteral("language"), language);
    url.setQuery(query);
    return url;
}

QUrl ForwardGeocodeUrl(const HomeModeMapService& service, const QString& address)
{
    QUrl url = ServiceUrl(service.geocodeHost, QStringLiteral("/maps/api/geocode/json"));
    // Encoded by hand because QUrlQuery leaves a plus sign as it is, which servers commonly read
    // as a space. "A & B" becomes "A%20%26%20B", so the ampersand cannot start a new parameter.
    url.setQuery(QStringLiteral("address=") + QString::fromLatin1(QUrl::toPercentEncoding(address)));
    return url;
}

QUrl MapScriptUrl(const HomeModeMapService& service, const QString& language, const QString& region)
{
    QUrl url = ServiceUrl(service.scriptHost, QStringLiteral("/maps/api/js"));
    QUrlQuery query;
    // Checked again here because a service set through SetOverride has not passed through Load.
    query.addQueryItem(QStringLiteral("key"), SanitizedMapKey(service.apiKey));
    query.addQueryItem(QStringLiteral("language"), language);
    query.addQueryItem(QStringLiteral("region"), region);
    // The script calls the function of this name once it has loaded, so the page must define
    // initMap.
    query.addQueryItem(QStringLiteral("callback"), QStringLiteral("initMap"));
    url.setQuery(query);
    return url;
}

// Read with jsoncpp rather than QJsonDocument: Qt 5.15's parser loses memory on some
// malformed documents, and this reply comes from a service outside our control.
GeocodeResult ParseGeocodeReply(const QByteArray& body)
{
    GeocodeResult result;
    Json::Value root;
    if (Parse(body.toStdString(), root, false) != 0 || root.type() != Json::objectValue) {
        result.kind = GeocodeResult::PARSE_ERROR;
        return result;
    }
    const Json::Value& status = root["status"];
    if (status.type() != Json::stringValue || status.asString() != "OK") {
        result.kind = GeocodeResult::NOT_OK;
        return result;
    }
    const Json::Value& results = root["results"];
    if (results.type() != Json::arrayValue) {
        result.kind = GeocodeResult::WRONG_FORMAT;
        return result;
    }
    // FOUND says only that the reply had the right form. An empty results array also ends here,
    // with null values below, no address and hasLocation not set, so callers must test hasLocation
    // before using lat and lng.
    result.kind = GeocodeResult::FOUND;
    // Kinds are tested exactly: a number written as text is no coordinate here.
    const Json::Value& first = results[0];
    const Json::Value& address = first["formatted_address"];
    if (address.type() == Json::stringValue)
        result.address = QString::fromStdString(address.asString());
    const Json::Value& lat = first["geometry"]["location"]["lat"];
    const Json::Value& lng = first["geometry"]["location"]["lng"];
    const auto isNumber = [](const Json::Value& v) {
        return v.type() == Json::intValue || v.type() == Json::uintValue || v.type() == Json::realValue;
    };
    // The two numbers count only as a pair: if either is missing or not finite, neither is stored.
    if (isNumber(lat) && isNumber(lng) && std::isfinite(lat.asDouble()) && std::isfinite(lng.asDouble())) {
        result.lat = lat.asDouble();
        result.lng = lng.asDouble();
        result.hasLocation = true;
    }
    return result;
}

bool IsAcceptedMapCertificate(const QSslCertificate& presented)
{
    // Has to come first, because two null certificates compare equal.
    if (presented.isNull())
        return false;
    const QSslCertificate kept = GlobalStore::GetLoginInfo()->GetSslCert();
    if (!kept.isNull() && presented == kept)
        return true;
    const QSslCertificate own = HomeModeMapService::Current().certificate;
    return !own.isNull() && presented == own;
}

// Must be called before the reply's handshake is handled. The handler runs only when Qt reports
// errors; it lets the request go on if the server's certificate equals the login's or the
// configured one, and otherwise the request fails as usual.
void TrustLoginCertificate(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        if (IsAcceptedMapCertificate(reply->sslConfiguration().peerCertificate()))
            reply->ignoreSslErrors(errors);
    });
}

// Leaves value untouched when it returns false. It is not told which coordinate it reads, so the
// range is the wider one, that of longitude.
bool ReadCoordinate(const QString& text, double& value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < -180.0 || number > 180.0)
        return false;
    value = number;
    return true;
}

QString CoordinateText(double value)
{
    return QString::number(value, 'g', 10);
}
