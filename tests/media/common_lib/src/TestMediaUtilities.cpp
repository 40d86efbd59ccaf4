// Value helpers of the media library: resolutions, video types, fitted rectangles,
// address keys, texts and the double-click filter.
#include "lib/MediaInfo/MediaInfo.h"
#include "media/common_lib/src/DoubleClickFilter.h"
#include "media/common_lib/src/ImageFactory.h"
#include "media/common_lib/src/Session/StoreUtilities.h"
#include "media/common_lib/src/Utilities.h"
#include <QtTest>

namespace {
// Clock value in milliseconds for the filter tests. They move time by writing here instead of
// sleeping, so gaps are exact, and each test that reads the clock sets its own start value first.
int64_t g_UtilNowMs = 0;
int64_t Now()
{
    return g_UtilNowMs;
}
} // namespace

// Qt Test runs the private slots through the meta-object. A slot ending in _data fills the table
// for the slot of the same name without that ending, which then runs once per row, so renaming one
// of a pair means renaming the other.
class TestMediaUtilities : public QObject
{
    Q_OBJECT
private slots:
    void resolutionSize_data();
    void resolutionSize();
    void videoTypes();
    void videoRect();
    void paddedAddress_data();
    void paddedAddress();
    void smallFormats();
    void localSubnet();
    void playable_data();
    void playable();
    void embeddedRecorder();
    void doubleClick_data();
    void doubleClick();
    void keyInterval();
    void joinNumbers();
    void imageCacheKeepsMisses();
};

void TestMediaUtilities::resolutionSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("size");
    QTest::newRow("named QVGA") << "QVGA" << 0 << QSize(352, 240);
    // The rotation counts quarter turns: 1 exchanges width and height, while the 2 in the last row
    // leaves them as they are.
    QTest::newRow("quarter turn swaps") << "1280x720" << 1 << QSize(720, 1280);
    // Only a lower-case x splits the text. A text that cannot be split gives the same 0 x 0 as an
    // unknown name, so callers get one failure value for both.
    QTest::newRow("upper-case X is no separator") << "1920X1080" << 0 << QSize(0, 0);
    QTest::newRow("letters dropped") << "640x480p" << 0 << QSize(640, 480);
    QTest::newRow("unknown name") << "HD1080" << 0 << QSize(0, 0);
    QTest::newRow("named 1080p half turn") << "1080p" << 2 << QSize(1920, 1080);
}

void TestMediaUtilities::resolutionSize()
{
    QFETCH(QString, text);
    QFETCH(int, rotation);
    QFETCH(QSize, size);
    QCOMPARE(GetResolutionSize(text, rotation), size);
}

void TestMediaUtilities::videoTypes()
{
    QCOMPARE(GetVideoStrByType(3), QStringLiteral("H.264"));
    // A number without a name gives an empty text, and a name that is not matched exactly, such as
    // the lower-case one below, gives 0, which counts as unknown.
    QCOMPARE(GetVideoStrByType(4), QString());
    QCOMPARE(GetVideoTypeByStr(QStringLiteral("H.265+")), 8);
    QCOMPARE(GetVideoTypeByStr(QStringLiteral("h.264")), 0);
    // Negative numbers pass through unchanged, while 9 is above the accepted range and falls back
    // to 0.
    QCOMPARE(SanitizeVideoType(-3), -3);
    QCOMPARE(SanitizeVideoType(9), 0);
    QVERIFY(IsUnknownVideoType(0));
}

void TestMediaUtilities::videoRect()
{
    sMediaInfo info;
    // The width limits here: 400 * 1080 / 1920 = 225 high, and the 175 left over puts the top at
    // 87, rounded down.
    QCOMPARE(CalcVideoRect(info, QRect(0, 0, 400, 400), 1920, 1080), QRect(0, 87, 400, 225));
    // The height limits here: 100 * 1920 / 1080 gives 177 wide, and the left edge is 10 + (400 -
    // 177) / 2 = 121, so the offset of the area is kept.
    QCOMPARE(CalcVideoRect(info, QRect(10, 0, 400, 100), 1920, 1080), QRect(121, 0, 177, 100));
    // Without a video size there is no aspect ratio to keep, and the whole area is returned.
    QCOMPARE(CalcVideoRect(info, QRect(0, 0, 40, 40), 0, 0), QRect(0, 0, 40, 40));
}

void TestMediaUtilities::paddedAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // Four parts of up to 255 are each padded to three digits: 010, 000, 000, 001. Keys of equal
    // length sort as texts in the order of the addresses.
    QTest::newRow("dotted address") << "10.0.0.1"
                                    << "010000000001";
    QTest::newRow("empty parts dropped") << "a..b"
                                         << "ab";
    // One part out of range makes the whole text no address. The dots are then dropped and the
    // parts joined without padding: 10, 0, 0, 256 becomes 1000256.
    QTest::newRow("part above 255") << "10.0.0.256"
                                    << "1000256";
    QTest::newRow("widest address") << "255.255.255.255"
                                    << "255255255255";
    QTest::newRow("four digits in a part") << "1234.1.1.1"
                                           << "1234111";
    QTest::newRow("three parts") << "10.0.1"
                                 << "1001";
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "12345";
    QTest::newRow("trailing dot") << "1.2.3.4."
                                  << "1234";
    // A single line break at the end still counts as an address and does not reach the key, unlike
    // the trailing dot in the row above.
    QTest::newRow("a final line break") << "1.2.3.4\n"
                                        << "001002003004";
}

void TestMediaUtilities::paddedAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(PadIpv4Address(text), key);
}

void TestMediaUtilities::smallFormats()
{
    QCOMPARE(UrlEncode(QStringLiteral("a b&c")), QStringLiteral("a%20b%26c"));
    // 3725 is 1 * 3600 + 2 * 60 + 5. The next line shows that hours do not wrap into days and may
    // take a third digit.
    QCOMPARE(FormatSecsHhMmSs(3725), QStringLiteral("01:02:05"));
    QCOMPARE(FormatSecsHhMmSs(360000), QStringLiteral("100:00:00"));
    QCOMPARE(GetAudioClipDisplayName(QStringLiteral("siren")), QString());
    QCOMPARE(GetCamConnStatusText(99), QStringLiteral("Status error 99"));
    QCOMPARE(GetUpperSuffix(QStringLiteral("a/b.c.mp4")), QStringLiteral("MP4"));
    // A name without a dot comes back whole in upper case, so an empty result cannot be used to
    // detect a missing suffix.
    QCOMPARE(GetUpperSuffix(QStringLiteral("noext")), QStringLiteral("NOEXT"));
    QVERIFY(IsHbStatus0Or14(14) && !IsHbStatus0Or14(1));
    // The check is bounded below as well: -1 fails just as 3 does.
    QVERIFY(IsSrcTypeBelow3(2) && !IsSrcTypeBelow3(-1) && !IsSrcTypeBelow3(3));
}

void TestMediaUtilities::localSubnet()
{
    // The loopback range exists on any machine, so this does not depend on the network the test
    // runs in.
    QVERIFY(IsInLocalSubnet(QStringLiteral("127.0.0.5")));
    QVERIFY(!IsInLocalSubnet(QString()));
    QVERIFY(!IsInLocalSubnet(QStringLiteral("localhost"))); // names are not resolved
}

namespace {
// The answer the relay function below gives. The function takes no arguments, so each row passes
// its value through this variable.
bool g_Relay = false;
bool Relay()
{
    return g_Relay;
}
} // namespace

void TestMediaUtilities::playable_data()
{
    QTest::addColumn<bool>("multicast");
    // The owner goes into HBId, where 0 stands for the own server. A relay helps only when the
    // owner is another one.
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("playable");
    // 198.51.100.x is a documentation range; nothing is sent to it.
    QTest::newRow("unicast always") << false << 0 << false << "198.51.100.9" << true;
    QTest::newRow("multicast from a local subnet") << true << 0 << false << "127.0.0.9" << true;
    QTest::newRow("multicast from elsewhere") << true << 0 << false << "198.51.100.9" << false;
    QTest::newRow("relayed for another server") << true << 4 << true << "198.51.100.9" << true;
    QTest::newRow("relay does not cover the own server") << true << 0 << true << "198.51.100.9" << false;
    QTest::newRow("another server without relay") << true << 4 << false << "198.51.100.9" << false;
}

void TestMediaUtilities::playable()
{
    QFETCH(bool, multicast);
    QFETCH(int, owner);
    QFETCH(bool, relay);
    QFETCH(QString, host);
    QFETCH(bool, playable);
    MediaInfo info;
    info.blEnableMulticast = multicast;
    info.HBId = owner;
    info.strHost = host;
    g_Relay = relay;
    // The relay source is installed for the whole process and not per MediaInfo, so it is taken
    // out again after the check.
    SetVideoRelaySource(&Relay);
    QCOMPARE(MediaInfo::IsPlayable(info), playable);
    SetVideoRelaySource(nullptr);
    // An owner of 4 would be playable through a relay, so for a remote multicast host the result
    // now hangs on the missing source alone.
    info.HBId = 4;
    if (multicast && host.startsWith(QLatin1String("198.")))
        QVERIFY(!MediaInfo::IsPlayable(info)); // no relay source installed: off
}

void TestMediaUtilities::embeddedRecorder()
{
    // Unknown servers answer from the login's fallback record, which has no model.
    QVERIFY(!IsEmbeddedRecorderModel(0));
    QVERIFY(!IsEmbeddedRecorderModel(77));
}

void TestMediaUtilities::doubleClick_data()
{
    // The first release is always at (100, 100), and the rows give the second one.
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("doubled");
    QTest::newRow("close and quick") << QPoint(110, 100) << 250 << true;
    // The distance limit is not the same in all directions: 18 to the right breaks the pair, while
    // 18 to the left, up or down keeps it. A check on the absolute distance would fail one of
    // these rows.
    QTest::newRow("18 to the right") << QPoint(118, 100) << 100 << false;
    QTest::newRow("18 to the left") << QPoint(82, 100) << 100 << true;
    QTest::newRow("18 down") << QPoint(100, 118) << 100 << true;
    QTest::newRow("18 up") << QPoint(100, 82) << 100 << true;
    // The point is unchanged here, so only the time can refuse the pair.
    QTest::newRow("301 ms apart") << QPoint(100, 100) << 301 << false;
}

void TestMediaUtilities::doubleClick()
{
    QFETCH(QPoint, second);
    QFETCH(int, gapMs);
    QFETCH(bool, doubled);
    g_UtilNowMs = 1000000;
    DoubleClickFilter f(&Now);
    // A first release has nothing to pair with. It stores the time and point that the second is
    // measured against.
    QVERIFY(!f.Check(1, QPoint(100, 100)));
    g_UtilNowMs += gapMs;
    QCOMPARE(f.Check(1, second), doubled);
    if (doubled) {
        g_UtilNowMs += 100;
        QVERIFY(!f.Check(1, second)); // a third release starts a new pair
    }
}

void TestMediaUtilities::keyInterval()
{
    g_UtilNowMs = 5000;
    DoubleClickFilter f(&Now);
    QVERIFY(!f.CheckInterval(false));
    g_UtilNowMs += 200;
    QVERIFY(f.CheckInterval(true));
    // Now 5400, only 200 ms after the previous call but 400 ms after the stored 5000. Had the call
    // with true stored 5200, this one would succeed as well.
    g_UtilNowMs += 200;
    QVERIFY(!f.CheckInterval(true)); // both measured from the same stored time
}

void TestMediaUtilities::joinNumbers()
{
    const std::vector<int> v{3, 15, 7};
    QCOMPARE(JoinNumbers(v.begin(), v.end(), ","), std::string("3,15,7"));
    // The separator stands only between numbers: one number has none, and an empty range gives an
    // empty text.
    QCOMPARE(JoinNumbers(v.begin(), v.begin() + 1, ","), std::string("3"));
    QCOMPARE(JoinNumbers(v.begin(), v.begin(), ","), std::string());
}

void TestMediaUtilities::imageCacheKeepsMisses()
{
    const QString missing = QStringLiteral("/nonexistent/icon.png");
    QVERIFY(ImageFactory::GetInstance().GetImage(missing).isNull());
    // Both calls go to the one shared factory, so the second meets whatever the first left there
    // and must still get a null image.
    QVERIFY(ImageFactory::GetInstance().GetImage(missing).isNull());
}

// The class is known only in this file, so main gets it as a plain QObject and owns it.
QObject* NewTestMediaUtilities()
{
    return new TestMediaUtilities;
}
#include "TestMediaUtilities.moc"
