#pragma once
#include <QRect>
#include <QString>

#include <limits>

// Every setting of the ClientSettings record, declared once: its kind, its field's type, its
// name (the field and the key alike), its default and its range. The record's fields, the
// reading of each key through its kind and range, the writing of the keys that changed, the
// record's equality and the settings dialog's field ranges are all made from this list, in
// this order (the order a save writes them in).
//
// Kinds: Bool; Int (a whole number from lowest to highest); Text (at most `highest`
// characters); Zoom (one of DisplayZoomLevels()); Rect (a window geometry that fits the
// screens); Secret (kept protected, unprotected where it is used). The range of the kinds
// that have none is 0, 0.
//
// A new setting is one line here (see docs/ARCHITECTURE.md).
#define ULVO_CLIENT_SETTINGS(X)                                                                                        \
    X(Text, QString, LoginLang, QString(), 0, kMaxSettingTextChars)                                                    \
    X(Zoom, float, DisplayZoom, 0.0f, 0, 0) /* 0: the screen scale measured at start-up */                             \
    X(Bool, bool, AutoLogin, false, 0, 0)                                                                              \
    X(Bool, bool, RememberPassword, true, 0, 0)                                                                        \
    X(Bool, bool, RunOnStartup, false, 0, 0)                                                                           \
    X(Bool, bool, AlwaysAskDownloadLocation, false, 0, 0)                                                              \
    X(Bool, bool, ClearDownload, false, 0, 0)                                                                          \
    X(Text, QString, DownloadLocation, QString(), 0, kMaxSettingTextChars)                                             \
    X(Text, QString, DownloadHistory, EmptyDownloadHistoryText(), 0, kMaxDownloadHistoryChars)                         \
    X(Text, QString, LoginHistory, QString(), 0, kMaxLoginHistoryChars)                                                \
    X(Text, QString, LoggingConfig, QString(), 0, kMaxConfigChars)                                                     \
    X(Text, QString, DebugConfig, QString(), 0, kMaxConfigChars)                                                       \
    X(Bool, bool, UseTestUpdateServer, false, 0, 0)                                                                    \
    X(Text, QString, UpdateServerUrl, QStringLiteral("https://update.ulvomark.com/tarnwatch/client/query"), 0,         \
      kMaxSettingTextChars)                                                                                            \
    X(Text, QString, TestUpdateServerUrl, QStringLiteral("https://update-test.ulvomark.com/tarnwatch/client/query"),   \
      0, kMaxSettingTextChars)                                                                                         \
    X(Rect, QRect, WinGeometry, QRect(), 0, 0)                                                                         \
    X(Int, int, WinStates, 0, 0, kAllWindowStates)                                                                     \
    X(Int, int, ProxyType, 0, 0, 2)                                                                                    \
    X(Text, QString, ProxyIP, QStringLiteral("0.0.0.0"), 0, kMaxSettingTextChars)                                      \
    X(Int, int, ProxyPort, 0, kMinSettingInt, kMaxSettingInt) /* its readers take the low 16 bits */                   \
    X(Bool, bool, ProxyAuthEnabled, false, 0, 0)                                                                       \
    X(Text, QString, ProxyAuthUserName, QString(), 0, kMaxSettingTextChars)                                            \
    X(Secret, ProtectedSetting, ProxyAuthPasswd, ProtectedSetting(), 0, kMaxSettingTextChars)                          \
    X(Bool, bool, EnableGpuDecoder, false, 0, 0) /* hardware default: no device on this platform */                    \
    X(Bool, bool, AutoBalance, false, 0, 0)                                                                            \
    X(Int, int, MaxGpuDecoderNum, 16, 1, 500)                                                                          \
    X(Int, int, LowestResolution, 0, 0, kMaxSettingInt)                                                                \
    X(Bool, bool, ShowHwLabel, false, 0, 0)                                                                            \
    /* The whole time of one web-API request, above the server's long-poll hold; 0: no limit. */                       \
    /* A day in seconds still fits the milliseconds in an int. */                                                      \
    X(Int, int, RequestTimeLimitSec, 120, 0, 86400)                                                                    \
    /* A reply body after decompression, far above the largest list; 0: the highest. One */                            \
    /* QByteArray holds the body and cannot grow past 2 GB, so the top keeps well below. */                            \
    X(Int, int, ReplyBodyLimitMB, 128, 0, kMaxReplyBodyLimitMB)

// The longest plain text a key holds: an address, a folder, a name.
constexpr int kMaxSettingTextChars = 4096;
// The longest texts the JSON keys may hold. The download manager keeps its history within
// its bound (dropping its oldest finished records), the login history keeps 50 entries.
constexpr int kMaxDownloadHistoryChars = 1 << 20;
constexpr int kMaxLoginHistoryChars = 1 << 20;
constexpr int kMaxConfigChars = 1 << 16;
// Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowActive.
constexpr int kAllWindowStates = 0x0F;
constexpr int kMinSettingInt = std::numeric_limits<int>::min();
constexpr int kMaxSettingInt = std::numeric_limits<int>::max();
// The largest reply body a request may read, in MB: "ReplyBodyLimitMB" at its top, and
// what its 0 stands for.
constexpr int kMaxReplyBodyLimitMB = 512;

// One setting as declared above, for the code that walks all of them (tests, the dialog).
struct ClientSettingDeclaration
{
    enum class Kind { Bool, Int, Text, Zoom, Rect, Secret };
    QString key;
    Kind kind;
    int lowest;
    int highest;
};
