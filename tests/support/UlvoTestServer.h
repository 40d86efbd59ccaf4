#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

// The local stand-in for the Tarnwatch server (tests/server/tarn_test_server.py),
// run as a child process on 127.0.0.1 with a port the system picks, so tests
// can run in parallel. Owned by one test and used on the thread that made it:
// the control calls run a local event loop there, each bounded by a timeout.
// The destructor stops the server.
//
//   UlvoTestServer server;
//   QVERIFY2(server.Start(), server.ErrorText());
//   server.AddFixture({{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"},
//                      {"reply", QJsonObject{{"success", true}}}});
//   server.Script({{"api", "ULVO.Tarnwatch.Camera"}, {"error_code", 105}, {"count", 1}});
//   ... the client under test talks to server.BaseUrl() ...
//   QJsonArray calls = server.Requests("ULVO.Tarnwatch.Camera", "List");
class UlvoTestServer
{
public:
    enum class Scheme { Http, Https };

    explicit UlvoTestServer(Scheme scheme = Scheme::Http);
    ~UlvoTestServer();
    UlvoTestServer(const UlvoTestServer&) = delete;
    UlvoTestServer& operator=(const UlvoTestServer&) = delete;

    // Another folder of dispatch files instead of tests/server/fixtures; before Start().
    void SetFixturesDir(const QString& dir);
    // Further command-line options of the server (the demo site: "--demo", "--demo-no-clips"); before Start().
    void SetExtraArguments(const QStringList& arguments);
    // How long Start() waits for the port (default 30 s); a site built at start takes longer.
    void SetStartTimeout(int ms);
    // Starts the server and waits (bounded) for its port. False, with ErrorText(), when it did not come up.
    bool Start();
    // Why the last call failed, for QVERIFY2.
    const char* ErrorText() const;

    bool IsHttps() const;
    quint16 Port() const;
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    QString BaseUrl() const;
    // The self-signed certificate the server presents now (PEM); empty over http.
    QByteArray CertificatePem() const;

    // Every request the server got since start or Reset(), oldest first; empty strings match all.
    // Forwarded calls match by their inner api and method too.
    // A call whose client gave it up in its body is not among them: nothing of what it asked
    // reached the server.
    QJsonArray Requests(const QString& api = QString(), const QString& method = QString(),
                        const QString& path = QString());
    // As Requests, and the calls given up in their bodies too, marked "aborted": for tests
    // that check that nothing at all was sent.
    QJsonArray RequestsBegun(const QString& api = QString(), const QString& method = QString(),
                             const QString& path = QString());
    // Behaviour for matching requests: path/api/method select, count limits (0: until Reset),
    // delay_ms, hold, http_status, error_code, malformed, drop and reply act.
    bool Script(const QJsonObject& rule);
    // Lets the answers go that rules with {"hold": name} keep back (a Reset lets all go).
    bool Release(const QString& name);
    // Adds or replaces a dispatch entry, as in the fixture files.
    bool AddFixture(const QJsonObject& entry);
    // Forgets requests, scripts and the entries added at run time.
    bool Reset();
    // New connections present a freshly made certificate from now on (https only).
    bool SwapCertificate();
    // Any control call, also those added by route files; a null body sends a GET.
    // On failure returns a null value and sets ErrorText().
    QJsonValue Control(const QString& name, const QJsonValue& body = QJsonValue());

private:
    struct Private;
    std::unique_ptr<Private> d;
};
