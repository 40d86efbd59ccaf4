// The questions of the apps that confirm a risk, each opened as its window opens it: unbinding
// phones from home mode, a mode change that unpairs this server from its host, stopping the
// central management package, and a camera change that resets the editor's settings. The
// refusal is the highlighted button, drawn as the default, and Return gives it; the risky
// answer takes a click.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/AddOns/AddOnsContentWidget.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/HomeMode/HomeModeBindingDevWin.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>

namespace {
// The api name the fixture in LeaveMode is keyed by, so a request sent under another name would
// not get the scripted settings.
const char kRoleApi[] = "ULVO.Tarnwatch.CMS";

// The window a row opened its question over, and the question's text key.
struct Asked
{
    // Owned by the row: the window lives until the test function returns, so the question over it
    // can be answered first. The message boxes are cleared separately in cleanup().
    std::unique_ptr<QWidget> window;
    const char* textKey = "";
};
using Asker = std::function<Asked(UlvoTestServer&)>;

// A row keeps a function, not a ready window, because the table is filled during static
// initialisation, when no QApplication exists yet for a widget to be built under.
struct Question
{
    const char* name;
    Asker ask;
};

// The role page loaded as the server's central management mode gives it, then switched to
// another mode and saved.
Asked LeaveMode(UlvoTestServer& server, int from, int to, const char* textKey)
{
    // Scripted before the page is created, so that its first GetInfo already finds the reply. The
    // from mode travels as central_mode, for example 2 in the recording server row.
    server.Script(QJsonObject{{"api", kRoleApi},
                              {"method", "GetInfo"},
                              {"reply", QJsonObject{{"success", true},
                                                    {"data", QJsonObject{{"central_enable", true},
                                                                         {"central_mode", from},
                                                                         {"central_paired_host_name", "HQ"},
                                                                         {"central_failover_status", 0}}}}}});
    auto* page = new CMSAdvancedWidget(nullptr);
    page->show();
    Asked asked{std::unique_ptr<QWidget>(page), textKey};
    // The spy counts signals emitted from this point on, and the wait below runs the event loop
    // until the first one arrives.
    QSignalSpy unmasked(page, &CMSAdvancedWidget::SigUnmaskAll);
    // On a timeout the window is still handed back without a question. The row then fails where
    // the box is looked up, and that failure lists the boxes that do exist.
    if (!QTest::qWaitFor([&] { return !unmasked.isEmpty(); }, 20000))
        return asked;
    // Choosing the new mode comes after the load, so that the save compares it with the mode the
    // server gave: 3 loaded and 2 chosen in the failover row.
    page->GetModeRadio(to)->setChecked(true);
    page->SlotSave();
    return asked;
}

Asked StopCentralManagement(UlvoTestServer& server)
{
    // The methods are all routed to the one "addons" handler, so the package state set through
    // Control below stands behind whichever of them the page calls.
    for (const char* method :
         {"GetUpdateInfo", "GetInfo", "CheckUpdateInfo", "DownloadStart", "DownloadProgress", "DownloadCancel",
          "SetAutoUpdate", "Enable", "Disable", "CheckEnableDone", "Restore", "Update", "Upload", "GetPkgInfo"})
        server.AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.AddOns"}, {"method", QLatin1String(method)}, {"handler", "addons"}});
    // The package id is turned into a string because JSON object keys are strings.
    server.Control(
        QStringLiteral("addons"),
        QJsonObject{{"packages", QJsonObject{{QString::number(ADDONS_CMS), QJsonObject{{"enabled", true}}}}}});
    // Stays default-constructed if the list has no entry with the ADDONS_CMS id.
    AddOnsServiceInfo cms;
    for (const AddOnsServiceInfo& info : GetAddOnsServiceList())
        if (info.serviceId == ADDONS_CMS)
            cms = info;
    auto* page = new AddOnsContentWidget(nullptr, cms);
    page->show();
    Asked asked{std::unique_ptr<QWidget>(page), "tq_generic_setting_change_from_rec_to_others_alert"};
    // Both conditions are needed before the press: the page must have its data, and the package
    // must be running for the press to be a stop. If that never happens, nothing is pressed and
    // the row fails for want of a question.
    const auto running = [page] { return page->IsRefreshed() && page->IsRunning(); };
    if (QTest::qWaitFor(running, 20000))
        page->SlotEnableBtnPressed();
    return asked;
}

// The editor of a camera in edit mode whose camera has loaded, its pages left unbuilt: a
// change of the camera's identity asks first.
class LoadedCameraEdit : public FullCameraEdit
{
public:
    // The factory passed to the base returns null for whatever tab is asked for, so no page needs
    // camera data.
    LoadedCameraEdit()
        : FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT,
                         [](FullCameraEdit*, int) -> CamEditTab* { return nullptr; })
    {
        // Cleared by hand, since this editor stands in for a loaded one without waiting for a
        // reply.
        blRefreshing = false;
    }
};

// Taking the slot as a member pointer lets the model, firmware and field of view rows share one
// setup and differ in slot and text key alone.
Asked ChangeCamera(void (FullCameraEdit::*change)(), const char* textKey)
{
    auto* edit = new LoadedCameraEdit;
    // The unique_ptr returned below owns the editor. If closing also deleted it, it would be
    // destroyed twice.
    edit->setAttribute(Qt::WA_DeleteOnClose, false);
    edit->show();
    (edit->*change)();
    return {std::unique_ptr<QWidget>(edit), textKey};
}

Asked Unbind(bool all)
{
    auto* window = new HomeModeBindingDevWin(0);
    // As in ChangeCamera, closing must not delete a window the returned unique_ptr owns.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    if (all)
        window->SlotConfirmUnbindAll();
    else
        window->SlotConfirmUnbind();
    return {std::unique_ptr<QWidget>(window), "home_mode_unbind_hint"};
}

// The position in this table is what the data function hands to the test, and the name becomes the
// row's name in the results.
const Question kQuestions[] = {
    {"unbinding a phone from home mode", [](UlvoTestServer&) { return Unbind(false); }},
    {"unbinding every phone from home mode", [](UlvoTestServer&) { return Unbind(true); }},
    {"leaving recording server mode",
     [](UlvoTestServer& server) {
         return LeaveMode(server, 2, 1, "tq_generic_setting_change_from_rec_to_others_alert");
     }},
    {"leaving failover server mode",
     [](UlvoTestServer& server) {
         return LeaveMode(server, 3, 2, "tq_generic_setting_change_from_failover_to_others_alert");
     }},
    {"stopping central management", StopCentralManagement},
    {"another camera model",
     [](UlvoTestServer&) { return ChangeCamera(&FullCameraEdit::SlotModelChanged, "camera_model_changed_alert"); }},
    {"another camera firmware",
     [](UlvoTestServer&) {
         return ChangeCamera(&FullCameraEdit::SlotFirmwareChanged, "camera_firmware_changed_alert");
     }},
    {"another field of view",
     [](UlvoTestServer&) { return ChangeCamera(&FullCameraEdit::SlotFovChanged, "camera_alert_fov_change"); }},
};

QString BoxText(UlvoMsgWidget* box)
{
    // The label's text may carry markup, so it is reduced to plain text before ShownQuestion
    // compares it for exact equality with the translated text.
    return QTextDocumentFragment::fromHtml(box->GetTextLabel()->text()).toPlainText();
}

// The shown question whose text is the key's.
UlvoMsgWidget* ShownQuestion(const char* textKey)
{
    const QString text = TranslateTextKey(textKey);
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes())
        if (BoxText(box) == text)
            return box;
    return nullptr;
}

// What the shown boxes say, for a row that found no question.
QString ShownTexts()
{
    QStringList texts;
    // Hidden boxes are listed as well, unlike in ShownQuestion, so a failure tells a box that was
    // never made from one that was made but not shown.
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::AllBoxes())
        texts << QStringLiteral("%1[%2]").arg(BoxText(box), box->isVisible() ? "shown" : "hidden");
    return texts.join(QStringLiteral(" | "));
}
} // namespace

class TestRiskQuestions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void returnGivesTheRefusal_data();
    void returnGivesTheRefusal();

private:
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_Host;
};

void TestRiskQuestions::initTestCase()
{
    // The server must be running before the login data is filled in, because its port is read from
    // it.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("risk-questions-session"));
    m_Host.reset(new TestDesktopHost);
}

void TestRiskQuestions::init()
{
    // Fixtures and handler state of the row before are dropped, and so is what the CMSInfo
    // singleton kept, so that the order of rows does not matter.
    QVERIFY(m_Server.Reset());
    CMSInfo::Instance()->Clear();
}

void TestRiskQuestions::cleanup()
{
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::AllBoxes())
        box->deleteLater();
    // Deferred deletes are asked for by type: a plain flush outside a nested event loop can leave
    // them queued, and a leftover box could then be found by the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRiskQuestions::cleanupTestCase()
{
    m_Host.reset();
    CMSInfo::Instance()->Clear();
}

void TestRiskQuestions::returnGivesTheRefusal_data()
{
    // The index is passed rather than the Question, as a test column needs a type known to the
    // meta-object system.
    QTest::addColumn<int>("question");
    for (int i = 0; i < int(std::size(kQuestions)); ++i)
        QTest::newRow(kQuestions[i].name) << i;
}

void TestRiskQuestions::returnGivesTheRefusal()
{
    QFETCH(int, question);
    const Asked asked = kQuestions[question].ask(m_Server);
    QVERIFY(asked.window);
    // A QPointer, because the box may be deleted once it is answered; it then reads as null
    // instead of dangling.
    QPointer<UlvoMsgWidget> box;
    // The wait's own result is not used: the lambda stores what it finds in box, and the next
    // check reports the box texts if it is still null.
    QTest::qWaitFor([&] { return (box = ShownQuestion(asked.textKey)) != nullptr; }, 20000);
    QVERIFY2(box, qPrintable(ShownTexts()));
    QCOMPARE(box->GetButtonSet(), int(MSG_BUTTONS_YES_NO));
    QCOMPARE(box->GetDefaultButton(), box->GetButton(MSG_BTN_NO));
    // The button's class stands for its highlighted look, so the refusal must be of that class and
    // the risky answer must not.
    QVERIFY(qobject_cast<UlvoBlueButton*>(box->GetButton(MSG_BTN_NO)));
    QVERIFY(!qobject_cast<UlvoBlueButton*>(box->GetButton(MSG_BTN_YES)));
    QSignalSpy yes(box.data(), &UlvoMsgWidget::SigYesClicked);
    QSignalSpy no(box.data(), &UlvoMsgWidget::SigNoClicked);
    QWidget* top = box->window();
    // Keyboard focus belongs to the active window, so the box is activated first. The key goes to
    // the focused widget, as a real press would, or to the window if none has focus.
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Return);
    // The refusal is waited for first; a count of zero for Yes means something only once the key
    // has been handled.
    QTRY_COMPARE(no.count(), 1);
    QCOMPARE(yes.count(), 0);
    // Either end is accepted, a deleted box or a hidden one.
    QTRY_VERIFY(box.isNull() || !box->isVisible());
}

QObject* NewRiskQuestionsTest()
{
    return new TestRiskQuestions;
}

#include "TestRiskQuestions.moc"
