#pragma once
#include <QByteArray>
#include <cstdint>

// Reads just enough of an H.264 sequence parameter set to learn the coded picture
// size, so a hardware decoder can be sized before the first frame. One object per use,
// on the caller's stack. Emulation-prevention bytes are removed first, and no read
// ever goes past the given data: missing bits read as 0.
class SpsSizeReader
{
public:
    void Parse(const uint8_t* data, int length);
    void GetPictureSize(int* width, int* height) const;

    unsigned ReadBits(int n);
    int ReadUe();

private:
    void ParseBody(int fromByte);
    void SkipScalingList(int size);

    QByteArray m_Rbsp; // SPS body without emulation-prevention bytes
    bool m_Parsed = false;
    uint32_t m_BitPos = 0;
    int m_FrameMbsOnlyFlag = 0;
    int m_FrameCroppingFlag = 0;
    int m_CropLeft = 0;
    int m_CropRight = 0;
    int m_CropTop = 0;
    int m_CropBottom = 0;
    int m_PicWidthInMbsMinus1 = 0;
    int m_PicHeightInMapUnitsMinus1 = 0;
};

// Width and height from a decoder's extra data; both 0 when the data does not parse.
void ParseSpsSize(const uint8_t* extraData, int extraSize, int* width, int* height);
