#pragma once
#include <QObject>
#include <QString>

class LogConfigStore;

// The process-wide logger. Any thread may log; lines are formatted on the caller's
// thread and written to "tarnc.log" by a writer thread, so no caller waits for the disk.
// Call sites use ULVO_LOG / ULVO_LOG_TEXT below, which test the category's level
// before any formatting is done.
class DebugLogger
{
    Q_GADGET
public:
    enum LOG_CATEGORY {
        ACTRULE = 0,
        ADDONS,
        ARCHIVING,
        AUDIOPATTERN,
        CAMERA,
        CAM_STATUS,
        CATEGORY,
        CLIENT,
        CMS,
        DECODER,
        DEMUXER,
        DOOR,
        DOWNLOAD,
        EMAP,
        FILTER,
        GENERAL,
        GIB,
        HELP,
        IOMODULE,
        JOYSTICK,
        JSONVALIDATE,
        LAYOUT,
        LIVEVIEW,
        LOG,
        LOGIN,
        MEDIA_VIEW,
        MF,
        NOTIFICATION,
        PERFORMANCE,
        PREVIEW,
        PTZ,
        QT,
        REC,
        SMART_SEARCH,
        SNAPSHOT,
        ULVO_GPU,
        ULVO_PLAYER,
        ULVO_PLAYER_AUDIO,
        SYSTEM,
        TASKBAR,
        TASKQUEUE,
        THREAD,
        TIMELINE,
        UI,
        USER,
        UPDATE,
        VD,
        WEBAPI,
        WEB_SOCKET,
        IVA,
        HOME_MODE,
        TRANSACTION,
        LC_TOTAL
    };
    Q_ENUM(LOG_CATEGORY)

    enum LOG_LEVEL {
        LOG_DISABLE = 0,
        LOG_ALARM,
        LOG_ERROR,
        LOG_WARN,
        LOG_NOTICE,
        LOG_INFO,
        LOG_DEBUG,
        LOG_DEBUG2,
        LOG_DEBUG3,
        LEVEL_COUNT
    };
    Q_ENUM(LOG_LEVEL)

    static DebugLogger* Instance();

    bool IsInitialized() const;
    bool IsEnabled() const;
    bool IsLogMs() const;
    bool IsBuffered() const;
    QString GetPath() const;
    int GetLevel(int category) const;

    void SetEnable(bool enable);
    void SetLogMs(bool logMs);
    void SetBuffered(bool buffered);
    void SetPath(const QString& path);
    void SetLevel(int category, int level);
    void SetAllLevels(int level);

    // The configuration lives in a store installed at start-up (the client settings):
    // installing it makes the logger when there is none yet and loads the configuration
    // at once. Instance() never reads the store, so that a line logged anywhere (a Qt
    // message sent while the settings store holds its own lock) never waits on it.
    // Without a store the logger runs on its defaults and saves nothing. The store must
    // outlive the process's logging.
    static void SetConfigStore(LogConfigStore* store);
    void LoadConfig();
    void SaveConfig();

    static QString GetCategoryName(int category, bool bracketed);
    static QString GetLevelName(int level);
    static int GetCategoryByName(const QString& name);
    static int GetLevelByName(const QString& name);
    QString GetTimeStamp() const;
    static QString GetProcessThreadIds();

    // Formats one line and queues it for the writer thread, or writes it at once while no
    // writer thread runs (before the application exists, after Shutdown). Tests nothing
    // itself: callers test the level first.
    // A text longer than kMaxTextChars is cut there, with a note of its full length.
    static constexpr int kMaxTextChars = 16384;
    void Log(int category, int level, const char* file, int line, const char* function, const QString& text);

    // Writes every queued line to the file before returning, on the calling thread.
    // For the last moments of the process (a fatal message followed by abort), when the
    // writer thread would never get to its next flush. Safe from any thread.
    void FlushNow();

    // Writes what is queued and stops the writer thread, waiting for it; lines logged
    // afterwards are written at once on the logging thread. Called before the process
    // ends (and from an exit handler as a fallback), so that no writer thread is left
    // running while static objects are destroyed. Creates no logger; safe to repeat.
    static void Shutdown();

private:
    DebugLogger();
    struct Private;
    Private* d;
};

// True when a line of this category and level would be written.
#define ULVO_LOG_ON(category, level)                                                                                   \
    (DebugLogger::Instance()->IsInitialized() && DebugLogger::Instance()->IsEnabled() &&                               \
     DebugLogger::Instance()->GetLevel(category) >= (level))

// printf-style message: ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Bad port [%d]", port)
#define ULVO_LOG(category, level, ...)                                                                                 \
    do {                                                                                                               \
        if (ULVO_LOG_ON(category, level))                                                                              \
            DebugLogger::Instance()->Log((category), (level), __FILE__, __LINE__, __func__,                            \
                                         QString::asprintf(__VA_ARGS__));                                              \
    } while (0)

// A ready text, never used as a format string.
#define ULVO_LOG_TEXT(category, level, text)                                                                           \
    do {                                                                                                               \
        if (ULVO_LOG_ON(category, level))                                                                              \
            DebugLogger::Instance()->Log((category), (level), __FILE__, __LINE__, __func__, (text));                   \
    } while (0)
