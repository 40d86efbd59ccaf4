#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

// Lets an editor page find unsaved changes by comparing snapshots of its fields: the
// original state right after loading and the current state when asked.
class UlvoStateSaver
{
public:
    using State = QHash<QString, QVariant>;

    virtual ~UlvoStateSaver();
    virtual void SaveCurrentState();
    virtual void SaveOriginalState();
    virtual State GetCurrentState();
    // The page writes each field's value under its key.
    virtual void SaveState(State& state) = 0;

    State CurrentState() const { return m_currentState; }
    static QVariant& StateValue(State& state, const QString& key);

    // True when the key's value differs between the original and the current state,
    // both read as the given type (unconvertible values read as 0, false or "").
    bool CompareStateInt(const QString& key);
    bool CompareStateString(const QString& key);
    bool CompareStateBool(const QString& key);

    // Keys whose values never reach the log (passwords, secrets); compared all the same.
    void SetSecretKeys(const QStringList& keys) { m_secretKeys = keys; }
    bool IsSecretKey(const QString& key) const;

private:
    bool CompareStateAs(const QString& key, bool (*same)(const QVariant&, const QVariant&));
    void LogDifference(const QString& key, const QString& original, const QString& current) const;

    State m_currentState;
    State m_originalState;
    QStringList m_secretKeys;
};
