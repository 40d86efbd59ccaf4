// One executable for the smart search: the day's recordings and the advanced settings.
#include "UlvoTestRunner.h"
#include <QCoreApplication>
#include <memory>

QObject* NewTestDayRecording();
QObject* NewTestTqAdvSettings();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<QObject> day(NewTestDayRecording()), settings(NewTestTqAdvSettings());
    return RunTestObjects(argc, argv, {day.get(), settings.get()}) == 0 ? 0 : 1;
}
