#pragma once
#include "media/src/AudioOutBase.h"

// The audio output the factory creates: plays on the current output device of the
// audio device watch.
class AudioOutMem : public AudioOutBase
{
public:
    explicit AudioOutMem(GlobalInfoBase* registry);
    ~AudioOutMem() override;

    int Open() override;
    int Close() override;
    void PlayBlock(Block* block) override;
};
