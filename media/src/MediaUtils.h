#pragma once
#include "lib/Utils/LogMasking.h"
#include "media/common_lib/src/UrlInfo.h"
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <cstdint>

// Splits a media address. With extractSid, a "_sid" query parameter leaves the path
// and becomes the cookie "id=<value>".
void ParseUrl(UrlInfo* info, const QString& url, bool extractSid);
bool IsHttpUrl(const QString& protocol);

// Percent-decoding of an address part, in place; false when a '%' lacks its two digits.
bool DecodeUrlPart(QByteArray* text);
// Replaces every byte that does not start a valid UTF-8 sequence; with replacement 0
// it answers false at the first such byte instead.
bool EnsureUTF8(QByteArray* text, char replacement);
QByteArray Trim(const QByteArray& text, const char* characters);
int64_t GetCurrentMSecs();
// Formats into a new heap string (at most 1023 characters) the caller frees with free();
// the length, or -1.
int FormatAlloc(char** result, const char* format, ...);
// MaskUrlSecrets, the one URL masking of every log line, comes from here.

void InitMediaEngine();

// Counts events over windows of at least windowMs and logs their rate per second
// (PERFORMANCE, LOG_DEBUG) with a format holding one %.2f. One instance per counter,
// shared by every thread that counts; its own mutex guards it.
class RateLogCounter
{
public:
    RateLogCounter(const char* format, int64_t windowMs) : m_Format(format), m_WindowMs(windowMs) {}
    void Tick();

private:
    const char* m_Format;
    int64_t m_WindowMs;
    QMutex m_Mutex;
    int m_Count = 0;
    int64_t m_Start = 0;
};
