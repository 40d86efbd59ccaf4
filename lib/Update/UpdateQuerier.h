#pragma once
#include "lib/Update/Reply/UpdateInfo.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asks the maker's update service which client installer fits the logged-in server and
// this computer. Talks to the service directly over HTTPS (no login cookie), follows up
// to 33 redirects, all of them HTTPS, and gives up after 30 s without an answer.
// One query at a time; GUI thread.
class UpdateQuerier : public QObject
{
    Q_OBJECT
public:
    enum FILE_TYPE { FILE_TYPE_PORTABLE = 0, FILE_TYPE_INSTALLER = 1 };

    explicit UpdateQuerier(QObject* parent = nullptr);

    void SetBits(bool bits32);
    void SetFileType(FILE_TYPE type);
    // Starts a query; the answer comes as SigFinished (then GetUpdateInfo) or SigError.
    void Query();
    // The offer of the last successful query. An offer older than the running client is
    // refused, so it never replaces an earlier one.
    UpdateInfo GetUpdateInfo() const { return m_info; }
    // The last query failed only because the offer was older than the running client.
    bool IsOlderOfferRefused() const { return m_blOlderOfferRefused; }

signals:
    void SigFinished();
    void SigError(QString strErrMsg);
    void SigAbortRequest();

public slots:
    void SlotCheckQueryResult();
    void SlotAbort();

private:
    void DoQuery();
    bool CheckRedirectedUrl(QNetworkReply* reply);
    void ParseJsonFromReply(QNetworkReply* reply);
    void FailConnection();

    QString m_strUrl;
    QNetworkAccessManager* m_pNetwork;
    QTimer* m_pTimer;
    int m_nRedirectCount = 0;
    FILE_TYPE m_fileType;
    QString m_strBits = QStringLiteral("64");
    UpdateInfo m_info;
    bool m_blOlderOfferRefused = false;
};
