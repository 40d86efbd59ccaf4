#pragma once

// Registers the bundled translation files ":/<code>.qm" (one per interface language).
// The resources live in a static library, so nothing registers them until this runs; call
// it once before the first translator loads a file. Repeated calls do nothing.
void InitTranslationResources();
