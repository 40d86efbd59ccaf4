#pragma once
#include "media/src/VideoOutBase.h"

// The video output the factory creates: its pictures go to the player's picture control.
class VideoOutMem : public VideoOutBase
{
public:
    explicit VideoOutMem(GlobalInfoBase* registry);
    ~VideoOutMem() override;
    int Open() override;
    int Close() override;
    void DisplayPicture(OutPicture* picture, bool show) override;
};
