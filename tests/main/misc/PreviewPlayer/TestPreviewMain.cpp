// One executable for the preview player: its tile, its window and openers, and the
// joystick and patrol steering, and the PTZ gestures on the picture of every tile that has them.
#include "UlvoTestRunner.h"
#include "lib/Text/TextKeyTable.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "resources/gui/UlvoGuiResources.h"
#include <QApplication>
#include <memory>

QObject* NewTestPreviewTile();
QObject* NewTestPreviewWindow();
QObject* NewTestPreviewPtz();
QObject* NewTestTilePtzGestures();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitTextKeyTable();
    // The widget pictures and the style sheet, for the looks the window takes from it.
    InitGuiResources();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::unique_ptr<QObject> tile(NewTestPreviewTile()), window(NewTestPreviewWindow()), ptz(NewTestPreviewPtz()),
        gestures(NewTestTilePtzGestures());
    return RunTestObjects(argc, argv, {tile.get(), window.get(), ptz.get(), gestures.get()}) == 0 ? 0 : 1;
}
