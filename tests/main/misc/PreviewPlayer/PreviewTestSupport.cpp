/*
 * Prepares the global state and the server answers that the preview tests rely on. StartServer
 * points the global login data at the test server; LoadCameras then puts one list both into the
 * source list and into the server's Camera List answer, so both sides know the same cameras. It
 * adds fixtures, so it has to run after a server reset.
 */
#include "PreviewTestSupport.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonQtModel.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QtTest>

namespace PreviewTest {

bool StartServer(UlvoTestServer& server)
{
    if (!server.Start())
        return false;
    // The login data is written straight into the store, and only once the server runs, because
    // its port is needed here.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    return true;
}

QJsonObject Camera(int id, const QString& name, int ptzCap, int ptzDirection)
{
    return QJsonObject{
        {"id", id},
        {"ownerHbId", 0},
        {"name", name},
        {"camStatus", 1},
        {"isStatusUnrecognized", false},
        {"ptzCap", ptzCap},
        {"ptzDirection", ptzDirection},
        {"additional", QJsonObject{{"video", QJsonObject{{"videoCodec", "H.264"}, {"liveResolution", "64x48"}}}}}};
}

void LoadCameras(UlvoTestServer& server, const QList<QJsonObject>& cameras)
{
    QJsonArray list;
    for (const QJsonObject& camera : cameras)
        list.append(camera);
    GlobalStore::GetSrcList()->UpdateCamList(FromQVariant(QJsonObject{{"cameras", list}}.toVariantMap()), true);
    server.AddFixture({{"api", "ULVO.Tarnwatch.Camera"},
                       {"method", "List"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", list}}}}}});
    server.AddFixture({{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}});
}

void CloseAllPreviews()
{
    // The window kinds are 0 and 1, and each has its own list.
    for (int kind = 0; kind < 2; ++kind)
        for (PreviewPlayerWidget* window : PreviewPlayerWidget::ListPreviewPlayers(kind))
            delete window;
    // Deferred deletions wait for an event loop, so they are delivered by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace PreviewTest
