// One executable for the I/O module app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

// A new test needs three edits: its factory here, its owner in main and its entry in the list
// passed to RunTestObjects.
QObject* NewTestIOModuleRecord();
QObject* NewTestIOModuleCapInfo();
QObject* NewTestIOModulePairing();
QObject* NewTestIOModulePorts();
QObject* NewTestIOModuleDevice();
QObject* NewTestIOModuleEditor();
QObject* NewTestIOModuleWizard();
QObject* NewTestIOModuleListRules();
QObject* NewTestIOModuleList();
QObject* NewTestIOModuleHistory();
QObject* NewTestIOModuleEndToEnd();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // Declared after app, so the test objects are destroyed before the application they may depend
    // on.
    std::unique_ptr<QObject> record(NewTestIOModuleRecord()), cap(NewTestIOModuleCapInfo()),
        pairing(NewTestIOModulePairing()), ports(NewTestIOModulePorts()), device(NewTestIOModuleDevice()),
        editor(NewTestIOModuleEditor()), wizard(NewTestIOModuleWizard()), listRules(NewTestIOModuleListRules()),
        list(NewTestIOModuleList()), history(NewTestIOModuleHistory()), endToEnd(NewTestIOModuleEndToEnd());
    // Any nonzero result becomes 1. Passed on as it is, a value such as 256 could be cut to exit
    // status 0 on systems that keep only eight bits.
    return RunTestObjects(argc, argv,
                          {record.get(), cap.get(), pairing.get(), ports.get(), device.get(), editor.get(),
                           wizard.get(), listRules.get(), list.get(), history.get(), endToEnd.get()}) == 0
               ? 0
               : 1;
}
