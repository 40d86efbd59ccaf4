// One executable for the timeline app: tiles, layouts, seeking, the window and its playback.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestTimelineView();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> view(NewTestTimelineView());
    return RunTestObjects(argc, argv, {view.get()}) == 0 ? 0 : 1;
}
