// Cutting an H.264 elementary stream into pictures: our video packetizer against
// libavcodec's parser (av_parser_parse2) on the same bytes in the same 1400-byte pieces,
// as network packets bring them. Both run on this thread; CPU time of each is compared.
#include "BenchFileReader.h"
#include "bench/support/BenchTiming.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/FourCC.h"
#include "media/src/Mpeg4Stream.h"
#include <QFile>
#include <cstdio>
extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {
constexpr int kPiece = 1400;

// Feeds the data piece by piece to one packetizer kept for the whole run, so a picture spread over
// several pieces can still be put together. A picture counts once Packetize returns it; a failed
// InitPacketizer gives 0.
int OurPictures(const QByteArray& data)
{
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::H264;
    if (stream.InitPacketizer() != 0)
        return 0;
    int pictures = 0;
    int64_t pts = 1000;
    // The last piece is cut to what remains: 3000 bytes go in as 1400, 1400 and 200.
    for (int at = 0; at < data.size(); at += kPiece) {
        Block* block = new Block(qMin(kPiece, data.size() - at), data.constData() + at);
        block->m_Pts = block->m_Dts = pts;
        pts += 1000;
        // One piece can complete more than one picture, so Packetize is called until it returns
        // null. It gets the address of block and may change that pointer, which is why the release
        // after the loop uses block as the call left it.
        while (Block* out = stream.Packetize(&block)) {
            ++pictures;
            ChainRelease(out);
        }
        ChainRelease(block);
    }
    return pictures;
}

int ParserPictures(const QByteArray& data)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    int pictures = 0;
    for (int at = 0; at < data.size(); at += kPiece) {
        const uint8_t* in = reinterpret_cast<const uint8_t*>(data.constData()) + at;
        int left = qMin(kPiece, data.size() - at);
        // The parser stops where a picture ends and returns the bytes it used, so the rest of the
        // piece must go in again. With 400 of 1400 bytes used, the next call starts 400 bytes
        // further with left at 1000.
        while (left > 0) {
            uint8_t* out = nullptr;
            int outSize = 0;
            const int used = av_parser_parse2(parser, ctx, &out, &outSize, in, left, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            in += used;
            left -= used;
            // A size of zero means the parser took the bytes without completing a picture. The
            // output belongs to the parser or points into the input, so it is not freed here.
            if (outSize > 0)
                ++pictures;
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return pictures;
}
} // namespace

void RunPacketizerBench(const QString& clip)
{
    QFile f(clip);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = f.readAll();
    std::printf("\nH.264 packetizing of %.1f MiB in %d-byte pieces (best of 3 rounds):\n", data.size() / 1048576.0,
                kPiece);
    // Larger than a round should ever take, so the first measurement replaces it.
    double ours = 1e9;
    double plain = 1e9;
    int ourPictures = 0;
    int plainPictures = 0;
    // The lowest time of each side is kept, since other load on the machine can only add to a
    // round.
    for (int round = 0; round < 3; ++round) {
        double t0 = ThreadCpuSeconds();
        plainPictures = ParserPictures(data);
        plain = qMin(plain, ThreadCpuSeconds() - t0);
        t0 = ThreadCpuSeconds();
        ourPictures = OurPictures(data);
        ours = qMin(ours, ThreadCpuSeconds() - t0);
    }
    std::printf("  av_parser_parse2    %6d pictures  %7.3f s CPU  %7.1f MiB/s\n", plainPictures, plain,
                data.size() / 1048576.0 / qMax(plain, 1e-9));
    std::printf("  packetizer          %6d pictures  %7.3f s CPU  %7.1f MiB/s\n", ourPictures, ours,
                data.size() / 1048576.0 / qMax(ours, 1e-9));
    // Below 1 the packetizer used less CPU than the parser: 0.2 s against 0.4 s prints 0.500.
    std::printf("  ratio packetizer/parser CPU: %.3f\n", ours / qMax(plain, 1e-9));
}
