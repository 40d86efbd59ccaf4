/*
 * Checks the H.264 SPS size parser, the software frame extractor and the paint-rate log line
 * without a window or a real player. SPS input is built from named fields by a small bit writer,
 * so each expected size can be worked out by hand. The extractor tests run a VideoOutMem over a
 * fake PicCtrlIF that lends either a plain buffer or pictures from a pool, then look at the pixels
 * or at where the picture ended up. The extractor factory and the paint clock are set through
 * process-wide calls, so those tests set their own starting state.
 */
#include "UlvoTestLog.h"
#include "main/desktop/Gpu/Common/FrameExtractorBase.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/desktop/Gpu/Common/SpsSizeReader.h"
#include "main/desktop/Gpu/VideoOut/UlvoVideoOutBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/common_lib/src/VideoPicPool.h"
#include "main/desktop/Gpu/Qt/FrameExtractorQt.h"
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/src/MediaStatus.h"
#include "media/src/VideoDecoderState.h"
#include "media/src/VideoOutMem.h"
#include <QtTest>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace {
// Writes H.264 header fields bit by bit, then inserts emulation-prevention bytes the way
// an encoder does, so a test can state an SPS by its fields.
class SpsWriter
{
public:
    // Appends the low n bits of value, highest first, as H.264 fixed-length fields are stored.
    // Bits(5, 4) appends 0101.
    void Bits(uint32_t value, int n)
    {
        for (int i = n - 1; i >= 0; --i)
            m_Bits.push_back((value >> i) & 1u);
    }
    // Unsigned Exp-Golomb code: v + 1 in binary, preceded by one zero fewer than it has digits.
    // For v = 119, x is 120 (1111000, seven digits), so len ends at 6 and thirteen bits are
    // written.
    void Ue(uint32_t v)
    {
        const uint64_t x = uint64_t(v) + 1;
        int len = 0;
        while ((x >> len) > 1)
            ++len;
        Bits(0, len);
        Bits(static_cast<uint32_t>(x), len + 1);
    }
    // Signed values are folded onto unsigned codes, positives to odd and the rest to even numbers:
    // 3 becomes 5, -3 becomes 6 and 0 stays 0.
    void Se(int v) { Ue(v > 0 ? uint32_t(2 * v - 1) : uint32_t(-2 * v)); }
    // Works on a copy of the bits, so the stop bit and padding never enter m_Bits and the writer
    // could go on being filled.
    QByteArray Rbsp() const
    {
        std::vector<bool> bits = m_Bits;
        bits.push_back(true); // stop bit
        while (bits.size() % 8)
            bits.push_back(false);
        QByteArray out;
        for (size_t i = 0; i < bits.size(); i += 8) {
            uint8_t b = 0;
            for (int k = 0; k < 8; ++k)
                b = uint8_t((b << 1) | (bits[i + k] ? 1 : 0));
            out.append(char(b));
        }
        return out;
    }
    // Puts a 03 before any byte of 0 to 3 that follows two zero bytes, so the payload can never
    // imitate a start code.
    static QByteArray Escape(const QByteArray& rbsp)
    {
        QByteArray out;
        int zeros = 0;
        for (char c : rbsp) {
            const uint8_t b = uint8_t(c);
            if (zeros >= 2 && b <= 3) {
                out.append(char(3));
                // The inserted 03 breaks the run, and the byte appended next starts a new count.
                // Four zero bytes therefore come out as 00 00 03 00 00.
                zeros = 0;
            }
            out.append(c);
            zeros = b == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    std::vector<bool> m_Bits;
};

// The lines of the captured log that contain the text.
QStringList LogLines(const UlvoTestLog& log, const QString& containing)
{
    QStringList found;
    for (const QString& line : log.Text().split(QLatin1Char('\n')))
        if (line.contains(containing))
            found.append(line);
    return found;
}

// The paint-rate clock of the tests: milliseconds set by hand.
int64_t g_PaintNowMs = 0;
// Time moves only when a test assigns g_PaintNowMs, so the intervals in the paint-rate tests are
// exact to the millisecond.
int64_t FakePaintClock()
{
    return g_PaintNowMs;
}

struct PaintedPicture
{
    VideoPic pic;
    explicit PaintedPicture(int64_t stamp) { pic.m_Stamp = stamp; }
};

// The defaults describe 1080p: (119 + 1) * 16 = 1920 wide and (67 + 1) * 16 = 1088 high. Cropping
// counts in steps of two rows here, so cropBottom = 4 takes off 8 and leaves 1080.
struct SpsFields
{
    int profile = 100;
    int widthMbsMinus1 = 119;
    int heightMapUnitsMinus1 = 67;
    int frameMbsOnly = 1;
    int crop = 1;
    int cropLeft = 0, cropRight = 0, cropTop = 0, cropBottom = 4;
    int pocType = 0;
    bool scalingMatrix = false;
    int spsId = 0;
    int level = 40;
};

// Writes the fields in the exact order of the SPS syntax. Nothing in the stream marks where a
// field starts, so one field added, dropped or moved shifts all that follow, including the size.
// Without startCode the result lacks both the start code and the 0x67 header byte.
QByteArray MakeSps(const SpsFields& f, bool startCode = true)
{
    SpsWriter w;
    w.Bits(uint32_t(f.profile), 8);
    w.Bits(0, 8);
    w.Bits(uint32_t(f.level), 8);
    w.Ue(uint32_t(f.spsId));
    // Chroma format, bit depths and scaling lists are present only for high profiles. 100 is the
    // one such profile this writer supports; other values go straight on to the frame number
    // field.
    if (f.profile == 100) {
        w.Ue(1);
        w.Ue(0);
        w.Ue(0);
        w.Bits(0, 1);
        w.Bits(f.scalingMatrix ? 1 : 0, 1);
        if (f.scalingMatrix) {
            for (int i = 0; i < 8; ++i) {
                // Only the first of the eight lists is sent, so the reader meets both a list it
                // must step through and lists marked absent.
                w.Bits(i == 0 ? 1 : 0, 1);
                if (i == 0) {
                    for (int k = 0; k < 16; ++k)
                        w.Se(k == 0 ? 3 : 0); // deltas: 8 -> 11, then unchanged
                }
            }
        }
    }
    w.Ue(0);
    w.Ue(uint32_t(f.pocType));
    if (f.pocType == 0) {
        w.Ue(2);
    } else if (f.pocType == 1) {
        // Type 1 carries a flag, two signed offsets, a count and then that many signed offsets.
        // The count of 2 must match the two Se calls after it.
        w.Bits(0, 1);
        w.Se(-1);
        w.Se(2);
        w.Ue(2);
        w.Se(1);
        w.Se(-3);
    }
    w.Ue(1);
    w.Bits(0, 1);
    w.Ue(uint32_t(f.widthMbsMinus1));
    w.Ue(uint32_t(f.heightMapUnitsMinus1));
    w.Bits(uint32_t(f.frameMbsOnly), 1);
    // The extra flag exists only in streams that are not frame-only; writing it always would shift
    // the cropping fields by one bit.
    if (!f.frameMbsOnly)
        w.Bits(0, 1);
    w.Bits(1, 1);
    w.Bits(uint32_t(f.crop), 1);
    if (f.crop) {
        w.Ue(uint32_t(f.cropLeft));
        w.Ue(uint32_t(f.cropRight));
        w.Ue(uint32_t(f.cropTop));
        w.Ue(uint32_t(f.cropBottom));
    }
    w.Bits(0, 1);
    // Escaping covers the body alone. The start code is added afterwards, because its own zero
    // bytes must stay unescaped to be recognised.
    const QByteArray body = SpsWriter::Escape(w.Rbsp());
    // The explicit length is needed since the literal begins with zero bytes, which would
    // otherwise end the string at once.
    return (startCode ? QByteArray("\x00\x00\x00\x01\x67", 5) : QByteArray()) + body;
}

// The smallest SPS here that needs escaping: two macroblocks by one, uncropped, which gives 32 x
// 16.
QByteArray EscapedSps()
{
    SpsFields f;
    f.profile = 0;
    f.level = 1;
    f.widthMbsMinus1 = 1;
    f.heightMapUnitsMinus1 = 0;
    f.crop = 0;
    return MakeSps(f);
}

QSize SizeOf(const QByteArray& data)
{
    // Starting from -1 lets a test tell outputs the parser left untouched from the 0 x 0 it
    // reports for bad input.
    int w = -1, h = -1;
    ParseSpsSize(reinterpret_cast<const uint8_t*>(data.constData()), data.size(), &w, &h);
    return QSize(w, h);
}

// Lends one buffer of a chosen stride and remembers the pending image it was given.
class BufferPicCtrl : public PicCtrlIF
{
public:
    int PicLock(uint8_t** data, int* stride, int width, int height, int, double, double, int64_t) override
    {
        if (failLock)
            return 0x6001;
        const int s = strideOverride > 0 ? strideOverride : width * 4;
        // The 0xEE fill and the 64 spare bytes after the last row let a test notice writes beyond
        // the picture.
        buffer.assign(size_t(s) * size_t(height) + 64, 0xEE);
        *data = buffer.data();
        *stride = s;
        // Takes over the image the extractor attached before locking; the destructor deletes it. A
        // refused lock returns earlier and leaves the image pending.
        lockedImage = TakePendingImage();
        return 0x6000;
    }
    int PicUnlock() override { return 0x6000; }
    int PicDisplay(bool) override { return 0x6000; }
    int PicClear() override { return 0x6000; }
    int PicDropLast() override { return 0x6000; }
    ~BufferPicCtrl() override { delete lockedImage; }

    std::vector<uint8_t> buffer;
    int strideOverride = 0;
    bool failLock = false;
    ImgBase* lockedImage = nullptr;
};

// Lends pictures of a small pool as a player does, but at three bytes per pixel, so the
// extractor refuses every one after locking it.
class NarrowPoolPicCtrl : public PicCtrlIF
{
public:
    explicit NarrowPoolPicCtrl(int count) : pool(count) {}
    ~NarrowPoolPicCtrl() override
    {
        // Gives back queued and still locked pictures while the pool member is alive, since
        // members are destroyed only after this body has run.
        PicClear();
        pool.ReleaseLocked();
    }
    int PicLock(uint8_t** data, int* stride, int width, int height, int, double, double, int64_t) override
    {
        // A picture travels from free to locked here, from locked to queued in PicUnlock, and back
        // to free through PicDropLast or PicClear. Each exit has to hand it on or release it, or
        // the pool runs dry.
        VideoPic* pic = pool.Get(0);
        if (!pic || pic->SetFormat(width, height, 3, true, true) != 0) {
            if (pic)
                pic->Release();
            return 0x6001;
        }
        ++locks;
        *data = pic->m_pBuffer;
        *stride = pic->m_Stride;
        // The pending image becomes this controller's property once taken. No test looks at it, so
        // it is deleted at once.
        delete TakePendingImage();
        pool.AppendLocked(pic);
        return 0x6000;
    }
    int PicUnlock() override
    {
        VideoPic* pic = pool.TakeLocked();
        if (!pic)
            return 0x6001;
        queued.append(pic);
        return 0x6000;
    }
    int PicDisplay(bool) override { return 0x6000; }
    int PicClear() override
    {
        for (VideoPic* pic : qAsConst(queued))
            pic->Release();
        queued.clear();
        return 0x6000;
    }
    // Releases the most recently queued picture, which is how a picture that was locked and
    // unlocked but never filled gets back to the pool.
    int PicDropLast() override
    {
        if (!queued.isEmpty())
            queued.takeLast()->Release();
        return 0x6000;
    }

    VideoPicPool pool;
    QList<VideoPic*> queued;
    int locks = 0;
};

// Makes a frame of one flat colour, which the caller frees with av_frame_free. Rows are filled one
// at a time because linesize may exceed the width, and the chroma planes have half the size each
// way, so w and h should be even.
AVFrame* MakeYuvFrame(int w, int h, uint8_t y, uint8_t u, uint8_t v)
{
    AVFrame* f = av_frame_alloc();
    f->width = w;
    f->height = h;
    f->format = AV_PIX_FMT_YUV420P;
    av_frame_get_buffer(f, 0);
    for (int r = 0; r < h; ++r)
        memset(f->data[0] + r * f->linesize[0], y, size_t(w));
    for (int r = 0; r < h / 2; ++r) {
        memset(f->data[1] + r * f->linesize[1], u, size_t(w / 2));
        memset(f->data[2] + r * f->linesize[2], v, size_t(w / 2));
    }
    return f;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test it is named after.
class TestGpu : public QObject
{
    Q_OBJECT
private slots:
    void spsSize_data();
    void spsSize();
    void spsTruncatedNeverReadsPastInput();
    void spsReadUe();
    void enhanceParamConvertsOnlyOnChange();
    void extractorFactoryGivesSoftwareRoad();
    void extractFrameToBgra();
    void extractFrameRefusesNarrowBuffer();
    void extractFrameLockFailureDropsImage();
    void refusedPicturesGoBackToTheirPool();
    void hasImageOfType_data();
    void hasImageOfType();
    void paintRateCountsDistinctPictures();
    void paintRateLineNeedsPerformanceDebug();
};

void TestGpu::spsSize_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    SpsFields f;
    QTest::newRow("1080p high profile cropped") << MakeSps(f) << QSize(1920, 1080);
    SpsFields noCrop = f;
    noCrop.crop = 0;
    QTest::newRow("1080p without cropping") << MakeSps(noCrop) << QSize(1920, 1088);
    SpsFields interlaced = noCrop;
    interlaced.frameMbsOnly = 0;
    // 34 map units of 16 rows make 544 per field, and two fields make 1088, the same height as the
    // progressive row above.
    interlaced.heightMapUnitsMinus1 = 33;
    QTest::newRow("interlaced doubles map units") << MakeSps(interlaced) << QSize(1920, 1088);
    SpsFields baseline = f;
    baseline.profile = 66;
    baseline.widthMbsMinus1 = 39;
    baseline.heightMapUnitsMinus1 = 29;
    baseline.crop = 0;
    QTest::newRow("baseline skips chroma fields") << MakeSps(baseline) << QSize(640, 480);
    SpsFields scaling = f;
    scaling.scalingMatrix = true;
    QTest::newRow("scaling lists are skipped") << MakeSps(scaling) << QSize(1920, 1080);
    SpsFields poc1 = f;
    poc1.pocType = 1;
    QTest::newRow("picture order type 1") << MakeSps(poc1) << QSize(1920, 1080);
    // Profile 0 and level 1 give the header bytes 00 00 01: the encoder escapes them as
    // 00 00 03 01, and the reader must drop the 03 before reading on.
    QTest::newRow("emulation prevention removed") << EscapedSps() << QSize(32, 16);
    SpsFields raw = f;
    QTest::newRow("byte five 0x67 without start code")
        << (QByteArray("\x01\x02\x03\x04\x05\x67", 6) + MakeSps(raw, false)) << QSize(1920, 1080);
    QTest::newRow("four bytes only") << QByteArray("\x00\x00\x00\x01", 4) << QSize(0, 0);
    QTest::newRow("not an sps") << QByteArray("\x00\x00\x00\x01\x68\x11\x22\x33", 8) << QSize(0, 0);
    QTest::newRow("empty") << QByteArray() << QSize(0, 0);
}

void TestGpu::spsSize()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QCOMPARE(SizeOf(data), size);
}

void TestGpu::spsTruncatedNeverReadsPastInput()
{
    // Makes sure the escaped sample really holds an inserted 03; without it the emulation
    // prevention row would pass without testing anything.
    QVERIFY(EscapedSps().contains(QByteArray("\x00\x00\x03\x01", 4)));
    const QByteArray full = MakeSps(SpsFields());
    for (int n = 0; n < full.size(); ++n) {
        // A heap copy of exactly n bytes: any read beyond it trips the address sanitizer.
        std::vector<uint8_t> copy(full.begin(), full.begin() + n);
        int w = -1, h = -1;
        ParseSpsSize(copy.empty() ? nullptr : copy.data(), n, &w, &h);
        QVERIFY(w >= 0 && h >= 0);
        // A cut-off SPS gives either a whole size or 0 x 0, never one dimension alone.
        QVERIFY((w == 0) == (h == 0));
    }
    // 0xFF bytes make every Exp-Golomb code as short as possible and every flag set.
    std::vector<uint8_t> ones(40, 0xFF);
    ones[0] = 0;
    ones[1] = 0;
    ones[2] = 0;
    ones[3] = 1;
    ones[4] = 0x67;
    int w = -1, h = -1;
    ParseSpsSize(ones.data(), int(ones.size()), &w, &h);
    QVERIFY(w >= 0 && h >= 0);
}

void TestGpu::spsReadUe()
{
    // The three bytes after 0x67 lie outside the length given to Parse. If the reader ignored that
    // length, ReadBits(8) could return 0xA6 instead of 0.
    const uint8_t data[] = {0x00, 0x00, 0x00, 0x01, 0x67, 0xA6, 0x42, 0x80};
    SpsSizeReader r;
    r.Parse(data, 5); // 5 bytes: nothing after the header to parse
    // Reading past the end gives zero bits and never fails.
    QCOMPARE(r.ReadBits(8), 0u);
    QCOMPARE(r.ReadBits(0), 0u);
}

void TestGpu::enhanceParamConvertsOnlyOnChange()
{
    // Counts conversions and doubles their result, so the test can see both how often a conversion
    // ran and that the overridden one was used.
    class CountingImg : public ImgBase
    {
    public:
        CountingImg() : ImgBase(1) {}
        float ConvertEnhanceValue(int index, int value) const override
        {
            ++calls;
            return ImgBase::ConvertEnhanceValue(index, value) * 2;
        }
        mutable int calls = 0;
    };
    CountingImg img;
    ImgEnhanceValues p;
    img.SetEnhanceParam(p);
    QCOMPARE(img.calls, 0);
    p.values[1] = 7;
    img.SetEnhanceParam(p);
    // One changed value leads to four conversions. Contrast then reads 7 * 2 = 14, and setting the
    // same values again adds no calls.
    QCOMPARE(img.calls, 4);
    QCOMPARE(img.GetContrast(), 14.f);
    img.SetEnhanceParam(p);
    QCOMPARE(img.calls, 4);
    QCOMPARE(QtImg().GetRenderType(), 0);
}

void TestGpu::extractorFactoryGivesSoftwareRoad()
{
    // Until start-up installs the factory, a decoder gets no extractor.
    SetFrameExtractorFactory(nullptr);
    QVERIFY(CreateFrameExtractor(0) == nullptr);
    InstallFrameExtractorFactory();
    for (int type : {-1, 0, 1, 2}) {
        std::unique_ptr<FrameExtractorBase> e(CreateFrameExtractor(type));
        QVERIFY(dynamic_cast<FrameExtractorQt*>(e.get()) != nullptr);
        QVERIFY(e->IsAvailable());
    }
}

void TestGpu::extractFrameToBgra()
{
    VideoOutMem out(nullptr);
    BufferPicCtrl ctrl;
    out.SetPicCtrl(&ctrl);
    OutPicture* pic = out.GetEmptyPicture();
    QVERIFY(pic);
    AVFrame* frame = MakeYuvFrame(16, 8, 81, 90, 240); // BT.601 red
    VideoDecoderState state;
    state.frame = frame;
    FrameExtractorQt extractor;
    QVERIFY(extractor.ExtractFrame(pic, state));
    QCOMPARE(pic->m_Width, 16);
    QCOMPARE(pic->m_Height, 8);
    QVERIFY(ctrl.lockedImage && ctrl.lockedImage->GetRenderType() == 0);
    // Row 3, pixel 5: with a stride of 16 * 4 = 64 this is byte 3 * 64 + 20 = 212, away from the
    // edges, where a mix-up of stride and width would go unnoticed.
    const uint8_t* px = ctrl.buffer.data() + 3 * pic->GetStride() + 5 * 4;
    QVERIFY2(px[2] > 200 && px[1] < 60 && px[0] < 60, "pixel is red in BGRA order");
    QCOMPARE(int(px[3]), 255);
    // Nothing written past the picture's rows.
    QCOMPARE(int(ctrl.buffer[size_t(pic->GetStride()) * 8]), 0xEE);
    out.Release(pic);
    av_frame_free(&frame);
}

void TestGpu::extractFrameRefusesNarrowBuffer()
{
    VideoOutMem out(nullptr);
    BufferPicCtrl ctrl;
    // Gives a stride of 48 bytes, while a BGRA row of 16 pixels needs 64.
    ctrl.strideOverride = 16 * 3; // a 3-byte-per-pixel buffer cannot take BGRA rows
    out.SetPicCtrl(&ctrl);
    OutPicture* pic = out.GetEmptyPicture();
    AVFrame* frame = MakeYuvFrame(16, 8, 81, 90, 240);
    VideoDecoderState state;
    state.frame = frame;
    FrameExtractorQt extractor;
    QVERIFY(!extractor.ExtractFrame(pic, state));
    out.Release(pic);
    av_frame_free(&frame);
}

void TestGpu::extractFrameLockFailureDropsImage()
{
    VideoOutMem out(nullptr);
    BufferPicCtrl ctrl;
    ctrl.failLock = true;
    out.SetPicCtrl(&ctrl);
    OutPicture* pic = out.GetEmptyPicture();
    AVFrame* frame = MakeYuvFrame(16, 8, 81, 90, 240);
    VideoDecoderState state;
    state.frame = frame;
    FrameExtractorQt extractor;
    QVERIFY(!extractor.ExtractFrame(pic, state));
    // The failed lock handed the picture back to the pool.
    QCOMPARE(out.FreeCount(), 3);
    // Unlike the other extractor tests, this one does not release pic: the count of three already
    // includes it.
    av_frame_free(&frame);
}

// Each frame the extractor cannot write into the picture it locked gives that picture
// back: a pool of three serves ten refused frames and ends with all three free.
void TestGpu::refusedPicturesGoBackToTheirPool()
{
    VideoOutMem out(nullptr);
    NarrowPoolPicCtrl ctrl(3);
    out.SetPicCtrl(&ctrl);
    AVFrame* frame = MakeYuvFrame(16, 8, 81, 90, 240);
    VideoDecoderState state;
    state.frame = frame;
    FrameExtractorQt extractor;
    // More rounds than the pool has pictures: if a refusal kept its picture, the fourth lock would
    // find none free.
    for (int i = 0; i < 10; ++i) {
        OutPicture* pic = out.GetEmptyPicture();
        QVERIFY(pic);
        QVERIFY(!extractor.ExtractFrame(pic, state));
        QVERIFY(!pic->GetPixelBuffer());
        out.Release(pic);
    }
    // Ten locks show that each refusal came after a picture had been lent, not from a lock that
    // failed.
    QCOMPARE(ctrl.locks, 10);
    QCOMPARE(ctrl.pool.FreeCount(), 3);
    QVERIFY(ctrl.queued.isEmpty());
    av_frame_free(&frame);
}

void TestGpu::hasImageOfType_data()
{
    QTest::addColumn<int>("attached"); // -1: no image
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("expected");
    QTest::newRow("software image asked as software") << 0 << 0 << true;
    QTest::newRow("software image asked as surface") << 0 << 1 << false;
    QTest::newRow("surface image asked as surface") << 1 << 1 << true;
    QTest::newRow("picture without image") << -1 << 0 << false;
}

void TestGpu::hasImageOfType()
{
    QFETCH(int, attached);
    QFETCH(int, asked);
    QFETCH(bool, expected);
    VideoPic pic;
    // For -1 the picture keeps the image pointer it was constructed with, which is the case
    // without an image.
    if (attached >= 0)
        pic.m_pRenderImage = new ImgBase(attached);
    QCOMPARE(UlvoVideoOutBase::HasImageOfType(&pic, asked), expected);
    QVERIFY(!UlvoVideoOutBase::HasImageOfType(nullptr, asked));
    // The test deletes the image it made and clears the pointer, so pic does not end its life
    // pointing at freed memory.
    delete pic.m_pRenderImage;
    pic.m_pRenderImage = nullptr;
}

void TestGpu::paintRateCountsDistinctPictures()
{
    UlvoTestLog log(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG);
    g_PaintNowMs = 5000;
    UlvoVideoOutBase::SetPaintClock(&FakePaintClock);
    // Two renderers show that the picture count is shared between instances, while the check for a
    // repaint is made per instance.
    UlvoVideoOutBase first;
    UlvoVideoOutBase second;
    PaintedPicture a(1), b(2), c(3);
    first.UpdateRenderPerformance(&a.pic);  // starts the interval at 5000
    first.UpdateRenderPerformance(&a.pic);  // a repaint of the same picture
    second.UpdateRenderPerformance(&a.pic); // the same picture in another renderer counts
    g_PaintNowMs = 14999;
    first.UpdateRenderPerformance(&b.pic); // 9 whole seconds: no line yet
    QVERIFY(LogLines(log, QStringLiteral("Paint Fps")).isEmpty());
    g_PaintNowMs = 15000;
    // The count is a and b and c in the first renderer plus a in the second, so 4 / 10 s = 0.40.
    // The repaint of a adds nothing.
    first.UpdateRenderPerformance(&c.pic); // 4 pictures in 10 s
    const QStringList lines = LogLines(log, QStringLiteral("Paint Fps"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral("Paint Fps = 0.40")), qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QStringLiteral("[PERFORMANCE][LOG_DEBUG]")));
    // The interval restarted at 15000 with an empty counter.
    g_PaintNowMs = 35000;
    // Picture a was painted before but is not the last one this renderer showed, so it counts: 1
    // picture in 20 s is 0.05.
    first.UpdateRenderPerformance(&a.pic);
    const QStringList after = LogLines(log, QStringLiteral("Paint Fps"));
    QCOMPARE(after.size(), 2);
    QVERIFY2(after.last().endsWith(QStringLiteral("Paint Fps = 0.05")), qPrintable(after.last()));
    // The clock was set through a static call and would otherwise stay in force for later tests.
    UlvoVideoOutBase::SetPaintClock(nullptr);
}

void TestGpu::paintRateLineNeedsPerformanceDebug()
{
    g_PaintNowMs = 0;
    UlvoVideoOutBase::SetPaintClock(&FakePaintClock);
    UlvoVideoOutBase out;
    PaintedPicture a(1), b(2), c(3);
    {
        // The block ends this capture before the next one starts, so the two log levels never
        // overlap.
        UlvoTestLog quiet(DebugLogger::PERFORMANCE, DebugLogger::LOG_INFO);
        out.UpdateRenderPerformance(&a.pic);
        g_PaintNowMs = 10000;
        out.UpdateRenderPerformance(&b.pic);
        QVERIFY(LogLines(quiet, QStringLiteral("Paint Fps")).isEmpty());
    }
    // The counter was reset all the same: the next interval counts only its own pictures.
    UlvoTestLog log(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG);
    g_PaintNowMs = 20000;
    out.UpdateRenderPerformance(&c.pic);
    const QStringList lines = LogLines(log, QStringLiteral("Paint Fps"));
    QCOMPARE(lines.size(), 1);
    // Only c falls in the ten seconds since 10000, giving 1 / 10 = 0.10; leftovers from the silent
    // interval would raise the figure.
    QVERIFY2(lines.first().endsWith(QStringLiteral("Paint Fps = 0.10")), qPrintable(lines.first()));
    UlvoVideoOutBase::SetPaintClock(nullptr);
}

// Supplies a main with a core application only, so the tests need no display. The moc include
// after it is required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestGpu)
#include "TestGpu.moc"
