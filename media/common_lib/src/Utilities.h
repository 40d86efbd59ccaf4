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

class QSize;

// Video type numbers: 0 unknown, 1 MJPEG, 2 MPEG4, 3 H.264, 5 MXPEG, 6 H.265, 7 H.264+,
// 8 H.265+; 4 has no name.
QString GetVideoStrByType(int videoType);
int GetVideoTypeByStr(const QString& name);
// The same mapping under the name the stream descriptions use.
inline int VideoTypeFromCodecName(const QString& name)
{
    return GetVideoTypeByStr(name);
}
int SanitizeVideoType(int videoType);
bool IsUnknownVideoType(int videoType);

// A resolution name or "WxH" text as a size; rotation codes 1 and 3 swap the sides.
QSize GetResolutionSize(const QString& resolution, int rotation);
// Whether the host's IPv4 address lies in a subnet of one of this machine's interfaces.
bool IsInLocalSubnet(const QString& host);
// A dotted IPv4 address as twelve digits that sort like the address; other texts lose
// their dots.
QString PadIpv4Address(const QString& text);
// The recording-server states in which lock and unlock apply: 0 and 14.
bool IsLockableStatus(int status);
QString GetAudioClipDisplayName(const QString& clipName);
QString GetCamConnStatusText(int status);
QString FormatSecsHhMmSs(int seconds);
QString GetUpperSuffix(const QString& path);
bool FileExists(const QString& path);
bool IsHbStatus0Or14(int status);
bool IsSrcTypeBelow3(int sourceType);
