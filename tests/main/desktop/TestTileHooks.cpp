// What the main window lends the video tiles while it lives: the central management's
// video relay switch, the snapshot display settings and the way from a live tile's instant
// playback button to the recording player.
#include "UlvoTestServer.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveviewView.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

namespace {
template <typename T>
QList<T*> OpenWindowsOf()
{
    QList<T*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            found << window;
    }
    return found;
}

// A camera that recording server 3 records as its camera 12, known to the logged-in server as
// camera 4.
ChannelInfo RemoteCamera()
{
    ChannelInfo c;
    c.ItemType = 0;
    c.CamId = 12;
    c.IdOnHost = 4;
    c.HBId = 3;
    c.VideoType = 3;
    c.strItemName = QStringLiteral("Yard");
    c.strName = QStringLiteral("Yard");
    return c;
}
} // namespace

class TestTileHooks : public QObject
{
    Q_OBJECT
    UlvoTestServer m_Server;

    bool ServeRecordings()
    {
        const QJsonObject record{{"id", 31},
                                 {"cameraId", 4},
                                 {"camera_name", "Yard"},
                                 {"startTime", 1700000000},
                                 {"stopTime", 1700000060},
                                 {"video_type", "H.264"}};
        return m_Server.Reset() &&
               m_Server.AddFixture(
                   {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}) &&
               m_Server.AddFixture(
                   {{"api", "ULVO.Tarnwatch.Recording"},
                    {"method", "List"},
                    {"reply", QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"events", QJsonArray{record}}, {"total", 1}}}}}}) &&
               m_Server.AddFixture(
                   {{"api", "ULVO.Tarnwatch.Recording"},
                    {"method", "CheckEventValid"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}});
    }

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
        // The tiles read the server's role through the store, as in the program.
        SetCmsRole(CMSInfo::Instance());
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
    }

    // The operator's road: the tile's button opens the player stuck to the tile's window,
    // listing the recordings of the tile's camera on the server that records it.
    void tileButtonOpensThePlayerOnItsCamera()
    {
        QVERIFY(ServeRecordings());
        QPointer<MainDialog> dialog = new MainDialog(false);
        dialog->show();
        QWidget owner;
        owner.resize(340, 260);
        auto* tile = new LiveviewView(&owner, true, false);
        tile->resize(320, 240);
        owner.show();
        tile->SetViewInfo(RemoteCamera());
        tile->SetCamStatus(1, 12);
        tile->Play();
        UlvoOsdButtonPanel* bar = tile->GetOsdPanel()->GetButtonPanel();
        QTRY_VERIFY_WITH_TIMEOUT(bar->IsAvailable(OSD_BTN_INSTANT_PLAYBACK), 5000);
        bar->ClickButton(OSD_BTN_INSTANT_PLAYBACK);

        QTRY_COMPARE_WITH_TIMEOUT(OpenWindowsOf<RecPlayerMainWin>().size(), 1, 10000);
        QPointer<RecPlayerMainWin> player = OpenWindowsOf<RecPlayerMainWin>().first();
        QVERIFY(dialog->isAncestorOf(player));
        QCOMPARE(player->GetStickToWin(), &owner);
        QTRY_VERIFY_WITH_TIMEOUT(player->GetCurrentRow().isValid(), 5000);
        QCOMPARE(player->GetPlaylistModel()->rowCount(), 1);
        const QJsonArray lists = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("List"));
        QCOMPARE(lists.size(), 1);
        const QJsonObject sent = lists.at(0).toObject().value(QStringLiteral("params")).toObject();
        QCOMPARE(sent.value(QStringLiteral("cameraIds")).toInt(), 4);
        QCOMPARE(sent.value(QStringLiteral("evtSrcId")).toInt(), 3);
        QCOMPARE(sent.value(QStringLiteral("evtSrcType")).toInt(), 2);
        delete player.data();
        tile->Release();
        delete dialog;
        // Without the main window the tile has no player to open.
        QVERIFY(!OpenInstantPlaybackWindow(&owner, 4, 3));
    }

    // Five player windows are the most: the sixth request tells the user and opens nothing.
    void sixthPlayerIsRefusedWithTheLimitMessage()
    {
        QVERIFY(ServeRecordings());
        QPointer<MainDialog> dialog = new MainDialog(false);
        dialog->show();
        QList<QPointer<RecPlayerMainWin>> open;
        while (RecPlayerMainWin::OpenWindowCount() < RecPlayerMainWin::MAX_WINDOWS)
            open << new RecPlayerMainWin(0, false);
        QWidget owner;
        QVERIFY(OpenInstantPlaybackWindow(&owner, 4, 3));
        QCOMPARE(RecPlayerMainWin::OpenWindowCount(), RecPlayerMainWin::MAX_WINDOWS);
        QTRY_COMPARE_WITH_TIMEOUT(OpenWindowsOf<UlvoMsgWidget>().size(), 1, 5000);
        UlvoMsgWidget* box = OpenWindowsOf<UlvoMsgWidget>().first();
        QVERIFY(box->GetTextLabel()->text().contains(
            QStringLiteral(">Number of launched applications reached the limit.<")));
        box->close();
        QVERIFY(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("List")).isEmpty());
        for (const QPointer<RecPlayerMainWin>& window : open)
            delete window.data();
        delete dialog;
    }

    void hooksLiveWithTheMainWindow()
    {
        Json::Value info(Json::objectValue);
        info["enable_video_relay"] = true;
        CMSInfo::Instance()->SetInfo(info);
        QPointer<MainDialog> dialog = new MainDialog(false);
        QVERIFY(IsVideoRelayOn());
        delete dialog;
        QVERIFY(!IsVideoRelayOn());
        CMSInfo::Instance()->Clear();
    }

    // The recording player keeps its rate from row to row as the user's setting says,
    // and falls back to resetting it once the main window is gone.
    void playerReadsThePreservedRateSetting()
    {
        QPointer<MainDialog> dialog = new MainDialog(false);
        UserSettingMgr* settings = dialog->GetWinMgr()->GetUserSettingMgr();
        QVERIFY(settings);
        settings->SetPreservePlayRate(true);
        QVERIFY(IsUserPreservePlayRate());
        settings->SetPreservePlayRate(false);
        QVERIFY(!IsUserPreservePlayRate());
        settings->SetPreservePlayRate(true);
        delete dialog;
        QVERIFY(!IsUserPreservePlayRate());
    }
};

QObject* NewTileHooksTest()
{
    return new TestTileHooks;
}

#include "TestTileHooks.moc"
