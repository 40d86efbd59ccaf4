#pragma once
#include <QString>
#include <string>

// Texts a server sends only to be shown (a camera's or server's name, a description, a log
// message) are kept to what a window can show. A broken or hostile server may put megabytes
// into one name, and each measurement, elision, sort key and tool tip of such a text costs
// the GUI thread in proportion, on every repaint. The cut applies to display copies only: a
// value the client sends back, compares as an identifier or saves is never cut.

// What a list row, a title or a tool tip can show of a name, and of a description or message.
constexpr int kDisplayNameChars = 1024;
constexpr int kDisplayDescriptionChars = 4096;

// The text itself when it holds at most maxChars UTF-16 units; else its start, cut before a
// character (never inside a surrogate pair or a combined character), with "…" as the last of
// the maxChars units, so that what is shown says it was cut. Each cut is counted, and the cuts
// made while one reply is handled are logged in one line (WEBAPI, warning) naming the first
// one's `what` ("camera name"); a null `what` cuts without counting (a paint bounding its own
// work on every repaint).
QString CutDisplayText(const QString& text, int maxChars, const char* what);
// The same for a text held as UTF-8: only the bytes that can make up maxChars units are decoded.
QString CutDisplayText(const std::string& utf8, int maxChars, const char* what);
