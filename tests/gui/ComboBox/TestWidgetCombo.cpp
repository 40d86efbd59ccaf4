/*
 * Checks a drop-down button whose menu holds push buttons, check boxes and separators, and
 * compares its painting with that of the plain combo box. Entries are numbered in the order they
 * are added, separators included, and that number is what adding, selecting and the menu's click
 * signal work with. Checking the button opens the menu, and when the menu closes the button is
 * unchecked. Presses reach the menu through OnQEvent() by way of PressAt(), or as simulated clicks
 * on an entry.
 */
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMenuField.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "UlvoTestLog.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Stands in for whatever hands the application's events to the menu. The local position stays at
// (0, 0); the target and the global position say where the press fell.
void PressAt(UlvoWidgetMenu* menu, QObject* target, const QPoint& global)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    menu->OnQEvent(target, &press);
}

QPoint CentreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The face of a drop-down field left of its text and arrow, and its frame's left edge, as painted.
struct Face
{
    QRgb face;
    QRgb frame;
};

// Reads two pixels on the middle line: 40 in from the right edge for the face, and column 0 for
// the frame. In a field 200 wide the first is x = 160, between the short text on the left and the
// arrow on the right.
Face FaceOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    const int middle = image.height() / 2;
    return {image.pixel(image.width() - 40, middle), image.pixel(0, middle)};
}
} // namespace

class TestWidgetCombo : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, and cleanup() after it, so
    // every run gets a new host. Fields made on the stack are gone by then, so no parent is
    // deleted while it still holds them.
    void init() { m_host.reset(new TestDesktopHost); }
    void cleanup() { m_host.reset(); }
    void entries();
    void selectBy_data();
    void selectBy();
    void ownerTextType();
    void menuClicks();
    void clickWithoutForwardingTakesTheChoice();
    void hiddenFieldClosesItsMenu();
    void clearRestarts();
    void looksLikeTheComboBox_data();
    void looksLikeTheComboBox();

private:
    QScopedPointer<TestDesktopHost> m_host;
};

void TestWidgetCombo::entries()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    UlvoWidgetCombo combo(m_host->m_pArea, 0);
    QSignalSpy changed(&combo, &UlvoWidgetCombo::SigSelectionChanged);
    QCOMPARE(combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("pool.ntp.org"), 1, true), 0);
    // The first entry becomes current and gives the button its text, but no signal is sent for it.
    QCOMPARE(combo.text(), QStringLiteral("pool.ntp.org"));
    QVERIFY(changed.isEmpty());
    combo.AddSeparator();
    // The separator took index 1, so the check box gets 2.
    QCOMPARE(combo.AddWidget(UlvoWidgetCombo::ENTRY_CHECK_BOX, QStringLiteral("Sync"), 2, false), 2);
    // A refused entry returns -1 and takes no place: the layout still holds three items.
    QCOMPARE(combo.AddWidget(3, QStringLiteral("odd"), 3, true), -1);
    QVERIFY(log.Text().contains(QStringLiteral("Unhandled action type [3] with text [odd], adding widget abort")));
    QCOMPARE(combo.GetMenu()->GetLayout()->count(), 3);
    QCOMPARE(combo.GetText(1), QString()); // the separator
    QVERIFY(log.Text().contains(QStringLiteral("Get text with index [1] failed")));
    QCOMPARE(combo.GetData(2), QVariant(2));
    QCOMPARE(combo.GetCurrentData(), QVariant(1));
}

void TestWidgetCombo::selectBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("emitted");
    // selectBy() adds first (10) at 0, box (20) at 1, a separator at 2 and third (30) at 3, so
    // data 30 gives index 3.
    QTest::newRow("data of a push button") << "data"
                                           << "30" << 0 << 3 << 1;
    QTest::newRow("text of a push button") << "text"
                                           << "third" << 0 << 3 << 1;
    // The search passes over check boxes, so the result is the fallback 0. That entry is already
    // current, hence no signal.
    QTest::newRow("a check box is never chosen") << "text"
                                                 << "box" << 0 << 0 << 0;
    // Index 1 is the check box. The fallback is taken as it stands, although a search would not
    // choose that entry.
    QTest::newRow("unknown data: the fallback") << "data"
                                                << "99" << 1 << 1 << 1;
    QTest::newRow("unknown text, fallback current") << "text"
                                                    << "none" << 0 << 0 << 0;
}

void TestWidgetCombo::selectBy()
{
    QFETCH(QString, how);
    QFETCH(QString, what);
    QFETCH(int, fallback);
    QFETCH(int, selected);
    QFETCH(int, emitted);
    UlvoWidgetCombo combo(m_host->m_pArea, 0);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("first"), 10, true);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_CHECK_BOX, QStringLiteral("box"), 20, false);
    combo.AddSeparator();
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("third"), 30, true);
    QSignalSpy changed(&combo, &UlvoWidgetCombo::SigSelectionChanged);
    const int result =
        how == QLatin1String("data") ? combo.SelectByData(what.toInt(), fallback) : combo.SelectByText(what, fallback);
    QCOMPARE(result, selected);
    QCOMPARE(combo.GetCurrentIndex(), selected);
    QCOMPARE(changed.size(), emitted);
}

void TestWidgetCombo::ownerTextType()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    UlvoWidgetCombo combo(m_host->m_pArea, 1);
    combo.setText(QStringLiteral("Owner text"));
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("a"), 1, true);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("b"), 2, true);
    // With 1 as the second constructor argument the owner sets the text. Entry b exists but is not
    // selected: the fallback comes back as given, even though 7 is no index here, and selection
    // and text stay as they were.
    QCOMPARE(combo.SelectByText(QStringLiteral("b"), 7), 7);
    QCOMPARE(combo.GetCurrentIndex(), 0);
    QCOMPARE(combo.text(), QStringLiteral("Owner text"));
    QVERIFY(log.Text().contains(QStringLiteral("SelectByText() without update type as combo box is not supported")));
}

void TestWidgetCombo::menuClicks()
{
    UlvoWidgetCombo combo(m_host->m_pArea, 0);
    combo.setGeometry(20, 20, 240, 28);
    combo.show();
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("first"), 1, true);
    combo.AddSeparator();
    combo.AddWidget(UlvoWidgetCombo::ENTRY_CHECK_BOX, QStringLiteral("keep open"), 2, false);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("last"), 3, true);
    combo.setChecked(true);
    UlvoWidgetMenu* menu = combo.GetMenu();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->width(), 240);
    // The menu starts 30 pixels below the top of the field: its height of 28 and a gap of 2.
    QCOMPARE(menu->mapToGlobal(QPoint(0, 0)), combo.mapToGlobal(QPoint(0, 30)));
    QSignalSpy clicked(menu, &UlvoWidgetMenu::SigWidgetClicked);
    QWidget* separator = menu->GetLayout()->itemAt(1)->widget();
    PressAt(menu, separator, CentreOf(separator));
    // A separator reports its index, but it neither closes the menu nor becomes current.
    QCOMPARE(clicked.last().at(0).toInt(), 1);
    QVERIFY(menu->isVisible());
    QCOMPARE(combo.GetCurrentIndex(), 0);
    PressAt(menu, combo.GetEntry(2), CentreOf(combo.GetEntry(2))); // the check box: stays open
    QVERIFY(menu->isVisible());
    // A press does make a check box current, unlike a search by text.
    QCOMPARE(combo.GetCurrentIndex(), 2);
    // A push button completes the choice: the menu closes, the field is unchecked and takes over
    // the entry's text.
    PressAt(menu, combo.GetEntry(3), CentreOf(combo.GetEntry(3)));
    QVERIFY(!menu->isVisible());
    QVERIFY(!combo.isChecked());
    QCOMPARE(combo.text(), QStringLiteral("last"));
    combo.setChecked(true);
    PressAt(menu, m_host->m_pMain, m_host->m_pMain->mapToGlobal(QPoint(900, 700)));
    QVERIFY(!menu->isVisible());
    QVERIFY(!combo.isChecked());
}

// Nothing forwards the application's presses: a real click on a choice still takes it and
// closes the menu.
void TestWidgetCombo::clickWithoutForwardingTakesTheChoice()
{
    UlvoWidgetCombo combo(m_host->m_pArea, 0);
    combo.setGeometry(20, 20, 240, 28);
    combo.show();
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("0"), 0, true);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("90"), 90, true);
    QSignalSpy changed(&combo, &UlvoWidgetCombo::SigSelectionChanged);
    QTest::mouseClick(&combo, Qt::LeftButton);
    UlvoWidgetMenu* menu = combo.GetMenu();
    // The menu may open only once the event loop has run, so this waits for it instead of looking
    // once.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(combo.GetEntry(1), Qt::LeftButton);
    QCOMPARE(combo.GetCurrentIndex(), 1);
    QCOMPARE(combo.GetCurrentData().toInt(), 90);
    // Press and release of one click have to count as a single change, not two.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!menu->isVisible());
    QVERIFY(!combo.isChecked());
    QCOMPARE(combo.text(), QStringLiteral("90"));
}

// The menu lives in the main window: a field hidden with its page takes its open menu along.
void TestWidgetCombo::hiddenFieldClosesItsMenu()
{
    QWidget page(m_host->m_pArea);
    page.setGeometry(0, 0, 400, 300);
    page.show();
    // The page owns the combo and deletes it when it goes out of scope.
    auto* combo = new UlvoWidgetCombo(&page, 0);
    combo->setGeometry(20, 20, 240, 28);
    combo->show();
    combo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("a"), 1, true);
    combo->setChecked(true);
    QVERIFY(combo->GetMenu()->isVisible());
    // Qt sends a hide event to the visible children too, so the combo learns of this although its
    // own hide() is not called. That is why both were shown first.
    page.hide();
    QVERIFY(!combo->GetMenu()->isVisible());
    QVERIFY(!combo->isChecked());
}

void TestWidgetCombo::clearRestarts()
{
    UlvoWidgetCombo combo(m_host->m_pArea, 0);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("a"), 1, true);
    combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("b"), 2, true);
    combo.SetCurrentIndex(1);
    combo.Clear();
    // The index is 0 even while the menu is empty. The next entry takes that number and becomes
    // current, as the first one does in a new combo.
    QCOMPARE(combo.GetCurrentIndex(), 0);
    QCOMPARE(combo.AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("c"), 3, true), 0);
    QCOMPARE(combo.text(), QStringLiteral("c"));
}

// The drop-down fields built on a trigger button are drawn as the combo box is, enabled and
// disabled alike: its face, its frame and its text on the left.
void TestWidgetCombo::looksLikeTheComboBox_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("enabled");
    // Three fields, each enabled and disabled, give six rows.
    for (const char* field : {"trigger button", "widget combo", "menu field"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 enabled").arg(QLatin1String(field)))) << field << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 disabled").arg(QLatin1String(field)))) << field << false;
    }
}

void TestWidgetCombo::looksLikeTheComboBox()
{
    QFETCH(QString, field);
    QFETCH(bool, enabled);
    // Declared before the fields and so destroyed after them: it is there for as long as they are
    // painted.
    const TestAppStyleSheet sheet;
    UlvoComboBox combo(m_host->m_pArea);
    combo.addItem(QStringLiteral("Top-left"));
    combo.setCurrentIndex(0);
    combo.setFocusPolicy(Qt::NoFocus); // its frame at rest, not the focused one
    std::unique_ptr<UlvoTriggerButton> button;
    if (field == QLatin1String("widget combo")) {
        auto* widgetCombo = new UlvoWidgetCombo(m_host->m_pArea, 0);
        widgetCombo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Enable"), 1, true);
        button.reset(widgetCombo);
    } else if (field == QLatin1String("menu field")) {
        button.reset(new UlvoMenuField(m_host->m_pArea));
        button->setText(QStringLiteral("Enable"));
    } else {
        button.reset(new UlvoTriggerButton(m_host->m_pArea));
        button->setText(QStringLiteral("Enable"));
    }
    // Both fields lie at the same spot in the area. That does not disturb the samples, as grab()
    // renders each widget by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{&combo, button.get()}) {
        w->setFixedWidth(200);
        w->setEnabled(enabled);
        w->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(m_host->m_pArea->window()));
    const Face expected = FaceOf(&combo);
    const Face shown = FaceOf(button.get());
    // name() gives #rrggbb, so a mismatch prints readable colours; alpha is not compared.
    QCOMPARE(QColor(shown.face).name(), QColor(expected.face).name());
    QCOMPARE(QColor(shown.frame).name(), QColor(expected.frame).name());
    QCOMPARE(button->height(), combo.height());
    // The text starts where the combo box's does, not in the middle.
    const QImage image = button->grab().toImage();
    int left = -1;
    // Goes column by column from x = 2, past the frame, and stops at the first pixel with a grey
    // value below 180. If the left half has none, left stays -1 and the check fails. In a field
    // 200 wide a centred short word would start well beyond the limit of 20.
    for (int x = 2; x < image.width() / 2 && left < 0; ++x)
        for (int y = 4; y < image.height() - 3 && left < 0; ++y)
            if (qGray(image.pixel(x, y)) < 180)
                left = x;
    QVERIFY2(left >= 0 && left < 20, qPrintable(QStringLiteral("text starts at %1").arg(left)));
}

int RunWidgetComboTests(int argc, char** argv)
{
    TestWidgetCombo test;
    return RunTestObject(&test, argc, argv);
}

#include "TestWidgetCombo.moc"
