#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/FrameExtractorBase.h"
#include "main/desktop/Gpu/Qt/FrameExtractorQt.h"

namespace {
// Render type 1 asks for the Direct3D 9 surface extractor; this platform has no
// Direct3D, so every request gets the software extractor.
FrameExtractorBase* MakeFrameExtractor(int)
{
    return new FrameExtractorQt();
}
} // namespace

void InstallFrameExtractorFactory()
{
    SetFrameExtractorFactory(&MakeFrameExtractor);
}
