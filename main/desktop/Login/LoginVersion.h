#pragma once
#include <QString>
#include <QVariantMap>

// The versions the login compares. Only build numbers take part: the integer after
// the first "-" of a version text (the whole text without one; 0 when not a number).
namespace LoginVersion {

constexpr const char kClientVersion[] = "1.1.2-0384";
constexpr const char kServerMinVersion[] = "8.1.2-5448";

int BuildNumber(const QString& version);
// 1, 0 or -1 as the build of a is greater than, equal to or less than that of b.
int CompareBuildNumbers(const QString& a, const QString& b);
// The server information's "version" map as "major.minor.small-build".
QString ServerVersionText(const QVariantMap& version);

} // namespace LoginVersion
