/*
 * Builds version texts from the client's constants or a server's version map, and compares
 * versions by build number. The variants with a build extend the shorter ones, so both share one
 * format.
 */
#include "lib/Tools/UlvoVersions.h"

namespace {
// The parts are text rather than numbers so that the build keeps its leading zero.
const char* const kClientMajor = "1";
const char* const kClientMinor = "1";
const char* const kClientSmall = "2";
const char* const kClientBuild = "0384";
const char* const kServerMinVersion = "8.1.2-5448";
} // namespace

QString GetClientVersion(bool withSmall)
{
    QString version = QStringLiteral("%1.%2").arg(QLatin1String(kClientMajor), QLatin1String(kClientMinor));
    if (withSmall)
        version += QLatin1Char('.') + QLatin1String(kClientSmall);
    return version;
}

QString GetClientVersionWithBuild(bool withSmall)
{
    return QStringLiteral("%1-%2").arg(GetClientVersion(withSmall), QLatin1String(kClientBuild));
}

QString GetServerMinVersion()
{
    return QLatin1String(kServerMinVersion);
}

QString FormatServerVersion(const QVariantMap& version, bool withSmall)
{
    // A missing key yields an empty part and the separators remain: an empty map gives ".".
    QString text = QStringLiteral("%1.%2").arg(version.value(QStringLiteral("major")).toString(),
                                               version.value(QStringLiteral("minor")).toString());
    if (withSmall)
        text += QLatin1Char('.') + version.value(QStringLiteral("small")).toString();
    return text;
}

QString FormatServerVersionWithBuild(const QVariantMap& version, bool withSmall)
{
    return QStringLiteral("%1-%2").arg(FormatServerVersion(version, withSmall),
                                       version.value(QStringLiteral("build")).toString());
}

int GetBuildNumber(const QString& version)
{
    const int dash = version.indexOf(QLatin1Char('-'));
    // "8.1.2-5448" leaves "5448". "8.1.2" has no dash, so the whole text is tried, fails to parse
    // and gives 0.
    const QString build = dash < 0 ? version : version.mid(dash + 1);
    bool ok = false;
    const int number = build.toInt(&ok, 10);
    return ok ? number : 0;
}

int CompareBuildNumbers(const QString& a, const QString& b)
{
    const int buildA = GetBuildNumber(a);
    const int buildB = GetBuildNumber(b);
    // Only builds count: "2.0-100" against "1.0-200" gives -1. Unreadable versions count as build
    // 0, so two of them compare equal.
    return buildA > buildB ? 1 : buildA < buildB ? -1 : 0;
}
