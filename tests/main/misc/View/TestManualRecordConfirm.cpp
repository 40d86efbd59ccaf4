// The manual recording question: which of its three answers each way out gives.
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Each data row walks one way out of a fresh window and counts all three signals, so an extra
// answer fails the row just as a missing one does.
class TestManualRecordConfirm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitTextKeyTable(); }
    void answers_data();
    void answers();
    void texts();
};

void TestManualRecordConfirm::answers_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("cancel");
    QTest::newRow("OK untouched stops") << "ok" << 1 << 0 << 0;
    // The keep choice is clicked first and OK second; stop must stay at 0, so the choice replaces
    // the default answer instead of adding to it.
    QTest::newRow("second choice then OK keeps") << "keep" << 0 << 1 << 0;
    QTest::newRow("Cancel") << "cancel" << 0 << 0 << 1;
    QTest::newRow("header close button") << "close" << 0 << 0 << 1;
}

void TestManualRecordConfirm::answers()
{
    QFETCH(QString, way);
    const int several = 1;
    // Nothing here deletes the window, because it goes away by itself once answered. The QPointer
    // turns null at that moment, where a plain pointer would dangle.
    QPointer<ManualRecordConfirmWindow> window = new ManualRecordConfirmWindow(several);
    // A spy records only what is emitted after it is connected, so all three must exist before the
    // first click.
    QSignalSpy stop(window.data(), &ManualRecordConfirmWindow::SigStopManualRecording);
    QSignalSpy keep(window.data(), &ManualRecordConfirmWindow::SigKeepManualRecording);
    QSignalSpy cancel(window.data(), &ManualRecordConfirmWindow::SigCancel);
    window->show();
    // -1 stands for no target until one is set.
    QCOMPARE(window->GetTargetIndex(), -1);
    window->SetTargetIndex(3);
    QCOMPARE(window->GetTargetIndex(), 3);
    if (way == "keep")
        window->GetKeepButton()->click();
    if (way == "ok" || way == "keep")
        window->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
    else if (way == "cancel")
        window->GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL)->click();
    else
        emit window->SigCloseClicked();
    // QTEST compares with the row's column of that name. No event loop runs between click and
    // count, so the answer has to be emitted directly.
    QTEST(stop.size(), "stop");
    QTEST(keep.size(), "keep");
    QTEST(cancel.size(), "cancel");
    // The deletion may wait for the event loop, which this macro keeps running until the pointer
    // is null or its timeout passes.
    QTRY_VERIFY(window.isNull()); // closed and deleted
}

void TestManualRecordConfirm::texts()
{
    const int one = 0;
    auto* window = new ManualRecordConfirmWindow(one);
    QVERIFY(window->GetStopButton()->isChecked());
    QVERIFY(!window->GetKeepButton()->isChecked());
    QCOMPARE(window->GetStopButton()->text(), GetTextByKey(QStringLiteral("camera_stop_manual_rec")));
    QCOMPARE(window->minimumSize(), QSize(600, 150));
    // This window is never answered, so it does not delete itself.
    delete window;
}

QObject* NewTestManualRecordConfirm()
{
    return new TestManualRecordConfirm;
}

#include "TestManualRecordConfirm.moc"
