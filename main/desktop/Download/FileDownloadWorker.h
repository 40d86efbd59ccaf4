#pragma once
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <atomic>

class UlvoNetworkHandler;

// Carries out one download on the thread of its FileDownloader: opens the partial
// file, sends the request of the task's FileType (with "Range: bytes=N-" when it
// continues a partial file), appends the reply as it arrives and at the end gives
// the file its final name; a plain URL download that names an MD5 ("checksum" of its
// JsonParams) gets it only when the file has that MD5, and otherwise fails with no file left.
//
// The reply is checked before a byte is kept: a continued request must come back
// 206 with a Content-Range starting at the offset, and a 200 to it rewrites the file
// from its first byte; any other status, a body shorter than announced, or a web-API
// error object in place of the file fails the task. A failed task says why
// (SigFailReason, just before its status). The partial file of a failed task stays only
// where a later try continues from it: a resumable download (types 2 and 10) whose file
// already holds bytes; every other failed task leaves no partial file behind.
//
// Threads: every slot and member runs on the worker's thread, except the status,
// which the GUI thread reads (atomic), and the id and FileType, fixed at construction.
class FileDownloadWorker : public QObject
{
    Q_OBJECT
public:
    explicit FileDownloadWorker(const DownloadTaskInfo& task);
    ~FileDownloadWorker() override;

    int GetId() const { return m_id; }
    int GetFileType() const { return m_fileType; }
    DOWNLOAD_TASK_STATUS GetStatus() const { return static_cast<DOWNLOAD_TASK_STATUS>(m_status.load()); }
    void SetStartOffset(qint64 offset) { m_startOffset = offset; }

    Q_INVOKABLE void Start();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void SetWaiting();

signals:
    void SigDownloadProgress(double EstimatedSpeedBps, qint64 WrittenBytes, qint64 TotalBytes);
    void SigStatusChanged(DOWNLOAD_TASK_STATUS DownloadStatus);
    void SigFileSizeChanged(qint64 FileSizeKB);
    // The final name differs from the queued one: a file of that name appeared meanwhile.
    void SigFileNameChanged(QString FileName);
    // Why the task is about to fail, in the form of MakeDownloadFailReason.
    void SigFailReason(QString Reason);

public slots:
    void SlotReadyRead(QNetworkReply* pReply);
    void SlotReadProgress(QNetworkReply* pReply, qint64 BytesRead, qint64 TotalBytes);
    void SlotRequestFinished();
    void SlotHandleRequestError(QNetworkReply::NetworkError Error);

private:
    bool OpenFile();
    void SendRequest();
    void ConnectHandler();
    void DisconnectHandler();
    bool CheckReply(QNetworkReply* reply);
    // Gives the total the accepted reply's Content-Length announces, before any progress.
    void ReportAnnouncedSize();
    bool WriteBody(const QByteArray& bytes);
    bool WriteBody(const char* data, qint64 size);
    // Reads all the reply holds into the file (or the held body); false on a failed write.
    bool DrainReply(QNetworkReply* reply);
    // Checks a reply's status once, then moves what it holds to the file; false when the
    // request failed here (or there was no reply to read).
    bool TakeReplyBytes(QNetworkReply* reply);
    // The error code of a web-API error object, or -1 when the body is none.
    int WebApiErrorCode(const QByteArray& body) const;
    bool MoveToFinalName();
    // True unless the task names an MD5 that the finished partial file does not have.
    bool HasExpectedChecksum() const;
    // Ends the request on a refused reply or a failed write: no further signal of it arrives.
    void FailRequest(const QString& reason);
    // Closes the file, keeps or removes the partial file (above) and reports the failure.
    void Fail(const QString& reason);
    void SetStatus(DOWNLOAD_TASK_STATUS status);

    DownloadTaskInfo m_task;
    const int m_id;
    const int m_fileType;
    std::atomic<int> m_status;
    UlvoNetworkHandler* m_handler = nullptr;
    QFile m_file;
    qint64 m_totalBytes = 0;
    qint64 m_writtenBytes = 0;
    QElapsedTimer m_clock;
    qint64 m_startOffset = 0;

    bool m_inFlight = false;
    bool m_replyChecked = false;
    bool m_holdBody = false; // a JSON reply is held until it is known to be no error object
    QByteArray m_heldBody;
    QByteArray m_drain;           // reused read buffer of DrainReply
    qint64 m_replyBytes = 0;      // body bytes of this request kept so far
    qint64 m_expectedLength = -1; // Content-Length of this reply, -1 when none
    QPointer<QNetworkReply> m_reply;
    QString m_refusal; // why CheckReply refused the reply
};
