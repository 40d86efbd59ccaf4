// One executable for the client's local audio: the output device and the players.
#include "UlvoTestRunner.h"
#include <QApplication>
#include <memory>

QObject* NewTestAODevice();
QObject* NewTestAudioAlert();
QObject* NewTestAudioPattern();
QObject* NewTestAudioOutCtrl();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QObject> device(NewTestAODevice()), alert(NewTestAudioAlert()), pattern(NewTestAudioPattern()),
        talk(NewTestAudioOutCtrl());
    return RunTestObjects(argc, argv, {device.get(), alert.get(), pattern.get(), talk.get()}) == 0 ? 0 : 1;
}
