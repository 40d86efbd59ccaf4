#pragma once
#include "media/common_lib/src/UrlInfo.h"
#include <QByteArray>
#include <QMutex>
#include <cstdint>
#include <memory>

class TqHttpClient;

// Walks a progressive MP4 box stream over HTTP ("ftyp", "moov", then "moof" and "mdat"
// pairs): each "mdat" payload is one video frame, the "moov" gives the H.264 decoder
// configuration. Each box, head and payload, comes within the time-out or ends the frame
// search. Used by one thread; the frame buffer is copied out under m_Mutex.
class MpegFileFetch
{
public:
    enum Result {
        OK = 0,
        BAD_HEADER = 1,
        BAD_PARAMETER = 2,
        NOT_INITIALISED = 3,
        NOT_SENT = 4,
        BAD_STATUS = 5,
        UNAUTHORIZED = 6
    };
    // Largest payload of one box.
    static constexpr int64_t kMaxBoxPayload = 0xA00000;

    MpegFileFetch(const UrlInfo& info, int timeoutSec);
    ~MpegFileFetch();
    MpegFileFetch(const MpegFileFetch&) = delete;
    MpegFileFetch& operator=(const MpegFileFetch&) = delete;

    int Connector();
    int TestConnect();
    // Length of the next frame (0 at the end of the stream, which also ends the connection).
    int NextPartInfo(uint32_t* length, char* text, int size);
    int FetchContent(uint8_t* destination, uint32_t length);
    int GetConfigSize() const { return m_Config.size(); }
    QByteArray GetConfig() const { return m_Config; }
    // Stops a blocking read from another thread; holds for good (no new connection).
    void Abort();

    // The avcC record inside a movie box payload: full lengths of every parameter set,
    // never past the payload; empty when there is none or it does not fit.
    static QByteArray FindAvcConfig(const QByteArray& moov);

private:
    bool ReadFully(uint8_t* buffer, int length);
    uint32_t FindNextFrame();

    bool m_Valid = false;
    UrlInfo m_Info;
    bool m_Connected = false;
    std::unique_ptr<TqHttpClient> m_pClient;
    QByteArray m_Frame;
    uint32_t m_FrameLength = 0;
    QByteArray m_Config;
    QMutex m_Mutex;
    bool m_Aborted = false; // under m_Mutex
    int m_TimeoutSec = 10;
};
