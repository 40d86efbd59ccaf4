#pragma once
#include "media/common_lib/src/UrlInfo.h"
#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <cstdint>
#include <memory>

class TqHttpClient;

// Reads an endless multipart HTTP response part by part. One thread owns it and makes
// every call; Abort may come from another thread while that one blocks in a read, and
// holds for good: an aborted fetch opens no new connection. A connection and each part
// (NextPartInfo with its FetchContent) take no longer than the time-out in all.
class MultipartFetch
{
public:
    enum Result { OK = 0, NOT_CONNECTED = 1, BAD_ARGS = 2, READ_FAILED = 4, BUFFER_SMALL = 7, NO_BOUNDARY = 11 };
    static constexpr int PART_BUFFER_SIZE = 2097152;
    static constexpr int LINE_BUFFER_SIZE = 1024;
    static constexpr int EXTRA_BUFFER_SIZE = 1024;

    MultipartFetch(const UrlInfo& info, int timeoutSec);
    ~MultipartFetch();
    MultipartFetch(const MultipartFetch&) = delete;
    MultipartFetch& operator=(const MultipartFetch&) = delete;

    int TestConnect();
    int NextPartInfo(uint32_t* length, char* contentType, int typeSize);
    int FetchContent(uint8_t* buffer, uint32_t size);
    QString GetPartHeader(const QString& name) const;
    void Abort();
    void Close();
    bool IsConnected() const { return m_Connected; }
    QByteArray GetBoundary() const { return m_Boundary; }
    void SetPartialOnTimeout(bool partial) { m_PartialOnTimeout = partial; }

    // The boundary ("--" + word) named by a Content-Type value, empty when none.
    static QByteArray GetBoundaryFrom(const QByteArray& contentType);

private:
    int Connector();
    int SearchBoundary();
    int ReadPartHeaders();
    int ReadUntilBoundary();
    int ReadLine();
    static int BodyBefore(const uint8_t* data, int end);
    void StoreHeader(const QString& name, const QString& value);

    bool m_Connected = false;
    bool m_HasLength = false;
    bool m_PartialOnTimeout = false;
    char m_Line[LINE_BUFFER_SIZE];
    QByteArray m_ContentType;
    QByteArray m_Boundary;
    std::unique_ptr<uint8_t[]> m_PartBuffer;
    uint32_t m_Length = 0;
    UrlInfo m_Info;
    TqHttpClient* m_pClient = nullptr;
    mutable QMutex m_ClientLock; // keeps the client alive while Abort reaches it
    bool m_Aborted = false;      // under m_ClientLock
    int m_TimeoutSec;
    QMap<QString, QString> m_PartHeaders;
};
