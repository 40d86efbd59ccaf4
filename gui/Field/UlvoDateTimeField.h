#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QDateTime>
#include <QWidget>

class UlvoDateField;
class UlvoTimeField;

// A date field and a quarter-hour time field side by side (optionally with a "/" between),
// treated as one field: one revertable value, one condition text ("yyyy/M/d" and the time),
// one pop-up hit test. Widget owned by its Qt parent; GUI thread.
class UlvoDateTimeField : public QWidget, public UlvoRevertable, public UlvoVarNameConditionData, public UlvoUnderMouse
{
    Q_OBJECT
public:
    UlvoDateTimeField(QWidget* parent, bool withSlash);

    UlvoDateField* GetDateField() const { return m_pDateField; }
    UlvoTimeField* GetTimeField() const { return m_pTimeField; }
    QDateTime GetDateTime() const;
    void Retranslate();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

private:
    bool m_blWithSlash;
    UlvoDateField* m_pDateField;
    UlvoTimeField* m_pTimeField;
};
