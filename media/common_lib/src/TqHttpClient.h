#pragma once
#include "media/common_lib/src/UrlInfo.h"
#include <QByteArray>
#include <QDeadlineTimer>
#include <QMap>
#include <QString>
#include <cstdint>

class QThread;
class TqSocket;

// Small blocking HTTP/1.1 client for the media streams: GET with one authentication
// retry, GET from a byte offset, raw streaming upload, chunked bodies. One thread uses
// it at a time; Abort may come from another. A request with its status line and head
// takes no longer than the time-out in all (and never runs past the owner's deadline),
// however slowly the server answers.
class TqHttpClient
{
public:
    enum Result { OK = 0, BAD_STATE = 1, BAD_KEY = 2, IO_FAILED = 3, UNAUTHORIZED = 4, BAD_STATUS = 5, ABSENT = 6 };
    enum HeaderKey { CONTENT_TYPE = 0, CONTENT_LENGTH = 1, CONTENT_RANGE = 2 };

    TqHttpClient(const UrlInfo& info, int timeoutSec, bool preemptiveBasic);
    virtual ~TqHttpClient();
    TqHttpClient(const TqHttpClient&) = delete;
    TqHttpClient& operator=(const TqHttpClient&) = delete;

    int SendRequest();
    int SendRequestByGet();
    int SendFileRequest(uint64_t offset);
    int OpenRawDataUpload();
    int WriteBody(const char* data, int length);
    int CheckHttpResponse();
    int ParseHeaders();
    int GetResponseStatus(int* status) const;
    int GetHeader(int key, QByteArray* value) const;
    int ReadContentData(char* buffer, int length);
    // The body as ReadContentData reads it, returning once at least `least` bytes have
    // come, with whatever else has arrived up to `most` (TqSocket::ReadArrived).
    int ReadContentArrived(char* buffer, int least, int most);
    int ReadContentToLineEnd(char* buffer, int size);
    void Abort();
    bool IsAborted() const;
    void SetPartialOnTimeout(bool partial);
    // Bounds every connect and read of this client from now on (Forever lifts it).
    void SetDeadline(const QDeadlineTimer& deadline);
    // The first byte a 206 answer's Content-Range gives ("bytes 100-999/1000" gives 100);
    // -1 when the value is no such range.
    static qint64 RangeStart(const QByteArray& contentRange);
    // The number of bytes that range holds ("bytes 100-999/1000" gives 900); -1 when the
    // value is no such range or its last byte comes before its first.
    static qint64 RangeLength(const QByteArray& contentRange);
    void Close();
    void MoveToThread(QThread* thread);

    // The request line as it goes out, for checks of the path rules.
    QByteArray RequestLine() const;
    QString BasicLine() const;
    QString DigestLine(const QString& method, const QByteArray& body) const;
    QByteArray GetAuthenticate() const { return m_Authenticate; }
    TqSocket* GetSocket() const { return m_pSocket; }

private:
    bool WritePiece(const QByteArray& piece);
    // Bounds the request under way by the time-out, within the owner's deadline; the
    // owner's deadline alone holds again once the head is read.
    void BeginRequest();
    void EndRequest();
    int SendGet();
    int SendRange(uint64_t offset);

    TqSocket* m_pSocket;
    QMap<int, QByteArray> m_Headers;
    int m_State = 0;
    int m_LastResult = BAD_STATE;
    UrlInfo m_Info;
    QString m_PendingAuth;
    QByteArray m_Authenticate;
    QByteArray m_TransferEncoding;
    int m_ChunkRemaining = 0;
    bool m_ChunkedEnded = false;
    int m_StatusCode = 0;
    bool m_PreemptiveBasic = false;
    int m_TimeoutSec = 0;
    QDeadlineTimer m_Deadline{QDeadlineTimer::Forever};
};
