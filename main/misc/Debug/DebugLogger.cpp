#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "main/misc/Debug/LogConfigStore.h"
#include "main/misc/Debug/LogFolder.h"
#include "main/misc/Debug/LogWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMetaEnum>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <sys/syscall.h>
#include <unistd.h>

// Threads: the flags and levels are read by every logging thread and changed by the GUI
// thread; they are single atomic words, so a reader may see a change one line late but
// never a torn value. The folder path is a QString that the writer thread reads while the
// GUI thread may replace it, so it sits behind pathMutex and is handed out as a copy.
struct DebugLogger::Private
{
    std::atomic<bool> initialised{false};
    std::atomic<bool> enable{false};
    std::atomic<bool> logMs{false};
    std::atomic<bool> buffered{true};
    std::atomic<int> levels[LC_TOTAL];
    mutable QMutex pathMutex;
    QString path;
};

namespace {
constexpr int kDefaultLevel = DebugLogger::LOG_NOTICE;

// Created once, with the writer thread, and never destroyed, so a line logged by a
// static destructor still has somewhere to go.
std::atomic<LogWriter*> g_writer{nullptr};
// The writer thread until Shutdown takes it; from then on lines are written synchronously.
std::atomic<QThread*> g_writerThread{nullptr};
// Set while the writer thread runs. It starts with the first line logged once the
// application exists: Qt's event loop needs the application, and before it (the command
// line, the display scale, the settings read at start) and once the thread has stopped,
// a line is written at once on the logging thread.
std::atomic<bool> g_writerRunning{false};
// Taken around the thread's start and Shutdown's taking of it, so that a thread is never
// started after Shutdown has taken it.
QMutex g_writerStartMutex;
// Where the configuration is read from and written to; none until start-up installs it.
std::atomic<LogConfigStore*> g_configStore{nullptr};

// Never waits: a line logged while another thread starts or stops the writer is written at
// once, and the next line tries again.
void StartWriterOnceApplicationExists()
{
    if (g_writerRunning.load(std::memory_order_acquire) || !g_writerThread.load() || !QCoreApplication::instance())
        return;
    if (!g_writerStartMutex.tryLock())
        return;
    QThread* thread = g_writerThread.load();
    if (thread && !g_writerRunning.load()) {
        thread->start(QThread::currentThread()->priority());
        g_writerRunning.store(true, std::memory_order_release);
    }
    g_writerStartMutex.unlock();
}

bool IsValidCategory(int category)
{
    return category >= 0 && category < DebugLogger::LC_TOTAL;
}

bool IsValidLevel(int level)
{
    return level >= DebugLogger::LOG_DISABLE && level < DebugLogger::LEVEL_COUNT;
}

QMetaEnum CategoryEnum()
{
    return QMetaEnum::fromType<DebugLogger::LOG_CATEGORY>();
}

QMetaEnum LevelEnum()
{
    return QMetaEnum::fromType<DebugLogger::LOG_LEVEL>();
}

// Exact member-name lookup; QMetaEnum::keyToValue would also accept scoped forms such
// as "DebugLogger::UI", which a stored configuration must not.
int FindExactKey(const QMetaEnum& metaEnum, const QString& name)
{
    const QByteArray key = name.toLatin1();
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        if (key == metaEnum.key(i))
            return metaEnum.value(i);
    }
    return -1;
}

// The kernel's thread id, the same number Qt's message pattern shows as its thread id.
qulonglong CurrentThreadId()
{
    return static_cast<qulonglong>(::syscall(SYS_gettid));
}
} // namespace

DebugLogger::DebugLogger() : d(new Private)
{
    for (auto& level : d->levels)
        level.store(kDefaultLevel, std::memory_order_relaxed);
    d->path = DefaultLogFolder();
}

DebugLogger* DebugLogger::Instance()
{
    static DebugLogger instance;
    static QMutex creationMutex;
    if (instance.d->initialised.load(std::memory_order_acquire)) {
        StartWriterOnceApplicationExists();
        return &instance;
    }
    // Never wait here: another thread would stall behind the disk. It skips its line.
    if (!creationMutex.tryLock())
        return &instance;
    if (!instance.d->initialised.load(std::memory_order_acquire)) {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("LogWriter"));
        auto* writer = new LogWriter;
        g_writer.store(writer);
        writer->StartOnThread(thread);
        g_writerThread.store(thread);
        // A process that returns from main without calling Shutdown (an early exit, a
        // test) must not destroy its statics under a running writer thread.
        std::atexit(&DebugLogger::Shutdown);
        // On its defaults: the configuration comes from the store when it is installed
        // (SetConfigStore), never here. The first line may be a Qt message sent while the
        // settings store holds its lock, and reading the settings from there would wait on
        // that lock for good.
        instance.d->initialised.store(true, std::memory_order_release);
    }
    creationMutex.unlock();
    StartWriterOnceApplicationExists();
    return &instance;
}

bool DebugLogger::IsInitialized() const
{
    return d->initialised.load(std::memory_order_acquire);
}

bool DebugLogger::IsEnabled() const
{
    return d->enable.load(std::memory_order_relaxed);
}

bool DebugLogger::IsLogMs() const
{
    return d->logMs.load(std::memory_order_relaxed);
}

bool DebugLogger::IsBuffered() const
{
    return d->buffered.load(std::memory_order_relaxed);
}

QString DebugLogger::GetPath() const
{
    QMutexLocker locker(&d->pathMutex);
    return d->path;
}

int DebugLogger::GetLevel(int category) const
{
    if (!IsValidCategory(category))
        return kDefaultLevel;
    return d->levels[category].load(std::memory_order_relaxed);
}

void DebugLogger::SetEnable(bool enable)
{
    d->enable.store(enable, std::memory_order_relaxed);
    SaveConfig();
}

void DebugLogger::SetLogMs(bool logMs)
{
    d->logMs.store(logMs, std::memory_order_relaxed);
    SaveConfig();
}

void DebugLogger::SetBuffered(bool buffered)
{
    d->buffered.store(buffered, std::memory_order_relaxed);
    SaveConfig();
}

void DebugLogger::SetPath(const QString& path)
{
    {
        QMutexLocker locker(&d->pathMutex);
        d->path = path;
    }
    SaveConfig();
}

void DebugLogger::SetLevel(int category, int level)
{
    if (IsValidCategory(category) && IsValidLevel(level))
        d->levels[category].store(level, std::memory_order_relaxed);
    SaveConfig();
}

void DebugLogger::SetAllLevels(int level)
{
    if (IsValidLevel(level)) {
        for (auto& stored : d->levels)
            stored.store(level, std::memory_order_relaxed);
    }
    SaveConfig();
}

ULVO_REGISTER_HOOK("DebugLogger::SetConfigStore", [] { return g_configStore.load() != nullptr; });

void DebugLogger::SetConfigStore(LogConfigStore* store)
{
    g_configStore.store(store);
    // The logger is made here at the latest and reads its configuration now, at start-up,
    // on the installing thread: nothing that merely logs ever reads the store.
    if (store)
        Instance()->LoadConfig();
}

void DebugLogger::LoadConfig()
{
    LogConfigStore* store = g_configStore.load();
    if (!store) {
        d->initialised.store(true, std::memory_order_release);
        return;
    }
    const QJsonObject config = QJsonDocument::fromJson(store->LoadLogConfig().toUtf8()).object();

    // Each member falls back to the current value, so an absent or mistyped one keeps it.
    d->enable.store(config.value(QLatin1String("Enable")).toBool(IsEnabled()));
    d->logMs.store(config.value(QLatin1String("LogMs")).toBool(IsLogMs()));
    d->buffered.store(config.value(QLatin1String("Buffered")).toBool(IsBuffered()));
    {
        // An empty folder is no folder: it means the default one, never logging turned off.
        QMutexLocker locker(&d->pathMutex);
        const QJsonValue path = config.value(QLatin1String("Path"));
        if (path.isString())
            d->path = path.toString().isEmpty() ? DefaultLogFolder() : path.toString();
    }

    const QJsonValue levels = config.value(QLatin1String("Levels"));
    if (levels.isObject()) {
        const QJsonObject levelObject = levels.toObject();
        for (auto it = levelObject.begin(); it != levelObject.end(); ++it) {
            const int category = GetCategoryByName(it.key());
            const int level = GetLevelByName(it.value().toString());
            if (IsValidCategory(category) && IsValidLevel(level))
                d->levels[category].store(level, std::memory_order_relaxed);
        }
        // Rewrite so that every category appears and stale names disappear.
        SaveConfig();
    }
    d->initialised.store(true, std::memory_order_release);
}

void DebugLogger::SaveConfig()
{
    LogConfigStore* store = g_configStore.load();
    if (!store)
        return;
    QJsonObject levels;
    for (int category = 0; category < LC_TOTAL; ++category)
        levels.insert(GetCategoryName(category, false),
                      QString::fromLatin1(LevelEnum().valueToKey(GetLevel(category))));

    QJsonObject config;
    config.insert(QLatin1String("Enable"), IsEnabled());
    config.insert(QLatin1String("Path"), GetPath());
    config.insert(QLatin1String("LogMs"), IsLogMs());
    config.insert(QLatin1String("Buffered"), IsBuffered());
    config.insert(QLatin1String("Levels"), levels);

    store->SaveLogConfig(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
}

QString DebugLogger::GetCategoryName(int category, bool bracketed)
{
    if (!IsValidCategory(category))
        return QString();
    const QString name = QString::fromLatin1(CategoryEnum().valueToKey(category));
    return bracketed ? QStringLiteral("[%1]").arg(name) : name;
}

QString DebugLogger::GetLevelName(int level)
{
    if (!IsValidLevel(level))
        return QString();
    return QString::asprintf("[%s]", LevelEnum().valueToKey(level));
}

int DebugLogger::GetCategoryByName(const QString& name)
{
    return FindExactKey(CategoryEnum(), name);
}

int DebugLogger::GetLevelByName(const QString& name)
{
    return FindExactKey(LevelEnum(), name);
}

QString DebugLogger::GetTimeStamp() const
{
    static const QLocale english(QStringLiteral("en"));
    return english.toString(QDateTime::currentDateTime(),
                            IsLogMs() ? QStringLiteral("MMM dd HH:mm:ss.zzz") : QStringLiteral("MMM dd HH:mm:ss"));
}

QString DebugLogger::GetProcessThreadIds()
{
    return QStringLiteral("[%1][0x%2]")
        .arg(QString::number(QCoreApplication::applicationPid()), QString::number(CurrentThreadId(), 16));
}

void DebugLogger::Log(int category, int level, const char* file, int line, const char* function, const QString& text)
{
    LogWriter* writer = g_writer.load();
    if (!writer)
        return;
    // A line is never longer than a screenful of text: whatever a caller printed, one
    // line cannot fill the memory or a log file by itself.
    const QString shown = text.size() > kMaxTextChars
                              ? text.left(kMaxTextChars) + QStringLiteral("...(%1 characters)").arg(text.size())
                              : text;
    const QString entry = GetTimeStamp() + QLatin1Char(' ') + GetProcessThreadIds() + GetCategoryName(category, true) +
                          GetLevelName(level) + QLatin1Char(' ') +
                          QString::asprintf("%s:%d:%s():", file, line, function) + QLatin1Char(' ') + shown +
                          QLatin1Char('\n');
    writer->Enqueue(entry, !IsBuffered());
    if (!g_writerRunning.load(std::memory_order_acquire))
        writer->FlushNow();
}

void DebugLogger::FlushNow()
{
    if (LogWriter* writer = g_writer.load())
        writer->FlushNow();
}

void DebugLogger::Shutdown()
{
    QThread* thread = nullptr;
    {
        QMutexLocker locker(&g_writerStartMutex);
        thread = g_writerThread.exchange(nullptr);
    }
    if (!thread)
        return;
    thread->quit();
    // The writer only ever flushes to a local file; should the disk hang, the process
    // still ends, leaving the thread to the kernel rather than destroying it running.
    const bool ended = thread->wait(10000);
    g_writerRunning.store(false, std::memory_order_release);
    if (LogWriter* writer = g_writer.load())
        writer->FlushNow();
    if (ended)
        delete thread;
}
