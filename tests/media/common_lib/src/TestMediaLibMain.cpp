// One executable for the media library: threads, HTTP, pictures, views and players.
#include "TestAudioBackend.h"
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include <QApplication>
#include <memory>

QObject* NewTestMediaLib();
QObject* NewTestVideoView();
QObject* NewTestPlayer();
QObject* NewTestCamStatus();
QObject* NewTestMediaUtilities();
QObject* NewTestChannelInfo();
QObject* NewTestOsdDrawing();
QObject* NewTestLoginCrypto();
QObject* NewTestWindowUtilities();
QObject* NewTestAudioMixer();
QObject* NewTestEmapPlayer();
int RunStatusWorkerAtExit(int argc, char** argv);

int main(int argc, char** argv)
{
    // A child run of the camera status test: a worker still reading when the application ends.
    if (argc == 3 && qstrcmp(argv[1], "--status-worker-at-exit") == 0)
        return RunStatusWorkerAtExit(argc, argv);
    QApplication app(argc, argv);
    // Decoders and views get their extractors and renderers as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    // Sound devices are the tests' own from the first use on: the machine may have none, and
    // a player's output on the system's null device must not be what later tests inherit.
    TestAudioBackend::InstallOnce();
    std::unique_ptr<QObject> lib(NewTestMediaLib()), view(NewTestVideoView()), player(NewTestPlayer()),
        status(NewTestCamStatus()), utils(NewTestMediaUtilities()), channel(NewTestChannelInfo()),
        drawing(NewTestOsdDrawing()), crypto(NewTestLoginCrypto()), windows(NewTestWindowUtilities()),
        mixer(NewTestAudioMixer()), emap(NewTestEmapPlayer());
    return RunTestObjects(argc, argv,
                          {lib.get(), view.get(), player.get(), status.get(), utils.get(), channel.get(), drawing.get(),
                           crypto.get(), windows.get(), mixer.get(), emap.get()}) == 0
               ? 0
               : 1;
}
