#pragma once

class VideoPic;

// Hands the four enhancement values to a picture's renderer image when the picture has
// one the renderer draws itself (pixel type above 0); false when the picture has none and
// the values must be applied in software.
bool HandEnhanceToRenderImage(VideoPic* picture, const int values[4]);
