// MP4 box tree, track index, stream formats and the demuxer: small files written by the
// test itself, and clips made at run time with ffmpeg.
#include "UlvoTestRunner.h"
#include "MediaFixtures.h"
#include "RecordingPicSink.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessBase.h"
#include "media/src/Block.h"
#include "media/src/DecoderBase.h"
#include "media/src/DemuxMp4.h"
#include "media/src/DemuxThread.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"
#include "media/src/Mp4Track.h"
#include "media/src/Stream.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {
// Writes the value most significant byte first, the byte order of all numbers in an MP4 file. The
// shift goes 24, 16, 8, 0, so Be32(512) gives the bytes 00 00 02 00.
QByteArray Be32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

QByteArray Be16(uint16_t v)
{
    return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xFF));
}

// Two big-endian halves, the high one first. Used for co64 offsets, version 1 edit lists, chapter
// starts, the 64-bit box size and the bit pattern of a double.
QByteArray Be64(uint64_t v)
{
    return Be32(uint32_t(v >> 32)) + Be32(uint32_t(v));
}

// One box: a 32-bit size that counts its own 8 header bytes, four type characters, then the
// payload. An empty payload gives size 8. Since a box is itself a byte array, nested calls build a
// tree with sizes that agree. The type must have at least four characters; "raw " needs its space.
QByteArray Box(const char* type, const QByteArray& payload)
{
    return Be32(uint32_t(payload.size() + 8)) + QByteArray(type, 4) + payload;
}

// A box whose payload starts with a version byte and three flag bytes, here zero. The given
// payload therefore begins 12 bytes into the box.
QByteArray FullBox(const char* type, int version, const QByteArray& payload)
{
    return Box(type, QByteArray(1, char(version)) + QByteArray(3, '\0') + payload);
}

// A version 0 movie header of exactly 108 bytes: 8 of box header, 4 of version and flags, 16 for
// the four numbers and 80 of zeros. HeaderEdges_data counts on that length when it writes a 64-bit
// size by hand.
QByteArray Mvhd(uint32_t timescale, uint32_t duration)
{
    return FullBox("mvhd", 0, Be32(0) + Be32(0) + Be32(timescale) + Be32(duration) + QByteArray(80, '\0'));
}

// A stream over bytes written to a temporary file.
struct BytesStream
{
    // The bytes go through a real file, so the access and stream modules are the ones picked for a
    // path. The folder is a member and is removed with the object. When no access module is found
    // the stream stays null as well.
    explicit BytesStream(const QByteArray& bytes)
    {
        path = dir.path() + QStringLiteral("/clip.mp4");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        access = GetAccessModule(QString(), path, &registry);
        stream = access ? GetStreamModule(access, &registry) : nullptr;
    }
    // Taken down from the top: the demuxer works on the stream and the stream was made from the
    // access, so each goes before what it stands on. The registry and the thread object are
    // members and outlive all three.
    ~BytesStream()
    {
        demux.reset();
        delete stream;
        delete access;
    }
    // Returns the demuxer's own status, so a test can tell a declined file from an opened one. A
    // second call would replace the demuxer but go on with the same stream, from wherever that
    // stands.
    int Open()
    {
        demux.reset(new DemuxMp4(&registry));
        demux->SetThread(&thread);
        return demux->Open(stream);
    }
    // Declared first and so destroyed last: the folder with the clip is removed only after the
    // destructor body has deleted the stream and the access.
    QTemporaryDir dir;
    QString path;
    GlobalInfoBase registry;
    AccessBase* access = nullptr;
    StreamBase* stream = nullptr;
    DemuxThread thread;
    std::unique_ptr<DemuxMp4> demux;
};

// The decoders' threads would take blocks out of the queues: the test reads them itself.
void StopDecoders(DemuxMp4* demux)
{
    // Call this after a successful Open and before the first Demux whose blocks are to be counted.
    // Blocks queued up to then are flushed; later ones stay in the queue until the test fetches
    // and deletes them.
    for (Mp4Track& t : demux->GetTracks()) {
        if (!t.es || !t.es->GetDecoder())
            continue;
        // The queue is aborted before its reader is stopped and flushed after, when no decoder
        // thread can still be taking blocks from it.
        t.es->GetQueue()->Abort(BlockFifo::CLOSING);
        t.es->GetDecoder()->ThreadStop();
        t.es->GetQueue()->Flush();
    }
}

// Parses the bytes into a box tree and owns the result. The stream member is built before the
// parse in the constructor body, and the destructor body frees the boxes while that stream still
// exists.
struct Tree
{
    explicit Tree(const QByteArray& bytes) : s(bytes) { root = MP4_ReadRoot(s.stream); }
    ~Tree() { MP4_BoxFree(root); }
    BytesStream s;
    Mp4Box* root = nullptr;
};

// Lists the types of the direct children in file order, without going deeper. A null box gives an
// empty list, so the result of MP4_FindBox can be passed straight in, and a box that was not found
// compares equal to one without children.
QStringList ChildTypes(const Mp4Box* box)
{
    QStringList out;
    for (const Mp4Box* c = box ? box->first : nullptr; c; c = c->next)
        out << QString::fromLatin1(Mp4TypeText(c->type));
    return out;
}

// In-memory boxes with records, for the index and format computations.
Mp4Box* Add(Mp4Box* father, const char* type, Mp4BoxData* data = nullptr)
{
    // The four type characters are copied as they lie in memory, so the type compares equal to
    // what Mp4Type gives for the same text. The box takes over the record passed in, and the tree
    // takes over the box: freeing the root frees both.
    auto* b = new Mp4Box;
    std::memcpy(&b->type, type, 4);
    b->data.reset(data);
    b->father = father;
    // Appends at the end, so children keep the order of the calls. The first child sets both ends
    // of the list, and later ones are chained behind the last. Without a father the box is a root,
    // and the caller has to free it.
    if (father) {
        if (father->last)
            father->last->next = b;
        else
            father->first = b;
        father->last = b;
    }
    return b;
}

// A table column holding values that are already decoded. The index tests thus start from the
// numbers themselves and do not depend on the parser, which Tables covers.
template <class T>
Mp4Column<T> Col(std::initializer_list<T> v)
{
    Mp4Column<T> c;
    c.v = v;
    return c;
}

// A track over a hand-made stbl, with no file behind it. Call Chunks and Times first, add optional
// tables such as ctts or stss next, and Build last, because Build works from the tables present at
// that moment.
struct IndexFixture
{
    IndexFixture()
    {
        root = Add(nullptr, "root");
        stbl = Add(root, "stbl");
        track.stbl = stbl;
        // With 1000 ticks per second in both the track and the movie, one tick is a millisecond,
        // while the track functions answer in microseconds. A decoding time of 1320 ticks is thus
        // expected as 1320000.
        track.timescale = 1000;
        track.movieTimescale = 1000;
        track.trackId = 1;
    }
    ~IndexFixture() { MP4_BoxFree(root); }
    // Chunks start at file offsets 1000, 1100, 1200 and so on, all with the same number of
    // samples. The offsets are only computed with, never read from, so a chunk may be longer than
    // the 100 bytes to the next.
    void Chunks(int count, uint32_t samplesPerChunk)
    {
        auto* co = new Mp4Stco;
        co->entryCount = uint32_t(count);
        for (int i = 0; i < count; ++i)
            co->chunkOffset.v.push_back(uint64_t(1000 + i * 100));
        Add(stbl, "stco", co);
        // One entry that starts at chunk 1 holds for all chunks; chunk and description numbers
        // count from 1 here. The stsc is added after the stco, and ChunkAndSampleIndex relies on
        // it being the last child when it spoils the entry.
        auto* stsc = new Mp4Stsc;
        stsc->entryCount = 1;
        stsc->firstChunk = Col<uint32_t>({1});
        stsc->samplesPerChunk = Col<uint32_t>({samplesPerChunk});
        stsc->sampleDescriptionIndex = Col<uint32_t>({1});
        Add(stbl, "stsc", stsc);
    }
    // Gives all samples one duration and one size. A sampleSize other than 0 stands for the whole
    // track, so no per-sample sizes are filled in. The sample count should equal chunks times
    // samples per chunk.
    void Times(uint32_t samples, uint32_t delta, uint32_t constantSize = 10)
    {
        auto* stsz = new Mp4Stsz;
        stsz->sampleSize = constantSize;
        stsz->sampleCount = samples;
        Add(stbl, "stsz", stsz);
        auto* stts = new Mp4Stts;
        stts->entryCount = 1;
        stts->sampleCount = Col<uint32_t>({samples});
        stts->sampleDelta = Col<uint32_t>({delta});
        Add(stbl, "stts", stts);
    }
    // Samples are indexed only when the chunks were, and a failure of either step gives false. A
    // test that expects a particular error calls the step itself instead.
    bool Build()
    {
        return TrackCreateChunksIndex(&track) == MediaStatus::DEMUX_OK &&
               TrackCreateSamplesIndex(&track) == MediaStatus::DEMUX_OK;
    }
    Mp4Box* root;
    Mp4Box* stbl;
    Mp4Track track;
};

// Grey value of a colour, weighted by how bright red, green and blue look. The playing tests use
// it as a picture number, since the clips get brighter from one picture to the next.
int Luma(QRgb c)
{
    return qGray(c);
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before and
// cleanupTestCase after them. A slot with the suffix _data fills the rows for the test of the same
// name, which then runs once per row.
class TestMp4 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void TopLevelStopsAtMovieAndData();
    void HiddenMovieInFreeBox_data();
    void HiddenMovieInFreeBox();
    void HeaderEdges_data();
    void HeaderEdges();
    void Paths();
    void SampleEntryByHandler_data();
    void SampleEntryByHandler();
    void NestingIsBounded();
    void OversizedLeafIsRefused();
    void Tables();
    void Esds_data();
    void Esds();
    void SoundEntries();
    void SoundV2Rate_data();
    void SoundV2Rate();
    void ChaptersSorted();
    void CompressedMovie();
    void ChunkAndSampleIndex();
    void CompositionOffsets();
    void ConstantSizeAudioSteps();
    void EditLists();
    void SeekSnapsToSyncSample();
    void FrameRate_data();
    void FrameRate();
    void Formats_data();
    void Formats();
    void DeclinesOtherFiles();
    void ClipsOpen_data();
    void ClipsOpen();
    void EveryPictureInDecodingOrder();
    void SeekRequest();
    void PlaysEveryPictureInOrder_data();
    void PlaysEveryPictureInOrder();
    void RecordingOverHttpSeeksBothWays();
    void SeekShowsNothingBeforeItsTarget();
    void SeekOnABrokenRangeShowsTheTargetOrFails_data();
    void SeekOnABrokenRangeShowsTheTargetOrFails();
    void SeekOnALyingRangeEndsWithAnError_data();
    void SeekOnALyingRangeEndsWithAnError();

private:
    QTemporaryDir m_Dir;
    UlvoTestServer m_Server;
    // True only when every clip was made. Tests that need clips skip themselves otherwise, while
    // those on hand-written bytes still run on a machine without ffmpeg.
    bool m_Clips = false;
    QString Clip(const char* name) const { return m_Dir.path() + QLatin1Char('/') + QLatin1String(name); }
};

void TestMp4::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    if (HaveFfmpeg()) {
        // The settings fix what later tests count on. Two B-pictures make the decoding order
        // differ from the display order. A key picture every 12, with scene cuts off, puts key
        // pictures at multiples of 480 ms at 25 pictures per second.
        const QStringList h264{QStringLiteral("-c:v"),       QStringLiteral("libx264"), QStringLiteral("-profile:v"),
                               QStringLiteral("main"),       QStringLiteral("-bf"),     QStringLiteral("2"),
                               QStringLiteral("-g"),         QStringLiteral("12"),      QStringLiteral("-x264-params"),
                               QStringLiteral("scenecut=0"), QStringLiteral("-c:a"),    QStringLiteral("aac"),
                               QStringLiteral("-b:a"),       QStringLiteral("24k")};
        // The chain stops at the first clip that fails, so one missing encoder, such as libx265,
        // leaves the flag false for all clips. The faststart flag moves the moov box in front of
        // the data; without it ffmpeg writes moov last. The 250 pictures of the long clips last 10
        // s.
        m_Clips = MakeClip(Clip("moov_first.mp4"),
                           h264 + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")}) &&
                  MakeClip(Clip("moov_last.mp4"), h264) &&
                  MakeClip(Clip("hevc.mp4"),
                           {QStringLiteral("-an"), QStringLiteral("-c:v"), QStringLiteral("libx265"),
                            QStringLiteral("-tag:v"), QStringLiteral("hvc1"), QStringLiteral("-x265-params"),
                            QStringLiteral("keyint=6:min-keyint=6:bframes=0:scenecut=0:log-level=error")}) &&
                  MakeClip(Clip("mpeg4_ulaw.mov"),
                           {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-bf"), QStringLiteral("0"),
                            QStringLiteral("-g"), QStringLiteral("10"), QStringLiteral("-q:v"), QStringLiteral("5"),
                            QStringLiteral("-c:a"), QStringLiteral("pcm_mulaw")}) &&
                  MakeClip(Clip("long.mp4"), h264, 250, true) &&
                  MakeClip(Clip("long_moov_first.mp4"),
                           h264 + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")}, 250, true);
    }
    // Set before the server starts, so that whatever Start launches finds the clips' folder in its
    // environment from the beginning.
    qputenv("TARN_TEST_MEDIA_DIR", m_Dir.path().toLocal8Bit());
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestMp4::cleanupTestCase()
{
    qunsetenv("TARN_TEST_MEDIA_DIR");
}

// The top-level walk ends once both moov and mdat have been seen, whichever comes first. Boxes
// between the two are listed, like the free box in the second tree, but the uuid and the udta
// behind them are not.
void TestMp4::TopLevelStopsAtMovieAndData()
{
    const QByteArray moov = Box("moov", Mvhd(1000, 0));
    const QByteArray ftyp = Box("ftyp", QByteArray("isom") + Be32(512) + QByteArray("isomiso2"));
    Tree last(ftyp + Box("mdat", QByteArray(100, 'x')) + moov + Box("uuid", QByteArray(40, 'u')));
    QCOMPARE(ChildTypes(last.root), QStringList({"ftyp", "mdat", "moov"}));
    QCOMPARE(ChildTypes(MP4_FindBox(last.root, "/moov")), QStringList({"mvhd"}));
    const Mp4Ftyp* f = MP4_FindBox(last.root, "/ftyp")->Data<Mp4Ftyp>();
    QCOMPARE(f->majorBrand, Mp4Type("isom"));
    // The brand payload is 16 bytes: major brand, minor version 512 and the 8 bytes "isomiso2",
    // which make two compatible brands.
    QCOMPARE(int(f->compatibleBrands.size()), 2);
    Tree first(ftyp + moov + Box("free", QByteArray(8, '\0')) + Box("mdat", QByteArray(100, 'x')) +
               Box("udta", QByteArray()));
    QCOMPARE(ChildTypes(first.root), QStringList({"ftyp", "moov", "free", "mdat"}));
}

void TestMp4::HiddenMovieInFreeBox_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    // The free box holds an mvhd directly, as a moov would. The reader then lists it under the
    // type foov.
    QTest::newRow("movie header inside") << Mvhd(600, 60) << "foov";
    QTest::newRow("other content") << QByteArray(120, '\x11') << "free";
}

void TestMp4::HiddenMovieInFreeBox()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    Tree t(Box("free", content) + Box("mdat", QByteArray(16, 'x')));
    QCOMPARE(ChildTypes(t.root).value(0), type);
    // A recognised movie has its content parsed into children, while a real free box stays a leaf.
    // Checking both directions catches a box that is only renamed.
    QCOMPARE(t.root->first->first != nullptr, type == QLatin1String("foov"));
}

void TestMp4::HeaderEdges_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("insideMoov");
    // The length is given because the bytes are NULs; without it the array would be empty and the
    // row would test another case.
    QTest::newRow("stream shorter than a header") << QByteArray("\0\0\0", 3) << QStringList() << QStringList();
    // A 32-bit size of 1 announces a 64-bit size after the type. Only 4 of those 8 bytes are
    // there, so the box is dropped, but the ftyp read before it stays.
    QTest::newRow("large size cut short")
        << Box("ftyp", QByteArray("isom") + Be32(0)) + Be32(1) + QByteArray("mdat") + QByteArray(4, '\0')
        << QStringList({"ftyp"}) << QStringList();
    // In the format, size 0 means that the box runs to the end of the file. The reader ends the
    // walk there and does not list the box.
    QTest::newRow("size 0 ends the walk")
        << Box("ftyp", QByteArray("isom") + Be32(0)) + Be32(0) + QByteArray("mdat") + QByteArray(30, 'x')
        << QStringList({"ftyp"}) << QStringList();
    // The udta claims 200 bytes but holds 16. It starts at byte 116 and so claims to end at 316,
    // while its father moov ends at 140. The 200 bytes appended to the file bring it to 340, so
    // only the father's end is crossed, not the file's.
    const QByteArray over = Be32(200) + QByteArray("udta") + QByteArray(8, '\0');
    QTest::newRow("child over its father's end is kept, nothing after it")
        << Box("moov", Mvhd(1000, 0) + over + Box("trak", QByteArray())) + QByteArray(200, '\0')
        << QStringList({"moov"}) << QStringList({"mvhd", "udta"});
    // The 64-bit form of the header takes 16 bytes, and the mvhd behind it 108, which makes the
    // size 124. The child is found only if the reader skips 16 bytes instead of 8.
    QTest::newRow("large size read") << Be32(1) + QByteArray("moov") + Be64(16 + 108) + Mvhd(90000, 1)
                                     << QStringList({"moov"}) << QStringList({"mvhd"});
}

void TestMp4::HeaderEdges()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, top);
    QFETCH(QStringList, insideMoov);
    Tree t(bytes);
    // A root is returned even for a stream too short for one header; it then just has no children.
    QVERIFY(t.root);
    QCOMPARE(ChildTypes(t.root), top);
    QCOMPARE(ChildTypes(MP4_FindBox(t.root, "/moov")), insideMoov);
    // A timescale other than 0 shows that the mvhd was read at the right offset, after the short
    // header as well as after the long one.
    if (Mp4Box* mvhd = MP4_FindBox(t.root, "/moov/mvhd"))
        QVERIFY(mvhd->Data<Mp4Mvhd>()->timescale > 0);
}

void TestMp4::Paths()
{
    // Builds a whole track down to an stsd with two sample entries, so that paths can be tried by
    // type, by index and upwards. The 78 zero bytes are the fixed part of a video sample entry.
    auto trak = [](const char* entry) {
        return Box("trak", Box("mdia", Box("minf", Box("stbl", FullBox("stsd", 0,
                                                                       Be32(2) + Box("avc1", QByteArray(78, '\0')) +
                                                                           Box(entry, QByteArray(78, '\0')))))));
    };
    Tree t(Box("moov", Mvhd(1000, 0) + trak("mp4v") + trak("jpeg") + Box("udta", QByteArray())));
    QCOMPARE(MP4_CountBoxes(t.root, "/moov/trak"), 2);
    Mp4Box* second = MP4_FindBox(t.root, "/moov/trak[%d]", 1);
    // Indexes count from 0 among boxes of the same type. The children of moov are mvhd, trak, trak
    // and udta, so trak[1] is the third child.
    QVERIFY(second && second == MP4_FindBox(t.root, "/moov")->first->next->next);
    Mp4Box* stsd = MP4_FindBox(second, "mdia/minf/stbl/stsd");
    QVERIFY(stsd);
    QCOMPARE(stsd->Data<Mp4EntryCount>()->entryCount, 2u);
    // An index without a type counts children of any type: [0] is the avc1, [1] the jpeg, and [2]
    // lies past the end and gives null.
    QCOMPARE(MP4_FindBox(stsd, "[%d]", 1)->type, Mp4Type("jpeg"));
    QCOMPARE(MP4_FindBox(stsd, "[%d]", 0)->type, Mp4Type("avc1"));
    QVERIFY(!MP4_FindBox(stsd, "[%d]", 2));
    // Four steps up from stsd pass stbl, minf and mdia and arrive at the trak.
    QCOMPARE(MP4_FindBox(stsd, "../../../..")->type, Mp4Type("trak"));
    // A leading slash starts at the root of the tree even when the search is given a box deep
    // inside it, and a single dot stays where it is. A type without an index means its first box.
    QCOMPARE(MP4_FindBox(stsd, "/moov/trak[0]/./mdia")->father, MP4_FindBox(t.root, "/moov/trak"));
    // Types must match in full, so a prefix finds nothing, and an empty path gives null rather
    // than the box itself.
    QVERIFY(!MP4_FindBox(t.root, "/moo"));
    QVERIFY(!MP4_FindBox(t.root, ""));
    QCOMPARE(MP4_CountBoxes(t.root, "/moov/trak[1]"), 1);
    QCOMPARE(MP4_CountBoxes(t.root, "/moov/none"), 0);
}

void TestMp4::SampleEntryByHandler_data()
{
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("record");
    QTest::newRow("video") << QByteArray("vide") << "vide";
    QTest::newRow("sound") << QByteArray("soun") << "soun";
    QTest::newRow("hint track") << QByteArray("hint") << "none";
}

// The same entry bytes are read in three ways, chosen by the handler type in the track's hdlr.
// That box stands before minf here, so the handler has been read by the time the entry is reached.
void TestMp4::SampleEntryByHandler()
{
    QFETCH(QByteArray, handler);
    QFETCH(QString, record);
    const QByteArray hdlr =
        FullBox("hdlr", 0, QByteArray(4, '\0') + handler + QByteArray(12, '\0') + QByteArray("Name\0", 5));
    const QByteArray hvcC = Box("hvcC", QByteArray("\x01\x02\x03", 3));
    // The fixed part adds up to 78 bytes: 6 + 2 + 16 + 2 + 2 + 50. The hvcC begins right after it,
    // so it is found as a child only if exactly that much is taken as the video record.
    const QByteArray entry = Box("hvc1", QByteArray(6, '\0') + Be16(1) + QByteArray(16, '\0') + Be16(64) + Be16(48) +
                                             QByteArray(50, '\0') + hvcC);
    Tree t(Box("moov", Box("trak", Box("mdia", hdlr + Box("minf", Box("stbl", FullBox("stsd", 0, Be32(1) + entry)))))));
    Mp4Box* e = MP4_FindBox(t.root, "/moov/trak/mdia/minf/stbl/stsd/[0]");
    QVERIFY(e);
    QCOMPARE(e->type, Mp4Type("hvc1"));
    if (record == QLatin1String("vide")) {
        QVERIFY(e->Data<Mp4SampleVide>());
        QCOMPARE(int(e->Data<Mp4SampleVide>()->width), 64);
        QCOMPARE(MP4_FindBox(e, "hvcC")->Data<Mp4Binary>()->payload, QByteArray("\x01\x02\x03", 3));
    } else if (record == QLatin1String("soun")) {
        QVERIFY(e->Data<Mp4SampleSoun>());
    } else {
        // A handler that is neither video nor sound leaves the entry as a bare box: its type is
        // kept, but there is no record and no child.
        QVERIFY(!e->data);
        QVERIFY(!e->first);
    }
}

void TestMp4::NestingIsBounded()
{
    // All 5000 sizes are correct, so nothing but a limit on depth can end the descent. Without
    // one, reading or freeing such a tree by recursion could use up the stack.
    QByteArray nested = Mvhd(1000, 0);
    for (int i = 0; i < 5000; ++i)
        nested = Box("trak", nested);
    Tree t(Box("moov", nested));
    int depth = 0;
    // Follows the first child at each level, counting the root. The bounds are loose on purpose:
    // more than 10 so that real files fit, fewer than 100 so that the limit is shown to work.
    for (Mp4Box* b = t.root; b; b = b->first)
        ++depth;
    QVERIFY(depth > 10);
    QVERIFY(depth < 100);
}

void TestMp4::OversizedLeafIsRefused()
{
    // A table that claims far more bytes than the file holds is not read (nor allocated).
    QByteArray stsz = Be32(0x7FFFFFF0) + QByteArray("stsz") + QByteArray(4, '\0') + Be32(0) + Be32(0x1FFFFFF0);
    // The claimed count agrees with the claimed size: 0x1FFFFFF0 entries of 4 bytes are 0x7FFFFFC0
    // bytes, just under 0x7FFFFFF0. Only a comparison with what the file really holds can refuse
    // the table. The boxes around it have honest sizes.
    Tree t(
        Box("moov", Mvhd(1000, 0) + Box("trak", Box("mdia", Box("minf", Box("stbl", stsz + QByteArray(64, '\0')))))));
    Mp4Box* stbl = MP4_FindBox(t.root, "/moov/trak/mdia/minf/stbl");
    QVERIFY(stbl);
    QVERIFY(!stbl->first);
    QCOMPARE(ChildTypes(MP4_FindBox(t.root, "/moov")), QStringList({"mvhd", "trak"}));
}

void TestMp4::Tables()
{
    // Announces three entries but carries one. The announced count is kept in the record, and
    // reading a column beyond what was there gives 0, as the checks on entry 2 show.
    const QByteArray stts = FullBox("stts", 0, Be32(3) + Be32(5) + Be32(100));
    const QByteArray stco = FullBox("stco", 0, Be32(2) + Be32(0x10) + Be32(0xFFFFFFF0));
    const QByteArray co64 = FullBox("co64", 0, Be32(2) + Be64(0x10) + Be64(0xFFFFFFF0));
    const QByteArray stss = FullBox("stss", 0, Be32(2) + Be32(1) + Be32(31));
    const QByteArray elst =
        FullBox("elst", 0,
                Be32(2) + Be32(1000) + Be32(0xFFFFFFFF) + Be16(1) + Be16(0) + Be32(500) + Be32(0) + Be16(1) + Be16(0));
    const QByteArray elst1 = FullBox("elst", 1, Be32(1) + Be64(1ull << 33) + Be64(1234) + Be16(1) + Be16(0));
    const QByteArray stsz = FullBox("stsz", 0, Be32(0) + Be32(3) + Be32(7) + Be32(8) + Be32(9));
    // The version 1 edit list sits in an edts box of its own, because a path without an index
    // would only find the first elst under stbl.
    Tree t(Box("stbl", stts + stco + co64 + stss + elst + stsz) + Box("edts", elst1));
    const auto* a = MP4_FindBox(t.root, "/stbl/stts")->Data<Mp4Stts>();
    QCOMPARE(a->entryCount, 3u);
    QCOMPARE(a->sampleCount.Get(0), 5u);
    QCOMPARE(a->sampleDelta.Get(0), 100u);
    QCOMPARE(a->sampleCount.Get(2), 0u);
    QCOMPARE(a->sampleDelta.Get(2), 0u);
    const auto* b = MP4_FindBox(t.root, "/stbl/stco")->Data<Mp4Stco>();
    const auto* c = MP4_FindBox(t.root, "/stbl/co64")->Data<Mp4Stco>();
    // The 32-bit and the 64-bit table fill the same record type, so code further on need not know
    // which one the file had. The offset 0xFFFFFFF0 must stay positive when it is widened.
    QCOMPARE(b->chunkOffset.v, c->chunkOffset.v);
    QCOMPARE(c->chunkOffset.Get(1), uint64_t(0xFFFFFFF0));
    const auto* d = MP4_FindBox(t.root, "/stbl/stss")->Data<Mp4Stss>();
    // Sample numbers count from 1 in the file and from 0 in the record: 1 and 31 become 0 and 30.
    // SeekSnapsToSyncSample fills in its table already counted from 0.
    QCOMPARE(d->sampleNumber.Get(0), 0u);
    QCOMPARE(d->sampleNumber.Get(1), 30u);
    const auto* e = MP4_FindBox(t.root, "/stbl/elst")->Data<Mp4Elst>();
    // A 32-bit media time of 0xFFFFFFFF has to be widened with its sign. It means an empty edit,
    // and as 4294967295 it would be taken for a real position.
    QCOMPARE(e->mediaTime.Get(0), int64_t(-1));
    QCOMPARE(e->segmentDuration.Get(1), uint64_t(500));
    const auto* e1 = MP4_FindBox(t.root, "/edts/elst")->Data<Mp4Elst>();
    // The duration 1 << 33 does not fit in 32 bits, so it comes back whole only if version 1 is
    // read with 64-bit fields.
    QCOMPARE(e1->segmentDuration.Get(0), 1ull << 33);
    QCOMPARE(e1->mediaTime.Get(0), int64_t(1234));
    const auto* z = MP4_FindBox(t.root, "/stbl/stsz")->Data<Mp4Stsz>();
    QCOMPARE(z->entrySize.v, std::vector<uint32_t>({7, 8, 9}));
}

void TestMp4::Esds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QByteArray>("config");
    // Descriptors nest as tag, length, content. The decoder descriptor's length 0x11 is 17: 13
    // bytes of its own and the 4 of this config descriptor. Lengths are passed to QByteArray
    // throughout because the bytes contain NULs.
    const QByteArray config = QByteArray("\x05\x02\x15\x88", 4);
    const QByteArray decoder = QByteArray("\x04\x11\x40\x15", 4) + QByteArray(11, '\0');
    QTest::newRow("full descriptor") << QByteArray("\x03\x19\x00\x01\x00", 5) + decoder + config << true << 0x40
                                     << QByteArray("\x15\x88", 2);
    // Lengths may be spread over several bytes: the low seven bits count and the high bit says
    // that another byte follows. 80 80 19 is therefore 25, and 80 02 is 2.
    QTest::newRow("long form lengths") << QByteArray("\x03\x80\x80\x19\x00\x01\x00", 7) + decoder +
                                              QByteArray("\x05\x80\x02\x15\x88", 5)
                                       << true << 0x40 << QByteArray("\x15\x88", 2);
    QTest::newRow("bare decoder config") << decoder + config << true << 0x40 << QByteArray("\x15\x88", 2);
    // An expected object type of 0 stands for "no decoder config" in these rows: the box itself is
    // still read.
    QTest::newRow("no config") << QByteArray("\x03\x03\x00\x01\x00\x06", 6) << true << 0 << QByteArray();
    // The config claims 9 bytes where 2 are left. The whole box is dropped rather than kept with a
    // short config.
    QTest::newRow("config longer than the box")
        << decoder + QByteArray("\x05\x09\x15\x88", 4) << false << 0 << QByteArray();
}

void TestMp4::Esds()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, reads);
    QFETCH(int, objectType);
    QFETCH(QByteArray, config);
    Tree t(Box("wave", FullBox("esds", 0, content)));
    Mp4Box* esds = MP4_FindBox(t.root, "/wave/esds");
    // The box must be there exactly when the row says so. A refused one leaves nothing more to
    // compare.
    QCOMPARE(esds != nullptr, reads);
    if (!reads)
        return;
    const auto* r = esds->Data<Mp4Esds>();
    QCOMPARE(r->hasDecoderConfig, objectType != 0);
    QCOMPARE(int(r->objectTypeIndication), objectType);
    QCOMPARE(r->decoderSpecificInfo, config);
}

void TestMp4::SoundEntries()
{
    // The fixed part of a version 0 sound entry is 28 bytes, followed by an enda box as a child.
    // The arguments set the type and the channel count; 16 bits and 8000 Hz are the same for both
    // users.
    auto soun = [](const char* type, int channels) {
        return Box(type, QByteArray(6, '\0') + Be16(1) + Be16(0) + Be16(0) + Be32(0) + Be16(uint16_t(channels)) +
                             Be16(16) + Be16(0) + Be16(0) + Be16(8000) + Be16(0) + Box("enda", Be16(1)));
    };
    // The mp4a entry has 20 bytes, fewer than the 28 of the fixed part. It keeps a record with
    // zeros and gets no children, and the entries after it are still read.
    Tree t(FullBox("stsd", 0, Be32(3) + Box("mp4a", QByteArray(20, '\0')) + soun("samr", 2) + soun("sowt", 2)));
    const Mp4Box* shortEntry = MP4_FindBox(t.root, "/stsd/mp4a");
    QVERIFY(shortEntry && shortEntry->Data<Mp4SampleSoun>());
    QCOMPARE(int(shortEntry->Data<Mp4SampleSoun>()->channelCount), 0);
    QVERIFY(!shortEntry->first);
    // The file says 2 channels for samr, and the record says 1. The sowt entry with the same bytes
    // keeps its 2, so the correction depends on the type.
    QCOMPARE(int(MP4_FindBox(t.root, "/stsd/samr")->Data<Mp4SampleSoun>()->channelCount), 1);
    const auto* sowt = MP4_FindBox(t.root, "/stsd/sowt")->Data<Mp4SampleSoun>();
    QCOMPARE(int(sowt->channelCount), 2);
    QCOMPARE(int(sowt->sampleRateHi), 8000);
    QCOMPARE(int(MP4_FindBox(t.root, "/stsd/sowt/enda")->Data<Mp4Enda>()->littleEndian), 1);
}

void TestMp4::SoundV2Rate_data()
{
    QTest::addColumn<quint64>("rateBits");
    QTest::addColumn<int>("rateHi");
    // The bits of a double: exponent 15 and fraction 119/256, so 32768 x 1.46484375 = 48000. The
    // rows below are values that do not fit an integer rate, the last one being 2 to the power 64;
    // each must come out as 0 instead of being cast.
    QTest::newRow("48000 Hz") << quint64(0x40E7700000000000ull) << 48000;
    QTest::newRow("not a number") << quint64(0x7FF8000000000000ull) << 0;
    QTest::newRow("infinite") << quint64(0x7FF0000000000000ull) << 0;
    QTest::newRow("negative") << quint64(0xC0E7700000000000ull) << 0;
    QTest::newRow("beyond 32 bits") << quint64(0x43F0000000000000ull) << 0;
}

void TestMp4::SoundV2Rate()
{
    QFETCH(quint64, rateBits);
    QFETCH(int, rateHi);
    // A version 2 entry, which carries its rate as a double. The older rate field before it is 0,
    // so 48000 can only come from the double. The channel count is 2 in both of its places.
    const QByteArray v2 = QByteArray(6, '\0') + Be16(1) + Be16(2) + Be16(0) + Be32(0) + Be16(2) + Be16(16) + Be16(0) +
                          Be16(0) + Be32(0) + Be32(1) + Be64(rateBits) + Be32(2) + QByteArray(20, '\0');
    Tree t(FullBox("stsd", 0, Be32(1) + Box("twos", v2)));
    const Mp4Box* entry = MP4_FindBox(t.root, "/stsd/twos");
    QVERIFY(entry && entry->Data<Mp4SampleSoun>());
    QCOMPARE(int(entry->Data<Mp4SampleSoun>()->sampleRateHi), rateHi);
    QCOMPARE(int(entry->Data<Mp4SampleSoun>()->channelCount), 2);
}

void TestMp4::ChaptersSorted()
{
    // A chapter is a 64-bit start, a length byte and the name. The starts are out of order and 10
    // occurs twice.
    QByteArray content = Be32(0) + QByteArray(1, '\4');
    const int starts[] = {30, 10, 20, 10};
    const char* names[] = {"c", "a", "b", "a2"};
    for (int i = 0; i < 4; ++i)
        content += Be64(uint64_t(starts[i])) + QByteArray(1, char(qstrlen(names[i]))) + QByteArray(names[i]);
    Tree t(FullBox("chpl", 1, content));
    const auto* c = t.root->first->Data<Mp4Chpl>();
    QVERIFY(c);
    QStringList order;
    for (const auto& ch : c->chapters)
        order << QString::fromLatin1(ch.name) + QLatin1Char('@') + QString::number(ch.start);
    // Chapters with the same start keep their file order, a before a2, so the sort has to be a
    // stable one.
    QCOMPARE(order, QStringList({"a@10", "a2@10", "b@20", "c@30"}));
}

void TestMp4::CompressedMovie()
{
    // A compressed movie header. The cmvd announces 100 bytes once unpacked, but its 20 bytes of
    // 'z' are no zlib stream, so no movie can come out of it.
    const QByteArray cmov = Box("cmov", Box("dcom", QByteArray("zlib")) + Box("cmvd", Be32(100) + QByteArray(20, 'z')));
    Tree inside(Box("moov", cmov + Mvhd(1000, 0)));
    Mp4Box* moov = MP4_FindBox(inside.root, "/moov");
    QVERIFY(moov);
    QVERIFY(!moov->first); // the movie loses everything from the compressed header on
    // Outside a moov the cmov box itself is kept, yet without children, so a search finds it but
    // can go no deeper.
    Tree alone(Box("udta", cmov));
    Mp4Box* kept = MP4_FindBox(alone.root, "/udta/cmov");
    QVERIFY(kept && !kept->first);
}

void TestMp4::ChunkAndSampleIndex()
{
    IndexFixture f;
    // Four chunks of five samples: the first sample of each chunk is numbered across the whole
    // track, not within the chunk.
    f.Chunks(4, 5);
    f.Times(20, 100);
    QVERIFY(f.Build());
    QCOMPARE(int(f.track.chunks.size()), 4);
    QList<int> firsts;
    for (const Mp4Chunk& c : f.track.chunks)
        firsts << int(c.firstSample);
    QCOMPARE(firsts, QList<int>({0, 5, 10, 15}));
    // One stts entry of 90 samples shared by three chunks of 30.
    IndexFixture g;
    g.Chunks(3, 30);
    g.Times(90, 40);
    QVERIFY(g.Build());
    for (int i = 0; i < 3; ++i) {
        const Mp4Chunk& c = g.track.chunks[size_t(i)];
        QCOMPARE(c.dtsCount, std::vector<uint32_t>({30}));
        // Each chunk carries its own share of the stts entry. Chunk 1 holds samples 30 to 59, so
        // its times run from 1200 to 2360 ticks.
        QCOMPARE(c.firstDts, uint64_t(i * 30 * 40));
        QCOMPARE(c.lastDts, uint64_t((i * 30 + 29) * 40));
    }
    // The position is the pair of chunk and sample, and both must be set to match. Sample 33 is
    // the fourth of chunk 1: its time is 33 x 40 = 1320 ms, and its place is 1100 plus three
    // samples of 10 bytes.
    g.track.chunk = 1;
    g.track.sample = 33;
    QCOMPARE(MP4_TrackDts(g.track), int64_t(33 * 40 * 1000));
    QCOMPARE(MP4_TrackSamplePos(g.track), uint64_t(1100 + 3 * 10));
    // An stsc naming a chunk beyond the offsets is refused.
    IndexFixture bad;
    bad.Chunks(2, 5);
    // Chunks adds the stsc last, so the last child is the one to spoil. With two offsets, a first
    // chunk of 3 points past the end.
    bad.stbl->last->Data<Mp4Stsc>()->firstChunk = Col<uint32_t>({3});
    QCOMPARE(TrackCreateChunksIndex(&bad.track), int(MediaStatus::DEMUX_BAD_INDEX));
    // Without any offset table the error is a different one, so a missing index can be told from a
    // wrong one.
    IndexFixture none;
    QCOMPARE(TrackCreateChunksIndex(&none.track), int(MediaStatus::DEMUX_MISSING_INDEX));
}

void TestMp4::CompositionOffsets()
{
    IndexFixture f;
    f.Chunks(1, 3);
    f.Times(3, 1);
    auto* ctts = new Mp4Ctts;
    ctts->entryCount = 3;
    ctts->sampleCount = Col<uint32_t>({1, 1, 1});
    // Ticks to add to the decoding times 0, 1 and 2, which gives the display times 2, 1 and 3. The
    // function returns the offset alone, in microseconds: 2 ticks are 2000.
    ctts->sampleOffset = Col<int32_t>({2, 0, 1});
    Add(f.stbl, "ctts", ctts);
    QVERIFY(f.Build());
    QList<int64_t> offsets;
    for (uint32_t s = 0; s < 3; ++s) {
        f.track.sample = s;
        offsets << MP4_TrackPtsOffset(f.track);
    }
    QCOMPARE(offsets, QList<int64_t>({2000, 0, 1000}));
    IndexFixture plain;
    plain.Chunks(1, 3);
    plain.Times(3, 1);
    QVERIFY(plain.Build());
    // A track without a ctts answers -1, which keeps "no offsets known" apart from a real offset
    // of 0, as sample 1 above has.
    QCOMPARE(MP4_TrackPtsOffset(plain.track), int64_t(-1));
}

void TestMp4::ConstantSizeAudioSteps()
{
    IndexFixture f;
    // Two chunks of 3000 samples of 2 bytes. The category must be set to audio before stepping,
    // since the steps of 1024 samples are those of sound with a constant sample size.
    f.Chunks(2, 3000);
    f.Times(6000, 1, 2);
    f.track.format.Init(AUDIO_ES);
    QVERIFY(f.Build());
    QList<uint32_t> bytes, samples;
    for (int i = 0; i < 4; ++i) {
        // The size belongs to the step about to be read, so it is taken before the track moves on.
        bytes << MP4_TrackSampleBytes(f.track);
        samples << f.track.sample;
        QCOMPARE(MP4_TrackNextSample(&f.track), int(MediaStatus::DEMUX_OK));
    }
    // 1024 samples at a time, never past the chunk's end.
    QCOMPARE(samples, QList<uint32_t>({0, 1024, 2048, 3000}));
    // After 2048 samples only 952 are left in the chunk, hence 1904 bytes. The next step starts at
    // sample 3000 in chunk 1 and is a full one again.
    QCOMPARE(bytes, QList<uint32_t>({2048, 2048, 1904, 2048}));
    QCOMPARE(f.track.chunk, 1u);
    QCOMPARE(f.track.sample, 4024u);
    QCOMPARE(MP4_TrackSamplePos(f.track), uint64_t(1100 + 1024 * 2));
}

void TestMp4::EditLists()
{
    IndexFixture f;
    f.Chunks(1, 10);
    f.Times(10, 100);
    QVERIFY(f.Build());
    auto* elst = new Mp4Elst;
    elst->entryCount = 2;
    // The first edit is empty (media time -1) and lasts 1000 movie ticks, one second; the second
    // plays the media from its start for another second.
    elst->segmentDuration = Col<uint64_t>({1000, 1000});
    elst->mediaTime = Col<int64_t>({-1, 0});
    elst->rateInteger = Col<uint16_t>({1, 1});
    elst->rateFraction = Col<uint16_t>({0, 0});
    f.track.elst = Add(f.root, "elst", elst);
    // Selecting the edit for time 0 passes over the empty one, so the edit in use starts at 1000.
    MP4_TrackSetELST(&f.track, 0);
    QCOMPARE(f.track.editStart, int64_t(1000));
    f.track.sample = 3;
    // Every decoding time is delayed by the empty edit.
    QCOMPARE(MP4_TrackDts(f.track), int64_t(1300000));
    // Start values no correct answer would have, so that the zeros checked below must have been
    // written by the call.
    uint32_t chunk = 9, sample = 9;
    // Half a second lies inside the empty edit, where there is no media yet. The search answers
    // with the first sample of the edit that follows.
    QCOMPARE(TrackTimeToSampleChunk(&f.track, 500000, &chunk, &sample), int(MediaStatus::DEMUX_OK));
    QCOMPARE(chunk, 0u);
    QCOMPARE(sample, 0u);
    // 1450 ms less the 1000 ms of the empty edit is 450 ms of media, which falls in sample 4 (400
    // to 499 ms). The edits together end at 2 s, so 5 s is beyond the end.
    QCOMPARE(TrackTimeToSampleChunk(&f.track, 1450000, &chunk, &sample), int(MediaStatus::DEMUX_OK));
    QCOMPARE(sample, 4u);
    QCOMPARE(TrackTimeToSampleChunk(&f.track, 5000000, &chunk, &sample), int(MediaStatus::DEMUX_BEYOND_END));
}

void TestMp4::SeekSnapsToSyncSample()
{
    IndexFixture f;
    f.Chunks(6, 10);
    f.Times(60, 100);
    auto* stss = new Mp4Stss;
    stss->entryCount = 2;
    // Samples 0 and 30 can be decoded by themselves. The numbers count from 0 here, as the parser
    // would store them.
    stss->sampleNumber = Col<uint32_t>({0, 30});
    Add(f.stbl, "stss", stss);
    QVERIFY(f.Build());
    uint32_t chunk = 0, sample = 0;
    // 2.5 s is sample 25, and the sync sample at or before it is 0. Below, 4.55 s is sample 45 and
    // goes back to 30, which opens chunk 3. The chunk is that of the sync sample, not of the time
    // asked for.
    QCOMPARE(TrackTimeToSampleChunk(&f.track, 2500000, &chunk, &sample), int(MediaStatus::DEMUX_OK));
    QCOMPARE(sample, 0u);
    QCOMPARE(chunk, 0u);
    QCOMPARE(TrackTimeToSampleChunk(&f.track, 4550000, &chunk, &sample), int(MediaStatus::DEMUX_OK));
    QCOMPARE(sample, 30u);
    QCOMPARE(chunk, 3u);
    // Without sync samples the exact sample of the time is taken.
    IndexFixture g;
    g.Chunks(1, 60);
    g.Times(60, 100);
    QVERIFY(g.Build());
    QCOMPARE(TrackTimeToSampleChunk(&g.track, 2550000, &chunk, &sample), int(MediaStatus::DEMUX_OK));
    QCOMPARE(sample, 25u);
    // A chunk change that keeps the sample description keeps the stream.
    ES* kept = reinterpret_cast<ES*>(0x1);
    g.track.es = kept;
    QCOMPARE(TrackGotoChunkSample(&g.track, 0, 10), int(MediaStatus::DEMUX_OK));
    QCOMPARE(g.track.es, kept);
    g.track.es = nullptr;
}

void TestMp4::FrameRate_data()
{
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<qulonglong>("d");
    QTest::addColumn<uint>("num");
    QTest::addColumn<uint>("den");
    QTest::addColumn<bool>("exact");
    // Both numbers share the factor 87: 30000 x 87 = 2610000 and 1001 x 87 = 87087. The result is
    // exact.
    QTest::newRow("30000/1001") << 2610000ull << 87087ull << 30000u << 1001u << true;
    // A denominator of 0 gives 0/1 and counts as exact, so a later division by the result does not
    // fail.
    QTest::newRow("no denominator") << 5ull << 0ull << 0u << 1u << true;
    // Dividing by the common factor 5 leaves 62831853/20000000, still above the bound of 300000.
    // The answer is a near fraction within the bound, and false reports that it is not exact.
    QTest::newRow("pi beyond the bound") << 314159265ull << 100000000ull << 102928u << 32763u << false;
}

void TestMp4::FrameRate()
{
    QFETCH(qulonglong, n);
    QFETCH(qulonglong, d);
    QFETCH(uint, num);
    QFETCH(uint, den);
    QFETCH(bool, exact);
    uint32_t a = 0, b = 0;
    // The bound hangs on the row's name: renaming that row without changing this line would run it
    // with 65535.
    const uint64_t bound = QByteArray(QTest::currentDataTag()) == "pi beyond the bound" ? 300000 : 65535;
    QCOMPARE(ReduceFraction(&a, &b, n, d, bound), exact);
    QCOMPARE(a, num);
    QCOMPARE(b, den);
    // A video track of 30 samples 3003 ticks apart at 90000 ticks per second.
    IndexFixture f;
    f.track.timescale = 90000;
    f.Chunks(3, 10);
    f.Times(30, 3003);
    QVERIFY(f.Build());
    EsFormat fmt;
    // One picture takes 3003 of 90000 ticks; divided by 3, that is 30000/1001, about 29.97 per
    // second. This part does not use the row's data and runs the same for each row.
    TrackFrameRate(f.track, &fmt, 1, 1);
    QCOMPARE(fmt.video.frameRate, 30000);
    QCOMPARE(fmt.video.frameRateBase, 1001);
}

namespace {
// One chunk with one sample plus an stsd to hang sample entries on, which is as much as creating a
// stream format needs. The base class has already made root and stbl, and its destructor frees the
// stsd along with the rest.
struct FormatFixture : IndexFixture
{
    explicit FormatFixture(int category)
    {
        Chunks(1, 1);
        Times(1, 1);
        Build();
        track.format.Init(category);
        stsd = Add(stbl, "stsd", new Mp4EntryCount);
        track.stsd = stsd;
    }
    Mp4Box* stsd;
};

// Adds a sound entry as the parser would have left it. The rate goes into 16 bits, so it must not
// exceed 65535. The returned box belongs to the tree and is used to hang children such as esds on.
Mp4Box* SoundEntry(Mp4Box* stsd, const char* type, int channels, int bits, int rate, int version = 0)
{
    auto* s = new Mp4SampleSoun;
    s->channelCount = uint16_t(channels);
    s->sampleSize = uint16_t(bits);
    s->sampleRateHi = uint16_t(rate);
    s->version = uint16_t(version);
    return Add(stsd, type, s);
}

Mp4Box* VideoEntry(Mp4Box* stsd, const char* type, int width, int height)
{
    auto* v = new Mp4SampleVide;
    v->width = int16_t(width);
    v->height = int16_t(height);
    v->depth = 24;
    return Add(stsd, type, v);
}

// A descriptor record with its decoder config marked as present. A plain new Mp4Esds is the
// opposite case, an esds box that says nothing about the codec.
Mp4Esds* EsdsOf(int objectType, const QByteArray& config)
{
    auto* e = new Mp4Esds;
    e->hasDecoderConfig = true;
    e->objectTypeIndication = uint8_t(objectType);
    e->decoderSpecificInfo = config;
    return e;
}
} // namespace

void TestMp4::Formats_data()
{
    // The entry column picks the branch in Formats: the box type, and after a slash the object
    // type in hex or "none". The codec column is the expected four characters, spaces included; an
    // empty one means that no format must come out.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("codec");
    QTest::newRow("avc1 with avcC") << "avc1"
                                    << "avc1";
    QTest::newRow("hvc1 with hvcC") << "hvc1"
                                    << "hevc";
    QTest::newRow("hev1 without hvcC") << "hev1"
                                       << "hev1";
    QTest::newRow("mp4a 0x40") << "mp4a/40"
                               << "mp4a";
    QTest::newRow("mp4a 0x6B") << "mp4a/6B"
                               << "mpga";
    QTest::newRow("mp4v 0x21 unknown") << "mp4v/21"
                                       << "mp4v";
    QTest::newRow("mp4a without config") << "mp4a/none"
                                         << "mp4a";
    QTest::newRow("sowt") << "sowt"
                          << "sowt";
    QTest::newRow("ima4") << "ima4"
                          << "ima4";
    QTest::newRow("raw at 8000 Hz") << "raw "
                                    << "twos";
    QTest::newRow("drms as mp4a") << "drms"
                                  << "mp4a";
    QTest::newRow("ac-3 with dac3") << "ac-3"
                                    << "a52 ";
    QTest::newRow("wider display") << "wide"
                                   << "mp4v";
    QTest::newRow("description index 0") << "sdi0"
                                         << "";
}

void TestMp4::Formats()
{
    QFETCH(QString, entry);
    QFETCH(QString, codec);
    // The category has to be known before the fixture is made. A new video row whose name has none
    // of these beginnings would be set up as sound.
    const bool video = entry.startsWith(QLatin1String("avc")) || entry.startsWith(QLatin1String("hv")) ||
                       entry.startsWith(QLatin1String("he")) || entry.startsWith(QLatin1String("mp4v")) ||
                       entry == QLatin1String("wide");
    FormatFixture f(video ? VIDEO_ES : AUDIO_ES);
    f.track.timescale = 44100;
    // Starts at 1 so that the sowt row can show the correction to 4, which is 2 channels of 2
    // bytes. Branches for compressed sound set it to 0, meaning that the sizes differ from sample
    // to sample.
    f.track.sampleSize = 1;
    Mp4Box* e = nullptr;
    if (entry == QLatin1String("avc1")) {
        e = VideoEntry(f.stsd, "avc1", 64, 48);
        auto* avcC = new Mp4AvcC;
        avcC->payload = QByteArray("\x01\x4D\x40\x1E\xFF\xE1\x00\x01\x67\x01\x00\x01\x68", 13);
        Add(e, "avcC", avcC);
    } else if (entry == QLatin1String("hvc1") || entry == QLatin1String("hev1")) {
        e = VideoEntry(f.stsd, entry.toLatin1().constData(), 64, 48);
        if (entry == QLatin1String("hvc1")) {
            auto* hvcC = new Mp4Binary;
            hvcC->payload = QByteArray("\x01\x02", 2);
            Add(e, "hvcC", hvcC);
        }
    } else if (entry.startsWith(QLatin1String("mp4a")) || entry.startsWith(QLatin1String("mp4v"))) {
        // What follows the slash, so "mp4a/6B" gives "6B" and, read as hex, 107. Adding another
        // object type needs only a new row.
        const QString oti = entry.mid(5);
        e = video ? VideoEntry(f.stsd, "mp4v", 64, 48) : SoundEntry(f.stsd, "mp4a", 2, 16, 44100);
        f.track.sampleSize = 0;
        if (oti != QLatin1String("none"))
            Add(e, "esds", EsdsOf(oti.toInt(nullptr, 16), QByteArray("\x12\x10", 2)));
        else
            Add(e, "esds", new Mp4Esds);
    } else if (entry == QLatin1String("sowt")) {
        e = SoundEntry(f.stsd, "sowt", 2, 16, 44100);
    } else if (entry == QLatin1String("ima4")) {
        e = SoundEntry(f.stsd, "ima4", 2, 16, 44100);
    } else if (entry == QLatin1String("raw ")) {
        e = SoundEntry(f.stsd, "raw ", 1, 16, 8000);
    } else if (entry == QLatin1String("drms")) {
        e = SoundEntry(f.stsd, "drms", 2, 16, 44100);
        f.track.sampleSize = 0;
        auto* frma = new Mp4Frma;
        frma->format = Mp4Type("mp4a");
        // The protected entry names its real format in sinf/frma. The inner call returns the new
        // sinf, which becomes the father of the frma.
        Add(Add(e, "sinf"), "frma", frma);
        Add(e, "esds", EsdsOf(0x40, QByteArray("\x12\x10", 2)));
    } else if (entry == QLatin1String("ac-3")) {
        e = SoundEntry(f.stsd, "ac-3", 2, 16, 48000);
        f.track.sampleSize = 0;
        auto* dac3 = new Mp4Dac3;
        // Code 10 is 192 kbit/s in the AC-3 rate table, which is the bitrate expected below.
        dac3->bitrateCode = 10;
        Add(e, "dac3", dac3);
    } else if (entry == QLatin1String("wide")) {
        e = VideoEntry(f.stsd, "mp4v", 1280, 1080);
        // The picture is stored 1280 wide but is to be shown 1440 wide, so its pixels are not
        // square.
        f.track.displayWidth = 1440;
        f.track.displayHeight = 1080;
    } else {
        e = VideoEntry(f.stsd, "avc1", 64, 48);
        // Sample descriptions count from 1, so 0 names none. The chunk exists because the fixture
        // has already built the index.
        f.track.chunks[0].sampleDescriptionIndex = 0;
    }
    Q_UNUSED(e);
    const int rc = TrackCreateES(&f.track, 0, nullptr);
    if (codec.isEmpty()) {
        QCOMPARE(rc, int(MediaStatus::DEMUX_MISSING_INDEX));
        return;
    }
    QCOMPARE(rc, int(MediaStatus::DEMUX_OK));
    const QByteArray c = codec.toLatin1();
    // The codec is compared as the four bytes lie in memory, the same way the box types are
    // stored.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&f.track.format.codec), 4), c);
    const EsFormat& fmt = f.track.format;
    if (entry == QLatin1String("avc1"))
        QCOMPARE(fmt.extra.size(), 13);
    if (entry == QLatin1String("hvc1"))
        QCOMPARE(fmt.extra, QByteArray("\x01\x02", 2));
    if (entry == QLatin1String("mp4a/40"))
        QCOMPARE(fmt.extra, QByteArray("\x12\x10", 2));
    if (entry == QLatin1String("mp4a/none"))
        QVERIFY(fmt.extra.isEmpty());
    // The fixture said 1 byte per sample; stereo with 16 bits makes it 4.
    if (entry == QLatin1String("sowt"))
        QCOMPARE(f.track.sampleSize, 4u);
    // The entry was made with version 0 and no packet sizes. Creating the stream writes the known
    // layout into the record itself: 64 samples in a packet, and 34 bytes per channel, so 68 for
    // two.
    if (entry == QLatin1String("ima4")) {
        const auto* s = f.stsd->first->Data<Mp4SampleSoun>();
        QCOMPARE(int(s->version), 1);
        QCOMPARE(s->samplesPerPacket, 64u);
        QCOMPARE(s->bytesPerFrame, 68u);
    }
    // The track had 44100 ticks per second, and the entry's own rate of 8000 replaces it.
    if (entry == QLatin1String("raw "))
        QCOMPARE(f.track.timescale, uint64_t(8000));
    if (entry == QLatin1String("ac-3")) {
        QCOMPARE(fmt.bitrate, 192000);
        QCOMPARE(fmt.audio.channels, 0);
    }
    // Pixels are 1440/1280 = 9/8 as wide as they are high, kept here as an unreduced fraction. The
    // shown shape is 4:3, and 576000 is 4/3 x 432000.
    if (entry == QLatin1String("wide")) {
        QCOMPARE(fmt.video.aspect, 576000);
        QCOMPARE(fmt.video.sarNum, 1440 * 1080);
        QCOMPARE(fmt.video.sarDen, 1080 * 1280);
    }
}

void TestMp4::DeclinesOtherFiles()
{
    // Made before the first stream, as the checks below look for lines written while opening. The
    // text adds up over the three files, so the check that nothing was logged must come first.
    UlvoTestLog log(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG);
    BytesStream riff(QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("AVI ") + QByteArray(100, '\0'));
    QCOMPARE(riff.Open(), int(MediaStatus::DEMUX_NO_MODULE));
    QVERIFY(!log.Text().contains(QLatin1String("DemuxMp4")));
    // The demuxer only peeked at the start: the stream still stands at 0, where the next candidate
    // expects to begin.
    QCOMPARE(riff.stream->GetPos(), int64_t(0));
    // This file does look like an MP4, so it is declined with a reason in the log, unlike the RIFF
    // file.
    BytesStream noMovie(Box("ftyp", QByteArray("mp42") + Be32(0)) + Box("mdat", QByteArray(10, 'x')));
    QCOMPARE(noMovie.Open(), int(MediaStatus::DEMUX_NO_MODULE));
    QVERIFY(log.Text().contains(QLatin1String("MP4 plugin discarded (no moov box)")));
    QVERIFY(log.Text().contains(QLatin1String("unrecognized major brand (mp42).")));
    BytesStream noTrack(Box("moov", Mvhd(1000, 5000)));
    QCOMPARE(noTrack.Open(), int(MediaStatus::DEMUX_NO_MODULE));
    QVERIFY(log.Text().contains(QLatin1String("cannot find any /moov/trak")));
}

void TestMp4::ClipsOpen_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QByteArray>("video");
    QTest::addColumn<QByteArray>("audio");
    QTest::newRow("moov first") << "moov_first.mp4" << QByteArray("avc1") << QByteArray("mp4a");
    QTest::newRow("moov last") << "moov_last.mp4" << QByteArray("avc1") << QByteArray("mp4a");
    QTest::newRow("hevc") << "hevc.mp4" << QByteArray("hevc") << QByteArray();
    QTest::newRow("mpeg-4 and mu-law") << "mpeg4_ulaw.mov" << QByteArray("mp4v") << QByteArray("ulaw");
}

void TestMp4::ClipsOpen()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFETCH(QString, clip);
    QFETCH(QByteArray, video);
    QFETCH(QByteArray, audio);
    QFile f(m_Dir.path() + QLatin1Char('/') + clip);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The clip is copied into a file called clip.mp4 whatever its own name was, so the .mov clip
    // is not recognised by its ending here.
    BytesStream s(f.readAll());
    QCOMPARE(s.Open(), int(MediaStatus::DEMUX_OK));
    auto& tracks = s.demux->GetTracks();
    // The hevc clip was made without sound, so it has one track; the empty audio column says so.
    QCOMPARE(int(tracks.size()), audio.isEmpty() ? 1 : 2);
    for (const Mp4Track& t : tracks) {
        QVERIFY(t.flags & Mp4Track::USABLE);
        QVERIFY(t.es);
        const QByteArray want = t.format.category == VIDEO_ES ? video : audio;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&t.format.codec), 4), want);
        if (t.format.category == VIDEO_ES) {
            QCOMPARE(t.format.video.width, 64);
            QCOMPARE(t.format.video.frameRate * 1.0 / t.format.video.frameRateBase, 25.0);
        }
    }
    // The clip lasts one second, and the tolerance of 40 ms is one picture at 25 per second.
    QVERIFY(qAbs(s.demux->GetLength() - 1000) <= 40);
}

void TestMp4::EveryPictureInDecodingOrder()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFile f(Clip("moov_last.mp4"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    BytesStream s(f.readAll());
    QCOMPARE(s.Open(), int(MediaStatus::DEMUX_OK));
    StopDecoders(s.demux.get());
    auto& tracks = s.demux->GetTracks();
    QList<int64_t> dts, pts;
    int markers = 0;
    int audioBlocks = 0;
    // The clip ends after about 10 steps; the limit of 40 only keeps a demuxer that never reports
    // the end from looping on.
    for (int steps = 0; steps < 40 && s.demux->Demux() == MediaStatus::DEMUX_OK; ++steps) {
        // One step covers 100 ms of movie time.
        QCOMPARE(s.demux->GetTimeMs(), int64_t((steps + 1) * 100));
        for (const Mp4Track& t : tracks) {
            while (t.es->GetQueue()->GetCount() > 0) {
                // The caller owns each block it takes and deletes it below. Asking for the count
                // first means Get is called only when there is one to fetch.
                Block* b = t.es->GetQueue()->Get();
                if (b->m_Flags & Block::FLAG_END_OF_STREAM) {
                    ++markers;
                } else if (t.format.category == VIDEO_ES) {
                    dts << b->m_Dts;
                    pts << b->m_Pts;
                } else {
                    ++audioBlocks;
                }
                delete b;
            }
        }
    }
    QString seen;
    for (int i = 0; i < dts.size(); ++i)
        seen += QStringLiteral("%1/%2 ").arg(dts[i]).arg(pts[i]);
    QVERIFY2(dts.size() == 25, qPrintable(seen + QString::number(s.demux->GetLength())));
    QVERIFY(audioBlocks > 0);
    // The end of the pictures is marked once, for the decoder to hand out what it holds.
    QCOMPARE(markers, 1);
    // Presentation times: every picture its own, 40 ms apart in display order.
    QList<int64_t> shown = pts;
    std::sort(shown.begin(), shown.end());
    // The sorted times are measured from the first one, so a constant start offset does not
    // matter. The 1000 microseconds allow for rounding to ticks. A picture time given twice, or
    // left out, would be 40000 off.
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(qAbs(shown[i] - shown[0] - i * 40000) <= 1000, qPrintable(QString::number(shown[i])));
    QVERIFY(pts != shown); // B-pictures: decoding order differs from display order
}

void TestMp4::SeekRequest()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFile f(Clip("long.mp4"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    BytesStream s(f.readAll());
    QCOMPARE(s.Open(), int(MediaStatus::DEMUX_OK));
    StopDecoders(s.demux.get());
    QCOMPARE(s.demux->Demux(), int(MediaStatus::DEMUX_OK));
    // Empties the queues of the blocks from the first step, so that the first block found later
    // must come from the new position.
    for (Mp4Track& t : s.demux->GetTracks())
        t.es->GetQueue()->Flush();
    const int session = s.registry.GetClock()->GetSession();
    QCOMPARE(s.demux->SetCurTimeMS(5000), int(MediaStatus::DEMUX_OK));
    // The refused request must not disturb the accepted one: the Demux below still carries out the
    // seek to 5 s.
    QCOMPARE(s.demux->SetCurTimeMS(20000), int(MediaStatus::DEMUX_BEYOND_END));
    QCOMPARE(s.demux->Demux(), int(MediaStatus::DEMUX_OK));
    // The seek is carried out by Demux, not by the request, and starts a new clock session. Blocks
    // carry the session number, which tells those of the old position from the new ones.
    QVERIFY(s.registry.GetClock()->GetSession() > session);
    const Mp4Track* video = nullptr;
    for (const Mp4Track& t : s.demux->GetTracks()) {
        if (t.format.category == VIDEO_ES)
            video = &t;
    }
    QVERIFY(video);
    // Key pictures every 12: the seek lands on the one at or before 5 s (picture 120).
    Block* first = video->es->GetQueue()->Get();
    QVERIFY(first);
    QCOMPARE(first->m_Session, s.registry.GetClock()->GetSession());
    // 5 s is picture 125, and the last multiple of 12 before it is 120, at 4.8 s. The range leaves
    // room for a start offset, but picture 108 at 4.32 s would fail.
    QVERIFY2(first->m_Dts >= 4700000 && first->m_Dts <= 5000001, qPrintable(QString::number(first->m_Dts)));
    delete first;
    // The reported time is the one asked for, not that of the key picture from which decoding
    // starts.
    QCOMPARE(s.demux->GetTimeMs(), int64_t(5000));
}

void TestMp4::PlaysEveryPictureInOrder_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("http");
    QTest::newRow("moov first, file") << "moov_first.mp4" << false;
    QTest::newRow("moov last, file") << "moov_last.mp4" << false;
    QTest::newRow("moov last, http") << "moov_last.mp4" << true;
    QTest::newRow("hevc, file") << "hevc.mp4" << false;
    QTest::newRow("mpeg-4, http") << "mpeg4_ulaw.mov" << true;
}

void TestMp4::PlaysEveryPictureInOrder()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFETCH(QString, clip);
    QFETCH(bool, http);
    const QString url = http ? QString(m_Server.BaseUrl() + QStringLiteral("/media/recording?file=") + clip)
                             : QString(m_Dir.path() + QLatin1Char('/') + clip);
    // Declared before the agent and so destroyed after it: the agent's output may draw into the
    // sink until the agent is gone. The other playing tests keep the same order.
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(url, 1);
    QCOMPARE(agent.Play(0, 0), 0);
    // The play has to end by itself; nothing here calls Stop. Only then is the list of pictures
    // complete and can be counted.
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 20000);
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    QCOMPARE(shown.size(), 25);
    for (int i = 1; i < shown.size(); ++i) {
        // Strictly brighter than the one before: a picture shown twice or out of order fails here
        // even if its time looks right.
        QVERIFY2(Luma(shown[i].left) > Luma(shown[i - 1].left), qPrintable(QStringLiteral("picture %1").arg(i)));
        QVERIFY(shown[i].time > shown[i - 1].time);
    }
    QCOMPARE(shown.first().size, QSize(64, 48));
}

void TestMp4::RecordingOverHttpSeeksBothWays()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    m_Server.Reset();
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + QStringLiteral("/media/recording?file=long.mp4"), 1);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    QCOMPARE(agent.GetLength(), int64_t(10000));
    QCOMPARE(agent.SetCurTimeMS(8000), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sink.ShownPictures().isEmpty() && sink.ShownPictures().last().time >= 7500, 15000);
    QCOMPARE(agent.SetCurTimeMS(2000), 0);
    // The upper bound of 4 s shuts out pictures left over from the position at 8 s, which would
    // otherwise satisfy a plain "at least 1500".
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownPictures().last().time < 4000 && sink.ShownPictures().last().time >= 1500,
                             15000);
    agent.Stop();
    // The file was fetched in pieces: range requests.
    bool ranged = false;
    for (const QJsonValue& r : m_Server.Requests(QString(), QString(), QStringLiteral("/media/recording"))) {
        const QJsonObject headers = r.toObject().value(QStringLiteral("headers")).toObject();
        // Header names may come in any letter case, so they are compared one by one. A range of
        // "bytes=0-" asks for the whole file and does not prove that pieces were fetched.
        for (auto it = headers.begin(); it != headers.end(); ++it) {
            if (it.key().compare(QLatin1String("Range"), Qt::CaseInsensitive) == 0 &&
                it.value().toString() != QLatin1String("bytes=0-"))
                ranged = true;
        }
    }
    QVERIFY(ranged);
}

void TestMp4::SeekShowsNothingBeforeItsTarget()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + QStringLiteral("/media/recording?file=long.mp4"), 1);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    // The pictures shown up to here are left out of the check. Some from the old position may
    // still be added afterwards, which is why times below 4 s are allowed in the loop.
    const int before = sink.ShownPictures().size();
    // The key picture before 8.6 s lies at 8.16 s: the decoder starts there and must not
    // show the pictures it decodes on the way (200 ms early counts as the target, and with
    // B-pictures a picture may come out with a later block, so 8.3 s is the bound).
    QCOMPARE(agent.SetCurTimeMS(8600), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownPictures().last().time >= 8300, 15000);
    agent.Stop();
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    bool reached = false;
    for (int i = before; i < shown.size(); ++i) {
        const int64_t t = shown[i].time;
        if (!reached && t >= 8300) {
            reached = true;
            QVERIFY2(t <= 8650, qPrintable(QString::number(t))); // the target's own picture, not later
        }
        // Pictures of the old position may still come out; none between the two.
        QVERIFY2(t < 4000 || t >= 8300, qPrintable(QString::number(t)));
        QVERIFY(!shown[i].size.isEmpty());
    }
    // Without this the loop could pass with only old pictures in the list.
    QVERIFY(reached);
}

void TestMp4::SeekOnABrokenRangeShowsTheTargetOrFails_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::newRow("200 with the whole file") << "ignore_range";
    QTest::newRow("206 for another range") << "wrong_range";
}

// The server does not answer the ranges asked for. The file's bytes are never taken from
// the wrong place: the player shows the seek's target (read from the whole file up to it)
// or stops with an error; it shows nothing between the old position and the target and
// does not play on from elsewhere.
void TestMp4::SeekOnABrokenRangeShowsTheTargetOrFails()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFETCH(QString, caseName);
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + QStringLiteral("/media/hostile?file=long.mp4&case=") + caseName, 1);
    QCOMPARE(agent.Play(0, 0), 0);
    // Both parts are needed: a stopped agent alone could also mean a normal end or a Stop.
    auto failed = [&] { return agent.GetStatus() == MAGENT_STOPPED && agent.GetEndReason() == MAGENT_END_ERROR; };
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5 || failed(), 20000);
    // An error before the seek is an allowed outcome for these servers, so the test ends as
    // passed.
    if (failed())
        return;
    const int before = sink.ShownPictures().size();
    QCOMPARE(agent.SetCurTimeMS(8000), 0);
    // The error is asked first, so the wait also ends when no picture of the target will come.
    QTRY_VERIFY_WITH_TIMEOUT(failed() || sink.ShownPictures().last().time >= 7500, 20000);
    agent.Stop();
    // The pictures are read only after the stop has been reported, so that none is added while
    // they are checked.
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    for (int i = before; i < shown.size(); ++i)
        QVERIFY2(shown[i].time < 4000 || shown[i].time >= 7500, qPrintable(QString::number(shown[i].time)));
}

void TestMp4::SeekOnALyingRangeEndsWithAnError_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("reason");
    // The control row: the same address, clip and seek with a truthful server must end quietly. It
    // shows that the errors in the other rows come from the false bodies.
    QTest::newRow("correct body plays to its end") << "plain" << int(MAGENT_END_OF_STREAM);
    QTest::newRow("body from byte 0") << "range_from_0" << int(MAGENT_END_ERROR);
    QTest::newRow("body 4 KiB late") << "range_late" << int(MAGENT_END_ERROR);
    QTest::newRow("file's first bytes under the range's length") << "range_head" << int(MAGENT_END_ERROR);
}

// The server's 206 after a seek names the asked range, but its body is not that range: the
// file from its start, or bytes from 4 KiB further on, or the file's first bytes as many as
// the range holds (nothing in the answer tells them from the range). Read as the range, they
// go to the decoder as the samples of the target. The play ends with an error the player
// shows, not with a quiet end as if the file had been played.
void TestMp4::SeekOnALyingRangeEndsWithAnError()
{
    if (!m_Clips)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clips");
    QFETCH(QString, caseName);
    QFETCH(int, reason);
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    const QString path = QStringLiteral("/media/hostile");
    // The earlier tests and rows have used the same path, so only requests from this number on
    // belong to this row.
    const int earlier = m_Server.Requests(QString(), QString(), path).size();
    // This clip has its moov in front, so the index comes from the start of the file. With moov
    // last, the index itself would have to be fetched from further on, and the false body could
    // spoil the opening instead of the seek.
    agent.SetMediaURL(m_Server.BaseUrl() + path + QStringLiteral("?file=long_moov_first.mp4&case=") + caseName, 1);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 20000);
    QCOMPARE(agent.SetCurTimeMS(8000), 0);
    // After the seek to 8 s about 2 s of the clip remain, so the truthful row also ends well
    // within the limit. The agent has to stop by itself in all rows.
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 30000);
    QCOMPARE(status.last().at(0).value<MAGENT_STS>(), MAGENT_STOPPED);
    QCOMPARE(agent.GetEndReason(), reason);
    // The seek asked for a range past the start, which the server answered.
    const QJsonArray requests = m_Server.Requests(QString(), QString(), path);
    // Makes sure that the seek really went through a range request. A play that read straight on
    // from the start would otherwise say nothing about false ranges. A request without the header
    // gives an empty text and does not count.
    bool ranged = false;
    for (int i = earlier; i < requests.size(); ++i) {
        const QString range = requests.at(i).toObject()["headers"].toObject()["Range"].toString();
        ranged = ranged || (range.startsWith(QStringLiteral("bytes=")) && range != QStringLiteral("bytes=0-"));
    }
    QVERIFY(ranged);
}

// The entry point for the group "Mp4" in the main program, which adds the returned value to its
// count of failures.
int RunMp4Tests(int argc, char** argv)
{
    TestMp4 test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMp4.moc"
