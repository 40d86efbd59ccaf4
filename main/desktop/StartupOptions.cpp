#include "main/desktop/StartupOptions.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include <QCommandLineParser>

namespace {

struct OptionSpec
{
    const char* name;
    const char* valueName; // null for a plain switch
    const char* defaultValue;
    const char* description;
};

// Long options only, in this order; no help or version option, so the
// descriptions are never printed.
const OptionSpec optionTable[] = {
    {"detect-dpi", nullptr, nullptr, "Detect DPI of screen and terminate"},
    {"auto-login", nullptr, nullptr, "Auto Login"},
    {"https", nullptr, nullptr, "Login with Https"},
    {"host", "host", nullptr, "Specify host address"},
    {"port", "port", "5000", "Specify host port"},
    {"username", "username", nullptr, "Specify username"},
    {"password", "password", nullptr, "Specify password"},
    {"ssl-cert", "ssl-cert", nullptr, "Specify ssl certificate"},
    {"offline", nullptr, nullptr, "Launch standalone application in offline mode"},
    {"standalone", "standalone", nullptr, "Specify type of standalone application"},
    {"launchParam", "launchParam", nullptr, "Specify shortcut launch parameter"},
};

}

void RegisterStartupOptions(QCommandLineParser& parser)
{
    for (const OptionSpec& spec : optionTable) {
        QCommandLineOption option(QString::fromLatin1(spec.name), QString::fromLatin1(spec.description));
        if (spec.valueName)
            option.setValueName(QString::fromLatin1(spec.valueName));
        if (spec.defaultValue)
            option.setDefaultValue(QString::fromLatin1(spec.defaultValue));
        parser.addOption(option);
    }
}

bool ParseStartupOptions(const QStringList& arguments, StartupOptions& options, QString& error)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    RegisterStartupOptions(parser);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    options.detectDpi = parser.isSet(QStringLiteral("detect-dpi"));
    options.autoLogin = parser.isSet(QStringLiteral("auto-login"));
    options.https = parser.isSet(QStringLiteral("https"));
    options.host = parser.value(QStringLiteral("host"));
    // Not a decimal number: port 0.
    options.port = parser.value(QStringLiteral("port")).toInt(nullptr, 10);
    options.username = parser.value(QStringLiteral("username"));
    options.password = parser.value(QStringLiteral("password"));
    options.sslCert = parser.value(QStringLiteral("ssl-cert"));
    options.offline = parser.isSet(QStringLiteral("offline"));
    options.standaloneSet = parser.isSet(QStringLiteral("standalone"));
    options.standaloneType = parser.value(QStringLiteral("standalone")).toInt(nullptr, 10);
    options.launchParam = parser.value(QStringLiteral("launchParam"));
    return true;
}

void ApplyLoginOptions(const StartupOptions& options)
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(options.host, options.port, options.username, options.password, options.https);
    login->SetCandidateSslCert(UlvoLoginInfo::CertFromBase64(options.sslCert));
}
