#pragma once
#include <QString>
#include <memory>

// The seek reference: one recording opened with libavformat (over HTTP in the
// benchmarks), sought as plain FFmpeg use does: to the key picture at or before the
// target, then decoded, with the BGRA conversion a player makes, up to the target
// picture. One thread per object; several objects may run on several threads.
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

private:
    struct Private;
    std::unique_ptr<Private> d;
};
