/*
 * Keeps a picture's render type and its enhancement values, both as set and as converted to floats
 * through a virtual method.
 */
#include "main/desktop/Gpu/Common/ImgBase.h"

bool ImgEnhanceValues::operator==(const ImgEnhanceValues& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (values[i] != other.values[i])
            return false;
    }
    return true;
}

ImgBase::ImgBase(int renderType) : m_RenderType(renderType) {}

ImgBase::~ImgBase() = default;

QImage ImgBase::GetImage() const
{
    return QImage();
}

float ImgBase::ConvertEnhanceValue(int, int value) const
{
    return static_cast<float>(value);
}

void ImgBase::SetEnhanceParam(const ImgEnhanceValues& param)
{
    // Equal values return early, so the four conversions run on a change only.
    if (param == m_Enhance)
        return;
    m_Enhance = param;
    for (int i = 0; i < 4; ++i)
        m_Converted[i] = ConvertEnhanceValue(i, m_Enhance.values[i]);
}

QtImg::QtImg() : ImgBase(0) {}
