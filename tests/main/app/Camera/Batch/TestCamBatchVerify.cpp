// The batch verify forms against the test server's camera-batch route: names handed out in
// order within one verify, a refused verify when no name is free, and the naming rule's
// prefix field.
#include "main/app/Camera/Batch/CamBatchMultiVerify.h"
#include "main/app/Camera/Batch/CamBatchSingleVerify.h"
#include "main/app/Camera/Batch/CamVerifyWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include <QPointer>
#include <QPushButton>
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/WebApiSend.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A found camera of the one vendor and port these tests use. The hash is made last, from the
// address and port already set, and comes back as "tmpId" in the request that is sent.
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

// Gives the camera list of the latest verify request the test server recorded. Without any such
// request the array is empty, which is how the tests prove that nothing was sent.
QJsonArray SentCameras()
{
    const QJsonArray calls =
        CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify"));
    return calls.isEmpty() ? QJsonArray() : calls.last().toObject()["params"].toObject()["camList"].toArray();
}

// Makes the names of a number range with three padded digits: Taken("M1", 1, 999) runs from
// "M1-001" to "M1-999".
QStringList Taken(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
    return names;
}
} // namespace

// The forms send real requests to the test server, so most tests wait on a signal for the answer
// and then look at what the server received. Tests that expect no request check the signals at
// once.
class TestCamBatchVerify : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void multiVerifyNamesInOrder();
    void multiVerifyRefusesWhenNoNameIsFree();
    void prefixFieldFollowsTheRule();
    void singleNameOnFirstShow_data();
    void singleNameOnFirstShow();
    void singlePrefixTypingRenames();
    void singleDirtyAndLocked();
    void singleVerifySendsWithoutLoggingThePassword();
    void windowVerifiesAgainstTheCredentialsRule_data();
    void windowVerifiesAgainstTheCredentialsRule();
    void windowKeepsItsInputWhenTheVerifyFails();
    void windowOkWithATakenCustomNameSendsNothing();
    void windowCancelAsksNothing();
};

// Runs before every test and data row. If either step fails, QTest does not run the test function,
// so no test talks to a server that was not reset.
void TestCamBatchVerify::init()
{
    QVERIFY(CameraTest::Reset());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-batch"), QJsonObject()).isNull());
}

// Requests are aborted before deferred deletes are flushed, so that what the abort leaves for
// deletion goes as well and no late reply reaches the next test.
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
    // One name is taken for each model. The brackets in "P(1)" are special in a regular
    // expression, so this model also shows that names are compared as literal text.
    form.SetNameList({QStringLiteral("M1-001"), QStringLiteral("P(1)-001")});
    form.SetVerifyList({Found("M1", "127.0.0.1"), Found("M1", "127.0.0.2"), Found("P(1)", "127.0.0.3")});
    form.Verify();
    QVERIFY(verified.wait(15000));
    QStringList names;
    for (const QJsonValue& camera : SentCameras())
        names << camera.toObject()["name"].toString();
    // Numbers are given out in list order, and a name just given counts as taken: with M1-001 gone
    // the two M1 cameras get 002 and 003, and P(1) counts separately and gets 002.
    QCOMPARE(names, (QStringList{"M1-002", "M1-003", "P(1)-002"}));
    QCOMPARE(SentCameras().at(0).toObject()["username"].toString(), QStringLiteral("admin"));
    // A second verify of the same cameras (in the reply's order) keeps the names they got.
    form.SetVerifyList(verified.last().at(0).value<QList<CamVerifyData>>());
    form.Verify();
    QVERIFY(verified.wait(15000));
    names.clear();
    for (const QJsonValue& camera : SentCameras())
        names << camera.toObject()["name"].toString();
    // The second list went out in the order of the reply, which need not be the original one, so
    // the names are sorted before comparing.
    names.sort();
    QCOMPARE(names, (QStringList{"M1-002", "M1-003", "P(1)-002"}));
}

void TestCamBatchVerify::multiVerifyRefusesWhenNoNameIsFree()
{
    CamBatchMultiVerify form(nullptr);
    QSignalSpy failed(&form, &CamBatchMultiVerify::SigVerifyFailed);
    QSignalSpy before(&form, &CamBatchMultiVerify::SigBeforeCamVerify);
    // Uses up every three-digit number, so no name is left for an M1 camera.
    const QStringList taken = Taken("M1", 1, 999);
    form.SetNameList(taken);
    form.SetVerifyList({Found("M1", "127.0.0.1")});
    form.Verify();
    // Checked without waiting: the form refuses inside Verify, before any network traffic.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(before.count(), 0);
    // The list of names must come out unchanged, with no name added by the failed attempt.
    QCOMPARE(form.GetBatchNames(), taken);
    QVERIFY(SentCameras().isEmpty());
}

void TestCamBatchVerify::prefixFieldFollowsTheRule()
{
    CamBatchMultiVerify form(nullptr);
    auto* combo = form.findChild<UlvoComboBox*>();
    QList<UlvoLineEdit*> edits = form.findChildren<UlvoLineEdit*>();
    UlvoLineEdit* prefix = nullptr;
    // The field is recognised by its initial text, so this lookup has to come before anything
    // edits it.
    for (UlvoLineEdit* edit : edits) {
        if (edit->text() == QStringLiteral("prefix"))
            prefix = edit;
    }
    QVERIFY(combo && prefix);
    // The first entry carries the value 1, so index and data differ; the test switches by index.
    // Index 0 names cameras by model, index 1 by the prefix.
    QCOMPARE(combo->currentData().toInt(), 1);
    QVERIFY(!prefix->isEnabled());
    combo->setCurrentIndex(1);
    QVERIFY(prefix->isEnabled());
    // This form accepts an empty prefix and yields "-001", while the single form keeps its
    // previous name in that case.
    prefix->setText(QString());
    QCOMPARE(form.GetCamBatchName(Found("M1", "127.0.0.1")), QStringLiteral("-001"));
    combo->setCurrentIndex(0);
    QVERIFY(!prefix->isEnabled());
    // Going back to the model rule also resets the typed prefix to its default text.
    QCOMPARE(prefix->text(), QStringLiteral("prefix"));
    QCOMPARE(form.GetCamBatchName(Found("M1", "127.0.0.1")), QStringLiteral("M1-001"));
}

namespace {
// Returns null when no field has that limit, so the lookup depends on the limit set in the form.
UlvoLineEdit* CustomNameEdit(CamBatchSingleVerify& form)
{
    // The custom-name field is the only one with a 32-character limit.
    for (UlvoLineEdit* edit : form.findChildren<UlvoLineEdit*>()) {
        if (edit->GetMaxLength() == 32)
            return edit;
    }
    return nullptr;
}
} // namespace

// With no name taken, "M1" becomes "M1-001". "M1-005" already has the model and number form and is
// kept although 001 is free. A batch name "m1-001" does not block "M1-001".
void TestCamBatchVerify::singleNameOnFirstShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("batch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("model name gets a number") << "M1" << QStringList() << "M1-001";
    QTest::newRow("own form kept") << "M1-005" << QStringList() << "M1-005";
    QTest::newRow("taken in the batch") << "M1" << QStringList{"M1-001", "M1-002"} << "M1-003";
    QTest::newRow("case-sensitive") << "M1" << QStringList{"m1-001"} << "M1-001";
}

void TestCamBatchVerify::singleNameOnFirstShow()
{
    QFETCH(QString, name);
    QFETCH(QStringList, batch);
    QFETCH(QString, expected);
    CamBatchSingleVerify form(nullptr);
    CamVerifyData camera = Found("M1", "127.0.0.1");
    camera.name = name;
    // The camera and the taken names are set before the form is shown, since the name is checked
    // as it stands after the first show.
    form.SetVerifyData(camera);
    form.SetNameList(batch);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(CustomNameEdit(form)->text(), expected);
    // The custom name is displayed but can't be edited until its radio button is chosen.
    QVERIFY(!CustomNameEdit(form)->isEnabled());
}

void TestCamBatchVerify::singlePrefixTypingRenames()
{
    CamBatchSingleVerify form(nullptr);
    form.SetVerifyData(Found("M1", "127.0.0.1"));
    // Takes the first number of a prefix that is typed later, so the typed "Lobby" has to end up
    // as "Lobby-002".
    form.SetNameList({QStringLiteral("Lobby-001")});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* combo = form.findChild<UlvoComboBox*>();
    combo->setCurrentIndex(1);
    UlvoLineEdit* prefix = nullptr;
    // The prefix field is found by its 20-character limit, which sets it apart from the custom
    // name's 32.
    for (UlvoLineEdit* edit : form.findChildren<UlvoLineEdit*>()) {
        if (edit->GetMaxLength() == 20)
            prefix = edit;
    }
    QVERIFY(prefix && prefix->isEnabled());
    // Choosing the prefix rule renames at once, from the default prefix and before any typing.
    QCOMPARE(CustomNameEdit(form)->text(), QStringLiteral("prefix-001"));
    prefix->setText(QStringLiteral("Lobby"));
    QCOMPARE(CustomNameEdit(form)->text(), QStringLiteral("Lobby-002"));
    // An empty prefix is not legal: the name stays as it was instead of becoming "-001".
    prefix->setText(QString());
    QCOMPARE(CustomNameEdit(form)->text(), QStringLiteral("Lobby-002"));
    combo->setCurrentIndex(0);
    QCOMPARE(prefix->text(), QStringLiteral("prefix"));
    QCOMPARE(CustomNameEdit(form)->text(), QStringLiteral("M1-001"));
}

void TestCamBatchVerify::singleDirtyAndLocked()
{
    CamBatchSingleVerify form(nullptr);
    form.SetCredentials(QStringLiteral("admin"), QStringLiteral("pw"));
    form.SetVerifyData(Found("M1", "127.0.0.1"));
    // Credentials and camera set by code are the starting point and do not count as an edit.
    QVERIFY(!form.IsDirty());
    QList<UlvoLineEdit*> edits = form.findChildren<UlvoLineEdit*>();
    // Replaces the user name in its field as an operator would. The field is found by the value
    // that SetCredentials put there.
    for (UlvoLineEdit* edit : edits) {
        if (edit->text() == QStringLiteral("admin"))
            edit->setText(QStringLiteral("root"));
    }
    QVERIFY(form.IsDirty());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.IsLocked());
    // The last radio button chooses the custom name and unlocks its field.
    form.findChildren<QRadioButton*>().last()->setChecked(true);
    QVERIFY(CustomNameEdit(form)->isEnabled());
    // Declares the form's own current name as taken, which is what turns IsLocked from false to
    // true.
    form.SetNameList({CustomNameEdit(form)->text()});
    QVERIFY(form.IsLocked());
}

void TestCamBatchVerify::singleVerifySendsWithoutLoggingThePassword()
{
    // Captures down to LOG_DEBUG3, so detailed messages about the request are searched for the
    // password too.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    CamBatchSingleVerify form(nullptr);
    QSignalSpy verified(&form, &CamBatchSingleVerify::SigVerified);
    form.SetCredentials(QStringLiteral("admin"), QStringLiteral("Quokka-77-secret"));
    form.SetVerifyData(Found("M1", "127.0.0.1"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.VerifyCam();
    QVERIFY(verified.wait(15000));
    const QJsonObject sent = SentCameras().at(0).toObject();
    QCOMPARE(sent["name"].toString(), QStringLiteral("M1-001"));
    QCOMPARE(sent["tmpId"].toString(), QStringLiteral("127.0.0.1_80"));
    QCOMPARE(verified.last().at(0).value<QList<CamVerifyData>>().value(0).authState, 0);
    // Proves that the verify was logged at all; without this line the missing password below would
    // say little.
    QVERIFY(log.Text().contains(QStringLiteral("Verify camera, vendor = 'Acme'")));
    QVERIFY(!log.Text().contains(QStringLiteral("Quokka-77-secret")));
}

namespace {
// The window deletes itself after closing, so callers hold a QPointer, which turns null at that
// moment. Tests use that to see that it is gone; a plain pointer would dangle.
QPointer<CamVerifyWindow> OpenWindow(const QString& user, const QString& password)
{
    QPointer<CamVerifyWindow> window = new CamVerifyWindow;
    window->SetServerId(0);
    window->SetVerifyData(Found("M1", "127.0.0.1"));
    window->SetNameList({});
    window->SetCredentials(user, password);
    window->show();
    return window;
}

// Makes the server accept one user and password pair. A code other than 0 also goes into the body
// and makes the verify request itself fail; 0 leaves the key out.
void SetCredentialsRule(int failCode = 0)
{
    QJsonObject body{{"credentials", QJsonObject{{"user", "demo"}, {"password", "demo-pass"}}}};
    if (failCode)
        body["verify_fail_code"] = failCode;
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-batch"), body).isNull());
}
} // namespace

// The wrong password differs just in its first letter, so the comparison must respect case.
void TestCamBatchVerify::windowVerifiesAgainstTheCredentialsRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("state");
    QTest::newRow("right pair passes") << "demo-pass" << 0;
    QTest::newRow("wrong password fails") << "Demo-pass" << 1;
}

void TestCamBatchVerify::windowVerifiesAgainstTheCredentialsRule()
{
    QFETCH(QString, password);
    QFETCH(int, state);
    SetCredentialsRule();
    QPointer<CamVerifyWindow> window = OpenWindow(QStringLiteral("demo"), password);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy verified(window.data(), &CamVerifyWindow::SigVerified);
    window->GetButton(BOTTOM_BAR_OK)->click();
    // A refused password is still an answer: SigVerified comes in both rows, with state 1 for the
    // wrong pair, and the window closes either way.
    QVERIFY(verified.wait(15000));
    const QList<CamVerifyData> list = verified.at(0).at(0).value<QList<CamVerifyData>>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).authState, state);
    QCOMPARE(list.at(0).name, QStringLiteral("M1-001"));
    QTRY_VERIFY(window.isNull()); // closed and deleted after the answer
}

void TestCamBatchVerify::windowKeepsItsInputWhenTheVerifyFails()
{
    // The credentials are right here, so the failure comes from the code alone. Unlike a wrong
    // password it must leave the window open.
    SetCredentialsRule(117);
    QPointer<CamVerifyWindow> window = OpenWindow(QStringLiteral("demo"), QStringLiteral("demo-pass"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy verified(window.data(), &CamVerifyWindow::SigVerified);
    QSignalSpy failed(window->GetForm(), &CamBatchSingleVerify::SigVerifyFailed);
    window->GetButton(BOTTOM_BAR_OK)->click();
    QVERIFY(failed.wait(15000));
    // The error box may be a child of the window or a window of its own, so both places are
    // searched. It is recognised by the text that SigVerifyFailed carried, which is why this runs
    // after the signal.
    const auto errorBox = [&]() -> UlvoMsgWidget* {
        QList<UlvoMsgWidget*> boxes = window->findChildren<UlvoMsgWidget*>();
        for (QWidget* top : UlvoTestMsgBoxes::WindowsAndBoxes()) {
            if (auto* box = qobject_cast<UlvoMsgWidget*>(top))
                boxes << box;
        }
        for (UlvoMsgWidget* box : boxes) {
            if (box->GetTextLabel()->text().contains(failed.at(0).at(0).toString()))
                return box;
        }
        return nullptr;
    };
    QTRY_VERIFY(errorBox() != nullptr);
    QCOMPARE(errorBox()->GetIconKind(), int(MSG_ICON_NONE));
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QCOMPARE(verified.count(), 0);
    QCOMPARE(window->GetForm()->GetVerifyData().user, QStringLiteral("demo"));
    // Open message boxes are closed before the window, so none is left over for the next test.
    for (QWidget* top : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(top))
            box->close();
    }
    window->close();
    QTRY_VERIFY(window.isNull());
}

void TestCamBatchVerify::windowOkWithATakenCustomNameSendsNothing()
{
    QPointer<CamVerifyWindow> window = OpenWindow(QStringLiteral("demo"), QStringLiteral("demo-pass"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // With the custom name chosen and then listed as taken, the form is locked when OK is clicked.
    window->GetForm()->findChildren<QRadioButton*>().last()->setChecked(true);
    window->SetNameList({CustomNameEdit(*window->GetForm())->text()});
    QSignalSpy before(window->GetForm(), &CamBatchSingleVerify::SigBeforeCamVerify);
    window->GetButton(BOTTOM_BAR_OK)->click();
    // The click is refused before SigBeforeCamVerify, and the name field is marked as not legal.
    // The window stays open, so the test closes it itself.
    QCOMPARE(before.count(), 0);
    QVERIFY(SentCameras().isEmpty());
    QVERIFY(!CustomNameEdit(*window->GetForm())->IsLegal());
    window->close();
    QTRY_VERIFY(window.isNull());
}

void TestCamBatchVerify::windowCancelAsksNothing()
{
    QPointer<CamVerifyWindow> window = OpenWindow(QStringLiteral("demo"), QStringLiteral("demo-pass"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Changes the user name so that the form counts as dirty, the state in which a question could
    // be expected.
    for (UlvoLineEdit* edit : window->GetForm()->findChildren<UlvoLineEdit*>()) {
        if (edit->text() == QStringLiteral("demo"))
            edit->setText(QStringLiteral("other"));
    }
    QVERIFY(window->GetForm()->IsDirty());
    window->GetButton(BOTTOM_BAR_CANCEL)->click();
    // A question box would keep the window alive and this check would time out.
    QTRY_VERIFY(window.isNull());
}

// Lets other code create the test, whose class exists just in this .cpp. The caller owns the
// object.
QObject* NewTestCamBatchVerify()
{
    return new TestCamBatchVerify;
}

#include "TestCamBatchVerify.moc"
