#pragma once
#include "media/src/DemuxBase.h"
#include "media/src/EsFormat.h"
#include <QMutex>
#include <QString>

class Block;
class ES;
class MultipartFetch;

// Reads the server's live multipart media stream: one video frame or audio packet per
// part, with the codecs, timestamp and codec configuration in the part headers. Open and
// Demux run on the demux thread; m_Mutex keeps the fetch alive while Close or
// CloseConnection reach it from the agent's thread.
class DemuxMF : public DemuxBase
{
public:
    DemuxMF(const QString& url, GlobalInfoBase* registry);
    ~DemuxMF() override;

    int Open(StreamBase* stream = nullptr) override;
    int Demux() override;
    int Close() override;
    void CloseConnection() override;
    void AbortOpen() override;
    int StopDownstream() override;
    int64_t GetLength() override { return 0; }
    int64_t GetTimeMs() override { return 0; }

    const EsFormat& GetVideoFormat() const { return m_VideoFormat; }
    const EsFormat& GetAudioFormat() const { return m_AudioFormat; }
    ES* GetVideoES() const { return m_pVideoES; }
    ES* GetAudioES() const { return m_pAudioES; }

    // Codec header split: the video and audio tokens, upper-cased.
    static void SplitCodecHeader(const QString& value, QString* video, QString* audio);
    // The format a video token selects; false when no codec matches.
    static bool VideoFormatFromToken(const QString& token, const QByteArray& config, int configSize, EsFormat* format);
    static bool AudioFormatFromToken(const QString& token, const QByteArray& config, int configSize,
                                     uint32_t videoCodec, EsFormat* format);

private:
    enum BodyRead { BODY_READ, BODY_NO_MEMORY, BODY_CUT };
    // Reads the current part's body into a new block (set only on BODY_READ).
    BodyRead ReadPartBody(uint32_t length, Block** block);
    int SetupStreams(const QString& contentType);
    void ProcessPart(Block* block, const QString& contentType);
    void SendVideo(Block* block);
    void SendAudio(Block* block);
    void SendTo(ES* es, int entry, Block* block);

    QString m_Url;
    EsFormat m_VideoFormat;
    EsFormat m_AudioFormat;
    MultipartFetch* m_pFetch = nullptr;
    ES* m_pVideoES = nullptr;
    ES* m_pAudioES = nullptr;
    QMutex m_Mutex;
    bool m_OpenAborted = false; // under m_Mutex
    bool m_HadCodecHeader = false;
};
