// One executable for the smart search: the day's recordings, the advanced settings and the hits.
#include "UlvoTestRunner.h"
#include <QGuiApplication>
#include <memory>

QObject* NewTestDayRecording();
QObject* NewTestTqAdvSettings();
QObject* NewTestSmartSearchHit();

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    std::unique_ptr<QObject> day(NewTestDayRecording()), settings(NewTestTqAdvSettings()),
        hits(NewTestSmartSearchHit());
    return RunTestObjects(argc, argv, {day.get(), settings.get(), hits.get()}) == 0 ? 0 : 1;
}
