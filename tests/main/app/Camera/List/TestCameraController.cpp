// The camera list's snapshot controller against the test server: one request per camera
// however often a row is painted, the redirect for a recording server's camera, broken and
// oversized pictures, resets, and replies filed under their camera after the rows moved.
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// Builds one list row. With the default zeros the request goes straight to the camera API; a
// non-zero owner and id, as in the redirect test, send it through that recording server. The item
// has no parent, so the model takes ownership in appendRow().
QStandardItem* CameraRow(int id, int hbId = 0, int idOnRecServer = 0)
{
    auto* item = new QStandardItem;
    item->setData(id, CAM_ROLE_ID);
    item->setData(hbId, CAM_ROLE_OWNER_HB_ID);
    item->setData(idOnRecServer, CAM_ROLE_ID_ON_REC_SERVER);
    return item;
}

// Counts the snapshot requests the test server has recorded since the last reset. A redirected
// call is found under the camera API too, although its outer "api" is the CMS one.
int SnapshotCalls()
{
    return CameraTest::Server().Requests(kCameraApi, QStringLiteral("GetSnapshot")).size();
}
} // namespace

class TestCameraController : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test. The reset comes first, so request counts start from zero
    // and scripted delays from an earlier test don't carry over.
    void init()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(CameraTest::Server().AddFixture(
            {{"api", kCameraApi}, {"method", "GetSnapshot"}, {"handler", "camera_snapshot"}}));
    }
    // Runs after a failed test as well. Requests still open are aborted first, then objects
    // waiting for deferred deletion are flushed, so no late reply runs into the next test.
    void cleanup()
    {
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }

    void tenPaintsSendOneRequest();
    void recordingServerCameraGoesThroughRedirect();
    void brokenReplyLetsTheNextPaintAskAgain();
    void replyIsFiledUnderItsCameraAfterAResort();
    void rowsRemovedAbortsAndClears();
    void removedSnapshotComesBackWithItsReply();
    void oversizedPictureIsRefusedBeforeDecoding();
};

void TestCameraController::tenPaintsSendOneRequest()
{
    // The loop never returns to the event loop, so the camera is still queued after ten calls. The
    // single request leaves once wait() lets events run.
    QStandardItemModel model;
    model.appendRow(CameraRow(7));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    const QModelIndex index = model.index(0, 0);
    for (int paint = 0; paint < 10; ++paint)
        controller.RequestSnapshot(index);
    // Nothing is sent from inside the paint.
    QCOMPARE(controller.GetPendingState(7), int(CameraController::kQueued));
    QVERIFY(updated.wait(10000));
    // wait() returns at the first update. Settling gives surplus requests time to reach the
    // server; counting at once could miss them.
    CameraTest::Settle();
    QCOMPARE(SnapshotCalls(), 1);

    QVERIFY(controller.HasSnapshot(index));
    QCOMPARE(updated.first().first().value<QModelIndex>(), index);
    // Cached at 160 x 120 whatever the camera's picture (the server's is 64 x 48).
    QCOMPARE(controller.GetSnapshot(index).size(), QSize(160, 120));
    const QJsonObject call = CameraTest::Server().Requests(kCameraApi, QStringLiteral("GetSnapshot"))[0].toObject();
    QCOMPARE(call["method"].toString(), QStringLiteral("GET"));
    QCOMPARE(call["params"].toObject()["cameraId"].toInt(), 7);
}

void TestCameraController::recordingServerCameraGoesThroughRedirect()
{
    QStandardItemModel model;
    // Camera 30 here is camera 42 on recording server 3. The inner call has to carry 42; sending
    // 30 would ask that server for a different camera.
    model.appendRow(CameraRow(30, 3, 42));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    controller.RequestSnapshot(model.index(0, 0));
    QVERIFY(updated.wait(10000));
    const QJsonArray calls = CameraTest::Server().Requests(kCameraApi, QStringLiteral("GetSnapshot"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls[0].toObject();
    QCOMPARE(call["api"].toString(), QStringLiteral("ULVO.Tarnwatch.CMS"));
    QCOMPARE(call["params"].toObject()["isImage"].toBool(), true);
    QCOMPARE(call["inner"].toObject()["hbId"].toInt(), 3);
    // Going through QVariant accepts the id as a number or as numeric text, whereas
    // QJsonValue::toInt() gives 0 for text.
    QCOMPARE(call["inner"].toObject()["params"].toObject()["cameraId"].toVariant().toInt(), 42);
    QVERIFY(controller.HasSnapshot(model.index(0, 0)));
}

void TestCameraController::brokenReplyLetsTheNextPaintAskAgain()
{
    // init() has already registered a good picture for the same method; this later fixture has to
    // take its place for the test to hold.
    QVERIFY(CameraTest::Server().AddFixture(
        {{"api", kCameraApi}, {"method", "GetSnapshot"}, {"handler", "camera_snapshot"}, {"not_image", true}}));
    QStandardItemModel model;
    model.appendRow(CameraRow(5));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    controller.RequestSnapshot(model.index(0, 0));
    // Both conditions are needed: the count shows that the server got the request, the state of 0
    // that the controller has finished with the reply. A second paint before that would not be a
    // fresh request.
    QVERIFY(CameraTest::WaitFor([&] { return SnapshotCalls() == 1 && controller.GetPendingState(5) == 0; }));
    QVERIFY(!controller.HasSnapshot(model.index(0, 0)));
    QCOMPARE(updated.size(), 0);
    controller.RequestSnapshot(model.index(0, 0));
    QVERIFY(CameraTest::WaitFor([&] { return SnapshotCalls() == 2; }));
}

void TestCameraController::replyIsFiledUnderItsCameraAfterAResort()
{
    // The 600 ms delay holds the reply back long enough for the sort to happen while the request
    // is open.
    QVERIFY(CameraTest::Server().Script({{"api", kCameraApi}, {"delay_ms", 600}, {"count", 1}}));
    QStandardItemModel model;
    model.appendRow(CameraRow(1));
    model.appendRow(CameraRow(2));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    controller.RequestSnapshot(model.index(0, 0));
    QVERIFY(CameraTest::WaitFor([&] { return controller.GetPendingState(1) > 0; }));
    // Camera 2 moves to the top while camera 1's reply is on its way.
    model.setSortRole(CAM_ROLE_ID);
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(model.index(0, 0).data(CAM_ROLE_ID).toInt(), 2);
    QVERIFY(updated.wait(10000));
    // The signal's index must follow the camera, not the row asked for: camera 1 was requested at
    // row 0 and is now at row 1, and row 0 belongs to camera 2, which has no snapshot.
    const QModelIndex filed = updated.first().first().value<QModelIndex>();
    QCOMPARE(filed.data(CAM_ROLE_ID).toInt(), 1);
    QVERIFY(controller.HasSnapshot(model.index(1, 0)));
    QVERIFY(!controller.HasSnapshot(model.index(0, 0)));
}

void TestCameraController::rowsRemovedAbortsAndClears()
{
    // With a count of 1 the delay applies to the first request alone, so the repeated request at
    // the end is answered without it.
    QVERIFY(CameraTest::Server().Script({{"api", kCameraApi}, {"delay_ms", 800}, {"count", 1}}));
    QStandardItemModel model;
    model.appendRow(CameraRow(1));
    model.appendRow(CameraRow(2));
    CameraController controller;
    connect(&model, &QAbstractItemModel::rowsRemoved, &controller, &CameraController::SlotResetSnapshotMaps);
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    QSignalSpy removed(&controller, &CameraController::SigRemove);
    controller.RequestSnapshot(model.index(0, 0));
    QVERIFY(CameraTest::WaitFor([&] { return controller.GetPendingState(1) > 0; }));
    // Camera 2's row goes, yet camera 1's open request is dropped too: the slot resets everything,
    // whichever row was removed. SigRemove reports that as id -1 with true, against a camera id
    // with false for a single removal.
    model.removeRow(1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first(), (QList<QVariant>{-1, true}));
    QCOMPARE(controller.GetPendingState(1), 0);
    // The aborted reply never reaches the controller.
    CameraTest::Settle(1200);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(controller.GetSnapshotCount(), 0);
    // And the camera can be asked for again.
    controller.RequestSnapshot(model.index(0, 0));
    QVERIFY(updated.wait(10000));
}

void TestCameraController::removedSnapshotComesBackWithItsReply()
{
    QStandardItemModel model;
    model.appendRow(CameraRow(9));
    CameraController controller;
    QSignalSpy updated(&controller, &CameraController::SigUpdate);
    QSignalSpy removed(&controller, &CameraController::SigRemove);
    const QModelIndex index = model.index(0, 0);
    controller.RequestSnapshot(index);
    // Removing the snapshot while its request is still queued doesn't cancel the request. The
    // reply fills the entry again, and the server has seen one call, not two.
    controller.RemoveSnapshot(index);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first(), (QList<QVariant>{9, false}));
    QVERIFY(updated.wait(10000));
    QVERIFY(controller.HasSnapshot(index));
    QCOMPARE(SnapshotCalls(), 1);
}

// Covers the size limits of ReadBoundedImage(). The first header promises 9000 x 9000 x 3 =
// 243,000,000 bytes of pixels with 64 behind it; the result must be a null image, as it must for
// empty input.
void TestCameraController::oversizedPictureIsRefusedBeforeDecoding()
{
    // A header that declares 9000 x 9000 pixels and carries almost nothing.
    QVERIFY(ReadBoundedImage(QByteArray("P6\n9000 9000\n255\n") + QByteArray(64, '\x7f'), QSize(160, 120)).isNull());
    QVERIFY(ReadBoundedImage(QByteArray(), QSize(160, 120)).isNull());
    QImage small(32, 24, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before encoding.
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // A smaller picture is scaled up to the bound: 32 x 24 becomes 160 x 120, five times each
    // side.
    QCOMPARE(ReadBoundedImage(png, QSize(160, 120)).size(), QSize(160, 120));
}

// The class exists in this source file alone, so the runner gets it as a plain QObject. The caller
// owns the returned object.
QObject* NewTestCameraController()
{
    return new TestCameraController;
}

#include "TestCameraController.moc"
