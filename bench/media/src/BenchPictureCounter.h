#pragma once
#include "media/common_lib/src/Player/MediaPlayer.h"
#include <atomic>

// Counts the pictures a player decodes and hands to its tile, and the ones it shows.
class PictureCounter : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic*) override
    {
        ++delivered;
        return 1;
    }
    void OnPictureShown(VideoPic*) override { ++shown; }
    std::atomic<int> delivered{0};
    std::atomic<int> shown{0};
};
