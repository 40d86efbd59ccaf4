/*
 * Parse finds the parameter set in the extra data, strips its escape bytes and walks the fields
 * bit by bit; GetPictureSize then computes the size from what was kept. The fields have variable
 * lengths, so even unwanted ones must be read in stream order to reach the next. All reads share
 * one bit position, and ParseSpsSize runs the two steps in the order they need.
 */
#include "main/desktop/Gpu/Common/SpsSizeReader.h"

namespace {
// The SPS header fields this reader walks never need more than a few hundred bytes;
// the length field of the format is 16 bits wide, so longer input is cut there.
constexpr int kMaxSpsBytes = 0xFFFF;

// Drops the 03 that follows two zero bytes: 00 00 03 01 becomes 00 00 01. The zero count restarts
// after a dropped byte, so a 03 right behind it is kept as data.
QByteArray RemoveEmulationPrevention(const uint8_t* data, int length)
{
    QByteArray out;
    out.reserve(length);
    int zeros = 0;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = data[i];
        if (zeros >= 2 && b == 0x03) {
            zeros = 0;
            continue;
        }
        zeros = (b == 0) ? zeros + 1 : 0;
        out.append(static_cast<char>(b));
    }
    return out;
}
} // namespace

void SpsSizeReader::Parse(const uint8_t* data, int length)
{
    // Everything is reset before the first early return, so a reused reader cannot report the size
    // of its previous input.
    m_Rbsp.clear();
    m_Parsed = false;
    m_BitPos = 0;
    m_FrameMbsOnlyFlag = m_FrameCroppingFlag = 0;
    m_CropLeft = m_CropRight = m_CropTop = m_CropBottom = 0;
    m_PicWidthInMbsMinus1 = m_PicHeightInMapUnitsMinus1 = 0;
    if (!data || length < 5)
        return;
    if (length > kMaxSpsBytes)
        length = kMaxSpsBytes;

    // The body starts after the unit's header byte: at 5 behind a four-byte start code and a type
    // 7 header, or at 6 when byte 5 is 0x67. With no match, or nothing after the header, the size
    // stays 0.
    int body = -1;
    if (data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1 && (data[4] & 0x1F) == 7)
        body = 5;
    else if (length > 5 && data[5] == 0x67)
        body = 6;
    if (body < 0 || body >= length)
        return;
    m_Rbsp = RemoveEmulationPrevention(data + body, length - body);
    m_BitPos = 0;
    ParseBody(0);
    m_Parsed = true;
}

void SpsSizeReader::ParseBody(int fromByte)
{
    if (m_Rbsp.isEmpty())
        return;
    m_BitPos = static_cast<uint32_t>(fromByte) * 8;
    const unsigned profileIdc = ReadBits(8);
    ReadBits(16);
    ReadUe(); // seq_parameter_set_id
    // These profiles carry chroma, bit depth and scaling fields that others lack; missing them
    // here would shift every later field.
    switch (profileIdc) {
    case 44:
    case 86:
    case 93:
    case 100:
    case 110:
    case 118:
    case 122:
    case 244: {
        const int chromaFormatIdc = ReadUe();
        if (chromaFormatIdc == 3)
            ReadBits(1);
        ReadUe();
        ReadUe();
        ReadBits(1);
        if (ReadBits(1)) {
            const int lists = chromaFormatIdc == 3 ? 12 : 8;
            for (int i = 0; i < lists; ++i) {
                if (ReadBits(1))
                    SkipScalingList(i < 6 ? 16 : 64);
            }
        }
        break;
    }
    default:
        break;
    }
    ReadUe(); // log2_max_frame_num_minus4
    const int pocType = ReadUe();
    if (pocType == 0) {
        ReadUe();
    } else if (pocType == 1) {
        ReadBits(1);
        ReadUe();
        ReadUe();
        // A negative result turns into a huge count, which the position test in the loop cuts
        // short.
        const unsigned cycle = static_cast<unsigned>(ReadUe());
        // Each code takes at least one bit: once past the end, stop skipping.
        for (unsigned i = 0; i < cycle && m_BitPos < static_cast<uint32_t>(m_Rbsp.size()) * 8; ++i)
            ReadUe();
    }
    ReadUe(); // max_num_ref_frames
    ReadBits(1);
    m_PicWidthInMbsMinus1 = ReadUe();
    m_PicHeightInMapUnitsMinus1 = ReadUe();
    m_FrameMbsOnlyFlag = static_cast<int>(ReadBits(1));
    if (!m_FrameMbsOnlyFlag)
        ReadBits(1);
    ReadBits(1);
    m_FrameCroppingFlag = static_cast<int>(ReadBits(1));
    if (m_FrameCroppingFlag) {
        m_CropLeft = ReadUe();
        m_CropRight = ReadUe();
        m_CropTop = ReadUe();
        m_CropBottom = ReadUe();
    }
    ReadBits(1);
}

// Walks one list for its length alone and keeps no values. A code maps to a signed step (1 to 1, 2
// to -1, 3 to 2); once next reaches 0 the rest of the list has no codes, so reading on would eat
// the following fields.
void SpsSizeReader::SkipScalingList(int size)
{
    int last = 8;
    int next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            const long long code = static_cast<unsigned>(ReadUe());
            const long long delta = (code & 1) ? (code + 1) / 2 : -(code / 2);
            next = static_cast<int>((last + delta + 256) % 256);
        }
        last = (next == 0) ? last : next;
    }
}

unsigned SpsSizeReader::ReadBits(int n)
{
    if (n <= 0)
        return 0;
    const uint32_t totalBits = static_cast<uint32_t>(m_Rbsp.size()) * 8;
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        unsigned bit = 0;
        if (m_BitPos < totalBits) {
            const uint8_t byte = static_cast<uint8_t>(m_Rbsp.at(static_cast<int>(m_BitPos >> 3)));
            bit = (byte >> (7 - (m_BitPos & 7))) & 1u;
        }
        value = (value << 1) | bit;
        ++m_BitPos;
    }
    return value;
}

// Counts leading zeros, then reads that many bits: 00101 has two zeros and the rest 01, giving 3 +
// 1 = 4. Past the end of the data the result is -1, which as a width or height field makes
// GetPictureSize report 0 x 0.
int SpsSizeReader::ReadUe()
{
    int zeros = 0;
    while (zeros < 32 && ReadBits(1) == 0)
        ++zeros;
    if (zeros >= 32)
        return static_cast<int>(ReadBits(32) - 1u);
    const uint32_t b = ReadBits(zeros);
    return static_cast<int>(((1u << zeros) - 1u) + b);
}

void SpsSizeReader::GetPictureSize(int* width, int* height) const
{
    if (!m_Parsed) {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return;
    }
    // Without the frame-only flag a map unit covers two macroblock rows, hence the factor 2.
    // Example with the flag set: fields 119 and 67 give 1920 x 1088, and a bottom crop of 4 takes
    // off 8 rows, leaving 1080. The 64-bit arithmetic keeps large fields from overflowing before
    // the range check.
    const long long mbsFactor = 2 - m_FrameMbsOnlyFlag;
    long long w = 16LL * (static_cast<long long>(m_PicWidthInMbsMinus1) + 1);
    long long h = 16LL * mbsFactor * (static_cast<long long>(m_PicHeightInMapUnitsMinus1) + 1);
    if (m_FrameCroppingFlag) {
        w -= 2LL * (static_cast<long long>(m_CropLeft) + m_CropRight);
        h -= 2LL * mbsFactor * (static_cast<long long>(m_CropTop) + m_CropBottom);
    }
    // Sizes beyond what an int holds come only from garbage input.
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        w = h = 0;
    if (width)
        *width = static_cast<int>(w);
    if (height)
        *height = static_cast<int>(h);
}

void ParseSpsSize(const uint8_t* extraData, int extraSize, int* width, int* height)
{
    SpsSizeReader reader;
    reader.Parse(extraData, extraSize);
    reader.GetPictureSize(width, height);
}
