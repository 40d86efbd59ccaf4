#pragma once
#include <QString>
#include <QStringList>

// Tells the installed copy of the client from a portable one. An installation records
// the path of its executable in "Ulvomark/Tarnwatch Client.install" (first line) in one
// of the configuration folders (the user's, then the system's, as XDG lists them); the
// running copy is the installed one when its path equals a recorded path exactly.
// With nothing recorded every copy counts as portable.
namespace InstallInfo {
QStringList GetRecordedInstallPaths();
bool IsInstalledCopy(const QString& executablePath);
}
