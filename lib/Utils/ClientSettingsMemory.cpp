#include "lib/Utils/ClientSettingsMemory.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/UnreadableSettingLines.h"
#include "platform/StartupEntry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QRecursiveMutex>
#include <QThread>

#include <atomic>

namespace {
// What the client does about a settings file that it does not read or write.
enum class Problem { None, TooLarge, Unreadable, Unwritable };

struct Memory
{
    // Recursive: reading the record may log, and the logger reads its own setting.
    QRecursiveMutex mutex;
    bool loaded = false;
    bool loading = false;
    // The file is too large or cannot be read: it is never written, and the settings live in
    // memory alone for this run.
    bool frozen = false;
    std::shared_ptr<const ClientSettings> record;
    std::shared_ptr<const SettingValues> values = std::make_shared<const SettingValues>();
    QString problem;
};

Memory& TheMemory()
{
    static Memory memory;
    return memory;
}

std::atomic<int> g_openings{0};

QString ProblemText(Problem problem, const QString& path)
{
    switch (problem) {
    case Problem::TooLarge:
        return QStringLiteral("The settings file %1 is larger than %2 MB and was not read. The client runs on its "
                              "default settings and leaves the file as it is.")
            .arg(QDir::toNativeSeparators(path))
            .arg(kMaxSettingsFileBytes >> 20);
    case Problem::Unreadable:
        return QStringLiteral("The settings file %1 cannot be read. The client runs on its default settings and "
                              "does not write the file.")
            .arg(QDir::toNativeSeparators(path));
    case Problem::Unwritable:
        return QStringLiteral("The settings file %1 cannot be written. Changed settings hold until the client "
                              "ends.")
            .arg(QDir::toNativeSeparators(path));
    case Problem::None:
        break;
    }
    return QString();
}

// Notes the problem, once a run; the caller tells it (TellProblem) once the lock is released.
QString NoteProblem(Memory& m, Problem problem)
{
    if (!m.problem.isEmpty())
        return QString();
    m.problem = ProblemText(problem, ClientSettingsFilePath());
    qWarning().noquote() << m.problem;
    return m.problem;
}

void TellProblem(const QString& text)
{
    if (!text.isEmpty())
        emit ClientSettingsNotifier::Instance()->SigSettingsFileProblem(text);
}

void TellChanged(bool changed)
{
    if (changed)
        emit ClientSettingsNotifier::Instance()->SigClientSettingsChanged();
}

// The file's state before it is opened: a file past the bound, a folder in its place or one
// that cannot be read is not opened at all.
Problem ProblemBeforeOpening()
{
    const QFileInfo info(ClientSettingsFilePath());
    if (!info.exists())
        return Problem::None;
    if (!info.isFile() || !info.isReadable())
        return Problem::Unreadable;
    if (info.size() > kMaxSettingsFileBytes)
        return Problem::TooLarge;
    return Problem::None;
}

void Adopt(Memory& m, const SettingValues& values)
{
    // `values` may be the ones in memory now: copied before they are replaced.
    auto adopted = std::make_shared<const SettingValues>(values);
    m.record = std::make_shared<const ClientSettings>(ClientSettingsFromValues(*adopted, QString()));
    m.values = std::move(adopted);
}

// Reads the file into memory; a first run writes every key at once. Under the lock.
QString Load(Memory& m)
{
    m.loading = true;
    m.frozen = false;
    QString told;
    const Problem before = ProblemBeforeOpening();
    bool firstRun = false;
    if (before != Problem::None) {
        m.frozen = true;
        told = NoteProblem(m, before);
        Adopt(m, SettingValues());
    } else {
        ClientSettingsStore store(ClientSettingsStore::Opening::OfMemory);
        SettingValues values = ValuesOfStore(store);
        if (store.status() == QSettings::AccessError) {
            m.frozen = true;
            told = NoteProblem(m, Problem::Unreadable);
            values.clear();
        }
        // A value of an unknown type keeps its line through every later save.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!it.value().isValid())
                KeepUnreadableSettingLine(store.fileName(), it.key());
        }
        Adopt(m, values);
        firstRun = !m.frozen && IsFirstRun(values);
        if (firstRun) {
            // A first run writes every key with its default, in the same opening.
            WriteClientSettings(store, *m.record);
            store.sync();
            if (store.status() != QSettings::NoError)
                told = NoteProblem(m, Problem::Unwritable);
            else
                Adopt(m, ValuesOfStore(store));
        }
    }
    m.loaded = true;
    m.loading = false;
    if (firstRun)
        StartupEntry::Remove();
    return told;
}

// The defaults, for a reader that comes while the file is being read (the logger, asked
// for its configuration by a line the reading logs).
std::shared_ptr<const ClientSettings> WhileLoading()
{
    static const auto defaults = std::make_shared<const ClientSettings>(ClientSettings::Defaults());
    return defaults;
}

// Ensures the file has been read; the problem to tell, if this read found one.
QString EnsureLoaded(Memory& m)
{
    return m.loaded || m.loading ? QString() : Load(m);
}

// Opens the store to write, when the file may be written: false, with the problem to tell,
// when it may not.
bool MayWrite(Memory& m, QString* told)
{
    if (m.frozen)
        return false;
    const Problem before = ProblemBeforeOpening();
    if (before != Problem::None) {
        // Grown or replaced by another program since it was read: left as it is.
        m.frozen = true;
        *told = NoteProblem(m, before);
        return false;
    }
    return true;
}

// After the writes of a save: the store's values, which hold the other programs' changes
// too, become the settings in memory. False when the file did not take the writes.
bool Written(Memory& m, ClientSettingsStore& store, QString* told)
{
    store.sync();
    if (store.status() != QSettings::NoError) {
        *told = NoteProblem(m, Problem::Unwritable);
        return false;
    }
    Adopt(m, ValuesOfStore(store));
    return true;
}
} // namespace

ScreenedClientSettingsFile::ScreenedClientSettingsFile()
{
    ++g_openings;
    ScreenUndecodableSettingLines(ClientSettingsFilePath());
}

ClientSettingsStore::~ClientSettingsStore()
{
    sync();
    RestoreUnreadableSettingLines(fileName());
    if (m_opening != Opening::Outside)
        return;
    Memory& m = TheMemory();
    bool changed = false;
    {
        QMutexLocker locker(&m.mutex);
        if (m.loaded && !m.frozen && !m.loading) {
            const ClientSettings before = *m.record;
            Adopt(m, ValuesOfStore(*this));
            changed = before != *m.record;
        }
    }
    TellChanged(changed);
}

namespace {
// Reads the file when nothing has read it yet, then takes what `take` takes from memory.
template <typename Take>
auto TakeLoaded(Take take)
{
    Memory& m = TheMemory();
    QString told;
    decltype(take(m)) taken;
    {
        QMutexLocker locker(&m.mutex);
        told = EnsureLoaded(m);
        taken = take(m);
    }
    TellProblem(told);
    return taken;
}
} // namespace

std::shared_ptr<const ClientSettings> CurrentClientSettings()
{
    return TakeLoaded([](const Memory& m) { return m.loading ? WhileLoading() : m.record; });
}

std::shared_ptr<const SettingValues> CurrentSettingValues()
{
    return TakeLoaded([](const Memory& m) { return m.values; });
}

void ForgetClientSettings()
{
    Memory& m = TheMemory();
    QMutexLocker locker(&m.mutex);
    m.loaded = false;
    m.frozen = false;
    m.record.reset();
    m.values = std::make_shared<const SettingValues>();
    m.problem.clear();
}

void ClearAllClientSettings()
{
    // A file that is not read is not cleared either.
    if (ProblemBeforeOpening() == Problem::None) {
        ClientSettingsStore store(ClientSettingsStore::Opening::OfMemory);
        store.clear();
    }
    ForgetClientSettings();
}

void ReloadClientSettings()
{
    Memory& m = TheMemory();
    QString told;
    {
        QMutexLocker locker(&m.mutex);
        m.loaded = false;
        told = Load(m);
    }
    TellProblem(told);
    TellChanged(true);
}

void RecheckClientSettings()
{
    Memory& m = TheMemory();
    bool changed = false;
    {
        QMutexLocker locker(&m.mutex);
        if (!m.loaded || m.loading || m.frozen)
            return;
        const ClientSettings before = *m.record;
        Adopt(m, *m.values);
        changed = before != *m.record;
    }
    TellChanged(changed);
}

bool StoreClientSettings(const ClientSettings& settings)
{
    Memory& m = TheMemory();
    QString told;
    bool stored = true;
    bool changed = false;
    {
        QMutexLocker locker(&m.mutex);
        told = EnsureLoaded(m);
        const std::shared_ptr<const ClientSettings> before = m.record;
        if (m.loading || (settings == *before && !settings.ProxyAuthPasswd.NeedsProtecting()))
            return true;
        if (!MayWrite(m, &told)) {
            // The settings hold for this run; the file is left as it is.
            m.record = std::make_shared<const ClientSettings>(settings);
            stored = false;
        } else {
            ClientSettingsStore store(ClientSettingsStore::Opening::OfMemory);
            WriteChangedClientSettings(store, settings, *before);
            stored = Written(m, store, &told);
            if (!stored)
                m.record = std::make_shared<const ClientSettings>(settings);
        }
        changed = *before != *m.record;
    }
    TellProblem(told);
    TellChanged(changed);
    return stored;
}

bool StoreSettingValue(const QString& key, const QVariant& value)
{
    Memory& m = TheMemory();
    QString told;
    bool stored = false;
    bool changed = false;
    {
        QMutexLocker locker(&m.mutex);
        told = EnsureLoaded(m);
        if (m.loading)
            return false;
        const auto old = m.values->constFind(key);
        const bool same = value.isValid() ? old != m.values->constEnd() && *old == value : old == m.values->constEnd();
        if (same)
            return true;
        if (MayWrite(m, &told)) {
            const ClientSettings before = *m.record;
            ClientSettingsStore store(ClientSettingsStore::Opening::OfMemory);
            if (value.isValid())
                store.setValue(key, value);
            else
                store.remove(key);
            stored = Written(m, store, &told);
            changed = stored;
        }
        if (!stored) {
            // Held in memory for this run.
            SettingValues values = *m.values;
            if (value.isValid())
                values.insert(key, value);
            else
                values.remove(key);
            m.values = std::make_shared<const SettingValues>(values);
            changed = true;
        }
    }
    TellProblem(told);
    TellChanged(changed);
    return stored;
}

QString SettingsFileProblem()
{
    Memory& m = TheMemory();
    QMutexLocker locker(&m.mutex);
    return m.problem;
}

int SettingsFileOpenings()
{
    return g_openings.load();
}

ClientSettingsNotifier* ClientSettingsNotifier::Instance()
{
    // Never destroyed: a save may come from a static destructor.
    static ClientSettingsNotifier* const notifier = [] {
        auto* made = new ClientSettingsNotifier;
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return notifier;
}
