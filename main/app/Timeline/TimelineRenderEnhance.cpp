#include "main/app/Timeline/TimelineRenderEnhance.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/VideoPic.h"

bool HandEnhanceToRenderImage(VideoPic* picture, const int values[4])
{
    ImgBase* image = picture ? picture->m_pRenderImage : nullptr;
    if (!image || image->GetRenderType() <= 0)
        return false;
    ImgEnhanceValues param;
    for (int i = 0; i < 4; ++i)
        param.values[i] = values[i];
    // The image converts the values into shader parameters only when they changed.
    image->SetEnhanceParam(param);
    return true;
}
