#pragma once
#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <atomic>

class QTcpSocket;
class QSslSocket;

// Blocking byte stream under the media HTTP client, plain TCP or TLS, with waits built
// from 200 ms slices so another thread can Abort it. Lives on the thread that reads
// (MoveToThread); only Abort is called from other threads. Every wait has an end: a read
// gives up once its own time-out has passed in total (a peer trickling one byte at a time
// cannot hold it longer), and no wait runs past the deadline the owner set. Over TLS to the login host
// it lets through only the certificate accepted at login (the login record's); another
// one emits SigLogoutRequired and asks the main window for its forced logout.
class TqSocket : public QObject
{
    Q_OBJECT
public:
    TqSocket(const QString& host, int port, int timeoutSec, bool useTls);
    ~TqSocket() override;

    int BuildConnect();
    // Reads exactly length bytes unless the stream ends, fails, times out or is aborted.
    int ReadData(char* buffer, int length);
    // Returns once at least `least` bytes have come (or as ReadData stops), taking along
    // whatever else has already arrived, up to `most`: a reader that needs a few bytes
    // now does not wait for a whole read-ahead. The bytes read, or -1.
    int ReadArrived(char* buffer, int least, int most);
    int ReadLine(char* buffer, int size);
    int WriteData(const char* data, int length);
    void SetLargeBufferSize(bool large);
    // How far a plain (not TLS) connection reads ahead of the caller into its own buffer:
    // whatever the server sends past it waits in the kernel, and the server with it.
    void SetReadAhead(qint64 bytes);
    void Abort();
    bool IsAborted() const { return m_Aborted; }
    void SetPartialOnTimeout(bool partial) { m_PartialOnTimeout = partial; }
    // Bounds every connect and read from now on, whatever each one's own time-out says
    // (QDeadlineTimer::Forever lifts it). Reading thread only.
    void SetDeadline(const QDeadlineTimer& deadline) { m_Deadline = deadline; }
    QDeadlineTimer GetDeadline() const { return m_Deadline; }
    void Close();
    void MoveToThread(QThread* thread);

signals:
    void SigLogoutRequired();

public slots:
    void SlotCheckCertificateChanged();
    void SlotHandleSslErrors(const QList<QSslError>& errors);
    void SlotSocketError(QAbstractSocket::SocketError errorCode);

private:
    void Init();
    QAbstractSocket* Active() const;
    QSslCertificate AcceptedLoginCertificate() const;

    QString m_Host;
    QTcpSocket* m_TcpSocket = nullptr;
    QSslSocket* m_SslSocket = nullptr;
    bool m_UseTls = false;
    std::atomic<bool> m_Aborted{false};
    bool m_PartialOnTimeout = true;
    bool m_LargeBuffer = false;
    int m_Port = 0;
    int m_TimeoutSec = 0;
    int m_WaitSteps = 0;
    QNetworkProxy m_Proxy;
    QDeadlineTimer m_Deadline{QDeadlineTimer::Forever};
};
