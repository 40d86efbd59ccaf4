// The camera export wizard against the test server: the folder list and its
// default, the name check with the overwrite question, the free-space rule and
// the Save body, and the close after a successful save.
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace CameraRequestsTest;
using CameraTest::Requests;
using CameraTest::WaitFor;

// The cases drive a real CamExportWizard through its slots and judge it by the requests the test
// server recorded, the page it stands on and the text of the open message box. Install has to come
// first, because it resets the state and scripts the shares before the wizard asks for them, and
// the request counts build on that reset. Loaded, Next, the camera choice and SlotFinish then
// follow in that order, as far as a case goes. Message boxes left open are removed in cleanup, or
// OpenBox could find them in the next case.
class TestCamExport : public QObject
{
    Q_OBJECT
private slots:
    // A failed check here makes Qt Test skip the test functions, so none runs without a server.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup();
    void publicFolderIsChosen();
    void withoutFoldersNextIsRefused();
    void nameCheckAndFinish_data();
    void nameCheckAndFinish();
    void finishWithoutCamerasSendsNothing();
    void failedSaveKeepsTheWizard();
};

namespace {
const QString kExportApi = QStringLiteral("ULVO.Tarnwatch.Camera.Export");

// The value differs from the shown name: "public" gets the value "public-vol", so a request that
// carried the display name would fail the comparisons.
QJsonObject Share(const char* name, int freeSize)
{
    const QString folder = QString::fromLatin1(name);
    return {{"display", folder}, {"value", QString(folder + QStringLiteral("-vol"))}, {"freesize", freeSize}};
}

// The files object is keyed by share value, then by export name: {"public-vol": {"Site": []}}
// makes "Site" taken. False means that the reset or the control call failed.
bool Install(const QJsonArray& shares, const QJsonObject& files = QJsonObject())
{
    return Reset() && !CameraTest::Server()
                           .Control(QStringLiteral("camera-export"), QJsonObject{{"shares", shares}, {"files", files}})
                           .isNull();
}

UlvoMsgWidget* OpenBox()
{
    // Hidden boxes are passed over, since a closed box can stay in the widget list until its
    // deferred delete runs.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (!box->isHidden())
                return box;
    return nullptr;
}

QString BoxText()
{
    UlvoMsgWidget* box = OpenBox();
    return box ? box->GetTextLabel()->text() : QString();
}

void Answer(int button)
{
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    QVERIFY(box->GetButton(button));
    box->GetButton(button)->click();
    // Runs pending deleteLater calls at once, so a box or window released by the click is gone
    // before the caller looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One number serves as both ids, so cameras 1, 2 and 3 give the list "1,2,3" whichever id a save
// reads.
SrcItemInfo Cam(int id)
{
    SrcItemInfo cam(QStringLiteral("Cam %1").arg(id));
    cam.id = id;
    cam.idOnRecServer = id;
    cam.ownerHbId = 0;
    return cam;
}

// A wizard shown with its folder list loaded.
struct Wizard
{
    Wizard()
    {
        window = new CamExportWizard;
        window->show();
    }
    // After a successful save the window has already gone and the pointer is null, which makes
    // this delete do nothing.
    ~Wizard() { delete window.data(); }
    bool Loaded()
    {
        // Exactly one List request is expected, so a second fetch would make this wait fail.
        return WaitFor([&] { return Requests("ULVO.Tarnwatch.Share", "List").size() == 1 && !window->IsMasked(); });
    }
    // Name entered, Next pressed and the name check answered.
    bool Next(const QString& name)
    {
        window->GetFolderPage()->GetNameEdit()->setText(name);
        // Counted before SlotNext, so that a later call waits for its own check and not for an
        // earlier one. True says only that the check was answered: with a taken name the wizard is
        // still on the folder page.
        const int checks = Requests(kExportApi, "CheckName").size();
        window->SlotNext();
        return WaitFor([&] { return Requests(kExportApi, "CheckName").size() == checks + 1 && !window->IsMasked(); });
    }
    bool OnCameraPage() const { return window && window->CurrentPage() == window->GetCamPage(); }
    QPointer<CamExportWizard> window;
};
} // namespace

void TestCamExport::cleanup()
{
    // deleteLater keeps the pointers in this list valid while the loop runs; an immediate delete
    // could also destroy children that come later in it.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CameraTest::Settle(0);
}

void TestCamExport::publicFolderIsChosen()
{
    // "public" is second on purpose: choosing simply the first folder would give "backup" and
    // fail.
    QVERIFY(Install({Share("backup", 10), Share("public", 10)}));
    Wizard wizard;
    QVERIFY(wizard.Loaded());
    QCOMPARE(ParamsOf(Requests("ULVO.Tarnwatch.Share", "List").last()), (QJsonObject{{"sharePriv", 2}}));
    UlvoComboBox* destination = wizard.window->GetFolderPage()->GetDestination();
    QCOMPARE(destination->count(), 2);
    QCOMPARE(destination->currentText(), QStringLiteral("public"));
    // Back on the folder page the list is not fetched again and the choice stays.
    QVERIFY(wizard.Next("Site"));
    QVERIFY(wizard.OnCameraPage());
    wizard.window->SlotPrevious();
    // Leaves time for an unwanted second List request to arrive; without the wait the count of 1
    // would prove little.
    CameraTest::Settle(100);
    QCOMPARE(Requests("ULVO.Tarnwatch.Share", "List").size(), 1);
    QCOMPARE(destination->currentText(), QStringLiteral("public"));
}

void TestCamExport::withoutFoldersNextIsRefused()
{
    QVERIFY(Install(QJsonArray()));
    Wizard wizard;
    QVERIFY(wizard.Loaded());
    UlvoComboBox* destination = wizard.window->GetFolderPage()->GetDestination();
    QCOMPARE(destination->GetPlaceholderText(), GetTextByKey(QStringLiteral("share_folder_no_avaliable_folder")));
    wizard.window->GetFolderPage()->GetNameEdit()->setText("Site");
    wizard.window->SlotNext();
    CameraTest::Settle(100);
    QVERIFY(!destination->IsLegal());
    QVERIFY(Requests(kExportApi, "CheckName").isEmpty());
    QVERIFY(wizard.window->GetBottomBar()->GetStatusWidget()->IsStatusShown());
    QVERIFY(!wizard.OnCameraPage());
}

void TestCamExport::nameCheckAndFinish_data()
{
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("freeSize");
    QTest::addColumn<bool>("saved");
    // An answer of -1 stands for no question asked. With the same three cameras, 2 free passes and
    // 1 is refused, which pins the limit between these two rows.
    QTest::newRow("free name, 2 GB free: saved") << false << -1 << 2 << true;
    QTest::newRow("free name, 1 GB free: not enough space") << false << -1 << 1 << false;
    QTest::newRow("taken name, Yes overwrites") << true << int(MSG_BTN_YES) << 500 << true;
    QTest::newRow("taken name, No stays on the folder page") << true << int(MSG_BTN_NO) << 500 << false;
}

void TestCamExport::nameCheckAndFinish()
{
    QFETCH(bool, taken);
    QFETCH(int, answer);
    QFETCH(int, freeSize);
    QFETCH(bool, saved);
    QJsonObject files;
    if (taken)
        files["public-vol"] = QJsonObject{{"Site", QJsonArray()}};
    QVERIFY(Install({Share("public", freeSize)}, files));
    Wizard wizard;
    QVERIFY(wizard.Loaded());
    QVERIFY(wizard.Next("Site"));
    QCOMPARE(ParamsOf(Requests(kExportApi, "CheckName").last()),
             (QJsonObject{{"name", "Site"}, {"share", "public-vol"}}));
    if (taken) {
        QVERIFY2(BoxText().contains(GetTextByKey(QStringLiteral("cam_archiving_export_msg_name_overwrite"))),
                 qPrintable(BoxText()));
        QVERIFY(!wizard.OnCameraPage());
        Answer(answer);
        if (answer == MSG_BTN_NO) {
            QVERIFY(!wizard.OnCameraPage());
            QVERIFY(Requests(kExportApi, "Save").isEmpty());
            return;
        }
        // Yes goes on to the camera page without a second name check.
        QCOMPARE(Requests(kExportApi, "CheckName").size(), 1);
    }
    QVERIFY(wizard.OnCameraPage());
    wizard.window->GetCamPage()->GetPicker()->SetSelectedCams({Cam(1), Cam(2), Cam(3)});
    wizard.window->SlotFinish();
    if (!saved) {
        CameraTest::Settle(100);
        QVERIFY2(BoxText().contains(GetTextByKey(QStringLiteral("event_achieving_export_status_no_space"))),
                 qPrintable(BoxText()));
        // The refusal comes before anything is sent, and the wizard stays open.
        QVERIFY(Requests(kExportApi, "Save").isEmpty());
        QVERIFY(wizard.window);
        return;
    }
    // The QPointer turns null when the wizard is destroyed, which is how the close is seen. The
    // completion box is read afterwards, so it must outlive the wizard.
    QVERIFY(WaitFor([&] { return !wizard.window; }));
    QCOMPARE(ParamsOf(Requests(kExportApi, "Save").last()),
             (QJsonObject{{"name", "Site"}, {"share", "public-vol"}, {"camlistid", "1,2,3"}}));
    QVERIFY2(BoxText().contains(GetTextByKey(QStringLiteral("cam_archiving_export_complete"))), qPrintable(BoxText()));
}

void TestCamExport::finishWithoutCamerasSendsNothing()
{
    QVERIFY(Install({Share("public", 500)}));
    Wizard wizard;
    QVERIFY(wizard.Loaded());
    QVERIFY(wizard.Next("Site"));
    QVERIFY(wizard.OnCameraPage());
    wizard.window->SlotFinish();
    CameraTest::Settle(100);
    QVERIFY2(BoxText().contains(GetTextByKey(QStringLiteral("event_achieving_export_msg_no_select"))),
             qPrintable(BoxText()));
    QVERIFY(Requests(kExportApi, "Save").isEmpty());
}

void TestCamExport::failedSaveKeepsTheWizard()
{
    QVERIFY(Install({Share("public", 500)}));
    Wizard wizard;
    QVERIFY(wizard.Loaded());
    QVERIFY(wizard.Next("Site"));
    // Only Save is scripted to fail, and it is set before SlotFinish sends it; the folder list and
    // name check were answered normally.
    QVERIFY(ScriptError(kExportApi, QStringLiteral("Save"), 401));
    wizard.window->GetCamPage()->GetPicker()->SetSelectedCams({Cam(4)});
    wizard.window->SlotFinish();
    QVERIFY(WaitFor([&] { return Requests(kExportApi, "Save").size() == 1 && !wizard.window->IsMasked(); }));
    QVERIFY(OpenBox());
    QVERIFY(wizard.window && wizard.window->isVisible());
    QVERIFY(wizard.OnCameraPage());
    // The chosen camera is still selected after the failure, so the user could try again without
    // picking anew.
    QCOMPARE(wizard.window->GetCamPage()->GetPicker()->GetSelectedCams().size(), 1);
}

QObject* NewCamExportTest()
{
    // Created without a parent, so the caller owns it.
    return new TestCamExport;
}

#include "TestCamExport.moc"
