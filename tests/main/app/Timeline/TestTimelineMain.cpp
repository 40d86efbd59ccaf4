// One executable for the timeline app: tiles, layouts, seeking, the window and its playback.
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

// These factories let main() create test objects whose classes live in other .cpp files.
QObject* NewTestTimelineView();
QObject* NewTestTimelineSeek();
QObject* NewTestTimelineLayouts();
QObject* NewTestTimelineWidget();
QObject* NewTestTimelineTransport();
QObject* NewTestTimelineScale();
QObject* NewTestTimelineDayLoad();
QObject* NewTestTimelineWindow();
QObject* NewTestTimelineSync();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // Cells decode and show pictures as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    // Declared after the application object, the test objects are destroyed before it, as widgets
    // they hold need it alive. The runner only borrows the pointers.
    std::unique_ptr<QObject> view(NewTestTimelineView()), seek(NewTestTimelineSeek()),
        layouts(NewTestTimelineLayouts()), window(NewTestTimelineWidget()), transport(NewTestTimelineTransport()),
        scale(NewTestTimelineScale()), dayLoad(NewTestTimelineDayLoad()), windowUse(NewTestTimelineWindow()),
        sync(NewTestTimelineSync());
    // Any nonzero result becomes 1. POSIX keeps just the low 8 bits of an exit status, so a plain
    // 256 would read as 0, a success.
    return RunTestObjects(argc, argv,
                          {view.get(), seek.get(), layouts.get(), window.get(), transport.get(), scale.get(),
                           dayLoad.get(), windowUse.get(), sync.get()}) == 0
               ? 0
               : 1;
}
