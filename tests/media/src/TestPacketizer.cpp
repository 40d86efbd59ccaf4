// Bit reader, block byte stream and the video and audio packetizers of network tracks.
#include "UlvoTestRunner.h"
#include "MediaFixtures.h"
#include "media/src/BitReader.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/ByteStream.h"
#include "media/src/FourCC.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/PacketizeMpeg4Audio.h"
#include "media/src/PacketizeMpeg4Video.h"
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// A Unit is a copy of one block the packetizer put out, so tests can inspect it after the block is
// deleted. Equality leaves out pts, dts and duration: two runs over differently cut input match
// when bytes and masked flags match.
struct Unit
{
    QByteArray bytes;
    uint32_t flags = 0;
    int64_t pts = 0;
    int64_t dts = 0;
    int64_t duration = 0;
    bool operator==(const Unit& o) const { return bytes == o.bytes && flags == o.flags; }
};

// The block copies nothing but the bytes and two times. A time of 0 stands for no time in these
// tests, which is why the defaults leave both at 0. The caller hands the raw pointer on to a
// stream or packetizer, or deletes it.
Block* MakePacketBlock(const QByteArray& bytes, int64_t pts = 0, int64_t dts = 0)
{
    Block* b = new Block(bytes.size(), bytes.constData());
    b->m_Pts = pts;
    b->m_Dts = dts;
    return b;
}

// Takes over the whole output chain: it copies each block into a Unit and deletes it. A null chain
// adds nothing.
void Collect(Block* out, QList<Unit>* units)
{
    while (out) {
        // The link has to be read before the delete below, since it lives inside the block.
        Block* next = out->m_pNext;
        // The initializer follows the field order of Unit, so reordering those fields would
        // silently swap the times. The mask drops other flag bits before units are compared.
        units->append({QByteArray(reinterpret_cast<const char*>(out->m_pData), out->m_Length), out->m_Flags & 0x1E,
                       out->m_Pts, out->m_Dts, out->m_Duration});
        delete out;
        out = next;
    }
}

// Feeds one block and drives the packetizer as the reader does: until it returns none.
void Feed(Mpeg4Stream* stream, Block* block, QList<Unit>* units)
{
    // Stops a packetizer that keeps returning blocks without consuming its input. QVERIFY returns
    // from this helper only, so the calling test is marked failed but runs on.
    int guard = 0;
    while (Block* out = stream->Packetize(&block)) {
        Collect(out, units);
        QVERIFY(++guard < 100000);
    }
    // Packetize must have taken the input and cleared the pointer by the time it returns none. The
    // pointer is a local copy, so the caller's own variable is not changed.
    QVERIFY(!block);
}

// Runs data through a fresh stream in pieces of the given sizes and returns what came out. A
// refused open gives an empty list. Nothing is flushed at the end, so the data itself must end its
// last picture, which is what the tails in the tests are for.
QList<Unit> PacketizeCuts(uint32_t codec, const QByteArray& data, const QList<int>& cuts,
                          const QJsonValue& options = QJsonValue())
{
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = codec;
    stream.options = options;
    QList<Unit> units;
    if (stream.InitPacketizer() != 0)
        return units;
    int at = 0;
    for (int cut : cuts) {
        // All pieces carry the same time, so the way the data is cut cannot change the times fed
        // in. A cut that runs past the end is shortened by mid().
        Feed(&stream, MakePacketBlock(data.mid(at, cut), 1000000, 1000000), &units);
        at += cut;
    }
    // Cuts that add up to less than the data leave a rest, which goes in as one last block.
    if (at < data.size())
        Feed(&stream, MakePacketBlock(data.mid(at), 1000000, 1000000), &units);
    return units;
}

// Returns piece sizes from 1 to maxCut that cover size bytes. The same seed gives the same cuts,
// so a failing seed can be run again. The sum may pass size by up to maxCut - 1, and size 0 gives
// an empty list.
QList<int> RandomCuts(int size, quint32 seed, int maxCut)
{
    QRandomGenerator random(seed);
    QList<int> cuts;
    for (int at = 0; at < size;) {
        const int cut = 1 + int(random.bounded(quint32(maxCut)));
        cuts.append(cut);
        at += cut;
    }
    return cuts;
}

// One letter per unit in output order. A unit without a type flag adds no letter, so the length of
// the string counts pictures even when parameter sets come out as units of their own.
QString TypeString(const QList<Unit>& units)
{
    QString s;
    for (const Unit& u : units) {
        if (u.flags & Block::FLAG_TYPE_I)
            s += 'I';
        else if (u.flags & Block::FLAG_TYPE_P)
            s += 'P';
        else if (u.flags & Block::FLAG_TYPE_B)
            s += 'B';
        else if (u.flags & Block::FLAG_TYPE_PB)
            s += 'S';
    }
    return s;
}

// NAL types of the units of a start-code picture, in order.
QList<int> H264NalTypes(const QByteArray& picture)
{
    QList<int> types;
    // The bound keeps the byte after the start code in range, so a start code at the very end
    // counts for nothing. Four-byte codes are found too, by their last three bytes.
    for (int i = 0; i + 3 < picture.size(); ++i) {
        if (picture[i] == 0 && picture[i + 1] == 0 && picture[i + 2] == 1) {
            types.append(picture[i + 3] & 0x1F);
            // Together with the loop's own step this moves past the start code and the NAL header
            // byte.
            i += 3;
        }
    }
    return types;
}

// Minimal bit writer for hand-made parameter sets and slice headers.
class BitWriter
{
public:
    // Writes the low bits of value, highest first; bits above that count are dropped. A count of 0
    // writes nothing.
    void Put(uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            PutBit((value >> i) & 1);
    }
    // Exp-Golomb code: value + 1 in binary, preceded by one zero for each bit after its first. For
    // 3 that is 4 = 100 in binary, so two zeros go in front and 00100 is written.
    void PutUE(uint32_t value)
    {
        const uint64_t v = uint64_t(value) + 1;
        int bits = 0;
        while ((v >> bits) > 1)
            ++bits;
        Put(0, bits);
        Put(uint32_t(v), bits + 1);
    }
    QByteArray Bytes() const
    {
        QByteArray out = m_Bytes;
        if (m_Count % 8)
            out.append(char(m_Current << (8 - m_Count % 8)));
        return out;
    }
    // RBSP trailing bits, then the bytes.
    QByteArray Finish()
    {
        // The stop bit is written even when the data already ends on a byte boundary, which then
        // adds a whole byte 0x80. H264Pps(0) writes 1100, and the stop bit and three zeros make it
        // 0xC8.
        PutBit(1);
        while (m_Count % 8)
            PutBit(0);
        return m_Bytes;
    }

private:
    // Bits gather in m_Current, and each eighth one moves a full byte to m_Bytes.
    void PutBit(uint32_t bit)
    {
        m_Current = (m_Current << 1) | bit;
        if (++m_Count % 8 == 0) {
            m_Bytes.append(char(m_Current));
            m_Current = 0;
        }
    }
    QByteArray m_Bytes;
    // Holds the bits not yet moved to m_Bytes, fewer than eight between calls.
    uint32_t m_Current = 0;
    // Counts all bits written, not just those waiting; its remainder by 8 tells how many are
    // waiting.
    int m_Count = 0;
};

// The explicit length is needed, as the zero bytes would otherwise end the string at once.
// kH264Aud below is built from this constant, so it has to be defined first.
const QByteArray kStart("\x00\x00\x00\x01", 4);

// Baseline SPS: id, log2_max_frame_num 4, POC type 0 with log2 lsb 4, 4x4 macroblocks.
QByteArray H264Sps(int id)
{
    BitWriter w;
    w.Put(66, 8);
    // Constraint flags and level are all zero. The writer inserts no emulation prevention bytes,
    // so the id that follows must not start with a byte of 3 or less: id 32 gives 0x04, while id
    // 63 would give 00 00 02.
    w.Put(0, 16);
    w.PutUE(uint32_t(id));
    w.PutUE(0); // log2_max_frame_num_minus4
    w.PutUE(0); // pic_order_cnt_type
    w.PutUE(0); // log2_max_pic_order_cnt_lsb_minus4
    w.PutUE(1); // max_num_ref_frames
    w.Put(0, 1);
    // Four macroblocks of 16 pixels make the width 64, which H264NewSpsReplacesOld checks.
    w.PutUE(3);  // width in mbs - 1
    // Three rows of 16 lines make the height 48; with frame_mbs_only_flag set, a map unit is one
    // macroblock high.
    w.PutUE(2);  // height in map units - 1
    w.Put(1, 1); // frame_mbs_only_flag
    w.Put(1, 1); // direct_8x8
    w.Put(0, 1); // cropping
    w.Put(0, 1); // vui
    return kStart + QByteArray(1, char(0x67)) + w.Finish();
}

// Only the leading fields are written: its own id, the id of the SPS and two flags.
QByteArray H264Pps(int id)
{
    BitWriter w;
    w.PutUE(uint32_t(id));
    // Refers to SPS 0 whatever the id of this PPS is.
    w.PutUE(0);
    w.Put(0, 1);
    // With this flag 0 and POC type 0, a slice header of a frame carries just the POC lsb and no
    // bottom field delta, which H264Slice relies on.
    w.Put(0, 1);
    return kStart + QByteArray(1, char(0x68)) + w.Finish();
}

// A slice of nal type t with the given slice type, frame_num and POC lsb.
QByteArray H264Slice(int t, int refIdc, int sliceType, int frameNum, int pocLsb)
{
    BitWriter w;
    // Each slice claims to start at macroblock 0, so tests tell pictures apart by the other header
    // fields.
    w.PutUE(0);
    // Types 5 to 9 mean the same as 0 to 4 but promise that all slices of the picture share the
    // type. The tests use both forms: 0 and 5 for P, 2 and 7 for I.
    w.PutUE(uint32_t(sliceType));
    w.PutUE(0);
    // The width of 4 bits must agree with log2_max_frame_num in H264Sps, as the POC lsb below must
    // with its own SPS field. Values wrap at 16.
    w.Put(uint32_t(frameNum), 4);
    // Only an IDR slice, NAL type 5, has idr_pic_id; leaving it out would shift the POC lsb for a
    // reader.
    if (t == 5)
        w.PutUE(0);
    w.Put(uint32_t(pocLsb), 4);
    w.Put(0xAB, 8); // slice data
    return kStart + QByteArray(1, char((refIdc << 5) | t)) + w.Finish();
}

const QByteArray kH264Aud = kStart + QByteArray("\x09\xF0", 2);
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own stream or reader, so their order does not
// matter. The moc file is included at the end because the Q_OBJECT class is declared in a source
// file.
class TestPacketizer : public QObject
{
    Q_OBJECT
private slots:
    void ReadBitsAndPastEnd();
    void ExpGolomb_data();
    void ExpGolomb();
    void EmulationPrevention_data();
    void EmulationPrevention();
    void StartCodeAcrossThreeBlocks();
    void PopReturnsUnreadBytes();
    void AnnexBScanMatchesByteSearch();

    void SameUnitsWhateverTheCuts_data();
    void SameUnitsWhateverTheCuts();
    void H264BPictureFileTypesAndHeaders();
    void HevcParameterSetsAreUnitsOfTheirOwn();
    void H264HeldUntilFirstIPicture();
    void H264NewSpsReplacesOld();
    void H264PocZeroOption_data();
    void H264PocZeroOption();
    void H264RefIdcChangeStartsPicture();
    void H264HeldBackPicturesAreBounded();
    void OpenRefusals_data();
    void OpenRefusals();
    void UnitWithoutTimeGetsWallClockMicroseconds();

    void AacRawTimeline();
    void AacRawRateZeroDropsFrames();
    void AdtsFramesTimedBySampleCount();
    void AdtsWithCrcAndRejectedHeaders();
    void LatmFramesMatchAdts();
    void LoasWithoutConfigurationDropped();
    void PassThroughOneBlockLate();
};

void TestPacketizer::ReadBitsAndPastEnd()
{
    const uint8_t data[] = {0xA5, 0x12, 0x34, 0x56, 0x78, 0x9F};
    BitReader r;
    BitReaderInit(&r, data, 6);
    QCOMPARE(ReadBits(&r, 4), 0xAu);
    // A 32-bit read from the middle of a byte takes bits from five bytes: the low half of A5, then
    // 12 34 56, then the high half of 78.
    QCOMPARE(ReadBits(&r, 32), 0x51234567u);
    QCOMPARE(BitsConsumed(&r), int64_t(36));
    QCOMPARE(BitsRemaining(&r), int64_t(12));
    QCOMPARE(ReadBits(&r, 12), 0x89Fu);
    QCOMPARE(BitsRemaining(&r), int64_t(0));
    // Reading at the end gives zeros rather than an error, so callers have to ask BitsRemaining if
    // they need to know.
    QCOMPARE(ReadBits(&r, 8), 0u);
    QCOMPARE(ReadBit(&r), 0u);
    BitReaderInit(&r, data, 2);
    SkipBits(&r, 3);
    // After three bits this moves on to bit 8, so the next read starts at the second byte.
    AlignToByte(&r);
    QCOMPARE(ReadBits(&r, 8), 0x12u);
    // A read running past the end keeps its bits and pads with zero.
    BitReaderInit(&r, data, 1);
    QCOMPARE(ReadBits(&r, 12), 0xA50u);
}

void TestPacketizer::ExpGolomb_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<qint64>("value");
    QTest::newRow("ue 0") << QByteArray("\x80", 1) << false << qint64(0);
    QTest::newRow("ue 3") << QByteArray("\x20", 1) << false << qint64(3);
    QTest::newRow("ue 7") << QByteArray("\x10\x00", 2) << false << qint64(7);
    // Sixteen zeros and no stop bit: the prefix count ends with the data and the missing suffix
    // reads as 0, giving 2^16 - 1.
    QTest::newRow("ue all zeros stops at the end") << QByteArray("\x00\x00", 2) << false << qint64(65535);
    // There are 64 zero bits here, yet the expected value is 2^31 - 1, so the prefix count must
    // stop at 31 instead of running to the end of the data.
    QTest::newRow("ue 31 zeros") << QByteArray(8, '\0') << false << qint64(0x7FFFFFFF);
    QTest::newRow("se 1 gives 1") << QByteArray("\x40", 1) << true << qint64(1);
    // The bits 011 are code number 2. Odd numbers map to positive values and even ones to
    // negative, so 1, 2, 3, 4 read as 1, -1, 2, -2.
    QTest::newRow("se 2 gives -1") << QByteArray("\x60", 1) << true << qint64(-1);
    QTest::newRow("se 3 gives 2") << QByteArray("\x20", 1) << true << qint64(2);
    QTest::newRow("se 4 gives -2") << QByteArray("\x28", 1) << true << qint64(-2);
    QTest::newRow("se largest") << QByteArray("\x00\x00\x00\x01\x00\x00\x00\x00", 8) << true << qint64(1073741823);
}

void TestPacketizer::ExpGolomb()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isSigned);
    QFETCH(qint64, value);
    BitReader r;
    BitReaderInit(&r, reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    // Each branch is widened by itself, so that a negative result from ReadSE cannot be turned
    // into a large unsigned number by the type of the other branch.
    const qint64 got = isSigned ? qint64(ReadSE(&r)) : qint64(ReadUE(&r));
    QCOMPARE(got, value);
}

// The 03 is removed only after two zeros and with another byte behind it; the other two rows each
// lack one of these conditions.
void TestPacketizer::EmulationPrevention_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("00 00 03 01 reads 00 00 01") << QByteArray("\x00\x00\x03\x01", 4) << QByteArray("\x00\x00\x01", 3);
    QTest::newRow("trailing 00 00 03 kept") << QByteArray("\x11\x00\x00\x03", 4) << QByteArray("\x11\x00\x00\x03", 4);
    QTest::newRow("single zero then 03 kept") << QByteArray("\x00\x03\x02", 3) << QByteArray("\x00\x03\x02", 3);
}

// The same rows check both ways of removing the bytes, the bit reader that skips them while
// reading and the function that copies, so the two cannot drift apart.
void TestPacketizer::EmulationPrevention()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    BitReader r;
    BitReaderInit(&r, reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    BitReaderSkipEmulation(&r);
    QByteArray read;
    while (BitsRemaining(&r) >= 8)
        read.append(char(ReadBits(&r, 8)));
    QCOMPARE(read.toHex(' '), expected.toHex(' '));
    const std::vector<uint8_t> copy =
        CopyWithoutEmulation(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy.data()), int(copy.size())).toHex(' '), expected.toHex(' '));
}

void TestPacketizer::StartCodeAcrossThreeBlocks()
{
    const uint8_t code[3] = {0, 0, 1};
    // Runs once without a scan function and once with the Annex B one; both must give the same
    // results and the same resume offsets.
    for (StartCodeScanFn scan : {StartCodeScanFn(nullptr), StartCodeScanFn(FindAnnexBStartCode)}) {
        ByteStream s;
        ByteStreamInit(&s);
        // Joined, the blocks read 05 07 00 00 00 01 09. At offset 2 the third byte is still 0, so
        // the first match is at 3 and its bytes lie in two blocks.
        ByteStreamPush(&s, MakePacketBlock(QByteArray("\x05\x07\x00", 3)));
        ByteStreamPush(&s, MakePacketBlock(QByteArray("\x00", 1)));
        ByteStreamPush(&s, MakePacketBlock(QByteArray("\x00\x01\x09", 3)));
        uint32_t offset = 0;
        QCOMPARE(ByteStreamFindStartCode(&s, &offset, code, 3, scan), 0);
        QCOMPARE(offset, 3u);
        // Searching on from behind it finds nothing and stops short of a partial match.
        offset = 4;
        QCOMPARE(ByteStreamFindStartCode(&s, &offset, code, 3, scan), -1);
        QCOMPARE(offset, 7u);
        ByteStreamEmpty(&s);
    }
    // A code whose last byte has not arrived yet is found once it has.
    ByteStream s;
    ByteStreamInit(&s);
    ByteStreamPush(&s, MakePacketBlock(QByteArray("\x01\x02\x00\x00", 4)));
    uint32_t offset = 0;
    QCOMPARE(ByteStreamFindStartCode(&s, &offset, code, 3, nullptr), -1);
    // The offset stays at the two zeros that may begin a code, not at the end of the data. The
    // next search goes on from there and finds the code when the 01 arrives.
    QCOMPARE(offset, 2u);
    ByteStreamPush(&s, MakePacketBlock(QByteArray("\x01", 1)));
    QCOMPARE(ByteStreamFindStartCode(&s, &offset, code, 3, nullptr), 0);
    QCOMPARE(offset, 2u);
    ByteStreamEmpty(&s);
}

void TestPacketizer::PopReturnsUnreadBytes()
{
    ByteStream s;
    ByteStreamInit(&s);
    ByteStreamPush(&s, MakePacketBlock(QByteArray("abcdef")));
    uint8_t two[2];
    QCOMPARE(ByteStreamGet(&s, two, 2), 0);
    // Asking for more than the four bytes left fails and consumes nothing, as the pop below still
    // returns all of cdef.
    QCOMPARE(ByteStreamGet(&s, two, 9), -1);
    Block* b = ByteStreamPop(&s);
    QVERIFY(b);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b->m_pData), b->m_Length), QByteArray("cdef"));
    QVERIFY(!s.chain);
    delete b;
    // With several blocks the last one is detached as it is.
    ByteStreamPush(&s, MakePacketBlock(QByteArray("ab")));
    ByteStreamPush(&s, MakePacketBlock(QByteArray("cd")));
    QCOMPARE(ByteStreamSkip(&s, 1), 0);
    b = ByteStreamPop(&s);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b->m_pData), b->m_Length), QByteArray("cd"));
    // Of the three unread bytes, the pop took cd and left the b of the first block.
    QCOMPARE(ByteStreamRemaining(&s), int64_t(1));
    delete b;
    ByteStreamEmpty(&s);
}

// Compares the scanner with a plain byte-by-byte search on 2000 short random buffers. The fixed
// seed makes each run use the same buffers.
void TestPacketizer::AnnexBScanMatchesByteSearch()
{
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        QByteArray data(int(random.bounded(1, 40)), '\0');
        for (char& c : data)
            c = char(random.bounded(3)); // many zeros and ones
        // Starting up to two bytes in varies where the scan begins. For a one-byte buffer this can
        // pass the end, and such rounds are skipped below; an empty range is still tested.
        const auto* begin = reinterpret_cast<const uint8_t*>(data.constData()) + random.bounded(3);
        const auto* end = reinterpret_cast<const uint8_t*>(data.constData()) + data.size();
        if (begin > end)
            continue;
        // A scan that finds nothing has to return the end pointer.
        const uint8_t* expected = end;
        for (const uint8_t* p = begin; p + 2 < end; ++p) {
            if (p[0] == 0 && p[1] == 0 && p[2] == 1) {
                expected = p;
                break;
            }
        }
        QCOMPARE(FindAnnexBStartCode(begin, end) - begin, expected - begin);
    }
}

void TestPacketizer::SameUnitsWhateverTheCuts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint32_t>("codec");
    QTest::addColumn<QByteArray>("tail");
    // Counts pictures, not units, because HEVC parameter sets come out as extra units without a
    // type letter.
    QTest::addColumn<int>("pictures");
    // A tail ends the last picture: a delimiter followed by the next start code.
    const QByteArray h264Tail = kH264Aud + kStart;
    const QByteArray hevcTail = kStart + QByteArray("\x46\x01\x50", 3) + kStart;
    const QByteArray mpeg4Tail = QByteArray("\x00\x00\x01\xB2\x00\x00\x01", 7);
    QTest::newRow("h264 with B pictures") << "clip_bframes.h264" << FourCC::H264 << h264Tail << 30;
    QTest::newRow("h264 delimited") << "clip_h264.h264" << FourCC::H264 << h264Tail << 12;
    QTest::newRow("h264 three-byte codes") << "clip_h264_noaud.h264" << FourCC::H264 << h264Tail << 12;
    QTest::newRow("hevc with B pictures") << "clip_bframes.hevc" << FourCC::HEVC << hevcTail << 30;
    QTest::newRow("hevc") << "clip_hevc.hevc" << FourCC::HEVC << hevcTail << 12;
    QTest::newRow("mpeg4 with B pictures") << "clip_bframes.m4v" << FourCC::MP4V << mpeg4Tail << 30;
    QTest::newRow("mpeg4") << "clip_mpeg4.m4v" << FourCC::MP4V << mpeg4Tail << 12;
}

void TestPacketizer::SameUnitsWhateverTheCuts()
{
    QFETCH(QString, file);
    QFETCH(uint32_t, codec);
    QFETCH(QByteArray, tail);
    QFETCH(int, pictures);
    const QByteArray data = MediaFixture(file) + tail;
    // An empty fixture would leave only the tail, so this fails early when the clip could not be
    // loaded.
    QVERIFY(data.size() > tail.size());
    // One single block gives the reference result for all the cut runs.
    const QList<Unit> whole = PacketizeCuts(codec, data, {data.size()});
    QCOMPARE(TypeString(whole).size(), pictures);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // Seeds 1 to 5 use pieces of at most 7 bytes, so start codes and headers are often split;
        // seeds 6 to 12 use up to 300 bytes.
        const QList<Unit> cut = PacketizeCuts(codec, data, RandomCuts(data.size(), seed, seed < 6 ? 7 : 300));
        // The counts must agree before the loop indexes both lists.
        QCOMPARE(cut.size(), whole.size());
        for (int i = 0; i < whole.size(); ++i) {
            QVERIFY2(cut[i] == whole[i], qPrintable(QStringLiteral("unit %1 of seed %2").arg(i).arg(seed)));
        }
    }
}

void TestPacketizer::H264BPictureFileTypesAndHeaders()
{
    const QByteArray data = MediaFixture(QStringLiteral("clip_bframes.h264")) + kH264Aud + kStart;
    const QList<Unit> units = PacketizeCuts(FourCC::H264, data, RandomCuts(data.size(), 3, 100));
    // Decode order as ffprobe reports it for the fixture.
    QCOMPARE(TypeString(units), QStringLiteral("IPBBPBBPBBPBIPBBPBBPBBPBIPBBPB"));
    for (const Unit& u : units) {
        const QList<int> types = H264NalTypes(u.bytes);
        QVERIFY(u.bytes.startsWith(kStart));
        if (u.flags & Block::FLAG_TYPE_I) {
            QVERIFY(types.size() >= 3);
            QCOMPARE(types[0], 7);
            QCOMPARE(types[1], 8);
        } else {
            QVERIFY(!types.contains(7) && !types.contains(8));
        }
    }
}

void TestPacketizer::HevcParameterSetsAreUnitsOfTheirOwn()
{
    const QByteArray data =
        MediaFixture(QStringLiteral("clip_bframes.hevc")) + kStart + QByteArray("\x46\x01\x50", 3) + kStart;
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::HEVC;
    QCOMPARE(stream.InitPacketizer(), 0);
    QList<Unit> units;
    Feed(&stream, MakePacketBlock(data, 40000), &units);
    // The clip has 30 pictures, and parameter sets come out as separate units on top of them.
    QVERIFY(units.size() > 33);
    // Byte 4 is the first NAL header byte after the four-byte start code, and the type sits in its
    // six bits above the lowest. A header byte of 0x46 gives 35.
    auto nalType = [](const Unit& u) { return (uint8_t(u.bytes[4]) >> 1) & 0x3F; };
    QCOMPARE(nalType(units[0]), 32);
    QCOMPARE(nalType(units[1]), 33);
    QCOMPARE(nalType(units[2]), 34);
    QCOMPARE(stream.format.video.frameRate > 0, true);
    int i = 0;
    int b = 0;
    for (const Unit& u : units) {
        if (u.flags & Block::FLAG_TYPE_I)
            ++i;
        if (u.flags & Block::FLAG_TYPE_B)
            ++b;
    }
    QCOMPARE(i, 3);
    QVERIFY(b > 0);
}

void TestPacketizer::H264HeldUntilFirstIPicture()
{
    // A unit is cut when the next start code arrives, so each block completes the unit
    // of the block before it.
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::H264;
    QCOMPARE(stream.InitPacketizer(), 0);
    QList<Unit> units;
    // This block holds only parameter sets; its time 100 must not show up on any unit.
    Feed(&stream, MakePacketBlock(H264Sps(0) + H264Pps(0), 100), &units);
    Feed(&stream, MakePacketBlock(H264Slice(1, 2, 0, 1, 2), 200), &units);
    Feed(&stream, MakePacketBlock(H264Slice(1, 2, 0, 2, 4), 300), &units);
    Feed(&stream, MakePacketBlock(H264Slice(5, 3, 2, 0, 0), 400), &units);
    Feed(&stream, MakePacketBlock(H264Slice(1, 2, 0, 1, 2), 500), &units);
    QVERIFY(units.isEmpty());
    Feed(&stream, MakePacketBlock(H264Slice(1, 2, 0, 2, 4), 600), &units);
    QCOMPARE(units.size(), 1);
    QCOMPARE(units[0].flags, uint32_t(Block::FLAG_TYPE_I));
    QCOMPARE(H264NalTypes(units[0].bytes), QList<int>({7, 8, 1, 1, 5}));
    QCOMPARE(units[0].pts, int64_t(200));
    // The P pictures after it carry no parameter sets and their own times.
    Feed(&stream, MakePacketBlock(kH264Aud + kStart, 700), &units);
    // The delimiter ends the last picture, and the start code behind it completes the delimiter,
    // so both waiting P pictures come out.
    QCOMPARE(units.size(), 3);
    QCOMPARE(H264NalTypes(units[1].bytes), QList<int>({1}));
    QCOMPARE(units[1].flags, uint32_t(Block::FLAG_TYPE_P));
    QCOMPARE(units[1].pts, int64_t(500));
    QCOMPARE(units[2].pts, int64_t(600));
}

void TestPacketizer::H264NewSpsReplacesOld()
{
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::H264;
    QCOMPARE(stream.InitPacketizer(), 0);
    QList<Unit> units;
    QByteArray second = H264Sps(0);
    second.append(char(0x80)); // same id, other bytes
    Feed(&stream, MakePacketBlock(H264Sps(0) + H264Pps(0) + H264Slice(5, 3, 7, 0, 0), 100), &units);
    Feed(&stream, MakePacketBlock(second + H264Slice(5, 3, 7, 0, 0), 200), &units);
    // SPS ids go up to 31, so this one is not valid. It must not turn up in the output, while the
    // slice behind it still does.
    Feed(&stream, MakePacketBlock(H264Sps(32) + H264Slice(1, 2, 0, 1, 2), 300), &units);
    Feed(&stream, MakePacketBlock(kH264Aud + kStart, 400), &units);
    QCOMPARE(units.size(), 3);
    QVERIFY(units[1].bytes.startsWith(second));
    // The PPS was sent just once, before the first picture, and is still expected in front of this
    // one.
    QCOMPARE(H264NalTypes(units[1].bytes), QList<int>({7, 8, 5}));
    QCOMPARE(H264NalTypes(units[2].bytes), QList<int>({1}));
    QCOMPARE(stream.format.video.width, 64);
    QCOMPARE(stream.format.video.height, 48);
}

void TestPacketizer::H264PocZeroOption_data()
{
    QTest::addColumn<bool>("pocZero");
    QTest::addColumn<int>("pictures");
    QTest::newRow("one picture without the option") << false << 1;
    QTest::newRow("two pictures with it") << true << 2;
}

void TestPacketizer::H264PocZeroOption()
{
    QFETCH(bool, pocZero);
    QFETCH(int, pictures);
    QJsonObject options;
    // The two P slices below have equal headers with POC lsb 0. By default they count as slices of
    // one picture; with the option each one starts its own.
    options.insert(QStringLiteral("blReceivePocZero"), pocZero);
    const QByteArray data = H264Sps(0) + H264Pps(0) + H264Slice(5, 3, 7, 0, 0) + H264Slice(1, 2, 5, 1, 0) +
                            H264Slice(1, 2, 5, 1, 0) + kH264Aud + kStart;
    const QList<Unit> units = PacketizeCuts(FourCC::H264, data, {data.size()}, options);
    QCOMPARE(units.size(), 1 + pictures);
}

void TestPacketizer::H264RefIdcChangeStartsPicture()
{
    // The two P slices differ in nal_ref_idc alone, 2 against 3. Neither is 0, yet the change is
    // expected to start a new picture.
    const QByteArray data = H264Sps(0) + H264Pps(0) + H264Slice(5, 3, 7, 0, 0) + H264Slice(1, 2, 5, 1, 2) +
                            H264Slice(1, 3, 5, 1, 2) + kH264Aud + kStart;
    QCOMPARE(TypeString(PacketizeCuts(FourCC::H264, data, {data.size()})), QStringLiteral("IPP"));
}

void TestPacketizer::H264HeldBackPicturesAreBounded()
{
    // P pictures without any I picture are held back, but not without end.
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::H264;
    QCOMPARE(stream.InitPacketizer(), 0);
    QList<Unit> units;
    Feed(&stream, MakePacketBlock(H264Sps(0) + H264Pps(0), 100), &units);
    QByteArray big = H264Slice(1, 2, 0, 1, 2);
    big.append(QByteArray(1 << 20, '\x55'));
    for (int i = 0; i < 40; ++i) {
        // Taking the numbers modulo 16 fits the four-bit fields, and the changing frame_num makes
        // each slice a new picture.
        QByteArray slice = H264Slice(1, 2, 0, i % 16, (2 * i) % 16);
        // One MiB of filler without a start code, so 40 slices offer about 40 MiB to hold back.
        slice.append(QByteArray(1 << 20, '\x55'));
        Feed(&stream, MakePacketBlock(slice, 200 + i), &units);
        // Checked after each block, as the limit must hold at all times and not just at the end.
        QVERIFY(stream.h264.pendingBytes <= kMaxPendingPictureBytes);
    }
    // Pictures given up to stay within the limit must not come out as units.
    QVERIFY(units.isEmpty());
}

void TestPacketizer::OpenRefusals_data()
{
    QTest::addColumn<uint32_t>("codec");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("mode");
    QTest::newRow("avc1 with 6 bytes refused") << FourCC::AVC1 << QByteArray(6, '\1') << -1 << 0;
    // Seven bytes are the least that avc1 accepts as extra data, one more than in the refused row
    // above.
    QTest::newRow("avc1 with 7 bytes") << FourCC::AVC1 << QByteArray(7, '\1') << 0 << 2;
    QTest::newRow("mjpeg refused") << FourCC::MJPG << QByteArray() << -1 << 0;
    QTest::newRow("xvid") << MakeFourCC('X', 'V', 'I', 'D') << QByteArray() << 0 << 1;
    QTest::newRow("hevc start codes") << FourCC::HEVC << QByteArray() << 0 << 5;
    QByteArray record(23, '\0');
    record[0] = 1;
    record[13] = char(0xF0);
    record[15] = record[16] = char(0xFC);
    record[17] = record[18] = char(0xF8);
    record[21] = 3;
    QTest::newRow("hevc configuration record") << FourCC::HEVC << record << 0 << 4;
    // The row above keeps its own copy of the record, so this change affects only the next row.
    // The open still succeeds but falls back to mode 5, the same as with no record.
    record[21] = 2;
    QTest::newRow("hevc length size code 2") << FourCC::HEVC << record << 0 << 5;
}

void TestPacketizer::OpenRefusals()
{
    QFETCH(uint32_t, codec);
    QFETCH(QByteArray, extra);
    QFETCH(int, result);
    QFETCH(int, mode);
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = codec;
    stream.format.extra = extra;
    QCOMPARE(stream.InitPacketizer(), result);
    // A refused open still leaves a packetizer object behind, whose mode is then 0.
    QCOMPARE(static_cast<PacketizeMpeg4Video*>(stream.packetizer)->GetMode(), mode);
    if (mode == 2)
        QCOMPARE(stream.format.codec, FourCC::H264);
}

void TestPacketizer::UnitWithoutTimeGetsWallClockMicroseconds()
{
    Mpeg4Stream stream(VIDEO_ES);
    stream.format.codec = FourCC::H264;
    QCOMPARE(stream.InitPacketizer(), 0);
    QList<Unit> units;
    const int64_t before = QDateTime::currentMSecsSinceEpoch() * 1000;
    Feed(&stream, MakePacketBlock(H264Sps(0) + H264Pps(0) + H264Slice(5, 3, 7, 0, 0) + kH264Aud + kStart, 0), &units);
    const int64_t after = QDateTime::currentMSecsSinceEpoch() * 1000;
    QCOMPARE(units.size(), 1);
    // The clock readings are cut down to whole milliseconds, so a unit stamped within the last one
    // may lie up to 1000 microseconds above after.
    QVERIFY(units[0].pts >= before && units[0].pts <= after + 1000);
    QCOMPARE(units[0].dts, units[0].pts);
}

namespace {
// The codec, extra data and rate must be set before InitPacketizer, which picks the mode from
// them. Its result is not passed on, so tests look at the mode instead. The caller owns the
// stream.
Mpeg4Stream* AudioTrack(uint32_t codec, const QByteArray& extra, int rate = 0)
{
    auto* stream = new Mpeg4Stream(AUDIO_ES);
    stream->format.codec = codec;
    stream->format.extra = extra;
    stream->format.audio.sampleRate = rate;
    stream->InitPacketizer();
    return stream;
}
} // namespace

void TestPacketizer::AacRawTimeline()
{
    // In binary the two bytes are 00010 0100 0010 000: object type 2, frequency index 4 for 44100,
    // two channels and 1024 samples per frame.
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray("\x12\x10", 2)));
    QCOMPARE(static_cast<PacketizeMpeg4Audio*>(stream->packetizer)->GetMode(), 1);
    QCOMPARE(stream->format.audio.sampleRate, 44100);
    QCOMPARE(stream->format.audio.channels, 2);
    QCOMPARE(stream->format.audio.frameLength, 1024);
    QList<Unit> units;
    Feed(stream.data(), MakePacketBlock(QByteArray("a"), 0), &units); // before any time: dropped
    // Only the first frame has a time; the other two are timed by counting samples from it.
    for (int64_t pts : {int64_t(1000000), int64_t(0), int64_t(0)})
        Feed(stream.data(), MakePacketBlock(QByteArray("f"), pts), &units);
    QCOMPARE(units.size(), 3);
    QCOMPARE(units[0].pts, int64_t(1000000));
    QCOMPARE(units[1].pts, int64_t(1023219));
    // Two frames are 2048 samples, or 46439 microseconds at 44100. Adding the rounded duration
    // 23219 twice would give 46438, so times must come from the sample total.
    QCOMPARE(units[2].pts, int64_t(1046439));
    QCOMPARE(units[0].duration, int64_t(23219));
    // A jump restarts the timeline there.
    Feed(stream.data(), MakePacketBlock(QByteArray("f"), 5000000), &units);
    QCOMPARE(units[3].pts, int64_t(5000000));
}

void TestPacketizer::AacRawRateZeroDropsFrames()
{
    // Sampling frequency index 13 is reserved: rate 0.
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray("\x16\x90", 2)));
    QList<Unit> units;
    // Even a frame with a valid time is dropped, since no duration can be worked out from rate 0.
    Feed(stream.data(), MakePacketBlock(QByteArray("f"), 1000000), &units);
    Feed(stream.data(), MakePacketBlock(QByteArray("f"), 0), &units);
    QVERIFY(units.isEmpty());
}

void TestPacketizer::AdtsFramesTimedBySampleCount()
{
    const QByteArray adts = MediaFixture(QStringLiteral("tone_aac.adts"));
    QByteArray config;
    const QList<QByteArray> frames = AdtsFrames(adts, &config);
    QVERIFY(frames.size() > 10);
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray(), 0));
    // With no extra data the stream opens in mode 2, not in the mode 1 of AacRawTimeline, and has
    // to find frames by itself.
    QCOMPARE(static_cast<PacketizeMpeg4Audio*>(stream->packetizer)->GetMode(), 2);
    QList<Unit> units;
    const QList<int> cuts = RandomCuts(adts.size(), 5, 200);
    int at = 0;
    for (int i = 0; i < cuts.size(); ++i) {
        // Only the first piece has a time, so all later frame times depend on the sample count.
        Feed(stream.data(), MakePacketBlock(adts.mid(at, cuts[i]), i == 0 ? 2000000 : 0), &units);
        at += cuts[i];
    }
    // The last frame waits for the next sync word.
    QCOMPARE(units.size(), frames.size() - 1);
    for (int i = 0; i < units.size(); ++i) {
        QCOMPARE(units[i].bytes, frames[i]);
        // Multiplying before dividing keeps the rounding error below one microsecond however many
        // frames have passed.
        QCOMPARE(units[i].pts, int64_t(2000000) + (int64_t(i) * 1024 * 1000000) / 44100);
    }
    // The track opened without extra data, so the configuration must have been built from the ADTS
    // headers.
    QCOMPARE(stream->format.extra, config);
    QCOMPARE(stream->format.audio.sampleRate, 44100);
    QCOMPARE(stream->format.audio.channels, 2);
}

namespace {
// Builds one ADTS frame around the payload. rawBlocks goes into a two-bit field that holds the
// number of raw data blocks less one, so 0 means a single block.
QByteArray AdtsFrame(const QByteArray& payload, bool crc, int rawBlocks = 0)
{
    const int header = crc ? 9 : 7;
    // The length field covers the header as well and has 13 bits, spread over three bytes. For the
    // payload first with CRC it is 14, which gives 0 in h[3], 1 in h[4] and 6 in the top bits of
    // h[5].
    const int length = header + payload.size();
    QByteArray h(header, '\0');
    h[0] = char(0xFF);
    // The lowest bit says that no CRC is present, so it is clear when there is one.
    h[1] = char(crc ? 0xF0 : 0xF1);
    h[2] = char((1 << 6) | (4 << 2) | 0); // LC, 44100, channel bit 2 = 0
    h[3] = char((2 << 6) | ((length >> 11) & 3));
    h[4] = char((length >> 3) & 0xFF);
    h[5] = char(((length & 7) << 5) | 0x1F);
    h[6] = char(0xFC | rawBlocks);
    if (crc) {
        // Fixed filler, not a checksum of the payload; the frames are expected to come out all the
        // same.
        h[7] = char(0xAA);
        h[8] = char(0xBB);
    }
    return h + payload;
}
} // namespace

void TestPacketizer::AdtsWithCrcAndRejectedHeaders()
{
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray()));
    QList<Unit> units;
    const QByteArray data =
        AdtsFrame("first", true) + AdtsFrame("bad", false, 1) + AdtsFrame("second", true) + AdtsFrame("third", false);
    Feed(stream.data(), MakePacketBlock(data, 1000000), &units);
    // The frame with two raw blocks is rejected and reading picks up at the next header. The third
    // good frame stays inside because no sync word follows it.
    QCOMPARE(units.size(), 2);
    QCOMPARE(units[0].bytes, QByteArray("first"));
    QCOMPARE(units[1].bytes, QByteArray("second"));
}

void TestPacketizer::LatmFramesMatchAdts()
{
    QByteArray config;
    const QList<QByteArray> adtsFrames = AdtsFrames(MediaFixture(QStringLiteral("tone_aac.adts")), &config);
    const QByteArray latm = MediaFixture(QStringLiteral("tone_aac.latm"));
    QVERIFY(!latm.isEmpty());
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray()));
    QList<Unit> units;
    const QList<int> cuts = RandomCuts(latm.size(), 9, 150);
    int at = 0;
    for (int i = 0; i < cuts.size(); ++i) {
        Feed(stream.data(), MakePacketBlock(latm.mid(at, cuts[i]), i == 0 ? 3000000 : 0), &units);
        at += cuts[i];
    }
    // Up to two frames may be missing at the end. The loop below compares from index 0, so none
    // may be lost at the start.
    QVERIFY(units.size() >= adtsFrames.size() - 2);
    QCOMPARE(stream->format.audio.sampleRate, 44100);
    QCOMPARE(stream->format.audio.channels, 2);
    // The extra data may be longer than the two-byte configuration taken from ADTS, so only its
    // start is compared.
    QCOMPARE(stream->format.extra.left(2), config);
    for (int i = 0; i < units.size() && i < adtsFrames.size(); ++i)
        QCOMPARE(units[i].bytes, adtsFrames[i]);
    QCOMPARE(units[1].pts - units[0].pts, int64_t(23219));
}

void TestPacketizer::LoasWithoutConfigurationDropped()
{
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::MP4A, QByteArray()));
    QList<Unit> units;
    // useSameStreamMux 1 with nothing known yet: the frame is dropped.
    const QByteArray frame = QByteArray("\x56\xE0\x04\x80\x02\x11\x22", 7);
    // The 13-bit length in each header is 4, matching the four bytes behind it. The final sync
    // word completes the second frame, so both are really looked at before they are dropped.
    Feed(stream.data(), MakePacketBlock(frame + frame + QByteArray("\x56\xE0", 2), 1000000), &units);
    QVERIFY(units.isEmpty());
}

void TestPacketizer::PassThroughOneBlockLate()
{
    QScopedPointer<Mpeg4Stream> stream(AudioTrack(FourCC::ULAW, QByteArray(), 8000));
    QCOMPARE(static_cast<PacketizeMpeg4Audio*>(stream->packetizer)->GetMode(), 3);
    Block* b = MakePacketBlock(QByteArray(160, '\x7F'), 1000000);
    QVERIFY(!stream->Packetize(&b));
    // The block is taken and held, although nothing comes out yet.
    QVERIFY(!b);
    Block* none = MakePacketBlock(QByteArray(160, '\x7F'), 0);
    QVERIFY(!stream->Packetize(&none)); // no time at all: dropped
    b = MakePacketBlock(QByteArray(160, '\x7F'), 1020000);
    Block* out = stream->Packetize(&b);
    QVERIFY(out);
    QCOMPARE(out->m_Pts, int64_t(1000000));
    // The gap between the two times, 1020000 - 1000000, which is also what 160 samples last at
    // 8000 per second. The second block stays held in the stream.
    QCOMPARE(out->m_Duration, int64_t(20000));
    delete out;
}

// Entry point for the test runner; it passes on the result of RunTestObject.
int RunPacketizerTests(int argc, char** argv)
{
    TestPacketizer test;
    return RunTestObject(&test, argc, argv);
}

#include "TestPacketizer.moc"
