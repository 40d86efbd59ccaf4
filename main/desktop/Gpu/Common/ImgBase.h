#pragma once
#include <QImage>
#include <array>

// The four image-enhancement values a recording view sets on a picture. The media
// library's ImgEnhanceParam carries the same settings for the software road; this
// library sits below it, so the renderer image keeps its own plain copy.
struct ImgEnhanceValues
{
    int values[4] = {0, 0, 0, 0};
    bool operator==(const ImgEnhanceValues& other) const;
};

// Renderer-side form of a decoded picture; travels with the picture so each renderer
// knows whether it can draw it. Render type 0: Qt software image, 1: Direct3D 9 surface.
class ImgBase
{
public:
    explicit ImgBase(int renderType);
    virtual ~ImgBase();
    virtual QImage GetImage() const;
    virtual float ConvertEnhanceValue(int index, int value) const;

    int GetRenderType() const { return m_RenderType; }
    void SetEnhanceParam(const ImgEnhanceValues& param);
    std::array<float, 4> GetEnhanceVector() const { return m_Converted; }
    float GetContrast() const { return m_Converted[1]; }

private:
    int m_RenderType;
    ImgEnhanceValues m_Enhance;
    std::array<float, 4> m_Converted{{0.f, 0.f, 0.f, 0.f}};
};

// Marks a picture made by the software road (render type 0).
class QtImg : public ImgBase
{
public:
    QtImg();
};
