#pragma once
#include "gui/Widget/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QModelIndex>
#include <QVariant>

class DoorControllerEditAdv;
class DoorControllerEditDoor;
class DoorControllerEditInfo;
class UlvoTabWidget;
class UlvoValidateLockable;

// Changes a door controller the server knows: its connection, one tab per door and its
// advanced settings; Save sends the whole controller and the window stays open. The stored
// password is never loaded: the placeholder goes back unless the operator types a new one.
// GUI thread.
class DoorControllerEditor : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    DoorControllerEditor();

    void SetController(const QModelIndex& controller);
    void SwitchToDoorTab(int doorIndex);
    bool ValidateAll();
    Json::Value GetDoorParam() const;
    // The "Save" controller object of the pages' current values.
    Json::Value BuildController() const;
    void SaveCallback(bool ok, const Json::Value& data);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    int GetControllerId() const { return m_nCtrlerId; }
    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    DoorControllerEditInfo* GetInfo() const { return m_pInfo; }
    const QList<DoorControllerEditDoor*>& GetDoorTabs() const { return m_doorTabs; }
    DoorControllerEditAdv* GetAdv() const { return m_pAdv; }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }

signals:
    void SigControllerModified();

public slots:
    void SlotCheckClose();
    void SlotCloseConfirmed();
    void SlotCheckSave();

private:
    QList<UlvoRevertable*> Pages() const;
    QList<UlvoValidateLockable*> ValidationPages() const;
    void Save();
    void UpdateTitle();

    // The other pages come from the list row; the advanced page's time zones come from the
    // server.
    enum Page { PAGE_TIME_ZONES };
    UlvoPageLoadState m_loads;
    int m_nCtrlerId = 0;
    int m_nCtrlerStatus = 0;
    QVariantList m_doors;
    UlvoTabWidget* m_pTabs;
    DoorControllerEditInfo* m_pInfo;
    QList<DoorControllerEditDoor*> m_doorTabs;
    DoorControllerEditAdv* m_pAdv;
};
