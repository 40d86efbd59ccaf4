// The snapshot thumbnail of a live and a timeline tile in a client logged in to the demo site,
// which answers as a real server would: once the thumbnail has shrunk into its corner its
// buttons are drawn with their pictures, and a click on each reaches its action (Download
// saves the picture the server keeps, Edit opens the snapshot editor, Delete removes it,
// Close closes the thumbnail).
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/misc/View/LiveviewView.h"
#include "tests/gui/UlvoTestAppStyle.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <utility>

namespace TileSnapshotTest {
// Each lookup in the server's request log below pairs this API name with one method: Save,
// ChkFileExist or Delete.
const QString kSnapshotApi = QStringLiteral("ULVO.Tarnwatch.SnapShot");
// The values double as indexes into the tile names in the data function, 0 for "live tile" and 1
// for "timeline tile", so a change of order here has to be made there too.
enum SnapshotTileKind { SNAPSHOT_LIVE, SNAPSHOT_TIMELINE };

// A bare app window for the live tile to sit in. The overrides are empty, so the desktop can
// activate, deactivate or abort it without any effect on the tile under test.
class SnapshotTileOwner : public UlvoAppWindow
{
public:
    SnapshotTileOwner() : UlvoAppWindow(PW_LIVEVIEW, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

// Both kinds of tile get this same record, so a row that fails for one kind and passes for the
// other points at the tile, not at the data.
MediaInfo TileRecord()
{
    MediaInfo record;
    record.CamId = 1;
    record.strName = QStringLiteral("Gate");
    return record;
}

QImage Picture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    return image;
}

// How many pixels of the button are not near black: an undrawn button is an empty black box.
int LitPixels(QWidget* button)
{
    // grab() renders the widget itself, so another window lying over the button does not change
    // the count.
    const QImage image = button->grab().toImage();
    int lit = 0;
    // qGray weighs red, green and blue as 11, 16 and 5 parts of 32. A grey of 96 gives 96 and is
    // not counted, a grey of 97 is. The caller asks just for more than zero, so the exact number
    // does not matter.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 96)
                ++lit;
    return lit;
}
} // namespace TileSnapshotTest

using namespace TileSnapshotTest;

// One server and one logged-in dialog serve all rows. What a row opens is noted in m_owned or
// m_closeApp and taken down by cleanup(), so the next row starts with neither tile nor editor left
// over.
class TestTileSnapshot : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    // Set by the timeline branch of BuildTile and emptied by cleanup(); it stays empty for live
    // tiles.
    std::function<void()> m_closeApp;
    QList<QPointer<QWidget>> m_owned;

    // Puts a tile of the wanted kind on the desktop and returns its overlay panel, the parent for
    // the thumbnail. The result is null when the timeline app could not be created, which the test
    // checks before going on.
    UlvoOsdPanel* BuildTile(int kind)
    {
        if (kind == SNAPSHOT_LIVE) {
            auto* owner = new SnapshotTileOwner;
            owner->resize(800, 600);
            m_dialog->OpenDesktopWin(owner, nullptr);
            m_owned << owner;
            auto* tile = new LiveviewView(owner->GetContentWidget(), true, false);
            tile->resize(640, 480);
            tile->show();
            tile->SetMediaInfo(TileRecord());
            return tile->GetOsdPanel();
        }
        auto* timeline = qobject_cast<TimelineWidget*>(m_dialog->GetWinMgr()->CreateApp(PW_TIMELINE, Json::Value()));
        if (!timeline)
            return nullptr;
        // The timeline belongs to the window manager, so it is closed by its own close signal, not
        // deleted. The lambda holds a QPointer because the window may be gone by the time
        // cleanup() calls it.
        m_closeApp = [timeline = QPointer<TimelineWidget>(timeline)] {
            if (timeline)
                emit timeline->SigCloseClicked();
        };
        TimelineView* tile = timeline->GetView(0);
        tile->SetMediaInfo(TileRecord());
        return tile->GetOsdPanel();
    }

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        // The password given to the demo site here has to be the one typed into the login window
        // at the end of this function.
        m_server.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", "pw"});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        // The update address is a port on this machine apart from the test server, so the update
        // query does not leave the computer. The settings are saved before the dialog is made.
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
        GlobalStore::GetLoginInfo()->Reset();
        m_dialog = new MainDialog(false);
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server, QStringLiteral("admin"), QStringLiteral("pw")));
    }

    void cleanupTestCase()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
    }

    // Runs after each data row, also a failed one. Editors are closed first and their deferred
    // deletions carried out, then the live tile's window is deleted or the timeline closed.
    void cleanup()
    {
        for (SnapshotEditorWidget* editor : OpenSnapshotEditors())
            editor->close();
        // Deferred deletions wait for control to return to an event loop, which does not happen
        // between two test rows, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // std::exchange empties the member while the loop runs over the old list. A window that is
        // already gone reads as null, and deleting null does nothing.
        for (const QPointer<QWidget>& widget : std::exchange(m_owned, {}))
            delete widget.data();
        if (m_closeApp)
            std::exchange(m_closeApp, {})();
    }

    // Two kinds of tile times four buttons make eight rows, named for example "timeline tile,
    // download".
    void thumbnailButtonReachesItsAction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        const char* tiles[] = {"live tile", "timeline tile"};
        const QList<QPair<int, const char*>> buttons = {{UlvoOsdSnapshotPanel::BTN_DOWNLOAD, "download"},
                                                        {UlvoOsdSnapshotPanel::BTN_EDIT, "edit"},
                                                        {UlvoOsdSnapshotPanel::BTN_DELETE, "delete"},
                                                        {UlvoOsdSnapshotPanel::BTN_CLOSE, "close"}};
        for (int kind : {SNAPSHOT_LIVE, SNAPSHOT_TIMELINE})
            for (const auto& button : buttons)
                QTest::addRow("%s, %s", tiles[kind], button.second) << kind << button.first;
    }

    void thumbnailButtonReachesItsAction()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QVERIFY(m_dialog && m_dialog->IsUserLoggedIn());
        TestAppStyleSheet style;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ClientSettings before;
        ClientSettings settings = before;
        settings.DownloadLocation = folder.path();
        settings.AlwaysAskDownloadLocation = false;
        SaveClientSettings(settings);
        // The destructor puts the settings back on every way out, also when a failed check returns
        // early. It runs before the folder's own destructor, so the saved settings stop naming the
        // folder before it is removed. It keeps a reference, so "before" has to be declared ahead
        // of it.
        struct Restore
        {
            const ClientSettings& settings;
            ~Restore() { SaveClientSettings(settings); }
        } restore{before};

        UlvoOsdPanel* osd = BuildTile(kind);
        QVERIFY(osd);
        QTRY_VERIFY_WITH_TIMEOUT(osd->isVisible(), 5000);
        // The server's log runs on through all rows, so counts are compared with a starting value.
        // With 2 saves logged so far, this thumbnail has to bring them to exactly 3.
        const int saves = m_server.Requests(kSnapshotApi, QStringLiteral("Save")).size();
        // The thumbnail as the overlay makes it of a tile's picture (a tile without video has
        // no picture to grab).
        QPointer<UlvoOsdSnapshotPanel> panel = new UlvoOsdSnapshotPanel(osd);
        QSignalSpy closed(panel.data(), &UlvoOsdSnapshotPanel::SigCloseClicked);
        panel->SetCameraName(QStringLiteral("Gate"));
        panel->SetImage(Picture(), 0);
        panel->Popup();
        // Saving and shrinking finish independently, and both are needed: the snapshot id belongs
        // to a saved picture, and the buttons are examined once the thumbnail rests in its corner.
        QTRY_VERIFY_WITH_TIMEOUT(panel->IsSaved() && !panel->IsAnimating(), 10000);
        QCOMPARE(m_server.Requests(kSnapshotApi, QStringLiteral("Save")).size(), saves + 1);
        // The picture bytes as the server received them, kept for comparison with the downloaded
        // file.
        const QByteArray sent = QByteArray::fromBase64(m_server.Requests(kSnapshotApi, QStringLiteral("Save"))
                                                           .last()
                                                           .toObject()["params"]
                                                           .toObject()["imageData"]
                                                           .toString()
                                                           .toLatin1());
        // The pointer comes onto the thumbnail: its buttons show, drawn with their pictures.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(panel.data(), &enter);
        QPushButton* button = panel->GetButton(type);
        QVERIFY(button);
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 5000);
        if (type != UlvoOsdSnapshotPanel::BTN_CLOSE) {
            const int side = panel->GetSizeClass().sizeClass == 1 ? 20 : 24;
            QCOMPARE(button->size(), QSize(side, side));
            QVERIFY2(LitPixels(button) > 0, "the button is drawn as an empty black box");
        }
        // Read before the click, since Delete and Close may do away with the panel.
        const int id = panel->GetSnapshotId();
        const int deletes = m_server.Requests(kSnapshotApi, QStringLiteral("Delete")).size();
        QSignalSpy statuses(FileDownloadMgr::Instance(), &FileDownloadMgr::SigStatusChanged);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        if (type == UlvoOsdSnapshotPanel::BTN_DOWNLOAD) {
            const auto finished = [&statuses] {
                for (const QList<QVariant>& status : statuses)
                    if (status.value(1).value<DOWNLOAD_TASK_STATUS>() == DOWNLOAD_FINISHED)
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
            const QJsonArray checks = m_server.Requests(kSnapshotApi, QStringLiteral("ChkFileExist"));
            QVERIFY(!checks.isEmpty());
            QCOMPARE(checks.last().toObject()["params"].toObject()["id"].toInt(), id);
            // The folder is new for each row, so a single file in it can only come from this
            // download.
            const QStringList files = QDir(folder.path()).entryList(QDir::Files);
            QCOMPARE(files.size(), 1);
            QFile saved(QDir(folder.path()).filePath(files.first()));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), sent);
        } else if (type == UlvoOsdSnapshotPanel::BTN_EDIT) {
            QTRY_VERIFY_WITH_TIMEOUT(!OpenSnapshotEditors().isEmpty(), 5000);
        } else if (type == UlvoOsdSnapshotPanel::BTN_DELETE) {
            QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests(kSnapshotApi, QStringLiteral("Delete")).size() > deletes, 5000);
            const QJsonObject params =
                m_server.Requests(kSnapshotApi, QStringLiteral("Delete")).last().toObject()["params"].toObject();
            // The request names the snapshot as a string with "0:" before the id, so id 12 is sent
            // as "0:12".
            QCOMPARE(params["objList"].toArray().at(0).toObject()["id"].toString(), QStringLiteral("0:%1").arg(id));
            QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
        } else {
            // The close signal is expected within the click itself, so there is no wait. The
            // unchanged Delete count shows that closing leaves the picture on the server.
            QCOMPARE(closed.size(), 1);
            QCOMPARE(m_server.Requests(kSnapshotApi, QStringLiteral("Delete")).size(), deletes);
        }
        delete panel.data();
    }
};

// The object has no parent, so whoever calls this has to delete it.
QObject* NewTileSnapshotTest()
{
    return new TestTileSnapshot;
}

#include "TestTileSnapshot.moc"
