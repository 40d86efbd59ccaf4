#include "main/desktop/Gpu/Common/FrameExtractorBase.h"
#include "main/desktop/Gpu/Qt/FrameExtractorQt.h"

FrameExtractorBase::~FrameExtractorBase() = default;

bool FrameExtractorBase::IsAvailable() const
{
    return true;
}

FrameExtractorBase* CreateFrameExtractor(int)
{
    return new FrameExtractorQt();
}
