// The display page on the demo site's answers: the paired camera's streams of a camera of the
// logged-in server and of a recording server's camera, each asked of its own server, read as
// the logged-in server describes that camera.
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Transaction/Device/TransStreamItems.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {
constexpr int kLowBandwidth = 2;

// The logged-in server's description of a camera with its streams, asked as a test asks it.
QJsonObject DescribedCentrally(const UlvoTestServer& server, int camId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("\"ULVO.Tarnwatch.Camera\""));
    query.addQueryItem(QStringLiteral("method"), QStringLiteral("\"GetInfo\""));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("8"));
    query.addQueryItem(QStringLiteral("cameraIds"), QStringLiteral("\"%1\"").arg(camId));
    query.addQueryItem(QStringLiteral("streamInfo"), QStringLiteral("true"));
    QUrl url(server.BaseUrl() + QStringLiteral("/webapi/entry.cgi"));
    url.setQuery(query);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonArray cameras =
        QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().value("cameras").toArray();
    return cameras.isEmpty() ? QJsonObject() : cameras.first().toObject();
}

// The stream field's entries the page lists for a description.
QStringList StreamTexts(const QJsonObject& camera)
{
    QStringList texts;
    for (const QJsonValue& value : camera.value("stm_info").toArray()) {
        const QJsonObject stream = value.toObject();
        const int type = stream.value("type").toInt();
        if (type == kLowBandwidth && !camera.value("blThirdStream").toBool())
            continue;
        texts << StreamItemText(type, stream.value("resolution").toString(), stream.value("fps").toInt());
    }
    return texts;
}

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

class TestTransDisplayDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void streamsOfTheCamerasServer_data();
    void streamsOfTheCamerasServer();

private:
    UlvoTestServer Demo;
};

void TestTransDisplayDemo::initTestCase()
{
    Demo.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
    Demo.SetStartTimeout(120000);
    QVERIFY2(Demo.Start(), Demo.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Demo.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("pos-display-demo-session"));
    UlvoServerList* servers = GlobalStore::GetServerList();
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->SlotForceUpdateSrcList();
    QTRY_VERIFY_WITH_TIMEOUT(!sources->GetRecServerSrc(1).cameras.isEmpty(), 20000);
    QVERIFY(!sources->GetLocalServerSrc().cameras.isEmpty());
}

void TestTransDisplayDemo::cleanupTestCase()
{
    GlobalStore::GetSrcList()->Clear();
}

void TestTransDisplayDemo::streamsOfTheCamerasServer_data()
{
    QTest::addColumn<int>("hbId");
    QTest::newRow("camera of the logged-in server") << 0;
    QTest::newRow("camera of a recording server") << 1;
}

// A new device's page pairs the first camera by name of its server and asks that server for
// the camera's streams by the id the server gives it.
void TestTransDisplayDemo::streamsOfTheCamerasServer()
{
    QFETCH(int, hbId);
    TransWizardGeneralPage page;
    page.LoadServers(hbId, 0, TransWizardGeneralPage::kFirstStream);
    QVERIFY(page.GetCameraCombo()->currentIndex() >= 0);
    const int idOnServer = page.GetCameraCombo()->GetCurrentData().toInt();
    const int camId = GlobalStore::GetSrcList()->GetCamIdByRecServerId(hbId, idOnServer);
    QVERIFY(camId > 0);
    const QStringList expected = StreamTexts(DescribedCentrally(Demo, camId));
    QVERIFY(!expected.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(Texts(page.GetStreamCombo()), expected, 20000);
    QCOMPARE(page.GetStreamCombo()->currentIndex(), 0);
}

QObject* NewTestTransDisplayDemo()
{
    return new TestTransDisplayDemo;
}

#include "TestTransDisplayDemo.moc"
