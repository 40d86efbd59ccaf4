// A tile's volume control: what reaches the player (focused or not), the mute and
// volume saves on the test server, the status stream's echo of a mute, reports of
// other cameras, and a volume save that must not cancel a pending mute.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "main/misc/View/Tile/UlvoOsdPanelVolumeControl.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QSlider>
#include <QtTest>

namespace {
// Records what the volume control hands the player; looks playing so the OSD runs.
class AudioPlayer : public UlvoMpeg4Player
{
public:
    // Stores the value without calling the base class, so a test sees exactly what the control
    // sent and no sound is played.
    bool SetVolume(int volume) override
    {
        volumes << volume;
        return true;
    }
    bool SetMute(bool mute) override
    {
        mutes << mute;
        return true;
    }
    bool IsPlaying() override { return true; }
    QList<int> volumes;
    QList<bool> mutes;
};

// Gives the container a recording player and media info that claims audio, so the volume code runs
// without a stream.
class AudioTile : public UlvoOsdPanelContainer
{
public:
    AudioTile()
    {
        // Set before the panel is configured, since the panel gets this tile and can ask it for
        // its media info from then on.
        info.blHasAudio = true;
        osd = new UlvoOsdPanel(this, {}, {0}, false);
        osd->ConfigOsdPanel(this, UlvoOsdPanel::FEATURE_BUTTONS);
    }
    CMediaPlayer* GetPlayer() override { return &player; }
    MediaInfo GetMediaInfo() override { return info; }
    UlvoOsdPanelVolumeControl* Control() { return GetVolumeControl(); }
    // Plays the part of the status stream by emitting the subscription's signal directly. Tests
    // check the tile right after this call without running the event loop, so they rely on the
    // handler running inside the emit.
    void Report(int camId, bool muted, int volume)
    {
        emit Control()->GetSubscription()->SigDeviceAudioChanged(DeviceIdentifier(0, camId, 0), muted, volume);
    }
    AudioPlayer player;
    MediaInfo info;
    UlvoOsdPanel* osd;
};

int Count(const QString& text, const QString& line)
{
    return text.count(line);
}
} // namespace

class TestVolumeControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
        // Needs the started server, because the port comes from it. Requests of the volume control
        // then go to the local test server.
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
    }
    // Runs before every test function and data row, so request counts start from zero.
    void init() { QVERIFY(m_Server.Reset()); }

    // The tile keeps the reported volume apart from what the player gets: unfocused, a report of
    // 80 gives GetVolume 80 but player volume 0. Focus sends the 80 on, and a reported mute brings
    // the player back to 0.
    void onlyTheFocusedTileSounds()
    {
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        tile.Report(7, false, 80);
        QCOMPARE(tile.GetVolume(), 80);
        QCOMPARE(tile.player.volumes.last(), 0);
        tile.SetFocused(true);
        QCOMPARE(tile.player.volumes.last(), 80);
        QCOMPARE(tile.player.mutes.last(), false);
        tile.Report(7, true, 80);
        QCOMPARE(tile.player.volumes.last(), 0);
        QCOMPARE(tile.player.mutes.last(), true);
    }

    void muteIsSavedAndItsEchoIgnoredOnce()
    {
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        tile.SetFocused(true);
        QVERIFY(tile.osd->IsMouseAreaEnabled());
        // The argument says whether audio is on, so false mutes, and the saved parameter is the
        // inverse, mute = true.
        emit tile.osd->SigEnableAudio(false);
        QVERIFY(tile.IsMuted());
        QTRY_COMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).size(),
                     1);
        const QJsonObject call =
            m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).at(0).toObject();
        QCOMPARE(call["version"].toVariant().toInt(), 8);
        QCOMPARE(call["params"].toObject()["camId"].toInt(), 7);
        QCOMPARE(call["params"].toObject()["mute"].toBool(), true);
        // A mute save carries no volume, so it cannot overwrite the volume stored on the server.
        QVERIFY(!call["params"].toObject().contains("volume"));

        tile.Report(7, false, 30); // the echo of an older state
        QVERIFY(tile.IsMuted());
        // The same report again: just one is swallowed after a local mute, so this one takes
        // effect with both its mute state and its volume.
        tile.Report(7, false, 30);
        QVERIFY(!tile.IsMuted());
        QCOMPARE(tile.GetVolume(), 30);
    }

    void sliderSavesOnceOnRelease()
    {
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        tile.SetFocused(true);
        QSlider* slider = tile.osd->GetVolumeSlider();
        QVERIFY(slider);
        for (int value : {10, 20, 45})
            slider->setValue(value);
        // Leaves time for a wrongly sent save to arrive; checking for zero at once would prove
        // nothing.
        QTest::qWait(100);
        QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).size(), 0);
        // Emitted by hand, because setValue moves the slider without a release. Of 10, 20 and 45,
        // the last value alone is saved.
        emit slider->sliderReleased();
        QCOMPARE(tile.GetVolume(), 45);
        QCOMPARE(tile.player.volumes.last(), 45);
        QTRY_COMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).size(),
                     1);
        const QJsonObject params =
            m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter"))
                .at(0)
                .toObject()["params"]
                .toObject();
        QCOMPARE(params["volume"].toInt(), 45);
        QVERIFY(!params.contains("mute"));
    }

    void reportsOfOtherCamerasChangeNothing()
    {
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        // The foreign report uses a volume 10 above this one, so accepting it by mistake would
        // show.
        const int before = tile.GetVolume();
        tile.Report(8, true, before + 10);
        QCOMPARE(tile.GetVolume(), before);
        QVERIFY(!tile.IsMuted());
        // A negative id keeps the camera followed so far.
        tile.SubscribeVolumeCamStatus(0, -1, true);
        QCOMPARE(tile.Control()->GetCamId(), 7);
    }

    // This tile is not given focus, unlike in the mute test. Neither the panel's signal nor a
    // direct call of the slot may then change the mute state or send a save.
    void disabledOverlaySavesNothing()
    {
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        emit tile.osd->SigEnableAudio(false);
        tile.Control()->SlotSetVolume(20);
        QVERIFY(!tile.IsMuted());
        QTest::qWait(200);
        QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).size(), 0);
    }

    void volumeSaveKeepsAPendingMute_data()
    {
        QTest::addColumn<bool>("muteFirst");
        // Counts the success lines in the log, not the requests sent.
        QTest::addColumn<int>("answered");
        QTest::newRow("mute then volume: both saved") << true << 2;
        QTest::newRow("volume then volume: the first is superseded") << false << 1;
    }
    void volumeSaveKeepsAPendingMute()
    {
        QFETCH(bool, muteFirst);
        QFETCH(int, answered);
        UlvoTestLog log(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2);
        // The delayed answer keeps the first save pending while the second one starts; without it
        // the two would not overlap.
        QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Camera"}, {"method", "SetParameter"}, {"delay_ms", 400}}));
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"}, {"method", "SetParameter"}, {"reply", QJsonObject{{"success", true}}}}));
        AudioTile tile;
        tile.SubscribeVolumeCamStatus(0, 7, true);
        tile.SetFocused(true);
        if (muteFirst)
            emit tile.osd->SigEnableAudio(false);
        else
            tile.Control()->SlotSetVolume(40);
        tile.Control()->SlotSetVolume(60);
        const QString done = QStringLiteral("Save Volume Succeeded");
        QTRY_COMPARE_WITH_TIMEOUT(Count(log.Text(), done), answered, 5000);
        // The wait above ends as soon as the expected count is reached. These 600 ms outlast the
        // 400 ms delay, so a late answer to a superseded save would still be counted below.
        QTest::qWait(600);
        QCOMPARE(Count(log.Text(), done), answered);
        // With muteFirst the later volume save must leave the mute in place; without it the tile
        // must stay unmuted.
        QCOMPARE(tile.IsMuted(), muteFirst);
        QCOMPARE(tile.GetVolume(), 60);
    }

private:
    UlvoTestServer m_Server;
};

// The caller takes ownership of the new object.
QObject* NewTestVolumeControl()
{
    return new TestVolumeControl;
}
#include "TestVolumeControl.moc"
