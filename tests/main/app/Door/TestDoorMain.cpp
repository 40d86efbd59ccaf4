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
QObject* NewTestDoorLogCenter();
QObject* NewTestDoorControllerWizard();
QObject* NewTestDoorControllerEditor();
QObject* NewTestDoorCardholderList();
QObject* NewTestDoorCardholderEditor();
QObject* NewTestDoorCardholderWizard();
QObject* NewTestDoorCardholderBatch();
QObject* NewTestDoorCardholderImport();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rangePlay(NewTestDoorRangePlay()), records(NewTestDoorRecords()),
        controllers(NewTestDoorControllerList()), rules(NewTestDoorAccessRule()), advanced(NewTestDoorAdvanced()),
        logCenter(NewTestDoorLogCenter());
    std::unique_ptr<QObject> wizard(NewTestDoorControllerWizard()), editor(NewTestDoorControllerEditor());
    std::unique_ptr<QObject> cardholders(NewTestDoorCardholderList()), cardholderEditor(NewTestDoorCardholderEditor()),
        cardholderWizard(NewTestDoorCardholderWizard());
    std::unique_ptr<QObject> cardholderBatch(NewTestDoorCardholderBatch()),
        cardholderImport(NewTestDoorCardholderImport());
    return RunTestObjects(argc, argv,
                          {rangePlay.get(), records.get(), controllers.get(), rules.get(), advanced.get(),
                           logCenter.get(), wizard.get(), editor.get(), cardholders.get(), cardholderEditor.get(),
                           cardholderWizard.get(), cardholderBatch.get(), cardholderImport.get()}) == 0
               ? 0
               : 1;
}
