#pragma once
#include "media/src/DecoderBase.h"

class AudioOutBase;
class DecoderAudioBase;

class DecoderAudioThread : public BaseThread
{
public:
    DecoderAudioThread(DecoderAudioBase* decoder, GlobalInfoBase* registry) : m_pObj(decoder), m_pRegistry(registry) {}

protected:
    void Execute() override;

private:
    DecoderAudioBase* m_pObj;
    GlobalInfoBase* m_pRegistry;
};

// An audio decoder with its own thread: pulls blocks, decodes each into PCM blocks of
// the audio output's pool and queues them there for playing.
class DecoderAudioBase : public DecoderBase
{
public:
    DecoderAudioBase(const QString& name, GlobalInfoBase* registry);
    ~DecoderAudioBase() override;

    int StopDownstream() override;
    void FlushBuffer() override;
    // The next PCM block of the input block (a block of the output's pool), or null.
    virtual Block* Decode(Block* block) = 0;

    int CreateAOut();
    AudioOutBase* GetAudioOut() const { return m_pAudioOut; }

protected:
    DecoderAudioThread m_Thread;
    AudioOutBase* m_pAudioOut = nullptr;
};
