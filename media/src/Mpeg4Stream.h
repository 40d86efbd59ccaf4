/*
 * Holds what the packetizers know about one track between calls. They receive the stream as an
 * argument each time, cut the incoming blocks by way of the splitter or audioStream, and keep
 * unfinished pictures, parameter sets and running times in the state of the codec concerned. The
 * format works in both directions: it selects the packetizer mode, and the parsers write the
 * sizes, rates and decoder configuration they find back into it. Times are in microseconds.
 */
#pragma once
#include "media/src/ByteStream.h"
#include "media/src/EsFormat.h"
#include <QJsonValue>
#include <array>
#include <cstdint>
#include <memory>

class Block;
class Packetizer;
struct HevcVps;
struct HevcSps;
struct HevcPps;

// Splitter of start-code separated units (MPEG-4 Visual, H.264, HEVC).
struct UnitSplitterState
{
    int state = 0; // 0 searching the first start code, 3 searching the next one
    ByteStream stream;
    // Progress of the search from the read position, kept between calls so that a new block
    // continues the search instead of repeating it.
    uint32_t offset = 0;
    // Set while extra data is fed: its last unit has no start code after it and is cut at the end
    // of the data.
    bool flushing = false;
    uint8_t startCode[3] = {0, 0, 1};
    StartCodeScanFn scan = nullptr;
    // 1 for H.264 and HEVC, so a unit that begins 00 00 01 leaves as 00 00 00 01; 0 for MPEG-4
    // Visual.
    int prefixSize = 0;
    uint8_t prefix[1] = {0};
};

struct Mpeg4VisualState
{
    // Owned chain of headers and units waiting for their picture.
    Block* pending = nullptr;
    uint32_t flags = 0;
    int64_t interpolatedPts = 0;
    int64_t interpolatedDts = 0;
    int64_t lastRefPts = 0;
    int64_t timeReference = 0;
    int64_t lastTimeReference = 0;
    int64_t lastTime = 0;
    int64_t lastTimeIncrement = 0;
    // Ticks per second of the picture clock; 0 until a video object layer header has been read.
    int timeIncrementResolution = 0;
    int fixedIncrement = 0;
    bool bFramesSeen = false;
};

struct H264SliceInfo
{
    int32_t nalType = -1;
    int32_t nalRefIdc = -1;
    int32_t typeFlag = 0;
    int32_t ppsId = -1;
    int32_t frameNum = -1;
    int32_t fieldPic = 0;
    int32_t bottomField = -1;
    int32_t idrPicId = -1;
    int32_t pocLsb = -1;
    int32_t deltaPocBottom = -1;
    int32_t deltaPoc0 = -1;
    int32_t deltaPoc1 = -1;
};

struct H264State
{
    std::array<Block*, 32> sps{};
    std::array<Block*, 256> pps{};
    bool haveSps = false;
    bool havePps = false;
    bool headerSent = false;
    bool sliceSeen = false;
    Block* pending = nullptr;
    int64_t pendingBytes = 0;
    int64_t pendingPts = -1;
    int64_t pendingDts = -1;
    int log2MaxFrameNumMinus4 = 0;
    int log2MaxPocLsbMinus4 = 0;
    int pocType = 0;
    bool deltaPocAlwaysZero = false;
    bool frameMbsOnly = true;
    bool bottomFieldPicOrderPresent = false;
    H264SliceInfo lastSlice;
};

struct HevcState
{
    // Defined out of line because unique_ptr needs the complete parameter set types to destroy
    // them, and here they are only declared.
    HevcState();
    ~HevcState();
    std::array<std::unique_ptr<HevcVps>, 16> vps;
    std::array<std::unique_ptr<HevcSps>, 16> sps;
    std::array<std::unique_ptr<HevcPps>, 64> pps;
    Block* pending = nullptr;
    int64_t pendingBytes = 0;
    // While this is 0 the length-prefixed path cuts no units.
    int nalLengthSize = 0;
};

// StreamMuxConfig of a LOAS/LATM audio stream.
struct LatmStreamConfig
{
    int program = 0;
    int layer = 0;
    int objectType = 0;
    int sampleRate = 0;
    int channels = 0;
    bool sbr = false;
    bool ps = false;
    int extensionObjectType = 0;
    int extensionSampleRate = 0;
    int frameLength = 1024;
    int configSize = 0;
    uint8_t config[64] = {0};
    int frameLengthType = 0;
    int latmFrameLength = 0;
    int tableIndex = 0;
};

struct LatmConfig
{
    bool sameTimeFraming = false;
    int subFrames = 0;
    int programs = 0;
    int layers[16] = {0};
    int streamIndex[16][8] = {{0}};
    int streams = 0;
    LatmStreamConfig stream[16 * 8];
    int64_t otherDataBits = 0;
    int crc = -1;
};

struct AacState
{
    int parseState = 0; // 0 no sync, 1 sync, 2 header, 3 next sync, 4 get data, 5 send data
    int frameType = 0;  // 1 raw, 2 ADTS, 3 LOAS
    // Start time of the next frame; at or below 0 no time stamp has arrived yet.
    int64_t endDate = 0;
    int64_t dateRemainder = 0;
    // The sample rate that turns sample counts into time. At 0 frames are dropped, which also
    // avoids a division by zero.
    int dateDivider = 0;
    int64_t currentPts = 0;
    int frameSize = 0;
    int headerSize = 0;
    int channels = 0;
    int sampleRate = 0;
    int frameLength = 0;
    LatmConfig latm;
    bool latmConfigured = false;
    Block* held = nullptr;
};

// One track of a network reader: its format, packetizer and the packetizer's working
// state. Lives on the reader's thread.
class Mpeg4Stream
{
public:
    explicit Mpeg4Stream(int category);
    virtual ~Mpeg4Stream();
    // The states own blocks through raw pointers, so a copy would release them twice.
    Mpeg4Stream(const Mpeg4Stream&) = delete;
    Mpeg4Stream& operator=(const Mpeg4Stream&) = delete;

    // Resets, then creates the packetizer of the category and opens it; its result.
    virtual int InitPacketizer();
    void ResetPacketizer();
    Block* Packetize(Block** block);

    int category = 0;
    EsFormat format;
    Packetizer* packetizer = nullptr;
    QJsonValue options;

    UnitSplitterState splitter;
    Mpeg4VisualState mpeg4;
    H264State h264;
    HevcState hevc;
    AacState aac;
    ByteStream audioStream;
};
