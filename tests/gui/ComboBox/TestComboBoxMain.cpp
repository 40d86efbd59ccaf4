// One executable for the combo-box family; each test class covers one kind of field.
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>

// These entry points are declared here by hand, so adding a test class takes a declaration, a
// definition with the same signature and a call in main().
int RunComboBoxTests(int argc, char** argv);
int RunTimeFieldTests(int argc, char** argv);
int RunMenuFieldTests(int argc, char** argv);
int RunLangComboBoxTests(int argc, char** argv);
int RunMultiSelectFieldTests(int argc, char** argv);
int RunColorFieldTests(int argc, char** argv);
int RunMultiLayerTests(int argc, char** argv);
int RunWidgetComboTests(int argc, char** argv);
int RunTreeComboBoxTests(int argc, char** argv);
int RunLayoutComboBoxTests(int argc, char** argv);
int RunSrcComboBoxTests(int argc, char** argv);
int RunCamTreeComboBoxTests(int argc, char** argv);

int main(int argc, char** argv)
{
    // Qt widgets cannot be created without a QApplication, so it comes before the setup and all
    // tests.
    QApplication app(argc, argv);
    InitGuiTest();
    // Results are added up instead of returned at once, so a failing class does not stop the ones
    // after it.
    int failed = 0;
    failed += RunComboBoxTests(argc, argv);
    failed += RunTimeFieldTests(argc, argv);
    failed += RunMenuFieldTests(argc, argv);
    failed += RunLangComboBoxTests(argc, argv);
    failed += RunMultiSelectFieldTests(argc, argv);
    failed += RunColorFieldTests(argc, argv);
    failed += RunMultiLayerTests(argc, argv);
    failed += RunWidgetComboTests(argc, argv);
    failed += RunTreeComboBoxTests(argc, argv);
    failed += RunLayoutComboBoxTests(argc, argv);
    failed += RunSrcComboBoxTests(argc, argv);
    failed += RunCamTreeComboBoxTests(argc, argv);
    // The sum is reduced to 0 or 1 because many systems keep only the low 8 bits of an exit
    // status; a sum of 256 would read as success.
    return failed == 0 ? 0 : 1;
}
