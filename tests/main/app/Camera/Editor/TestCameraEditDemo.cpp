// The full camera editor against the demo site: what the Optimization and Intercom tabs save
// is what the editor shows when it is opened again.
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Pages/IntercomEdit.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Pages/OptimizationGeneral.h"
#include "tests/lib/Network/NetworkTestSupport.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

using namespace CamEditCmdLists;

namespace {
const char kByCameraSettings[] = "camera_by_camera_settings";
// More entries than any of the tab's lists holds.
const int kMaxEntries = 32;

// The demo's cameras as its camera window lists them.
QJsonArray DemoCameras(const UlvoTestServer& server)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("\"ULVO.Tarnwatch.Camera\""));
    query.addQueryItem(QStringLiteral("method"), QStringLiteral("\"List\""));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("9"));
    QUrl url(server.BaseUrl() + QStringLiteral("/webapi/entry.cgi"));
    url.setQuery(query);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().value("cameras").toArray();
}

int FindCamera(const QJsonArray& cameras, const std::function<bool(const QJsonObject&)>& wanted)
{
    for (const QJsonValue& value : cameras) {
        const QJsonObject cam = value.toObject();
        if (!cam.value("deleted").toBool() && wanted(cam))
            return cam.value("id").toInt();
    }
    return -1;
}

// The editor on the demo's camera, with the page's widgets built and loaded.
FullCameraEdit* OpenEditor(int camId, int page)
{
    auto* edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    edit->InitUI();
    edit->GetDeviceEdit()->InitUI();
    edit->SetCamId(camId);
    edit->Refresh();
    auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(AbstractCameraEdit::EDITOR_NAME));
    if (!name || !CameraTest::WaitFor([&] { return !name->text().isEmpty(); })) {
        delete edit;
        return nullptr;
    }
    CameraTest::Settle(500);
    if (CamEditTab* tab = edit->GetPage(PAGE(page)))
        tab->InitUI();
    CameraTest::Settle(500);
    return edit;
}

// Picks another entry than the shown one, and than the camera's own setting, as a click in the
// list does: a change that must reach the camera.
bool ChooseAnother(UlvoWidgetCombo* combo)
{
    if (!combo)
        return false;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString text = combo->GetText(i);
        if (combo->GetEntry(i) && i != combo->GetCurrentIndex() && !text.isEmpty() &&
            text != TranslateTextKey(kByCameraSettings)) {
            combo->SlotWidgetClicked(i);
            return combo->GetCurrentIndex() == i;
        }
    }
    return false;
}

QString Shown(const UlvoWidgetCombo* combo)
{
    return combo->GetText(combo->GetCurrentIndex());
}

// Save, and the reload that follows it.
bool Saved(FullCameraEdit* edit)
{
    QSignalSpy saved(edit, &FullCameraEdit::SigSave);
    edit->SlotSave();
    return CameraTest::WaitFor([&] { return saved.count() > 0; });
}
} // namespace

class TestCameraEditDemo : public QObject
{
    Q_OBJECT

    UlvoTestServer m_demo;
    QJsonArray m_cameras;

private slots:
    void initTestCase()
    {
        m_demo.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
        QVERIFY2(m_demo.Start(), m_demo.ErrorText());
        NetworkTestSupport::LoginTo(m_demo);
        InstallCameraVendorInfoHooks();
        CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
        vendors->Clear();
        vendors->Preload();
        QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
        m_cameras = DemoCameras(m_demo);
        QVERIFY(!m_cameras.isEmpty());
    }

    // The time stamp, exposure control, mirror and rotation the Optimization tab saves.
    void optimizationReadsBackAfterReopening_data()
    {
        QTest::addColumn<int>("editor");
        QTest::newRow("time stamp") << int(OptimizationGeneral::INDEX_STAMP);
        QTest::newRow("exposure control") << int(OptimizationGeneral::INDEX_EXPO_CTRL);
        QTest::newRow("mirror") << int(OptimizationGeneral::INDEX_MIRROR);
        QTest::newRow("rotation") << int(OptimizationGeneral::INDEX_ROTATION);
    }

    void optimizationReadsBackAfterReopening()
    {
        QFETCH(int, editor);
        const int camId = FindCamera(m_cameras, [](const QJsonObject& cam) {
            return cam.value("ownerHbId").toInt() == 0 && cam.value("vendor").toString() == QLatin1String("Vivex") &&
                   cam.value("camStatus").toInt() == 1;
        });
        QVERIFY(camId > 0);
        QPointer<FullCameraEdit> edit = OpenEditor(camId, PAGE_OPTIMIZATION);
        QVERIFY(edit);
        auto* combo = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(editor));
        QVERIFY(ChooseAnother(combo));
        const QString chosen = Shown(combo);
        QVERIFY(Saved(edit));
        delete edit;

        QPointer<FullCameraEdit> reopened = OpenEditor(camId, PAGE_OPTIMIZATION);
        QVERIFY(reopened);
        auto* shown = qobject_cast<UlvoWidgetCombo*>(reopened->GetEditor(editor));
        QVERIFY(shown);
        QCOMPARE(Shown(shown), chosen);
        delete reopened;
    }

    // The door's unlock time the Intercom tab saves.
    void intercomUnlockTimeReadsBackAfterReopening()
    {
        const int camId =
            FindCamera(m_cameras, [](const QJsonObject& cam) { return (cam.value("deviceType").toInt() & 0x80) != 0; });
        QVERIFY(camId > 0);
        QPointer<FullCameraEdit> edit = OpenEditor(camId, PAGE_INTERCOM);
        QVERIFY(edit);
        auto* unlock = qobject_cast<QLineEdit*>(edit->GetEditor(IntercomEdit::INDEX_UNLOCK_TIME));
        QVERIFY(unlock);
        const QString chosen = unlock->text() == QLatin1String("12") ? QStringLiteral("13") : QStringLiteral("12");
        unlock->setText(chosen);
        QVERIFY(Saved(edit));
        delete edit;

        QPointer<FullCameraEdit> reopened = OpenEditor(camId, PAGE_INTERCOM);
        QVERIFY(reopened);
        auto* shown = qobject_cast<QLineEdit*>(reopened->GetEditor(IntercomEdit::INDEX_UNLOCK_TIME));
        QVERIFY(shown);
        QCOMPARE(shown->text(), chosen);
        delete reopened;
    }
};

QObject* NewTestCameraEditDemo()
{
    return new TestCameraEditDemo;
}
#include "TestCameraEditDemo.moc"
