// One executable for the System app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestSystemInfo();
QObject* NewTestSystemStorage();
QObject* NewTestSystemTime();
QObject* NewTestSystemFirmware();
QObject* NewTestSystemNetwork();
QObject* NewTestSystemWindow();
QObject* NewTestSystemNetworkEditor();

int main(int argc, char** argv)
{
    // The application object comes before InitGuiTest and the test objects because Qt cannot
    // create a widget without one. Being declared first, it is also destroyed after them.
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> info(NewTestSystemInfo()), storage(NewTestSystemStorage()), time(NewTestSystemTime()),
        firmware(NewTestSystemFirmware()), network(NewTestSystemNetwork()), window(NewTestSystemWindow()),
        editor(NewTestSystemNetworkEditor());
    // A nonzero result is folded to 1. Where an exit status keeps just its low eight bits, a
    // result of 256 would otherwise read as success.
    return RunTestObjects(
               argc, argv,
               {info.get(), storage.get(), time.get(), firmware.get(), network.get(), window.get(), editor.get()}) == 0
               ? 0
               : 1;
}
