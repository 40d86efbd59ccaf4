// The snapshot panel: thumbnail sizes and display times, the save on the test server and
// its reply, a failed save that the thumbnail reports, delete, and the close timer.
#include "UlvoTestRunner.h"
#include "OsdTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Scripted replies are stored, and received requests looked up, under this API name together with
// a method, "Save" or "Delete".
const QString kApi = QStringLiteral("ULVO.Tarnwatch.SnapShot");

// Both lambdas capture by value, so they stay valid after this function returns. The hooks are
// replaced as a whole, so a call overrides whatever init() had set. Call it before the snapshot is
// taken, as the tests here do.
void UseDuration(int duration, bool show = true)
{
    OsdSnapshotHooks hooks;
    hooks.dispDuration = [duration] { return duration; };
    hooks.dispSnapshot = [show] { return show; };
    SetOsdSnapshotHooks(hooks);
}

// The panel does not hand out its message box, so this searches every widget of the application
// for the question's English text. It returns null while no such box exists, which lets a caller
// poll it.
UlvoMsgWidget* FindQuestion()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->GetTextLabel()->text().contains(QStringLiteral("No available snapshot storage")))
                return box;
    return nullptr;
}

// The size matters to the save test, which expects 320 and 240 both in the request and in the
// decoded JPEG. The colour is not checked.
QImage Picture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    return image;
}

// One overlay on a fake tile. Tests set up the hooks and the first server reply before they build
// it, because Take() starts the save straight away.
struct SnapshotFixture
{
    SnapshotFixture()
    {
        tile.resize(640, 480);
        // The save request must carry this name as camName.
        tile.info.strName = QStringLiteral("Gate");
        osd = new UlvoOsdPanel(&tile, {}, {}, false);
        osd->ConfigOsdPanel(&tile, UlvoOsdPanel::FEATURE_BUTTONS);
        // At 640 x 480 the overlay counts as large, so the thumbnail is 145 x 109 with a margin of
        // 8. closeTimerFollowsTheSetting() relies on that.
        osd->setGeometry(0, 0, 640, 480);
        tile.show();
    }
    // The panel is fetched after ShowSnapshot() and may be the one from an earlier call. The reply
    // to the save arrives through the event loop later, so callers wait for it with the QTRY
    // macros.
    UlvoOsdSnapshotPanel* Take(int time = 1700000000)
    {
        osd->ShowSnapshot(Picture(), time);
        return osd->GetSnapshotPanel();
    }
    FakeTile tile;
    UlvoOsdPanel* osd;
};
} // namespace

class TestOsdSnapshotPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The server must be running before the login data is set, since its port goes into that
        // data. If this check fails, Qt Test skips the test functions.
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
    }
    void init()
    {
        // Qt Test runs init() before each data row too. The tests count requests and read the
        // first one, so requests left from an earlier row would give wrong results.
        QVERIFY(m_Server.Reset());
        UseDuration(3);
    }
    // The hooks are global and would otherwise outlive this test object in the same program.
    void cleanupTestCase() { SetOsdSnapshotHooks(OsdSnapshotHooks()); }

    // An overlay is small as soon as one side is at its limit: 640 x 152 is wide enough but too
    // low, 160 x 480 high enough but too narrow. The margin stays 4 even where there is no
    // thumbnail.
    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("overlay");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QSize>("thumb");
        QTest::addColumn<int>("margin");
        QTest::newRow("large overlay") << QSize(640, 480) << 3 << QSize(145, 109) << 8;
        QTest::newRow("150 x 100 is small") << QSize(150, 100) << 3 << QSize(78, 56) << 4;
        QTest::newRow("not higher than 152 is small") << QSize(640, 152) << 3 << QSize(78, 56) << 4;
        QTest::newRow("not wider than 160 is small") << QSize(160, 480) << 3 << QSize(78, 56) << 4;
        QTest::newRow("tiny overlay has none") << QSize(85, 480) << 3 << QSize(0, 0) << 4;
        QTest::newRow("duration 0 has none") << QSize(640, 480) << 0 << QSize(0, 0) << 4;
    }
    void thumbnailSize()
    {
        QFETCH(QSize, overlay);
        QFETCH(int, duration);
        const UlvoOsdSnapshotPanel::SizeClass size = UlvoOsdSnapshotPanel::GetSizeClass(overlay, duration);
        // QTEST fetches the expected value by its column name, which is why thumb and margin have
        // no QFETCH.
        QTEST(QSize(size.width, size.height), "thumb");
        QTEST(size.margin, "margin");
    }

    // Settings 1 to 4 give 5000 ms per step, so 4 gives 20000. 0 means no display time, -1 means
    // that no timeout applies, and an out-of-range 9 falls back to the 15000 of setting 3.
    void displayTime_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("ms");
        QTest::newRow("0 at once") << 0 << 0;
        QTest::newRow("1") << 1 << 5000;
        QTest::newRow("2") << 2 << 10000;
        QTest::newRow("3") << 3 << 15000;
        QTest::newRow("4") << 4 << 20000;
        QTest::newRow("5 never") << 5 << -1;
        QTest::newRow("unknown as 3") << 9 << 15000;
    }
    void displayTime()
    {
        QFETCH(int, duration);
        QTEST(UlvoOsdSnapshotPanel::DisplayTimeMs(duration), "ms");
    }

    // Follows one snapshot from the picture to the server and back: the reply's id must reach the
    // panel, and the request must describe the picture as it was taken.
    void savesThePictureAndOffersItsActions()
    {
        QVERIFY(m_Server.AddFixture(
            {{"api", kApi},
             {"method", "Save"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"snapshotId", 12}}}}}}));
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        QVERIFY(panel);
        QTRY_VERIFY(panel->IsSaved());
        QCOMPARE(panel->GetSnapshotId(), 12);
        const QJsonObject params =
            m_Server.Requests(kApi, QStringLiteral("Save")).at(0).toObject()["params"].toObject();
        QCOMPARE(params["width"].toInt(), 320);
        QCOMPARE(params["height"].toInt(), 240);
        QCOMPARE(params["camName"].toString(), QStringLiteral("Gate"));
        QCOMPARE(params["createdTm"].toInt(), 1700000000);
        // The picture travels as base64 text inside the JSON, but byteSize counts the JPEG bytes
        // themselves, so it is compared after decoding.
        const QByteArray jpeg = QByteArray::fromBase64(params["imageData"].toString().toLatin1());
        QCOMPARE(params["byteSize"].toInt(), jpeg.size());
        // JPEG is lossy, so the size is compared and not the pixels.
        QCOMPARE(QImage::fromData(jpeg, "JPG").size(), QSize(320, 240));
        // isHidden() asks about the button's own state, whether or not its parents are on screen.
        for (int type :
             {UlvoOsdSnapshotPanel::BTN_DOWNLOAD, UlvoOsdSnapshotPanel::BTN_EDIT, UlvoOsdSnapshotPanel::BTN_DELETE})
            QVERIFY(!panel->GetButton(type)->isHidden() && panel->GetButton(type)->isEnabled());
        QVERIFY(!panel->GetNotSavedLabel()->isVisibleTo(panel));
    }

    // A save fails in two ways: the server refuses it, or it reports success without an id. The
    // second must count as a failure too, because there would be no id to delete the snapshot by.
    void failedSaveIsShownOnTheThumbnail_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("server error") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}};
        QTest::newRow("no snapshot id") << QJsonObject{{"success", true}, {"data", QJsonObject{}}};
    }
    void failedSaveIsShownOnTheThumbnail()
    {
        QFETCH(QJsonObject, reply);
        QVERIFY(m_Server.AddFixture({{"api", kApi}, {"method", "Save"}, {"reply", reply}}));
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        QTRY_VERIFY(panel->IsSaveFailed());
        QVERIFY(!panel->IsSaved());
        QVERIFY(panel->GetNotSavedLabel()->isVisibleTo(panel));
        QVERIFY(!panel->GetNotSavedLabel()->text().isEmpty());
        for (int type :
             {UlvoOsdSnapshotPanel::BTN_DOWNLOAD, UlvoOsdSnapshotPanel::BTN_EDIT, UlvoOsdSnapshotPanel::BTN_DELETE})
            QVERIFY(panel->GetButton(type)->isHidden());
        // Delete only closes a snapshot that does not exist.
        QSignalSpy closed(panel, &UlvoOsdSnapshotPanel::SigCloseClicked);
        // The delete button is hidden in this state, so the slot is called directly. The close
        // signal must come within the call, since the count is read without waiting.
        panel->SlotDelete();
        QCOMPARE(closed.count(), 1);
        // A request that must not come cannot be polled for. The event loop runs for 100 ms so
        // that a stray one would reach the server and be counted.
        QTest::qWait(100);
        QCOMPARE(m_Server.Requests(kApi, QStringLiteral("Delete")).size(), 0);
    }

    // Fails a first save, then takes a second snapshot with the same overlay. The later reply for
    // the same API and method has to take the place of the first.
    void aNewSnapshotStartsOver()
    {
        QVERIFY(
            m_Server.AddFixture({{"api", kApi},
                                 {"method", "Save"},
                                 {"reply", QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}}}}));
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        QTRY_VERIFY(panel->IsSaveFailed());
        QVERIFY(
            m_Server.AddFixture({{"api", kApi},
                                 {"method", "Save"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"snapshotId", 3}}}}}}));
        // The panel object is used again, so the failure of the first snapshot would stick to it
        // unless it is reset.
        QCOMPARE(f.Take(), panel);
        // Checked before waiting for the reply: the label has to go when the new snapshot starts,
        // not when its save succeeds.
        QVERIFY(!panel->GetNotSavedLabel()->isVisibleTo(panel));
        QTRY_VERIFY(panel->IsSaved());
        QVERIFY(!panel->IsSaveFailed());
    }

    // A refused delete closes the snapshot just as a successful one does.
    void deleteHidesAndClosesOnTheReply_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("deleted") << true;
        QTest::newRow("delete refused") << false;
    }
    void deleteHidesAndClosesOnTheReply()
    {
        QFETCH(bool, success);
        QVERIFY(m_Server.AddFixture(
            {{"api", kApi},
             {"method", "Save"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"snapshotId", 12}}}}}}));
        QVERIFY(
            m_Server.AddFixture({{"api", kApi}, {"method", "Delete"}, {"reply", QJsonObject{{"success", success}}}}));
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        QTRY_VERIFY(panel->IsSaved());
        // The spy is on the overlay, because the panel is gone from it once the snapshot has
        // closed.
        QSignalSpy closed(f.osd, &UlvoOsdPanel::SigSnapshotClosed);
        panel->SlotDelete();
        // The panel hides within the call, while the delete request is still under way; the
        // closing signal follows with the reply.
        QVERIFY(!panel->isVisible());
        QTRY_COMPARE(closed.count(), 1);
        // From here on the overlay has no snapshot panel, so the local pointer must not be used
        // again.
        QVERIFY(!f.osd->GetSnapshotPanel());
        const QJsonObject params =
            m_Server.Requests(kApi, QStringLiteral("Delete")).at(0).toObject()["params"].toObject();
        // The id is sent as a string with "0:" before the snapshot id, here 12.
        QCOMPARE(params["objList"].toArray().at(0).toObject()["id"].toString(), QStringLiteral("0:12"));
    }

    // The reply can raise a question while the close timer runs. The timer must stop while the
    // question is open and then go on with the time that was left.
    void storageQuestionPausesTheCloseTimer()
    {
        UseDuration(1);
        // The delay keeps the reply back until the animation has ended and the timer has started;
        // otherwise there would be no running timer to pause.
        QVERIFY(m_Server.Script({{"api", kApi}, {"method", "Save"}, {"delay_ms", 900}}));
        // The save itself succeeds, with blShareAvail false as the part of the reply that leads to
        // the question.
        QVERIFY(m_Server.AddFixture(
            {{"api", kApi},
             {"method", "Save"},
             {"reply",
              QJsonObject{{"success", true}, {"data", QJsonObject{{"snapshotId", 5}, {"blShareAvail", false}}}}}}));
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        QTRY_VERIFY(!panel->IsAnimating());
        QVERIFY(panel->IsCloseTimerActive());
        QTRY_VERIFY(panel->IsSaved());
        QVERIFY(!panel->IsCloseTimerActive());
        UlvoMsgWidget* box = nullptr;
        // The assignment sits inside the macro so that the search is repeated until the box turns
        // up.
        QTRY_VERIFY((box = FindQuestion()) != nullptr);
        // Gives the timer a chance to restart wrongly while the question is still open.
        QTest::qWait(300);
        QVERIFY(!panel->IsCloseTimerActive());
        emit box->SigNoClicked();
        QVERIFY(panel->IsCloseTimerActive());
        // Setting 1 gives 5000 ms. If the timer had run for 600 ms before the pause, about 4400
        // would remain; a full restart would give 5000 and fail.
        QVERIFY(panel->GetCloseTimerInterval() < 5000 && panel->GetCloseTimerInterval() > 3000);
        // The answer was emitted by hand, so the box is removed here. Left alive, it could be
        // found by a later FindQuestion().
        box->deleteLater();
    }

    // An interval of -1 stands for no running timer. The last row has a duration of 3 and still
    // disappears, so switching the display off outweighs the duration.
    void closeTimerFollowsTheSetting_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("interval");
        QTest::newRow("1 closes after 5 s") << 1 << true << true << 5000;
        QTest::newRow("5 stays") << 5 << true << true << -1;
        QTest::newRow("0 disappears") << 0 << true << false << -1;
        QTest::newRow("display off disappears") << 3 << false << false << -1;
    }
    void closeTimerFollowsTheSetting()
    {
        QFETCH(int, duration);
        QFETCH(bool, show);
        QFETCH(int, interval);
        UseDuration(duration, show);
        SnapshotFixture f;
        UlvoOsdSnapshotPanel* panel = f.Take();
        // The animation runs in every row, even where the thumbnail does not stay.
        QVERIFY(panel->IsAnimating());
        QTRY_VERIFY(!panel->IsAnimating());
        // A panel that has disappeared is hidden but not deleted, as it is still asked about its
        // timer below.
        QTEST(panel->isVisible(), "visible");
        QCOMPARE(panel->IsCloseTimerActive(), interval > 0);
        if (interval > 0) {
            QCOMPARE(panel->GetCloseTimerInterval(), interval);
            const UlvoOsdSnapshotPanel::SizeClass thumb = panel->GetSizeClass();
            // The overlay keeps the thumbnail in its top-right corner.
            f.osd->SetOsdRect(QRect(0, 0, 640, 480));
            // The left edge is 640 - 145 - 8 = 487 and the top edge is the margin, 8.
            QCOMPARE(panel->geometry(), QRect(640 - 145 - 8, 8, 145, 109));
            QCOMPARE(thumb.sizeClass, 2);
        }
        // Saved on the server whether shown or not.
        QTRY_COMPARE(m_Server.Requests(kApi, QStringLiteral("Save")).size(), 1);
    }

private:
    // One server serves all tests: it is started once and reset before each of them.
    UlvoTestServer m_Server;
};

int RunSnapshotPanelTests(int argc, char** argv)
{
    TestOsdSnapshotPanel test;
    return RunTestObject(&test, argc, argv);
}

#include "TestOsdSnapshotPanel.moc"
