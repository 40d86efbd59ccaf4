/*
 * Holds the extractor factory in one atomic pointer, which creation calls read.
 */
#include "main/desktop/Gpu/Common/FrameExtractorBase.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include <atomic>

namespace {
// Installed once at start-up, read by decoder threads.
std::atomic<FrameExtractorFactory> g_Factory{nullptr};
} // namespace

FrameExtractorBase::~FrameExtractorBase() = default;

bool FrameExtractorBase::IsAvailable() const
{
    return true;
}

ULVO_REGISTER_HOOK("SetFrameExtractorFactory", [] { return g_Factory.load() != nullptr; });

void SetFrameExtractorFactory(FrameExtractorFactory factory)
{
    g_Factory = factory;
}

FrameExtractorBase* CreateFrameExtractor(int renderType)
{
    // One load into a local makes the null test and the call use the same pointer, even when
    // another thread stores a new one between them.
    const FrameExtractorFactory factory = g_Factory;
    return factory ? factory(renderType) : nullptr;
}
