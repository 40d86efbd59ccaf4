#pragma once
// What the box readers of the catalogue share: the field reader over a box's bytes, the
// whole-box read and the record hand-over, and the readers that live beside the catalogue.
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// A leaf box is read whole into memory: larger ones are refused rather than allocated.
constexpr uint64_t kMaxLeafBytes = 256ull * 1024 * 1024;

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

inline bool ReadWhole(StreamBase* stream, const Mp4Box* box, QByteArray* out)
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

inline void FullBoxHeader(Fields* f, Mp4FullBox* r)
{
    r->version = uint8_t(f->U(1));
    r->flags = uint32_t(f->U(3));
}

inline bool Done(Mp4Box* box, const Fields& f, Mp4BoxData* record, const QByteArray& details = QByteArray())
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
inline void ChildrenFrom(StreamBase* stream, Mp4Box* box, int offset)
{
    if (box->size < uint64_t(offset) + 8)
        return;
    if (stream->Seek(int64_t(box->pos) + offset) == MediaStatus::ACCESS_OK)
        MP4_ReadChildren(stream, box);
}

inline void Language(uint16_t code, char* out)
{
    out[0] = char(((code >> 10) & 0x1F) + 0x60);
    out[1] = char(((code >> 5) & 0x1F) + 0x60);
    out[2] = char((code & 0x1F) + 0x60);
    out[3] = 0;
}

// A string up to its first zero byte, at most the remaining bytes less one.
inline QByteArray CString(Fields* f)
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
inline uint32_t DescriptorLength(Fields* f)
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
} // namespace

// The readers the catalogue lists from the files beside it.
namespace Mp4BoxReaders {
// Sample tables (LibMp4BoxesSampleTable.cpp).
bool ReadStts(StreamBase* s, Mp4Box* box);
bool ReadCtts(StreamBase* s, Mp4Box* box);
bool ReadStsh(StreamBase* s, Mp4Box* box);
bool ReadStsz(StreamBase* s, Mp4Box* box);
bool ReadStsc(StreamBase* s, Mp4Box* box);
bool ReadStco(StreamBase* s, Mp4Box* box);
bool ReadStss(StreamBase* s, Mp4Box* box);
bool ReadStdp(StreamBase* s, Mp4Box* box);
bool ReadPadb(StreamBase* s, Mp4Box* box);
bool ReadElst(StreamBase* s, Mp4Box* box);
// Sample entries and their codec set-up (LibMp4BoxesSampleEntry.cpp).
bool ReadEsds(StreamBase* s, Mp4Box* box);
bool ReadAvcC(StreamBase* s, Mp4Box* box);
bool ReadBinary(StreamBase* s, Mp4Box* box);
bool ReadDac3(StreamBase* s, Mp4Box* box);
bool ReadEnda(StreamBase* s, Mp4Box* box);
bool ReadSampleSounImpl(StreamBase* s, Mp4Box* box);
bool ReadSampleVideImpl(StreamBase* s, Mp4Box* box);
bool ReadMp4s(StreamBase* s, Mp4Box* box);
// User data, track references, protection and compressed movies (LibMp4BoxesMeta.cpp).
bool ReadCprt(StreamBase* s, Mp4Box* box);
bool ReadDcom(StreamBase* s, Mp4Box* box);
bool ReadCmvd(StreamBase* s, Mp4Box* box);
bool ReadGnre(StreamBase* s, Mp4Box* box);
bool ReadTrkn(StreamBase* s, Mp4Box* box);
bool ReadTrefGeneric(StreamBase* s, Mp4Box* box);
bool ReadRdrf(StreamBase* s, Mp4Box* box);
bool ReadRmdr(StreamBase* s, Mp4Box* box);
bool ReadRmqu(StreamBase* s, Mp4Box* box);
bool ReadRmvc(StreamBase* s, Mp4Box* box);
bool ReadDrms(StreamBase* s, Mp4Box* box);
bool ReadFrma(StreamBase* s, Mp4Box* box);
bool ReadSkcr(StreamBase* s, Mp4Box* box);
bool ReadA9Text(StreamBase* s, Mp4Box* box);
bool ReadChpl(StreamBase* s, Mp4Box* box);
bool ReadMeta(StreamBase* s, Mp4Box* box);
bool ReadCmov(StreamBase* s, Mp4Box* box);
} // namespace Mp4BoxReaders
