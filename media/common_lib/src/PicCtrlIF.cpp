/*
 * Keeps a single owned image that is replaced, handed over or deleted with the control.
 */
#include "media/common_lib/src/PicCtrlIF.h"
#include "main/desktop/Gpu/Common/ImgBase.h"

PicCtrlIF::~PicCtrlIF()
{
    delete m_pPendingImage;
}

void PicCtrlIF::SetPendingImage(ImgBase* image)
{
    // Setting the held image again must not delete it.
    if (image == m_pPendingImage)
        return;
    delete m_pPendingImage;
    m_pPendingImage = image;
}

ImgBase* PicCtrlIF::TakePendingImage()
{
    ImgBase* image = m_pPendingImage;
    m_pPendingImage = nullptr;
    return image;
}
