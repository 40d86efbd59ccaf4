#pragma once
#include "gui/Widget/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

#include <QMap>
#include <QModelIndex>
#include <QVariant>

class DoorAccessRuleEditDoor;
class DoorAccessRuleEditInfo;
class DoorAccessRuleEditOneTime;
class DoorAccessRuleEditRecurrence;
class UlvoTabWidget;
class UlvoValidateLockable;

// The editor of an existing access rule: information, doors, recurrence and one-time
// periods as tabs; Save sends the whole rule and the window stays open. GUI thread.
class DoorAccessRuleEditor : public UlvoWindow, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    DoorAccessRuleEditor();

    void SetRuleFromIndex(const QModelIndex& index);
    bool ValidateAll();
    // The rule object Save sends: every field of the rule, the pages' values over the loaded ones.
    Json::Value BuildRule();
    void SaveCallback(bool ok, const Json::Value& data);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    DoorAccessRuleEditInfo* GetInfoPage() const { return m_pInfo; }
    DoorAccessRuleEditDoor* GetDoorPage() const { return m_pDoor; }
    DoorAccessRuleEditRecurrence* GetRecurrencePage() const { return m_pRecurrence; }
    DoorAccessRuleEditOneTime* GetOneTimePage() const { return m_pOneTime; }
    const QMap<int, QVariant>& GetRule() const { return m_rule; }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }

signals:
    void SigSaved();

public slots:
    void SlotCheckSave();
    void SlotCheckClose();

private:
    QList<UlvoValidateLockable*> GetValidateLockables() const;
    void Save();
    void UpdateTitle();

    // The rule comes from the list row; the door page lists the server's doors.
    enum Page { PAGE_DOORS };
    UlvoPageLoadState m_loads;
    QMap<int, QVariant> m_rule;
    UlvoTabWidget* m_pTabs;
    DoorAccessRuleEditInfo* m_pInfo;
    DoorAccessRuleEditDoor* m_pDoor;
    DoorAccessRuleEditRecurrence* m_pRecurrence;
    DoorAccessRuleEditOneTime* m_pOneTime;
};
