#pragma once
#include "media/src/DemuxBase.h"
#include "media/src/EsFormat.h"
#include <QString>
#include <atomic>
#include <cstdint>

struct AVFormatContext;
struct AVPacket;
class Block;
class ES;
class Mpeg4Stream;

// Plays an rtsp address: OPTIONS, DESCRIBE, SETUP of the video and audio media, PLAY,
// then one received frame per step, cut into pictures and audio frames by the tracks'
// packetizers. RTP over TCP first, then over UDP; a second port in the address tunnels
// RTSP over HTTP on that port. The session library runs on the demux thread; Close may
// come from another thread: it raises the abort flag that the library's interrupt
// callback reads, waits for the demux thread and then tears the session down.
class DemuxRtsp : public DemuxBase
{
public:
    DemuxRtsp(const QString& url, GlobalInfoBase* registry);
    ~DemuxRtsp() override;

    int Open(StreamBase* stream = nullptr) override;
    int Demux() override;
    int Close() override;
    void AbortOpen() override { m_Abort = true; }
    int StopDownstream() override;
    int64_t GetLength() override { return 0; }
    int64_t GetTimeMs() override { return 0; }

    // A session without a video frame for this long ends (10 s; tests shorten it).
    static void SetVideoSilenceLimitMs(int64_t ms);
    // The address the session library is given: rtsp://[user:password@]host:port/path,
    // port 554 when the address names none, the tunnel port when it names a second one.
    static QString SessionUrl(const QString& url, bool* tunnel);

    const EsFormat& GetVideoFormat() const;
    const EsFormat& GetAudioFormat() const;
    bool IsUdp() const { return m_Transport == TRANSPORT_UDP; }

private:
    enum Transport { TRANSPORT_TCP, TRANSPORT_UDP, TRANSPORT_HTTP };

    static int InterruptCallback(void* self);
    int Connect(Transport transport, bool* final);
    int SetupStreams();
    void CloseSession();
    int64_t ToMicroseconds(const AVPacket* packet) const;
    void SendVideo(Block* block);
    void SendAudio(Block* block);

    QString m_Url;
    AVFormatContext* m_pContext = nullptr;
    AVPacket* m_pPacket = nullptr;
    int m_VideoIndex = -1;
    int m_AudioIndex = -1;
    Transport m_Transport = TRANSPORT_TCP;
    int64_t m_BaseTimeUs = 0;
    Mpeg4Stream* m_pVideoTrack = nullptr;
    Mpeg4Stream* m_pAudioTrack = nullptr;
    ES* m_pVideoES = nullptr;
    ES* m_pAudioES = nullptr;
    std::atomic<bool> m_Abort{false};
    std::atomic<int64_t> m_LastVideoMs{0};
    std::atomic<int64_t> m_CloseDeadlineMs{0};
};
