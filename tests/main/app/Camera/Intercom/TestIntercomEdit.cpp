// The camera editor's intercom page: widgets by editor index only once built, the state keys
// it hands the save, the notification's "--" duration rule, which changes make it dirty, the
// unlock time's lock and the pattern preview's refusal of an unusable pattern.
#include "main/app/Camera/Pages/IntercomEdit.h"
#include "../CameraTestSupport.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Runs an IntercomEdit page through Qt Test slots against a small fixed list of audio patterns.
// Each test makes its own local page on a host widget that is created before the test and deleted
// after it. Build brings a page to a known, unchanged state; a test then alters an editor through
// its index and checks the exported state, the dirty flag or the play button. Tests about the
// unbuilt page, the offered patterns or the unlock time skip Build and start from the bare page.
AudioPatternData IcePattern(int id, const QString& name, bool isDefault, int length)
{
    AudioPatternData pattern;
    pattern.id = id;
    pattern.name = name;
    pattern.displayName = name;
    pattern.isDefault = isDefault;
    pattern.length = length;
    return pattern;
}

// The rows differ where the page decides something: 4 and 5 are default patterns with a length, 6
// is not a default, and 8 is a default of length 0, so it is offered but cannot be played.
QList<AudioPatternData> IcePatterns()
{
    return {IcePattern(4, QStringLiteral("Chime"), true, 3), IcePattern(5, QStringLiteral("Bell"), true, 5),
            IcePattern(6, QStringLiteral("Own"), false, 4), IcePattern(8, QStringLiteral("Silent"), true, 0)};
}

// Gives null both for an index without a widget and for a widget of another type. The callers use
// the result unchecked, so T must match the editor and InitUI must have run.
template <typename T>
T* IceEditor(IntercomEdit& tab, int index)
{
    return qobject_cast<T*>(tab.GetEditor(index));
}
} // namespace

// Qt Test runs init and cleanup around each slot, and around each row of the slots that have a
// _data partner, so no row sees the page of another.
class TestIntercomEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void widgetsExistOnlyOnceBuilt();
    void onlyDefaultPatternsAreOffered();
    void stateKeysOfTheSave();
    void uncheckingShowsDashesAndKeepsTheDuration();
    void dirtyRules_data();
    void dirtyRules();
    void unlockTimeLocksThePage_data();
    void unlockTimeLocksThePage();
    void unusablePatternIsNotPlayed();

private:
    // A built page whose pattern list is the fixture, filled and recorded as loaded.
    void Build(IntercomEdit& tab);

    // Pages are locals of the tests and are gone before cleanup deletes this.
    QWidget* host = nullptr;
};

void TestIntercomEdit::init()
{
    // A failed reset returns here, so host stays null, which cleanup can delete without effect.
    QVERIFY(CameraTest::Reset());
    host = new QWidget;
}

void TestIntercomEdit::cleanup()
{
    delete host;
    host = nullptr;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    // InitUI asks the server for patterns, so a test can end with a request still open. Abort
    // first, then flush, so that deletes queued by the abort run before the next test.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestIntercomEdit::Build(IntercomEdit& tab)
{
    // The spy must exist before InitUI to catch an early signal. The count is looked at first
    // because wait only notices signals that arrive after it starts. Without this wait, the
    // server's list could come in later and overwrite the fixture.
    QSignalSpy listed(&tab, &IntercomEdit::SigAudioPatternsListed);
    tab.InitUI();
    // The server's own list comes first; the fixture list replaces it.
    QVERIFY(listed.count() > 0 || listed.wait(10000));
    tab.SlotAudioPatternListed(QString(), IcePatterns());
    // The test supplies the locks itself. Index 0 carries the value 1, which is what the state
    // exports as doorLock; index 1 is the change used by dirtyRules.
    auto* lock = IceEditor<UlvoComboBox>(tab, IntercomEdit::INDEX_DOOR_LOCK);
    lock->AddItem(QStringLiteral("Relay 1"), 1);
    lock->AddItem(QStringLiteral("Relay 2"), 2);
    lock->setCurrentIndex(0);
    IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_UNLOCK_TIME)->setText(QStringLiteral("5"));
    // Checked before the pattern and duration are filled in, because both editors are disabled
    // until then.
    IceEditor<UlvoCheckBox>(tab, IntercomEdit::INDEX_CALLING_NOTIFY)->setChecked(true);
    IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN)->SelectByData(4, 0);
    IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_PATTERN_DURATION)->setText(QStringLiteral("20"));
    // Recorded last, so that the values set above count as loaded and not as edits.
    tab.SaveOriginalState();
    QVERIFY(!tab.IsDirty());
}

void TestIntercomEdit::widgetsExistOnlyOnceBuilt()
{
    IntercomEdit tab(host);
    // Relies on the editor indexes being consecutive from the door lock to the pattern duration;
    // an editor outside that range would go untested.
    for (int index = IntercomEdit::INDEX_DOOR_LOCK; index <= IntercomEdit::INDEX_PATTERN_DURATION; ++index)
        QVERIFY(!tab.GetEditor(index));
    QVERIFY(!tab.IsDirty());
    tab.InitUI();
    for (int index = IntercomEdit::INDEX_DOOR_LOCK; index <= IntercomEdit::INDEX_PATTERN_DURATION; ++index)
        QVERIFY(tab.GetEditor(index));
    // Indexes without an editor give null on a built page too.
    QVERIFY(!tab.GetEditor(90));
    QVERIFY(!tab.GetEditor(98));
    // Built off: the pattern and its duration wait for the notification.
    QVERIFY(!tab.GetEditor(IntercomEdit::INDEX_AUDIO_PATTERN)->isEnabled());
    QVERIFY(!tab.GetEditor(IntercomEdit::INDEX_PATTERN_DURATION)->isEnabled());
    // The initial 0 is below the accepted range, so a page that is built but not filled in is
    // locked.
    QCOMPARE(IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_UNLOCK_TIME)->text(), QStringLiteral("0"));
}

void TestIntercomEdit::onlyDefaultPatternsAreOffered()
{
    IntercomEdit tab(host);
    tab.InitUI();
    // No wait is needed here: the checks follow in the same run of code, with no event loop
    // between them in which a server reply could replace the list.
    tab.SlotAudioPatternListed(QString(), IcePatterns());
    auto* combo = IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN);
    QStringList offered;
    // Eight is only a ceiling above the four entries expected; positions without an entry are
    // skipped.
    for (int index = 0; index < 8; ++index)
        if (combo->GetEntry(index))
            offered << combo->GetText(index);
    QCOMPARE(offered, (QStringList{TranslateTextKey("tq_common_common_none"), "Chime", "Bell", "Silent"}));
    // A failed listing says why and offers nothing new.
    tab.SlotAudioPatternListed(QStringLiteral("No patterns"), {});
    // The page keeps all four patterns, including "Own", which the combo leaves out.
    QCOMPARE(tab.GetPatterns().size(), IcePatterns().size());
}

void TestIntercomEdit::stateKeysOfTheSave()
{
    IntercomEdit tab(host);
    Build(tab);
    CamStatePage* page = &tab;
    const QVariantHash state = page->ExportState();
    QCOMPARE(state.value("doorLock").toInt(), 1);
    // toString and toInt convert, so these lines check the values and not the types they are
    // stored in.
    QCOMPARE(state.value("acsDuration").toString(), QStringLiteral("5"));
    QCOMPARE(state.value("enableCallingNotify").toBool(), true);
    QCOMPARE(state.value("callingNotifyAudioPatternId").toInt(), 4);
    QCOMPARE(state.value("callingNotifyAudioDuration").toString(), QStringLiteral("20"));
    // Build does not set these two, so only their presence is checked.
    QVERIFY(state.contains("doorbell"));
    QVERIFY(state.contains("rexButton"));
    // Data 0 is the "none" entry, and it is exported as id 0.
    IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN)->SelectByData(0, 0);
    QCOMPARE(page->ExportState().value("callingNotifyAudioPatternId").toInt(), 0);
}

void TestIntercomEdit::uncheckingShowsDashesAndKeepsTheDuration()
{
    IntercomEdit tab(host);
    Build(tab);
    auto* notify = IceEditor<UlvoCheckBox>(tab, IntercomEdit::INDEX_CALLING_NOTIFY);
    auto* duration = IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_PATTERN_DURATION);
    // 25 differs from the recorded 20, so the export below shows that the last typed value is
    // kept, not the loaded one.
    duration->setText(QStringLiteral("25"));
    notify->setChecked(false);
    QCOMPARE(duration->text(), IntercomEdit::kNoDuration);
    QVERIFY(!duration->isEnabled());
    QVERIFY(!tab.GetPlayButton()->isEnabled());
    // The duration shown before stays recorded, not "--".
    QCOMPARE(tab.ExportState().value("callingNotifyAudioDuration").toString(), QStringLiteral("25"));
    notify->setChecked(true);
    QCOMPARE(duration->text(), QStringLiteral("25"));
    QVERIFY(duration->isEnabled());
}

void TestIntercomEdit::dirtyRules_data()
{
    QTest::addColumn<bool>("notifyOn");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("dirty");
    // change: 0 pattern, 1 duration, 2 unlock time, 3 door lock.
    QTest::newRow("pattern while on") << true << 0 << true;
    QTest::newRow("duration while on") << true << 1 << true;
    // With the notification off, a new pattern does not count as a change, while the unlock time
    // in the next row still does.
    QTest::newRow("pattern while off") << false << 0 << false;
    QTest::newRow("unlock time while off") << false << 2 << true;
    QTest::newRow("door lock while on") << true << 3 << true;
}

void TestIntercomEdit::dirtyRules()
{
    QFETCH(bool, notifyOn);
    QFETCH(int, change);
    QFETCH(bool, dirty);
    IntercomEdit tab(host);
    Build(tab);
    // The state is recorded again after unchecking, so only the change under test can make the
    // page dirty.
    if (!notifyOn) {
        IceEditor<UlvoCheckBox>(tab, IntercomEdit::INDEX_CALLING_NOTIFY)->setChecked(false);
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
    }
    // Each case moves away from the value Build set: pattern 4 to 5, duration 20 to 9, unlock time
    // 5 to 7, lock index 0 to 1. An equal value would prove nothing.
    switch (change) {
    case 0:
        IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN)->SelectByData(5, 0);
        break;
    case 1:
        IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_PATTERN_DURATION)->setText(QStringLiteral("9"));
        break;
    case 2:
        IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_UNLOCK_TIME)->setText(QStringLiteral("7"));
        break;
    default:
        IceEditor<UlvoComboBox>(tab, IntercomEdit::INDEX_DOOR_LOCK)->setCurrentIndex(1);
        break;
    }
    QCOMPARE(tab.IsDirty(), dirty);
}

void TestIntercomEdit::unlockTimeLocksThePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("locked");
    QTest::newRow("5") << "5" << false;
    // 1000 is the last accepted value and 1001 the first refused. "05" is refused although it
    // reads as 5, so the text itself counts, not just its number.
    QTest::newRow("1000") << "1000" << false;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1001") << "1001" << true;
    QTest::newRow("blank") << "" << true;
    QTest::newRow("leading zero") << "05" << true;
}

void TestIntercomEdit::unlockTimeLocksThePage()
{
    QFETCH(QString, text);
    QFETCH(bool, locked);
    IntercomEdit tab(host);
    // A page that was never built must not block a save.
    QVERIFY(!tab.IsLocked());
    tab.InitUI();
    IceEditor<UlvoLineEdit>(tab, IntercomEdit::INDEX_UNLOCK_TIME)->setText(text);
    QCOMPARE(tab.IsLocked(), locked);
    // Validate gives 0 exactly when the page is not locked, so the two must change together.
    QCOMPARE(tab.Validate() != 0, locked);
}

void TestIntercomEdit::unusablePatternIsNotPlayed()
{
    IntercomEdit tab(host);
    // Build leaves the notification on. With it off the play button is disabled, and click() on a
    // disabled button does nothing, so the test would pass without trying anything.
    Build(tab);
    IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN)->SelectByData(8, 0);
    tab.GetPlayButton()->click();
    QVERIFY(!tab.GetPlayButton()->isChecked());
    // The "none" entry has no pattern behind it and must be refused like the one of length 0.
    IceEditor<UlvoWidgetCombo>(tab, IntercomEdit::INDEX_AUDIO_PATTERN)->SelectByData(0, 0);
    tab.GetPlayButton()->click();
    QVERIFY(!tab.GetPlayButton()->isChecked());
}

// The caller owns the returned object.
QObject* NewTestIntercomEdit()
{
    return new TestIntercomEdit;
}

#include "TestIntercomEdit.moc"
