#pragma once
#include <QMutex>
#include <memory>

// A fixed ring of PCM bytes between one producer thread and the mixer thread. A write is
// taken whole or not at all; m_Mutex guards every member and is held for the copy only.
class AudioRing
{
public:
    static constexpr int CAPACITY = 2560000; // 80 s of 8 kHz 16-bit stereo

    AudioRing();
    AudioRing(const AudioRing&) = delete;
    AudioRing& operator=(const AudioRing&) = delete;

    // length bytes when they all fit, else 0.
    int Write(const void* data, int length);
    // Up to length bytes in the order written; returns how many.
    int Read(void* data, int length);
    // Forgets what is stored and not yet read.
    void Drop();
    int Count();
    bool IsEmpty() { return Count() == 0; }

private:
    QMutex m_Mutex;
    std::unique_ptr<char[]> m_Data;
    int m_Count = 0;
    int m_WritePos = 0;
    int m_ReadPos = 0;
};
