// One executable for image processing; each test class covers one part of it.
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include <QApplication>
#include <QtTest>

int RunFisheyeDescriptionTests(int argc, char** argv);
int RunFisheyeDewarpTests(int argc, char** argv);
int RunPictureOpsTests(int argc, char** argv);
int RunDetectionBaseTests(int argc, char** argv);
int RunDetectorTests(int argc, char** argv);
int RunTrackingTests(int argc, char** argv);
int RunLineCrossingTests(int argc, char** argv);
int RunAnalyticsZoneTests(int argc, char** argv);
int RunImgAnalyticsTests(int argc, char** argv);
int RunBlockAveragesTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The players' decoders and views get their extractors and renderers as in the client.
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    int failed = 0;
    failed += RunFisheyeDescriptionTests(argc, argv);
    failed += RunFisheyeDewarpTests(argc, argv);
    failed += RunPictureOpsTests(argc, argv);
    failed += RunDetectionBaseTests(argc, argv);
    failed += RunDetectorTests(argc, argv);
    failed += RunTrackingTests(argc, argv);
    failed += RunLineCrossingTests(argc, argv);
    failed += RunAnalyticsZoneTests(argc, argv);
    failed += RunImgAnalyticsTests(argc, argv);
    failed += RunBlockAveragesTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
