/*
 * Drives the buttons, their drop-down menus and the file chooser buttons through clicks and direct
 * calls, and checks the state, geometry and pixels that result. A slot ending in _data supplies
 * rows that the slot of the same name fetches by column name. Tests that open menus build a
 * TestDesktopHost first and put the button on its area, where the menu is placed as well. The file
 * button tests arm AnswerNextFileDialog before clicking, because the click returns only once the
 * modal dialog is closed, and then read the DialogSeen it filled. The start folder and the
 * application style sheet are shared between tests, so the tests that change them directly put
 * them back at their end.
 */
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

class TestGuiButton : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, ahead of the other tests.
    void initTestCase() { InitGuiTest(); }
    void elidedText_data();
    void elidedText();
    void baseGeometry();
    void toggleShowsItsStateByMoreThanTextColour();
    void plainButtonsKeepTheirWordsOffTheirFrame_data();
    void plainButtonsKeepTheirWordsOffTheirFrame();
    void iconStateNames_data();
    void iconStateNames();
    void initMenuTwiceKeepsFirst();
    void menuGoesWithItsButton_data();
    void menuGoesWithItsButton();
    void splitButtonCycles();
    void splitButtonWithoutItems();
    void itemListResetsCurrent();
    void separatorsBetweenVisibleEntries();
    void plainEntryClosesMenu();
    void menuOpensAboveNearBottom();
    void longMenuScrollsWithFloatBar();
    void fileButtonDialogs_data();
    void fileButtonDialogs();
    void fileButtonsShareTheStartFolder();
};

namespace {
// What the next file dialog showed, and the answer it was given.
struct DialogSeen
{
    // Stays false when no dialog came up, which lets a caller tell that apart from a dialog with
    // empty values.
    bool opened = false;
    QString folder;
    bool dirsOnly = false;
    QStringList filters;
};

// Answers the next modal file dialog: picks `path`, or cancels when it is empty. The dialog
// lists folders on a thread of its own, and a listing that comes in after the pick can put
// another entry in its place; so the pick is made again on each tick until the dialog
// holds it, and only then accepted.
void AnswerNextFileDialog(const QString& path, DialogSeen* seen)
{
    // The timer has no parent and removes itself on its ways out. It writes through the caller's
    // pointer, so the DialogSeen has to outlive the dialog.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // The count sits behind a shared pointer because the lambda holds its captures as constants
    // and could not increment a plain int.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path, seen, tries] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // 1500 ticks of 20 ms make about 30 seconds, after which the helper stops waiting.
        const bool gaveUp = ++*tries > 1500;
        // Ticks are delivered by the dialog's own event loop while the click is still blocked.
        // Until a file dialog is the active modal widget a tick does nothing but count.
        if (!dialog) {
            if (gaveUp)
                timer->deleteLater();
            return;
        }
        // Recorded on the first tick that finds the dialog, before selectFile below can move it to
        // another folder.
        if (!seen->opened) {
            seen->opened = true;
            seen->folder = dialog->directory().absolutePath();
            seen->dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            seen->filters = dialog->nameFilters();
        }
        if (path.isEmpty()) {
            // deleteLater rather than delete, since this code is running in a slot of that very
            // timer.
            timer->deleteLater();
            dialog->reject();
            return;
        }
        // The dialog writes a pick into its name field only while that field has no focus,
        // and the field takes the focus once the window is active (late on a busy machine).
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->clearFocus();
        dialog->selectFile(path);
        const QString held = dialog->selectedFiles().value(0);
        // Canonical paths are compared so that a temporary folder reached through a symbolic link
        // still counts as the same place. After giving up, the pick is accepted as it stands
        // instead of being tried again.
        if (QDir(held).canonicalPath() != QDir(path).canonicalPath() && !gaveUp)
            return;
        timer->deleteLater();
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
}
} // namespace

void TestGuiButton::elidedText_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fixed width elides") << int(QSizePolicy::Fixed) << true;
    QTest::newRow("expanding never elides") << int(QSizePolicy::Expanding) << false;
}

void TestGuiButton::elidedText()
{
    QFETCH(int, policy);
    QFETCH(bool, elided);
    UlvoButton button(nullptr);
    button.setSizePolicy(QSizePolicy::Policy(policy), QSizePolicy::Fixed);
    // At 100 pixels the text is too long in both rows, so the horizontal size policy alone decides
    // whether it is cut.
    button.resize(100, 28);
    const QString text = QStringLiteral("A button text that is much too long");
    button.SetElidedText(text);
    QCOMPARE(button.text() != text, elided);
    if (elided) {
        QFont font = button.font();
        font.setPixelSize(12);
        // The cut text, measured at 12 pixels, must fit in 72 of the 100 pixels. The remaining 28
        // are 14 pixels of padding on either side.
        QVERIFY(QFontMetrics(font).horizontalAdvance(button.text()) <= 72);
        // The tooltip keeps the full text, so the words that were cut can still be read.
        QCOMPARE(button.toolTip(), text);
    }
}

void TestGuiButton::baseGeometry()
{
    UlvoBlueButton blue(nullptr);
    QCOMPARE(blue.height(), 28);
    QCOMPARE(blue.minimumWidth(), 80);
    QCOMPARE(blue.focusPolicy(), Qt::NoFocus);
    QVERIFY(IsAppCursor(blue.cursor(), CURSOR_POINTING_HAND));
    // Disabling must change the cursor as well: the same button that showed the pointing hand now
    // shows the arrow.
    blue.setEnabled(false);
    QVERIFY(IsAppCursor(blue.cursor(), CURSOR_ARROW));
    // A button that was given no string id reports -1.
    QCOMPARE(blue.GetStringId(), -1);
    UlvoToggleButton toggle(nullptr);
    QVERIFY(toggle.isCheckable());
}

void TestGuiButton::iconStateNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("expected");
    // The state name replaces %1 in the path. The rows fix the precedence: disabled beats checked,
    // and checked beats pressed, so a button both checked and down gives "x_on".
    QTest::newRow("normal") << "x_%1" << false << true << false << "x_normal";
    QTest::newRow("down is pressed") << "x_%1" << false << true << true << "x_pressed";
    QTest::newRow("checked wins over pressed") << "x_%1" << true << true << true << "x_on";
    QTest::newRow("disabled checked is disabled") << "x_%1" << true << false << false << "x_disabled";
    QTest::newRow("no placeholder never changes") << "x_fixed" << true << false << false << "x_fixed";
}

void TestGuiButton::iconStateNames()
{
    QFETCH(QString, path);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(QString, expected);
    UlvoButtonIconDelegate delegate(path, Qt::AlignCenter, QStringLiteral("on"), QMap<int, QString>());
    UlvoBaseButton button(nullptr);
    // setChecked has no effect on a button that is not checkable, so this has to come first.
    button.setCheckable(true);
    button.setChecked(checked);
    button.setDown(down);
    button.setEnabled(enabled);
    QCOMPARE(delegate.StatePath(&button), expected);
    // The map replaces names one state at a time: state 1 becomes "over", while state 2, absent
    // from the map, keeps its default "pressed".
    UlvoButtonIconDelegate custom(path, Qt::AlignCenter, QStringLiteral("on"), {{1, QStringLiteral("over")}});
    QCOMPARE(custom.GetStateName(1), QStringLiteral("over"));
    QCOMPARE(custom.GetStateName(2), QStringLiteral("pressed"));
}

void TestGuiButton::initMenuTwiceKeepsFirst()
{
    TestDesktopHost host;
    UlvoMenuButton button(host.m_pArea);
    button.InitMenu(
        {new UlvoTickButton(QStringLiteral("a"), nullptr), nullptr, new UlvoBaseButton(QStringLiteral("b"), nullptr)});
    UlvoMenu* first = button.GetMenu();
    QVERIFY(first);
    // isHidden asks about the widget's own flag, so it tells a closed menu from one that is merely
    // inside a parent not yet shown.
    QVERIFY(first->isHidden());
    QCOMPARE(first->parentWidget(), host.m_pArea);
    // A null in the list becomes a separator and keeps its place: two buttons around one null give
    // three entries, with the separator at index 1.
    QCOMPARE(first->Entries().size(), 3);
    QVERIFY(qobject_cast<UlvoMenuSeparator*>(first->Entries().at(1)));
    UlvoBaseButton spare(QStringLiteral("c"), nullptr);
    // A second InitMenu must leave the menu from the first in place, so pointers to it stay valid.
    button.InitMenu({&spare});
    QCOMPARE(button.GetMenu(), first);
}

void TestGuiButton::menuGoesWithItsButton_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("sub-menu button on a window") << false;
    QTest::newRow("sub-menu button inside a drop-down menu") << true;
}

// A window's menu buttons put their menus on the desktop area, which lives as long as the
// session: closing the window must take the menus and their entries with it, or every
// window opened leaves its menus behind.
void TestGuiButton::menuGoesWithItsButton()
{
    QFETCH(bool, nested);
    TestDesktopHost host;
    auto* window = new QWidget(host.m_pArea);
    // QPointer turns null when its object is destroyed, which is how the checks at the end see
    // what was deleted.
    QPointer<QWidget> entry = new UlvoBaseButton(QStringLiteral("by name"), nullptr);
    // In the nested row the button starts without a parent, as it is handed to the drop-down
    // menu's InitMenu below.
    auto* right = new UlvoRightMenuButton(nested ? nullptr : window);
    right->InitMenu({entry.data()});
    QPointer<UlvoMenu> subMenu = right->GetSubMenu();
    QVERIFY(subMenu);
    // The sub-menu is a child of the area, not of the window, so Qt's parent-child deletion alone
    // would not remove it with the window.
    QCOMPARE(subMenu->parentWidget(), host.m_pArea);
    QPointer<UlvoMenu> dropDown;
    if (nested) {
        auto* button = new UlvoMenuButton(window);
        button->InitMenu({right});
        dropDown = button->GetMenu();
        QVERIFY(dropDown);
    }
    delete window;
    // No event loop gets control between the delete and the checks, so pending deleteLater calls
    // are carried out by hand. The second pass covers deletions requested while the first was
    // running, as can happen when a menu holds a button that has a menu of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the nested row sets dropDown; in the other row it is null from the start.
    QVERIFY(!dropDown);
    QVERIFY(!subMenu);
    QVERIFY(!entry);
}

void TestGuiButton::splitButtonCycles()
{
    TestDesktopHost host;
    UlvoMenuButton button(host.m_pArea);
    // Type 2 splits the button: in its 56 pixels, a click at x = 10 steps through the items and
    // one at x = 50 opens the menu.
    button.SetButtonType(2);
    QCOMPARE(button.width(), 56);
    button.SetItemList({0, 1});
    button.InitMenu({new UlvoBaseButton(QStringLiteral("a"), nullptr)});
    button.show();
    QSignalSpy spy(&button, &UlvoMenuButton::SigToggled);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 14));
    QCOMPARE(button.GetCurrentIndex(), 1);
    QCOMPARE(button.GetCurrentItem(), 1);
    // With two items the index goes from 0 to 1 and then wraps back to 0.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 14));
    QCOMPARE(button.GetCurrentIndex(), 0);
    QCOMPARE(spy.count(), 2);
    QVERIFY(button.GetMenu()->isHidden());
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 14));
    QVERIFY(button.GetMenu()->isVisible());
    // The count is still 2 because opening the menu is not a toggle and must not emit SigToggled.
    QCOMPARE(spy.count(), 2);
}

void TestGuiButton::splitButtonWithoutItems()
{
    TestDesktopHost host;
    UlvoMenuButton button(host.m_pArea);
    button.SetButtonType(2);
    button.InitMenu({new UlvoBaseButton(QStringLiteral("a"), nullptr)});
    QSignalSpy spy(&button, &UlvoMenuButton::SigToggled);
    button.SlotClicked();
    QCOMPARE(spy.count(), 1);
    // With no item list there is nothing to step through, yet the signal is still sent once,
    // carrying -1.
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
}

void TestGuiButton::itemListResetsCurrent()
{
    UlvoMenuButton button(nullptr);
    button.SetItemList({5, 6});
    button.SetCurrentIndex(1);
    // With two items the valid indexes are 0 and 1, so 7 is ignored and the current index stays 1.
    button.SetCurrentIndex(7);
    QCOMPARE(button.GetCurrentIndex(), 1);
    // A new list discards the old position: the index returns to 0 and the item is 8, not 9. An
    // empty list gives -1, meaning no current item.
    button.SetItemList({8, 9});
    QCOMPARE(button.GetCurrentIndex(), 0);
    QCOMPARE(button.GetCurrentItem(), 8);
    button.SetItemList({});
    QCOMPARE(button.GetCurrentIndex(), -1);
}

void TestGuiButton::separatorsBetweenVisibleEntries()
{
    TestDesktopHost host;
    UlvoMenuButton button(host.m_pArea);
    auto* a = new UlvoBaseButton(QStringLiteral("a"), nullptr);
    auto* b = new UlvoBaseButton(QStringLiteral("b"), nullptr);
    auto* c = new UlvoBaseButton(QStringLiteral("c"), nullptr);
    // The nulls put separators at indexes 0, 2, 4 and 6, with a, b and c at 1, 3 and 5.
    button.InitMenu({nullptr, a, nullptr, b, nullptr, c, nullptr});
    b->hide();
    // Called after b is hidden, as the separators are worked out from which entries are hidden at
    // that moment. The menu is not open here, so the checks use isHidden; isVisible would be false
    // for its entries regardless.
    button.UpdateSeparators();
    const QList<QWidget*> entries = button.GetMenu()->Entries();
    QVERIFY(entries.at(0)->isHidden());  // nothing visible before it
    QVERIFY(entries.at(2)->isHidden());  // only a hidden entry up to the next separator
    QVERIFY(!entries.at(4)->isHidden()); // between a and c
    QVERIFY(entries.at(6)->isHidden());  // nothing after it
}

void TestGuiButton::plainEntryClosesMenu()
{
    TestDesktopHost host;
    UlvoMenuButton button(host.m_pArea);
    auto* entry = new UlvoBaseButton(QStringLiteral("a"), nullptr);
    button.InitMenu({entry});
    button.show();
    button.ShowMenu(true);
    QVERIFY(button.GetMenu()->isVisible());
    // click() emits the button's signals without a mouse event, so the menu must close in response
    // to those.
    entry->click();
    QVERIFY(button.GetMenu()->isHidden());
}

void TestGuiButton::menuOpensAboveNearBottom()
{
    TestDesktopHost host(QSize(600, 400));
    UlvoMenuButton button(host.m_pArea);
    // The button covers rows 360 to 387 of a host 400 high, leaving 12 pixels below it, too few
    // for five entries. Its right end at 580 of 600 also puts the menu close to the right border.
    button.setGeometry(500, 360, 80, 28);
    QList<QWidget*> entries;
    for (int i = 0; i < 5; ++i)
        entries << new UlvoBaseButton(QStringLiteral("entry"), nullptr);
    button.InitMenu(entries);
    button.show();
    button.ShowMenu(true);
    UlvoMenu* menu = button.GetMenu();
    QVERIFY(menu->geometry().bottom() < button.y());
    // The menu must keep a margin from the right border: with a width of 600 its last column may
    // be at most 595.
    QVERIFY(menu->geometry().right() <= host.m_pMain->width() - 5);
}

void TestGuiButton::longMenuScrollsWithFloatBar()
{
    TestDesktopHost host(QSize(800, 700));
    UlvoMenuButton button(host.m_pArea);
    button.setGeometry(20, 20, 80, 28);
    QList<QWidget*> entries;
    for (int i = 0; i < 20; ++i)
        entries << new UlvoBaseButton(QStringLiteral("entry %1").arg(i), nullptr);
    button.InitMenu(entries);
    button.show();
    button.ShowMenu(true);
    UlvoMenu* menu = button.GetMenu();
    auto* area = menu->findChild<UlvoScrollArea*>();
    QVERIFY(area);
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->findChild<UlvoFloatScrollBar*>());
    // Twelve entries show; the rest scroll under the floating bar.
    QTRY_VERIFY(bar->isVisible());
    // The bar is a direct child of the scroll area, laid over the entries instead of taking a
    // strip beside them.
    QCOMPARE(bar->parentWidget(), area);
    // QRect::right() is the last column inside the rectangle, so a bar flush with the edge ends at
    // width - 1.
    QCOMPARE(bar->geometry().right(), area->width() - 1);
    // Of the 20 entries, 12 fit in the area's height and 8 are reached by scrolling.
    QCOMPARE(area->height(), 12 * entries.first()->height());
    menu->hide();

    // A short menu has nothing to scroll.
    UlvoMenuButton shortButton(host.m_pArea);
    shortButton.InitMenu({new UlvoBaseButton(QStringLiteral("only"), nullptr)});
    shortButton.show();
    shortButton.ShowMenu(true);
    QScrollBar* shortBar = shortButton.GetMenu()->findChild<UlvoScrollArea*>()->verticalScrollBar();
    // Lets pending layout and scroll range updates run, so the bar is not found hidden merely
    // because it had no time to appear.
    QCoreApplication::processEvents();
    QVERIFY(!shortBar->isVisible());
}

void TestGuiButton::fileButtonDialogs_data()
{
    QTest::addColumn<bool>("folderMode");
    QTest::addColumn<bool>("startSet");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("startMoves");
    QTest::newRow("file chosen, start folder follows it") << false << true << true << true;
    QTest::newRow("file dialog cancelled") << false << true << false << false;
    QTest::newRow("folder chosen, start folder stays") << true << true << true << false;
    QTest::newRow("folder dialog cancelled") << true << true << false << false;
    QTest::newRow("no start folder: file dialog opens at home") << false << false << false << false;
    QTest::newRow("no start folder: folder dialog opens at home") << true << false << false << false;
}

void TestGuiButton::fileButtonDialogs()
{
    QFETCH(bool, folderMode);
    QFETCH(bool, startSet);
    QFETCH(bool, answer);
    QFETCH(bool, startMoves);
    QTemporaryDir start;
    QTemporaryDir other;
    const QString file = other.path() + QStringLiteral("/map.png");
    QFile png(file);
    // The file has to exist, both for the dialog to hold it and for canonicalPath, which returns
    // an empty string for a missing path.
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.close();
    const QString home = QDir::homePath();
    const QString startFolder = startSet ? start.path() : QString();
    UlvoFileButton::SetDefaultPath(startFolder);
    // Set up before the click so that it captures the notice written while the dialog is being
    // opened.
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_NOTICE);

    UlvoFileButton button(QStringLiteral("Browse"), nullptr, folderMode);
    button.show();
    QSignalSpy selected(&button, &UlvoFileButton::SigPathSelected);
    // An empty pick makes the helper cancel the dialog.
    const QString pick = answer ? (folderMode ? other.path() : file) : QString();
    DialogSeen seen;
    AnswerNextFileDialog(pick, &seen);
    button.click();

    QVERIFY(seen.opened);
    // The folder the dialog must start in: the one that was set, or home when it was empty.
    const QString opened = startSet ? startFolder : home;
    QCOMPARE(QDir(seen.folder).canonicalPath(), QDir(opened).canonicalPath());
    QCOMPARE(seen.dirsOnly, folderMode);
    if (!folderMode)
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)")});
    QCOMPARE(selected.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(QDir(selected.first().first().toString()).canonicalPath(), QDir(pick).canonicalPath());
        QCOMPARE(button.GetPath(), selected.first().first().toString());
    } else {
        QVERIFY(button.GetPath().isEmpty());
    }
    // Choosing a file moves the shared start folder to that file's folder; choosing a folder
    // leaves it alone. Cancelling with no start folder set still leaves home as the new default,
    // because the empty path was replaced on opening.
    const QString after = startMoves ? other.path() : opened;
    QCOMPARE(QDir(UlvoFileButton::GetDefaultPath()).canonicalPath(), QDir(after).canonicalPath());
    const QString function = folderMode ? QStringLiteral("SlotOpenDirDialog") : QStringLiteral("SlotOpenFileDialog");
    const QString line = function + QStringLiteral("(): Open path is empty. Reset to default path [") + home + "]";
    // The notice must appear exactly when the start folder was empty, and it names the slot that
    // opened the dialog.
    QCOMPARE(log.Text().contains(line), !startSet);
    // The default path is static and would carry over into later tests, pointing at a temporary
    // folder that is removed when this test returns.
    UlvoFileButton::SetDefaultPath(QString());
}

void TestGuiButton::fileButtonsShareTheStartFolder()
{
    QTemporaryDir start;
    QTemporaryDir other;
    const QString file = other.path() + QStringLiteral("/floor.jpg");
    QFile jpg(file);
    QVERIFY(jpg.open(QIODevice::WriteOnly));
    jpg.close();
    UlvoFileButton::SetDefaultPath(start.path());
    UlvoFileButton first(QStringLiteral("One"), nullptr);
    UlvoFileButton second(QStringLiteral("Two"), nullptr);
    first.show();
    second.show();
    DialogSeen seenFirst;
    AnswerNextFileDialog(file, &seenFirst);
    first.click();
    QVERIFY(seenFirst.opened);
    DialogSeen seenSecond;
    // An empty path cancels the second dialog; only the folder it opened in matters.
    AnswerNextFileDialog(QString(), &seenSecond);
    second.click();
    QVERIFY(seenSecond.opened);
    // The second button was given no folder itself: it opens where the first button's file was
    // chosen, since both read the same static path.
    QCOMPARE(QDir(seenSecond.folder).canonicalPath(), QDir(other.path()).canonicalPath());
    UlvoFileButton::SetDefaultPath(QString());
}

void TestGuiButton::toggleShowsItsStateByMoreThanTextColour()
{
    // An "on" toggle (Sync Mode, the alert panel) reads as on at a glance: its face and edge
    // change too, not only the colour of its words.
    const QString previous = qApp->styleSheet();
    // The sheet applies to the whole application. The inner block destroys the button before the
    // previous sheet is put back.
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        UlvoToggleButton button;
        button.setText(QStringLiteral("Sync Mode"));
        button.resize(176, 28);
        button.show();
        // Waits until the window is really on screen, so that both grabs are taken from a settled
        // button.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // A point of the face away from the words, and one of the left edge.
        const QPoint face(6, 14);
        const QPoint edge(0, 14);
        const QImage off = button.grab().toImage();
        button.setChecked(true);
        const QImage on = button.grab().toImage();
        QVERIFY(off.pixel(face) != on.pixel(face));
        QVERIFY(off.pixel(edge) != on.pixel(edge));
        // Not a faint tint: an "off" toggle under the pointer already has the blue words and
        // edge, so the face alone must tell the two apart.
        const QColor offFace(off.pixel(face));
        const QColor onFace(on.pixel(face));
        // The distance is the largest difference in a single channel. For example, (30, 30, 30)
        // against (30, 60, 75) gives 45, which passes the limit of 40.
        const int apart = qMax(qAbs(offFace.red() - onFace.red()),
                               qMax(qAbs(offFace.green() - onFace.green()), qAbs(offFace.blue() - onFace.blue())));
        QVERIFY2(apart >= 40, qPrintable(QStringLiteral("%1 against %2").arg(onFace.name(), offFace.name())));
    }
    qApp->setStyleSheet(previous);
}

void TestGuiButton::plainButtonsKeepTheirWordsOffTheirFrame_data()
{
    QTest::addColumn<bool>("shadowOnly");
    QTest::newRow("shadow button") << true;
    QTest::newRow("grey button") << false;
}

void TestGuiButton::plainButtonsKeepTheirWordsOffTheirFrame()
{
    QFETCH(bool, shadowOnly);
    TestAppStyleSheet style;
    // Both kinds are held through UlvoShadowButton, the base of UlvoButton, so the same checks run
    // on either.
    std::unique_ptr<UlvoShadowButton> button(shadowOnly ? new UlvoShadowButton : new UlvoButton);
    // Style sheet fonts and padding are applied when a widget is polished, normally on first show.
    // This button is not shown, so without the call the measurements would use the unstyled font.
    button->ensurePolished();
    button->SetElidedText(QStringLiteral("Manual Install"));
    const int words = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("Manual Install"));
    // The standard button's padding: 14 pixels on each side of its words.
    // The width the bar gives it is the one it asks for.
    const int asked = button->sizeHint().width();
    // For words 80 pixels wide the button must ask for at least 108. The message prints both
    // numbers when the check fails.
    QVERIFY2(asked >= words + 28, qPrintable(QStringLiteral("%1 for words of %2").arg(asked).arg(words)));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file instead of a header.
QTEST_MAIN(TestGuiButton)
#include "TestGuiButton.moc"
