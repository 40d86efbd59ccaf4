#pragma once
#include <QString>

// Makes a recording as the server keeps them, with Debian's ffmpeg: H.264 from the given
// lavfi source (its size, rate and length), a key picture each second, no B pictures, the
// movie box first. False (ffmpeg's errors on the error output) when it fails or takes
// longer than timeoutMs (a long 1080p recording on a busy machine needs far more than the
// ten minutes that suit short ones).
bool MakeH264Recording(const QString& path, const QString& lavfiSource, int fps, int timeoutMs = 600000);
