// The application menu and the About window: placement, the update mark, what each entry
// opens, and that one About window is kept.
#include "UlvoTestWait.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoVersions.h"
#include "main/desktop/ApplicationMenu/AboutWindow.h"
#include "main/desktop/ApplicationMenu/ApplicationMenu.h"
#include "main/desktop/ApplicationMenu/CheckUpdateDialog.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QLabel>
#include <QtTest>

class TestApplicationMenu : public QObject
{
    Q_OBJECT
private slots:
    void MenuSitsAtTheTopRight();
    void UpdateMarkSwitchesTheIcon();
    void EntriesHideTheMenuAndAct();
    void AboutShowsTheVersionOnce();
};

void TestApplicationMenu::MenuSitsAtTheTopRight()
{
    TestDesktopHost host(QSize(1000, 700));
    auto* menu = new ApplicationMenu(host.GetDesktopArea());
    menu->show();
    QCOMPARE(menu->pos(), QPoint(1000 - menu->width(), 0));
    QCOMPARE(menu->GetShadowStrip()->width(), menu->width());
    QCOMPARE(menu->property("StickTo").toBool(), true);
    QCOMPARE(menu->GetButton(ApplicationMenu::ENTRY_QUIT)->text(), GetText(3304));
}

void TestApplicationMenu::UpdateMarkSwitchesTheIcon()
{
    ApplicationMenu menu(nullptr);
    UlvoBaseButton* update = menu.GetButton(ApplicationMenu::ENTRY_UPDATE);
    const QString text = update->text();
    menu.SetHasUpdate(true);
    QVERIFY(update->GetIconDelegate()->StatePath(update).contains(QStringLiteral("icon_btn_user_menu_update_dot_")));
    menu.SetHasUpdate(false);
    const QString plain = update->GetIconDelegate()->StatePath(update);
    QVERIFY(plain.contains(QStringLiteral("icon_btn_user_menu_update_")));
    QVERIFY(!plain.contains(QStringLiteral("update_dot")));
    QCOMPARE(update->text(), text);
}

void TestApplicationMenu::EntriesHideTheMenuAndAct()
{
    TestDesktopHost host;
    auto* menu = new ApplicationMenu(host.GetDesktopArea());
    int settingsOpened = 0;
    menu->SetOpenClientSettings([&settingsOpened] { ++settingsOpened; });
    QSignalSpy uncheck(menu, &ApplicationMenu::SigBtnAdvanceUncheck);
    menu->show();
    menu->GetButton(ApplicationMenu::ENTRY_OPTIONS)->click();
    QVERIFY(menu->isHidden());
    QCOMPARE(settingsOpened, 1);
    // Each click of Check Updates builds a new check dialog.
    menu->GetButton(ApplicationMenu::ENTRY_UPDATE)->click();
    QList<CheckUpdateDialog*> checks = menu->findChildren<CheckUpdateDialog*>();
    QCOMPARE(checks.size(), 1);
    QVERIFY(checks.first()->isModal() || checks.first()->windowModality() == Qt::ApplicationModal);
    checks.first()->close();
    QVERIFY(UlvoTestWait::Until([&] { return menu->findChildren<CheckUpdateDialog*>().isEmpty(); }, 5000));
    QCOMPARE(uncheck.size(), 2);
    menu->show();
    menu->Abort();
    QVERIFY(menu->isHidden());
}

void TestApplicationMenu::AboutShowsTheVersionOnce()
{
    QWidget parent;
    AboutWindow* first = ShowAboutDialog(&parent);
    QCOMPARE(ShowAboutDialog(&parent), first);
    auto* version = first->findChild<QLabel*>(QStringLiteral("LabelVersion"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("<b>%1:</b> %2").arg(GetText(3324), GetClientVersionWithBuild(false)));
    QVERIFY(version->text().endsWith(QStringLiteral("-0384")));
    QCOMPARE(first->size(), QSize(450, 182));
    QPointer<AboutWindow> closed = first;
    first->close();
    QVERIFY(UlvoTestWait::Until([&] { return closed.isNull(); }, 5000));
    AboutWindow* second = ShowAboutDialog(&parent);
    QVERIFY(second);
    delete second;
}

QObject* NewTestApplicationMenu()
{
    return new TestApplicationMenu;
}

#include "TestApplicationMenu.moc"
