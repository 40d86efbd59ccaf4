// One executable for the tab widgets.
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>

int RunTabWidgetTests(int argc, char** argv);
int RunLeftTabWidgetTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    int failed = 0;
    // Both suites run even if the first one fails; the exit code is 0 when their results add up to
    // zero.
    failed += RunTabWidgetTests(argc, argv);
    failed += RunLeftTabWidgetTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
