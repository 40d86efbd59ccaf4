// One executable for the Add-ons app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestAddOnsApp();
QObject* NewTestAddOnsPage();
QObject* NewTestAddOnsInstall();

int main(int argc, char** argv)
{
    // Comes first so that it outlives the test objects below, which are destroyed before it.
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> window(NewTestAddOnsApp()), page(NewTestAddOnsPage()), install(NewTestAddOnsInstall());
    // Whatever non-zero number the runner returns becomes exit code 1.
    return RunTestObjects(argc, argv, {window.get(), page.get(), install.get()}) == 0 ? 0 : 1;
}
