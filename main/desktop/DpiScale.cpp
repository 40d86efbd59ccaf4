#include "main/desktop/DpiScale.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Tools/RunInThread.h"
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
constexpr int childTimeoutMs = 30000;
constexpr double dpiStep = 24.0;
}

double DetectDpiScale(const QString& program)
{
    // Waited for right here: the parent has no event loop yet. A child past its
    // time is stopped rather than left running behind the client.
    QProcess child;
    // The child only reads the screen's scale and opens no window: without the GL
    // integration its platform plugin starts in half the time, and the client with it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    child.setProcessEnvironment(environment);
    child.start(program, {QStringLiteral("--detect-dpi")}, QIODevice::ReadOnly);
    child.waitForFinished(childTimeoutMs);
    const QString printed = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(1000);
    }
    return printed.toDouble();
}

double MeasureDisplayScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    return DisplayScaleOf(screen->logicalDotsPerInch(), screen->devicePixelRatio());
}

double DisplayScaleOf(double logicalDpi, double devicePixelRatio)
{
    // Linux displays report a logical DPI derived from the monitor's physical
    // size (100 on a virtual screen, 91.8 or 108.8 on real ones), where other
    // systems offer only whole scale steps of 24 DPI. Taking the nearest step,
    // never below 96, keeps the user interface at the sizes it was drawn for
    // instead of a blurry 1.04.
    const double steppedDpi = std::max(96.0, std::round(logicalDpi / dpiStep) * dpiStep);
    return steppedDpi / 96.0 * devicePixelRatio;
}

int RunDpiDetectChild(int& argc, char** argv)
{
    float scale = 1.0f;
    {
        QApplication app(argc, argv);
        RunInThread(
            [&scale, &app] {
                const float zoom = GetDisplayZoom();
                scale = zoom != 0.0f ? zoom : float(MeasureDisplayScale());
                app.quit();
            },
            app.thread(), 0);
        app.exec();
    }
    std::cout << scale << std::endl;
    return 0;
}

QString FormatScaleFactor(double scale)
{
    return QString::number(scale, 'g', 6);
}
