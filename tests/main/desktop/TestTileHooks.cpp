// What the main window lends the video tiles while it lives: the central management's
// video relay switch and the snapshot display settings.
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/CMS/CMSInfo.h"
#include "main/desktop/MainDialog.h"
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
};

QObject* NewTileHooksTest()
{
    return new TestTileHooks;
}

#include "TestTileHooks.moc"
