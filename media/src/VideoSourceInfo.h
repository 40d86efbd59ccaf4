#pragma once

// The agent's copy of the player's source description, read by the video decoder for
// its hardware-decoding decision.
struct VideoSourceInfo
{
    bool hardware = false;
    int frameRate = 20;
    int pixelArea = 0;
    int width = 1920;
    int height = 1080;
    int sourceMode = 0;
};
