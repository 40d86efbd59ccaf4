/*
 * Redirects the shared logger from construction to destruction, flushing it before each read.
 */
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QFile>

UlvoTestLog::UlvoTestLog(int category, int level)
{
    DebugLogger* logger = DebugLogger::Instance();
    logger->SetPath(m_dir.path());
    logger->SetEnable(true);
    logger->SetLevel(category, level);
}

UlvoTestLog::~UlvoTestLog()
{
    // The folder goes with m_dir after this body, so logging stops first.
    DebugLogger::Instance()->SetEnable(false);
}

QString UlvoTestLog::Text() const
{
    DebugLogger::Instance()->FlushNow();
    QFile file(m_dir.path() + QStringLiteral("/tarnc.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
