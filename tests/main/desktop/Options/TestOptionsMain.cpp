// One executable for the main/desktop/Options folder; each test class covers one piece.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateIdleTaskTests();
QObject* CreateOptionsWindowTests();
QObject* CreateOptionsPiecesTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // Declared after the application, so the test objects are destroyed before it.
    QScopedPointer<QObject> idle(CreateIdleTaskTests());
    QScopedPointer<QObject> window(CreateOptionsWindowTests());
    QScopedPointer<QObject> pieces(CreateOptionsPiecesTests());
    const int failed = RunTestObjects(argc, argv, {idle.data(), window.data(), pieces.data()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The number of failures is not returned itself: where exit codes keep only eight bits, 256
    // failures would look like success.
    return failed == 0 ? 0 : 1;
}
