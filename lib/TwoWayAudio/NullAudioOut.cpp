/*
 * Lets a player call its audio output without asking whether the camera has one: the calls here
 * leave only a debug line behind, and the factory at the end picks this class or the real output.
 */
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "lib/TwoWayAudio/AudioOutCtrl.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
void LogCall(const char* signature)
{
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "%s", signature);
}
} // namespace

void NullAudioOut::SetInfo(int, int, QWidget*)
{
    LogCall("NullAudioOut::SetInfo(int, int, UlvoOsdPanel*)");
}

void NullAudioOut::SetInfo(int, int, LiveViewAudioUIInfo&)
{
    LogCall("NullAudioOut::SetInfo(int, int, LiveViewAudioUIInfo&)");
}

void NullAudioOut::SetInfoAndStartTalk(int, int, CamAppAudioUIInfo&)
{
    LogCall("NullAudioOut::SetInfoAndStartTalk(int, int, CamAppAudioUIInfo&)");
}

void NullAudioOut::StopPlaying()
{
    LogCall("NullAudioOut::StopPlaying()");
}

void NullAudioOut::DoAudioPulse(int)
{
    LogCall("NullAudioOut::DoAudioPulse(int)");
}

// Constantly false, even after SetInfoAndStartTalk, so a caller never sees a talk in progress.
bool NullAudioOut::IsPlaying()
{
    LogCall("NullAudioOut::IsPlaying()");
    return false;
}

void NullAudioOut::SetSrcMic(bool)
{
    LogCall("NullAudioOut::SetSrcMic(bool)");
}

void NullAudioOut::QueryAudioPattern()
{
    LogCall("NullAudioOut::QueryAudioPattern()");
}

void NullAudioOut::StopAndReset()
{
    LogCall("NullAudioOut::StopAndReset()");
}

// Tests the flag alone, so a caller that also depends on an overlay must fold that into audioOut.
UlvoBaseAudioOut* CreateAudioOut(QObject* parent, bool audioOut)
{
    if (audioOut)
        return new AudioOutCtrl(parent);
    return new NullAudioOut(parent);
}
