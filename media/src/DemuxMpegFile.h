#pragma once
#include "media/src/DemuxBase.h"
#include "media/src/EsFormat.h"
#include <QMutex>
#include <QString>

class Block;
class ES;
class MpegFileFetch;

// Plays a recording the server streams as progressive MP4 boxes over HTTP: video only,
// one picture per media-data box, shown as it arrives; no length, no seeking. At the
// end of the body the next step connects again and the recording starts over. Open and
// Demux run on the demux thread; m_Mutex keeps the fetch alive while Close or
// CloseConnection reach it from the agent's thread.
class DemuxMpegFile : public DemuxBase
{
public:
    DemuxMpegFile(const QString& url, GlobalInfoBase* registry);
    ~DemuxMpegFile() override;

    int Open(StreamBase* stream = nullptr) override;
    int Demux() override;
    int Close() override;
    void AbortOpen() override;
    void CloseConnection() override;
    int StopDownstream() override;
    int64_t GetLength() override { return 0; }
    int64_t GetTimeMs() override { return 0; }

    const EsFormat& GetVideoFormat() const { return m_VideoFormat; }

private:
    // Reads the current frame into a new block; null when it cannot.
    Block* ReadFrame(uint32_t length, bool* noMemory);
    void Send(Block* block);

    QString m_Url;
    EsFormat m_VideoFormat;
    MpegFileFetch* m_pFetch = nullptr;
    ES* m_pVideoES = nullptr;
    QMutex m_Mutex;
    bool m_OpenAborted = false; // under m_Mutex: AbortOpen came before or during Open
};
