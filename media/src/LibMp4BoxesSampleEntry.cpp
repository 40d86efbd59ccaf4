// The sample-entry readers (sound, video, text and timed text) and the codec set-up boxes
// they carry: elementary stream descriptors, AVC and HEVC configurations and AC-3 data.
#include "media/src/LibMp4BoxesInternal.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/LibMp4.h"

#include <cstring>

namespace Mp4BoxReaders {
// Walks the descriptors in their nesting order: an optional 0x03, then 0x04, then 0x05. Without
// the outer one, the first tag is already 0x04. A missing inner descriptor still counts as success
// with the fields read so far; hasDecoderConfig tells whether the 0x04 part was found.
bool ReadEsds(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    Fields f(buf, box->HeaderSize());
    // Held by a unique_ptr because the length check near the end can return before the record is
    // handed to the box.
    auto r = std::make_unique<Mp4Esds>();
    FullBoxHeader(&f, r.get());
    uint8_t tag = uint8_t(f.U(1));
    if (tag == 0x03) {
        // DescriptorLength gathers 7 bits from each byte while the top bit is set: 0x81 0x05 gives
        // 1 * 128 + 5 = 133. The value is only logged here; the fields after it are found by their
        // fixed order.
        const uint32_t length = DescriptorLength(&f);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found esds MPEG4ESDescr (%dBytes)", int(length));
        r->esId = uint16_t(f.U(2));
        const uint8_t b = uint8_t(f.U(1));
        r->streamDependence = b & 0x80;
        r->urlFlag = b & 0x40;
        r->ocrStream = b & 0x20;
        r->streamPriority = b & 0x1F;
        // Each flag that is set puts another field in front of the next tag. All three must be
        // consumed, in this order, or the tag would be taken from the middle of a field.
        if (r->streamDependence)
            r->dependOnEsId = uint16_t(f.U(2));
        if (r->urlFlag) {
            const int64_t n = int64_t(f.U(1));
            r->url = f.Bytes(std::min(n, std::max<int64_t>(0, f.Left())));
        }
        if (r->ocrStream)
            r->ocrEsId = uint16_t(f.U(2));
        // If the box is used up this reads as 0, which leads to the "no decoder config" return
        // below.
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
    // The upper six bits are the stream type and bit 1 is the upstream flag: 0x15 gives type 5
    // with upStream false.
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
    // A length beyond the box fails the whole read, unlike the URL above, which is cut to fit. The
    // record therefore holds decoderSpecificInfo either complete or not at all.
    if (int64_t(length) > f.Left())
        return false;
    r->decoderSpecificInfo = f.Bytes(length);
    return Done(box, f, r.release(), objectText);
}

// Keeps the configuration in two forms: unparsed in payload, and split into header fields and
// parameter sets.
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
    // The two low bits hold the size less one: 0xFF gives lengthSize 4 and reserved1 0x3F.
    r->lengthSize = (b & 0x3) + 1;
    b = uint8_t(f.U(1));
    r->reserved2 = b >> 5;
    // Only the low five bits count, so there are at most 31 sets: 0xE1 means one set, with
    // reserved2 equal to 7.
    const int spsCount = b & 0x1F;
    // Each set is a 16-bit length followed by that many bytes, cut to what the box holds. If the
    // bytes run out here, the pps count below reads as 0 and that list stays empty.
    for (int i = 0; i < spsCount && f.Left() > 0; ++i) {
        const int64_t n = int64_t(f.U(2));
        r->sps.push_back(f.Bytes(std::min(n, std::max<int64_t>(0, f.Left()))));
    }
    const int ppsCount = int(f.U(1));
    for (int i = 0; i < ppsCount && f.Left() > 0; ++i) {
        const int64_t n = int64_t(f.U(2));
        r->pps.push_back(f.Bytes(std::min(n, std::max<int64_t>(0, f.Left()))));
    }
    // The box owns the record from here on. The log lines below may still use r because box->data
    // is not reset again before the return.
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

// Copies everything after the box header without interpreting it. Nothing is read through f; it is
// there because Done asks for the remaining count.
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
        // The fields are packed from the top of a 24-bit value in 2, 5, 3, 3, 1 and 5 bits, and
        // the low 5 bits are not used. 0x103DC0 gives fscod 0, bsid 8, bsmod 0, acmod 7, lfeon 1
        // and bitrateCode 14. If the box holds fewer than 3 bytes, all of them are 0.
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

// Reads 28 fixed bytes, then an extension chosen by the version, and last the child boxes, whose
// offset depends on that extension. Trouble with the children is not passed on: the entry still
// counts as read.
bool ReadSampleSounImpl(StreamBase* s, Mp4Box* box)
{
    QByteArray buf;
    if (!ReadWhole(s, box, &buf))
        return false;
    const int header = box->HeaderSize();
    Fields f(buf, header);
    auto* r = new Mp4SampleSoun;
    // An entry shorter than the fixed part succeeds with a record in its initial state, and its
    // children are not looked for.
    if (f.Left() < 28) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
        box->data.reset(r);
        return true;
    }
    f.Skip(6);
    r->dataReferenceIndex = uint16_t(f.U(2));
    // Starts at the version field, after the 6 skipped bytes and the index, and runs to the end of
    // the box, so it includes the bytes of the children.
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
    // The remaining size counts as much as the version: a version 1 entry with fewer than 16 bytes
    // left goes to the last branch, and its children are sought right after the fixed part.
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
        // The rate is stored as a 64-bit floating-point number. U assembles the big-endian bytes
        // into an integer, and memcpy carries the bits over without breaking the aliasing rules.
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
        // This is 28 + 36. Only 16 of the 36 extension bytes are read above, so the offset cannot
        // be taken from the position of f.
        childrenAt = header + 64;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"soun\" mp4 or qt1/2 (rest=%lld)",
                 static_cast<long long>(f.Left()));
    }
    if (box->type == Mp4Type("drms"))
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "drms_alloc() failed");
    // Has to follow the version branches, so that it overrides any channel count they stored.
    if (box->type == Mp4Type("samr") || box->type == Mp4Type("sawb"))
        r->channelCount = 1;
    box->data.reset(r);
    // ReadWhole left the stream at the end of the box, and ChildrenFrom seeks back to this offset.
    // It does nothing when there is no room for an 8-byte child header.
    ChildrenFrom(s, box, childrenAt);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
             "read box: \"soun\" in stsd channel %d sample size %d sample rate %f", int(r->channelCount),
             int(r->sampleSize), r->sampleRateHi + r->sampleRateLo / 65536.0);
    return true;
}

// A short entry does not end the read early, as it does for sound: missing fields read as 0, a
// warning is logged and the record is stored.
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
    // Copies the size that was really read. A short box gives fewer than 32 bytes, and a fixed 32
    // would read past the end of name.
    std::memcpy(r->compressorName, name.constData(), size_t(name.size()));
    r->depth = int16_t(f.U(2));
    r->colorTableId = int16_t(f.U(2));
    if (f.Left() < 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Not enough data");
    if (box->type == Mp4Type("drmi"))
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "drms_alloc() failed");
    box->data.reset(r);
    // 78 is the sum of the field widths above, 8 up to the index and 70 after it, and must stay in
    // step with them.
    ChildrenFrom(s, box, header + 78);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "read box: \"vide\" in stsd %dx%d depth %d",
             int(r->width), int(r->height), int(r->depth));
    return true;
}

// Stores no record: it passes over 8 bytes after the header and reads the children from there. The
// result is true even when there are none.
bool ReadMp4s(StreamBase* s, Mp4Box* box)
{
    ChildrenFrom(s, box, box->HeaderSize() + 8);
    return true;
}
} // namespace Mp4BoxReaders

using Mp4BoxReaders::ReadSampleSounImpl;
using Mp4BoxReaders::ReadSampleVideImpl;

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
    // The conversion to a signed type turns a stored 0xFFFFFFFF into -1, which the negative cases
    // below rely on.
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
    // Any other value, 0 included, ends here. This is the one case in which the two directions
    // differ.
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

// Fills the same record type as the text reader, but this layout has a signed byte for each
// justification, stored without any mapping: 0xFF becomes -1.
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
    // Each component is one byte here and 16 bits in the text reader, so the same field holds 0 to
    // 255 from this box and up to 65535 from the other.
    for (uint16_t& c : r->background)
        c = uint16_t(f.U(1));
    for (int16_t& v : r->textBox)
        v = int16_t(f.U(2));
    return Done(box, f, r, "tx3g");
}
