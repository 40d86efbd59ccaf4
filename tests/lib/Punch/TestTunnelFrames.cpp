// Tunnel frame headers and the reassembly of the frame stream, fed from memory.
#include "UlvoTestRunner.h"
#include "lib/Punch/TunnelFrame.h"
#include "lib/Punch/TunnelReceiveBuffer.h"

#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace LibPunch;

namespace {
// Any header, also one the codec refuses: the check is computed here.
QByteArray RawHeader(int channel, int protocol, int type, int length, int checkDelta = 0)
{
    const int check = (type ^ protocol ^ channel ^ length ^ kTunnelCheckConstant) + checkDelta;
    QByteArray bytes(8, '\0');
    bytes[0] = char(channel >> 8);
    bytes[1] = char(channel);
    bytes[2] = char(protocol);
    bytes[3] = char(type);
    bytes[4] = char(check >> 8);
    bytes[5] = char(check);
    bytes[6] = char(length >> 8);
    bytes[7] = char(length);
    return bytes;
}

QByteArray Frame(int channel, int type, const QByteArray& payload)
{
    return RawHeader(channel, 1, type, payload.size()) + payload;
}

// A byte source over a fixed text that hands out at most `chunk` bytes per call.
struct MemorySource
{
    QByteArray data;
    int offset = 0;
    int chunk = 1 << 20;
    TunnelReceiveBuffer::Source Get()
    {
        return [this](char* buffer, int length) {
            const int n = std::min({length, chunk, int(data.size()) - offset});
            std::memcpy(buffer, data.constData() + offset, n);
            offset += n;
            return n;
        };
    }
};

struct Received
{
    int channel;
    int type;
    QByteArray payload;
};

QList<Received> Drain(TunnelReceiveBuffer& buffer, MemorySource& source, int* failure)
{
    QList<Received> frames;
    *failure = 0;
    for (int turn = 0; turn < 100000; ++turn) {
        const int n = buffer.ReceiveFrames(source.Get());
        if (n < 0) {
            *failure = 1;
            break;
        }
        FrameHeader header;
        const unsigned char* payload = nullptr;
        while (buffer.NextFrame(header, payload))
            frames.append(
                {header.channelId, header.type, QByteArray(reinterpret_cast<const char*>(payload), header.length)});
        if (n == 0 && source.offset == source.data.size() && !buffer.IsPaused())
            break;
    }
    return frames;
}
}

class TestTunnelFrames : public QObject
{
    Q_OBJECT
private slots:
    void HeaderValidity_data();
    void HeaderValidity();
    void HeaderBytes();
    void StreamReassembly_data();
    void StreamReassembly();
    void InvalidFrameFails_data();
    void InvalidFrameFails();
    void BufferNeverGrows();
};

void TestTunnelFrames::HeaderValidity_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("valid");
    QTest::newRow("data of 1400 bytes") << RawHeader(7, 1, FRAME_DATA, 1400) << true;
    QTest::newRow("data of 1401 bytes") << RawHeader(7, 1, FRAME_DATA, 1401) << false;
    QTest::newRow("type 4 shutdown") << RawHeader(0, 0, FRAME_SHUTDOWN, 0) << true;
    QTest::newRow("type 5") << RawHeader(7, 1, 5, 0) << false;
    QTest::newRow("protocol 7") << RawHeader(7, 7, FRAME_OPEN, 0) << true;
    QTest::newRow("protocol 8") << RawHeader(7, 8, FRAME_OPEN, 0) << false;
    QTest::newRow("check off by one") << RawHeader(7, 1, FRAME_DATA, 10, 1) << false;
    QTest::newRow("channel 65535") << RawHeader(65535, 2, FRAME_CLOSE, 0) << true;
}

void TestTunnelFrames::HeaderValidity()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, valid);
    FrameHeader decoded;
    QCOMPARE(DecodeFrameHeader(reinterpret_cast<const unsigned char*>(header.constData()), decoded), valid);
    if (!valid) {
        // What the decoder refuses the encoder never writes.
        FrameHeader wanted;
        wanted.channelId = static_cast<uint16_t>((uchar(header[0]) << 8) | uchar(header[1]));
        wanted.protocol = uchar(header[2]);
        wanted.type = uchar(header[3]);
        wanted.length = static_cast<uint16_t>((uchar(header[6]) << 8) | uchar(header[7]));
        unsigned char out[8] = {};
        if (!IsValidFrameHeader(wanted))
            QVERIFY(!EncodeFrameHeader(wanted, out));
    }
}

void TestTunnelFrames::HeaderBytes()
{
    FrameHeader header;
    header.channelId = 0x0102;
    header.protocol = 2;
    header.type = FRAME_DATA;
    header.length = 0x0304;
    unsigned char out[8] = {};
    QVERIFY(EncodeFrameHeader(header, out));
    const uint16_t check = static_cast<uint16_t>(0x02 ^ 0x02 ^ 0x0102 ^ 0x0304 ^ kTunnelCheckConstant);
    const unsigned char expected[8] = {0x01, 0x02, 0x02, 0x02, uchar(check >> 8), uchar(check), 0x03, 0x04};
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 8), QByteArray(reinterpret_cast<const char*>(expected), 8));
}

void TestTunnelFrames::StreamReassembly_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("whole frames available") << (1 << 20);
    QTest::newRow("one byte at a time") << 1;
    QTest::newRow("header in two parts") << 5;
    QTest::newRow("odd chunks") << 997;
}

void TestTunnelFrames::StreamReassembly()
{
    QFETCH(int, chunk);
    MemorySource source;
    source.chunk = chunk;
    QList<Received> sent;
    // Enough frames to pass the pause mark several times, with every payload size class.
    for (int i = 0; i < 60; ++i) {
        const int size = (i * 331) % 1401;
        QByteArray payload(size, char('a' + i % 26));
        if (size > 0)
            payload[0] = char(i);
        const int type = size == 0 ? FRAME_OPEN : FRAME_DATA;
        source.data += Frame(i + 1, type, payload);
        sent.append({i + 1, type, payload});
    }
    TunnelReceiveBuffer buffer;
    int failure = 0;
    const QList<Received> got = Drain(buffer, source, &failure);
    QCOMPARE(failure, 0);
    QCOMPARE(got.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(got.at(i).channel, sent.at(i).channel);
        QCOMPARE(got.at(i).type, sent.at(i).type);
        QCOMPARE(got.at(i).payload, sent.at(i).payload);
    }
}

void TestTunnelFrames::InvalidFrameFails_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("payload of 1401 bytes") << RawHeader(1, 1, FRAME_DATA, 1401) + QByteArray(1401, 'x');
    QTest::newRow("type 5") << RawHeader(1, 1, 5, 0);
    QTest::newRow("protocol 8") << RawHeader(1, 8, FRAME_DATA, 1) + "x";
    QTest::newRow("wrong check") << RawHeader(1, 1, FRAME_DATA, 1, 3) + "x";
}

void TestTunnelFrames::InvalidFrameFails()
{
    QFETCH(QByteArray, bad);
    MemorySource source;
    source.data = Frame(1, FRAME_DATA, QByteArray(1400, 'y')) + bad + Frame(2, FRAME_DATA, "after");
    TunnelReceiveBuffer buffer;
    int failure = 0;
    const QList<Received> got = Drain(buffer, source, &failure);
    QCOMPARE(failure, 1);
    // The valid frame before the bad one was delivered, nothing after it.
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first().payload.size(), 1400);
}

void TestTunnelFrames::BufferNeverGrows()
{
    // Nothing handed out: receiving pauses past the mark instead of overrunning.
    MemorySource source;
    for (int i = 0; i < 20; ++i)
        source.data += Frame(1, FRAME_DATA, QByteArray(1400, 'z'));
    TunnelReceiveBuffer buffer;
    int total = 0;
    for (int turn = 0; turn < 100; ++turn) {
        const int n = buffer.ReceiveFrames(source.Get());
        QVERIFY(n >= 0);
        total += n;
    }
    QVERIFY(buffer.IsPaused());
    QVERIFY(total <= TunnelReceiveBuffer::kCapacity);
    QVERIFY(total > TunnelReceiveBuffer::kPauseMark);
    // Handing out releases the pause and the rest still arrives whole.
    int failure = 0;
    FrameHeader header;
    const unsigned char* payload = nullptr;
    int frames = 0;
    while (buffer.NextFrame(header, payload))
        ++frames;
    frames += Drain(buffer, source, &failure).size();
    QCOMPARE(failure, 0);
    QCOMPARE(frames, 20);
}

int RunTunnelFrameTests(int argc, char** argv)
{
    TestTunnelFrames test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTunnelFrames.moc"
