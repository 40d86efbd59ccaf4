#pragma once
#include <QString>
#include <QStringList>

class QCommandLineParser;

// The values of the client's command line.
struct StartupOptions
{
    bool detectDpi = false;
    bool autoLogin = false;
    bool https = false;
    QString host;
    int port = 0;
    QString username;
    QString password; // in its protected form, passed on unchanged
    QString sslCert;  // base64 of the PEM text of one certificate
    bool offline = false;
    bool standaloneSet = false;
    int standaloneType = 0;
    QString launchParam;
};

// Registers the client's options, in their order, on a parser.
void RegisterStartupOptions(QCommandLineParser& parser);

// Parses a whole argument list (the program path first). On an unknown option or
// an option without its value returns false with the parser's own message in
// `error`.
bool ParseStartupOptions(const QStringList& arguments, StartupOptions& options, QString& error);

// Hands the login options to the login record. The certificate is recorded as a
// candidate only: it is trusted once the login's own certificate check has
// accepted the server's certificate, never because it was given here.
void ApplyLoginOptions(const StartupOptions& options);
