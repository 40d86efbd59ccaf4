// The application menu and the About window: placement, the update mark, what each entry
// opens, and that one About window is kept.
#include "UlvoTestWait.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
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
    void AboutLooksAsStyled();
    void NamedImagesLoad_data();
    void NamedImagesLoad();
};

void TestApplicationMenu::MenuSitsAtTheTopRight()
{
    TestDesktopHost host(QSize(1000, 700));
    auto* menu = new ApplicationMenu(host.GetDesktopArea());
    menu->show();
    // The host is 1000 wide, so a menu of 200 would have to start at x = 800, its right edge flush
    // with the desktop's.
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
    // The marked icon's path also contains "icon_btn_user_menu_update_", so the first check alone
    // would pass with the mark still on; the missing "update_dot" is what proves that it was
    // removed.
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
    // The callback counts the calls in place of opening a real settings window.
    menu->SetOpenClientSettings([&settingsOpened] { ++settingsOpened; });
    QSignalSpy uncheck(menu, &ApplicationMenu::SigBtnAdvanceUncheck);
    menu->show();
    menu->GetButton(ApplicationMenu::ENTRY_OPTIONS)->click();
    QVERIFY(menu->isHidden());
    QCOMPARE(settingsOpened, 1);
    // Each click of Check Updates builds a new check dialog.
    menu->GetButton(ApplicationMenu::ENTRY_UPDATE)->click();
    // The dialog is looked for among the menu's descendants, so this also checks that the menu is
    // its parent; the search after close() relies on the same link.
    QList<CheckUpdateDialog*> checks = menu->findChildren<CheckUpdateDialog*>();
    QCOMPARE(checks.size(), 1);
    QVERIFY(checks.first()->isModal() || checks.first()->windowModality() == Qt::ApplicationModal);
    checks.first()->close();
    // The closed dialog is deleted later, from the event loop, so its disappearance has to be
    // waited for.
    QVERIFY(UlvoTestWait::Until([&] { return menu->findChildren<CheckUpdateDialog*>().isEmpty(); }, 5000));
    // One signal for the options click and one for the update click; the count is taken before
    // Abort(), so it says nothing about that call.
    QCOMPARE(uncheck.size(), 2);
    menu->show();
    menu->Abort();
    QVERIFY(menu->isHidden());
}

void TestApplicationMenu::AboutShowsTheVersionOnce()
{
    QWidget parent;
    AboutWindow* first = ShowAboutDialog(&parent);
    // While the first window is open, a second request has to hand back the same pointer.
    QCOMPARE(ShowAboutDialog(&parent), first);
    auto* version = first->findChild<QLabel*>(QStringLiteral("LabelVersion"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("<b>%1:</b> %2").arg(GetText(3324), GetClientVersionWithBuild(false)));
    // The line above compares with the version function's own result; this suffix pins the build
    // number itself and has to change together with it.
    QVERIFY(version->text().endsWith(QStringLiteral("-0384")));
    QCOMPARE(first->size(), QSize(450, 182));
    // close() leads to deletion, so first must not be used afterwards; the QPointer turns null
    // when that has happened.
    QPointer<AboutWindow> closed = first;
    first->close();
    QVERIFY(UlvoTestWait::Until([&] { return closed.isNull(); }, 5000));
    AboutWindow* second = ShowAboutDialog(&parent);
    // Only non-null is checked: a new window may get the old one's address, so comparing the
    // pointers would prove nothing.
    QVERIFY(second);
    delete second;
}

void TestApplicationMenu::AboutLooksAsStyled()
{
    // Under the program's style sheet: the product name large and blue, and the legal line
    // on its grey band, its words indented from the window's edge.
    const QString previous = qApp->styleSheet();
    // The style sheet applies to the whole application. The window lives in the inner block so
    // that it is gone before the previous sheet is put back.
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        AboutWindow about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* product = about.findChild<QLabel*>(QStringLiteral("LabelTqc"));
        QCOMPARE(product->font().pixelSize(), 20);
        auto* legal = about.findChild<QLabel*>(QStringLiteral("LabelLegal"));
        // The label is painted into an image once, and the pixel checks below read that image, so
        // they see the text and the background as drawn.
        const QImage band = legal->grab().toImage();
        const QColor grey(QStringLiteral("#E3E6E8"));
        QCOMPARE(band.pixelColor(4, legal->height() / 2), grey);
        // No ink in the first 20 pixels of the band.
        for (int x = 0; x < 20; ++x)
            for (int y = 2; y < legal->height(); ++y)
                QVERIFY2(band.pixelColor(x, y) == grey, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }
    qApp->setStyleSheet(previous);
}

void TestApplicationMenu::NamedImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    // Six names, four states and two scales give 48 rows. "options normal 2x", for example,
    // expects icon_btn_user_menu_options_normal.png under images/2x/Menu to be 48 pixels square.
    // The scale fills %1 first, so the two names then take %2 and %3.
    for (const char* name : {"options", "download", "update", "update_dot", "about", "shutdown"})
        for (const char* state : {"normal", "hover", "pressed", "disabled"})
            for (int scale : {1, 2})
                QTest::addRow("%s %s %dx", name, state, scale)
                    << QStringLiteral(":/AdvancedSetting/images/%1x/Menu/icon_btn_user_menu_%2_%3.png")
                           .arg(scale)
                           .arg(QLatin1String(name), QLatin1String(state))
                    << 24 * scale;
    QTest::newRow("program icon") << ":/SystemTray/images/app_icon_512.png" << 512;
    QTest::newRow("tray icon") << ":/SystemTray/images/tray_icon.png" << 64;
}

void TestApplicationMenu::NamedImagesLoad()
{
    // The menu registers the bundle, as it does in the program.
    ApplicationMenu menu(nullptr);
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    // Something is drawn: the centre area is not all transparent.
    int opaque = 0;
    // Covers the middle half in each direction: for a 24 pixel image x and y run from 6 to 17,
    // which is 144 pixels. One pixel with alpha above 128 is enough.
    for (int y = size / 4; y < size * 3 / 4; ++y)
        for (int x = size / 4; x < size * 3 / 4; ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    QVERIFY(opaque > 0);
    // The menu's own pattern names the same files.
    if (path.contains(QStringLiteral("options_normal")) && path.contains(QStringLiteral("/1x/"))) {
        UlvoBaseButton* options = menu.GetButton(ApplicationMenu::ENTRY_OPTIONS);
        // StatePath gives a pattern that still lacks the scale; ScalePath with 1 turns it into a
        // file path, which has to equal this row's. One row is enough to tie the menu's naming to
        // the table's.
        QCOMPARE(ScalePath(options->GetIconDelegate()->StatePath(options), 1), path);
    }
}

QObject* NewTestApplicationMenu()
{
    // The caller takes ownership; the main program holds the object in a unique_ptr.
    return new TestApplicationMenu;
}

#include "TestApplicationMenu.moc"
