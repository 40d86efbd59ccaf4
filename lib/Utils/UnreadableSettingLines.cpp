#include "lib/Utils/UnreadableSettingLines.h"

#include "lib/Utils/ClientSettingsStore.h"

#include <QByteArrayList>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace {
// The mark the store writes for a value it holds as no value.
const QByteArray kInvalidMark = QByteArrayLiteral("@Invalid()");
// A run reads one settings file; only tests and fuzzing read many, one after the other.
constexpr int kMaxFiles = 8;

QMutex g_keptMutex;
// By file, then by key: the value text as the file held it.
QHash<QString, QHash<QString, QByteArray>>& Kept()
{
    static QHash<QString, QHash<QString, QByteArray>> kept;
    return kept;
}

// The section and name of a key in the file: "A/B" is "B" in "[A]", "B" alone in "[General]".
struct LineName
{
    QByteArray section;
    QByteArray name;
};

LineName NameOf(const QString& key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QByteArrayLiteral("General"), key.toUtf8()};
    return {key.left(slash).toUtf8(), key.mid(slash + 1).toUtf8()};
}

QByteArrayList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

// The index of the line of `name`, with its value text; -1 when the file has none.
int FindLine(const QByteArrayList& lines, const LineName& name, QByteArray* value)
{
    QByteArray section = QByteArrayLiteral("General");
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals > 0 && section == name.section && line.left(equals).trimmed() == name.name) {
            *value = line.mid(equals + 1).trimmed();
            return i;
        }
    }
    return -1;
}
} // namespace

void KeepUnreadableSettingLine(const QString& path, const QString& key)
{
    QByteArray value;
    if (FindLine(ReadLines(path), NameOf(key), &value) < 0 || !value.startsWith("@Variant("))
        return;
    QMutexLocker locker(&g_keptMutex);
    if (!Kept().contains(path) && Kept().size() >= kMaxFiles)
        Kept().clear();
    Kept()[path].insert(key, value);
}

void RestoreUnreadableSettingLines(const QString& path)
{
    QHash<QString, QByteArray> kept;
    {
        QMutexLocker locker(&g_keptMutex);
        kept = Kept().value(path);
    }
    if (kept.isEmpty())
        return;
    QByteArrayList lines = ReadLines(path);
    bool changed = false;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        const LineName name = NameOf(it.key());
        QByteArray value;
        const int index = FindLine(lines, name, &value);
        if (index >= 0 && value == kInvalidMark) {
            lines[index] = name.name + '=' + it.value();
            changed = true;
        } else if (index < 0 || value != it.value()) {
            QMutexLocker locker(&g_keptMutex);
            Kept()[path].remove(it.key());
        }
    }
    if (!changed)
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(lines.join('\n')) >= 0)
        file.commit();
    KeepSettingsFilePrivate(path);
}
