#pragma once
#include <QString>
#include <QStringList>

// A field that can describe its current value as a filter condition: a display name
// (set by the field's owner) and the value texts as a user reads them.
class UlvoConditionData
{
public:
    virtual ~UlvoConditionData() = default;
    virtual QString GetVarName() const = 0;
    virtual QStringList GetConditionValues() const = 0;
};

class UlvoVarNameConditionData : public UlvoConditionData
{
public:
    QString GetVarName() const override { return m_strVarName; }
    void SetVarName(const QString& name) { m_strVarName = name; }

private:
    QString m_strVarName;
};

// A copy of a field's condition taken when a filter is applied, so the condition bar
// keeps showing what was applied while the field is edited further.
class UlvoStaticConditionData : public UlvoVarNameConditionData
{
public:
    UlvoStaticConditionData() = default;
    explicit UlvoStaticConditionData(const UlvoConditionData& field)
    {
        SetVarName(field.GetVarName());
        m_conditionValues = field.GetConditionValues();
    }
    QStringList GetConditionValues() const override { return m_conditionValues; }
    void SetConditionValues(const QStringList& values) { m_conditionValues = values; }

private:
    QStringList m_conditionValues;
};
