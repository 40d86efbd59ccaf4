// One executable for the joystick settings: the button rows, the model panels, the
// settings window, the joystick menu and the setting files.
#include "UlvoTestRunner.h"
#include "lib/Text/TextKeyTable.h"
#include <QApplication>
#include <memory>

QObject* NewTestJoystickConfig();
QObject* NewTestJoystickPanels();
QObject* NewTestJoystickSettingWindow();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitTextKeyTable();
    std::unique_ptr<QObject> config(NewTestJoystickConfig()), panels(NewTestJoystickPanels()),
        window(NewTestJoystickSettingWindow());
    return RunTestObjects(argc, argv, {config.get(), panels.get(), window.get()}) == 0 ? 0 : 1;
}
