#pragma once
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Where the map pages and the geocoding requests go. The hosts and the map-script key are
// client settings ("HomeMode/MapScriptHost", "HomeMode/GeocodeHost", "HomeMode/MapApiKey"
// of the client's settings store); the key is empty unless one was set. Always HTTPS.
// A map service on a host of one's own may present a certificate no authority signed:
// "HomeMode/MapServiceCertificate" (the PEM text in base64) names the one certificate to
// accept from it besides what the system trusts.
struct HomeModeMapService
{
    QString scriptHost = QStringLiteral("maps.googleapis.com");
    QString geocodeHost = QStringLiteral("maps.googleapis.com");
    QString apiKey;
    QSslCertificate certificate;

    // The stored settings over the defaults.
    static HomeModeMapService Load();
    // Tests and demo runs point the pages at their stand-in; an empty service returns to
    // the stored settings.
    static void SetOverride(const HomeModeMapService& service);
    static void ClearOverride();
    static HomeModeMapService Current();
};

// The key as it may go into a page: 39 letters, digits, '-' or '_' at most; anything else
// gives the empty key.
QString SanitizedMapKey(const QString& key);

// "https://<geocode host>/maps/api/geocode/json?latlng=<lat>,<lng>&language=<lang>".
QUrl ReverseGeocodeUrl(const HomeModeMapService& service, const QString& lat, const QString& lng,
                       const QString& language);
// "https://<geocode host>/maps/api/geocode/json?address=<percent-encoded address>".
QUrl ForwardGeocodeUrl(const HomeModeMapService& service, const QString& address);
// "https://<script host>/maps/api/js?key=..&language=..&region=..&callback=initMap".
QUrl MapScriptUrl(const HomeModeMapService& service, const QString& language, const QString& region);

// A geocoding reply: status "OK" and the first result's address and location.
struct GeocodeResult
{
    enum Kind { NETWORK_ERROR, PARSE_ERROR, NOT_OK, WRONG_FORMAT, FOUND } kind = NETWORK_ERROR;
    QString address;
    double lat = 0;
    double lng = 0;
    bool hasLocation = false;
};
GeocodeResult ParseGeocodeReply(const QByteArray& body);

// The TLS rule of the map requests and pages: what the system trusts, and otherwise only
// the certificate the login accepted or the map service's own certificate of the settings.
bool IsAcceptedMapCertificate(const QSslCertificate& presented);
void TrustLoginCertificate(QNetworkReply* reply);

// A position as a script or the server takes it: a finite number, or nothing.
bool ReadCoordinate(const QString& text, double& value);
QString CoordinateText(double value);
