#pragma once
#include "lib/Json/JsonValue.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The server's time settings as "ULVO.Tarnwatch.System" "TimeGet" gives them, and the texts
// the time tab builds from them. Plain functions; GUI thread for the translated texts.
struct TimeZoneEntry
{
    QString display;
    QString value;
};

struct ServerTimeInfo
{
    QString date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QString timezone;
    QString server;
    bool manual = false;
    // The members the tab shows and saves back that could not be read (of another kind, or
    // missing where the save sends them); the tab then neither shows nor saves the reply.
    QString unreadable;
};

// False when the data is not an array of exactly two elements; then nothing is read.
bool ReadTimeGetReply(const Json::Value& data, QList<TimeZoneEntry>* zones, ServerTimeInfo* info);
// A server date "yyyy/M/d", with or without leading zeros; invalid when it is none.
QDate ParseServerDate(const QString& text);
// The date of the server text and the shown date are the same day (leading zeros or not).
bool IsSameServerDate(const QString& loaded, const QDate& shown);
// "Mon, Jan 5 2026 13:45:12" in English.
QString FormatServerClock(const QDateTime& clock);
// The fixed word that names the recorder in the synchronisation texts.
extern const char* const kNtpDeviceWord;
