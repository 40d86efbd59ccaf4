#pragma once
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkRequest;

// What both update classes share: the endpoint, the TLS trust and the request shape.
// The update service is reached over HTTPS only, at every hop of a redirect chain.
namespace UpdateConnection {

// The production or the test endpoint of the update service, as the client settings
// hold them (UseTestUpdateServer chooses).
QString GetUpdateServerUrl();

// Extra certificate authorities the update connections trust besides the system's;
// empty by default. For a private update mirror, and for tests.
void SetExtraCaCertificates(const QList<QSslCertificate>& certificates);

// A GET request for the URL with the system's and the extra authorities, redirects left
// to the caller.
QNetworkRequest MakeRequest(const QUrl& url);

bool IsHttps(const QUrl& url);

// How long a request may stay without progress; 30 s unless a test shortens it.
int GetStallTimeoutMs();
void SetStallTimeoutMs(int ms);

// The file type text of the query: "deb" for the installed copy, "portable" otherwise.
QString FileTypeText(int fileType);

} // namespace UpdateConnection
