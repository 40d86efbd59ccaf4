/*
 * Builds test paths from environment variables, read anew on each call; an unset one gives an
 * empty string.
 */
#include "UlvoTestPaths.h"
#include <QDir>

namespace UlvoTestPaths {

QString SourceDir()
{
    return QString::fromLocal8Bit(qgetenv("ULVO_SOURCE_DIR"));
}

QString BinaryDir()
{
    return QString::fromLocal8Bit(qgetenv("ULVO_BINARY_DIR"));
}

QString Fixture(const QString& relativePath)
{
    return QDir(SourceDir()).filePath(QStringLiteral("tests/fixtures/") + relativePath);
}

}
