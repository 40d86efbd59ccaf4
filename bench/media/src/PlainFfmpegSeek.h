#pragma once
#include "PlainFfmpegDecode.h"
#include <QString>
#include <memory>

// The reference over a recording's address: one recording opened with libavformat (over
// HTTP in the benchmarks) and its video decoder on one thread, as the players decode, with
// every picture converted to BGRA as a player does and nothing else around it. It seeks as
// plain FFmpeg use does (to the key picture at or before the target, then decodes up to the
// target picture) or reads on picture by picture. One thread per object; several objects
// may run on several threads.
class PlainSeekStream
{
public:
    // Opens the address and its video decoder (the stream information read included).
    explicit PlainSeekStream(const QString& url);
    ~PlainSeekStream();
    PlainSeekStream(const PlainSeekStream&) = delete;
    PlainSeekStream& operator=(const PlainSeekStream&) = delete;

    bool IsOpen() const;
    // Milliseconds from the seek to the converted target picture; negative when the
    // stream is not open or ended before the target.
    double SeekTo(long long targetMs);
    // Seeks to the key picture at or before ms and empties the decoder.
    void SeekBefore(long long ms);
    // Decodes and converts the next picture; false at the end of the stream or on an
    // error. *ms is the picture's time in milliseconds.
    bool NextPicture(long long* ms);

private:
    bool NextFrame(long long* timestamp);

    struct Private;
    std::unique_ptr<Private> d;
};

// Every picture of the address decoded and converted as fast as it can be, the open
// included: pictures, and the wall and processor time they took.
PlainResult DecodeUrlPlain(const QString& url);
