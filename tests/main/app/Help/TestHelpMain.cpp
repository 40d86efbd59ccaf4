// One executable for the help.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

// The factories return a plain QObject, so main needs no test class declaration. It owns what they
// return.
QObject* NewTestHelp();
QObject* NewTestHelpPageInfo();
QObject* NewTestHelpSearch();
QObject* NewTestHelpToc();
QObject* NewTestHelpPanels();
QObject* NewTestHelpController();
QObject* NewTestHelpInstance();
QObject* NewTestHelpShippedContents();

int main(int argc, char** argv)
{
    // The history test loads pages in the web engine, offscreen and as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QT_QUICK_BACKEND", "software");
    // Both attributes must be set before the QApplication is constructed, because Qt reads them
    // while starting up.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InitGuiTest();
    // Declared after app, so these objects are destroyed before it.
    std::unique_ptr<QObject> ids(NewTestHelp()), info(NewTestHelpPageInfo()), search(NewTestHelpSearch()),
        toc(NewTestHelpToc()), panels(NewTestHelpPanels()), controller(NewTestHelpController()),
        instance(NewTestHelpInstance()), shipped(NewTestHelpShippedContents());
    // Folded to 0 or 1, since Unix keeps only the low 8 bits of an exit status: 256 would read as
    // success.
    return RunTestObjects(argc, argv,
                          {ids.get(), info.get(), search.get(), toc.get(), panels.get(), controller.get(),
                           instance.get(), shipped.get()}) == 0
               ? 0
               : 1;
}
