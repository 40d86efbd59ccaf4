// One executable for the live-view app: alert texts, the window, its layouts and cells, PTZ.
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

// Runs ten test objects in one process, one after another under a single QApplication. Each object
// comes from a factory function defined beside its test class, so the classes themselves need no
// header. The GUI setup, meta types and picture factories are put in place before the first object
// is created, and all tests share them.
QObject* NewTestAppLiveview();
QObject* NewTestLiveviewWidget();
QObject* NewTestLiveviewPictures();
QObject* NewTestPtzActionHelper();
QObject* NewTestAlertController();
QObject* NewTestAlertCtrlAgent();
QObject* NewTestPosPairedCamera();
QObject* NewTestAlertPanel();
QObject* NewTestAlertPages();
QObject* NewTestAlertHistory();

int main(int argc, char** argv)
{
    // Declared before the test objects so that it is destroyed after them; Qt widgets need a
    // living QApplication.
    QApplication app(argc, argv);
    InitGuiTest();
    RegisterDeviceStatusMetaTypes();
    // Cells decode and show pictures as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::unique_ptr<QObject> texts(NewTestAppLiveview()), window(NewTestLiveviewWidget()),
        pictures(NewTestLiveviewPictures()), ptz(NewTestPtzActionHelper());
    std::unique_ptr<QObject> alertController(NewTestAlertController()), alertAgent(NewTestAlertCtrlAgent()),
        posPaired(NewTestPosPairedCamera()), alertPanel(NewTestAlertPanel());
    std::unique_ptr<QObject> alertPages(NewTestAlertPages()), alertHistory(NewTestAlertHistory());
    // Every nonzero result becomes 1. Where the system keeps only eight bits of an exit status, a
    // result such as 256 would otherwise read as success.
    return RunTestObjects(argc, argv,
                          {texts.get(), window.get(), pictures.get(), ptz.get(), alertController.get(),
                           alertAgent.get(), posPaired.get(), alertPanel.get(), alertPages.get(),
                           alertHistory.get()}) == 0
               ? 0
               : 1;
}
