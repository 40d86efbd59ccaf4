// One executable for the on-screen display; each test class covers one group of its parts.
#include <QApplication>

int RunOverlayTests(int argc, char** argv);
int RunProcessorTests(int argc, char** argv);
int RunBarTests(int argc, char** argv);
int RunZoomPanelTests(int argc, char** argv);
int RunFisheyePanelTests(int argc, char** argv);
int RunSnapshotPanelTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunOverlayTests(argc, argv);
    failed += RunProcessorTests(argc, argv);
    failed += RunBarTests(argc, argv);
    failed += RunZoomPanelTests(argc, argv);
    failed += RunFisheyePanelTests(argc, argv);
    failed += RunSnapshotPanelTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
