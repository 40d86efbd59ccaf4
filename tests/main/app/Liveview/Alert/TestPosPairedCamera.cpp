// Every reader of a POS device's stored paired camera finds the camera the device's editor
// saved: the shared reading, the POS preview after a POS update push, the camera app opened
// from a POS tile and the alert pop-up of a POS device, for a device of the logged-in server
// and for one of a recording server.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/View/CameraAppOpener.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <vector>

namespace {
constexpr int kPosTileItemType = 5;
constexpr int kPosAlertViewType = 4;

// Lobby is camera 1 of the logged-in server. Gate is camera 5 there and camera 1 of recording
// server 2; Yard, camera 9 there, is camera 5 of server 2: the id a device of server 2 saves
// for Gate is the id server 2 gives Yard.
QJsonArray Cameras()
{
    const auto camera = [](int id, int owner, int idOnServer, const char* name) {
        return QJsonObject{{"id", id},     {"ownerHbId", owner}, {"camIdOnRecServer", idOnServer},
                           {"name", name}, {"camStatus", 1},     {"isStatusUnrecognized", false}};
    };
    return {camera(1, 0, 1, "Lobby"), camera(5, 2, 1, "Gate"), camera(9, 2, 5, "Yard")};
}

// Till 3 of the logged-in server is paired with Lobby, till 4 of server 2 with Gate, each
// stored as its editor saves it.
QJsonArray PosDevices()
{
    const auto device = [](int id, int hbId, int idOnServer, int camId) {
        return QJsonObject{{"id", id},
                           {"hb_id", hbId},
                           {"id_on_rec_server", idOnServer},
                           {"name", QStringLiteral("Till %1").arg(idOnServer)},
                           {"status", 0},
                           {"enable", true},
                           {"pairedcam_enable", true},
                           {"pairedcam_id", camId}};
    };
    return {device(3, 0, 3, 1), device(7, 2, 4, 5)};
}

// The cameras the alert agent's pop-ups open, instead of opening them.
struct OpenedPreviews
{
    QList<int> camIds;
    std::vector<std::unique_ptr<QWidget>> windows;

    void Install()
    {
        AlertAgentHooks hooks;
        hooks.writeAlarm = [](const QByteArray&) {};
        hooks.stopAlarm = [] {};
        hooks.openPreview = [this](QObject*, int camId, const QString&, int, const QString&, int, int,
                                   int) -> QWidget* {
            camIds << camId;
            windows.emplace_back(new QWidget);
            return windows.back().get();
        };
        hooks.raiseWindow = [](QWidget*) {};
        SetAlertAgentHooks(hooks);
    }
};
} // namespace

class TestPosPairedCamera : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyReaderFindsTheSavedCamera_data();
    void everyReaderFindsTheSavedCamera();

private:
    UlvoTestServer m_Server;
};

void TestPosPairedCamera::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestPosPairedCamera::init()
{
    QVERIFY(m_Server.Reset());
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->UpdateCamList(FromQVariant(QJsonObject{{"cameras", Cameras()}}.toVariantMap()), true);
    sources->ReplacePosDevices(FromQVariant(QVariant(PosDevices().toVariantList())));
    AlertCtrlAgent::ClearPreviewRequests();
}

void TestPosPairedCamera::cleanup()
{
    AlertCtrlAgent::ClearPreviewRequests();
    SetAlertAgentHooks(AlertAgentHooks());
    for (int kind = 0; kind < 2; ++kind)
        for (PreviewPlayerWidget* window : PreviewPlayerWidget::ListPreviewPlayers(kind))
            delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPosPairedCamera::cleanupTestCase()
{
    GlobalStore::GetSrcList()->Clear();
}

void TestPosPairedCamera::everyReaderFindsTheSavedCamera_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<int>("deviceOnServer");
    QTest::addColumn<int>("camId");
    struct Device
    {
        const char* name;
        int hbId;
        int onServer;
        int camId;
    };
    static const Device devices[] = {{"logged-in server's till", 0, 3, 1}, {"recording server's till", 2, 4, 5}};
    for (const char* reader :
         {"stored pairing", "POS preview after a push", "camera app of a POS tile", "alert pop-up"}) {
        for (const Device& device : devices)
            QTest::addRow("%s, %s", device.name, reader)
                << QString::fromLatin1(reader) << device.hbId << device.onServer << device.camId;
    }
}

void TestPosPairedCamera::everyReaderFindsTheSavedCamera()
{
    QFETCH(QString, reader);
    QFETCH(int, hbId);
    QFETCH(int, deviceOnServer);
    QFETCH(int, camId);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const PosDeviceInfo device = sources->GetPosDeviceByRecServerId(hbId, deviceOnServer);
    QCOMPARE(device.idOnRecServer, deviceOnServer);
    if (reader == QLatin1String("stored pairing")) {
        QCOMPARE(GetPosPairedCamId(sources, device), camId);
        QCOMPARE(GetPosPairedCamIdOnServer(sources, hbId, device.pairedCamId), hbId == 0 ? camId : 1);
    } else if (reader == QLatin1String("POS preview after a push")) {
        // The list opens the preview on the camera it found; a POS update then reads the
        // device again and keeps that camera.
        QPointer<PreviewPlayerWidget> window = OpenPosPreviewPlayer(nullptr, camId, device.name, hbId, deviceOnServer);
        QVERIFY(window);
        QCOMPARE(window->GetCamId(), camId);
        emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_POS_UPDATE,
                                                               Json::Value(Json::objectValue));
        QVERIFY(window);
        QCOMPARE(window->GetCamId(), camId);
    } else if (reader == QLatin1String("camera app of a POS tile")) {
        QCOMPARE(LocateTileCamera(false, kPosTileItemType, hbId, deviceOnServer).camId, camId);
    } else {
        OpenedPreviews opened;
        opened.Install();
        AlertCtrlAgent agent;
        agent.SetAlertSettings(false, false, 0, 3);
        agent.Start();
        agent.SlotUpdateItemAlert(DeviceIdentifier(hbId, deviceOnServer, kPosAlertViewType), 1, 0);
        QTRY_COMPARE(opened.camIds.size(), 1);
        QCOMPARE(opened.camIds.first(), camId);
        AlertCtrlAgent::ClearPreviewRequests();
    }
}

QObject* NewTestPosPairedCamera()
{
    return new TestPosPairedCamera;
}

#include "TestPosPairedCamera.moc"
