/*
 * Readies a downloaded installer for the user: checks that it exists, sets its mode, reports its
 * folder, and opens that folder on request.
 */
#include "platform/InstallerHandOver/InstallerHandOver.h"

#include "main/misc/Debug/DebugLogger.h"
#include "platform/Shell/DesktopShell.h"

#include <QFile>
#include <QFileInfo>

namespace InstallerHandOver {

bool HandOver(const QString& savedPath, QString* folder)
{
    const QFileInfo info(savedPath);
    if (!info.isFile()) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "No installer to hand over at '%s'",
                 savedPath.toUtf8().constData());
        return false;
    }
    // On Unix the Owner and User flags set the same bits, so the result is 0644 with every execute
    // bit dropped.
    const QFile::Permissions readable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    if (!QFile::setPermissions(savedPath, readable)) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to set the permissions of '%s'",
                 savedPath.toUtf8().constData());
        return false;
    }
    // Reached only on success, so a failed call leaves the caller's string as it was.
    if (folder)
        *folder = info.absolutePath();
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_NOTICE, "Installer saved at '%s' for the user to install",
             savedPath.toUtf8().constData());
    return true;
}

bool OpenFolder(const QString& folder)
{
    return DesktopShell::OpenFile(folder);
}

} // namespace InstallerHandOver
