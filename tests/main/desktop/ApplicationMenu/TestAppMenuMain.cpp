// One executable for the main/desktop/ApplicationMenu folder.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <memory>

QObject* NewTestCheckUpdate();
QObject* NewTestApplicationMenu();
QObject* NewTestClientSettings();
QObject* NewTestTrayIcon();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // Declared after app, so the test objects are destroyed before the application object.
    std::unique_ptr<QObject> check(NewTestCheckUpdate()), menu(NewTestApplicationMenu()),
        settings(NewTestClientSettings()), tray(NewTestTrayIcon());
    const int failed = RunTestObjects(argc, argv, {check.get(), menu.get(), settings.get(), tray.get()});
    // No event loop runs after the tests, so widgets waiting in deleteLater are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reduced to 0 or 1, since an exit status keeps 8 bits and 256 failures would read as success.
    return failed == 0 ? 0 : 1;
}
