// The hidden diagnostic window: its chord, the typed sequence of the extra pages, the
// stored frame-rate settings with their one-time correction, and the raw settings page.
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/Window/DebugKeys.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/Window/UlvoDebugWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// A new ClientSettings starts out with the stored values, as StoredDebugConfig also relies on.
// Saving it with one field replaced therefore leaves the other settings as they were.
void StoreDebugConfig(const QString& text)
{
    ClientSettings record;
    record.DebugConfig = text;
    SaveClientSettings(record);
}

// Text that doesn't parse gives an empty object, so a missing key reads as the default passed to
// toInt or toBool, and a caller that wants to notice a missing key has to pick that default with
// care.
QJsonObject StoredDebugConfig()
{
    return QJsonDocument::fromJson(ClientSettings().DebugConfig.toUtf8()).object();
}

// Each click is a press followed by a release, sent straight to the given widget, so the releases
// between the keys must not break a sequence.
void Type(QWidget* widget, const QVector<int>& keys)
{
    for (int key : keys)
        QTest::keyClick(widget, Qt::Key(key));
}
} // namespace

class TestDebugWidget : public QObject
{
    Q_OBJECT
private slots:
    void ChordTogglesTheWindow_data();
    void ChordTogglesTheWindow();
    void SequenceRevealsAndHidesThePages();
    void StoredIntervalsFallBackAndAreWrittenOnce();
    void ValidConfigIsNotWrittenBack();
    void RegistryIsSavedAsTyped();
    void RegistryFollowsSavesElsewhere();
    void HiddenRegistryIsFilledOnShow_data();
    void HiddenRegistryIsFilledOnShow();
    void ClearRegistryRemovesEveryKey();
    void AllCategoriesShowTheCommonLevel();
};

void TestDebugWidget::ChordTogglesTheWindow_data()
{
    // The column types have to match the QFETCH types exactly, so the enums travel as int and are
    // cast back when the event is built.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("chord") << int(QEvent::KeyPress) << int(Qt::Key_F9) << ctrlShift << true;
    QTest::newRow("one modifier") << int(QEvent::KeyPress) << int(Qt::Key_F9) << int(Qt::ControlModifier) << false;
    // The modifiers have to match as a whole: a superset of Ctrl+Shift is refused just like a
    // subset.
    QTest::newRow("three modifiers") << int(QEvent::KeyPress) << int(Qt::Key_F9) << (ctrlShift | int(Qt::AltModifier))
                                     << false;
    QTest::newRow("other key") << int(QEvent::KeyPress) << int(Qt::Key_A) << ctrlShift << false;
    // If the release counted as well, one stroke of the chord would show the window and hide it
    // again.
    QTest::newRow("release") << int(QEvent::KeyRelease) << int(Qt::Key_F9) << ctrlShift << false;
}

void TestDebugWidget::ChordTogglesTheWindow()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    UlvoDebugWidget widget;
    QVERIFY(!widget.isVisible());
    QObject target;
    QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers));
    // The window starts hidden, so the return value and the visibility must agree: true for a
    // toggle, false for an event left alone.
    QCOMPARE(widget.FilterToggleKey(&target, &event), toggles);
    QCOMPARE(widget.isVisible(), toggles);
    if (!toggles)
        return;
    // The same press again must hide the window, and it is reported as handled in that direction
    // too.
    QVERIFY(widget.FilterToggleKey(&target, &event));
    QVERIFY(!widget.isVisible());
}

void TestDebugWidget::SequenceRevealsAndHidesThePages()
{
    UlvoDebugWidget widget;
    widget.show();
    QCOMPARE(widget.GetTabs()->count(), 1);
    // A stray key in the middle spoils the sequence.
    QVector<int> spoiled = DebugPagesSequence;
    // Six right keys, the stray one, then the rest. The sequence must hold at least six keys for
    // this index to be valid.
    spoiled.insert(6, Qt::Key_X);
    Type(&widget, spoiled);
    QVERIFY(!widget.HasExtraPages());
    // Hiding in the middle starts it over.
    Type(&widget, DebugPagesSequence.mid(0, 6));
    // The six keys before the hide and the rest after it would add up to the full sequence if
    // progress outlived hiding.
    widget.hide();
    widget.show();
    Type(&widget, DebugPagesSequence.mid(6));
    QVERIFY(!widget.HasExtraPages());

    // The tail of the sequence was typed just before this, so the leftover keys must not stop a
    // full run from being recognised.
    Type(&widget, DebugPagesSequence);
    QVERIFY(widget.HasExtraPages());
    // The first page stays in front and three more follow it, at indexes 1 to 3.
    QCOMPARE(widget.GetTabs()->count(), 4);
    QCOMPARE(widget.GetTabs()->tabText(1), QStringLiteral("Registry"));
    QCOMPARE(widget.GetTabs()->tabText(3), QStringLiteral("Memory"));
    QCOMPARE(widget.width(), 800);
    // The pages survive hiding; typing the sequence again removes them.
    widget.hide();
    widget.show();
    QVERIFY(widget.HasExtraPages());
    Type(&widget, DebugPagesSequence);
    QCOMPARE(widget.GetTabs()->count(), 1);
}

void TestDebugWidget::StoredIntervalsFallBackAndAreWrittenOnce()
{
    // 2 is not accepted as an interval and falls back to 1, while 600 is kept: a bad value doesn't
    // discard its valid neighbours. EnableResolution is left out on purpose, for the check of the
    // stored object below.
    StoreDebugConfig(QStringLiteral("{\"FpsInterval\":2,\"FpsLogInterval\":600,\"EnableFps\":true}"));
    UlvoDebugWidget widget;
    QCOMPARE(widget.GetFpsInterval(), 1);
    QCOMPARE(widget.GetFpsLogInterval(), 600);
    QVERIFY(widget.GetShowFps()->isChecked());
    // Nothing but the constructor has run so far, apart from getters, so the corrected object must
    // have been written during construction.
    const QJsonObject stored = StoredDebugConfig();
    QCOMPARE(stored.value(QStringLiteral("FpsInterval")).toInt(), 1);
    QCOMPARE(stored.value(QStringLiteral("FpsLogInterval")).toInt(), 600);
    QCOMPARE(stored.value(QStringLiteral("EnableFps")).toBool(), true);
    // The default is true here, so a missing key would fail the check: the key has to be stored,
    // and as false.
    QCOMPARE(stored.value(QStringLiteral("EnableResolution")).toBool(true), false);

    // A change of the page stores the whole object again.
    widget.GetFpsIntervalCombo()->setCurrentIndex(3);
    QCOMPARE(StoredDebugConfig().value(QStringLiteral("FpsInterval")).toInt(), 30);
}

void TestDebugWidget::ValidConfigIsNotWrittenBack()
{
    // Neither text calls for a correction: one holds a valid interval, and the other has no values
    // to correct and must survive as it is.
    for (const QString& config : {QStringLiteral("{\"FpsInterval\":5}"), QStringLiteral("not json")}) {
        StoreDebugConfig(config);
        // This has to come after StoreDebugConfig, whose own save would put the key back. If the
        // key is still absent once the window is built, the window has saved nothing.
        ClientSettingsStore().remove(QStringLiteral("ClearDownload")); // any save writes it back
        UlvoDebugWidget widget;
        QVERIFY2(!ClientSettingsStore().contains(QStringLiteral("ClearDownload")), qPrintable(config));
        QCOMPARE(ClientSettings().DebugConfig, config);
    }
}

void TestDebugWidget::RegistryIsSavedAsTyped()
{
    ClientSettings record;
    record.LoginHistory = QStringLiteral("[{\"host\":\"nvr\"}]");
    record.DownloadHistory = QStringLiteral("{broken");
    SaveClientSettings(record);
    UlvoDebugWidget widget;
    // The stored text is compact; the space after the colon shows that the page displays it
    // re-indented.
    QVERIFY(widget.GetLoginHistoryEdit()->toPlainText().contains(QStringLiteral("\"host\": \"nvr\"")));
    widget.GetLoginHistoryEdit()->setPlainText(QStringLiteral("not json ["));
    // Saving doesn't validate: the text is stored exactly as it stands in the editor.
    widget.SlotSaveRegistry();
    QCOMPARE(ClientSettings().LoginHistory, QStringLiteral("not json ["));
    // Text that is not JSON shows as empty.
    widget.SlotLoadRegistry();
    QCOMPARE(widget.GetLoginHistoryEdit()->toPlainText(), QString());
}

// The settings page shows a save made elsewhere while it is open; a save of other settings,
// and its own, leave what the user typed there.
void TestDebugWidget::RegistryFollowsSavesElsewhere()
{
    ClientSettings record;
    record.LoginHistory = QStringLiteral("[{\"host\":\"nvr\"}]");
    SaveClientSettings(record);
    UlvoDebugWidget widget;
    // The window has to be visible here, since a hidden one puts off rendering until it is shown.
    widget.show();
    QPlainTextEdit* history = widget.GetLoginHistoryEdit();
    QVERIFY(history->toPlainText().contains(QStringLiteral("\"host\": \"nvr\"")));
    ClientSettings elsewhere;
    elsewhere.LoginHistory = QStringLiteral("[{\"host\":\"vms\"}]");
    SaveClientSettings(elsewhere);
    // The notice may arrive through the event loop, so the check is repeated while events run
    // instead of being made once.
    QTRY_VERIFY(history->toPlainText().contains(QStringLiteral("\"host\": \"vms\"")));
    history->setPlainText(QStringLiteral("[{\"host\":\"typed\"}]"));
    // This save changes only DebugConfig, and the stored login history is still the "vms" one. A
    // needless reload would replace the typed text with it and fail the check below.
    StoreDebugConfig(QStringLiteral("{\"FpsInterval\":5}"));
    QCoreApplication::processEvents();
    QCOMPARE(history->toPlainText(), QStringLiteral("[{\"host\":\"typed\"}]"));
    // The typed text is compact and a reload would indent it, so an exact match after the page's
    // own save proves that the editor was not refilled.
    widget.SlotSaveRegistry();
    QCoreApplication::processEvents();
    QCOMPARE(history->toPlainText(), QStringLiteral("[{\"host\":\"typed\"}]"));
    QCOMPARE(ClientSettings().LoginHistory, QStringLiteral("[{\"host\":\"typed\"}]"));
}

void TestDebugWidget::HiddenRegistryIsFilledOnShow_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("never shown") << false;
    QTest::newRow("shown then hidden") << true;
}

// Each login and the close save the settings: a hidden window renders none of them (a download
// history at its bound is seconds of the GUI thread), and shows the last one when it is shown.
void TestDebugWidget::HiddenRegistryIsFilledOnShow()
{
    QFETCH(bool, shownBefore);
    ClientSettings record;
    record.DownloadHistory = QStringLiteral("[{\"file\":\"before.mp4\"}]");
    SaveClientSettings(record);
    UlvoDebugWidget widget;
    // Both rows end with a hidden window. The second makes sure that having been shown once
    // doesn't leave the window rendering saves after it is hidden.
    if (shownBefore) {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.hide();
    }
    QPlainTextEdit* history = widget.GetDownloadHistoryEdit();
    const QString shown = history->toPlainText();
    // The constructor fills the page even when the window was never shown.
    QVERIFY(shown.contains(QStringLiteral("before.mp4")));
    // Connected after the window: once the spy has heard the notice, the window has too.
    QSignalSpy notices(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigClientSettingsChanged);
    ClientSettings elsewhere;
    elsewhere.DownloadHistory = QStringLiteral("[{\"file\":\"after.mp4\"}]");
    SaveClientSettings(elsewhere);
    QTRY_VERIFY(notices.count() >= 1);
    // The notice has been delivered by now, so unchanged text means that the hidden window skipped
    // rendering, not that it hasn't heard yet.
    QCOMPARE(history->toPlainText(), shown);
    widget.show();
    QTRY_VERIFY(history->toPlainText().contains(QStringLiteral("after.mp4")));
}

void TestDebugWidget::ClearRegistryRemovesEveryKey()
{
    StoreDebugConfig(QStringLiteral("{\"FpsInterval\":5}"));
    // Written straight to the store, beside the DebugConfig saved through the record, so that
    // clearing is checked for both ways of writing.
    ClientSettingsStore().setValue(QStringLiteral("LoggingConfig"), QStringLiteral("{}"));
    UlvoDebugWidget widget;
    widget.SlotClearRegistry();
    const ClientSettingsStore store;
    QVERIFY(!store.contains(QStringLiteral("DebugConfig")));
    QVERIFY(!store.contains(QStringLiteral("LoggingConfig")));
}

void TestDebugWidget::AllCategoriesShowTheCommonLevel()
{
    DebugLogger* logger = DebugLogger::Instance();
    // The logger is a shared instance that outlives this test, so a level is kept here for the
    // last line to apply to every category.
    const int before = logger->GetLevel(DebugLogger::UI);
    UlvoDebugWidget widget;
    UlvoComboBox* level = widget.GetLevelCombo();
    QCOMPARE(level->count(), 9);
    logger->SetAllLevels(DebugLogger::LOG_WARN);
    logger->SetLevel(DebugLogger::UI, DebugLogger::LOG_DEBUG);
    widget.SlotLoadCurrentLogLevel();
    // With UI at debug and the others at warn there is no common level, so the combo box must
    // select nothing.
    QCOMPARE(level->currentIndex(), -1);
    // Chosen from the mixed state, the level must reach the category that differed as well as the
    // rest; UI and CAMERA stand for the two cases.
    widget.SlotChangeCurrentLogLevel(DebugLogger::LOG_INFO);
    QCOMPARE(logger->GetLevel(DebugLogger::UI), int(DebugLogger::LOG_INFO));
    QCOMPARE(logger->GetLevel(DebugLogger::CAMERA), int(DebugLogger::LOG_INFO));
    widget.SlotLoadCurrentLogLevel();
    // The level's number doubles as the combo box index, so the entries must keep the order of the
    // enum.
    QCOMPARE(level->currentIndex(), int(DebugLogger::LOG_INFO));
    logger->SetAllLevels(before);
}

QObject* NewTestDebugWidget()
{
    return new TestDebugWidget;
}

#include "TestDebugWidget.moc"
