// One executable for the smart search: the day's recordings, the advanced settings, the hits,
// the day column and the window with its results panel and settings window.
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestDayRecording();
QObject* NewTestTqAdvSettings();
QObject* NewTestSmartSearchHit();
QObject* NewTestSmartSearchTimeline();
QObject* NewTestSmartSearchWindow();
QObject* NewTestSmartSearchEndToEnd();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // The end-to-end search decodes and shows recordings as the client does.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::unique_ptr<QObject> day(NewTestDayRecording()), settings(NewTestTqAdvSettings()),
        hits(NewTestSmartSearchHit()), timeline(NewTestSmartSearchTimeline()), window(NewTestSmartSearchWindow()),
        endToEnd(NewTestSmartSearchEndToEnd());
    return RunTestObjects(argc, argv,
                          {day.get(), settings.get(), hits.get(), timeline.get(), window.get(), endToEnd.get()}) == 0
               ? 0
               : 1;
}
