#pragma once
#include <QString>
#include <QVariantMap>

// Version texts of the client and the server and the build-number comparison of the
// login's version check. Versions read "<major>.<minor>[.<small>]-<build>".

// "1.1", or "1.1.2" with the small part.
QString GetClientVersion(bool withSmall);
// The client version and its build: "1.1-0384" or "1.1.2-0384".
QString GetClientVersionWithBuild(bool withSmall);
// The lowest server version the client accepts.
QString GetServerMinVersion();

// "<major>.<minor>" of a server-information "version" object, plus "." and its "small"
// when asked; with the build, "-" and its "build" follow.
QString FormatServerVersion(const QVariantMap& version, bool withSmall);
QString FormatServerVersionWithBuild(const QVariantMap& version, bool withSmall);

// The part after the first "-" read as a decimal number (the whole text when it has no
// "-"); 0 when that is not a number.
int GetBuildNumber(const QString& version);
// 1, -1 or 0 as a's build number is greater than, smaller than or equal to b's; the
// rest of the versions is not compared.
int CompareBuildNumbers(const QString& a, const QString& b);
