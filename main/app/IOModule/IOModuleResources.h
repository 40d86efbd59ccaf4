#pragma once

// Registers the I/O module app's image bundle (row state icons, app icon). Safe to call
// more than once.
void InitIOModuleResources();
