// What the main window lends the video tiles while it lives: the central management's
// video relay switch and the snapshot display settings.
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/CMS/CMSInfo.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include <QPointer>
#include <QtTest>

class TestTileHooks : public QObject
{
    Q_OBJECT
private slots:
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
