/*
 * Supplies the media tests with input: stored bytes, AAC frames cut from an ADTS stream, and clips
 * an ffmpeg process writes. Failures come back as empty results or false, so HaveFfmpeg lets a
 * caller tell a missing tool from a failed encode.
 */
#include "MediaFixtures.h"
#include "UlvoTestPaths.h"
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdint>

QByteArray MediaFixture(const QString& name)
{
    QFile f(UlvoTestPaths::Fixture(QStringLiteral("media/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> AdtsFrames(const QByteArray& adts, QByteArray* config)
{
    QList<QByteArray> frames;
    int i = 0;
    while (i + 7 <= adts.size()) {
        const auto* p = reinterpret_cast<const uint8_t*>(adts.constData() + i);
        if (p[0] != 0xFF || (p[1] & 0xF6) != 0xF0)
            break;
        const int length = ((p[3] & 3) << 11) | (p[4] << 3) | (p[5] >> 5);
        const int header = (p[1] & 1) ? 7 : 9;
        // The 13-bit length counts the header too. A frame that is cut off or has no payload ends
        // the walk; the frames before it are still returned.
        if (length <= header || i + length > adts.size())
            break;
        if (config->isEmpty()) {
            const int profile = p[2] >> 6;
            const int index = (p[2] >> 2) & 0xF;
            const int channels = ((p[2] & 1) << 2) | (p[3] >> 6);
            // Packs 5 bits of object type, 4 of rate index and 4 of channels: profile 1, index 4
            // and 2 channels give 0x12 0x10.
            config->append(char(((profile + 1) << 3) | (index >> 1)));
            config->append(char(((index & 1) << 7) | (channels << 3)));
        }
        frames.append(adts.mid(i + header, length - header));
        i += length;
    }
    return frames;
}

bool HaveFfmpeg()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

bool MakeClip(const QString& path, const QStringList& codecArgs, int frames, bool large)
{
    // Left luma is 16 + 7*N: 16 for picture 0, 184 for picture 24, 254 for picture 34, the last
    // that fits 8 bits.
    const QString picture =
        large ? QStringLiteral("color=c=gray:s=320x240:r=25,noise=alls=80:allf=t")
              : QStringLiteral("color=c=gray:s=64x48:r=25,geq=lum='if(lt(X,32),16+7*N,200)':cb=128:cr=128");
    // The tone has no end of its own, so -t cuts it to the pictures' length: 25 pictures give 1 s.
    QStringList args{QStringLiteral("-loglevel"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     picture,
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:sample_rate=8000"),
                     QStringLiteral("-frames:v"),
                     QString::number(frames),
                     QStringLiteral("-t"),
                     QString::number(frames / 25.0),
                     QStringLiteral("-pix_fmt"),
                     QStringLiteral("yuv420p")};
    args << codecArgs << path;
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), args);
    return p.waitForFinished(60000) && p.exitCode() == 0 && QFileInfo(path).size() > 0;
}
