#pragma once
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QProcess;

// The screen scale is measured in a short-lived child process ("--detect-dpi"),
// before the real application object exists, so that the parent can hand it to
// Qt through QT_SCALE_FACTOR.

// The largest display scale taken for one: a screen of 768 DPI.
constexpr double kMaxDisplayScale = 8.0;

// Runs `program` with "--detect-dpi" and returns the number it prints, or 0 when
// the child does not start, fails, runs past 30 s or prints no scale up to kMaxDisplayScale.
double DetectDpiScale(const QString& program);

// The same measurement, started at construction and waited for in Wait(): the parent
// can build what does not depend on the scale while the child measures. The 30 s count
// from the start. The child's environment never carries QT_SCALE_FACTOR, so that it
// measures the screen as it is.
class DpiScaleProbe
{
public:
    explicit DpiScaleProbe(const QString& program);
    ~DpiScaleProbe();
    DpiScaleProbe(const DpiScaleProbe&) = delete;
    DpiScaleProbe& operator=(const DpiScaleProbe&) = delete;

    // The number the child printed (0 as DetectDpiScale gives it); the same on later calls.
    double Wait();

private:
    std::unique_ptr<QProcess> m_child;
    QElapsedTimer m_started;
    bool m_done = false;
    double m_scale = 0.0;
};

// The QT_SCALE_FACTOR text of the last measurement, kept in the user's cache folder
// ("Ulvomark/Tarnwatch Client/display-scale") so that a later start can build its
// application at once and check the scale beside it. Empty when there is none or the
// file holds anything but a number above 0 and up to kMaxDisplayScale.
QString ReadRememberedScaleFactor();
void RememberScaleFactor(const QString& text);

// Replaces the process with a new run of the same program and arguments (its process id
// stays); returns false only when that fails.
bool RestartSameProgram(const std::vector<std::string>& arguments);

// The child side: prints the client setting "DisplayZoom" when it is not 0, else
// the measured display scale, then a line end. Returns the exit code 0.
int RunDpiDetectChild(int& argc, char** argv);

// The display scale of the primary screen (1 without a screen). Needs a
// QGuiApplication.
double MeasureDisplayScale();

// Logical DPI / 96 times the device pixel ratio, with the logical DPI taken to
// the nearest whole scale step of 24 DPI and never below 96.
double DisplayScaleOf(double logicalDpi, double devicePixelRatio);

// QT_SCALE_FACTOR text of a measured scale: 'g' with 6 significant digits.
QString FormatScaleFactor(double scale);
