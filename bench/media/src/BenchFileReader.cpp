#include "BenchFileReader.h"
#include "PlainFfmpegDecode.h"
#include "media/src/AccessBase.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/EsFormat.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"
#include "media/src/Stream.h"
#include "media/src/VideoOutBase.h"
#include <QElapsedTimer>
#include <QThread>
#include <memory>

namespace {
QByteArray ReadAll(StreamBase* stream)
{
    QByteArray data;
    QByteArray chunk(Stream::READ_SIZE, Qt::Uninitialized);
    for (;;) {
        const int n = stream->Read(reinterpret_cast<uint8_t*>(chunk.data()), chunk.size());
        if (n <= 0)
            break;
        data.append(chunk.constData(), n);
    }
    return data;
}
} // namespace

FileRunResult PlayFileThroughEngine(const QString& path, PicCtrlIF* sink, int (*shown)(PicCtrlIF*), int maxSeconds)
{
    FileRunResult result;
    GlobalInfoBase registry;
    // A live-style pipeline shows each picture as soon as it is decoded: the clock is off.
    registry.SetNetworkSource(true);
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::unique_ptr<AccessBase> access(GetAccessModule(QString(), path, &registry));
    if (!access)
        return result;
    std::unique_ptr<StreamBase> stream(GetStreamModule(access.get(), &registry));
    if (!stream)
        return result;
    const QList<QByteArray> units = SplitAccessUnits(ReadAll(stream.get()));
    result.units = units.size();
    {
        ES es(&registry);
        EsFormat format;
        format.Init(VIDEO_ES);
        format.codec = FourCC::H264;
        if (es.CreateDecoder(format) != 0)
            return result;
        auto* decoder = dynamic_cast<DecoderVideoBase*>(es.GetDecoder());
        VideoOutBase* out = decoder ? decoder->GetVideoOut() : nullptr;
        if (!out)
            return result;
        out->SetPicCtrl(sink);
        if (out->ThreadStart() != MediaStatus::THREAD_OK)
            return result;
        result.opened = true;
        int64_t pts = 0;
        for (const QByteArray& unit : units) {
            Block* block = new Block(unit.size(), unit.constData());
            pts += 33333;
            block->m_Pts = pts;
            block->m_Time = pts / 1000;
            registry.GetClock()->CorrectTimeFile(block, Clock::VIDEO);
            // A file is read as fast as it is decoded, never faster: a full live queue
            // would drop pictures at the next key picture.
            while (es.GetQueue()->GetCount() >= es.GetQueue()->GetMaximum() - 1)
                QThread::usleep(500);
            if (es.SendData(block) != 0)
                delete block;
        }
        // A stream with reordered pictures keeps its last few inside the codec, so the
        // run also ends once the queue is empty and no picture has come for a while.
        constexpr qint64 kQuietMs = 500;
        int lastShown = shown(sink);
        qint64 lastChange = wall.elapsed();
        while (lastShown < units.size() && wall.elapsed() < maxSeconds * 1000LL) {
            QThread::msleep(2);
            const int now = shown(sink);
            if (now != lastShown) {
                lastShown = now;
                lastChange = wall.elapsed();
            } else if (es.GetQueue()->GetCount() == 0 && wall.elapsed() - lastChange > kQuietMs) {
                break;
            }
        }
        result.wallSeconds = (lastShown < units.size() ? lastChange : wall.elapsed()) / 1000.0;
    }
    result.cpuSeconds = ProcessCpuSeconds() - cpu0;
    return result;
}
