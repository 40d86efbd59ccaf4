#include "main/desktop/DpiScale.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Tools/RunInThread.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <unistd.h>

namespace {
constexpr int childTimeoutMs = 30000;
constexpr double dpiStep = 24.0;
// Longer than any scale text FormatScaleFactor makes.
constexpr qint64 rememberedScaleMaxBytes = 32;

// A scale no screen has is no measurement: the program would build its windows that many
// times too large.
double UsableScale(double scale)
{
    return scale > 0.0 && scale <= kMaxDisplayScale ? scale : 0.0;
}

QString RememberedScalePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Ulvomark/Tarnwatch Client/display-scale");
}
}

DpiScaleProbe::DpiScaleProbe(const QString& program) : m_child(std::make_unique<QProcess>())
{
    m_started.start();
    // The child only reads the screen's scale and opens no window: without the GL
    // integration its platform plugin starts in half the time, and the client with it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    m_child->setProcessEnvironment(environment);
    m_child->start(program, {QStringLiteral("--detect-dpi")}, QIODevice::ReadOnly);
}

DpiScaleProbe::~DpiScaleProbe()
{
    Wait();
}

double DpiScaleProbe::Wait()
{
    if (m_done)
        return m_scale;
    m_done = true;
    // Waited for right here: the parent has no event loop running. A child past its
    // time is stopped rather than left running behind the client.
    const qint64 left = std::max<qint64>(0, childTimeoutMs - m_started.elapsed());
    m_child->waitForFinished(int(left));
    const QString printed = QString::fromLocal8Bit(m_child->readAllStandardOutput());
    if (m_child->state() != QProcess::NotRunning) {
        m_child->kill();
        m_child->waitForFinished(1000);
    }
    m_scale = UsableScale(printed.toDouble());
    return m_scale;
}

double DetectDpiScale(const QString& program)
{
    return DpiScaleProbe(program).Wait();
}

QString ReadRememberedScaleFactor()
{
    QFile file(RememberedScalePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromLatin1(file.read(rememberedScaleMaxBytes)).trimmed();
    bool number = false;
    const double scale = text.toDouble(&number);
    return number && UsableScale(scale) != 0.0 ? text : QString();
}

void RememberScaleFactor(const QString& text)
{
    const QString path = RememberedScalePath();
    if (ReadRememberedScaleFactor() == text)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(text.toLatin1());
    file.commit();
}

bool RestartSameProgram(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    return false;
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
