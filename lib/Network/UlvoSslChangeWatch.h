#pragma once
#include <QMutex>
#include <QObject>
#include <QSet>

class QSslCertificate;

// Turns the certificate alarms of all network handlers into one forced logout:
// when the login server's certificate changes, every request still under way
// sees it, but the user is logged out once. The main window connects to
// SigLogoutRequired.
// Threads: Report may be called from any thread (Mutex guards Reported); the
// object lives on the application's thread, so receivers there get the signal queued.
class UlvoSslChangeWatch : public QObject
{
    Q_OBJECT
public:
    static UlvoSslChangeWatch* Instance();

    // Emits SigLogoutRequired the first time a change from `saved` to `peer` is
    // reported within one login session; returns whether it did.
    bool Report(const QString& sessionId, const QSslCertificate& saved, const QSslCertificate& peer);

signals:
    void SigLogoutRequired();

private:
    UlvoSslChangeWatch();

    QMutex Mutex;
    QSet<QByteArray> Reported;
};
