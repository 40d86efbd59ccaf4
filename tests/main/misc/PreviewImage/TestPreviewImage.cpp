// Preview pictures of layout cells from the test server: camera snapshots (a JPEG, a
// body that is no picture, the redirect's image flag) and e-map pictures fitted into
// 400 x 400.
#include "main/misc/PreviewImage/PreviewImageFetcher.h"
#include "lib/Network/WebApiSend.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Used both to set up the fixture and to look the calls up afterwards, so the two cannot drift
// apart.
const QString kEmapApi = QStringLiteral("ULVO.Tarnwatch.Emap");
}

// The tests share one server and each makes its own PreviewImageFetcher. What a request looked
// like is read back from the server's record, what was stored through the fetcher's getters.
class TestPreviewImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_Server.Start(), m_Server.ErrorText()); }
    // Reset() comes before AddFixture(), so the snapshot answer added here belongs to the test
    // that follows. The login is renewed for each test as well.
    void init()
    {
        QVERIFY(m_Server.Reset());
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"}, {"method", "GetSnapshot"}, {"handler", "camera_snapshot"}}));
        NetworkTestSupport::LoginTo(m_Server);
    }
    void cleanup()
    {
        // Open requests are aborted before the deferred deletions run, so a late answer of one
        // test does not reach the next.
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void snapshotRequest_data();
    void snapshotRequest();
    void bodyThatIsNoPicture();
    void failedSnapshotKeepsCache();
    void emapPicture_data();
    void emapPicture();
    void unloadedEntryIsNull();

private:
    UlvoTestServer m_Server;
};

void TestPreviewImage::snapshotRequest_data()
{
    QTest::addColumn<int>("hbId");
    QTest::newRow("logged-in server") << 0;
    QTest::newRow("recording server 3") << 3;
}

void TestPreviewImage::snapshotRequest()
{
    QFETCH(int, hbId);
    PreviewImageFetcher fetcher;
    // The spy is in place before the load starts, so the signal cannot be missed.
    QSignalSpy loaded(&fetcher, &PreviewImageFetcher::SigCamLoaded);
    fetcher.LoadCamPreview(hbId, 12);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.first(), (QList<QVariant>{hbId, 12}));
    const QImage& image = fetcher.GetCamPreviewImage(hbId, 12);
    QCOMPARE(image.size(), QSize(64, 48));
    const QColor middle = image.pixelColor(32, 24);
    // JPEG is lossy, so the colour is checked within a margin: red from 177 to 207 around 0xC0
    // (192), green below 60.
    QVERIFY2(qAbs(middle.red() - 0xC0) < 16 && middle.green() < 60, qPrintable(middle.name()));

    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetSnapshot"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls[0].toObject();
    QCOMPARE(call["method"].toString(), QStringLiteral("GET"));
    // With hbId 0 the parameters are in the call itself. With 3 the recorded call is an envelope,
    // and the camera's own parameters are one level deeper, in its "inner" object.
    const QJsonObject params = hbId == 0 ? call["params"].toObject() : call["inner"].toObject()["params"].toObject();
    QCOMPARE(params["cameraId"].toInt(), 12);
    QCOMPARE(params["camStm"].toInt(), 1);
    // The timestamp counts seconds; one in milliseconds would miss this one-minute margin by far.
    QVERIFY(qAbs(params["timestamp"].toDouble() - QDateTime::currentSecsSinceEpoch()) < 60);
    if (hbId == 0) {
        QVERIFY(!call["params"].toObject().contains("isImage"));
    } else {
        // For another server the outer call goes to the CMS API and carries hbId and the image
        // flag. The flag belongs to the envelope, so the inner parameters must be free of it.
        QCOMPARE(call["api"].toString(), QStringLiteral("ULVO.Tarnwatch.CMS"));
        QCOMPARE(call["params"].toObject()["isImage"].toBool(), true);
        QCOMPARE(call["inner"].toObject()["hbId"].toInt(), 3);
        QVERIFY(!params.contains("isImage"));
    }
}

void TestPreviewImage::bodyThatIsNoPicture()
{
    // This fixture has to win over the one init() added for the same method, or the answer would
    // still be a JPEG.
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Camera"},
                                 {"method", "GetSnapshot"},
                                 {"handler", "camera_snapshot"},
                                 {"not_image", true}}));
    PreviewImageFetcher fetcher;
    QSignalSpy loaded(&fetcher, &PreviewImageFetcher::SigCamLoaded);
    fetcher.LoadCamPreview(0, 5);
    // The signal comes even when the body cannot be decoded. It reports an answer, not a usable
    // picture, so a receiver has to test the image for null.
    QVERIFY(loaded.wait(10000));
    QVERIFY(fetcher.GetCamPreviewImage(0, 5).isNull());
}

void TestPreviewImage::failedSnapshotKeepsCache()
{
    PreviewImageFetcher fetcher;
    QSignalSpy loaded(&fetcher, &PreviewImageFetcher::SigCamLoaded);
    fetcher.LoadCamPreview(0, 5);
    QVERIFY(loaded.wait(10000));
    // Set after the first load has finished, so the failure meets the second request and a good
    // picture is already stored.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Camera"}, {"http_status", 500}}));
    fetcher.LoadCamPreview(0, 5);
    // The count includes the first, successful request, so 2 means that the failing one has
    // arrived.
    QVERIFY(NetworkTestSupport::WaitForRequests(m_Server, "ULVO.Tarnwatch.Camera", 2));
    // The server having the request does not mean that the fetcher has its answer. A signal that
    // must not come cannot be waited for, so the answer gets a fixed time.
    QTest::qWait(300);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(fetcher.GetCamPreviewImage(0, 5).size(), QSize(64, 48));
}

// fileSize is a QJsonValue so that a row can hold a number, a text or nothing. The 1600 x 800
// picture shrinks by 4 to fit 400 in width, which gives 400 x 200. An invalid QSize() marks the
// rows where nothing may be stored.
void TestPreviewImage::emapPicture_data()
{
    QTest::addColumn<QJsonValue>("fileSize");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QSize>("stored");

    QTest::newRow("1600x800 stored as 400x200") << QJsonValue(4096) << 0 << QSize(400, 200);
    QTest::newRow("size as text, recording server") << QJsonValue("4096") << 2 << QSize(400, 200);
    QTest::newRow("file size 0 stores nothing") << QJsonValue(0) << 0 << QSize();
    QTest::newRow("no file size stores nothing") << QJsonValue() << 0 << QSize();
}

void TestPreviewImage::emapPicture()
{
    QFETCH(QJsonValue, fileSize);
    QFETCH(int, hbId);
    QFETCH(QSize, stored);
    QJsonObject fixture{{"api", kEmapApi}, {"method", "Load"}, {"handler", "emap_load"}};
    if (!fileSize.isNull())
        fixture.insert("filesize", fileSize);
    QVERIFY(m_Server.AddFixture(fixture));
    PreviewImageFetcher fetcher;
    QSignalSpy loaded(&fetcher, &PreviewImageFetcher::SigEmapLoaded);
    fetcher.LoadEmapPreview(hbId, 8);
    QVERIFY(NetworkTestSupport::WaitForRequests(m_Server, kEmapApi, 1));
    if (stored.isValid()) {
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000);
        QCOMPARE(loaded.first(), (QList<QVariant>{hbId, 8}));
    } else {
        QTest::qWait(300);
        QCOMPARE(loaded.size(), 0);
    }
    // A null QImage reports 0 x 0 while QSize() is -1 x -1, so the marker for "nothing stored" is
    // translated before the comparison.
    QCOMPARE(fetcher.GetEmapPreviewImage(hbId, 8).size(), stored.isValid() ? stored : QSize(0, 0));
    const QJsonObject call = m_Server.Requests(kEmapApi, "Load")[0].toObject();
    const QJsonObject params = hbId == 0 ? call["params"].toObject() : call["inner"].toObject()["params"].toObject();
    QCOMPARE(params["includeItems"].toBool(), false);
    // toInt() gives 0 for a JSON string, so this also checks that the single id is sent as a
    // number.
    QCOMPARE(params["emapIds"].toInt(), 8);
}

void TestPreviewImage::unloadedEntryIsNull()
{
    PreviewImageFetcher fetcher;
    QVERIFY(fetcher.GetCamPreviewImage(4, 4).isNull());
    // The getter hands out a reference to the stored entry: a picture assigned through it is what
    // the next call with the same ids returns.
    fetcher.GetCamPreviewImage(4, 4) = QImage(2, 2, QImage::Format_RGB32);
    QVERIFY(!fetcher.GetCamPreviewImage(4, 4).isNull());
    QVERIFY(fetcher.GetEmapPreviewImage(0, 1).isNull());
}

QTEST_MAIN(TestPreviewImage)
#include "TestPreviewImage.moc"
