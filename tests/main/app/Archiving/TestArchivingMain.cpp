// One executable for the Archiving app: the task record and its functions, the row
// painting, the task list with its window, the task editor and add wizard, the batch edit, the
// bandwidth control window, and the batch edit on the demo site.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <memory>

QObject* NewTestArchivingTask();
QObject* NewTestArchivingDelegate();
QObject* NewTestArchivingList();
QObject* NewTestArchivingBandwidth();
QObject* NewTestArchivingEditor();
QObject* NewTestArchivingBatch();
QObject* NewTestArchivingDemo();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> task(NewTestArchivingTask()), delegate(NewTestArchivingDelegate()),
        list(NewTestArchivingList()), bandwidth(NewTestArchivingBandwidth()), editor(NewTestArchivingEditor()),
        batch(NewTestArchivingBatch()), demo(NewTestArchivingDemo());
    return RunTestObjects(
               argc, argv,
               {task.get(), delegate.get(), list.get(), bandwidth.get(), editor.get(), batch.get(), demo.get()}) == 0
               ? 0
               : 1;
}
