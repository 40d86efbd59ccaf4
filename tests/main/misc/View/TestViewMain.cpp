// One executable for the video tiles: layout model, overlay, tiles and analytics.
#include "UlvoTestRunner.h"
#include <QApplication>
#include <memory>

QObject* NewTestTileAnalytics();
QObject* NewTestViewLayout();
QObject* NewTestOsdContainer();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QObject> analytics(NewTestTileAnalytics()), layout(NewTestViewLayout()),
        container(NewTestOsdContainer());
    return RunTestObjects(argc, argv, {analytics.get(), layout.get(), container.get()}) == 0 ? 0 : 1;
}
