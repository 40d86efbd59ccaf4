#pragma once
#include <QString>

// The screen scale is measured in a short-lived child process ("--detect-dpi"),
// before the real application object exists, so that the parent can hand it to
// Qt through QT_SCALE_FACTOR.

// Runs `program` with "--detect-dpi" and returns the number it prints, or 0 when
// the child does not start, fails or runs past 30 s.
double DetectDpiScale(const QString& program);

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
