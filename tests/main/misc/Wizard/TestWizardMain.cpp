// One executable for the wizard framework and its server selection page.
#include <QApplication>

int RunWizardTests(int argc, char** argv);
int RunServerTableTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunWizardTests(argc, argv);
    failed += RunServerTableTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
