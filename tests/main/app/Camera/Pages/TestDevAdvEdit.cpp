// The advanced device tab: its state keys (settings the camera lacks left out), the keyframe
// interval restored after switching it off and on, the lock on a bad interval, and its rows.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/app/Camera/Pages/DevAdvEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

namespace {
// The editor indexes of this tab, counted up from 79, so that DYNAMIC_FPS is 88. GetEditor takes
// these numbers, so an entry put in the middle would shift the later ones onto the wrong widgets.
enum {
    CODEC_SET = 79,
    PROTOCOL,
    KEEP_ALIVE,
    CODEC_CHECK,
    CODEC_COMBO,
    GOV_CHECK,
    GOV_EDIT,
    GOV_COMBO,
    DYNAMIC_GOP,
    DYNAMIC_FPS
};

// A built tab with its lists filled and a keyframe interval of 30 within 1 to 120, the legal
// starting point of the tests.
struct Tab
{
    Tab()
    {
        // The widgets have to be built before they can be fetched by index and filled below.
        tab.InitUI();
        Combo(PROTOCOL)->addItems({"Auto", "TCP"});
        Combo(KEEP_ALIVE)->addItems({"(Default)", "OPTIONS"});
        Combo(CODEC_COMBO)->addItems({"off", "low"});
        Combo(GOV_COMBO)->addItems({"30", "60"});
        Line(GOV_EDIT)->SetRange(1, 120, false);
        Line(GOV_EDIT)->setText("30");
    }
    // An index of another widget kind gives null through the cast, so the caller must pick the
    // helper that fits the index.
    UlvoComboBox* Combo(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    UlvoLineEdit* Line(int index) { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(index)); }
    QAbstractButton* Check(int index) { return qobject_cast<QAbstractButton*>(tab.GetEditor(index)); }
    DevAdvEdit tab{nullptr};
};
} // namespace

// Works on the tab alone, without a server: the tests change its widgets by index and read back
// the exported state, the dirty flag or the lock.
class TestDevAdvEdit : public QObject
{
    Q_OBJECT
private slots:
    void stateKeys_data();
    void stateKeys();
    void intervalComesBackAfterSwitchingOn();
    void badIntervalLocks();
    void rowsAndIndexes();
};

// The first column is a word that stateKeys turns into one change of the tab; an empty one changes
// nothing.
void TestDevAdvEdit::stateKeys_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value"); // invalid: the key is left out
    QTest::newRow("typed interval") << ""
                                    << "camKeyFrameInterval" << QVariant("30");
    // Switching the interval off still exports the key, with -1 as its value. That differs from a
    // setting the camera lacks, whose key is missing.
    QTest::newRow("interval not customised") << "uncheck"
                                             << "camKeyFrameInterval" << QVariant(-1);
    QTest::newRow("interval from the list") << "list"
                                            << "camKeyFrameInterval" << QVariant("60");
    QTest::newRow("no codec optimization") << "disable codec"
                                           << "camCodecOptimization" << QVariant();
    QTest::newRow("no dynamic frame rate") << "disable fps"
                                           << "camDynamicFps" << QVariant();
    QTest::newRow("keep-alive by position") << ""
                                            << "camRtspKeepAlive" << QVariant(1);
}

void TestDevAdvEdit::stateKeys()
{
    QFETCH(QString, change);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Tab t;
    // Selects "OPTIONS" in all rows. The state holds the position, 1, and not the text.
    t.Combo(KEEP_ALIVE)->setCurrentIndex(1);
    if (change == "uncheck")
        t.Check(GOV_CHECK)->setChecked(false);
    if (change == "list") {
        // Hiding the line edit hands the interval over to the list, so "60" is exported although
        // the edit still contains "30".
        t.tab.SetEditorVisible(GOV_EDIT, false);
        t.Combo(GOV_COMBO)->setCurrentIndex(1);
    }
    // A disabled box stands for a setting the camera lacks, so its key must be left out instead of
    // being exported as off.
    if (change == "disable codec")
        t.Check(CODEC_CHECK)->setEnabled(false);
    if (change == "disable fps")
        t.Check(DYNAMIC_FPS)->setEnabled(false);
    const QVariantHash state = t.tab.ExportState();
    QCOMPARE(state.contains(key), value.isValid());
    // Compared as text because the exported type may differ from the row's, such as the number 1
    // against "1".
    if (value.isValid())
        QCOMPARE(state.value(key).toString(), value.toString());
}

void TestDevAdvEdit::intervalComesBackAfterSwitchingOn()
{
    Tab t;
    t.tab.SaveOriginalState();
    QVERIFY(!t.tab.IsDirty());
    t.Line(GOV_EDIT)->setText("45");
    // Switching off puts "--" in the edit and empties the list's selection, but the typed 45 has
    // to be remembered for the way back.
    t.Check(GOV_CHECK)->setChecked(false);
    QCOMPARE(t.Line(GOV_EDIT)->text(), QStringLiteral("--"));
    QVERIFY(!t.Line(GOV_EDIT)->isEnabled());
    QCOMPARE(t.Combo(GOV_COMBO)->currentIndex(), -1);
    t.Check(GOV_CHECK)->setChecked(true);
    // The value restored is the last one typed, not the 30 saved as the original state, so the tab
    // is dirty afterwards.
    QCOMPARE(t.Line(GOV_EDIT)->text(), QStringLiteral("45"));
    // IsDirty writes the differing key and both values while it compares, so the capture starts
    // just before that call.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QVERIFY(t.tab.IsDirty());
    QVERIFY(capture.Text().contains("state 'camKeyFrameInterval' is different, (ori, cur) = ('30', '45')"));
}

void TestDevAdvEdit::badIntervalLocks()
{
    // A tab that was not built is locked but not dirty: it has no legal values to offer and no
    // changes to save.
    DevAdvEdit unbuilt(nullptr);
    QVERIFY(unbuilt.IsLocked());
    QVERIFY(!unbuilt.IsDirty());
    Tab t;
    QVERIFY(!t.tab.IsLocked());
    // An empty interval and one beyond the range of 1 to 120 set in Tab both lock the page.
    t.Line(GOV_EDIT)->setText("");
    QVERIFY(t.tab.IsLocked());
    t.Line(GOV_EDIT)->setText("500");
    QVERIFY(t.tab.IsLocked());
    // Not customised, or given by the list: nothing to lock on.
    t.tab.SetEditorVisible(GOV_EDIT, false);
    // The hidden edit still contains 500. The lock therefore depends on which of the two editors
    // is in use, not on the text alone.
    QVERIFY(!t.tab.IsLocked());
}

void TestDevAdvEdit::rowsAndIndexes()
{
    Tab t;
    // The check box and the list share a row, so hiding the list by its index must hide the box
    // too.
    t.tab.SetEditorVisible(CODEC_COMBO, false);
    QVERIFY(t.Check(CODEC_CHECK)->isHidden());
    t.Check(CODEC_CHECK)->setChecked(false);
    QVERIFY(!t.Combo(CODEC_COMBO)->isEnabled());
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // 89 is one past the last index, DYNAMIC_FPS. The tab answers null and logs the number, so
    // callers have to expect a null editor.
    QVERIFY(!t.tab.GetEditor(89));
    QVERIFY(capture.Text().contains("Request index '89' unhandled in advance edit"));
}

QObject* NewTestDevAdvEdit()
{
    return new TestDevAdvEdit;
}

#include "TestDevAdvEdit.moc"
