#include "lib/Utils/UnreadableSettingLines.h"

#include "lib/Utils/ClientSettingsStore.h"

#include <QByteArrayList>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QMetaType>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cctype>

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
// The bytes of a value text as the store unescapes it (\\0, \\x7f, \\v and the like).
QByteArray Unescaped(const QByteArray& text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 >= text.size()) {
            out.append(c);
            continue;
        }
        const char next = text.at(++i);
        static const QByteArray kNamed("abfnrtv");
        static const char kCodes[] = {7, 8, 12, 10, 13, 9, 11};
        const int named = kNamed.indexOf(next);
        if (named >= 0) {
            out.append(kCodes[named]);
        } else if (next == 'x') {
            int code = 0;
            while (i + 1 < text.size() && isxdigit(static_cast<unsigned char>(text.at(i + 1))))
                code = (code * 16 + QByteArray(1, text.at(++i)).toInt(nullptr, 16)) & 0xFFFF;
            out.append(char(code & 0xFF));
        } else if (next >= '0' && next <= '7') {
            int code = next - '0';
            while (i + 1 < text.size() && text.at(i + 1) >= '0' && text.at(i + 1) <= '7')
                code = (code * 8 + (text.at(++i) - '0')) & 0xFFFF;
            out.append(char(code & 0xFF));
        } else {
            out.append(next);
        }
    }
    return out;
}

// A "@Variant(...)" value as the store writes one: the whole value, printable characters and
// the plain escapes only (no list separator, quote or continued line), so that the bytes read
// here are the bytes the store would decode.
bool WellFormedVariant(const QByteArray& value)
{
    static const QRegularExpression kShape(QStringLiteral(
        R"(^@Variant\((?:\\[0abfnrtv\\](?![0-7])|\\x[0-9a-fA-F]{1,2}(?![0-9a-fA-F])|[\x20-\x21\x23-\x2b\x2d-\x3a\x3c-\x5b\x5d-\x7e])*\)$)"));
    return kShape.match(QString::fromLatin1(value)).hasMatch();
}

// Whether the store may decode a "@Variant(...)" value: its stream names one of the plain
// types (numbers, texts, bytes, dates, geometry) or a type by name, whose unknown names it
// reads as no value. Lists, maps and the other containers are refused.
bool DecodableVariant(const QByteArray& value)
{
    const QByteArray inner = value.mid(9, value.size() - 10);
    const QByteArray bytes = Unescaped(inner);
    if (bytes.size() < 4)
        return true;
    const quint32 type = qFromBigEndian<quint32>(bytes.constData());
    static const QList<quint32> kPlain = {0,  1,  2,  3,  4,  5,  6,  7,  10, 12, 14, 15, 16, 17, 19, 20,
                                          21, 22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37, 38, 40, 127};
    if (type != 127)
        return kPlain.contains(type);
    // A type by name: a name no type of this client has reads as no value; a known one is
    // decoded as its type, and only a plain one may be.
    if (bytes.size() < 8)
        return true;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + 4);
    QByteArray name = bytes.mid(8, int(qMin<quint32>(length, 256)));
    if (name.endsWith('\0'))
        name.chop(1);
    const int known = QMetaType::type(name.constData());
    return known == QMetaType::UnknownType || kPlain.contains(quint32(known));
}
} // namespace

QString ClientSettingsFilePath()
{
    // Where QSettings keeps a user's native-format settings on this system.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Ulvomark/Tarnwatch Client.conf");
}

bool ScreenUndecodableSettingLines(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = file.readAll();
    file.close();
    // Every store opens the file so: one with no such value is only read.
    if (!original.contains("@Variant("))
        return false;
    QByteArrayList lines = original.split('\n');
    bool changed = false;
    for (QByteArray& line : lines) {
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (!value.contains("@Variant(") || (WellFormedVariant(value) && DecodableVariant(value)))
            continue;
        qWarning().noquote() << "Settings file" << path << ": the value of" << line.left(equals).trimmed()
                             << "cannot be decoded; it is read as no value (the file as it was is kept as"
                             << path + QStringLiteral(".unreadable") << ")";
        line = line.left(equals + 1) + kInvalidMark;
        changed = true;
    }
    if (!changed)
        return false;
    QSaveFile backup(path + QStringLiteral(".unreadable"));
    if (!backup.open(QIODevice::WriteOnly) || backup.write(original) != original.size() || !backup.commit())
        return false;
    QSaveFile screened(path);
    if (!screened.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = lines.join('\n');
    return screened.write(text) == text.size() && screened.commit();
}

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
