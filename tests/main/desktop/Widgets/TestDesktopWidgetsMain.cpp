// One executable for the main/desktop/Widgets folder: the switch and the mini widgets.
#include "UlvoTestRunner.h"
#include "lib/Text/TextKeyTable.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateSwitchButtonTests();
QObject* CreateMiniWidgetTests();
QObject* CreateWidgetPanelTests();

// The application object comes first because widgets need it, and as the first local it is
// destroyed last, after the three suites.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitTextKeyTable();
    QScopedPointer<QObject> switches(CreateSwitchButtonTests());
    QScopedPointer<QObject> mini(CreateMiniWidgetTests());
    QScopedPointer<QObject> panel(CreateWidgetPanelTests());
    const int failed = RunTestObjects(argc, argv, {switches.data(), mini.data(), panel.data()});
    // No event loop runs after the tests, so objects passed to deleteLater are flushed here while
    // the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Folds the result to 0 or 1: a raw value such as 256 would read as success where only eight
    // bits of the exit status are kept.
    return failed == 0 ? 0 : 1;
}
