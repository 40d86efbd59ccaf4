#include "MediaFixtures.h"
#include "UlvoTestPaths.h"
#include <QFile>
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
        if (length <= header || i + length > adts.size())
            break;
        if (config->isEmpty()) {
            const int profile = p[2] >> 6;
            const int index = (p[2] >> 2) & 0xF;
            const int channels = ((p[2] & 1) << 2) | (p[3] >> 6);
            config->append(char(((profile + 1) << 3) | (index >> 1)));
            config->append(char(((index & 1) << 7) | (channels << 3)));
        }
        frames.append(adts.mid(i + header, length - header));
        i += length;
    }
    return frames;
}
