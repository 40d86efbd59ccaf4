// The sample-table readers: times, composition offsets, sizes, chunks, chunk offsets,
// sync samples, priorities, padding and edit lists.
#include "media/src/LibMp4BoxesInternal.h"

namespace {
// A table of two 32-bit columns after its entry count.
template <class R, class A, class B>
bool ReadPairTable(StreamBase* s, Mp4Box* box, Mp4Column<A> R::*first, Mp4Column<B> R::*second)
{
    // The member pointers select the two columns to fill, so one body serves records whose columns
    // differ in name and element type.
    return Leaf<R>(s, box, [&](Fields& f, R* r) {
        FullBoxHeader(&f, r);
        r->entryCount = uint32_t(f.U(4));
        // Fit bounds the allocation by the bytes present: a stored count of 10 with 24 bytes left
        // gives 3 rows. entryCount keeps the 10, so a loop over the columns must go by their own
        // size.
        const uint64_t n = f.Fit(r->entryCount, 8);
        (r->*first).v.resize(n);
        (r->*second).v.resize(n);
        for (uint64_t i = 0; i < n; ++i) {
            (r->*first).v[i] = A(uint32_t(f.U(4)));
            (r->*second).v[i] = B(uint32_t(f.U(4)));
        }
        // Skipping the absent rows turns the remaining count negative, which makes Done log its
        // warning. In the example above it ends at -56.
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * 8);
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}
} // namespace

namespace Mp4BoxReaders {
// The members are passed in the order of the columns in the box. Exchanging them would still
// compile and would store counts as deltas.
bool ReadStts(StreamBase* s, Mp4Box* box)
{
    return ReadPairTable(s, box, &Mp4Stts::sampleCount, &Mp4Stts::sampleDelta);
}

bool ReadCtts(StreamBase* s, Mp4Box* box)
{
    // The raw 32-bit values are converted to each column's element type, so the declaration of
    // sampleOffset decides whether offsets can be negative.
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
    // A non-zero sampleSize stands for all samples, so no table is read and entrySize stays empty.
    // Look at sampleSize before indexing entrySize.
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
    // A row is three 32-bit values, 12 bytes, which is one column more than ReadPairTable handles.
    // The count is bounded in the same way, and entryCount may again exceed the size of the
    // columns.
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
        // One reader serves both widths: 8-byte offsets for "co64" and 4-byte ones otherwise. Fit,
        // the reads and the skip must all use the same w, or rows would be miscounted.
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
        // The box carries no count, so the remaining size gives it at 2 bytes a sample; an odd
        // last byte is ignored.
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
    // A unique_ptr, because the check below can return before the box takes the record.
    auto r = std::make_unique<Mp4Padb>();
    FullBoxHeader(&f, r.get());
    r->sampleCount = uint32_t(f.U(4));
    if (f.Left() / 2 > int64_t((uint64_t(r->sampleCount) + 1) / 2))
        return false;
    // One byte covers two samples, so the count is rounded up: 5 samples take 3 bytes. The sum is
    // made in 64 bits because 0xFFFFFFFF plus one would wrap to 0 in 32.
    const uint64_t n = f.Fit((uint64_t(r->sampleCount) + 1) / 2, 1);
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t b = uint8_t(f.U(1));
        // 0x35 gives pad1 3 and pad2 5. With an odd sample count the last pad2 belongs to no
        // sample.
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
        // Version 1 stores duration and time in 8 bytes each, which makes a row 20 bytes long;
        // otherwise it is 12.
        const int w = r->version == 1 ? 8 : 4;
        const uint64_t n = f.Fit(r->entryCount, 2 * w + 4);
        for (uint64_t i = 0; i < n; ++i) {
            r->segmentDuration.v.push_back(f.U(w));
            const uint64_t t = f.U(w);
            // A 32-bit time is sign-extended, so 0xFFFFFFFF becomes -1 and not 4294967295, and
            // both widths give the same signed meaning.
            r->mediaTime.v.push_back(w == 8 ? int64_t(t) : int64_t(int32_t(uint32_t(t))));
            r->rateInteger.v.push_back(uint16_t(f.U(2)));
            r->rateFraction.v.push_back(uint16_t(f.U(2)));
        }
        if (n < r->entryCount)
            f.Skip(int64_t(r->entryCount - n) * (2 * w + 4));
        return QByteArray("entry-count " + QByteArray::number(r->entryCount));
    });
}
} // namespace Mp4BoxReaders
