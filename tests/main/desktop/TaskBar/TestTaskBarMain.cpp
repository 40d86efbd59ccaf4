// One executable for the main/desktop/TaskBar folder; each test class covers one piece.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

// Creates the Qt application, builds one object for each test class through the factory functions
// declared here, and runs them together with RunTestObjects. A factory returns a plain QObject, so
// main needs no test class's definition.
QObject* CreateDesktopSettingsTests();
QObject* CreateUserSettingMgrTests();
QObject* CreateDesktopWinMgrTests();
QObject* CreateDesktopPiecesTests();
QObject* CreateAppIconTests();
QObject* CreateMainMenuTests();
QObject* CreateDesktopShortcutsTests();
QObject* CreateDesktopNoticesTests();
QObject* CreateTaskBarTrayTests();
QObject* CreateResourceMonitorTests();
QObject* CreateShortcutDelegatesTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Runs after the QApplication exists, since widgets cannot be made before it.
    InitGuiTest();
    // The scoped pointers keep ownership; RunTestObjects gets bare pointers. Being declared after
    // app, the objects are destroyed before it.
    QScopedPointer<QObject> settings(CreateDesktopSettingsTests());
    QScopedPointer<QObject> manager(CreateUserSettingMgrTests());
    QScopedPointer<QObject> windows(CreateDesktopWinMgrTests());
    QScopedPointer<QObject> pieces(CreateDesktopPiecesTests());
    QScopedPointer<QObject> icons(CreateAppIconTests());
    QScopedPointer<QObject> menu(CreateMainMenuTests());
    QScopedPointer<QObject> shortcuts(CreateDesktopShortcutsTests());
    QScopedPointer<QObject> notices(CreateDesktopNoticesTests());
    QScopedPointer<QObject> tray(CreateTaskBarTrayTests());
    QScopedPointer<QObject> monitor(CreateResourceMonitorTests());
    QScopedPointer<QObject> delegates(CreateShortcutDelegatesTests());
    const int failed =
        RunTestObjects(argc, argv,
                       {settings.data(), manager.data(), windows.data(), pieces.data(), icons.data(), menu.data(),
                        shortcuts.data(), notices.data(), tray.data(), monitor.data(), delegates.data()});
    // No event loop runs here, so objects released with deleteLater are destroyed now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reduced to 0 or 1, as a raw count of 256 could wrap to a successful exit status.
    return failed == 0 ? 0 : 1;
}
