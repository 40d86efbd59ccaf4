#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>
#include <QWidget>

class UlvoLineEdit;

// The access rule pages exchange a rule as field id (an access rule role) to value; a page
// gives back only the fields it edits.
using DoorAccessRuleData = QMap<int, QVariant>;
using DoorAccessRulePageData = QList<QPair<int, QVariant>>;

// The access rule's JSON key of a field id; empty for an id outside the table.
QString DoorAccessRuleKey(int fieldId);

// The information page of an access rule: its name (required, at most 32 characters) and
// description (at most 64).
class DoorAccessRuleEditInfo : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorAccessRuleEditInfo(QWidget* parent);

    DoorAccessRulePageData GetData() const;
    void SetData(const DoorAccessRuleData& data);
    bool Validate() override;
    bool IsDefault() override { return true; }

    UlvoLineEdit* GetNameField() const { return m_pName; }
    UlvoLineEdit* GetDescriptionField() const { return m_pDescription; }

private:
    UlvoLineEdit* m_pName;
    UlvoLineEdit* m_pDescription;
};

// One of the four access rule pages behind one interface, for the wizard pages that show it.
class AbstractDoorAccessRulePageContent
{
public:
    virtual ~AbstractDoorAccessRulePageContent() = default;
    virtual DoorAccessRulePageData GetData() = 0;
    virtual bool IsValid() = 0;
    virtual void SetData(const DoorAccessRuleData& data) = 0;
    virtual QWidget* GetWidget() = 0;
};

// The interface over a page of class T; the page belongs to the wizard page that shows it.
template <typename T>
class DoorAccessRulePageContent : public AbstractDoorAccessRulePageContent
{
public:
    explicit DoorAccessRulePageContent(T* page) : m_pPage(page) {}
    DoorAccessRulePageData GetData() override { return m_pPage->GetData(); }
    bool IsValid() override { return static_cast<UlvoValidateLockable*>(m_pPage)->Validate(); }
    void SetData(const DoorAccessRuleData& data) override { m_pPage->SetData(data); }
    QWidget* GetWidget() override { return m_pPage; }

private:
    T* m_pPage;
};
