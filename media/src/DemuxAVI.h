#pragma once
#include "media/src/DemuxBase.h"
#include "media/src/LibAVI.h"
#include <cstdint>
#include <vector>

class ES;

// Plays local AVI files (OpenDML included) from a seekable stream: one track per stream
// header, the better of the idx1 and OpenDML indexes (a scan of the movie data without
// one), and on each step the chunks that fall due for the current time. Open, Demux and
// Close run on the demux thread; the player's thread only posts seek requests through
// the base.
class DemuxAVI : public DemuxBase
{
public:
    struct IndexEntry
    {
        uint32_t id = 0;
        uint32_t flags = 0;
        int32_t pos = 0;
        uint32_t length = 0;
        uint64_t lengthTotal = 0;
    };

    struct Track
    {
        bool activated = false;
        bool eof = false;
        int category = 0;
        uint32_t codec = 0;
        int32_t rate = 0;
        int32_t scale = 0;
        uint32_t sampleSize = 0;
        ES* es = nullptr;
        std::vector<IndexEntry> index;
        uint32_t currentEntry = 0;
        uint32_t byteOffset = 0;
        uint32_t blockNumber = 0;
        uint32_t blockSize = 0;
        bool endSent = false; // the decoder was told that the video ends here
    };

    static constexpr uint32_t kKeyFlag = 0x10;

    explicit DemuxAVI(GlobalInfoBase* registry);
    ~DemuxAVI() override;

    int Open(StreamBase* stream) override;
    int Demux() override;
    int Close() override;
    int ThreadStop() override;
    int StopDownstream() override;
    void ReleaseWaitingPut() override;
    int64_t GetLength() override { return m_MovieLengthMs; }
    int64_t GetTimeMs() override { return m_Time / 1000; }
    bool HasSentAll() override { return MovieDataEnded(); }

    // For tests and diagnostics.
    const std::vector<Track>& GetTracks() const { return m_Tracks; }
    int64_t GetTimeUs() const { return m_Time; }
    bool IsOpenDml() const { return m_Odml; }
    bool SelectedOdmlIndex(int track) const;

    // Stream number and category of a chunk id: "01wb" is stream 1, audio.
    static void ParseChunkId(uint32_t id, unsigned* stream, int* category);
    // Codec of an audio format tag (wave format), as the codec map names it.
    static uint32_t AudioCodec(uint16_t tag, uint16_t bitsPerSample);
    static int64_t TrackTime(const Track& t);

private:
    struct Packet
    {
        uint32_t fourcc = 0;
        uint32_t size = 0;
        int32_t pos = 0;
        uint32_t type = 0;
        uint8_t peek[8] = {};
        unsigned stream = 100;
        int category = 0;
    };

    int OpenTracks(AviChunk* hdrl, AviChunk* avih);
    void FreeAll();
    void IndexLoad();
    void IndexLoadIdx1(std::vector<std::vector<IndexEntry>>* out, int32_t* lastPos);
    void IndexLoadIndx(std::vector<std::vector<IndexEntry>>* out, int32_t* lastPos);
    void ParseIndx(const AviChunk* indx, std::vector<IndexEntry>* out, int32_t* lastPos);
    bool IndexAppend(Track* t, IndexEntry e);
    void MovieGetLength();
    int ReadPacketHeader(Packet* p);
    int SkipPacket(const Packet& p);
    bool KeyFlagFromData(const Track& t, const uint8_t* data) const;
    // Positions the stream behind the last chunk indexed so far (the movie start at first).
    int SeekBehindLastChunk();
    const Track& AppendScanned(const Packet& pk);
    int StreamChunkFind(unsigned k);
    int SetTrackChunk(unsigned k, uint32_t n);
    int SetTrackByte(unsigned k, uint64_t b);
    int TrackSeek(unsigned k, int64_t t);
    void UpdateSeekpoint();
    bool CheckEnd();
    int ScanEnded();
    // Every read track has used up its index and no chunk follows the last one found.
    bool MovieDataEnded();
    void SendEndMarkers();
    int ScanToChosen(unsigned* chosen, std::vector<int32_t>* toRead);
    int ReadChosen(unsigned k, int32_t* toRead, bool* failed);

    int64_t m_Time = 0;
    int64_t m_LengthS = 0;
    bool m_Seekable = true;
    AviChunk m_Root;
    bool m_HaveTree = false;
    bool m_Odml = false;
    bool m_EndSeen = false;
    bool m_Started = false;
    bool m_ScanEnded = false;
    int32_t m_MovieStart = 0;
    int32_t m_LastChunkPos = 0;
    std::vector<Track> m_Tracks;
    std::vector<bool> m_OdmlSelected;
    uint64_t m_FramePeriod = 0;
    int64_t m_MovieLengthMs = 0;
    int32_t m_LastFrameNo = 0;
};
