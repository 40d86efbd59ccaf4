/*
 * Checks a single joystick button row and the free functions that translate between its value list
 * and the stored pairs. The action numbers in the tables are positions in the row's action list. A
 * stored value and its position in the value list can be different numbers, so the tests go both
 * ways: from position to stored value, and from a stored pair to the shown position and back. The
 * rows are driven through their combo boxes inside a window that is never shown. initTestCase()
 * has to run first, because the audio cases count on its three source names.
 */
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickActions.h"
#include "main/desktop/JoystickSetting/UlvoJoystickConfig.h"
#include <QSignalSpy>
#include <QtTest>

class TestJoystickConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonLabels_data();
    void buttonLabels();
    void storedValue_data();
    void storedValue();
    void shownPairReadsBack_data();
    void shownPairReadsBack();
    void choosingAnActionPicksItsFirstValue_data();
    void choosingAnActionPicksItsFirstValue();
    void hints_data();
    void hints();
    void newRowShowsNothingAndSaysNothing();
    void takingPtzControlReportsTheFormerChoice();
};

void TestJoystickConfig::initTestCase()
{
    // QSignalSpy can record the pair carried by a row's signal only if Qt's meta-type system knows
    // the type.
    RegisterJoystickMetaTypes();
    // The three names plus a separator make the 4 entries expected for action 16: the first name
    // stands before the separator, the other two after it.
    SetJoystickAudioSourceNames([] { return QStringList{"Microphone", "Alarm", "Doorbell"}; });
}

void TestJoystickConfig::buttonLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("suffix");
    // L and R sit at 4 and 5 for type 1, but at 10 and 11 for type 2. Other keys show index + 1,
    // so index 4 reads " L:" for type 1 and " 5:" for type 2.
    QTest::newRow("AXIS L") << 1 << 4 << " L:";
    QTest::newRow("AXIS R") << 1 << 5 << " R:";
    QTest::newRow("AXIS first") << 1 << 0 << " 1:";
    QTest::newRow("AXIS fourth") << 1 << 3 << " 4:";
    QTest::newRow("CH L") << 2 << 10 << " L:";
    QTest::newRow("CH R") << 2 << 11 << " R:";
    QTest::newRow("CH tenth") << 2 << 9 << " 10:";
    QTest::newRow("CH fifth is no L") << 2 << 4 << " 5:";
}

void TestJoystickConfig::buttonLabels()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, suffix);
    QCOMPARE(UlvoJoystickConfig::GetButtonLabel(type, index), GetText(2104) + suffix);
}

void TestJoystickConfig::storedValue_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<int>("stored");
    QTest::newRow("no values stores 0") << 5 << -1 << 0;
    QTest::newRow("next preset") << 11 << 0 << 1;
    QTest::newRow("previous preset") << 11 << 1 << 2;
    // The separator takes up position 2. Before it the stored value is the position plus 1 (0
    // gives 1); after it the two shifts cancel out, so position 3 stores 3.
    QTest::newRow("preset 1 after the separator") << 11 << 3 << 3;
    QTest::newRow("preset 50") << 11 << 52 << 52;
    QTest::newRow("patrol 1") << 12 << 0 << 1;
    // Actions 13 and 14 store the position as it is, without adding 1: start is 0 and stop is 1.
    QTest::newRow("auto pan start") << 13 << 0 << 0;
    QTest::newRow("tracking stop") << 14 << 1 << 1;
    QTest::newRow("output 4") << 15 << 3 << 4;
    QTest::newRow("microphone") << 16 << 0 << 1;
    // Here the separator is at position 1, so position 0 stores 1 and position 2 stores 2.
    QTest::newRow("first pattern after the separator") << 16 << 2 << 2;
    QTest::newRow("second pattern") << 16 << 3 << 3;
}

void TestJoystickConfig::storedValue()
{
    QFETCH(int, action);
    QFETCH(int, comboIndex);
    QFETCH(int, stored);
    QCOMPARE(GetJoystickStoredValue(action, comboIndex), stored);
}

void TestJoystickConfig::shownPairReadsBack_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<JS_SETTING_ITEM_PAIR>("readBack");
    QTest::newRow("preset 1") << 11 << 3 << 3 << 53 << JS_SETTING_ITEM_PAIR(11, 3);
    QTest::newRow("previous preset") << 11 << 2 << 1 << 53 << JS_SETTING_ITEM_PAIR(11, 2);
    QTest::newRow("preset 50") << 11 << 52 << 52 << 53 << JS_SETTING_ITEM_PAIR(11, 52);
    QTest::newRow("patrol 50") << 12 << 50 << 49 << 50 << JS_SETTING_ITEM_PAIR(12, 50);
    QTest::newRow("auto pan stop") << 13 << 1 << 1 << 2 << JS_SETTING_ITEM_PAIR(13, 1);
    QTest::newRow("output 2") << 15 << 2 << 1 << 4 << JS_SETTING_ITEM_PAIR(15, 2);
    QTest::newRow("first audio pattern") << 16 << 2 << 2 << 4 << JS_SETTING_ITEM_PAIR(16, 2);
    QTest::newRow("microphone") << 16 << 1 << 0 << 4 << JS_SETTING_ITEM_PAIR(16, 1);
    // The list ends at patrol 50, so a stored 51 selects nothing. Position -1 then reads back as
    // value 0; the 51 is not kept.
    QTest::newRow("patrol beyond the list selects nothing") << 12 << 51 << -1 << 50 << JS_SETTING_ITEM_PAIR(12, 0);
    QTest::newRow("snapshot has no values") << 4 << 0 << -1 << 0 << JS_SETTING_ITEM_PAIR(4, 0);
}

void TestJoystickConfig::shownPairReadsBack()
{
    QFETCH(int, action);
    QFETCH(int, stored);
    QFETCH(int, comboIndex);
    QFETCH(int, count);
    QFETCH(JS_SETTING_ITEM_PAIR, readBack);
    QWidget window;
    // The window is the parent and deletes the row when it goes out of scope.
    auto* row = new UlvoJoystickConfig(&window, 0, 2);
    row->GetActionCombo()->setCurrentIndex(action);
    // Choosing the action has already filled the list, so this call must replace the entries
    // before it selects the stored one. The count check would show doubled entries.
    row->FillValueList({action, stored});
    QCOMPARE(row->GetValueCombo()->currentIndex(), comboIndex);
    QCOMPARE(row->GetValueCombo()->count(), count);
    // The window is never shown, so isVisible() would be false for every child. isHidden() tells
    // what the row itself decided: actions below 11 have no values.
    QCOMPARE(row->GetValueCombo()->isHidden(), action < 11);
    QCOMPARE(row->GetOption(), readBack);
}

void TestJoystickConfig::choosingAnActionPicksItsFirstValue_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<JS_SETTING_ITEM_PAIR>("option");
    QTest::addColumn<bool>("valuesShown");
    QTest::newRow("home: no values") << 5 << JS_SETTING_ITEM_PAIR(5, 0) << false;
    QTest::newRow("preset: next preset") << 11 << JS_SETTING_ITEM_PAIR(11, 1) << true;
    QTest::newRow("patrol 1") << 12 << JS_SETTING_ITEM_PAIR(12, 1) << true;
    // Actions 13 and 14 begin on stop, which is position 1, and not on start at position 0.
    QTest::newRow("auto pan: stop") << 13 << JS_SETTING_ITEM_PAIR(13, 1) << true;
    QTest::newRow("tracking: stop") << 14 << JS_SETTING_ITEM_PAIR(14, 1) << true;
    QTest::newRow("output 1") << 15 << JS_SETTING_ITEM_PAIR(15, 1) << true;
    QTest::newRow("audio: microphone") << 16 << JS_SETTING_ITEM_PAIR(16, 1) << true;
    QTest::newRow("no action") << 0 << JS_SETTING_ITEM_PAIR(0, 0) << false;
}

void TestJoystickConfig::choosingAnActionPicksItsFirstValue()
{
    QFETCH(int, action);
    QFETCH(JS_SETTING_ITEM_PAIR, option);
    QFETCH(bool, valuesShown);
    QWidget window;
    auto* row = new UlvoJoystickConfig(&window, 0, 1);
    row->GetActionCombo()->setCurrentIndex(12); // from another action, so the index changes
    // In the case for action 12 this call changes nothing, and the result comes from the call
    // before.
    row->GetActionCombo()->setCurrentIndex(action);
    QCOMPARE(row->GetOption(), option);
    QCOMPARE(!row->GetValueCombo()->isHidden(), valuesShown);
    QVERIFY(row->GetActionCombo()->isEnabled());
}

void TestJoystickConfig::hints_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("hintA");
    QTest::addColumn<int>("hintB");
    // An expected hint of -1 means that the icon must be hidden.
    QTest::newRow("settings: hold note") << 2 << 2132 << -1;
    QTest::newRow("preset note") << 11 << -1 << 2138;
    QTest::newRow("patrol note") << 12 << -1 << 2137;
    QTest::newRow("home: none") << 5 << -1 << -1;
}

void TestJoystickConfig::hints()
{
    QFETCH(int, action);
    QFETCH(int, hintA);
    QFETCH(int, hintB);
    QWidget window;
    auto* row = new UlvoJoystickConfig(&window, 0, 1);
    // Action 2 shows hint A first, so the second call has to hide what no longer applies as well
    // as show the new hint.
    row->UpdateHints(2);
    row->UpdateHints(action);
    QCOMPARE(!row->GetHintA()->isHidden(), hintA >= 0);
    QCOMPARE(!row->GetHintB()->isHidden(), hintB >= 0);
    if (hintA >= 0)
        QCOMPARE(row->GetHintA()->toolTip(), GetText(hintA));
    if (hintB >= 0)
        QCOMPARE(row->GetHintB()->toolTip(), GetText(hintB));
}

void TestJoystickConfig::newRowShowsNothingAndSaysNothing()
{
    QWidget window;
    auto* row = new UlvoJoystickConfig(&window, 5, 1);
    QCOMPARE(row->GetActionCombo()->count(), 17);
    QCOMPARE(row->GetActionCombo()->itemText(16), GetText(629));
    // No selection (-1) is a state of its own and differs from position 0, which is the entry for
    // no action.
    QCOMPARE(row->GetActionCombo()->currentIndex(), -1);
    QVERIFY(row->GetValueCombo()->isHidden());
    QVERIFY(row->GetHintA()->isHidden());
    QVERIFY(row->GetHintB()->isHidden());
    QCOMPARE(row->minimumHeight(), 32);
    QCOMPARE(row->GetActionCombo()->width(), 200);
    // Value texts of the numbered actions: the action's own text and the number.
    const QStringList presets = GetJoystickValueTexts(11);
    // The texts leave out the separator: 52 here against 53 entries in the combo box. Next and
    // previous preset come first, which puts preset 1 at 2.
    QCOMPARE(presets.size(), 52);
    QCOMPARE(presets.at(2), GetText(2129) + "1");
    QCOMPARE(GetJoystickValueTexts(15).last(), GetText(2309) + "4");
}

void TestJoystickConfig::takingPtzControlReportsTheFormerChoice()
{
    QWidget window;
    auto* row = new UlvoJoystickConfig(&window, 2, 2);
    QSignalSpy spy(row, &UlvoJoystickConfig::SigSelChannelChanged);
    row->GetActionCombo()->setCurrentIndex(11);
    row->GetValueCombo()->setCurrentIndex(4); // preset 2
    QCOMPARE(spy.size(), 0);
    row->GetActionCombo()->setCurrentIndex(1);
    QCOMPARE(spy.size(), 1);
    // The signal must carry the pair from before the change, because the row itself already
    // answers (1, 0) by then. Position 4 is past the separator, so it stores 4.
    QCOMPARE(spy.at(0).at(0).value<JS_SETTING_ITEM_PAIR>(), JS_SETTING_ITEM_PAIR(11, 4));
    // The user cannot change a row that holds PTZ control. Setting the index from code still works
    // on a disabled combo box, and that is how the row is released below.
    QVERIFY(!row->GetActionCombo()->isEnabled());
    QVERIFY(row->GetValueCombo()->isHidden());
    QCOMPARE(row->GetOption(), JS_SETTING_ITEM_PAIR(1, 0));
    // Given another action by the window, the row can be changed again.
    row->GetActionCombo()->setCurrentIndex(3);
    QVERIFY(row->GetActionCombo()->isEnabled());
    QCOMPARE(spy.size(), 1);
}

// The class is declared in this .cpp, so the main program gets it as a plain QObject and takes
// ownership of it.
QObject* NewTestJoystickConfig()
{
    return new TestJoystickConfig;
}

#include "TestJoystickConfig.moc"
