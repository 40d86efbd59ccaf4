// The catalogue of box types: which reader handles a type and what it keeps.
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstring>

namespace {
// A leaf box is read whole into memory: larger ones are refused rather than allocated.
constexpr uint64_t kMaxLeafBytes = 256ull * 1024 * 1024;

using Reader = bool (*)(StreamBase*, Mp4Box*);

// Big-endian fields over the content of a box. A field that does not fit reads as 0;
// the remaining count goes down by the field's width either way and may turn negative.
class Fields
{
public:
    Fields(const QByteArray& box, int from)
        : m_P(reinterpret_cast<const uint8_t*>(box.constData()) + std::min(from, box.size())),
          m_End(reinterpret_cast<const uint8_t*>(box.constData()) + box.size()), m_Left(int64_t(box.size()) - from)
    {
    }
    uint64_t U(int bytes)
    {
        uint64_t v = 0;
        if (m_Left >= bytes) {
            for (int i = 0; i < bytes; ++i)
                v = (v << 8) | *m_P++;
        } else {
            m_P = m_End;
        }
        m_Left -= bytes;
        return v;
    }
    uint32_t Code()
    {
        uint32_t v = 0;
        if (m_Left >= 4) {
            std::memcpy(&v, m_P, 4);
            m_P += 4;
        } else {
            m_P = m_End;
        }
        m_Left -= 4;
        return v;
    }
    void Skip(int64_t bytes)
    {
        if (m_Left >= bytes)
            m_P += bytes;
        else
            m_P = m_End;
        m_Left -= bytes;
    }
    // As many of the bytes as the box holds.
    QByteArray Bytes(int64_t bytes)
    {
        const int64_t take = std::max<int64_t>(0, std::min<int64_t>(bytes, m_End - m_P));
        QByteArray b(reinterpret_cast<const char*>(m_P), int(take));
        m_P += take;
        m_Left -= bytes;
        return b;
    }
    // Entries of the given width the box still holds, at most the stored count.
    uint64_t Fit(uint64_t count, int width) const
    {
        return m_Left <= 0 ? 0 : std::min<uint64_t>(count, uint64_t(m_Left) / uint64_t(width));
    }
    int64_t Left() const { return m_Left; }
    const uint8_t* Ptr() const { return m_P; }

private:
    const uint8_t* m_P;
    const uint8_t* m_End;
    int64_t m_Left;
};

bool ReadWhole(StreamBase* stream, const Mp4Box* box, QByteArray* out)
{
    const int64_t streamSize = stream->GetSize();
    if (box->size > kMaxLeafBytes || box->size < uint64_t(box->HeaderSize()) ||
        (streamSize > 0 && box->pos + box->size > uint64_t(streamSize))) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "box %s of %lld bytes not read",
                 Mp4TypeText(box->type).constData(), static_cast<long long>(box->size));
        return false;
    }
    out->resize(int(box->size));
    return stream->Read(reinterpret_cast<uint8_t*>(out->data()), int(box->size)) == int(box->size);
}

void FullBoxHeader(Fields* f, Mp4FullBox* r)
{
    r->version = uint8_t(f->U(1));
    r->flags = uint32_t(f->U(3));
}

bool Done(Mp4Box* box, const Fields& f, Mp4BoxData* record, const QByteArray& details = QByteArray())
{
    if (f.Left() < 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
    box->data.reset(record);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"%s\" %s",
             Mp4TypeText(box->type).constData(), details.constData());
    return true;
}

// Reads a whole leaf box and parses it into a new record of type R; the parser gives
// the text of the debug line.
template <class R, class Parse>
bool Leaf(StreamBase* s, Mp4Box* box, Parse parse)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new R;
    const QByteArray details = parse(f, r);
    return Done(box, f, r, details);
}

// Reads the children that start at the given offset into the box.
void ChildrenFrom(StreamBase* stream, Mp4Box* box, int offset)
{
    if (box->size < uint64_t(offset) + 8)
        return;
    if (stream->Seek(int64_t(box->pos) + offset) == MediaStatus::ACCESS_OK)
        MP4_ReadChildren(stream, box);
}

void Language(uint16_t code, char* out)
{
    out[0] = char(((code >> 10) & 0x1F) + 0x60);
    out[1] = char(((code >> 5) & 0x1F) + 0x60);
    out[2] = char((code & 0x1F) + 0x60);
    out[3] = 0;
}

// A string up to its first zero byte, at most the remaining bytes less one.
QByteArray CString(Fields* f)
{
    if (f->Left() <= 0 || *f->Ptr() == 0)
        return QByteArray();
    const int64_t most = f->Left() - 1;
    int64_t n = 0;
    while (n < most && f->Ptr()[n] != 0)
        ++n;
    QByteArray s = f->Bytes(n);
    f->Skip(f->Left() > 0 ? 1 : 0);
    return s;
}

// A descriptor length of 7-bit groups, never past the box's bytes.
uint32_t DescriptorLength(Fields* f)
{
    uint32_t length = 0;
    for (int i = 0; i < 4 && f->Left() > 0; ++i) {
        const uint8_t b = uint8_t(f->U(1));
        length = (length << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return length;
}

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

// A table of two 32-bit columns after its entry count.
template <class R, class A, class B>
bool ReadPairTable(StreamBase* s, Mp4Box* box, Mp4Column<A> R::*first, Mp4Column<B> R::*second)
{
    return Leaf<R>(s, box, [&](Fields& f, R* r) {
        FullBoxHeader(&f, r);
        r->entryCount = uint32_t(f.U(4));
        const uint64_t n = f.Fit(r->entryCount, 8);
        (r->*first).v.resize(n);
        (r->*second).v.resize(n);
        for (uint64_t i = 0; i < n; ++i) {
            (r->*first).v[i] = A(uint32_t(f.U(4)));
            (r->*second).v[i] = B(uint32_t(f.U(4)));
        }
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * 8);
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}

bool ReadStts(StreamBase* s, Mp4Box* box)
{
    return ReadPairTable(s, box, &Mp4Stts::sampleCount, &Mp4Stts::sampleDelta);
}

bool ReadCtts(StreamBase* s, Mp4Box* box)
{
    return ReadPairTable(s, box, &Mp4Ctts::sampleCount, &Mp4Ctts::sampleOffset);
}

bool ReadStsh(StreamBase* s, Mp4Box* box)
{
    return ReadPairTable(s, box, &Mp4Stsh::shadowedSample, &Mp4Stsh::syncSample);
}

bool ReadStsz(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Stsz;
    FullBoxHeader(&f, r);
    r->sampleSize = uint32_t(f.U(4));
    r->sampleCount = uint32_t(f.U(4));
    if (r->sampleSize == 0) {
        const uint64_t n = f.Fit(r->sampleCount, 4);
        r->entrySize.v.resize(n);
        for (uint64_t i = 0; i < n; ++i)
            r->entrySize.v[i] = uint32_t(f.U(4));
        if (n < r->sampleCount)
            f.Skip(int64_t(r->sampleCount - n) * 4);
    }
    return Done(box, f, r,
                "sample-size " + QByteArray::number(r->sampleSize) + " sample-count " +
                    QByteArray::number(r->sampleCount));
}

bool ReadStsc(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Stsc;
    FullBoxHeader(&f, r);
    r->entryCount = uint32_t(f.U(4));
    const uint64_t n = f.Fit(r->entryCount, 12);
    r->firstChunk.v.resize(n);
    r->samplesPerChunk.v.resize(n);
    r->sampleDescriptionIndex.v.resize(n);
    for (uint64_t i = 0; i < n; ++i) {
        r->firstChunk.v[i] = uint32_t(f.U(4));
        r->samplesPerChunk.v[i] = uint32_t(f.U(4));
        r->sampleDescriptionIndex.v[i] = uint32_t(f.U(4));
    }
    if (n < r->entryCount)
        f.Skip(int64_t(r->entryCount - n) * 12);
    return Done(box, f, r, "entry-count " + QByteArray::number(r->entryCount));
}

bool ReadStco(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Stco>(s, box, [&](Fields& f, Mp4Stco* r) {
        FullBoxHeader(&f, r);
        r->entryCount = uint32_t(f.U(4));
        const int w = box->type == Mp4Type("co64") ? 8 : 4;
        const uint64_t n = f.Fit(r->entryCount, w);
        r->chunkOffset.v.resize(n);
        for (uint64_t i = 0; i < n; ++i)
            r->chunkOffset.v[i] = f.U(w);
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * w);
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}

bool ReadStss(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Stss>(s, box, [&](Fields& f, Mp4Stss* r) {
        FullBoxHeader(&f, r);
        r->entryCount = uint32_t(f.U(4));
        const uint64_t n = f.Fit(r->entryCount, 4);
        r->sampleNumber.v.resize(n);
        for (uint64_t i = 0; i < n; ++i)
            r->sampleNumber.v[i] = uint32_t(f.U(4)) - 1;
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * 4);
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}

bool ReadStdp(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Stdp>(s, box, [&](Fields& f, Mp4Stdp* r) {
        FullBoxHeader(&f, r);
        const uint64_t n = f.Fit(UINT32_MAX, 2);
        for (uint64_t i = 0; i < n; ++i)
            r->priority.push_back(uint16_t(f.U(2)));
        return QByteArray();
    });
}

bool ReadPadb(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto r = std::make_unique<Mp4Padb>();
    FullBoxHeader(&f, r.get());
    r->sampleCount = uint32_t(f.U(4));
    if (f.Left() / 2 > int64_t((uint64_t(r->sampleCount) + 1) / 2))
        return false;
    const uint64_t n = f.Fit((uint64_t(r->sampleCount) + 1) / 2, 1);
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t b = uint8_t(f.U(1));
        r->pad1.push_back((b >> 4) & 0x7);
        r->pad2.push_back(b & 0x7);
    }
    return Done(box, f, r.release());
}

bool ReadElst(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Elst>(s, box, [&](Fields& f, Mp4Elst* r) {
        FullBoxHeader(&f, r);
        r->entryCount = uint32_t(f.U(4));
        const int w = r->version == 1 ? 8 : 4;
        const uint64_t n = f.Fit(r->entryCount, 2 * w + 4);
        for (uint64_t i = 0; i < n; ++i) {
            r->segmentDuration.v.push_back(f.U(w));
            const uint64_t t = f.U(w);
            r->mediaTime.v.push_back(w == 8 ? int64_t(t) : int64_t(int32_t(uint32_t(t))));
            r->rateInteger.v.push_back(uint16_t(f.U(2)));
            r->rateFraction.v.push_back(uint16_t(f.U(2)));
        }
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * (2 * w + 4));
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}

bool ReadCprt(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Cprt>(s, box, [&](Fields& f, Mp4Cprt* r) {
        FullBoxHeader(&f, r);
        Language(uint16_t(f.U(2)), r->language);
        r->notice = CString(&f);
        return QByteArray("language " + QByteArray(r->language) + " notice " + r->notice);
    });
}

bool ReadEsds(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto r = std::make_unique<Mp4Esds>();
    FullBoxHeader(&f, r.get());
    uint8_t tag = uint8_t(f.U(1));
    if (tag == 0x03) {
        const uint32_t length = DescriptorLength(&f);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found esds MPEG4ESDescr (%dBytes)", int(length));
        r->esId = uint16_t(f.U(2));
        const uint8_t b = uint8_t(f.U(1));
        r->streamDependence = b & 0x80;
        r->urlFlag = b & 0x40;
        r->ocrStream = b & 0x20;
        r->streamPriority = b & 0x1F;
        if (r->streamDependence)
            r->dependOnEsId = uint16_t(f.U(2));
        if (r->urlFlag) {
            const int64_t n = int64_t(f.U(1));
            r->url = f.Bytes(std::min(n, std::max<int64_t>(0, f.Left())));
        }
        if (r->ocrStream)
            r->ocrEsId = uint16_t(f.U(2));
        tag = uint8_t(f.U(1));
    }
    if (tag != 0x04)
        return Done(box, f, r.release(), "no decoder config");
    const uint32_t configLength = DescriptorLength(&f);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found esds MP4DecConfigDescr (%dBytes)",
             int(configLength));
    r->hasDecoderConfig = true;
    r->objectTypeIndication = uint8_t(f.U(1));
    const uint8_t b = uint8_t(f.U(1));
    r->streamType = b >> 2;
    r->upStream = b & 0x2;
    r->bufferSize = uint32_t(f.U(3));
    r->maxBitrate = uint32_t(f.U(4));
    r->avgBitrate = uint32_t(f.U(4));
    tag = uint8_t(f.U(1));
    // The text is made before the record is handed over: arguments have no set order.
    const QByteArray objectText = "object type " + QByteArray::number(r->objectTypeIndication);
    if (tag != 0x05)
        return Done(box, f, r.release(), objectText);
    const uint32_t length = DescriptorLength(&f);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found esds MP4DecSpecificDescr (%dBytes)", int(length));
    if (int64_t(length) > f.Left())
        return false;
    r->decoderSpecificInfo = f.Bytes(length);
    return Done(box, f, r.release(), objectText);
}

bool ReadDcom(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Dcom>(s, box, [&](Fields& f, Mp4Dcom* r) {
        r->algorithm = f.Code();
        return QByteArray("compression algorithm " + Mp4TypeText(r->algorithm));
    });
}

bool ReadCmvd(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Cmvd>(s, box, [&](Fields& f, Mp4Cmvd* r) {
        r->uncompressedSize = uint32_t(f.U(4));
        r->data = f.Bytes(std::max<int64_t>(0, f.Left()));
        return QByteArray("compressed size " + QByteArray::number(r->data.size()));
    });
}

bool ReadAvcC(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4AvcC;
    r->payload = buf.mid(box->HeaderSize());
    r->version = uint8_t(f.U(1));
    r->profile = uint8_t(f.U(1));
    r->profileCompatibility = uint8_t(f.U(1));
    r->level = uint8_t(f.U(1));
    uint8_t b = uint8_t(f.U(1));
    r->reserved1 = b >> 2;
    r->lengthSize = (b & 0x3) + 1;
    b = uint8_t(f.U(1));
    r->reserved2 = b >> 5;
    const int spsCount = b & 0x1F;
    for (int i = 0; i < spsCount && f.Left() > 0; ++i) {
        const int64_t n = int64_t(f.U(2));
        r->sps.push_back(f.Bytes(std::min(n, std::max<int64_t>(0, f.Left()))));
    }
    const int ppsCount = int(f.U(1));
    for (int i = 0; i < ppsCount && f.Left() > 0; ++i) {
        const int64_t n = int64_t(f.U(2));
        r->pps.push_back(f.Bytes(std::min(n, std::max<int64_t>(0, f.Left()))));
    }
    box->data.reset(r);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "read box: \"avcC\" version=%d profile=0x%x level=0x%x length size=%d sps=%d pps=%d", r->version,
             r->profile, r->level, r->lengthSize, int(r->sps.size()), int(r->pps.size()));
    for (size_t i = 0; i < r->sps.size(); ++i)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "         - sps[%d] length=%d", int(i),
                 r->sps[i].size());
    for (size_t i = 0; i < r->pps.size(); ++i)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "         - pps[%d] length=%d", int(i),
                 r->pps[i].size());
    return true;
}

bool ReadBinary(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Binary;
    r->payload = buf.mid(box->HeaderSize());
    return Done(box, f, r, "size " + QByteArray::number(r->payload.size()));
}

bool ReadDac3(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Dac3>(s, box, [&](Fields& f, Mp4Dac3* r) {
        const uint32_t v = uint32_t(f.U(3));
        r->fscod = (v >> 22) & 0x3;
        r->bsid = (v >> 17) & 0x1F;
        r->bsmod = (v >> 14) & 0x7;
        r->acmod = (v >> 11) & 0x7;
        r->lfeon = (v >> 10) & 0x1;
        r->bitrateCode = (v >> 5) & 0x1F;
        return QByteArray("bitrate code " + QByteArray::number(r->bitrateCode));
    });
}

bool ReadEnda(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Enda>(s, box, [&](Fields& f, Mp4Enda* r) {
        r->littleEndian = uint16_t(f.U(2));
        return QByteArray("little-endian " + QByteArray::number(r->littleEndian));
    });
}

bool ReadGnre(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    const uint32_t length = uint32_t(f.U(4));
    const uint32_t tag = f.Code();
    if (length < 10 || tag != Mp4Type("data"))
        return false;
    f.Skip(8);
    auto* r = new Mp4Gnre;
    r->genre = uint16_t(f.U(2));
    if (r->genre == 0) {
        delete r;
        return false;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"gnre\" genre=%i", int(r->genre));
    box->data.reset(r);
    return true;
}

bool ReadTrkn(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    const uint32_t length = uint32_t(f.U(4));
    const uint32_t tag = f.Code();
    if (length < 12 || tag != Mp4Type("data"))
        return false;
    f.Skip(8);
    auto* r = new Mp4Trkn;
    r->number = uint32_t(f.U(4));
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"trkn\" number=%i", int(r->number));
    if (length >= 16) {
        r->total = uint32_t(f.U(4));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"trkn\" total=%i", int(r->total));
    }
    box->data.reset(r);
    return true;
}

bool ReadSampleSounImpl(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    const int header = box->HeaderSize();
    Fields f(buf, header);
    auto* r = new Mp4SampleSoun;
    if (f.Left() < 28) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
        box->data.reset(r);
        return true;
    }
    f.Skip(6);
    r->dataReferenceIndex = uint16_t(f.U(2));
    r->description = buf.mid(header + 8);
    r->version = uint16_t(f.U(2));
    r->revision = uint16_t(f.U(2));
    r->vendor = uint32_t(f.U(4));
    r->channelCount = uint16_t(f.U(2));
    r->sampleSize = uint16_t(f.U(2));
    r->compressionId = uint16_t(f.U(2));
    r->packetSize = uint16_t(f.U(2));
    r->sampleRateHi = uint16_t(f.U(2));
    r->sampleRateLo = uint16_t(f.U(2));
    int childrenAt = header + 28;
    if (r->version == 1 && f.Left() >= 16) {
        r->samplesPerPacket = uint32_t(f.U(4));
        r->bytesPerPacket = uint32_t(f.U(4));
        r->bytesPerFrame = uint32_t(f.U(4));
        r->bytesPerSample = uint32_t(f.U(4));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "read box: \"soun\" qt3+ sample/packet=%d bytes/packet=%d bytes/frame=%d bytes/sample=%d",
                 int(r->samplesPerPacket), int(r->bytesPerPacket), int(r->bytesPerFrame), int(r->bytesPerSample));
        childrenAt = header + 44;
    } else if (r->version == 2 && f.Left() >= 36) {
        r->samplesPerPacket = uint32_t(f.U(4));
        const uint64_t bits = f.U(8);
        double rate = 0;
        std::memcpy(&rate, &bits, sizeof(rate));
        // A rate no sound track can have (negative, not a number, beyond 32 bits) reads as 0.
        if (!(rate >= 0 && rate < 4294967296.0)) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "read box: \"soun\" V2 rate out of range");
            rate = 0;
        }
        r->sampleRateHi = uint16_t(int64_t(rate));
        r->sampleRateLo = uint16_t(int64_t(rate / 65536));
        r->channelCount = uint16_t(f.U(4));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: %f Hz", rate);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"soun\" V2");
        childrenAt = header + 64;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"soun\" mp4 or qt1/2 (rest=%lld)",
                 static_cast<long long>(f.Left()));
    }
    if (box->type == Mp4Type("drms"))
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "drms_alloc() failed");
    if (box->type == Mp4Type("samr") || box->type == Mp4Type("sawb"))
        r->channelCount = 1;
    box->data.reset(r);
    ChildrenFrom(s, box, childrenAt);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "read box: \"soun\" in stsd channel %d sample size %d sample rate %f", int(r->channelCount),
             int(r->sampleSize), r->sampleRateHi + r->sampleRateLo / 65536.0);
    return true;
}

bool ReadSampleVideImpl(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    const int header = box->HeaderSize();
    Fields f(buf, header);
    auto* r = new Mp4SampleVide;
    f.Skip(6);
    r->dataReferenceIndex = uint16_t(f.U(2));
    r->description = buf.mid(header + 8);
    r->version = uint16_t(f.U(2));
    r->revision = uint16_t(f.U(2));
    r->vendor = uint32_t(f.U(4));
    r->temporalQuality = uint32_t(f.U(4));
    r->spatialQuality = uint32_t(f.U(4));
    r->width = int16_t(f.U(2));
    r->height = int16_t(f.U(2));
    r->horizResolution = uint32_t(f.U(4));
    r->vertResolution = uint32_t(f.U(4));
    r->dataSize = uint32_t(f.U(4));
    r->frameCount = uint16_t(f.U(2));
    const QByteArray name = f.Bytes(32);
    std::memcpy(r->compressorName, name.constData(), size_t(name.size()));
    r->depth = int16_t(f.U(2));
    r->colorTableId = int16_t(f.U(2));
    if (f.Left() < 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
    if (box->type == Mp4Type("drmi"))
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "drms_alloc() failed");
    box->data.reset(r);
    ChildrenFrom(s, box, header + 78);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"vide\" in stsd %dx%d depth %d",
             int(r->width), int(r->height), int(r->depth));
    return true;
}

bool ReadMp4s(StreamBase* s, Mp4Box* box)
{
    ChildrenFrom(s, box, box->HeaderSize() + 8);
    return true;
}

bool ReadTrefGeneric(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4TrefGeneric>(s, box, [&](Fields& f, Mp4TrefGeneric* r) {
        const uint64_t n = f.Fit(UINT32_MAX, 4);
        for (uint64_t i = 0; i < n; ++i)
            r->trackIds.push_back(uint32_t(f.U(4)));
        return QByteArray("entries " + QByteArray::number(int(n)));
    });
}

bool ReadRdrf(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Rdrf>(s, box, [&](Fields& f, Mp4Rdrf* r) {
        FullBoxHeader(&f, r);
        r->refType = f.Code();
        const uint32_t length = uint32_t(f.U(4));
        if (length != 0xFFFFFFFFu)
            r->reference = f.Bytes(std::min<int64_t>(length, std::max<int64_t>(0, f.Left())));
        return QByteArray("type " + Mp4TypeText(r->refType) + " " + r->reference);
    });
}

bool ReadRmdr(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Value32>(s, box, [&](Fields& f, Mp4Value32* r) {
        FullBoxHeader(&f, r);
        r->value = uint32_t(f.U(4));
        return QByteArray("rate " + QByteArray::number(r->value));
    });
}

bool ReadRmqu(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Value32>(s, box, [&](Fields& f, Mp4Value32* r) {
        r->value = uint32_t(f.U(4));
        return QByteArray("quality " + QByteArray::number(r->value));
    });
}

bool ReadRmvc(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Rmvc>(s, box, [&](Fields& f, Mp4Rmvc* r) {
        FullBoxHeader(&f, r);
        r->gestaltType = f.Code();
        r->value1 = uint32_t(f.U(4));
        r->value2 = uint32_t(f.U(4));
        r->checkType = uint16_t(f.U(2));
        return QByteArray("gestalt " + Mp4TypeText(r->gestaltType));
    });
}

bool ReadDrms(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    return ReadWhole(s, box, &buf);
}

bool ReadFrma(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Frma>(s, box, [&](Fields& f, Mp4Frma* r) {
        r->format = f.Code();
        return QByteArray("format " + Mp4TypeText(r->format));
    });
}

bool ReadSkcr(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Skcr;
    r->init = uint32_t(f.U(4));
    r->encr = uint32_t(f.U(4));
    r->decr = uint32_t(f.U(4));
    return Done(box, f, r,
                "init=" + QByteArray::number(r->init) + " encr=" + QByteArray::number(r->encr) +
                    " decr=" + QByteArray::number(r->decr));
}

bool ReadA9Text(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Text;
    int64_t length = int64_t(f.U(2));
    if (length != 0) {
        f.Skip(2); // language
        if (length >= f.Left())
            length = f.Left() + 1;
        r->text = f.Bytes(std::max<int64_t>(0, length - 1));
    } else {
        Fields g(buf, box->HeaderSize());
        int64_t dataLength = int64_t(g.U(4));
        dataLength = std::min<int64_t>(dataLength, std::max<int64_t>(0, g.Left()));
        const uint32_t tag = g.Code();
        if (dataLength != 0 && tag == Mp4Type("data")) {
            const uint32_t versionFlags = uint32_t(g.U(4));
            g.Skip(4);
            if (versionFlags == 1 && dataLength > 11)
                r->text = g.Bytes(std::min<int64_t>(dataLength - 12, std::max<int64_t>(0, g.Left())));
        }
    }
    box->data.reset(r);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"%s\" text=`%s'",
             Mp4TypeText(box->type).constData(), r->text.constData());
    return true;
}

bool ReadChpl(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4Chpl;
    FullBoxHeader(&f, r);
    f.Skip(4);
    const int count = int(f.U(1));
    for (int i = 0; i < count && f.Left() > 0; ++i) {
        Mp4Chpl::Chapter c;
        c.start = int64_t(f.U(8));
        const int64_t n = int64_t(f.U(1));
        c.name = f.Bytes(std::min(n, std::max<int64_t>(0, f.Left())));
        r->chapters.push_back(c);
    }
    // A stable sort by start time: equal times keep their file order.
    std::stable_sort(r->chapters.begin(), r->chapters.end(),
                     [](const Mp4Chpl::Chapter& a, const Mp4Chpl::Chapter& b) { return a.start < b.start; });
    box->data.reset(r);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"chpl\" %d chapters",
             int(r->chapters.size()));
    return true;
}

bool ReadMeta(StreamBase* s, Mp4Box* box)
{
    uint8_t head[12];
    if (box->size < 12 + 8 || s->Read(head, 12) != 12)
        return false;
    if (!MP4_ReadChildren(s, box))
        return false;
    return box->first != nullptr;
}

bool ReadCmov(StreamBase* s, Mp4Box* box)
{
    const uint32_t father = box->father ? box->father->type : 0;
    if (father != Mp4Type("moov") && father != Mp4Type("foov")) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Read box: \"cmov\" box alone");
        return true;
    }
    if (!MP4_ReadContainer(s, box))
        return false;
    Mp4Box* dcom = MP4_FindBox(box, "dcom");
    Mp4Box* cmvd = MP4_FindBox(box, "cmvd");
    const Mp4Dcom* d = dcom ? dcom->Data<Mp4Dcom>() : nullptr;
    const Mp4Cmvd* c = cmvd ? cmvd->Data<Mp4Cmvd>() : nullptr;
    if (!d || !c || c->data.isEmpty()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "read box: \"cmov\" incomplete");
        return false;
    }
    if (d->algorithm == Mp4Type("zlib")) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"cmov\" zlib unsupported");
        return false;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "read box: \"cmov\" compression algorithm : %s not supported", Mp4TypeText(d->algorithm).constData());
    return false;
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

bool MP4_ReadBox_sample_soun(StreamBase* stream, Mp4Box* box)
{
    return ReadSampleSounImpl(stream, box);
}

bool MP4_ReadBox_sample_vide(StreamBase* stream, Mp4Box* box)
{
    return ReadSampleVideImpl(stream, box);
}

bool MP4_ReadBox_sample_text(StreamBase* stream, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(stream, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4SampleText;
    f.Skip(6);
    r->dataReferenceIndex = uint16_t(f.U(2));
    r->displayFlags = uint32_t(f.U(4));
    const int32_t justification = int32_t(uint32_t(f.U(4)));
    switch (justification) {
    case 1:
        r->horizontalJustification = r->verticalJustification = 1;
        break;
    case -1:
        r->horizontalJustification = r->verticalJustification = -1;
        break;
    case -2:
        r->horizontalJustification = r->verticalJustification = 0;
        break;
    default:
        r->horizontalJustification = 1, r->verticalJustification = -1;
        break;
    }
    for (int i = 0; i < 3; ++i)
        r->background[i] = uint16_t(f.U(2));
    for (int16_t& v : r->textBox)
        v = int16_t(f.U(2));
    return Done(box, f, r, "text");
}

bool MP4_ReadBox_sample_tx3g(StreamBase* stream, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(stream, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    auto* r = new Mp4SampleText;
    f.Skip(6);
    r->dataReferenceIndex = uint16_t(f.U(2));
    r->displayFlags = uint32_t(f.U(4));
    r->horizontalJustification = int8_t(f.U(1));
    r->verticalJustification = int8_t(f.U(1));
    for (uint16_t& c : r->background)
        c = uint16_t(f.U(1));
    for (int16_t& v : r->textBox)
        v = int16_t(f.U(2));
    return Done(box, f, r, "tx3g");
}
