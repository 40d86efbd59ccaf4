#pragma once
#include <QString>
#include <QtGlobal>

// The recording the playback tests play: 320x240 H.264 at 25 pictures a second, a key
// picture each second, no B pictures, the movie box first; every picture is one flat grey
// whose luma is four times its second (recordings up to 63 s), so a shown picture tells
// where in the recording it comes from. Made with Debian's ffmpeg; false when it fails.
bool MakeGreySecondsRecording(const QString& path, int seconds);

// The second of such a recording a picture comes from, given its grey as drawn (the
// limited-range luma spread to full range); -1 for no picture (a negative grey).
inline int SecondOfGrey(int grey)
{
    return grey < 0 ? -1 : qRound((grey / 1.164 + 16.0) / 4.0);
}
