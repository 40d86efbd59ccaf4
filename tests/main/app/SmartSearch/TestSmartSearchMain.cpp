// One executable for the smart search: the day's recordings, the advanced settings, the hits,
// the day column and the window with its results panel and settings window.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestDayRecording();
QObject* NewTestTqAdvSettings();
QObject* NewTestSmartSearchHit();
QObject* NewTestSmartSearchTimeline();
QObject* NewTestSmartSearchWindow();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> day(NewTestDayRecording()), settings(NewTestTqAdvSettings()),
        hits(NewTestSmartSearchHit()), timeline(NewTestSmartSearchTimeline()), window(NewTestSmartSearchWindow());
    return RunTestObjects(argc, argv, {day.get(), settings.get(), hits.get(), timeline.get(), window.get()}) == 0 ? 0 : 1;
}
