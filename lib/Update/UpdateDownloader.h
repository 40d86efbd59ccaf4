#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Downloads the installer an UpdateQuerier found into "<save path>.download", resuming
// a partial file with a range request, and moves it to the save path once its MD5 matches
// the expected checksum. Every hop is HTTPS; a download without an expected checksum is
// refused; only a 206 reply continues a partial file (a 200 starts it over); bodies of
// redirects and failed replies never enter the file; 30 s without a byte aborts.
// One download at a time; GUI thread.
class UpdateDownloader : public QObject
{
    Q_OBJECT
public:
    explicit UpdateDownloader(QObject* parent = nullptr);
    ~UpdateDownloader() override;

    void SetUrl(const QString& url) { m_strUrl = url; }
    void SetSavePath(const QString& path) { m_strSavePath = path; }
    void SetChecksum(const QString& checksum) { m_strChecksum = checksum; }
    // False when the download cannot start (the temporary file does not open, or the
    // URL is not HTTPS); SigError has then been emitted.
    bool Download();
    // Removes the temporary file (the user gave up).
    void ClearTmpFile();

    QString GetTmpFilePath() const { return m_strSavePath + QStringLiteral(".download"); }

signals:
    void SigFinished();
    void SigError();
    void SigAbortRequest();
    void SigDownloadProgress(qlonglong BytesReceived, qlonglong BytesTotal);

public slots:
    void SlotWriteToDownloadFile();
    void SlotCheckDownloadResult();
    void SlotAbort();
    void SlotAdjustDownloadProgress(qlonglong BytesReceived, qlonglong BytesTotal);

private:
    bool OpenDownloadFile();
    void DoDownload();
    bool IsChecksumMatched();
    void HandleError(const QString& reason);
    // Checks the status of a reply's first data: false for a status whose body must not
    // enter the file. A 200 to a range request truncates the file and starts over.
    bool AcceptReplyBody(QNetworkReply* reply);

    QNetworkAccessManager* m_pNetwork;
    QTimer* m_pTimer;
    std::unique_ptr<QFile> m_pFile;
    QString m_strUrl;
    QString m_strCurrentUrl;
    QString m_strSavePath;
    QString m_strChecksum;
    int m_nRedirectCount = 0;
    qint64 m_nResumeOffset = 0;
    bool m_blBodyChecked = false;
    bool m_blBodyAccepted = false;
};
