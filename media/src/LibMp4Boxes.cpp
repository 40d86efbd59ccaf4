// The catalogue of box types: which reader handles a type and what it keeps, with the
// readers of the movie, track and media headers.
#include "media/src/LibMp4BoxesInternal.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/LibMp4.h"
#include "media/src/Stream.h"

namespace {
using namespace Mp4BoxReaders;

using Reader = bool (*)(StreamBase*, Mp4Box*);

bool ReadFtyp(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Ftyp>(s, box, [&](Fields& f, Mp4Ftyp* r) {
        r->majorBrand = f.Code();
        r->minorVersion = uint32_t(f.U(4));
        const uint64_t n = f.Fit(UINT32_MAX, 4);
        for (uint64_t i = 0; i < n; ++i)
            r->compatibleBrands.push_back(f.Code());
        return QByteArray("major " + Mp4TypeText(r->majorBrand));
    });
}

bool ReadMvhd(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Mvhd;
    FullBoxHeader(&f, r);
    const int w = r->version == 1 ? 8 : 4;
    r->creationTime = f.U(w);
    r->modificationTime = f.U(w);
    r->timescale = uint32_t(f.U(4));
    r->duration = f.U(w);
    r->rate = uint32_t(f.U(4));
    r->volume = uint16_t(f.U(2));
    f.Skip(2 + 8);
    for (uint32_t& m : r->matrix)
        m = uint32_t(f.U(4));
    f.Skip(24);
    r->nextTrackId = uint32_t(f.U(4));
    return Done(box, f, r,
                "creation " + Mp4DateText(r->creationTime) + " modification " + Mp4DateText(r->modificationTime) +
                    " time scale " + QByteArray::number(r->timescale) + " duration " +
                    QByteArray::number(qulonglong(r->duration)));
}

bool ReadTkhd(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Tkhd;
    FullBoxHeader(&f, r);
    const int w = r->version == 1 ? 8 : 4;
    r->creationTime = f.U(w);
    r->modificationTime = f.U(w);
    r->trackId = uint32_t(f.U(4));
    f.Skip(4);
    r->duration = f.U(w);
    f.Skip(8);
    r->layer = int16_t(f.U(2));
    r->alternateGroup = int16_t(f.U(2));
    r->volume = uint16_t(f.U(2));
    f.Skip(2);
    for (uint32_t& m : r->matrix)
        m = uint32_t(f.U(4));
    r->width = int32_t(f.U(4));
    r->height = int32_t(f.U(4));
    return Done(box, f, r,
                "track #" + QByteArray::number(r->trackId) + " duration " +
                    QByteArray::number(qulonglong(r->duration)) + " width " + QByteArray::number(r->width / 65536) +
                    " height " + QByteArray::number(r->height / 65536));
}

bool ReadMdhd(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Mdhd;
    FullBoxHeader(&f, r);
    const int w = r->version == 1 ? 8 : 4;
    r->creationTime = f.U(w);
    r->modificationTime = f.U(w);
    r->timescale = uint32_t(f.U(4));
    r->duration = f.U(w);
    Language(uint16_t(f.U(2)), r->language);
    r->preDefined = uint16_t(f.U(2));
    return Done(box, f, r,
                "creation " + Mp4DateText(r->creationTime) + " time scale " + QByteArray::number(r->timescale) +
                    " language " + QByteArray(r->language));
}

bool ReadHdlr(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Hdlr;
    FullBoxHeader(&f, r);
    r->componentType = f.Code();
    r->handlerType = f.Code();
    f.Skip(12);
    if (r->componentType == Mp4Type("mhlr") && f.Left() > 0) {
        const int64_t length = int64_t(f.U(1));
        r->name = f.Bytes(std::min(length, std::max<int64_t>(0, f.Left())));
    } else {
        r->name = f.Bytes(std::max<int64_t>(0, f.Left()));
    }
    return Done(box, f, r, "handler type " + Mp4TypeText(r->handlerType) + " name " + r->name);
}

bool ReadVmhd(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Vmhd>(s, box, [&](Fields& f, Mp4Vmhd* r) {
        FullBoxHeader(&f, r);
        r->graphicsMode = uint16_t(f.U(2));
        for (uint16_t& c : r->opcolor)
            c = uint16_t(f.U(2));
        return QByteArray("graphics mode " + QByteArray::number(r->graphicsMode));
    });
}

bool ReadSmhd(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Smhd>(s, box, [&](Fields& f, Mp4Smhd* r) {
        FullBoxHeader(&f, r);
        r->balance = int16_t(f.U(2));
        f.Skip(2);
        return QByteArray("balance " + QByteArray::number(r->balance));
    });
}

bool ReadHmhd(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Hmhd>(s, box, [&](Fields& f, Mp4Hmhd* r) {
        FullBoxHeader(&f, r);
        r->maxPduSize = uint16_t(f.U(2));
        r->avgPduSize = uint16_t(f.U(2));
        r->maxBitrate = uint32_t(f.U(4));
        r->avgBitrate = uint32_t(f.U(4));
        f.Skip(4);
        return QByteArray();
    });
}

bool ReadUrl(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Url>(s, box, [&](Fields& f, Mp4Url* r) {
        FullBoxHeader(&f, r);
        if (box->type == Mp4Type("urn "))
            r->name = CString(&f);
        r->location = CString(&f);
        return QByteArray("location " + r->location);
    });
}

// "dref" and "stsd": version, flags and entry count, then the entries as children.
bool ReadEntryCount(StreamBase* s, Mp4Box* box)
{
    const uint8_t* p = nullptr;
    const int header = box->HeaderSize();
    const int got = s->Peek(&p, header + 8);
    auto* r = new Mp4EntryCount;
    if (got >= header + 8) {
        r->version = p[header];
        r->flags = (uint32_t(p[header + 1]) << 16) | (uint32_t(p[header + 2]) << 8) | p[header + 3];
        r->entryCount = (uint32_t(p[header + 4]) << 24) | (uint32_t(p[header + 5]) << 16) |
                        (uint32_t(p[header + 6]) << 8) | p[header + 7];
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
    }
    box->data.reset(r);
    ChildrenFrom(s, box, header + 8);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"%s\" entry-count %d",
             Mp4TypeText(box->type).constData(), int(r->entryCount));
    return true;
}

struct Row
{
    uint32_t type;
    Reader reader;
};

constexpr uint32_t A9(const char (&t)[4])
{
    return 0xA9u | (uint32_t(uint8_t(t[0])) << 8) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 24);
}

constexpr uint32_t Ms(uint8_t a, uint8_t b)
{
    return uint32_t('m') | (uint32_t('s') << 8) | (uint32_t(a) << 16) | (uint32_t(b) << 24);
}

const Row kRows[] = {
    {Mp4Type("moov"), MP4_ReadContainer},
    {Mp4Type("trak"), MP4_ReadContainer},
    {Mp4Type("mdia"), MP4_ReadContainer},
    {Mp4Type("moof"), MP4_ReadContainer},
    {Mp4Type("minf"), MP4_ReadContainer},
    {Mp4Type("stbl"), MP4_ReadContainer},
    {Mp4Type("dinf"), MP4_ReadContainer},
    {Mp4Type("edts"), MP4_ReadContainer},
    {Mp4Type("udta"), MP4_ReadContainer},
    {Mp4Type("nmhd"), MP4_ReadContainer},
    {Mp4Type("hnti"), MP4_ReadContainer},
    {Mp4Type("rmra"), MP4_ReadContainer},
    {Mp4Type("rmda"), MP4_ReadContainer},
    {Mp4Type("tref"), MP4_ReadContainer},
    {Mp4Type("gmhd"), MP4_ReadContainer},
    {Mp4Type("wave"), MP4_ReadContainer},
    {Mp4Type("ilst"), MP4_ReadContainer},
    {Mp4Type("sinf"), MP4_ReadContainer},
    {Mp4Type("schi"), MP4_ReadContainer},
    {Mp4Type("ftyp"), ReadFtyp},
    {Mp4Type("cmov"), ReadCmov},
    {Mp4Type("mvhd"), ReadMvhd},
    {Mp4Type("tkhd"), ReadTkhd},
    {Mp4Type("mdhd"), ReadMdhd},
    {Mp4Type("hdlr"), ReadHdlr},
    {Mp4Type("vmhd"), ReadVmhd},
    {Mp4Type("smhd"), ReadSmhd},
    {Mp4Type("hmhd"), ReadHmhd},
    {Mp4Type("url "), ReadUrl},
    {Mp4Type("urn "), ReadUrl},
    {Mp4Type("dref"), ReadEntryCount},
    {Mp4Type("stts"), ReadStts},
    {Mp4Type("ctts"), ReadCtts},
    {Mp4Type("stsd"), ReadEntryCount},
    {Mp4Type("stsz"), ReadStsz},
    {Mp4Type("stsc"), ReadStsc},
    {Mp4Type("stco"), ReadStco},
    {Mp4Type("co64"), ReadStco},
    {Mp4Type("stss"), ReadStss},
    {Mp4Type("stsh"), ReadStsh},
    {Mp4Type("stdp"), ReadStdp},
    {Mp4Type("padb"), ReadPadb},
    {Mp4Type("elst"), ReadElst},
    {Mp4Type("cprt"), ReadCprt},
    {Mp4Type("esds"), ReadEsds},
    {Mp4Type("dcom"), ReadDcom},
    {Mp4Type("cmvd"), ReadCmvd},
    {Mp4Type("avcC"), ReadAvcC},
    {Mp4Type("hvcC"), ReadBinary},
    {Mp4Type("dac3"), ReadDac3},
    {Mp4Type("enda"), ReadEnda},
    {Mp4Type("gnre"), ReadGnre},
    {Mp4Type("trkn"), ReadTrkn},
    {Mp4Type("mdat"), MP4_ReadBoxSkip},
    {Mp4Type("skip"), MP4_ReadBoxSkip},
    {Mp4Type("free"), MP4_ReadBoxSkip},
    {Mp4Type("wide"), MP4_ReadBoxSkip},
    {Mp4Type("soun"), ReadSampleSounImpl},
    {Ms(0x00, 0x02), ReadSampleSounImpl},
    {Ms(0x00, 0x11), ReadSampleSounImpl},
    {Ms(0x00, 0x55), ReadSampleSounImpl},
    {Mp4Type(".mp3"), ReadSampleSounImpl},
    {Mp4Type("mp4a"), ReadSampleSounImpl},
    {Mp4Type("twos"), ReadSampleSounImpl},
    {Mp4Type("sowt"), ReadSampleSounImpl},
    {Mp4Type("QDMC"), ReadSampleSounImpl},
    {Mp4Type("QDM2"), ReadSampleSounImpl},
    {Mp4Type("ima4"), ReadSampleSounImpl},
    {Mp4Type("IMA4"), ReadSampleSounImpl},
    {Mp4Type("dvi "), ReadSampleSounImpl},
    {Mp4Type("alaw"), ReadSampleSounImpl},
    {Mp4Type("ulaw"), ReadSampleSounImpl},
    {Mp4Type("raw "), ReadSampleSounImpl},
    {Mp4Type("MAC3"), ReadSampleSounImpl},
    {Mp4Type("MAC6"), ReadSampleSounImpl},
    {Mp4Type("Qclp"), ReadSampleSounImpl},
    {Mp4Type("samr"), ReadSampleSounImpl},
    {Mp4Type("sawb"), ReadSampleSounImpl},
    {Mp4Type("OggS"), ReadSampleSounImpl},
    {Mp4Type("alac"), ReadSampleSounImpl},
    {Mp4Type("drms"), ReadSampleSounImpl},
    {Mp4Type("drmi"), ReadSampleVideImpl},
    {Mp4Type("vide"), ReadSampleVideImpl},
    {Mp4Type("mp4v"), ReadSampleVideImpl},
    {Mp4Type("SVQ1"), ReadSampleVideImpl},
    {Mp4Type("SVQ3"), ReadSampleVideImpl},
    {Mp4Type("ZyGo"), ReadSampleVideImpl},
    {Mp4Type("DIVX"), ReadSampleVideImpl},
    {Mp4Type("XVID"), ReadSampleVideImpl},
    {Mp4Type("h263"), ReadSampleVideImpl},
    {Mp4Type("s263"), ReadSampleVideImpl},
    {Mp4Type("cvid"), ReadSampleVideImpl},
    {Mp4Type("3IV1"), ReadSampleVideImpl},
    {Mp4Type("3iv1"), ReadSampleVideImpl},
    {Mp4Type("3IV2"), ReadSampleVideImpl},
    {Mp4Type("3iv2"), ReadSampleVideImpl},
    {Mp4Type("3IVD"), ReadSampleVideImpl},
    {Mp4Type("3ivd"), ReadSampleVideImpl},
    {Mp4Type("3VID"), ReadSampleVideImpl},
    {Mp4Type("3vid"), ReadSampleVideImpl},
    {Mp4Type("mjpa"), ReadSampleVideImpl},
    {Mp4Type("mjqt"), ReadSampleVideImpl},
    {Mp4Type("qdrw"), ReadSampleVideImpl},
    {Mp4Type("mp2v"), ReadSampleVideImpl},
    {Mp4Type("hdv2"), ReadSampleVideImpl},
    {Mp4Type("dvc "), ReadSampleVideImpl},
    {Mp4Type("dvp "), ReadSampleVideImpl},
    {Mp4Type("dv5n"), ReadSampleVideImpl},
    {Mp4Type("dv5p"), ReadSampleVideImpl},
    {Mp4Type("VP31"), ReadSampleVideImpl},
    {Mp4Type("vp31"), ReadSampleVideImpl},
    {Mp4Type("h264"), ReadSampleVideImpl},
    {Mp4Type("jpeg"), ReadSampleVideImpl},
    {Mp4Type("avc1"), ReadSampleVideImpl},
    {Mp4Type("yv12"), ReadSampleVideImpl},
    {Mp4Type("yuv2"), ReadSampleVideImpl},
    {Mp4Type("mp4s"), ReadMp4s},
    {Mp4Type("chap"), ReadTrefGeneric},
    {Mp4Type("rdrf"), ReadRdrf},
    {Mp4Type("rmdr"), ReadRmdr},
    {Mp4Type("rmqu"), ReadRmqu},
    {Mp4Type("rmvc"), ReadRmvc},
    {Mp4Type("user"), ReadDrms},
    {Mp4Type("key "), ReadDrms},
    {Mp4Type("iviv"), ReadDrms},
    {Mp4Type("name"), ReadDrms},
    {Mp4Type("priv"), ReadDrms},
    {Mp4Type("frma"), ReadFrma},
    {Mp4Type("skcr"), ReadSkcr},
    {A9("nam"), ReadA9Text},
    {A9("aut"), ReadA9Text},
    {A9("cpy"), ReadA9Text},
    {A9("swr"), ReadA9Text},
    {A9("inf"), ReadA9Text},
    {A9("ART"), ReadA9Text},
    {A9("dir"), ReadA9Text},
    {A9("cmt"), ReadA9Text},
    {A9("req"), ReadA9Text},
    {A9("day"), ReadA9Text},
    {A9("des"), ReadA9Text},
    {A9("fmt"), ReadA9Text},
    {A9("prd"), ReadA9Text},
    {A9("prf"), ReadA9Text},
    {A9("src"), ReadA9Text},
    {A9("alb"), ReadA9Text},
    {A9("dis"), ReadA9Text},
    {A9("enc"), ReadA9Text},
    {A9("gen"), ReadA9Text},
    {A9("trk"), ReadA9Text},
    {A9("dsa"), ReadA9Text},
    {A9("hst"), ReadA9Text},
    {A9("url"), ReadA9Text},
    {A9("ope"), ReadA9Text},
    {A9("com"), ReadA9Text},
    {Mp4Type("chpl"), ReadChpl},
    {Mp4Type("meta"), ReadMeta},
};
} // namespace

bool MP4_ReadTypedBox(StreamBase* stream, Mp4Box* box)
{
    for (const Row& row : kRows) {
        if (row.type == box->type)
            return row.reader(stream, box);
    }
    return MP4_ReadBox_default(stream, box);
}
