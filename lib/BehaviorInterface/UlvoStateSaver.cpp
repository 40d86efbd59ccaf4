/*
 * Compares two snapshots of named values, an original and a current one, both filled by SaveState.
 * The comparisons take no new snapshot, so the caller refreshes the current state first. The typed
 * variants differ only in how they read a value; CompareStateAs does the lookup, the check and the
 * logging.
 */
#include "lib/BehaviorInterface/UlvoStateSaver.h"

#include "main/misc/Debug/DebugLogger.h"

namespace {
// Keys that name a secret are masked in the log even when the page did not list them.
bool LooksSecret(const QString& key)
{
    // Matches parts of a key in any letter case, so "AdminPassword" is caught.
    const QString lower = key.toLower();
    return lower.contains(QLatin1String("password")) || lower.contains(QLatin1String("passwd")) ||
           lower.contains(QLatin1String("secret"));
}

// A state value read as one type; what does not convert reads as 0, "" or false.
int ReadInt(const QVariant& v)
{
    if (v.type() == QVariant::Int)
        return v.toInt();
    // The string "12" equals the number 12 here, while "abc" reads as 0 and so equals a missing
    // value.
    bool ok = false;
    const int value = v.toInt(&ok);
    return ok ? value : 0;
}

QString ReadString(const QVariant& v)
{
    if (v.type() == QVariant::String)
        return v.toString();
    return v.canConvert<QString>() ? v.toString() : QString();
}

bool ReadBool(const QVariant& v)
{
    if (v.type() == QVariant::Bool)
        return v.toBool();
    return v.canConvert<bool>() ? v.toBool() : false;
}

// Turns each reader into a plain function whose address CompareStateAs can take.
template <auto Read>
bool SameAs(const QVariant& original, const QVariant& current)
{
    return Read(original) == Read(current);
}
} // namespace

UlvoStateSaver::~UlvoStateSaver() = default;

void UlvoStateSaver::SaveCurrentState()
{
    SaveState(m_currentState);
}

void UlvoStateSaver::SaveOriginalState()
{
    SaveState(m_originalState);
}

UlvoStateSaver::State UlvoStateSaver::GetCurrentState()
{
    SaveCurrentState();
    return m_currentState;
}

// A missing key is inserted with an invalid value, so looking it up adds it to the state.
QVariant& UlvoStateSaver::StateValue(State& state, const QString& key)
{
    auto it = state.find(key);
    if (it == state.end())
        it = state.insert(key, QVariant());
    return it.value();
}

bool UlvoStateSaver::IsSecretKey(const QString& key) const
{
    return m_secretKeys.contains(key) || LooksSecret(key);
}

void UlvoStateSaver::LogDifference(const QString& key, const QString& original, const QString& current) const
{
    const bool secret = IsSecretKey(key);
    // Only the values are masked; the key itself is still logged.
    const QString ori = secret ? QStringLiteral("***") : original;
    const QString cur = secret ? QStringLiteral("***") : current;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3, "State '%s' is different, (ori, cur) = ('%s', '%s')",
             key.toUtf8().constData(), ori.toUtf8().constData(), cur.toUtf8().constData());
}

bool UlvoStateSaver::CompareStateInt(const QString& key)
{
    return CompareStateAs(key, SameAs<ReadInt>);
}

bool UlvoStateSaver::CompareStateString(const QString& key)
{
    return CompareStateAs(key, SameAs<ReadString>);
}

bool UlvoStateSaver::CompareStateBool(const QString& key)
{
    return CompareStateAs(key, SameAs<ReadBool>);
}

// Answers true when the values differ. A key missing from both states reads as the same default
// twice and counts as equal.
bool UlvoStateSaver::CompareStateAs(const QString& key, bool (*same)(const QVariant&, const QVariant&))
{
    // The two references point into separate states, so an insert by the second lookup does not
    // disturb the first.
    const QVariant& o = StateValue(m_originalState, key);
    const QVariant& c = StateValue(m_currentState, key);
    if (same(o, c))
        return false;
    // The log shows the plain string form, not the typed value that was compared.
    LogDifference(key, o.toString(), c.toString());
    return true;
}
