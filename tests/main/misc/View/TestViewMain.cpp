// One executable for the video tiles: layout model, overlay, tiles and analytics.
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include <QApplication>
#include <memory>

// Runs the test objects of several suites in one process. The functions declared here each hand
// over a new QObject; main first sets up the application and the video factories, then creates the
// objects, passes them to the runner as raw pointers and turns its result into the exit status.
// The objects stay owned by main until it returns.
QObject* NewTestTileAnalytics();
QObject* NewTestViewLayout();
QObject* NewTestLayoutChannelReads();
QObject* NewTestOsdContainer();
QObject* NewTestLiveviewView();
QObject* NewTestSequenceView();
QObject* NewTestEmapImageView();
QObject* NewTestAcapDetection();
QObject* NewTestDoorPanel();
QObject* NewTestDoorLog();
QObject* NewTestDoorTile();
QObject* NewTestIntercomTile();
QObject* NewTestManualRecordConfirm();
QObject* NewTestVolumeControl();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Players decode and show pictures as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    // Declared after the application, so they are destroyed before it; widgets must not outlive
    // QApplication.
    std::unique_ptr<QObject> analytics(NewTestTileAnalytics()), layout(NewTestViewLayout()),
        channelReads(NewTestLayoutChannelReads()), container(NewTestOsdContainer()), live(NewTestLiveviewView()),
        sequence(NewTestSequenceView()), emap(NewTestEmapImageView()), acap(NewTestAcapDetection()),
        door(NewTestDoorPanel()), doorLog(NewTestDoorLog()), doorTile(NewTestDoorTile()),
        intercomTile(NewTestIntercomTile()), manualRec(NewTestManualRecordConfirm()), volume(NewTestVolumeControl());
    // Any non-zero result becomes 1, because a raw count such as 256 would reach a Unix shell as
    // 0.
    return RunTestObjects(argc, argv,
                          {analytics.get(), layout.get(), channelReads.get(), container.get(), live.get(),
                           sequence.get(), emap.get(), acap.get(), door.get(), doorLog.get(), doorTile.get(),
                           intercomTile.get(), manualRec.get(), volume.get()}) == 0
               ? 0
               : 1;
}
