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
QObject* NewTestResetPwdWeb();
QObject* NewTestUpdateWizard();

int main(int argc, char** argv)
{
    // The web view of the password page: software rendering, no sandbox inside the test folders.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    RegisterJsonMetaTypes();
    std::unique_ptr<QObject> envelope(NewTestLoginEnvelope()), road(NewTestLoginRoad()), pieces(NewTestLoginPieces()),
        window(NewTestLoginWindow()), selection(NewTestServerSelection()), web(NewTestResetPwdWeb()),
        update(NewTestUpdateWizard());
    return RunTestObjects(
               argc, argv,
               {pieces.get(), envelope.get(), road.get(), window.get(), selection.get(), web.get(), update.get()}) == 0
               ? 0
               : 1;
}
