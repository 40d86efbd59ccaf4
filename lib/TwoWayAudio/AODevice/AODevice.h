#pragma once

// The PCM format an audio output is opened with.
struct AOFormat
{
    int channels = 2;
    int sampleRate = 8000;
    int sampleBits = 16;
};

// A sound-card end for locally mixed PCM. Not a QObject; the owner calls it from one
// thread only, the one the output lives on.
class AODevice
{
public:
    virtual ~AODevice() = default;
    virtual bool OpenDevice(const AOFormat& format) = 0;
    virtual bool CloseDevice() = 0;
    // Writes what the output has room for right now; returns the bytes written.
    virtual int WriteData(const char* data, int length) = 0;
    virtual void SetVolume(int volume) = 0; // 0 to 100
    virtual bool IsNoError() = 0;
    virtual bool Prepare(const AOFormat& format) = 0;
};
