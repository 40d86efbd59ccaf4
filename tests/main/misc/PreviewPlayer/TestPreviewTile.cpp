// The preview tile: its mask, the stream it plays once, what each camera status does to
// it, and the video rectangle with a fixed aspect ratio.
#include "PreviewTestSupport.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// A live stream of the logged-in server that can be played as it stands: server 0, a known codec
// and the 64 x 48 of the listed camera. Tests change single fields to make it unplayable or to
// give it another shape.
MediaInfo LiveCamera(int id)
{
    MediaInfo info;
    info.HBId = 0;
    info.CamId = id;
    info.IdOnHost = id;
    info.VideoType = 3;
    info.ResoW = 64;
    info.ResoH = 48;
    info.IsLive = 1;
    // The path is built from the same id as the fields above, so both name one camera.
    info.strCamPath = MakeLiveviewPath(0, id, id, 0, false);
    return info;
}
} // namespace

class TestPreviewTile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void masking();
    void unplayableStreams_data();
    void unplayableStreams();
    void playTwiceStartsOnePlayer();
    void cameraStatus_data();
    void cameraStatus();
    void fixedAspectRatio();

private:
    UlvoTestServer m_Server;
};

void TestPreviewTile::initTestCase()
{
    QVERIFY2(PreviewTest::StartServer(m_Server), m_Server.ErrorText());
}

void TestPreviewTile::init()
{
    QVERIFY(m_Server.Reset());
    // Comes after Reset() because it adds the fixtures for the camera list and for Play.
    PreviewTest::LoadCameras(m_Server, {PreviewTest::Camera(7, QStringLiteral("Gate"))});
}

void TestPreviewTile::masking()
{
    UlvoPreviewPlayer tile;
    tile.resize(320, 240);
    tile.show();
    // Made masked with the loading animation.
    QVERIFY(tile.IsMasked());
    QVERIFY(tile.GetLoadingAnimation()->isVisible());
    QVERIFY(tile.GetMessageLabel()->text().isEmpty());
    // Connected after construction, so the initial mask is not counted.
    QSignalSpy masked(&tile, &UlvoOsdPanelContainer::SigPlayerMasked);
    tile.SetMask(true, QStringLiteral("Busy"));
    QVERIFY(!tile.GetLoadingAnimation()->isVisible());
    QCOMPARE(tile.GetMessageLabel()->text(), QStringLiteral("Busy"));
    QCOMPARE(masked.count(), 0); // still masked: nothing to announce
    tile.SetMask(false, QString());
    QVERIFY(!tile.IsMasked());
    QVERIFY(!tile.GetMessageLabel()->isVisible());
    QCOMPARE(tile.GetMessageLabel()->text(), QStringLiteral("Busy")); // the text stays
    QCOMPARE(masked.count(), 1);
    QCOMPARE(masked.last().at(0).toBool(), false);
    // The mask was off, so this is a real change and gives the second signal.
    tile.ShowNoCamera();
    QVERIFY(tile.IsMasked());
    QCOMPARE(tile.GetMessageLabel()->text(), GetText(489));
    QCOMPARE(masked.count(), 2);
}

// Each row has one reason to refuse. The multicast row keeps the good codec 3, so its message
// cannot come from the codec check.
void TestPreviewTile::unplayableStreams_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<bool>("multicastElsewhere");
    QTest::addColumn<int>("textId");
    QTest::newRow("unknown codec") << 0 << false << 5224;
    QTest::newRow("multicast from another network") << 3 << true << 2391;
}

void TestPreviewTile::unplayableStreams()
{
    QFETCH(int, videoType);
    QFETCH(bool, multicastElsewhere);
    QFETCH(int, textId);
    MediaInfo info = LiveCamera(7);
    info.VideoType = videoType;
    if (multicastElsewhere) {
        info.blEnableMulticast = true;
        info.strHost = QStringLiteral("203.0.113.9"); // documentation range: never reached
    }
    UlvoPreviewPlayer tile;
    tile.resize(320, 240);
    // The refusal happens inside Play() itself. The checks follow without an event loop turn, and
    // no player may have been made by then.
    tile.Play(info);
    QVERIFY(!tile.GetPlayer());
    QVERIFY(!tile.IsPlayStarted());
    QVERIFY(tile.IsMasked());
    QCOMPARE(tile.GetMessageLabel()->text(), GetText(textId));
}

void TestPreviewTile::playTwiceStartsOnePlayer()
{
    UlvoPreviewPlayer tile;
    tile.resize(320, 240);
    tile.show();
    tile.Play(LiveCamera(7));
    CMediaPlayer* first = tile.GetPlayer();
    QVERIFY(first);
    QVERIFY(tile.IsPlayStarted());
    // The mask goes away as soon as the player exists, before a picture has arrived.
    QVERIFY(!tile.IsMasked());
    tile.Play(LiveCamera(7));
    // The second call keeps the running player. A replaced one would interrupt the picture and ask
    // the server for the stream again.
    QCOMPARE(tile.GetPlayer(), first);
    // The Play request goes out while the event loop runs, so the requests are counted after
    // playback has begun.
    QTRY_VERIFY_WITH_TIMEOUT(tile.GetPlayer()->IsPlaying(), 10000);
    const QJsonArray calls =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Player.LiveviewSrc"), QStringLiteral("Play"));
    QCOMPARE(calls.size(), 1);
    // The tile follows its camera's status.
    QVERIFY(tile.GetSubscription());
}

// The statuses fall into three groups: 0, -100 and 5 mask the tile with an icon and no text, 6 and
// 8 mask it with a text and no icon, and 3 and 1 let it play on. Status 3 also checks the manual
// recording button.
void TestPreviewTile::cameraStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("textId"); // -1: no text
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("plays");
    QTest::newRow("disconnected") << 0 << true << -1 << true << false << false;
    QTest::newRow("unreachable") << -100 << true << -1 << true << false << false;
    QTest::newRow("disabled") << 5 << true << -1 << true << false << false;
    QTest::newRow("deleted") << 6 << true << 778 << false << false << false;
    QTest::newRow("activating") << 8 << true << 928 << false << false << false;
    QTest::newRow("recording manually") << 3 << false << -1 << false << true << true;
    QTest::newRow("normal") << 1 << false << -1 << false << false << true;
}

// A status that stops the stream keeps the subscription: a later good status restarts it.
void TestPreviewTile::cameraStatus()
{
    QFETCH(int, status);
    QFETCH(bool, masked);
    QFETCH(int, textId);
    QFETCH(bool, icon);
    QFETCH(bool, recording);
    QFETCH(bool, plays);
    UlvoPreviewPlayer tile;
    tile.resize(480, 320);
    // The tile is the panel's parent and deletes it.
    auto* osd = new UlvoOsdPanel(&tile, {3, 22, 23, 31}, {}, true);
    tile.AttachOsdPanel(osd);
    tile.show();
    tile.Play(LiveCamera(7));
    QVERIFY(tile.GetPlayer());
    // Called directly, as if the camera's status had just changed, so the effects can be checked
    // at once.
    tile.UpdateCamStatus(status);
    QCOMPARE(tile.IsMasked(), masked);
    if (textId >= 0)
        QCOMPARE(tile.GetMessageLabel()->text(), GetText(textId));
    else if (masked)
        QVERIFY(tile.GetMessageLabel()->text().isEmpty());
    QCOMPARE(tile.GetStatusIcon()->isVisible(), icon);
    QCOMPARE(osd->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING), recording);
    // A stopping status removes the player altogether; it is not just hidden behind the mask.
    QCOMPARE(bool(tile.GetPlayer()), plays);
    QCOMPARE(tile.IsPlayStarted(), plays);
    QVERIFY(tile.GetSubscription());
    // Rows that stopped have to get a new player here, without another Play(). For the rows that
    // kept playing this just leaves the stream running and the tile clear.
    tile.UpdateCamStatus(1);
    QVERIFY(tile.GetPlayer());
    QVERIFY(!tile.IsMasked());
    QVERIFY(!tile.GetStatusIcon()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tile.GetPlayer()->IsPlaying(), 10000);
}

// A 16:9 picture in a square tile is letterboxed and the overlay follows it.
void TestPreviewTile::fixedAspectRatio()
{
    UlvoPreviewPlayer tile;
    auto* osd = new UlvoOsdPanel(&tile, {31}, {}, true);
    tile.AttachOsdPanel(osd);
    tile.resize(400, 400);
    tile.show();
    MediaInfo info = LiveCamera(7);
    info.ResoW = 1600;
    info.ResoH = 900;
    // The resolution alone decides the rectangle, so no stream is played.
    tile.SetMediaInfo(info);
    tile.SlotSetFixedAspectRatio(true);
    // The width of 400 gives a height of 400 * 900 / 1600 = 225. The remaining 175 is split above
    // and below, and 87.5 is rounded down to 87.
    QCOMPARE(tile.GetDisplayRect(), QRect(0, 87, 400, 225));
    QCOMPARE(osd->geometry(), QRect(0, 87, 400, 225));
    tile.SlotSetFixedAspectRatio(false);
    // Without the fixed ratio the video fills the tile, stretched if need be.
    QCOMPARE(tile.GetDisplayRect(), QRect(0, 0, 400, 400));
    QCOMPARE(osd->geometry(), QRect(0, 0, 400, 400));
}

// Gives main() the object of a class that only this file knows; the caller deletes it.
QObject* NewTestPreviewTile()
{
    return new TestPreviewTile;
}

#include "TestPreviewTile.moc"
