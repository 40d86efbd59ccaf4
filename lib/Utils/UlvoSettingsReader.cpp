#include "lib/Utils/UlvoSettingsReader.h"

#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/SettingsConversions.h"
#include "lib/Utils/UnreadableSettingLines.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>
#include <QVariant>

namespace {
// The refusals already logged this run, by key and reason: every component builds a
// settings record of its own, and one refused value must not write a line each time.
QMutex g_loggedMutex;
QSet<QString>& LoggedKeys()
{
    static QSet<QString> keys;
    return keys;
}

bool IsScalar(const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool IsText(const QVariant& value)
{
    return value.type() == QVariant::String || value.type() == QVariant::ByteArray;
}

// What a refused value is, where a `wanted` belongs.
QString KindRefused(const QVariant& value, const char* wanted)
{
    if (!value.isValid())
        return QStringLiteral("a value of a type this client does not know where %1 belongs")
            .arg(QLatin1String(wanted));
    return QStringLiteral("a %1 where %2 belongs").arg(QLatin1String(value.typeName()), QLatin1String(wanted));
}
} // namespace

SettingValues ValuesOfStore(const QSettings& store)
{
    SettingValues values;
    for (const QString& key : store.allKeys())
        values.insert(key, store.value(key));
    return values;
}

UlvoSettingsReader::UlvoSettingsReader(const QSettings& store)
    : m_ownValues(ValuesOfStore(store)), m_values(m_ownValues), m_fileName(store.fileName())
{
}

UlvoSettingsReader::UlvoSettingsReader(const SettingValues& values, const QString& fileName)
    : m_values(values), m_fileName(fileName)
{
}

bool UlvoSettingsReader::Find(const QString& key, QVariant& value) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return false;
    value = *found;
    // A value of a type this client does not know: its line must outlive the next write.
    if (!value.isValid() && !m_fileName.isEmpty())
        KeepUnreadableSettingLine(m_fileName, key);
    return true;
}

void UlvoSettingsReader::Refuse(const QString& key, const QString& why)
{
    m_refused.append(key);
    // Until the logger has read its own configuration it writes nothing; the key is
    // logged by the first read after that.
    if (!ULVO_LOG_ON(DebugLogger::TASKBAR, DebugLogger::LOG_WARN))
        return;
    {
        const QString logged = key + QLatin1Char('\n') + why;
        QMutexLocker locker(&g_loggedMutex);
        if (LoggedKeys().contains(logged))
            return;
        LoggedKeys().insert(logged);
    }
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN,
             "Setting \"%s\" refused: %s; its default is used and the stored value kept", qUtf8Printable(key),
             qUtf8Printable(why));
}

bool UlvoSettingsReader::Bool(const QString& key, bool fallback)
{
    QVariant value;
    if (!Find(key, value))
        return fallback;
    if (IsScalar(value))
        return value.toBool();
    if (IsText(value)) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
    }
    Refuse(key, IsText(value) ? QStringLiteral("a text where a boolean belongs") : KindRefused(value, "a boolean"));
    return fallback;
}

int UlvoSettingsReader::Int(const QString& key, int fallback, int lowest, int highest)
{
    QVariant value;
    if (!Find(key, value))
        return fallback;
    bool ok = false;
    const qlonglong number = IsScalar(value) || IsText(value) ? value.toLongLong(&ok) : 0;
    if (!ok) {
        Refuse(key, IsScalar(value) || IsText(value) ? QStringLiteral("no whole number")
                                                     : KindRefused(value, "a whole number"));
        return fallback;
    }
    if (number < lowest || number > highest) {
        Refuse(key, QStringLiteral("%1 is outside %2 to %3").arg(number).arg(lowest).arg(highest));
        return fallback;
    }
    return int(number);
}

float UlvoSettingsReader::OneOf(const QString& key, float fallback, const QVector<float>& allowed)
{
    QVariant value;
    if (!Find(key, value))
        return fallback;
    bool ok = false;
    const float number = IsScalar(value) || IsText(value) ? value.toFloat(&ok) : 0.0f;
    if (!ok) {
        Refuse(key, IsScalar(value) || IsText(value) ? QStringLiteral("no number") : KindRefused(value, "a number"));
        return fallback;
    }
    for (float choice : allowed) {
        if (number == choice)
            return number;
    }
    QStringList choices;
    for (float choice : allowed)
        choices << QString::number(double(choice));
    Refuse(key, QStringLiteral("%1 is none of %2").arg(double(number)).arg(choices.join(QStringLiteral(", "))));
    return fallback;
}

QString UlvoSettingsReader::Text(const QString& key, const QString& fallback, int maxChars)
{
    QVariant value;
    if (!Find(key, value))
        return fallback;
    if (!IsText(value) && !IsScalar(value)) {
        Refuse(key, KindRefused(value, "a text"));
        return fallback;
    }
    const QString text = value.toString();
    if (text.size() > maxChars) {
        Refuse(key, QStringLiteral("%1 characters, more than its %2").arg(text.size()).arg(maxChars));
        return fallback;
    }
    return text;
}

QRect UlvoSettingsReader::Geometry(const QString& key, const QRect& fallback, const QRect& screens)
{
    QVariant value;
    if (!Find(key, value))
        return fallback;
    if (!IsText(value)) {
        Refuse(key, KindRefused(value, "a rectangle text"));
        return fallback;
    }
    const QRect rect = StringToRect(value.toString().left(kMaxSettingTextChars));
    if (rect.isNull())
        return rect;
    const bool inBounds = rect.width() <= kMaxWindowSide && rect.height() <= kMaxWindowSide &&
                          qAbs(qint64(rect.x())) <= kMaxWindowPosition && qAbs(qint64(rect.y())) <= kMaxWindowPosition;
    const bool onScreens = screens.isNull() || (rect.width() <= screens.width() && rect.height() <= screens.height() &&
                                                rect.intersects(screens));
    if (!inBounds || !onScreens) {
        Refuse(key, QStringLiteral("%1 does not fit the screens").arg(RectToString(rect)));
        return fallback;
    }
    return rect;
}

QString ReadSettingText(const QString& key, int maxChars, const QString& fallback)
{
    const std::shared_ptr<const SettingValues> values = CurrentSettingValues();
    return UlvoSettingsReader(*values, QString()).Text(key, fallback, maxChars);
}
