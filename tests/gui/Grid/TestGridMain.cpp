// One executable for the item views; each test class covers one group of views.
#include "GridTestSupport.h"

#include <QApplication>

int RunTableCellTests(int argc, char** argv);
int RunTableTests(int argc, char** argv);
int RunGroupTests(int argc, char** argv);
int RunListTests(int argc, char** argv);
int RunAddDelTests(int argc, char** argv);
int RunElementTests(int argc, char** argv);
int RunViewTests(int argc, char** argv);

int main(int argc, char** argv)
{
    // A QApplication must exist before any widget is built, and this one instance serves all seven
    // suites.
    QApplication app(argc, argv);
    GridTest::Init();
    int failed = 0;
    failed += RunTableCellTests(argc, argv);
    failed += RunTableTests(argc, argv);
    failed += RunGroupTests(argc, argv);
    failed += RunListTests(argc, argv);
    failed += RunAddDelTests(argc, argv);
    failed += RunElementTests(argc, argv);
    failed += RunViewTests(argc, argv);
    // The results are added up, so a failing suite does not stop the later ones, and any non-zero
    // total becomes exit code 1.
    return failed == 0 ? 0 : 1;
}
