// The live-view tab: the enable rule of the advanced settings, the minimum duration that
// follows the events, the state keys and the save hint.
#include "UlvoTestLog.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/Camera/AdvLiveEventModeField.h"
#include "main/app/Camera/LiveviewEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Switches the buttons and combo boxes of the live-view tab and reads back which editors are
// enabled, what ExportState() holds and which status signals are sent. The LiveTab fixture first
// puts the tab in its loaded state, with the advanced switch 112 and the event radio 114 on and a
// duration chosen. SaveOriginalState() comes last there, so that later changes are measured
// against the loaded values.
struct LiveTab
{
    explicit LiveTab(int loadedDuration = 20)
    {
        // Loaded as the commands leave it: an event rule with its duration, then the snapshot.
        tab.InitUI();
        Button(112)->setChecked(true);
        Button(114)->setChecked(true);
        // findData() returns -1 for a duration that is not in the list, which would leave the box
        // without a selection.
        Duration()->setCurrentIndex(Duration()->findData(loadedDuration));
        tab.SaveOriginalState();
    }
    // Casting to the common base class lets one accessor serve both the switch and the radios.
    QAbstractButton* Button(int index) { return qobject_cast<QAbstractButton*>(tab.GetEditor(index)); }
    AdvLiveEventModeField* Events() { return qobject_cast<AdvLiveEventModeField*>(tab.GetEditor(115)); }
    UlvoComboBox* Duration() { return qobject_cast<UlvoComboBox*>(tab.GetEditor(117)); }
    LiveviewEdit tab{nullptr};
};
} // namespace

class TestLiveviewEdit : public QObject
{
    Q_OBJECT

private slots:
    void enableRule_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("onEvents");
        QTest::addColumn<bool>("radios");
        QTest::addColumn<bool>("eventFields");
        QTest::newRow("advanced off, events chosen") << false << true << false << false;
        QTest::newRow("advanced on, by display size") << true << false << true << false;
        QTest::newRow("advanced on, on events") << true << true << true << true;
    }

    void enableRule()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, onEvents);
        LiveTab t;
        t.Button(onEvents ? 114 : 113)->setChecked(true);
        // The fixture leaves 112 checked, and setChecked(true) on a checked button emits no
        // toggled signal. Switching it off first makes the next line a real change in the rows
        // that want it on.
        t.Button(112)->setChecked(false);
        t.Button(112)->setChecked(advanced);
        QTEST(t.Button(113)->isEnabled(), "radios");
        QTEST(t.Button(114)->isEnabled(), "radios");
        QTEST(t.Events()->isEnabled(), "eventFields");
        QTEST(t.tab.GetEditor(116)->isEnabled(), "eventFields");
        QTEST(t.Duration()->isEnabled(), "eventFields");
    }

    void maximizedChannelAloneClearsTheDuration()
    {
        LiveTab t(15);
        QCOMPARE(t.Duration()->currentText(), QStringLiteral("15"));
        // No event bit is set, just OPTION_SINGLE, so the minimum duration has nothing to apply
        // to.
        t.Events()->SetSelection(0, {AdvLiveEventModeField::OPTION_SINGLE});
        t.tab.SlotUpdateEnable();
        QVERIFY(!t.Duration()->isEnabled());
        QCOMPARE(t.Duration()->currentIndex(), -1);
        QVariantHash state = t.tab.ExportState();
        // The box shows no choice (index -1), yet the export still gives 15. The value is kept
        // apart from the shown index, and the box takes it up again once an event is selected
        // below.
        QCOMPARE(state.value("advLiveMinDuration").toInt(), 15);
        QCOMPARE(state.value("advLiveTrigEvt").toInt(), 0);
        QCOMPARE(state.value("advLiveTrigSingle").toBool(), true);
        t.Events()->SetSelection(1, {AdvLiveEventModeField::OPTION_SINGLE, 1});
        t.tab.SlotUpdateEnable();
        QVERIFY(t.Duration()->isEnabled());
        QCOMPARE(t.Duration()->currentText(), QStringLiteral("15"));
        QCOMPARE(t.tab.ExportState().value("advLiveTrigEvt").toInt(), 1);
    }

    void unknownLoadedDurationTakesTheFirst()
    {
        // Built without LiveTab, because the fixture would choose a duration, and this case needs
        // the snapshot taken with none.
        LiveviewEdit tab(nullptr);
        tab.InitUI();
        auto* duration = qobject_cast<UlvoComboBox*>(tab.GetEditor(117));
        duration->ClearSelection();
        tab.SaveOriginalState();
        qobject_cast<QAbstractButton*>(tab.GetEditor(112))->setChecked(true);
        qobject_cast<QAbstractButton*>(tab.GetEditor(114))->setChecked(true);
        // Nothing was selected when the snapshot was taken, so enabling the event fields falls
        // back to the first entry, 10.
        QCOMPARE(duration->currentText(), QStringLiteral("10"));
    }

    void saveHintFollowsTheSource()
    {
        LiveTab t;
        t.tab.show();
        QSignalSpy status(&t.tab, &CamEditTab::SigSetStatusWidget);
        // A change in 109 makes the tab dirty but sends no status. The change in 108 sends one
        // signal with 2 as its first argument, and hiding the tab sends 3.
        qobject_cast<UlvoComboBox*>(t.tab.GetEditor(109))->setCurrentIndex(2);
        QVERIFY(t.tab.IsDirty());
        QCOMPARE(status.count(), 0);
        qobject_cast<UlvoComboBox*>(t.tab.GetEditor(108))->setCurrentIndex(1);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.last().at(0).toInt(), 2);
        t.tab.hide();
        QCOMPARE(status.last().at(0).toInt(), 3);
    }

    void rowsAndUnknownIndexes()
    {
        LiveTab t;
        t.tab.show();
        t.tab.SetEditorVisible(117, false);
        QVERIFY(t.Duration()->isHidden());
        // The capture has to exist before GetEditor(118) runs, or the line would be missed. An
        // unknown index gives null as well as the log line.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QVERIFY(!t.tab.GetEditor(118));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 118")));
    }
};

QObject* NewTestLiveviewEdit() { return new TestLiveviewEdit; }
#include "TestLiveviewEdit.moc"
