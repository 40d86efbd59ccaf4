#pragma once
#include <QString>

// What the client does with a verified installer it downloaded. It never runs it: the
// file stays where the user saved it, readable and not executable (0644), and the
// update wizard shows its path and may open its folder for the user, who installs it
// with the system's package tools. The client keeps running.
namespace InstallerHandOver {

// Makes the saved file 0644 and gives its folder in *folder. False when the file is
// missing or its permissions cannot be set.
bool HandOver(const QString& savedPath, QString* folder);

// Opens the folder in the desktop's file manager (DesktopShell; tests record it there).
bool OpenFolder(const QString& folder);

} // namespace InstallerHandOver
