#pragma once
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QVariant>

class SchedulePicker;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoLoadingMask;
class UlvoMultiSelectField;

// The legend of a door's authentication schedule: PIN, card number, card raw, customize
// and delete, in three columns.
class DoorScheduleLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit DoorScheduleLegend(QWidget* parent);
};

// One direction of a door (0 admittance, 1 exit): which identifiers a person presents in
// which half hour of the week, and which combinations count as "customize". Masked and
// disabled while the door has no reader for that direction.
class DoorScheduleFieldSet : public UlvoFieldSet, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    DoorScheduleFieldSet(QWidget* parent, int direction);

    void LoadSchedule(const QVariantList& doors, const QVariantList& idPoints, int doorIndex);
    // {"schedule": 336 digits, "direction", "custom_auth": checked option ids joined by ","}.
    Json::Value ToJson() const;
    bool IsContentEnabled() const;

    int GetDirection() const { return m_nDirection; }
    UlvoMultiSelectField* GetIdentifierField() const { return m_pIdentifiers; }
    SchedulePicker* GetPicker() const { return m_pPicker; }
    DoorScheduleLegend* GetLegend() const { return m_pLegend; }
    UlvoLoadingMask* GetMask() const { return m_pMask; }

private:
    QWidget* m_pContent;
    UlvoLoadingMask* m_pMask;
    DoorScheduleLegend* m_pLegend;
    UlvoMultiSelectField* m_pIdentifiers;
    SchedulePicker* m_pPicker;
    int m_nDirection;
};

// One door of a controller: its name, the camera paired with it and its two schedules.
// With pairing off, the pairing last committed is kept and still saved. GUI thread.
class DoorControllerEditDoor : public ScrollAreaPanel, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    DoorControllerEditDoor(int serverId, QWidget* parent);

    void LoadDoor(const QVariantList& doors, const QVariantList& idPoints, int doorIndex);
    void LoadDoorFromIndex(const QModelIndex& controller, int doorIndex);
    void ResetDoor();

    QString GetName() const;
    bool GetEnableCam() const;
    int GetCamHbId() const;
    int GetCamId() const;
    Json::Value GetAuthProfileSchedule() const;

    void Commit() override;
    bool IsDirty() override;
    bool Validate() override;

    bool IsNewDoor() const { return m_blNewDoor; }
    UlvoLineEdit* GetNameField() const { return m_pName; }
    UlvoCheckBox* GetPairBox() const { return m_pPair; }
    UlvoComboBox* GetServerBox() const { return m_pServerBox; }
    UlvoComboBox* GetCameraBox() const { return m_pCameraBox; }
    DoorScheduleFieldSet* GetEntrySet() const { return m_pEntry; }
    DoorScheduleFieldSet* GetExitSet() const { return m_pExit; }

public slots:
    void SlotPairCamChkChanged();
    void SlotUpdateCameraComboBox();

private:
    void LoadCameraLists();
    void SelectServer(int id);
    void SelectCamera(int id);
    void SetPairCamChecked(bool checked);
    bool AreBoxesLegal() const;

    int m_nServerId;
    int m_nSavedCamId = 0;
    int m_nSavedCamHbId = 0;
    bool m_blNewDoor = false;
    QMap<int, QList<QPair<int, QString>>> m_cameras;
    UlvoLineEdit* m_pName;
    UlvoCheckBox* m_pPair;
    UlvoComboBox* m_pServerBox;
    UlvoComboBox* m_pCameraBox;
    DoorScheduleFieldSet* m_pEntry;
    DoorScheduleFieldSet* m_pExit;
};

// The add wizard's page of one door: loads its door from the wizard's door data whenever it
// becomes current with an empty name, so a name the operator typed is kept.
class DoorControllerDoorPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    DoorControllerDoorPage(int serverId, int doorIndex, int nextId);

    int NextId() override { return m_nNextId; }
    void SetNextId(int id) { m_nNextId = id; }
    void InitializePage() override;
    int GetDoorIndex() const { return m_nDoorIndex; }
    DoorControllerEditDoor* GetEditDoor() const { return m_pEditDoor; }

private:
    int m_nDoorIndex;
    int m_nNextId;
    DoorControllerEditDoor* m_pEditDoor;
};
