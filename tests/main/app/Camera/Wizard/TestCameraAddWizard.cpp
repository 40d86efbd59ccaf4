// The camera add wizard: the page order of both modes on a server that is no central host,
// the quick add's flat form and the complete add against the test server, a failed add that
// keeps the wizard, and a wizard closed or destroyed while it waits for the answer.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Wizard/CameraAddWizard.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Editor/QuickCameraEdit.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

void SetQuickFields(CameraAddWizard& wizard, const QString& port, const QString& video, const QString& path)
{
    const QList<QPair<const char*, QVariant>> fields = {{"setup_mode", 1},
                                                        {"camServerId", 0},
                                                        {"camName", "Gate"},
                                                        {"camIP", "127.0.0.9"},
                                                        {"camPort", port},
                                                        {"camSourcePath", path},
                                                        {"camVendor", "Hanwo"},
                                                        {"camModel", "M996"},
                                                        {"camFirmware", "5.0"},
                                                        {"camMountType", 0},
                                                        {"camChannel", "1"},
                                                        {"camTvStandard", "PAL"},
                                                        {"camVideoType", video},
                                                        {"camAudioType", 2},
                                                        {"camStreamingType", "RTSP"},
                                                        {"camUserName", "admin"},
                                                        {"camPassWord", "quick-add-secret"}};
    for (const auto& field : fields)
        wizard.OnFieldChanged(QLatin1String(field.first), field.second);
}

bool InstallSave()
{
    return CameraTest::Reset() && !CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull();
}

void DropBoxes()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (qobject_cast<UlvoMsgWidget*>(widget))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestCameraAddWizard : public QObject
{
    Q_OBJECT

private slots:
    void pageOrderWithoutCentralHost_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("page");
        QTest::newRow("quick setup") << true << int(CameraAddWizard::PAGE_CAMERA_INFO);
        QTest::newRow("complete setup") << false << int(CameraAddWizard::PAGE_DEVICE);
    }

    void pageOrderWithoutCentralHost()
    {
        QFETCH(bool, quick);
        QFETCH(int, page);
        QVERIFY(InstallSave());
        auto* wizard = new CameraAddWizard;
        QPointer<CameraAddWizard> alive(wizard);
        wizard->show();
        auto* setup = qobject_cast<SetupModePage*>(wizard->CurrentPage());
        QVERIFY(setup);
        QVERIFY(setup->GetQuickButton()->isChecked());
        (quick ? setup->GetQuickButton() : setup->GetCompleteButton())->setChecked(true);
        wizard->SlotNext();
        QTEST(wizard->History().last(), "page");
        QCOMPARE(wizard->Field(QStringLiteral("setup_mode")).toInt(), quick ? 1 : 2);
        QCOMPARE(wizard->Field(QStringLiteral("camServerId")).toInt(), 0);
        QCOMPARE(wizard->GetQuickEdit() != nullptr, quick);
        QCOMPARE(wizard->GetFullEdit() != nullptr, !quick);
        // Back and the other mode: both editors are kept.
        wizard->SlotPrevious();
        (quick ? setup->GetCompleteButton() : setup->GetQuickButton())->setChecked(true);
        wizard->SlotNext();
        QVERIFY(wizard->GetQuickEdit() && wizard->GetFullEdit());
        wizard->close();
        QTRY_VERIFY(alive.isNull());
        CameraTest::Settle(100);
        DropBoxes();
    }

    void quickAddSendsTheFlatForm_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("videoCodec");
        QTest::addColumn<QString>("sentPath");
        QTest::newRow("H.264, default path") << "8080"
                                             << "H.264"
                                             << "" << 3 << TranslateTextKey("camera_camera_default_path");
        QTest::newRow("unknown video, own path") << "554"
                                                 << "XVID"
                                                 << "/live" << 0 << "/live";
    }

    void quickAddSendsTheFlatForm()
    {
        QFETCH(QString, port);
        QFETCH(QString, video);
        QFETCH(QString, path);
        QVERIFY(InstallSave());
        CameraAddWizard wizard;
        wizard.setAttribute(Qt::WA_DeleteOnClose, false);
        SetQuickFields(wizard, port, video, path);
        QSignalSpy finished(&wizard, &UlvoWizard::SigFinished);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
        QVERIFY(wizard.Accept());
        QCOMPARE(finished.count(), 1);
        const QJsonObject params = CameraTest::LastParams(kCameraApi, QStringLiteral("Save"));
        QCOMPARE(params.value("actFromHost"), QJsonValue(false));
        QCOMPARE(params.value("hbId"), QJsonValue(0));
        QCOMPARE(params.value("newName").toString(), QStringLiteral("Gate"));
        QCOMPARE(params.value("port"), QJsonValue(port.toInt()));
        QTEST(params.value("videoCodec").toInt(), "videoCodec");
        QTEST(params.value("userDefinePath").toString(), "sentPath");
        QCOMPARE(params.value("tvStandard"), QJsonValue(2));
        QCOMPARE(params.value("streamingType"), QJsonValue(1));
        QCOMPARE(params.value("audioCodec"), QJsonValue(2));
        QCOMPARE(params.value("password").toString(), QStringLiteral("quick-add-secret"));
        QVERIFY(log.Text().contains(QStringLiteral("Quick add params = [")));
        QVERIFY(!log.Text().contains(QStringLiteral("quick-add-secret")));
    }

    void failedAddKeepsTheWizard()
    {
        QVERIFY(InstallSave());
        QVERIFY(
            CameraTest::Server().Script({{"api", kCameraApi}, {"method", "Save"}, {"error_code", 117}, {"count", 1}}));
        CameraAddWizard wizard;
        wizard.setAttribute(Qt::WA_DeleteOnClose, false);
        SetQuickFields(wizard, QStringLiteral("80"), QStringLiteral("H.264"), QString());
        QSignalSpy finished(&wizard, &UlvoWizard::SigFinished);
        QVERIFY(!wizard.Accept());
        QCOMPARE(finished.count(), 0);
        DropBoxes();
        // Every value stays: a second Finish sends it again.
        QVERIFY(wizard.Accept());
        QCOMPARE(CameraTest::Requests(kCameraApi, QStringLiteral("Save")).size(), 2);
    }

    void completeAddSendsEveryPage()
    {
        QVERIFY(InstallSave());
        CameraAddWizard wizard;
        wizard.setAttribute(Qt::WA_DeleteOnClose, false);
        wizard.SlotModeSelected(CameraAddWizard::MODE_COMPLETE);
        for (const auto& field : QList<QPair<const char*, QVariant>>{
                 {"setup_mode", 2}, {"camServerId", 0}, {"camStreamingType", "RTSP"}, {"camUserDefineReso", ""}})
            wizard.OnFieldChanged(QLatin1String(field.first), field.second);
        QVERIFY(wizard.Accept());
        const QJsonObject params =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"));
        QCOMPARE(params.value("actFromHost"), QJsonValue(false));
        const QJsonObject data = params.value("data").toObject();
        QCOMPARE(data.value("camId"), QJsonValue(0));
        QCOMPARE(data.value("camServerId"), QJsonValue(0));
        QCOMPARE(data.value("blEditBeforeEn"), QJsonValue(false));
        // The pages' values join the wizard's own keys (and take over those they write too).
        QVERIFY(data.contains("camStreamingType"));
        QVERIFY(data.contains("camSchedule"));
        QVERIFY(data.contains("camName"));
    }

    void invalidModeSendsNothing()
    {
        CameraAddWizard wizard;
        wizard.setAttribute(Qt::WA_DeleteOnClose, false);
        wizard.OnFieldChanged(QStringLiteral("setup_mode"), 5);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QVERIFY(!wizard.Accept());
        QVERIFY(log.Text().contains(QStringLiteral("invalid camera add mode '5'")));
    }

    void quickSetupChain_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("failingApi");
        QTest::addColumn<int>("answer"); // the button pressed on the box the failure shows, -1 none
        QTest::addColumn<bool>("added");
        QTest::newRow("all well") << QString() << QString() << -1 << true;
        QTest::newRow("test fails, go on") << "CameraTest"
                                           << "ULVO.Tarnwatch.CameraCap" << int(MSG_BTN_YES) << true;
        QTest::newRow("test fails, stay") << "CameraTest"
                                          << "ULVO.Tarnwatch.CameraCap" << int(MSG_BTN_NO) << false;
    }

    // Finish on the information page: capability check, connection test, the fields, the add.
    void quickSetupChain()
    {
        QFETCH(QString, failing);
        QFETCH(QString, failingApi);
        QFETCH(int, answer);
        QFETCH(bool, added);
        QVERIFY(InstallSave());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-requests"), QJsonObject()).isNull());
        InstallCameraVendorInfoHooks();
        CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
        vendors->Clear();
        vendors->Preload();
        QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
        auto* wizard = new CameraAddWizard;
        QPointer<CameraAddWizard> alive(wizard);
        QSignalSpy finished(wizard, &UlvoWizard::SigFinished);
        wizard->show();
        wizard->SlotNext();
        QCOMPARE(wizard->History().last(), int(CameraAddWizard::PAGE_CAMERA_INFO));
        QuickCameraEdit* quick = wizard->GetQuickEdit();
        auto* name = qobject_cast<UlvoLineEdit*>(quick->GetEditor(AbstractCameraEdit::EDITOR_NAME));
        auto* host = qobject_cast<UlvoLineEdit*>(quick->GetEditor(AbstractCameraEdit::EDITOR_HOST));
        auto* vendor = qobject_cast<QComboBox*>(quick->GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
        QVERIFY(name && host && vendor);
        QVERIFY(CameraTest::WaitFor([&] { return vendor->count() > 0 && vendor->currentIndex() >= 0; }));
        CameraTest::Settle(300);
        name->setText(QStringLiteral("Door camera"));
        host->setText(QStringLiteral("127.0.0.7"));
        if (!failing.isEmpty())
            QVERIFY(CameraTest::Server().Script(
                {{"api", failingApi}, {"method", failing}, {"error_code", 117}, {"count", 5}}));
        wizard->SlotFinish();
        if (answer >= 0) {
            UlvoMsgWidget* box = nullptr;
            QVERIFY(CameraTest::WaitFor([&] {
                for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
                    if (auto* msg = qobject_cast<UlvoMsgWidget*>(widget); msg && msg->isVisible())
                        box = msg;
                }
                return box != nullptr;
            }));
            QVERIFY(box->GetButton(answer));
            box->GetButton(answer)->click();
        }
        if (added) {
            QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
            const QJsonObject params = CameraTest::LastParams(kCameraApi, QStringLiteral("Save"));
            QCOMPARE(params.value("newName").toString(), QStringLiteral("Door camera"));
            QCOMPARE(params.value("ip").toString(), QStringLiteral("127.0.0.7"));
            QVERIFY(params.value("port").isDouble());
            QVERIFY(!params.value("vendor").toString().isEmpty());
            QTRY_VERIFY(alive.isNull());
        } else {
            CameraTest::Settle(600);
            QCOMPARE(finished.count(), 0);
            QVERIFY(CameraTest::Requests(kCameraApi, QStringLiteral("Save")).isEmpty());
            // The page stays with what was typed.
            QVERIFY(alive);
            QCOMPARE(name->text(), QStringLiteral("Door camera"));
            wizard->close();
            QTRY_VERIFY(alive.isNull());
        }
        CameraTest::Settle(100);
        DropBoxes();
    }

    void centralHostChoosesTheServer()
    {
        QVERIFY(InstallSave());
        Json::Value info(Json::objectValue);
        info["central_enable"] = true;
        info["central_mode"] = 1;
        // The libraries read the role the CMS module installs for the run.
        SetCmsRole(CMSInfo::Instance());
        CMSInfo::Instance()->SetInfo(info);
        auto* wizard = new CameraAddWizard;
        QPointer<CameraAddWizard> alive(wizard);
        wizard->show();
        wizard->SlotNext();
        QCOMPARE(wizard->History().last(), int(CameraAddWizard::PAGE_SERVER));
        CameraTest::Settle(300);
        // Next without a chosen server asks for one and stays.
        const int boxes = UlvoTestMsgBoxes::WindowsAndBoxes().size();
        wizard->SlotNext();
        QCOMPARE(wizard->History().last(), int(CameraAddWizard::PAGE_SERVER));
        QVERIFY(UlvoTestMsgBoxes::WindowsAndBoxes().size() > boxes);
        DropBoxes();
        wizard->close();
        QTRY_VERIFY(alive.isNull());
        CMSInfo::Instance()->Clear();
        CameraTest::Settle(100);
    }

    void actingHostAddsFromTheHost_data()
    {
        QTest::addColumn<int>("centralMode");
        QTest::addColumn<bool>("fromHost");
        QTest::newRow("mode 2") << 2 << true;
        QTest::newRow("mode 1") << 1 << false;
    }

    void actingHostAddsFromTheHost()
    {
        QFETCH(int, centralMode);
        QVERIFY(InstallSave());
        Json::Value info(Json::objectValue);
        info["central_enable"] = true;
        info["central_mode"] = centralMode;
        // The libraries read the role the CMS module installs for the run.
        SetCmsRole(CMSInfo::Instance());
        CMSInfo::Instance()->SetInfo(info);
        CameraAddWizard wizard;
        wizard.setAttribute(Qt::WA_DeleteOnClose, false);
        SetQuickFields(wizard, QStringLiteral("80"), QStringLiteral("H.264"), QString());
        QVERIFY(wizard.Accept());
        CMSInfo::Instance()->Clear();
        QTEST(CameraTest::LastParams(kCameraApi, QStringLiteral("Save")).value("actFromHost").toBool(), "fromHost");
    }

    void goneDuringTheWait_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("closed") << false;
        QTest::newRow("destroyed") << true;
    }

    void goneDuringTheWait()
    {
        QFETCH(bool, destroy);
        QVERIFY(InstallSave());
        QVERIFY(CameraTest::Server().Script({{"api", kCameraApi}, {"method", "Save"}, {"hold", "save"}, {"count", 1}}));
        auto* wizard = new CameraAddWizard;
        QPointer<CameraAddWizard> alive(wizard);
        SetQuickFields(*wizard, QStringLiteral("80"), QStringLiteral("H.264"), QString());
        wizard->show();
        QTimer::singleShot(200, wizard, [wizard, destroy] {
            if (destroy)
                wizard->deleteLater();
            else
                wizard->close();
        });
        // The whole finish frame returns without touching the gone wizard, and without waiting
        // for the save's answer, which the server holds until the frame has returned.
        wizard->DoFinish();
        QTRY_COMPARE(CameraTest::Requests(kCameraApi, QStringLiteral("Save")).size(), 1);
        QVERIFY(!CameraTest::Requests(kCameraApi, QStringLiteral("Save")).at(0).toObject().value("answered").toBool());
        QVERIFY(CameraTest::Server().Release(QStringLiteral("save")));
        QTRY_VERIFY(alive.isNull());
        QTRY_VERIFY(
            CameraTest::Requests(kCameraApi, QStringLiteral("Save")).at(0).toObject().value("answered").toBool());
    }
};

QObject* NewTestCameraAddWizard()
{
    return new TestCameraAddWizard;
}

#include "TestCameraAddWizard.moc"
