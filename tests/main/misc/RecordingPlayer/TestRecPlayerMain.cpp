// One executable for the recording player: its widgets, sections, window, playback and
// the clip download window.
#include "UlvoTestRunner.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include <QApplication>
#include <memory>

QObject* NewTestRecPlayerWidgets();
QObject* NewTestSectionView();
QObject* NewTestRecPlayerWin();
QObject* NewTestRecPlayerPlayback();
QObject* NewTestDateTimeField();
QObject* NewTestClipsDownload();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Players decode and show pictures as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::unique_ptr<QObject> widgets(NewTestRecPlayerWidgets()), section(NewTestSectionView()),
        window(NewTestRecPlayerWin()), playback(NewTestRecPlayerPlayback()), dateTime(NewTestDateTimeField()),
        clips(NewTestClipsDownload());
    return RunTestObjects(argc, argv,
                          {widgets.get(), section.get(), window.get(), playback.get(), dateTime.get(), clips.get()}) ==
                   0
               ? 0
               : 1;
}
