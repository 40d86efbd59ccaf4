// The readers of user data and metadata texts, chapters, track and movie references,
// protection boxes and the compressed movie header.
#include "media/src/LibMp4BoxesInternal.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/LibMp4.h"

#include <algorithm>

namespace Mp4BoxReaders {
// The language is a 16-bit value holding three 5-bit letters, each offset by 0x60: 0x15C7 splits
// into 5, 14 and 7 and becomes "eng". The notice ends at its first zero byte, or one byte before
// the end of the box if there is none.
bool ReadCprt(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Cprt>(s, box, [&](Fields& f, Mp4Cprt* r) {
        FullBoxHeader(&f, r);
        Language(uint16_t(f.U(2)), r->language);
        r->notice = CString(&f);
        return QByteArray("language " + QByteArray(r->language) + " notice " + r->notice);
    });
}

bool ReadDcom(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Dcom>(s, box, [&](Fields& f, Mp4Dcom* r) {
        // Read with Code rather than U so that the four bytes keep their file order and can be
        // compared with Mp4Type values, as ReadCmov does.
        r->algorithm = f.Code();
        return QByteArray("compression algorithm " + Mp4TypeText(r->algorithm));
    });
}

bool ReadCmvd(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4Cmvd>(s, box, [&](Fields& f, Mp4Cmvd* r) {
        r->uncompressedSize = uint32_t(f.U(4));
        // Takes everything after the size field. The clamp gives an empty block when the box ends
        // inside that field, and ReadCmov rejects an empty block.
        r->data = f.Bytes(std::max<int64_t>(0, f.Left()));
        return QByteArray("compressed size " + QByteArray::number(r->data.size()));
    });
}

// Takes the genre from a nested "data" item: a length, the tag, 8 bytes passed over, then a 16-bit
// number. Leaf does not fit here because it returns true for any box it could read, while this
// reader must be able to refuse the content.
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
    // A number missing from a short box also reads as 0, so that case is refused here too. The
    // record has no owner yet and has to be deleted by hand.
    if (r->genre == 0) {
        delete r;
        return false;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"gnre\" genre=%i", int(r->genre));
    box->data.reset(r);
    return true;
}

// Expects the same nested "data" layout as ReadGnre, with a required track number and an optional
// total.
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
    // The item's own length decides whether a total follows. From 12 to 15 only the number is read
    // and total keeps its initial value; from 16 on the total is read as well, and becomes 0 if
    // the box has no bytes for it.
    if (length >= 16) {
        r->total = uint32_t(f.U(4));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"trkn\" total=%i", int(r->total));
    }
    box->data.reset(r);
    return true;
}

bool ReadTrefGeneric(StreamBase* s, Mp4Box* box)
{
    return Leaf<Mp4TrefGeneric>(s, box, [&](Fields& f, Mp4TrefGeneric* r) {
        // No count is stored, so it comes from the box size: with UINT32_MAX as the limit, Fit
        // returns the whole entries that remain. 14 bytes of content give 3 ids, and the last 2
        // bytes are ignored.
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
        // A length of all ones leaves the reference empty. Any other length is cut to the bytes
        // that are left, so an overlong one gives a shorter reference instead of a failure.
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

// Unlike ReadRmdr, this goes straight to the value with no version and flags before it, although
// both fill the same record type.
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

// Only checks that the box can be read in full. The bytes are dropped and box->data is not
// touched, so success here does not mean that a record exists.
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

// The first 16 bits tell two layouts apart. A non-zero value is the length of a text that follows
// a language field; zero is taken as the upper half of a 32-bit length that opens a nested "data"
// item.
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
        // The read below takes length - 1 bytes, so an overlong length becomes the remaining count
        // plus one: 20 with 8 bytes left becomes 9 and yields all 8.
        if (length >= f.Left())
            length = f.Left() + 1;
        r->text = f.Bytes(std::max<int64_t>(0, length - 1));
    } else {
        // A second cursor starts again at the content, since f has already consumed half of the
        // 32-bit length.
        Fields g(buf, box->HeaderSize());
        int64_t dataLength = int64_t(g.U(4));
        dataLength = std::min<int64_t>(dataLength, std::max<int64_t>(0, g.Left()));
        const uint32_t tag = g.Code();
        if (dataLength != 0 && tag == Mp4Type("data")) {
            const uint32_t versionFlags = uint32_t(g.U(4));
            g.Skip(4);
            // The cap above was applied after the 4 length bytes, so 12 bytes are still to be
            // taken off: tag, version with flags, and the 4 skipped. An item that fills 21 bytes
            // of content is capped to 17, which leaves 5 bytes of text. If these conditions fail,
            // the text stays empty and the read still succeeds.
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
    // The count is a single byte, so at most 255 chapters are read, and the loop stops early when
    // the bytes run out. A last chapter cut off inside its start time is kept with start 0 and an
    // empty name.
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

// Consumes 12 bytes, an 8-byte box header and 4 more, so that the stream stands at the first child
// when MP4_ReadChildren is called. The minimum size of 20 leaves room for one child header. A box
// that ends up without children is refused.
bool ReadMeta(StreamBase* s, Mp4Box* box)
{
    uint8_t head[12];
    if (box->size < 12 + 8 || s->Read(head, 12) != 12)
        return false;
    if (!MP4_ReadChildren(s, box))
        return false;
    return box->first != nullptr;
}

// Reads the children and checks that an algorithm and packed data are present, then returns false
// whatever the algorithm, since nothing is decompressed here. The one case that returns true is a
// box outside "moov" and "foov", whose children are not read.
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
    // Either child may be absent or carry no record, so both pointers have to be tested before
    // they are used.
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
} // namespace Mp4BoxReaders
