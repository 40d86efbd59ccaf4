// One executable for the login subsystem: parameter encryption, the login sequence, the
// loading after authentication, the certificate check, the password page and the login window.
#include "UlvoTestRunner.h"
#include "lib/Json/JsonValuePtr.h"

#include <QApplication>
#include <memory>

QObject* NewTestLoginEnvelope();
QObject* NewTestLoginRoad();
QObject* NewTestLoginPieces();
QObject* NewTestLoginWindow();
QObject* NewTestServerSelection();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterJsonMetaTypes();
    std::unique_ptr<QObject> envelope(NewTestLoginEnvelope()), road(NewTestLoginRoad()), pieces(NewTestLoginPieces()),
        window(NewTestLoginWindow()), selection(NewTestServerSelection());
    return RunTestObjects(argc, argv, {pieces.get(), envelope.get(), road.get(), window.get(), selection.get()}) == 0 ? 0 : 1;
}
