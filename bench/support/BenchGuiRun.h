#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// A window bench draws offscreen unless told otherwise, and keeps the client settings its
// windows write in a scratch folder rather than in the user's own.
inline void PrepareGuiBenchRun(const QTemporaryDir& scratch)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
}
