#pragma once
#include "media/src/DemuxBase.h"
#include "media/src/Mp4Track.h"
#include <cstdint>
#include <vector>

struct Mp4Box;

// Plays MP4 and QuickTime files from a seekable stream, local or over HTTP. Each step
// advances the demux time by a tenth of a second of movie time and sends, across all
// tracks in decoding-time order, every sample that falls before it. Open, Demux and
// Close run on the demux thread; other threads only post requests through the base.
class DemuxMp4 : public DemuxBase
{
public:
    explicit DemuxMp4(GlobalInfoBase* registry);
    ~DemuxMp4() override;

    int Open(StreamBase* stream) override;
    int Demux() override;
    int Close() override;
    int ThreadStop() override;
    int StopDownstream() override;
    void ReleaseWaitingPut() override;
    int64_t GetLength() override { return m_Length; }
    int64_t GetTimeMs() override;
    bool HasSentAll() override { return m_SentAll; }

    int MP4_TrackCreate(Mp4Track* track, Mp4Box* trak, bool forceEnable);
    int DemuxData(Mp4Track* track);
    void MP4_UpdateSeekpoint();

    // For tests and diagnostics.
    std::vector<Mp4Track>& GetTracks() { return m_Tracks; }
    Mp4Box* GetRoot() const { return m_pRoot; }
    uint64_t GetTimeTicks() const { return m_Time; }
    uint64_t GetMovieTimescale() const { return m_MovieTimescale; }

private:
    void FreeAll();
    void Decline();
    void SendEndMarkers();
    static bool IsMovieStart(uint32_t type);

    Mp4Box* m_pRoot = nullptr;
    Mp4Box* m_pChapter = nullptr;
    std::vector<Mp4Track> m_Tracks;
    int64_t m_Length = 0;
    uint64_t m_Time = 0;
    uint64_t m_MovieTimescale = 0;
    uint64_t m_MovieDuration = 0;
    int32_t m_LastVideoFrameNo = 0;
    bool m_SentAll = false;
    bool m_Damaged = false; // a track ended on a sample it could not read
};
