/*
 * Runs ffmpeg as a child process to synthesise the clip, blocking the caller until it ends.
 */
#include "UlvoGreyRecording.h"

#include <QProcess>

bool MakeGreySecondsRecording(const QString& path, int seconds)
{
    QProcess ffmpeg;
    // Picture 50 falls in second 2 and gets luma 8; at second 64 the mod wraps to 0.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v",
                  "error",
                  "-y",
                  "-f",
                  "lavfi",
                  "-i",
                  QStringLiteral("color=c=black:s=320x240:r=25:d=%1,geq=lum='mod(floor(N/25)*4\\,256)':cb=128:cr=128")
                      .arg(seconds),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  "-g",
                  "25",
                  "-bf",
                  "0",
                  "-pix_fmt",
                  "yuv420p",
                  "-movflags",
                  "+faststart",
                  path});
    // A failed start or a run past 60 seconds gives false without reading the exit code.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}
