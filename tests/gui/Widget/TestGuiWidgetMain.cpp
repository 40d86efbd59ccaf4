// One executable for the gui/Widget folder; each test class covers one group of widgets.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

// Builds one test object per factory function, each held by a scoped pointer in main, and passes
// them together to RunTestObjects, whose result decides the exit code.
QObject* CreateGuiWidgetTests();
QObject* CreateScrollAreaTests();
QObject* CreateDragItemTests();
QObject* CreateWidgetPanelTests();
QObject* CreateDirDialogTests();
QObject* CreatePhotoWidgetTests();
QObject* CreatePageLoadStateTests();

int main(int argc, char** argv)
{
    // As the first local it is built before the test objects and destroyed after them.
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QScopedPointer<QObject> widgets(CreateGuiWidgetTests());
    QScopedPointer<QObject> scrollAreas(CreateScrollAreaTests());
    QScopedPointer<QObject> dragItems(CreateDragItemTests());
    QScopedPointer<QObject> panels(CreateWidgetPanelTests());
    QScopedPointer<QObject> dirs(CreateDirDialogTests());
    QScopedPointer<QObject> photos(CreatePhotoWidgetTests());
    QScopedPointer<QObject> loadStates(CreatePageLoadStateTests());
    // Anything but 0 becomes 1, since a raw 256 would read as success where only eight bits of the
    // status survive.
    return RunTestObjects(argc, argv,
                          {widgets.data(), scrollAreas.data(), dragItems.data(), panels.data(), dirs.data(),
                           photos.data(), loadStates.data()}) == 0
               ? 0
               : 1;
}
