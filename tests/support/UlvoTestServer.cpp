/*
 * Runs a Python server as a child process and steers it over HTTP. Start assembles the command
 * line from the values the setters stored, launches the interpreter and reads the port from the
 * first line of its output. Control then sends one blocking JSON call to that port, and the named
 * calls from Requests to SwapCertificate only choose its name and body and unpack the answer. The
 * setters have an effect only on a later launch. Failures in Start and Control leave their reason
 * in one shared text.
 */
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

const char* const PythonPath = "/usr/bin/python3";
// Python start, the aiohttp import and a TLS key under a loaded parallel test run.
const int StartTimeoutMs = 30000;
// A control call waits for its answer; the bound only detects a server that froze: a big
// fixture built by a server that shares two cores with a full run took more than 20 s.
const int ControlTimeoutMs = 90000;
const int StopTimeoutMs = 5000;

}

// The destructor of UlvoTestServer stops the process before these members go, so the temporary
// folder with the certificate outlives the server that writes to it.
struct UlvoTestServer::Private
{
    Scheme scheme = Scheme::Http;
    QString fixturesDir;
    QStringList extraArguments;
    int startTimeoutMs = StartTimeoutMs;
    QProcess process;
    QTemporaryDir tempDir;
    // Zero until Start has read a valid port; Control refuses to call while it is zero.
    quint16 port = 0;
    // Kept as bytes because ErrorText hands out a pointer into it, which holds only until the text
    // is next changed.
    QByteArray errorText;

    // The server is told to write its certificate here and CertificatePem reads it back, so both
    // have to use this one path.
    QString CertPath() const { return tempDir.filePath(QStringLiteral("server-cert.pem")); }
    void Fail(const QString& text) { errorText = text.toUtf8(); }
};

UlvoTestServer::UlvoTestServer(Scheme scheme) : d(new Private)
{
    d->scheme = scheme;
}

UlvoTestServer::~UlvoTestServer()
{
    // The server gets a chance to end by itself, then is killed. The wait after the kill collects
    // the child before QProcess is destroyed, so stopping takes at most about twice StopTimeoutMs,
    // 10 s.
    if (d->process.state() == QProcess::NotRunning)
        return;
    d->process.terminate();
    if (!d->process.waitForFinished(StopTimeoutMs)) {
        d->process.kill();
        d->process.waitForFinished(StopTimeoutMs);
    }
}

void UlvoTestServer::SetFixturesDir(const QString& dir)
{
    d->fixturesDir = dir;
}

void UlvoTestServer::SetExtraArguments(const QStringList& arguments)
{
    d->extraArguments = arguments;
}

void UlvoTestServer::SetStartTimeout(int ms)
{
    d->startTimeoutMs = ms;
}

bool UlvoTestServer::Start()
{
    // Calling Start again while the child runs changes nothing and keeps the port. Once the child
    // has ended, the call goes on and launches a new one.
    if (d->port != 0 && d->process.state() == QProcess::Running)
        return true;
    const QString sourceDir = QString::fromLocal8Bit(qgetenv("ULVO_SOURCE_DIR"));
    if (sourceDir.isEmpty()) {
        d->Fail(QStringLiteral("ULVO_SOURCE_DIR is not set: run the test through ctest"));
        return false;
    }
    const QString script = QDir(sourceDir).filePath(QStringLiteral("tests/server/tarn_test_server.py"));
    if (!QFile::exists(script) || !QFile::exists(QString::fromLatin1(PythonPath))) {
        d->Fail(QStringLiteral("cannot start the test server: %1 or %2 is missing")
                    .arg(script, QString::fromLatin1(PythonPath)));
        return false;
    }
    if (!d->tempDir.isValid()) {
        d->Fail(QStringLiteral("cannot make a temporary folder for the test server"));
        return false;
    }

    // The script comes first: the interpreter passes everything after it on to the script as its
    // own options.
    QStringList args{script};
    if (IsHttps())
        args << QStringLiteral("--https") << QStringLiteral("--cert-out") << d->CertPath();
    if (!d->fixturesDir.isEmpty())
        args << QStringLiteral("--fixtures") << d->fixturesDir;
    // Every server of a build tree reads one envelope key: making a 4096-bit key takes
    // seconds on a loaded machine, which would count against the test's own waits.
    const QString binaryDir = QString::fromLocal8Bit(qgetenv("ULVO_BINARY_DIR"));
    if (!binaryDir.isEmpty())
        args << QStringLiteral("--rsa-key-cache")
             << QDir(binaryDir).filePath(QStringLiteral("tests/server-envelope-key.pem"));
    args << d->extraArguments;

    // The server's complaints go to the test's own output, where a failure is read.
    d->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    d->process.start(QString::fromLatin1(PythonPath), args);
    // This bounds only the launch of the interpreter. The wait for the port below counts from zero
    // again, so with the default of 30 s Start may take up to about 60 s.
    if (!d->process.waitForStarted(d->startTimeoutMs)) {
        d->Fail(QStringLiteral("the test server did not start: %1").arg(d->process.errorString()));
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    // Waits for a whole line, not just for some bytes: output may arrive in pieces, and "80" cut
    // from "8080" would pass as a valid port. The time left is worked out anew in each round, so
    // such pieces do not extend the limit.
    while (!d->process.canReadLine()) {
        const qint64 left = d->startTimeoutMs - waited.elapsed();
        // Looked at before the time limit, so a server that ended is reported with its exit code
        // and not as a timeout.
        if (d->process.state() == QProcess::NotRunning) {
            d->Fail(QStringLiteral("the test server exited (code %1) before telling its port; see its output above")
                        .arg(d->process.exitCode()));
            return false;
        }
        if (left <= 0) {
            d->Fail(QStringLiteral("the test server did not tell its port within %1 ms").arg(d->startTimeoutMs));
            return false;
        }
        d->process.waitForReadyRead(int(left));
    }
    bool ok = false;
    // Parsed wider than a port so that the range can be checked before the cast: 70000 is refused
    // here, where quint16 would turn it into 4464.
    const uint port = d->process.readLine().trimmed().toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
        d->Fail(QStringLiteral("the test server's first line is not a port"));
        return false;
    }
    d->port = quint16(port);
    // The certificate is looked for once, without waiting, so the server has to have written it
    // before it prints its port.
    if (IsHttps() && CertificatePem().isEmpty()) {
        d->Fail(QStringLiteral("the test server wrote no certificate to %1").arg(d->CertPath()));
        return false;
    }
    d->errorText.clear();
    return true;
}

const char* UlvoTestServer::ErrorText() const
{
    return d->errorText.constData();
}

bool UlvoTestServer::IsHttps() const
{
    return d->scheme == Scheme::Https;
}

quint16 UlvoTestServer::Port() const
{
    return d->port;
}

QString UlvoTestServer::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(IsHttps() ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(d->port);
}

QByteArray UlvoTestServer::CertificatePem() const
{
    if (!IsHttps())
        return QByteArray();
    QFile file(d->CertPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// On failure the null value becomes an empty array or object in the calling method. Requests then
// returns an empty list and Script returns false, so an empty list can also mean that the call
// itself failed.
QJsonValue UlvoTestServer::Control(const QString& name, const QJsonValue& body)
{
    if (d->port == 0) {
        d->Fail(QStringLiteral("the test server is not running"));
        return QJsonValue();
    }
    // A manager of its own for each call reuses no earlier connection, so the call after
    // SwapCertificate makes a new handshake, with the certificate file read afresh.
    QNetworkAccessManager manager;
    // The server listens on the loopback address, which a proxy set for the application or the
    // system could not reach.
    manager.setProxy(QNetworkProxy::NoProxy);
    // The name is appended as it stands and may carry a query, as the one from RequestsQuery does,
    // so its values must already be encoded.
    QNetworkRequest request(QUrl(BaseUrl() + QStringLiteral("/__test__/") + name));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (IsHttps()) {
        // Trust exactly the certificate the server presents now, nothing else.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromData(CertificatePem(), QSsl::Pem));
        request.setSslConfiguration(ssl);
    }

    QNetworkReply* reply = nullptr;
    // Only a null body makes a GET. An empty object, as Reset passes, is posted as "{}"; a plain
    // string or number would be sent as "{}" too, because toObject gives an empty object for it.
    if (body.isNull()) {
        reply = manager.get(request);
    } else {
        const QJsonDocument doc = body.isArray() ? QJsonDocument(body.toArray()) : QJsonDocument(body.toObject());
        reply = manager.post(request, doc.toJson(QJsonDocument::Compact));
    }
    QJsonValue result;
    if (!UlvoTestWait::ForReply(reply, ControlTimeoutMs)) {
        reply->abort();
        d->Fail(QStringLiteral("control call %1 got no answer within %2 ms").arg(name).arg(ControlTimeoutMs));
    } else {
        const QByteArray answer = reply->readAll();
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(answer, &parseError);
        // The network error is tested before the parse error, since an error answer need not be
        // JSON and the parse message would hide the cause. The body is already read, so the
        // server's own words go into the text.
        if (reply->error() != QNetworkReply::NoError) {
            d->Fail(QStringLiteral("control call %1 failed: %2 %3")
                        .arg(name, reply->errorString(), QString::fromUtf8(answer)));
        } else if (parseError.error != QJsonParseError::NoError) {
            d->Fail(QStringLiteral("control call %1 answered no JSON: %2").arg(name, parseError.errorString()));
        } else {
            result = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
        }
    }
    delete reply;
    return result;
}

namespace {
// Leaves out empty filters, so that they match everything: api "A.B" with method "List" and no
// path gives "requests?api=A.B&method=List", and no filter at all gives plain "requests".
QString RequestsQuery(const QString& api, const QString& method, const QString& path, bool withAborted)
{
    QUrlQuery filter;
    if (!api.isEmpty())
        filter.addQueryItem(QStringLiteral("api"), api);
    if (!method.isEmpty())
        filter.addQueryItem(QStringLiteral("method"), method);
    if (!path.isEmpty())
        filter.addQueryItem(QStringLiteral("path"), path);
    // This item is the whole difference between RequestsBegun and Requests.
    if (withAborted)
        filter.addQueryItem(QStringLiteral("aborted"), QStringLiteral("1"));
    QString name = QStringLiteral("requests");
    if (!filter.isEmpty())
        name += QLatin1Char('?') + filter.toString(QUrl::FullyEncoded);
    return name;
}
} // namespace

QJsonArray UlvoTestServer::Requests(const QString& api, const QString& method, const QString& path)
{
    return Control(RequestsQuery(api, method, path, false)).toArray();
}

QJsonArray UlvoTestServer::RequestsBegun(const QString& api, const QString& method, const QString& path)
{
    return Control(RequestsQuery(api, method, path, true)).toArray();
}

bool UlvoTestServer::Script(const QJsonObject& rule)
{
    // Succeeds only when the answer holds "ok" as a JSON true; a missing member, another type or a
    // failed call all read as false.
    return Control(QStringLiteral("script"), rule).toObject().value(QStringLiteral("ok")).toBool();
}

bool UlvoTestServer::Release(const QString& name)
{
    return Control(QStringLiteral("release"), QJsonObject{{QStringLiteral("name"), name}})
        .toObject()
        .value(QStringLiteral("ok"))
        .toBool();
}

bool UlvoTestServer::AddFixture(const QJsonObject& entry)
{
    return Control(QStringLiteral("fixture"), entry).toObject().value(QStringLiteral("ok")).toBool();
}

bool UlvoTestServer::Reset()
{
    return Control(QStringLiteral("reset"), QJsonObject()).toObject().value(QStringLiteral("ok")).toBool();
}

bool UlvoTestServer::SwapCertificate()
{
    return Control(QStringLiteral("swap-cert"), QJsonObject()).toObject().value(QStringLiteral("ok")).toBool();
}
