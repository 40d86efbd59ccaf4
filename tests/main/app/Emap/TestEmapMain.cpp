// One executable for the e-maps app: records and icons, the map canvas, the viewer, the list,
// the editor and the shortcuts.
#include "UlvoTestRunner.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestEmapRecord();
QObject* NewTestEmapView();
QObject* NewTestEmapViewer();
QObject* NewTestEmapList();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    InitEmapResources();
    std::unique_ptr<QObject> record(NewTestEmapRecord()), view(NewTestEmapView()), viewer(NewTestEmapViewer()),
        list(NewTestEmapList());
    return RunTestObjects(argc, argv, {record.get(), view.get(), viewer.get(), list.get()}) == 0 ? 0 : 1;
}
