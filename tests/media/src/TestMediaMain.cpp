// One executable for the media engine; each test class covers one part of it.
#include "TestAudioBackend.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include <QCoreApplication>

int RunMediaCoreTests(int argc, char** argv);
int RunAudioTests(int argc, char** argv);
int RunMediaAgentTests(int argc, char** argv);
int RunAccessHttpTests(int argc, char** argv);
int RunPacketizerTests(int argc, char** argv);
int RunRtspTests(int argc, char** argv);
int RunRecordedTests(int argc, char** argv);
int RunAviTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Sound devices are the tests' own from the first use on: the machine may have none.
    TestAudioBackend::InstallOnce();
    // The decoders get their frame extractors as in the client.
    InstallFrameExtractorFactory();
    int failed = 0;
    failed += RunMediaCoreTests(argc, argv);
    failed += RunAudioTests(argc, argv);
    failed += RunMediaAgentTests(argc, argv);
    failed += RunAccessHttpTests(argc, argv);
    failed += RunPacketizerTests(argc, argv);
    failed += RunRtspTests(argc, argv);
    failed += RunRecordedTests(argc, argv);
    failed += RunAviTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
