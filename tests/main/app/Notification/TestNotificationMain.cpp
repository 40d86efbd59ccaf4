// One executable for the notification app: its texts, settings pages and wizards.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestNotifyTexts();
QObject* NewTestNotifyAdvanced();
QObject* NewTestNotifyEmail();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> texts(NewTestNotifyTexts()), advanced(NewTestNotifyAdvanced()),
        email(NewTestNotifyEmail());
    return RunTestObjects(argc, argv, {texts.get(), advanced.get(), email.get()}) == 0 ? 0 : 1;
}
