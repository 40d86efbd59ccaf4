// One executable for the video-wall decoder app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestViewdeckRules();
QObject* NewTestViewdeckList();
QObject* NewTestViewdeckWindow();
QObject* NewTestViewdeckSearch();
QObject* NewTestViewdeckForms();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    // These pointers are declared after app, so the test objects are destroyed while the
    // QApplication still exists. The runner only borrows them.
    std::unique_ptr<QObject> rules(NewTestViewdeckRules()), list(NewTestViewdeckList()),
        window(NewTestViewdeckWindow()), search(NewTestViewdeckSearch()), forms(NewTestViewdeckForms());
    // Every non-zero result becomes 1, since a status of 256 would read as 0 where only eight bits
    // are kept.
    return RunTestObjects(argc, argv, {rules.get(), list.get(), window.get(), search.get(), forms.get()}) == 0 ? 0 : 1;
}
