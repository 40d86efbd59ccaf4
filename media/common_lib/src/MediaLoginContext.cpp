/*
 * Holds the current login's host, session id and certificate in globals behind one mutex; the
 * getters return copies, so no reader keeps a reference into them once the lock is released.
 */
#include "media/common_lib/src/MediaLoginContext.h"
#include <QMutex>

namespace {
QMutex g_Lock;
QString g_Host;
QString g_Session;
QByteArray g_Cert;
} // namespace

void MediaLoginContext::Set(const QString& host, const QString& sessionId, const QByteArray& certificatePem)
{
    QMutexLocker lock(&g_Lock);
    g_Host = host;
    g_Session = sessionId;
    g_Cert = certificatePem;
}

void MediaLoginContext::Clear()
{
    // Set takes g_Lock itself, so it must not be held here.
    Set(QString(), QString(), QByteArray());
}

QString MediaLoginContext::GetLoginHost()
{
    QMutexLocker lock(&g_Lock);
    return g_Host;
}

QString MediaLoginContext::GetSessionId()
{
    QMutexLocker lock(&g_Lock);
    return g_Session;
}

QByteArray MediaLoginContext::GetSslCert()
{
    QMutexLocker lock(&g_Lock);
    return g_Cert;
}
