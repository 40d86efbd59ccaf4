#pragma once

// Installs the factory through which the video decoder gets its frame extractors.
// Called once at start-up, before any stream plays; repeating it does no harm.
void InstallFrameExtractorFactory();
