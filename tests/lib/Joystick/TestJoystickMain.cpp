// One executable for the joystick: models, worker on SDL virtual devices, controller.
#include "UlvoTestRunner.h"
#include <QApplication>
#include <memory>

QObject* NewTestJoystickWorker();
QObject* NewTestJoystickController();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QObject> worker(NewTestJoystickWorker()), controller(NewTestJoystickController());
    return RunTestObjects(argc, argv, {worker.get(), controller.get()}) == 0 ? 0 : 1;
}
