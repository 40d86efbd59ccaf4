#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>

// A JSON value as a log line shows it, written no further than the line keeps: a reply of
// 100 MB costs a log line what the line shows, not what the reply holds. Every line that
// prints a reply, a push or a request's parameters goes through MaskedJsonText. Plain
// functions, any thread.

// The start of the compact JSON text of a value, at most maxBytes, written no further than
// that (a long text only by its start); cut tells whether anything was left out.
QByteArray CompactJsonPrefix(const Json::Value& value, int maxBytes, bool* cut = nullptr);

// The compact JSON text of a value as a log line shows it: secrets masked and the text cut
// (MaskBodyForLog of lib/Utils/LogMasking.h); only what the line keeps is written.
QByteArray MaskedJsonText(const Json::Value& value);

// The bytes a log line's writing of a value wrote out since the start, by both functions
// above: tests read it to see that a long value is not written out whole. Any thread.
qint64 JsonLogBytesWritten();
