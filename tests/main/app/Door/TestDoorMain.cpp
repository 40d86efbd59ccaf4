// One executable for the door access app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <memory>

QObject* NewTestDoorRangePlay();
QObject* NewTestDoorRecords();
QObject* NewTestDoorControllerList();
QObject* NewTestDoorAccessRule();
QObject* NewTestDoorAdvanced();
QObject* NewTestDoorCardholderList();
QObject* NewTestDoorCardholderEditor();
QObject* NewTestDoorCardholderWizard();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rangePlay(NewTestDoorRangePlay()), records(NewTestDoorRecords()),
        controllers(NewTestDoorControllerList()), rules(NewTestDoorAccessRule()),
        advanced(NewTestDoorAdvanced()), cardholders(NewTestDoorCardholderList()),
        editor(NewTestDoorCardholderEditor()), wizard(NewTestDoorCardholderWizard());
    return RunTestObjects(argc, argv, {rangePlay.get(), records.get(), controllers.get(), rules.get(), advanced.get(),
                                      cardholders.get(), editor.get(), wizard.get()}) == 0 ? 0 : 1;
}
