#pragma once
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class StreamBase;

// The box tree of an ISO base media (MP4, QuickTime) file, read once when the MP4
// demuxer opens. Box types are four-character codes with the first character in the
// lowest byte. Log lines go to the category ULVO_PLAYER.

constexpr uint32_t Mp4Type(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) | (uint32_t(uint8_t(t[1])) << 8) | (uint32_t(uint8_t(t[2])) << 16) |
           (uint32_t(uint8_t(t[3])) << 24);
}

// The record a type reader keeps for its box; each box type has its own.
struct Mp4BoxData
{
    virtual ~Mp4BoxData() = default;
};

struct Mp4Box
{
    uint64_t pos = 0;
    uint32_t type = 0;
    uint32_t shortSize = 0;
    uint8_t extendedType[16] = {};
    uint64_t size = 0;
    std::unique_ptr<Mp4BoxData> data;
    Mp4Box* father = nullptr;
    Mp4Box* first = nullptr;
    Mp4Box* last = nullptr;
    Mp4Box* next = nullptr;

    int HeaderSize() const;
    template <class T>
    T* Data() const
    {
        return dynamic_cast<T*>(data.get());
    }
};

// Box reading, lookup and release (the tree frame).
Mp4Box* MP4_ReadRoot(StreamBase* stream);
Mp4Box* MP4_ReadBox(StreamBase* stream, Mp4Box* father);
bool MP4_ReadBoxCommon(StreamBase* stream, Mp4Box* box);
int MP4_NextBox(StreamBase* stream, Mp4Box* box);
bool MP4_ReadContainer(StreamBase* stream, Mp4Box* box);
bool MP4_ReadChildren(StreamBase* stream, Mp4Box* box);
bool MP4_ReadBoxSkip(StreamBase* stream, Mp4Box* box);
bool MP4_ReadBox_default(StreamBase* stream, Mp4Box* box);
Mp4Box* MP4_FindBox(Mp4Box* box, const char* format, ...) __attribute__((format(printf, 2, 3)));
int MP4_CountBoxes(Mp4Box* box, const char* format, ...) __attribute__((format(printf, 2, 3)));
void MP4_BoxFree(Mp4Box* box);
void MP4_DumpTree(const Mp4Box* box);
// The type's text as logs print it: "c" and three characters for a 0xA9 type.
QByteArray Mp4TypeText(uint32_t type);
// Days, hours, minutes and seconds of a time counted in seconds from 1904-01-01.
QByteArray Mp4DateText(uint64_t seconds);

// Chooses and runs the type reader of the catalogue for one box (LibMp4Boxes.cpp); the
// stream stands on the box's first byte.
bool MP4_ReadTypedBox(StreamBase* stream, Mp4Box* box);
// Sample entry readers the fallback reader calls by the handler of the track.
bool MP4_ReadBox_sample_vide(StreamBase* stream, Mp4Box* box);
bool MP4_ReadBox_sample_soun(StreamBase* stream, Mp4Box* box);
bool MP4_ReadBox_sample_text(StreamBase* stream, Mp4Box* box);
bool MP4_ReadBox_sample_tx3g(StreamBase* stream, Mp4Box* box);

// Records of the box types the demuxer reads.
struct Mp4Ftyp : Mp4BoxData
{
    uint32_t majorBrand = 0;
    uint32_t minorVersion = 0;
    std::vector<uint32_t> compatibleBrands;
};

struct Mp4FullBox : Mp4BoxData
{
    uint8_t version = 0;
    uint32_t flags = 0;
};

struct Mp4Mvhd : Mp4FullBox
{
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t timescale = 0;
    uint64_t duration = 0;
    uint32_t rate = 0;
    uint16_t volume = 0;
    uint32_t matrix[9] = {};
    uint32_t nextTrackId = 0;
};

struct Mp4Tkhd : Mp4FullBox
{
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t trackId = 0;
    uint64_t duration = 0;
    int16_t layer = 0;
    int16_t alternateGroup = 0;
    uint16_t volume = 0;
    uint32_t matrix[9] = {};
    int32_t width = 0;  // 16.16
    int32_t height = 0; // 16.16
};

struct Mp4Mdhd : Mp4FullBox
{
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t timescale = 0;
    uint64_t duration = 0;
    char language[4] = {};
    uint16_t preDefined = 0;
};

struct Mp4Hdlr : Mp4FullBox
{
    uint32_t componentType = 0;
    uint32_t handlerType = 0;
    QByteArray name;
};

struct Mp4Vmhd : Mp4FullBox
{
    uint16_t graphicsMode = 0;
    uint16_t opcolor[3] = {};
};

struct Mp4Smhd : Mp4FullBox
{
    int16_t balance = 0;
};

struct Mp4Hmhd : Mp4FullBox
{
    uint16_t maxPduSize = 0;
    uint16_t avgPduSize = 0;
    uint32_t maxBitrate = 0;
    uint32_t avgBitrate = 0;
};

struct Mp4Url : Mp4FullBox
{
    QByteArray name; // urn only
    QByteArray location;
};

struct Mp4EntryCount : Mp4FullBox // stsd, dref
{
    uint32_t entryCount = 0;
};

// Tables keep their stored entry count; only the entries the box holds are kept, and
// Get() reads a missing entry as 0.
template <class T>
struct Mp4Column
{
    std::vector<T> v;
    T Get(uint64_t i) const { return i < v.size() ? v[size_t(i)] : T(0); }
};

struct Mp4Stts : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint32_t> sampleCount;
    Mp4Column<uint32_t> sampleDelta;
};

struct Mp4Ctts : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint32_t> sampleCount;
    Mp4Column<int32_t> sampleOffset;
};

struct Mp4Stsz : Mp4FullBox
{
    uint32_t sampleSize = 0;
    uint32_t sampleCount = 0;
    Mp4Column<uint32_t> entrySize;
};

struct Mp4Stsc : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint32_t> firstChunk;
    Mp4Column<uint32_t> samplesPerChunk;
    Mp4Column<uint32_t> sampleDescriptionIndex;
};

struct Mp4Stco : Mp4FullBox // stco and co64
{
    uint32_t entryCount = 0;
    Mp4Column<uint64_t> chunkOffset;
};

struct Mp4Stss : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint32_t> sampleNumber; // from 0
};

struct Mp4Stsh : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint32_t> shadowedSample;
    Mp4Column<uint32_t> syncSample;
};

struct Mp4Stdp : Mp4FullBox
{
    std::vector<uint16_t> priority;
};

struct Mp4Padb : Mp4FullBox
{
    uint32_t sampleCount = 0;
    std::vector<uint8_t> pad1, pad2;
};

struct Mp4Elst : Mp4FullBox
{
    uint32_t entryCount = 0;
    Mp4Column<uint64_t> segmentDuration;
    Mp4Column<int64_t> mediaTime;
    Mp4Column<uint16_t> rateInteger;
    Mp4Column<uint16_t> rateFraction;
};

struct Mp4Cprt : Mp4FullBox
{
    char language[4] = {};
    QByteArray notice;
};

struct Mp4Esds : Mp4FullBox
{
    uint16_t esId = 0;
    bool streamDependence = false;
    bool urlFlag = false;
    bool ocrStream = false;
    uint8_t streamPriority = 0;
    uint16_t dependOnEsId = 0;
    QByteArray url;
    uint16_t ocrEsId = 0;
    bool hasDecoderConfig = false;
    uint8_t objectTypeIndication = 0;
    uint8_t streamType = 0;
    bool upStream = false;
    uint32_t bufferSize = 0;
    uint32_t maxBitrate = 0;
    uint32_t avgBitrate = 0;
    QByteArray decoderSpecificInfo;
};

struct Mp4Dcom : Mp4BoxData
{
    uint32_t algorithm = 0;
};

struct Mp4Cmvd : Mp4BoxData
{
    uint32_t uncompressedSize = 0;
    QByteArray data;
};

struct Mp4AvcC : Mp4BoxData
{
    QByteArray payload;
    uint8_t version = 0, profile = 0, profileCompatibility = 0, level = 0;
    uint8_t reserved1 = 0, lengthSize = 0, reserved2 = 0;
    std::vector<QByteArray> sps, pps;
};

struct Mp4Binary : Mp4BoxData
{
    QByteArray payload;
};

struct Mp4Dac3 : Mp4BoxData
{
    uint8_t fscod = 0, bsid = 0, bsmod = 0, acmod = 0, lfeon = 0, bitrateCode = 0;
};

struct Mp4Enda : Mp4BoxData
{
    uint16_t littleEndian = 0;
};

struct Mp4Gnre : Mp4BoxData
{
    uint16_t genre = 0;
};

struct Mp4Trkn : Mp4BoxData
{
    uint32_t number = 0;
    uint32_t total = 0;
};

struct Mp4SampleSoun : Mp4BoxData
{
    uint16_t dataReferenceIndex = 0;
    QByteArray description; // every byte after the first 8 of the content
    uint16_t version = 0, revision = 0;
    uint32_t vendor = 0;
    uint16_t channelCount = 0, sampleSize = 0, compressionId = 0, packetSize = 0;
    uint16_t sampleRateHi = 0, sampleRateLo = 0;
    uint32_t samplesPerPacket = 0, bytesPerPacket = 0, bytesPerFrame = 0, bytesPerSample = 0;
};

struct Mp4SampleVide : Mp4BoxData
{
    uint16_t dataReferenceIndex = 0;
    QByteArray description;
    uint16_t version = 0, revision = 0;
    uint32_t vendor = 0, temporalQuality = 0, spatialQuality = 0;
    int16_t width = 0, height = 0;
    uint32_t horizResolution = 0, vertResolution = 0, dataSize = 0;
    uint16_t frameCount = 0;
    char compressorName[33] = {};
    int16_t depth = 0;
    int16_t colorTableId = 0;
};

struct Mp4SampleText : Mp4BoxData
{
    uint16_t dataReferenceIndex = 0;
    uint32_t displayFlags = 0;
    int horizontalJustification = 0, verticalJustification = 0;
    uint16_t background[4] = {};
    int16_t textBox[4] = {}; // top, left, bottom, right
};

struct Mp4TrefGeneric : Mp4BoxData
{
    std::vector<uint32_t> trackIds;
};

struct Mp4Rdrf : Mp4FullBox
{
    uint32_t refType = 0;
    QByteArray reference;
};

struct Mp4Value32 : Mp4FullBox // rmdr, rmqu
{
    uint32_t value = 0;
};

struct Mp4Rmvc : Mp4FullBox
{
    uint32_t gestaltType = 0, value1 = 0, value2 = 0;
    uint16_t checkType = 0;
};

struct Mp4Frma : Mp4BoxData
{
    uint32_t format = 0;
};

struct Mp4Skcr : Mp4BoxData
{
    uint32_t init = 0, encr = 0, decr = 0;
};

struct Mp4Text : Mp4BoxData // the 0xA9 metadata texts
{
    QByteArray text;
};

struct Mp4Chpl : Mp4FullBox
{
    struct Chapter
    {
        int64_t start = 0;
        QByteArray name;
    };
    std::vector<Chapter> chapters;
};

struct Mp4Nothing : Mp4BoxData // boxes read whole and passed over
{
};
