// One executable for the fields built on item views and combo boxes.
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>

int RunFilterCamListTests(int argc, char** argv);
int RunFilterWidgetTests(int argc, char** argv);
int RunDateFieldTests(int argc, char** argv);
int RunDropDownEscapeTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    int failed = 0;
    failed += RunFilterCamListTests(argc, argv);
    failed += RunFilterWidgetTests(argc, argv);
    failed += RunDateFieldTests(argc, argv);
    failed += RunDropDownEscapeTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
