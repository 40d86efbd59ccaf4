// One executable for the login subsystem's tests.
#include "UlvoTestRunner.h"

#include <QApplication>
#include <memory>

QObject* NewTestLoginWindow();
QObject* NewTestServerSelection();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QObject> window(NewTestLoginWindow()), selection(NewTestServerSelection());
    return RunTestObjects(argc, argv, {window.get(), selection.get()}) == 0 ? 0 : 1;
}
