// One executable for the notification app: its texts, settings pages and wizards.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestNotifyTexts();
QObject* NewTestNotifyFilter();
QObject* NewTestNotifyBatch();
QObject* NewTestNotifyAdvanced();
QObject* NewTestNotifyEmail();
QObject* NewTestNotifyGmail();
QObject* NewTestNotifyPush();

int main(int argc, char** argv)
{
    // The Gmail sign-in's web view: software rendering, no sandbox inside the test folders.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> texts(NewTestNotifyTexts()), filter(NewTestNotifyFilter()), batch(NewTestNotifyBatch()),
        advanced(NewTestNotifyAdvanced()), email(NewTestNotifyEmail()), gmail(NewTestNotifyGmail()),
        push(NewTestNotifyPush());
    return RunTestObjects(
               argc, argv,
               {texts.get(), filter.get(), batch.get(), advanced.get(), email.get(), gmail.get(), push.get()}) == 0
               ? 0
               : 1;
}
