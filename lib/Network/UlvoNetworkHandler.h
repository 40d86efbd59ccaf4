#pragma once
#include "lib/Network/ReplyBodyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QSslError>

#include <atomic>
#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QTimer;
class UlvoReplyReadingPool;
class UlvoReplyListCounter;
class UlvoNetworkCallback;
class UlvoNetworkCallbackInvoker;

// Turns one request into one HTTP exchange and hands the reply to the request's
// callback. The request manager owns ten of them on its network thread; a few
// components drive one directly on the GUI thread (downloads, images).
//
// Every request with a callback (and, on the manager's pool, every request) ends
// within the time limit of UlvoRequestLimits, and a JSON reply fails once its body
// passes the size limit; a direct user streaming a download without a callback is
// bounded by neither. A JSON reply's body is read here as it arrives, a compressed one
// inflated piece by piece (ReplyBodyReader), so the limit holds before the bytes do.
//
// Threads: every slot and reply signal runs on the handler's own thread; Abort
// and the Send functions may be called from others. Mutex guards State, Reply and
// Token. Lock order: the manager's mutex before Mutex; SigFinished is never
// emitted while Mutex is held, because its receiver takes the manager's mutex.
// A handler of the manager's pool hands a large JSON reply to the reading pool
// (UlvoReplyReadingPool), which reads it beside this thread; the request ends
// (SigFinished) once the reply was read and handed to its callback.
class UlvoNetworkHandler : public QObject
{
    Q_OBJECT
public:
    UlvoNetworkHandler();
    ~UlvoNetworkHandler() override;

    void SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
                    DestructiblePtr custom, UlvoNetworkCallbackPtr callback, QHttpMultiPart* multiPart = nullptr);
    // Image and file requests are read by the caller through SigRequestProgress
    // and SigRequestFinished; they carry no callback.
    void SendImageWebApi(const QString& api, const QString& method, int version, int serverId,
                         const Json::Value& params);
    void SendDownloadFileWebApi(const QString& api, const QString& method, int version, int serverId,
                                const Json::Value& params);
    void SendGet(QNetworkRequest request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
    // True when the request's callback will not be called (it had not started).
    bool Abort();

    // The abort token of the request started last; the manager keeps it to abort a
    // reply that is already on its way to the callback.
    UlvoRequestTokenPtr CurrentToken();
    // Pool handlers bound every request, also those without a callback.
    void SetLimitAll(bool limitAll) { LimitAll = limitAll; }
    // Pool handlers read large replies apart, in the network thread's reading pool, which
    // lives on this handler's thread and outlives its requests.
    void SetReadingPool(UlvoReplyReadingPool* pool) { ReadingPool = pool; }
    // How long the running request has shown no life: nothing sent or received since
    // it started or since its last bytes went either way. Any thread.
    qint64 QuietMs() const;

    // Bounds what a reply read by the caller (no callback) holds unread: Qt then reads
    // from the socket only as the caller empties the reply, in pieces of about this size
    // (fresh multi-megabyte buffers cost more than the bytes they carry). 0: unbounded.
    void SetRawReplyBufferSize(qint64 bytes) { RawReplyBufferSize = bytes; }

    // Extra headers for this handler's following GETs and form POSTs (not multipart).
    void AddRawHeader(const QByteArray& name, const QByteArray& value);
    void ClearRawHeaders();

signals:
    void SigRequestReady(QString strUrl, JsonValuePtr pJsonParam, DestructiblePtr pCustom,
                         UlvoNetworkCallbackPtr pCallback, QHttpMultiPart* pMultPart);
    void SigRequestReady(QNetworkRequest Request, DestructiblePtr pCustom, UlvoNetworkCallbackPtr pCallback);
    void SigAbort();
    void SigRequestProgress(QNetworkReply* pReply, qint64 BytesReceived, qint64 BytesTotal);
    // New body bytes of a reply read by the caller; Qt sends progress at most a few
    // times a second, so a caller bounding the reply reads here.
    void SigReplyReadyRead(QNetworkReply* pReply);
    void SigRequestError(QNetworkReply::NetworkError ErrorCode);
    void SigRequestFinished();
    void SigFinished();
    void SigLogoutRequired();

private slots:
    void SlotPostProcess();
    void SlotSendRequest(QString strUrl, JsonValuePtr pJsonParam, DestructiblePtr pCustom,
                         UlvoNetworkCallbackPtr pCallback, QHttpMultiPart* pMultiPart);
    void SlotSendRequest(QNetworkRequest Request, DestructiblePtr pCustom, UlvoNetworkCallbackPtr pCallback);
    void SlotRequestProgress(qint64 BytesReceived, qint64 BytesTotal);
    void SlotResetReply(QObject* pObj);
    void SlotHandleEncrypted();
    void SlotHandleSslErrors(const QList<QSslError>& SslErrors);
    void SlotTimeLimitReached();
    void SlotReadBody();
    void SlotRawReadyRead();
    void SlotHeadersArrived();

private:
    void DoSendWebApi(int kind, const QString& api, const QString& method, int version, int serverId,
                      const Json::Value& params, DestructiblePtr custom, UlvoNetworkCallbackPtr callback,
                      QHttpMultiPart* multiPart);
    void DropPreviousReply();
    bool RefuseIfAborted(const char* message);
    void StartRequest();
    void StartLimits(QNetworkReply* reply);
    void EndOverLimit(QNetworkReply* reply, const char* why);
    void ConnectReply(QNetworkReply* reply);
    // For a reply whose body the invoker parses: asks for the encodings the body
    // reader knows, which turns off Qt's own unbounded inflation.
    void PrepareBodyRead(QNetworkRequest& request);
    // What the reply holds now, into the body reader, a bounded piece at a time.
    ReplyBodyReader::Result AddBodyPieces(QNetworkReply* reply);
    // The rest of the body once the reply ended; hands it to the invoker.
    void FinishBodyRead(QNetworkReply* reply, UlvoNetworkCallbackInvoker* invoker);
    // The counter of the rows of the lists the callback bounds, for the request starting.
    void StartListCount(const UlvoNetworkCallback& callback, const Json::Value& request);
    // Counts the rows of the body read so far; true when a list is past its bound.
    bool CountListRows();
    // True when the peer certificate is the one accepted at login (or the reply
    // is for another host, which is not checked here).
    bool CheckLoginCertificate(QNetworkReply* reply, const QList<QSslError>& errors);

    QMutex Mutex;
    int State = 2;
    QNetworkReply* Reply = nullptr;
    QNetworkAccessManager* Manager = nullptr;
    UlvoNetworkCallbackInvoker* Invoker = nullptr;
    QList<QPair<QByteArray, QByteArray>> RawHeaders;
    UlvoRequestTokenPtr Token;
    QTimer* LimitTimer = nullptr;
    qint64 BodyLimit = 0; // of the running reply; 0 none
    qint64 RequestBodyLimit = 0;
    bool BodyRefused =
        false; // the running reply was ended for its size // what the running request's callback allows its reply; 0 no more than the general
    bool LimitAll = false;
    UlvoReplyReadingPool* ReadingPool = nullptr;
    qint64 RawReplyBufferSize = 0;
    // The most bytes of a read body the network layer holds before this thread takes them,
    // and the most this thread takes at once.
    static constexpr qint64 kBodyReadBufferBytes = 4 << 20;
    static constexpr qint64 kBodyReadPieceBytes = 1 << 20;
    void NoteActivity();

    std::atomic<qint64> LastActivityMs{0};
    // The running reply's body as read so far; only for a JSON reply.
    std::unique_ptr<ReplyBodyReader> BodyReader;
    // Counts the rows of every list of the running reply as the body arrives: those the
    // request's callback bounds against their bounds, every other against the default bound.
    // m_listRefused: the reply was ended at a row past a bound.
    std::unique_ptr<UlvoReplyListCounter> m_listCounter;
    bool m_listRefused = false;
    bool ReadsBody = false;
};
