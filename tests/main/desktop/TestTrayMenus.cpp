// The task bar's menu buttons in the main window: each opens and closes its drop-down
// menu, and each menu entry opens its window.
#include "gui/Button/UlvoBaseButton.h"
#include "main/desktop/ApplicationMenu/ApplicationMenu.h"
#include "main/desktop/JoystickSetting/JoystickMenu.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/Options/OptionMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {
// Searches all widgets of the application, not only top-level windows, so a window embedded in the
// desktop area is found too. The match is by class name through the meta-object, which lets the
// tests name a window class without its header; subclasses match as well, and null means that
// nothing visible fits.
QWidget* VisibleWidgetOfClass(const char* className)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

// The search covers direct children of the desktop area only, so a menu has to be parented
// straight to it. Visibility plays no part: a closed menu is returned too, and null stands for an
// unlisted kind or an absent menu.
QWidget* MenuOf(MainDialog* dialog, int kind)
{
    QWidget* area = dialog->GetDesktopArea();
    switch (kind) {
    case TaskBar::TRAY_USER:
        return area->findChild<OptionMenu*>(QString(), Qt::FindDirectChildrenOnly);
    case TaskBar::TRAY_APPLICATION:
        return area->findChild<ApplicationMenu*>(QString(), Qt::FindDirectChildrenOnly);
    case TaskBar::TRAY_JOYSTICK:
        return area->findChild<JoystickMenu*>(QString(), Qt::FindDirectChildrenOnly);
    default:
        return nullptr;
    }
}

// The main window as the program shows it, its event filter watching every click.
MainDialog* ShowMainDialog()
{
    auto* dialog = new MainDialog(false);
    // Installed on the application, the filter sees events for every widget in this thread; the
    // tests take it off before they delete the dialog.
    qApp->installEventFilter(dialog);
    dialog->resize(1300, 700);
    dialog->show();
    // On a timeout the dialog is still returned, but without the tray being switched on below.
    if (!QTest::qWaitForWindowExposed(dialog))
        return dialog;
    dialog->GetTaskBar()->SetTrayVisible(true);
    return dialog;
}

// Accepts null. Closing first lets the widget handle its close event; a widget set to delete
// itself on close only schedules that, so the direct delete is still valid.
void Close(QWidget* widget)
{
    if (widget) {
        widget->close();
        delete widget;
    }
}
} // namespace

// Each data row builds its own main window and tears it down at the end, so no menu state carries
// over between rows.
class TestTrayMenus : public QObject
{
    Q_OBJECT
private slots:
    void ButtonOpensAndClosesItsMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("user menu") << int(TaskBar::TRAY_USER);
        QTest::newRow("application menu") << int(TaskBar::TRAY_APPLICATION);
    }

    // The corner check subtracts 1 because QRect's right edge is left + width - 1: in an area 1300
    // wide, the menu's last column is x = 1299.
    void ButtonOpensAndClosesItsMenu()
    {
        QFETCH(int, kind);
        QPointer<MainDialog> dialog = ShowMainDialog();
        UlvoBaseButton* button = dialog->GetTaskBar()->GetTrayButton(kind);
        QWidget* menu = MenuOf(dialog, kind);
        QVERIFY(menu);
        QVERIFY(!menu->isVisible());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QVERIFY(menu->isVisible());
        // It drops from the desktop's top right corner.
        QCOMPARE(menu->geometry().topRight(), QPoint(dialog->GetDesktopArea()->width() - 1, 0));

        // A second click on the button closes it, and so does a click elsewhere.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        // The point is local to the desktop area and lies near its left edge, while the menu hangs
        // from the right one.
        QTest::mouseClick(dialog->GetDesktopArea(), Qt::LeftButton, {}, QPoint(20, 300));
        QVERIFY(!button->isChecked());
        QVERIFY(!menu->isVisible());
        qApp->removeEventFilter(dialog);
        delete dialog.data();
    }

    void EntryOpensItsWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("window");
        // The 0 is a filler: the user menu's branch of the test never reads the entry.
        QTest::newRow("user menu: options") << int(TaskBar::TRAY_USER) << 0 << QByteArray("OptionsWidget");
        QTest::newRow("application menu: options")
            << int(TaskBar::TRAY_APPLICATION) << int(ApplicationMenu::ENTRY_OPTIONS)
            << QByteArray("ClientSettingsDialog");
        QTest::newRow("application menu: download list")
            << int(TaskBar::TRAY_APPLICATION) << int(ApplicationMenu::ENTRY_DOWNLOADS) << QByteArray("DownloadHistory");
        QTest::newRow("application menu: about")
            << int(TaskBar::TRAY_APPLICATION) << int(ApplicationMenu::ENTRY_ABOUT) << QByteArray("AboutWindow");
    }

    void EntryOpensItsWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, entry);
        QFETCH(QByteArray, window);
        QPointer<MainDialog> dialog = ShowMainDialog();
        UlvoBaseButton* button = dialog->GetTaskBar()->GetTrayButton(kind);
        QWidget* menu = MenuOf(dialog, kind);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(menu->isVisible());
        // Without this check, a window already open would satisfy the wait after the click.
        QVERIFY(!VisibleWidgetOfClass(window.constData()));

        // The casts rely on MenuOf() having chosen the type by the same kind; any row that is not
        // TRAY_USER must be an application menu row.
        UlvoBaseButton* item = kind == TaskBar::TRAY_USER ? static_cast<OptionMenu*>(menu)->GetOptionsButton()
                                                          : static_cast<ApplicationMenu*>(menu)->GetButton(entry);
        QTest::mouseClick(item, Qt::LeftButton);
        // Polls while events run, so the window may also appear after the click has returned.
        QTRY_VERIFY(VisibleWidgetOfClass(window.constData()));
        // The menu goes, and its button is unchecked with it.
        QVERIFY(!menu->isVisible());
        QVERIFY(!button->isChecked());

        QPointer<QWidget> opened = VisibleWidgetOfClass(window.constData());
        qApp->removeEventFilter(dialog);
        // The window goes before the dialog: if it is a child of the dialog, its deletion detaches
        // it from there and it is not deleted twice.
        Close(opened.data());
        delete dialog.data();
    }

    void JoystickButtonOpensTheSettingOrTheMenu_data()
    {
        QTest::addColumn<QList<int>>("plugged");
        QTest::newRow("one model opens its settings") << QList<int>{JOYSTICK_CH_IPD};
        QTest::newRow("two models open the menu") << QList<int>{JOYSTICK_AXIS_T8311, JOYSTICK_CH_IPD};
    }

    // With one model plugged in, the click must lead straight to the settings window; with two,
    // the menu comes first and the window only after a choice. Both rows end at the
    // JOYSTICK_CH_IPD settings, so the checks after the branch are shared.
    void JoystickButtonOpensTheSettingOrTheMenu()
    {
        QFETCH(QList<int>, plugged);
        QPointer<MainDialog> dialog = ShowMainDialog();
        TaskBar* bar = dialog->GetTaskBar();
        UlvoBaseButton* button = bar->GetTrayButton(TaskBar::TRAY_JOYSTICK);
        auto* menu = static_cast<JoystickMenu*>(MenuOf(dialog, TaskBar::TRAY_JOYSTICK));
        QVERIFY(menu);
        bar->SlotUpdateJoystickBtn(true);
        for (int type : plugged)
            bar->SlotUpdateJoystickList(true, type);
        QVERIFY(button->isVisible());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        if (plugged.size() > 1) {
            QVERIFY(menu->isVisible());
            QVERIFY(!IsJoystickSettingOpen());
            QTest::mouseClick(menu->GetModelButton(JOYSTICK_CH_IPD), Qt::LeftButton);
            QVERIFY(!menu->isVisible());
        }
        QVERIFY(IsJoystickSettingOpen());
        QCOMPARE(FindJoystickSetting()->GetType(), JOYSTICK_TYPE(JOYSTICK_CH_IPD));
        // The button stays checked while the window is open, and is unchecked when it goes.
        QVERIFY(button->isChecked());
        FindJoystickSetting()->close();
        QTRY_VERIFY(!IsJoystickSettingOpen());
        QTRY_VERIFY(!button->isChecked());
        qApp->removeEventFilter(dialog);
        delete dialog.data();
    }
};

// The class exists only in this source file, so it is handed out as a plain QObject. It has no
// parent; deleting it is up to the caller.
QObject* NewTrayMenusTest()
{
    return new TestTrayMenus;
}

#include "TestTrayMenus.moc"
