/*
 * Reduces repeated certificate alarms to one signal by remembering each combination of session,
 * saved certificate and peer certificate already reported.
 */
#include "lib/Network/UlvoSslChangeWatch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMutexLocker>
#include <QSslCertificate>

UlvoSslChangeWatch::UlvoSslChangeWatch() = default;

UlvoSslChangeWatch* UlvoSslChangeWatch::Instance()
{
    static UlvoSslChangeWatch* const watch = [] {
        auto* w = new UlvoSslChangeWatch;
        // The first caller may be on another thread, whose event loop must not become the
        // object's.
        if (QCoreApplication::instance())
            w->moveToThread(QCoreApplication::instance()->thread());
        return w;
    }();
    return watch;
}

bool UlvoSslChangeWatch::Report(const QString& sessionId, const QSslCertificate& saved, const QSslCertificate& peer)
{
    const QByteArray key = sessionId.toUtf8() + '\n' + saved.digest(QCryptographicHash::Sha256).toHex() + '\n' +
                           peer.digest(QCryptographicHash::Sha256).toHex();
    {
        QMutexLocker lock(&Mutex);
        if (Reported.contains(key))
            return false;
        Reported.insert(key);
    }
    // Emitted after the mutex is released, so a directly connected receiver can call Report again
    // without deadlock.
    emit SigLogoutRequired();
    return true;
}
