// AVI chunk tree and demuxer over files written by the test itself and by ffmpeg.
#include "UlvoTestRunner.h"
#include "MediaFixtures.h"
#include "RecordingPicSink.h"
#include "TestAudioBackend.h"
#include "UlvoTestLog.h"
#include "UlvoTestPaths.h"
#include "UlvoTestTools.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessBase.h"
#include "media/src/Block.h"
#include "media/src/DemuxAVI.h"
#include "media/src/DemuxThread.h"
#include "media/src/ES.h"
#include "media/src/FfmpegCodecMap.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/LibAVI.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"
#include "media/src/Stream.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

namespace {
// AVI numbers are stored low byte first: 0x04000000 becomes 00 00 00 04, whatever the byte order
// of the machine.
QByteArray Le32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

QByteArray Le16(uint16_t v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

// The size field counts the payload alone, neither the eight header bytes nor the zero that pads
// an odd payload. A one-byte text has size 1 but takes ten bytes in the file.
QByteArray Chunk(const char* id, const QByteArray& payload)
{
    QByteArray c = QByteArray(id, 4) + Le32(uint32_t(payload.size())) + payload;
    if (payload.size() & 1)
        c.append('\0');
    return c;
}

// The size includes the four bytes of the type, so an empty list has size 4. No padding is needed
// here, as the bodies are made of chunks that already have even length.
QByteArray List(const char* id, const char* type, const QByteArray& body)
{
    return QByteArray(id, 4) + Le32(uint32_t(body.size() + 4)) + QByteArray(type, 4) + body;
}

// 40000 microseconds a picture are 25 pictures a second. The sizes are fixed at 64 by 48, and the
// fields add up to 56 bytes whatever the arguments.
QByteArray Avih(uint32_t usPerFrame, uint32_t frames, uint32_t streams)
{
    QByteArray p = Le32(usPerFrame) + Le32(0) + Le32(0) + Le32(0x10) + Le32(frames) + Le32(0) + Le32(streams);
    p += Le32(0) + Le32(64) + Le32(48) + QByteArray(16, '\0');
    return Chunk("avih", p);
}

// Rate divided by scale gives units per second: 25 / 1 for the pictures, 8000 / 1 for the sound.
// The handler is copied by length, so four zero bytes are kept and not taken for an empty string.
QByteArray Strh(const char* type, const char* handler, uint32_t scale, uint32_t rate, uint32_t sampleSize)
{
    QByteArray p = QByteArray(type, 4) + QByteArray(handler, 4) + Le32(0) + Le32(0) + Le32(0);
    p += Le32(scale) + Le32(rate) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(sampleSize);
    return Chunk("strh", p);
}

// A bitmap header of 40 bytes, the size its own first field states: 20 bytes up to the compression
// tag and 20 zeros after it.
QByteArray VideoStrf(const char* compression)
{
    QByteArray p = Le32(40) + Le32(64) + Le32(48) + Le16(1) + Le16(24) + QByteArray(compression, 4);
    p += QByteArray(20, '\0');
    return Chunk("strf", p);
}

// The basic wave format is 16 bytes. A larger size adds the length of the extra data and the data
// itself, and the final cut allows a header that ends in the middle of it.
QByteArray AudioStrf(uint16_t tag, uint16_t align, uint16_t bits, const QByteArray& extra = QByteArray(), int size = 16)
{
    QByteArray p = Le16(tag) + Le16(1) + Le32(8000) + Le32(8000 * align) + Le16(align) + Le16(bits);
    if (size > 16)
        p += Le16(uint16_t(extra.size())) + extra;
    return Chunk("strf", p.left(size));
}

// Describes a small AVI file; a test sets the fields it cares about and then calls Build(). The
// defaults give 300 pictures at 25 a second, 12 seconds, with an idx1 index and no sound.
struct AviFile
{
    int frames = 300;
    bool idx1 = true;
    bool odml = false;   // an ix00 standard index in the stream list
    int odmlFrames = -1; // entries the OpenDML index holds (-1: all)
    bool avix = false;   // a second RIFF of type AVIX
    bool audio = false;
    uint16_t audioTag = 1;
    // Chooses what idx1 offsets count from: the start of the file if set, otherwise the "movi"
    // type field. Both kinds occur, and the demuxer has to find the same positions.
    bool absoluteIdx1 = false;
    const char* videoTag = "MJPG"; // the video's compression tag (four characters)

    QByteArray Build() const
    {
        // Movie data: frame i is "00dc" with 4 bytes; audio "01wb" with 8 bytes after it.
        QByteArray movi;
        QList<int> videoOffsets, audioOffsets; // from the "movi" type field
        for (int i = 0; i < frames; ++i) {
            // Offsets count from the type field, whose four bytes come before the first chunk.
            // Without sound the pictures sit at 4, 16, 28 and so on, as each takes 8 header bytes
            // and 4 of data.
            videoOffsets.append(4 + movi.size());
            // The payload is the picture's own number, so a test can tell which picture it
            // received.
            movi += Chunk("00dc", Le32(uint32_t(i)));
            if (audio) {
                audioOffsets.append(4 + movi.size());
                movi += Chunk("01wb", QByteArray(8, char(i)));
            }
        }
        QByteArray strl0 = Strh("vids", videoTag, 1, 25, 0) + VideoStrf(videoTag);
        const int streams = audio ? 2 : 1;
        // Header sizes are fixed, so the movie position is known before the index is written.
        QByteArray ix;
        // Builds an OpenDML standard index: two 32-bit words an entry, and a 64-bit base that the
        // entries are relative to. The base, moviPos + 8, is the "movi" type field, since the
        // "LIST" id and its size come before it.
        auto indx = [&](int entries, qint64 moviPos) {
            QByteArray p = Le16(2) + QByteArray(1, '\0') + QByteArray(1, '\1') + Le32(uint32_t(entries)) +
                           QByteArray("00dc", 4) + Le32(uint32_t(moviPos + 8)) + Le32(0) + Le32(0);
            // The sum in the first word comes to videoOffsets[i] + 8, because this index points at
            // the data behind the chunk header: 12 for picture 0, 24 for picture 1. In the second
            // word the high bit marks a picture that is not a key picture, so 0, 12, 24 and so on
            // are keys.
            for (int i = 0; i < entries; ++i)
                p += Le32(uint32_t(videoOffsets[i] + 8 - 8 + 4 - 4 + 8 - 8 + 8)) + Le32(4 | (i % 12 ? 0x80000000u : 0));
            return Chunk("ix00", p);
        };
        // odmlFrames must not exceed frames, as the index reads one stored offset for each entry.
        const int oEntries = odmlFrames < 0 ? frames : odmlFrames;
        QByteArray hdrlBody = Avih(40000, uint32_t(frames), uint32_t(streams));
        QByteArray videoList = strl0;
        if (odml)
            videoList += indx(oEntries, 0); // placeholder, rewritten below with the real base
        hdrlBody += List("LIST", "strl", videoList);
        if (audio)
            hdrlBody += List("LIST", "strl", Strh("auds", "\0\0\0\0", 1, 8000, 1) + AudioStrf(audioTag, 1, 8));
        QByteArray head = QByteArray("RIFF") + Le32(0) + QByteArray("AVI ") + List("LIST", "hdrl", hdrlBody) +
                          Chunk("JUNK", QByteArray(12, '\0'));
        const qint64 moviPos = head.size();
        // The base depends on the length of the headers, which contain the index. They are
        // therefore put together twice with the same number of entries; the length stays the same
        // and moviPos still holds.
        if (odml) {
            QByteArray fixedList = strl0 + indx(oEntries, moviPos);
            hdrlBody = Avih(40000, uint32_t(frames), uint32_t(streams)) + List("LIST", "strl", fixedList);
            if (audio)
                hdrlBody += List("LIST", "strl", Strh("auds", "\0\0\0\0", 1, 8000, 1) + AudioStrf(audioTag, 1, 8));
            head = QByteArray("RIFF") + Le32(0) + QByteArray("AVI ") + List("LIST", "hdrl", hdrlBody) +
                   Chunk("JUNK", QByteArray(12, '\0'));
        }
        QByteArray file = head + List("LIST", "movi", movi);
        if (idx1) {
            QByteArray idx;
            // For absolute offsets the file position of the "movi" type field is added, so an
            // entry then gives the chunk header's place in the file.
            const qint64 base = absoluteIdx1 ? moviPos + 8 : 0;
            // An idx1 entry has 16 bytes: id, flags, offset and length. Flag 0x10 marks a key
            // picture, here every twelfth, which agrees with the OpenDML index.
            for (int i = 0; i < frames; ++i) {
                idx +=
                    QByteArray("00dc", 4) + Le32(i % 12 ? 0 : 0x10) + Le32(uint32_t(base + videoOffsets[i])) + Le32(4);
                if (audio)
                    idx += QByteArray("01wb", 4) + Le32(0x10) + Le32(uint32_t(base + audioOffsets[i])) + Le32(8);
            }
            file += Chunk("idx1", idx);
        }
        // The RIFF size can be filled in only now that the length is known; it leaves out the
        // eight bytes of id and size. The AVIX part comes after it as a RIFF of its own and is not
        // counted.
        const QByteArray riffSize = Le32(uint32_t(file.size() - 8));
        file.replace(4, 4, riffSize);
        // The second RIFF has an empty movie list: its presence alone is meant to mark the file as
        // OpenDML.
        if (avix)
            file += List("RIFF", "AVIX", List("LIST", "movi", QByteArray()));
        return file;
    }
};

// A file under a temporary folder, opened through the access and stream modules.
struct OpenedFile
{
    // With a fixture name the bytes are ignored and the stored file is opened in place. Otherwise
    // they are written to a temporary file that goes away with the folder.
    explicit OpenedFile(const QByteArray& bytes, const QString& fixture = QString())
    {
        path = fixture.isEmpty() ? dir.path() + QStringLiteral("/clip.avi")
                                 : UlvoTestPaths::Fixture(QStringLiteral("media/") + fixture);
        if (fixture.isEmpty()) {
            // The inner block closes the file, and so flushes it, before the access module opens
            // the path.
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        access = GetAccessModule(QString(), path, &registry);
        stream = access ? GetStreamModule(access, &registry) : nullptr;
    }
    ~OpenedFile()
    {
        // Taken down in reverse order of construction: the demuxer reads from the stream, and the
        // stream was made from the access. Leaving the demuxer to the member's own destructor
        // would end it after the other two.
        demux.reset();
        delete stream;
        delete access;
    }
    QTemporaryDir dir;
    QString path;
    GlobalInfoBase registry;
    AccessBase* access = nullptr;
    StreamBase* stream = nullptr;
    // Seeks are taken only by a demuxer that has its thread (not started here).
    DemuxThread thread;
    std::unique_ptr<DemuxAVI> demux;
    int Open()
    {
        demux.reset(new DemuxAVI(&registry));
        // The thread is set before opening, so that a seek is accepted at any point after Open().
        demux->SetThread(&thread);
        return demux->Open(stream);
    }
    // A decoder's thread starts with the first block and takes blocks once its queue holds a
    // few: a test that reads the queues itself would race it for them (and wait for good in
    // Get when it lost the last one). Asking for a fill the test never lets build up keeps
    // the decoders waiting; closing the queues at the end lets them go.
    void KeepDecodersWaiting()
    {
        for (const DemuxAVI::Track& tk : demux->GetTracks()) {
            // Tracks without a decoder have no queue and are passed over.
            if (tk.es)
                tk.es->GetQueue()->SetLimits(std::numeric_limits<int>::max(), 0);
        }
    }
};
} // namespace

// The class has no fields: a test builds or opens its own file, so the tests do not depend on
// their order.
class TestAvi : public QObject
{
    Q_OBJECT
private slots:
    void TreeOfAFile();
    void ListSizes_data();
    void ListSizes();
    void ChunkIds_data();
    void ChunkIds();
    void AudioCodecs_data();
    void AudioCodecs();
    void FixturesOpen_data();
    void FixturesOpen();
    void MpegFourTagsReachTheDecoder_data();
    void MpegFourTagsReachTheDecoder();
    void IndexChoice_data();
    void IndexChoice();
    void AbsoluteAndRelativeIdx1Agree();
    void ScanWithoutIndex();
    void FirstPictureIsRead();
    void SeekToTenSeconds();
    void SeekPastIndexIsBounded();
    void UnknownAudioCodecDropsTrack();
    void RiffTooLateIsRefused();
    void AgentPlaysEveryPicture_data();
    void AgentPlaysEveryPicture();
    void ChunkPastTheEndIsNotLoaded();
};

void TestAvi::TreeOfAFile()
{
    AviFile f;
    f.frames = 3;
    OpenedFile file(f.Build());
    QVERIFY(file.stream);
    AviChunk root;
    QCOMPARE(AVI_ReadRootChunks(file.stream, &root), 0);
    AviChunk* riff = AVI_FindChunk(&root, AviFourCC("RIFF"), 0);
    QVERIFY(riff);
    int children = 0;
    // Children form a linked list, so counting them means walking it.
    for (AviChunk* c = riff->first; c; c = c->next)
        ++children;
    QCOMPARE(children, 4); // hdrl, JUNK, movi, idx1
    AviChunk* movi = AVI_FindChunk(riff, AviFourCC("movi"), 0);
    // The movie list is found but has no children: the reader does not go into the picture data,
    // which may be most of a file.
    QVERIFY(movi && !movi->first);
    AviChunk* idx1 = AVI_FindChunk(riff, AviFourCC("idx1"), 0);
    QCOMPARE(int(idx1->idx1.size()), 3);
    AviChunk* hdrl = AVI_FindChunk(riff, AviFourCC("hdrl"), 0);
    QCOMPARE(AVI_CountChunks(hdrl, AviFourCC("strl")), 1);
    QCOMPARE(AVI_FindChunk(hdrl, AviFourCC("avih"), 0)->avih[AVIH_US_PER_FRAME], 40000u);
    // The root lies on the stack, so this releases the chunks below it, and the check that follows
    // wants its child pointer cleared.
    _AVI_ChunkFree(file.stream, &root);
    QVERIFY(!root.first);
}

void TestAvi::ListSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("children");
    // A list needs its four type bytes and at least one chunk header to hold a child. Size 5 has
    // room for neither header nor data, yet reading the root must still succeed.
    QByteArray size5 = QByteArray("LIST") + Le32(5) + QByteArray("abcd") + QByteArray(12, '\0');
    QTest::newRow("list of size 5 refused") << size5 << 0;
    QByteArray size0 = QByteArray("LIST") + Le32(0) + QByteArray("INFO") + Chunk("INAM", "clip") + Chunk("ISFT", "t");
    QTest::newRow("list of size 0 read on") << size0 << 3; // two texts and the failed read at the end
    // Size 16 is the type plus one chunk of 8 + 4 bytes, so one child is expected. The test also
    // wants id and type reported as "RIFF" and "AVI ".
    QByteArray on2 = QByteArray("ON2 ") + Le32(16) + QByteArray("ON2f") + Chunk("JUNK", "1234");
    QTest::newRow("ON2 taken as RIFF") << on2 << 1;
    // Lists inside lists without end: the reader stops descending.
    QByteArray deep = QByteArray(2000, '\0');
    // Each list starts 12 bytes after the one around it and reaches to the end of the 2000 bytes:
    // sizes 1992, 1980, 1968 and so on, a hundred deep.
    for (int i = 0; i < 100; ++i) {
        deep.replace(i * 12, 12, QByteArray("LIST") + Le32(uint32_t(2000 - i * 12 - 8)) + QByteArray("deep"));
    }
    // -1 means that children are not counted; the test passes if reading and freeing return
    // normally.
    QTest::newRow("nesting is bounded") << deep << -1;
}

void TestAvi::ListSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, children);
    // The zeros behind the case give the reader something to run into when a size leads past the
    // list.
    OpenedFile file(bytes + QByteArray(200, '\0'));
    AviChunk root;
    QCOMPARE(AVI_ReadRootChunks(file.stream, &root), 0);
    AviChunk* list = root.first;
    QVERIFY(list);
    if (children >= 0) {
        int n = 0;
        for (AviChunk* c = list->first; c; c = c->next)
            ++n;
        QCOMPARE(n, children);
    }
    if (bytes.startsWith("ON2 ")) {
        QCOMPARE(list->fourcc, AviFourCC("RIFF"));
        QCOMPARE(list->type, AviFourCC("AVI "));
    }
    _AVI_ChunkFree(file.stream, &root);
}

void TestAvi::ChunkIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("category");
    QTest::newRow("video") << QByteArray("00dc") << 0 << 1;
    QTest::newRow("uncompressed video") << QByteArray("02db") << 2 << 1;
    QTest::newRow("audio") << QByteArray("01wb") << 1 << 2;
    QTest::newRow("subtitles") << QByteArray("03sb") << 3 << 3;
    QTest::newRow("palette") << QByteArray("00pc") << 0 << 4;
    // Without two leading digits there is no stream: the number becomes 100 and the category 0, so
    // index chunks are not taken for media data.
    QTest::newRow("no stream number") << QByteArray("ix00") << 100 << 0;
}

void TestAvi::ChunkIds()
{
    QFETCH(QByteArray, id);
    QFETCH(int, stream);
    QFETCH(int, category);
    unsigned s = 0;
    // Starts at -1, a category that no row expects, so a call that left it unwritten would fail.
    int c = -1;
    DemuxAVI::ParseChunkId(MakeFourCC(id[0], id[1], id[2], id[3]), &s, &c);
    QCOMPARE(int(s), stream);
    QCOMPARE(c, category);
}

void TestAvi::AudioCodecs_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("codec");
    QTest::newRow("pcm 16") << 1 << 16 << QByteArray("s16l");
    // Tag 1 covers PCM of any width, so the bits decide: 8-bit samples are unsigned in this
    // format, 16-bit ones signed.
    QTest::newRow("pcm 8") << 1 << 8 << QByteArray("u8  ");
    QTest::newRow("mu-law") << 7 << 8 << QByteArray("ulaw");
    QTest::newRow("a-law") << 6 << 8 << QByteArray("alaw");
    QTest::newRow("mpeg audio") << 0x55 << 0 << QByteArray("mpga");
    QTest::newRow("unknown") << 0x9999 << 0 << QByteArray("undf");
}

void TestAvi::AudioCodecs()
{
    QFETCH(int, tag);
    QFETCH(int, bits);
    QFETCH(QByteArray, codec);
    QCOMPARE(DemuxAVI::AudioCodec(uint16_t(tag), uint16_t(bits)), MakeFourCC(codec[0], codec[1], codec[2], codec[3]));
}

void TestAvi::MpegFourTagsReachTheDecoder_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("codec");
    QTest::newRow("FMP4, as ffmpeg writes it") << QByteArray("FMP4") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("XVID") << QByteArray("XVID") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("xvid in lower case") << QByteArray("xvid") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("DX50") << QByteArray("DX50") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("3IV2") << QByteArray("3IV2") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("DIVX stays") << QByteArray("DIVX") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("MJPG stays") << QByteArray("MJPG") << int(AV_CODEC_ID_MJPEG);
}

void TestAvi::MpegFourTagsReachTheDecoder()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, codec);
    AviFile f;
    // Keeps a bare pointer, which is valid here because the fetched tag lives until the end of the
    // test.
    f.videoTag = tag.constData();
    f.frames = 3;
    OpenedFile file(f.Build());
    // A tag the decoder's map does not know would leave the file without a video decoder.
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    ES* es = file.demux->GetTracks()[0].es;
    QVERIFY(es);
    const FfmpegCodecEntry* entry = GetFfmpegCodec(es->GetFormat().codec);
    QVERIFY(entry);
    QCOMPARE(int(entry->codec), codec);
}

void TestAvi::FixturesOpen_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<uint32_t>("audio");
    QTest::newRow("mjpeg + pcm") << "clip_mjpeg_pcm.avi" << MakeFourCC('s', '1', '6', 'l');
    QTest::newRow("mjpeg + mu-law") << "clip_mjpeg_ulaw.avi" << FourCC::ULAW;
}

void TestAvi::FixturesOpen()
{
    QFETCH(QString, fixture);
    QFETCH(uint32_t, audio);
    OpenedFile file(QByteArray(), fixture);
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    const auto& tracks = file.demux->GetTracks();
    QCOMPARE(int(tracks.size()), 2);
    QCOMPARE(tracks[0].category, 1);
    // 25 pictures at 25 a second agree with the length of 1000 ms checked below.
    QCOMPARE(int(tracks[0].index.size()), 25);
    QCOMPARE(tracks[1].codec, audio);
    QVERIFY(tracks[1].es);
    QCOMPARE(file.demux->GetLength(), int64_t(1000));
    // Every picture goes out, the first one included. The test is the queues' only reader:
    // it takes the blocks out itself, as file sources wait for room.
    file.KeepDecodersWaiting();
    int pictures = 0;
    int ends = 0;
    int64_t lastPts = -1;
    int64_t soundBytes = 0;
    // Sixty steps are ample for 25 pictures; the limit keeps a demuxer that does not report the
    // end from looping for good.
    for (int steps = 0; steps < 60 && file.demux->Demux() == MediaStatus::DEMUX_OK; ++steps) {
        for (const DemuxAVI::Track& tk : tracks) {
            BlockFifo* queue = tk.es ? tk.es->GetQueue() : nullptr;
            // The count is checked first because Get() waits when the queue is empty, and here
            // nobody else would fill it.
            while (queue && queue->GetCount() > 0) {
                Block* b = queue->Get();
                if (b->m_Flags & Block::FLAG_END_OF_STREAM) {
                    // The video decoder learns of the end once, after the last picture.
                    QCOMPARE(tk.category, 1);
                    QCOMPARE(pictures, 25);
                    ++ends;
                } else if (tk.category == 1) {
                    ++pictures;
                    // Strictly rising from -1, so the first picture may carry time 0 but no two
                    // may share a time.
                    QVERIFY(b->m_Dts > lastPts);
                    lastPts = b->m_Dts;
                } else {
                    soundBytes += b->m_Length;
                }
                // A block taken out of the queue belongs to the taker.
                delete b;
            }
        }
    }
    QCOMPARE(pictures, 25);
    QCOMPARE(ends, 1);
    // The read position has gone one past the last entry, 24.
    QCOMPARE(int(tracks[0].currentEntry), 25);
    // The sound went out whole too: every byte its index holds, in pieces.
    int64_t indexedSound = 0;
    for (const DemuxAVI::IndexEntry& e : tracks[1].index)
        indexedSound += e.length;
    QVERIFY(indexedSound > 0);
    QCOMPARE(soundBytes, indexedSound);
}

void TestAvi::IndexChoice_data()
{
    QTest::addColumn<int>("odmlFrames");
    QTest::addColumn<bool>("avix");
    QTest::addColumn<bool>("odmlChosen");
    QTest::addColumn<int>("entries");
    QTest::newRow("tie takes idx1") << 300 << false << false << 300;
    // IndexChoice() looks for this row by its name and shortens idx1 to 200 entries. Under another
    // name both indexes would have 300, a tie that idx1 wins.
    QTest::newRow("longer OpenDML index wins") << 300 << false << true << 300;
    QTest::newRow("shorter OpenDML index loses") << 100 << false << false << 300;
    // With an AVIX part the OpenDML index is taken even though it is shorter, 100 entries against
    // 300.
    QTest::newRow("OpenDML file ignores idx1") << 100 << true << true << 100;
}

void TestAvi::IndexChoice()
{
    QFETCH(int, odmlFrames);
    QFETCH(bool, avix);
    QFETCH(bool, odmlChosen);
    QFETCH(int, entries);
    AviFile f;
    f.odml = true;
    f.odmlFrames = odmlFrames;
    f.avix = avix;
    if (QByteArray(QTest::currentDataTag()) == "longer OpenDML index wins")
        f.frames = 300, f.idx1 = true;
    QByteArray bytes = f.Build();
    if (QByteArray(QTest::currentDataTag()) == "longer OpenDML index wins") {
        // Cut the idx1 down to 200 entries.
        const int at = bytes.indexOf("idx1");
        bytes.replace(at + 4, 4, Le32(200 * 16));
        // 200 entries of 16 bytes are 3200. The chunk size, the end of the file and the RIFF size
        // are all changed to match, so the shorter index is well formed and loses by its length
        // alone.
        bytes.truncate(at + 8 + 200 * 16);
        bytes.replace(4, 4, Le32(uint32_t(bytes.size() - 8)));
    }
    OpenedFile file(bytes);
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(file.demux->IsOpenDml(), avix);
    QCOMPARE(file.demux->SelectedOdmlIndex(0), odmlChosen);
    QCOMPARE(int(file.demux->GetTracks()[0].index.size()), entries);
}

void TestAvi::AbsoluteAndRelativeIdx1Agree()
{
    AviFile relative;
    AviFile absolute;
    absolute.absoluteIdx1 = true;
    OpenedFile a(relative.Build());
    OpenedFile b(absolute.Build());
    QCOMPARE(a.Open(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(b.Open(), int(MediaStatus::DEMUX_OK));
    const auto& ia = a.demux->GetTracks()[0].index;
    const auto& ib = b.demux->GetTracks()[0].index;
    QCOMPARE(ia.size(), ib.size());
    // Steps of 37 compare nine entries from 0 to 296, the start and the end of the index among
    // them.
    for (size_t i = 0; i < ia.size(); i += 37)
        QCOMPARE(ia[i].pos, ib[i].pos);
    // Build() marks every twelfth picture as a key, so picture 0 has the flag and picture 1 does
    // not.
    QCOMPARE(ia[0].flags & DemuxAVI::kKeyFlag, DemuxAVI::kKeyFlag);
    QCOMPARE(ia[1].flags & DemuxAVI::kKeyFlag, 0u);
}

void TestAvi::ScanWithoutIndex()
{
    AviFile f;
    f.idx1 = false;
    f.frames = 20;
    OpenedFile file(f.Build());
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    // Opening does not search the movie data; the index grows as Demux() goes along.
    QVERIFY(file.demux->GetTracks()[0].index.empty());
    for (int i = 0; i < 10; ++i)
        QCOMPARE(file.demux->Demux(), int(MediaStatus::DEMUX_OK));
    const auto& index = file.demux->GetTracks()[0].index;
    // Ten steps must find at least eight pictures, which leaves room for steps that do not add
    // one.
    QVERIFY(index.size() >= 8);
    for (const DemuxAVI::IndexEntry& e : index)
        QCOMPARE(e.flags & DemuxAVI::kKeyFlag, DemuxAVI::kKeyFlag); // scanned pictures are key pictures
    // The scanned pictures were read and handed on. Their count in the queue would race the
    // decoder's thread, which takes them out from the third one on: the demuxer's own read
    // position tells instead.
    QVERIFY(file.demux->GetTracks()[0].currentEntry >= 8);
}

void TestAvi::FirstPictureIsRead()
{
    AviFile f;
    f.frames = 30;
    OpenedFile file(f.Build());
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    ES* es = file.demux->GetTracks()[0].es;
    QCOMPARE(file.demux->Demux(), int(MediaStatus::DEMUX_OK));
    // Two steps keep the queue short: from the third picture on the decoder's thread would start
    // taking blocks itself.
    QCOMPARE(file.demux->Demux(), int(MediaStatus::DEMUX_OK));
    Block* first = es->GetQueue()->Get();
    QVERIFY(first);
    // The payload is the picture's number, so anything but 0 would mean that the first picture was
    // skipped.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(first->m_pData), first->m_Length), Le32(0));
    QCOMPARE(first->m_Flags & Block::FLAG_TYPE_I, uint32_t(Block::FLAG_TYPE_I));
    delete first;
}

void TestAvi::SeekToTenSeconds()
{
    AviFile f;
    OpenedFile file(f.Build());
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    // 300 pictures of 40 ms.
    QCOMPARE(file.demux->GetLength(), int64_t(12000));
    QCOMPARE(file.demux->Demux(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(file.demux->SetCurTimeMS(10000), int(MediaStatus::DEMUX_OK));
    QCOMPARE(file.demux->Demux(), int(MediaStatus::DEMUX_OK));
    // 10000 / 40 is picture 250, and the step that reads it moves the time on by one picture, 40
    // ms.
    QCOMPARE(file.demux->GetTimeUs(), int64_t(10040000));
    // Entry 250 was read in that step: the next one to read is 251.
    QCOMPARE(int(file.demux->GetTracks()[0].currentEntry), 251);
}

void TestAvi::SeekPastIndexIsBounded()
{
    AviFile f;
    OpenedFile file(f.Build());
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    // The header claims more pictures than the index holds.
    QCOMPARE(file.demux->SetCurTimeMS(11990), int(MediaStatus::DEMUX_OK));
    // 11990 ms falls into picture 299, the last one. Reading it may move the position to 300, one
    // past the end, but no further. The result of the step itself is left open.
    file.demux->Demux();
    QVERIFY(file.demux->GetTracks()[0].currentEntry <= 300);
}

void TestAvi::UnknownAudioCodecDropsTrack()
{
    AviFile f;
    f.audio = true;
    f.audioTag = 0x9999;
    f.frames = 10;
    OpenedFile file(f.Build());
    QCOMPARE(file.Open(), int(MediaStatus::DEMUX_OK));
    QVERIFY(file.demux->GetTracks()[0].es);
    QVERIFY(!file.demux->GetTracks()[1].es);
    // A dropped track stays in the list, without an ES and not activated. Code that walks the
    // tracks therefore has to check the ES, as KeepDecodersWaiting() does.
    QVERIFY(!file.demux->GetTracks()[1].activated);
}

void TestAvi::RiffTooLateIsRefused()
{
    AviFile f;
    f.frames = 3;
    const QByteArray bytes = f.Build();
    // The search for the RIFF header accepts an offset of 187 and gives up at 188; the two files
    // differ by that one byte.
    OpenedFile early(QByteArray(187, 'x') + bytes);
    QCOMPARE(early.Open(), int(MediaStatus::DEMUX_OK));
    OpenedFile late(QByteArray(188, 'x') + bytes);
    QCOMPARE(late.Open(), int(MediaStatus::DEMUX_ERROR));
}

void TestAvi::AgentPlaysEveryPicture_data()
{
    QTest::addColumn<QStringList>("codecs");
    const QStringList gop{QStringLiteral("-bf"), QStringLiteral("2"), QStringLiteral("-g"), QStringLiteral("12")};
    // Pictures held back for the B-pictures come out only when the decoder is drained.
    QTest::newRow("mpeg-4 with B-pictures, mu-law")
        << QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"),    QStringLiteral("-vtag"),
                       QStringLiteral("DIVX"), QStringLiteral("-q:v"),     QStringLiteral("5"),
                       QStringLiteral("-c:a"), QStringLiteral("pcm_mulaw")} +
               gop;
    // ffmpeg's own tag for MPEG-4 video in AVI, and Xvid's.
    QTest::newRow("mpeg-4 tagged FMP4, mu-law")
        << QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                       QStringLiteral("5"),    QStringLiteral("-c:a"),  QStringLiteral("pcm_mulaw")} +
               gop;
    QTest::newRow("mpeg-4 tagged XVID, mu-law")
        << QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"),    QStringLiteral("-vtag"),
                       QStringLiteral("XVID"), QStringLiteral("-q:v"),     QStringLiteral("5"),
                       QStringLiteral("-c:a"), QStringLiteral("pcm_mulaw")} +
               gop;
    // With scenecut=0 x264 adds no key pictures of its own, so their spacing is left to the -g
    // option.
    QTest::newRow("h.264 with B-pictures, pcm")
        << QStringList{QStringLiteral("-c:v"),       QStringLiteral("libx264"), QStringLiteral("-x264-params"),
                       QStringLiteral("scenecut=0"), QStringLiteral("-c:a"),    QStringLiteral("pcm_s16le")} +
               gop;
    // MJPEG gets no picture group options, as each picture is coded by itself.
    QTest::newRow("mjpeg, pcm") << QStringList{QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-c:a"),
                                               QStringLiteral("pcm_s16le")};
}

void TestAvi::AgentPlaysEveryPicture()
{
    if (!HaveFfmpeg())
        ULVO_SKIP_WITHOUT_TOOL("no ffmpeg to make the clip");
    QFETCH(QStringList, codecs);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/clip.avi");
    QVERIFY(MakeClip(path, codecs));
    TestAudioBackend* sound = TestAudioBackend::InstallOnce();
    // These tests have no init() to clear the sinks, and the backend is shared, so earlier ones
    // would otherwise still be listed.
    sound->ForgetSinks();
    // Declared before the agent and so destroyed after it: the agent holds a pointer to the sink
    // for as long as it lives.
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(path, 1);
    QCOMPARE(agent.Play(0, 0), 0);
    // The file's end stops the pipeline by itself.
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 20000);
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).value<MAGENT_STS>(), MAGENT_STOPPED);
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    QCOMPARE(shown.size(), 25);
    for (int i = 1; i < shown.size(); ++i) {
        // The left side of the clip is expected to grow brighter from picture to picture, so a
        // repeated or misplaced picture breaks the order even if the count is right.
        QVERIFY2(qGray(shown[i].left) > qGray(shown[i - 1].left), qPrintable(QStringLiteral("picture %1").arg(i)));
        QVERIFY2(
            shown[i].time > shown[i - 1].time,
            qPrintable(
                QStringLiteral("time of picture %1: %2 after %3").arg(i).arg(shown[i].time).arg(shown[i - 1].time)));
    }
    QCOMPARE(shown.first().size, QSize(64, 48));
    QVERIFY(sound->LastSink());
    QCOMPARE(sound->LastSink()->format.sampleRate(), 8000);
    // Most of the second of sound was played out (the tail may still sit in the device).
    const int bytesPerSecond = sound->LastSink()->format.bytesForDuration(1000000);
    QVERIFY2(sound->LastSink()->Data().size() > bytesPerSecond / 2,
             qPrintable(QString::number(sound->LastSink()->Data().size())));
}

void TestAvi::ChunkPastTheEndIsNotLoaded()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN);
    AviFile f;
    f.frames = 3;
    QByteArray bytes = f.Build();
    // The main header claims 64 MiB in a file of a few hundred bytes.
    const int at = bytes.indexOf("avih");
    // Skips the four bytes of the id to overwrite the size field; the data behind it stays as it
    // was.
    bytes.replace(at + 4, 4, Le32(0x04000000));
    OpenedFile file(bytes);
    AviChunk root;
    AVI_ReadRootChunks(file.stream, &root);
    AviChunk* hdrl = AVI_FindChunk(AVI_FindChunk(&root, AviFourCC("RIFF"), 0), AviFourCC("hdrl"), 0);
    AviChunk* avih = hdrl ? AVI_FindChunk(hdrl, AviFourCC("avih"), 0) : nullptr;
    // Read out before the tree is freed, because the chunk goes with it. A header that was left
    // out and one that was kept without its data both give 0.
    const uint32_t usPerFrame = avih ? avih->avih[AVIH_US_PER_FRAME] : 0;
    _AVI_ChunkFree(file.stream, &root);
    QCOMPARE(usPerFrame, 0u);
    QVERIFY(log.Text().contains(QStringLiteral("chunk reaches past the end of the file")));
}

int RunAviTests(int argc, char** argv)
{
    TestAvi test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAvi.moc"
