/*
 * Completes the audio output with a version that opens only when a clock is present and plays a
 * block by appending it to the device the sink reads.
 */
#include "media/src/AudioOutMem.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"

AudioOutMem::AudioOutMem(GlobalInfoBase* registry) : AudioOutBase(QStringLiteral("AduioOutMem"), registry)
{
    RegisterModule();
}

AudioOutMem::~AudioOutMem()
{
    // The output thread calls the virtual PlayBlock, so it has to end here, while this class still
    // exists; the base destructor would be too late.
    Close();
    UnregModule();
}

int AudioOutMem::Open()
{
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::AOUT_NO_CLOCK;
    }
    SetModReady();
    return MediaStatus::AOUT_OK;
}

int AudioOutMem::Close()
{
    CloseLists();
    m_Thread.Destroy();
    ClearReady();
    return MediaStatus::AOUT_OK;
}

void AudioOutMem::PlayBlock(Block* block)
{
    AudioIODevice* device = GetDevice();
    if (device)
        device->Append(block);
    else
        ReleaseBlock(block); // keeps the pool whole
}
