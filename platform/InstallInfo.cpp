/*
 * Collects executable paths from the first line of each install record found in the configuration
 * folders, then checks a given path against them.
 */
#include "platform/InstallInfo.h"

#include <QFile>
#include <QStandardPaths>

namespace InstallInfo {

QStringList GetRecordedInstallPaths()
{
    QStringList paths;
    const QStringList records = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                          QStringLiteral("Ulvomark/Tarnwatch Client.install"));
    for (const QString& record : records) {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Trimming drops the line end, which would otherwise defeat the exact comparison in
        // IsInstalledCopy.
        const QString path = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

bool IsInstalledCopy(const QString& executablePath)
{
    return !executablePath.isEmpty() && GetRecordedInstallPaths().contains(executablePath);
}

} // namespace InstallInfo
