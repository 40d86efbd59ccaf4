#include "HomeModeTestSupport.h"

#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/HomeMode/HomeModeMapService.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTimer>

namespace HomeTest {

UlvoTestServer& Server()
{
    static UlvoTestServer server(UlvoTestServer::Scheme::Https);
    return server;
}

bool Start()
{
    static bool started = Server().Start();
    if (!started)
        return false;
    LoginTo(Server());
    HomeModeMapService service;
    service.scriptHost = service.geocodeHost = QStringLiteral("127.0.0.1:%1").arg(Server().Port());
    HomeModeMapService::SetOverride(service);
    return true;
}

void LoginTo(const UlvoTestServer& server)
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(),
                        server.IsHttps());
    login->SetSslCert(server.IsHttps() ? QSslCertificate(server.CertificatePem()) : QSslCertificate());
    login->SetSessionId(QStringLiteral("home-session"));
}

bool Reset(const QJsonObject& record, const QJsonArray& rules)
{
    CloseBoxes();
    if (!Server().Reset())
        return false;
    GlobalStore::GetHomeModeInfo()->Clear();
    SetMissingPrivileges(0);
    if (Server().Control(QStringLiteral("global-stores"), QJsonObject()).isNull())
        return false;
    const bool seeded = !Server()
                             .Control(QStringLiteral("homemode"), QJsonObject{{"records", QJsonObject{{"0", record}}},
                                                                              {"rules", QJsonObject{{"0", rules}}}})
                             .isNull();
    // Whatever a load of the test before stored is gone: the test's pages start from nothing.
    Settle(50);
    GlobalStore::GetHomeModeInfo()->Clear();
    return seeded;
}

QJsonObject ServerRecord(int hbId)
{
    return Server()
        .Control(QStringLiteral("homemode-state"), QJsonObject())
        .toObject()["records"]
        .toObject()[QString::number(hbId)]
        .toObject();
}

QList<QJsonObject> Params(const QString& api, const QString& method)
{
    QList<QJsonObject> out;
    for (const QJsonValue& request : Server().Requests(api, method))
        out << request.toObject()["params"].toObject();
    return out;
}

QList<QJsonObject> HomeParams(const QString& method)
{
    return Params(QStringLiteral("ULVO.Tarnwatch.HomeMode"), method);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool LoadInfo(int hbId)
{
    QSignalSpy updated(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
    GlobalStore::GetHomeModeInfo()->Load(hbId);
    return WaitFor([&] { return updated.count() > 0; });
}

UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

void CloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w)) {
            box->hide();
            box->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SetMissingPrivileges(quint64 mask)
{
    QVariantMap info = GlobalStore::GetTqInfo()->GetInfoMap();
    info[QStringLiteral("inaAdvancedPriv")] = qlonglong(mask);
    GlobalStore::GetTqInfo()->SetInfo(info);
}

QString Schedule(int from, int to)
{
    QString text(336, QLatin1Char('0'));
    for (int i = from; i < to; ++i)
        text[i] = QLatin1Char('1');
    return text;
}

} // namespace HomeTest

RecordingMapView::RecordingMapView(QWidget* parent) : HomeModeMapView(parent)
{
    Made() << this;
}

void RecordingMapView::SetPage(const QString& html)
{
    pages << html;
    QTimer::singleShot(0, this, [this] { emit SigLoadFinished(true); });
}

QList<RecordingMapView*>& RecordingMapView::Made()
{
    static QList<RecordingMapView*> made;
    return made;
}

void RecordingMapView::Install()
{
    HomeModeMapView::SetMapViewFactory([](QWidget* parent) { return new RecordingMapView(parent); });
}
