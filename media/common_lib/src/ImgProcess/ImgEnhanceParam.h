#pragma once

class VideoPic;

// The four enhancement settings of a tile (-5..5, 0 = off), applied in software to a
// decoded picture, in place, when no shader applies them. Plain value owned by its
// tile; Apply runs on the thread that owns the picture before it is shared.
class ImgEnhanceParam
{
public:
    void SetBrightness(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetSharpness(int value);
    int GetBrightness() const { return m_nBrightness; }
    int GetContrast() const { return m_nContrast; }
    int GetSaturation() const { return m_nSaturation; }
    int GetSharpness() const { return m_nSharpness; }
    bool IsActive() const;
    bool Equals(const ImgEnhanceParam& other) const;
    // Brightness, contrast, saturation and sharpness in that order, each when set;
    // false for a missing picture.
    bool Apply(VideoPic* picture) const;

private:
    int m_nBrightness = 0;
    int m_nContrast = 0;
    int m_nSaturation = 0;
    int m_nSharpness = 0;
};
