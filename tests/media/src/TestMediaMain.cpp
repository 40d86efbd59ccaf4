// One executable for the media engine; each test class covers one part of it.
#include "TestAudioBackend.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include <QCoreApplication>
#include <QStringList>

int RunMediaCoreTests(int argc, char** argv);
int RunAudioTests(int argc, char** argv);
int RunMediaAgentTests(int argc, char** argv);
int RunAccessHttpTests(int argc, char** argv);
int RunPacketizerTests(int argc, char** argv);
int RunRtspTests(int argc, char** argv);
int RunRecordedTests(int argc, char** argv);
int RunAviTests(int argc, char** argv);
int RunMp4Tests(int argc, char** argv);
int RunHostileSourceTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Sound devices are the tests' own from the first use on: the machine may have none.
    TestAudioBackend::InstallOnce();
    // The decoders get their frame extractors as in the client.
    InstallFrameExtractorFactory();
    // ULVO_MEDIA_TESTS=Mp4,Avi runs only the named groups (while working on one part).
    const QStringList only =
        QString::fromLocal8Bit(qgetenv("ULVO_MEDIA_TESTS")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const struct
    {
        const char* name;
        int (*run)(int, char**);
    } groups[] = {{"Core", RunMediaCoreTests},
                  {"Audio", RunAudioTests},
                  {"Agent", RunMediaAgentTests},
                  {"AccessHttp", RunAccessHttpTests},
                  {"Packetizer", RunPacketizerTests},
                  {"Rtsp", RunRtspTests},
                  {"Recorded", RunRecordedTests},
                  {"Avi", RunAviTests},
                  {"Mp4", RunMp4Tests},
                  {"Hostile", RunHostileSourceTests}};
    int failed = 0;
    for (const auto& g : groups) {
        if (only.isEmpty() || only.contains(QLatin1String(g.name)))
            failed += g.run(argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
