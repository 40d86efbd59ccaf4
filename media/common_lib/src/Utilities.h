#pragma once
#include <QString>

// Percent-encodes every character except ASCII letters, digits and ( ) - . _ ~
// (each by its Latin-1 code, lower-case hex).
QString UrlEncode(const QString& text);
// Percent-encodes only the values of the query part of a path; names, '&' and '='
// stay as they are.
QString EncodeQueryValues(const QString& path);

class QWidget;

// The one debug window, registered by the main window when it creates it; null before.
// Stored and read through an atomic pointer, so any thread may ask whether it exists.
void SetDebugWidget(QWidget* widget);
QWidget* GetDebugWidget();

// The debug window's frame-rate calculation interval in seconds (its GetFpsInterval),
// copied here whenever it changes so counting threads read it without touching the
// window. 1 until the window sets it; values below 1 are taken as 1.
void SetDebugFpsInterval(int seconds);
int GetDebugFpsInterval();
