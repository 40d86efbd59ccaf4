#pragma once

// Registers the layout editor's bundle (the layout type indicators); once, any thread before
// the first use.
void InitLayoutEditorResources();
