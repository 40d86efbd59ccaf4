#pragma once
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Sends one POST and blocks its caller in a local event loop until the reply, the
// time-out or an abort; follows redirects itself (at most 11, http and https only,
// never from https down to http) and keeps the "X-HOP-CLIENT-IP" reply header.
// Lives on, and must be used from, the thread that created it; aborts from other
// threads arrive through SigAbortRequest as queued signals. Constructing one installs
// the client's proxy settings as the application-wide proxy.
class WanHttpRequestSender : public QObject
{
    Q_OBJECT
public:
    explicit WanHttpRequestSender(QObject* parent = nullptr);
    ~WanHttpRequestSender() override;

    void SetTimeout(int milliseconds);
    // Accept whatever certificate an HTTPS server presents. Only for reachability
    // probes: whether the server is trusted is decided later by the login's own check.
    void SetAcceptAnyCertificate(bool accept);

    // True when a final reply without error arrived; reply then holds its body.
    bool SendHttpReqWithBlock(const QString& url, const QString& body, QString& reply);
    QString GetClientIp() const;

signals:
    void SigFinished();
    // Emitting it aborts the reply in flight, which ends the request as failed.
    void SigAbortRequest();

private:
    void DoQuery();
    void CheckReply(QNetworkReply* reply);
    bool CheckRedirectedUrl(QNetworkReply* reply);
    void Finish();

    bool m_succeeded = false;
    int m_redirectCount = 0;
    QString m_url;
    QString m_body;
    QString m_replyBody;
    QTimer* m_timer;
    QString m_clientIp;
    QNetworkAccessManager* m_manager;
    bool m_acceptAnyCertificate = false;
    bool m_finished = false;
};

// Builds the application-wide proxy from the client settings and installs it.
// Called by every sender's construction.
void InstallClientProxy();
