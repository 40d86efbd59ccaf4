// One executable for the gui/Category folder.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateCategoryKeysTests();
QObject* CreateGuiCategoryTests();
QObject* CreateCategoryPageTests();
QObject* CreateArchivePageTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QScopedPointer<QObject> keys(CreateCategoryKeysTests());
    QScopedPointer<QObject> panel(CreateGuiCategoryTests());
    QScopedPointer<QObject> page(CreateCategoryPageTests());
    QScopedPointer<QObject> archive(CreateArchivePageTests());
    const int failed = RunTestObjects(argc, argv, {keys.data(), panel.data(), page.data(), archive.data()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failed == 0 ? 0 : 1;
}
