/*
 * Runs the ffmpeg command line tool to write a generated picture source to a file, and blocks the
 * caller until the tool ends or the time is up. Only a normal exit with code 0 counts as success.
 */
#include "BenchRecording.h"

#include <QProcess>
#include <QStringList>

bool MakeH264Recording(const QString& path, const QString& lavfiSource, int fps, int timeoutMs)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -g counts pictures, not seconds, so fps has to equal the rate inside lavfiSource: 25 with a
    // 50 fps source would put key pictures half a second apart. -y replaces an existing file
    // without asking.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"),
                                            QStringLiteral("error"),
                                            QStringLiteral("-y"),
                                            QStringLiteral("-f"),
                                            QStringLiteral("lavfi"),
                                            QStringLiteral("-i"),
                                            lavfiSource,
                                            QStringLiteral("-c:v"),
                                            QStringLiteral("libx264"),
                                            QStringLiteral("-preset"),
                                            QStringLiteral("veryfast"),
                                            QStringLiteral("-g"),
                                            QString::number(fps),
                                            QStringLiteral("-bf"),
                                            QStringLiteral("0"),
                                            QStringLiteral("-pix_fmt"),
                                            QStringLiteral("yuv420p"),
                                            QStringLiteral("-movflags"),
                                            QStringLiteral("+faststart"),
                                            path});
    // Also false when ffmpeg could not be started. The second wait collects the killed process
    // before the QProcess is destroyed.
    if (!ffmpeg.waitForFinished(timeoutMs)) {
        ffmpeg.kill();
        ffmpeg.waitForFinished(5000);
        return false;
    }
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}
