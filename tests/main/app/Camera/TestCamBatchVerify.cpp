// The batch verify forms against the test server's camera-batch route: names handed out in
// order within one verify, a refused verify when no name is free, and the naming rule's
// prefix field.
#include "main/app/Camera/Batch/CamBatchMultiVerify.h"
#include "CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/WebApiSend.h"
#include "../../../lib/Network/NetworkTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
CamVerifyData Found(const QString& model, const QString& ip)
{
    CamVerifyData camera;
    camera.vendor = QStringLiteral("Acme");
    camera.model = model;
    camera.name = model;
    camera.ip = ip;
    camera.port = 80;
    camera.idHash = camera.MakeIdHash();
    return camera;
}

QJsonArray SentCameras()
{
    const QJsonArray calls = CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify"));
    return calls.isEmpty() ? QJsonArray() : calls.last().toObject()["params"].toObject()["camList"].toArray();
}

QStringList Taken(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
    return names;
}
} // namespace

class TestCamBatchVerify : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void multiVerifyNamesInOrder();
    void multiVerifyRefusesWhenNoNameIsFree();
    void prefixFieldFollowsTheRule();
};

void TestCamBatchVerify::init()
{
    QVERIFY(CameraTest::Reset());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-batch"), QJsonObject()).isNull());
}

void TestCamBatchVerify::cleanup()
{
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestCamBatchVerify::multiVerifyNamesInOrder()
{
    CamBatchMultiVerify form(nullptr);
    QSignalSpy verified(&form, &CamBatchMultiVerify::SigVerified);
    form.SetCredentials(QStringLiteral("admin"), QStringLiteral("pw"));
    form.SetNameList({QStringLiteral("M1-001"), QStringLiteral("P(1)-001")});
    form.SetVerifyList({Found("M1", "127.0.0.1"), Found("M1", "127.0.0.2"), Found("P(1)", "127.0.0.3")});
    form.Verify();
    QVERIFY(verified.wait(15000));
    QStringList names;
    for (const QJsonValue& camera : SentCameras())
        names << camera.toObject()["name"].toString();
    QCOMPARE(names, (QStringList{"M1-002", "M1-003", "P(1)-002"}));
    QCOMPARE(SentCameras().at(0).toObject()["username"].toString(), QStringLiteral("admin"));
    // A second verify of the same cameras (in the reply's order) keeps the names they got.
    form.SetVerifyList(verified.last().at(0).value<QList<CamVerifyData>>());
    form.Verify();
    QVERIFY(verified.wait(15000));
    names.clear();
    for (const QJsonValue& camera : SentCameras())
        names << camera.toObject()["name"].toString();
    names.sort();
    QCOMPARE(names, (QStringList{"M1-002", "M1-003", "P(1)-002"}));
}

void TestCamBatchVerify::multiVerifyRefusesWhenNoNameIsFree()
{
    CamBatchMultiVerify form(nullptr);
    QSignalSpy failed(&form, &CamBatchMultiVerify::SigVerifyFailed);
    QSignalSpy before(&form, &CamBatchMultiVerify::SigBeforeCamVerify);
    const QStringList taken = Taken("M1", 1, 999);
    form.SetNameList(taken);
    form.SetVerifyList({Found("M1", "127.0.0.1")});
    form.Verify();
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(before.count(), 0);
    QCOMPARE(form.GetBatchNames(), taken);
    QVERIFY(SentCameras().isEmpty());
}

void TestCamBatchVerify::prefixFieldFollowsTheRule()
{
    CamBatchMultiVerify form(nullptr);
    auto* combo = form.findChild<UlvoComboBox*>();
    QList<UlvoLineEdit*> edits = form.findChildren<UlvoLineEdit*>();
    UlvoLineEdit* prefix = nullptr;
    for (UlvoLineEdit* edit : edits) {
        if (edit->text() == QStringLiteral("prefix"))
            prefix = edit;
    }
    QVERIFY(combo && prefix);
    QCOMPARE(combo->currentData().toInt(), 1);
    QVERIFY(!prefix->isEnabled());
    combo->setCurrentIndex(1);
    QVERIFY(prefix->isEnabled());
    prefix->setText(QString());
    QCOMPARE(form.GetCamBatchName(Found("M1", "127.0.0.1")), QStringLiteral("-001"));
    combo->setCurrentIndex(0);
    QVERIFY(!prefix->isEnabled());
    QCOMPARE(prefix->text(), QStringLiteral("prefix"));
    QCOMPARE(form.GetCamBatchName(Found("M1", "127.0.0.1")), QStringLiteral("M1-001"));
}

QObject* NewTestCamBatchVerify() { return new TestCamBatchVerify; }

#include "TestCamBatchVerify.moc"
