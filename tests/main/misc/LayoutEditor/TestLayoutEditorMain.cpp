// One executable for the layout editor folder.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateLayoutListTests();
QObject* CreateLayoutRecordsTests();
QObject* CreateLayoutFormTests();
QObject* CreateLayoutEditorWindowTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    InitGuiTest();
    // Declared after the application object, so the test objects are destroyed before it.
    QScopedPointer<QObject> list(CreateLayoutListTests());
    QScopedPointer<QObject> records(CreateLayoutRecordsTests());
    QScopedPointer<QObject> form(CreateLayoutFormTests());
    QScopedPointer<QObject> window(CreateLayoutEditorWindowTests());
    const int failed = RunTestObjects(argc, argv, {list.data(), records.data(), form.data(), window.data()});
    // No event loop runs any more at this point, so objects waiting for deleteLater() are deleted
    // here, while the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The count is not returned itself: systems that keep eight bits of it would turn 256 failures
    // into 0.
    return failed == 0 ? 0 : 1;
}
