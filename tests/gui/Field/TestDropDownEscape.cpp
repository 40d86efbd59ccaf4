// Escape on an open drop-down of each kind the forms use, in an editor with a Cancel button:
// the drop-down closes and the editor stays; the next Escape is the editor's Cancel.
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoMenuField.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Field/UlvoFilterWidget.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoWindow.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// The value travels as a plain int through the "kind" column into Editor::Open, which has one case
// for each. A new kind needs a value here, a case there and a row in
// escapeClosesTheDropDownFirst_data; without the case, Open returns null and the test stops at its
// check for a drop-down.
enum DropDown {
    MENU_BUTTON,
    WIDGET_COMBO,
    MULTI_SELECT,
    MENU_FIELD,
    COLOR_FIELD,
    DATE_FIELD,
    CONTEXT_MENU,
    FILTER_POPUP,
    TREE_COMBO
};

// An editor on a desktop, its name field holding the keys, and the drop-down of the row in
// its form, opened as the user opens it.
struct Editor
{
    // The buttons are added before the spies are made, because a QSignalSpy must be given a live
    // sender. The spies count clicks on the two buttons, so a test can tell that Escape reached
    // Cancel without knowing what Cancel does next.
    Editor()
    {
        window = new UlvoWindow(Json::Value());
        field = new QLineEdit(window->GetContentWidget());
        window->AddContentWidget(field);
        window->AddRight(BOTTOM_BAR_CANCEL);
        window->AddRight(BOTTOM_BAR_OK);
        cancels = std::make_unique<QSignalSpy>(window->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked);
        oks = std::make_unique<QSignalSpy>(window->GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked);
    }
    // The window is deleted in the destructor's body, so it goes while the host is still there. It
    // is held by a QPointer, so if something else has deleted it already, this deletes null, which
    // does nothing.
    ~Editor() { delete window; }
    // Open calls this after the drop-down's field is in the form and before opening it. The window
    // is activated first because setFocus gives real focus only in an active window; otherwise
    // QApplication::focusWidget() could be null and PressOnFocus would fail.
    void Show()
    {
        window->resize(500, 400);
        window->show();
        QApplication::setActiveWindow(host.m_pMain);
        field->setFocus();
    }
    // Builds the drop-down's field and opens it; the drop-down itself.
    QWidget* Open(int kind)
    {
        QWidget* content = window->GetContentWidget();
        switch (kind) {
        case MENU_BUTTON: {
            auto* button = new UlvoMenuButton(QStringLiteral("More"), content);
            window->AddContentWidget(button);
            button->InitMenu({new UlvoBaseButton(QStringLiteral("Export"), nullptr)});
            Show();
            QTest::mouseClick(button, Qt::LeftButton);
            return button->GetMenu();
        }
        case WIDGET_COMBO: {
            auto* combo = new UlvoWidgetCombo(content, 0);
            combo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, QStringLiteral("Mirror"), 1, true);
            window->AddContentWidget(combo);
            Show();
            QTest::mouseClick(combo, Qt::LeftButton);
            return combo->GetMenu();
        }
        case MULTI_SELECT: {
            auto* select = new UlvoMultiSelectField(content);
            select->AddOption(1, QStringLiteral("Motion"), QString());
            window->AddContentWidget(select);
            Show();
            QTest::mouseClick(select, Qt::LeftButton);
            return select->GetMenu();
        }
        case MENU_FIELD: {
            auto* menu = new UlvoMenuField(content);
            menu->AddOption(1, new UlvoBaseButton(QStringLiteral("Date"), nullptr), false);
            window->AddContentWidget(menu);
            Show();
            QTest::mouseClick(menu, Qt::LeftButton);
            return menu->GetMenu();
        }
        case COLOR_FIELD: {
            auto* color = new UlvoColorField(content);
            window->AddContentWidget(color);
            Show();
            // If this size holds, the click lands at x 196 and y 14, four pixels in from the right
            // edge. The point is worked out from the field's size at that moment, so the resize
            // has to come before the click.
            color->resize(200, 28);
            QTest::mouseClick(color, Qt::LeftButton, {}, QPoint(color->width() - 4, color->height() / 2));
            return color->GetPicker();
        }
        case DATE_FIELD: {
            auto* date = new UlvoDateField(content);
            window->AddContentWidget(date);
            Show();
            QTest::mouseClick(date, Qt::LeftButton);
            return date->GetDatePicker();
        }
        case CONTEXT_MENU: {
            auto* menu = new UlvoContextMenu(field);
            menu->AddAction(3436, nullptr);
            Show();
            // PopupAt takes a position on the screen, hence the mapping of a point just inside the
            // name field. No mouse click is involved, unlike most of the other cases.
            menu->PopupAt(field->mapToGlobal(QPoint(5, 5)), field);
            return menu;
        }
        case FILTER_POPUP: {
            auto* button = new UlvoFilterButton(content);
            window->AddContentWidget(button);
            // The pop-up is a child of the desktop area and not of the window's content. It is
            // made without animation: an animated one stays visible while it shrinks, and the test
            // expects it hidden straight after Escape.
            auto* popup = new UlvoFilterWidget(host.m_pArea, false);
            popup->AddFilterItem(0, 3436, new QLineEdit, false, 1);
            popup->SetFilterButton(button);
            Show();
            QTest::mouseClick(button, Qt::LeftButton);
            return popup;
        }
        case TREE_COMBO: {
            auto* box = new UlvoTreeComboBox(content, host.m_pArea);
            box->AddItem(QStringLiteral("Lobby"), 1, true, true);
            window->AddContentWidget(box);
            Show();
            // The list is opened by hand in two steps: the button is put in its checked state and
            // then the slot is called, so the slot finds the button as checked.
            box->GetButton()->setChecked(true);
            box->SlotPressed();
            return box->GetList();
        }
        // An unknown kind builds and shows nothing; the caller has to check for null.
        default:
            return nullptr;
        }
    }

    // Declared first, so it is constructed before the window and spies and destroyed after them.
    TestDesktopHost host;
    QPointer<UlvoWindow> window;
    QLineEdit* field;
    std::unique_ptr<QSignalSpy> cancels;
    std::unique_ptr<QSignalSpy> oks;
};

// Sends the key to whatever widget has the focus, not to the drop-down, so the tests also depend
// on each drop-down taking the focus or seeing its keys. A failed QVERIFY here leaves just this
// helper: the failure is recorded, but the calling test runs on to its own checks.
void PressOnFocus(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}
} // namespace

class TestDropDownEscape : public QObject
{
    Q_OBJECT
private slots:
    void escapeClosesTheDropDownFirst_data();
    void escapeClosesTheDropDownFirst();
    void subMenuClosesBeforeItsMenu();
};

void TestDropDownEscape::escapeClosesTheDropDownFirst_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("menu button") << int(MENU_BUTTON);
    QTest::newRow("widget combo (camera editor's lists)") << int(WIDGET_COMBO);
    QTest::newRow("multi-select field") << int(MULTI_SELECT);
    QTest::newRow("menu field") << int(MENU_FIELD);
    QTest::newRow("colour picker") << int(COLOR_FIELD);
    QTest::newRow("date picker") << int(DATE_FIELD);
    QTest::newRow("context menu") << int(CONTEXT_MENU);
    QTest::newRow("filter pop-up") << int(FILTER_POPUP);
    QTest::newRow("tree combo box") << int(TREE_COMBO);
}

void TestDropDownEscape::escapeClosesTheDropDownFirst()
{
    QFETCH(int, kind);
    Editor editor;
    // A QPointer turns null if the drop-down is deleted. The check after Escape needs it to exist
    // and be hidden, so one that deletes itself on closing fails cleanly there instead of being
    // read after its death.
    QPointer<QWidget> dropDown = editor.Open(kind);
    QVERIFY(dropDown);
    // Polls instead of checking once, so a drop-down that appears after a turn of the event loop
    // also passes.
    QTRY_VERIFY(dropDown->isVisible());
    PressOnFocus(Qt::Key_Escape);
    QVERIFY(dropDown && !dropDown->isVisible());
    QCOMPARE(editor.cancels->count(), 0);
    QVERIFY(editor.window->isVisible());
    // Closed, it is out of the way: Escape is the editor's again, and Return its OK.
    PressOnFocus(Qt::Key_Escape);
    // The count runs from the start of the test: 0 after the first Escape and 1 now, so exactly
    // one of the two presses reached Cancel.
    QCOMPARE(editor.cancels->count(), 1);
    // The key again goes to the focus widget, so the form must still have one after Cancel was
    // clicked.
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(editor.oks->count(), 1);
}

// A right-hand entry's menu opened from a menu: Escape closes the latest one first.
void TestDropDownEscape::subMenuClosesBeforeItsMenu()
{
    Editor editor;
    auto* more = new UlvoRightMenuButton(nullptr);
    more->SetElidedText(QStringLiteral("Sort by"));
    more->InitMenu({new UlvoBaseButton(QStringLiteral("Name"), nullptr)});
    auto* button = new UlvoMenuButton(QStringLiteral("View"), editor.window->GetContentWidget());
    editor.window->AddContentWidget(button);
    button->InitMenu({more});
    editor.Show();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->GetMenu()->isVisible());
    // Called directly, so the test doesn't depend on the hovering or timing that would open the
    // sub-menu for a user.
    more->ShowMenu(true);
    QVERIFY(more->GetSubMenu()->isVisible());
    // With two menus open, the first Escape may close just the sub-menu, and the second closes the
    // menu below it. Both presses are used up by menus, so the Cancel count stays 0 at the end.
    PressOnFocus(Qt::Key_Escape);
    QVERIFY(!more->GetSubMenu()->isVisible());
    QVERIFY(button->GetMenu()->isVisible());
    PressOnFocus(Qt::Key_Escape);
    QVERIFY(!button->GetMenu()->isVisible());
    QCOMPARE(editor.cancels->count(), 0);
}

int RunDropDownEscapeTests(int argc, char** argv)
{
    TestDropDownEscape test;
    return RunTestObject(&test, argc, argv);
}

#include "TestDropDownEscape.moc"
