// One executable for the gui/Tree folder.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateSrcItemTests();
QObject* CreateGuiTreeTests();
QObject* CreateSrcDragTests();
QObject* CreateSrcListTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QScopedPointer<QObject> items(CreateSrcItemTests());
    QScopedPointer<QObject> tree(CreateGuiTreeTests());
    QScopedPointer<QObject> drag(CreateSrcDragTests());
    QScopedPointer<QObject> list(CreateSrcListTests());
    const int failed = RunTestObjects(argc, argv, {items.data(), tree.data(), drag.data(), list.data()});
    // No event loop runs here after the tests, so objects left to deleteLater() are deleted by
    // hand; nullptr means for every receiver, and it must happen while app still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Folded to 0 or 1 because Unix keeps only eight bits of an exit status: 256 would read as 0,
    // a pass.
    return failed == 0 ? 0 : 1;
}
