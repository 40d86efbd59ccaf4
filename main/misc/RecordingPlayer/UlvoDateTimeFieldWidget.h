#pragma once
#include <QMap>
#include <QPointer>
#include <QWidget>

class UlvoDateField;
class UlvoLineEdit;

// One point in time to the second: a date button and hour, minute and second edits. Besides
// its own allowed range, a field can be tied to other fields by order (earlier, later, equal,
// different); tied fields also keep at least 10 s apart. The related fields are only referred
// to: their owner keeps them alive. Widget owned by its Qt parent; GUI thread.
class UlvoDateTimeFieldWidget : public QWidget
{
    Q_OBJECT
public:
    // How this field's time a must stand to the other field's time d.
    enum RelationKind { RELATION_EQUAL = 0, RELATION_EARLIER = 1, RELATION_LATER = 2, RELATION_DIFFERENT = 3 };
    static constexpr int kMinDistanceSec = 10;

    explicit UlvoDateTimeFieldWidget(QWidget* parent = nullptr);

    int GetTime() const;
    void SetTimeRange(int min, int max);
    void AddRelation(int kind, UlvoDateTimeFieldWidget* other);
    void Validate();
    void CheckRelations();
    void SetLegal(bool legal, const QString& text);
    void SetToolTips(const QString& text);

    bool IsComplete() const { return m_complete; }
    bool IsLegal() const { return m_legal; }
    UlvoDateField* GetDateField() const { return m_pDateField; }
    UlvoLineEdit* GetHourEdit() const { return m_pHourEdit; }
    UlvoLineEdit* GetMinuteEdit() const { return m_pMinuteEdit; }
    UlvoLineEdit* GetSecondEdit() const { return m_pSecondEdit; }

signals:
    void SigTimeUpdate();
    void SigValidateDone();

private:
    QList<UlvoLineEdit*> Edits() const;

    QMap<int, QPointer<UlvoDateTimeFieldWidget>> m_relations;
    int m_minTime = 0;
    int m_maxTime = 0;
    bool m_complete = true;
    bool m_legal = true;
    UlvoDateField* m_pDateField = nullptr;
    UlvoLineEdit* m_pHourEdit = nullptr;
    UlvoLineEdit* m_pMinuteEdit = nullptr;
    UlvoLineEdit* m_pSecondEdit = nullptr;
};

// Whether time a stands to time d as the relation kind asks; unknown kinds always hold.
bool DateTimeOrderHolds(int kind, int a, int d);
