// One executable for the gui/Window folder; each test class covers one group of windows.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateGuiWindowTests();
QObject* CreateExtDevCmdWinTests();
QObject* CreateMsgBoxPlacementTests();
QObject* CreateDialogKeysTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QScopedPointer<QObject> windows(CreateGuiWindowTests());
    QScopedPointer<QObject> extDev(CreateExtDevCmdWinTests());
    QScopedPointer<QObject> boxes(CreateMsgBoxPlacementTests());
    QScopedPointer<QObject> keys(CreateDialogKeysTests());
    const int failed = RunTestObjects(argc, argv, {windows.data(), extDev.data(), boxes.data(), keys.data()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failed == 0 ? 0 : 1;
}
