#pragma once
#include <QSize>
#include <QString>

class CMediaPlayer;

// Recordings whose every picture shows its frame number: a row of 12 full-height blocks,
// block b white when bit b of the number is set, black otherwise (4096 pictures, 136 s at
// 30 a second). The blocks survive H.264 and any scaling, so the picture a player shows
// tells exactly where in the recording it comes from.
namespace BenchFramePattern {
constexpr int kBits = 12;
constexpr int kMaxFrames = 1 << kBits;

// The lavfi source of such a recording: the blocks drawn on a 12 x 1 picture, scaled up
// without smoothing (drawing each pixel of a large picture would take ffmpeg minutes),
// with a little moving noise so that the recording carries a camera's bit rate (about
// 1.2 Mbit/s at 640 x 360) rather than the few kbit/s of flat blocks.
QString LavfiSource(const QSize& size, int fps, int seconds);

// The frame number of the picture the player shows now; -1 when it shows none.
int ShownFrame(CMediaPlayer* player);
} // namespace BenchFramePattern
