// One executable for the Client app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestClientApp();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> client(NewTestClientApp());
    // A result of 256 would reach the shell as 0 on Unix, so every nonzero one becomes 1.
    return RunTestObjects(argc, argv, {client.get()}) == 0 ? 0 : 1;
}
