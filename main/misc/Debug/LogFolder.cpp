#include "main/misc/Debug/LogFolder.h"

#include <QDir>
#include <QStandardPaths>

QString DefaultLogFolder()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the base-directory rules say.
    QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.local/state");
    return QDir::cleanPath(state) + QStringLiteral("/tarnclient_debug");
}
