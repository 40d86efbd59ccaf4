#pragma once
#include <QDateTime>
#include <QString>

// Times as the operator reads them: in the display time zone of the time store, or in the
// machine's zone while there is none.
QDateTime ToDisplayDateTime(int time);
QString FormatDisplayTime(int time, const QString& format);
// The wall-clock time of the display time zone as a time_t.
int FromDisplayDateTime(const QDateTime& wall);
