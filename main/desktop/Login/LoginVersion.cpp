#include "main/desktop/Login/LoginVersion.h"

namespace LoginVersion {

int BuildNumber(const QString& version)
{
    const int dash = version.indexOf(QLatin1Char('-'));
    bool ok = false;
    const int build = (dash < 0 ? version : version.mid(dash + 1)).toInt(&ok);
    return ok ? build : 0;
}

int CompareBuildNumbers(const QString& a, const QString& b)
{
    const int left = BuildNumber(a);
    const int right = BuildNumber(b);
    return left > right ? 1 : left < right ? -1 : 0;
}

QString ServerVersionText(const QVariantMap& version)
{
    return QStringLiteral("%1.%2.%3-%4")
        .arg(version.value(QStringLiteral("major")).toString(), version.value(QStringLiteral("minor")).toString(),
             version.value(QStringLiteral("small")).toString(), version.value(QStringLiteral("build")).toString());
}

} // namespace LoginVersion
