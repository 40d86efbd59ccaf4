// One executable for the code shared with the server: the JSON helpers and rule
// validator, and the LAN discovery packet with its transport.
#include <QCoreApplication>

int RunDupFromTqTests(int argc, char** argv);
int RunFindHostTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunDupFromTqTests(argc, argv);
    failed += RunFindHostTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
