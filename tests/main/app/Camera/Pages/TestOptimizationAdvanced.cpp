// The advanced optimization tab: the forced restart's state keys, lock and committed day
// count, and "Restart Now" against the test server, direct and forwarded, and its refusal.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiError.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/app/Camera/Pages/OptimizationAdvanced.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using CameraTest::Requests;
using CameraTest::WaitFor;

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// A tab wired to its fake editor and already built, so a test can use its widgets at once.
// SetCameraEdit comes before InitUI, the order kept by the tests that give a tab an editor.
struct RestartTab
{
    RestartTab()
    {
        tab.SetCameraEdit(&edit);
        tab.InitUI();
    }
    QAbstractButton* Box() { return qobject_cast<QAbstractButton*>(tab.GetEditor(154)); }
    UlvoLineEdit* Days() { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(155)); }
    QAbstractButton* RestartNow() { return qobject_cast<QAbstractButton*>(tab.GetEditor(157)); }
    // Declared before the tab, so it is destroyed after it and the pointer handed to SetCameraEdit
    // outlives its user.
    FakeCameraEdit edit;
    OptimizationAdvanced tab{nullptr};
};

// Nothing hands a message box back to the caller, so this searches all widgets of the application.
// Comparing the lists from before and after an action tells which box the action opened.
QList<UlvoMsgWidget*> ShownBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}
} // namespace

class TestOptimizationAdvanced : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CameraTest::Settle(0); }

    // The box is never checked here before the first export, so the first half also requires that
    // a fresh tab starts with it checked. Unchecked, the same 7 days export as 0 with an empty
    // time.
    void uncheckedWritesNoRestart()
    {
        RestartTab t;
        t.Days()->setText(QStringLiteral("7"));
        QVariantHash state = t.tab.ExportState();
        QCOMPARE(state.value("restart_day").toInt(), 7);
        QCOMPARE(state.value("last_restart_time").toString(),
                 qobject_cast<HourMinuteWidget*>(t.tab.GetEditor(156))->GetTimeString());
        t.Box()->setChecked(false);
        state = t.tab.ExportState();
        QCOMPARE(state.value("restart_day").toInt(), 0);
        QVERIFY(state.value("last_restart_time").toString().isEmpty());
        QCOMPARE(t.Days()->text(), QStringLiteral("--"));
        QVERIFY(!t.Days()->isEnabled());
    }

    // "restored" is the text after the box goes off and on again. 30 is accepted and committed, so
    // it comes back; 400, blank and 0 lock the tab and are dropped for the 12 committed earlier.
    void dayCountLocksAndCommits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("restored");
        QTest::newRow("30") << "30" << false << "30";
        QTest::newRow("400") << "400" << true << "12";
        QTest::newRow("blank") << "" << true << "12";
        QTest::newRow("0") << "0" << true << "12";
    }

    void dayCountLocksAndCommits()
    {
        QFETCH(QString, typed);
        RestartTab t;
        t.Days()->setText(QStringLiteral("12"));
        t.Days()->Commit();
        t.Days()->setText(typed);
        QTEST(t.tab.IsLocked(), "locked");
        // setText() does not emit editingFinished, so the test emits it to stand for the user
        // leaving the field. Only an acceptable value may replace the committed 12 at this point.
        emit t.Days()->editingFinished();
        t.Box()->setChecked(false);
        // With the box off the day count no longer matters, so even a typed 400 must not keep the
        // tab locked.
        QVERIFY(!t.tab.IsLocked());
        t.Box()->setChecked(true);
        QTEST(t.Days()->text(), "restored");
    }

    void dirtyOnDaysOrTime()
    {
        RestartTab t;
        t.Days()->setText(QStringLiteral("5"));
        t.tab.SaveOriginalState();
        QVERIFY(!t.tab.IsDirty());
        qobject_cast<HourMinuteWidget*>(t.tab.GetEditor(156))->GetHourField()->setCurrentIndex(3);
        QVERIFY(t.tab.IsDirty());
    }

    // The camera is loaded with id 5 and carries 17 as its id on the recording server. Owner 0
    // means a direct request with 5; owner 3 means a forwarded one, which has to name the camera
    // 17.
    void restartNow_data()
    {
        QTest::addColumn<int>("ownerHbId");
        QTest::addColumn<int>("cameraId");
        QTest::addColumn<bool>("fails");
        QTest::newRow("logged-in server") << 0 << 5 << false;
        QTest::newRow("recording server") << 3 << 17 << false;
        QTest::newRow("refused") << 0 << 5 << true;
    }

    void restartNow()
    {
        QFETCH(int, ownerHbId);
        QFETCH(bool, fails);
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-optimization"), QJsonObject()).isNull());
        if (fails)
            QVERIFY(CameraTest::Server().Script(
                {{"api", kCameraApi}, {"method", "ForceRestartCam"}, {"error_code", 117}, {"count", 1}}));
        RestartTab t;
        Json::Value camera(Json::objectValue);
        camera["ownerHbId"] = ownerHbId;
        camera["camIdOnRecServer"] = 17;
        t.edit.LoadCamInfo(camera, 5);
        Json::Value cap(Json::objectValue);
        cap["forceRestartTime"] = 3;
        t.edit.LoadCap(cap);
        // Boxes already open are remembered, so one left by an earlier test is not counted as this
        // restart's answer.
        const QList<UlvoMsgWidget*> earlier = ShownBoxes();
        t.RestartNow()->click();
        QVERIFY(!t.RestartNow()->isEnabled());
        QVERIFY(t.tab.GetDoneMark()->isHidden());
        // The button comes back after success and after refusal alike, which makes it the sign
        // that the reply was handled.
        QVERIFY(WaitFor([&] { return t.RestartNow()->isEnabled(); }));
        QCOMPARE(t.tab.GetPendingRestartRequest(), 0);
        QVERIFY(!t.tab.GetRestartAnimation()->IsRunning());
        QCOMPARE(t.tab.GetDoneMark()->isHidden(), fails);
        // A refused restart says why, in the server's words; a done one asks nothing.
        QList<UlvoMsgWidget*> boxes = ShownBoxes();
        for (UlvoMsgWidget* box : earlier)
            boxes.removeAll(box);
        QCOMPARE(boxes.size(), fails ? 1 : 0);
        if (fails) {
            Json::Value refusal(Json::objectValue);
            refusal["error"]["code"] = 117;
            QVERIFY(boxes.first()->GetTextLabel()->text().contains(GetErrorMsg(refusal)));
            boxes.first()->close();
        }
        const QJsonArray requests = Requests(kCameraApi, QStringLiteral("ForceRestartCam"));
        QCOMPARE(requests.size(), 1);
        const QJsonObject record = requests.first().toObject();
        // A direct request has no "inner" object, so hbId falls back to 0 and equals the owner id
        // of the direct rows.
        QCOMPARE(record.value("inner").toObject().value("hbId").toInt(0), ownerHbId);
        const QJsonObject inner = record.value("inner").toObject();
        const QJsonObject params =
            inner.isEmpty() ? record.value("params").toObject() : inner.value("params").toObject();
        QTEST(params.value("cameraId").toInt(), "cameraId");
        QCOMPARE(params.value("forceRestartTime").toInt(), 3);
    }

    // The reply is held back for 5000 ms, so the request is still pending when ResetToDefault()
    // runs. The pending id must drop to 0 at once, without waiting for the reply.
    void resetAbortsAPendingRestart()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-optimization"), QJsonObject()).isNull());
        QVERIFY(CameraTest::Server().Script(
            {{"api", kCameraApi}, {"method", "ForceRestartCam"}, {"delay_ms", 5000}, {"count", 1}}));
        RestartTab t;
        t.edit.LoadCamInfo(Json::Value(Json::objectValue), 5);
        t.RestartNow()->click();
        QVERIFY(t.tab.GetPendingRestartRequest() > 0);
        t.tab.ResetToDefault();
        QCOMPARE(t.tab.GetPendingRestartRequest(), 0);
    }

    // No camera info is loaded, so the click must start nothing: the button stays enabled and the
    // pending id stays 0, the value for no request.
    void noCameraNoRestart()
    {
        RestartTab t;
        t.RestartNow()->click();
        QVERIFY(t.RestartNow()->isEnabled());
        QCOMPARE(t.tab.GetPendingRestartRequest(), 0);
    }
};

// The test class is defined in this source file, so code elsewhere gets an instance through this
// function. The object has no parent.
QObject* NewTestOptimizationAdvanced()
{
    return new TestOptimizationAdvanced;
}
#include "TestOptimizationAdvanced.moc"
