#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"

#include <QSet>
#include <QWidget>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class DoorApplyPicker;
class QStandardItemModel;
class UlvoFilterTextBar;
class UlvoProxyModel;
class UlvoTickButton;

// The doors of an access rule: every door the server lists, with an "Apply" box each, a
// name filter, and a preview mode that shows only the applied doors read-only. Edits
// "door_ids". Doors of the rule that the server's list lacks (a controller out of reach)
// stay in the rule as they were. GUI thread.
class DoorAccessRuleEditDoor : public QWidget, public UlvoRevertable, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorAccessRuleEditDoor(QWidget* parent);

    void SetData(const DoorAccessRuleData& data);
    DoorAccessRulePageData GetData() const;
    bool Validate() override;
    QSet<int> GetCheckedDoorIds() const;
    void ListDoorCallback(bool ok, const Json::Value& data);

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    QStandardItemModel* GetModel() const;
    UlvoProxyModel* GetProxy() const;
    UlvoFilterTextBar* GetFilterBox() const;
    UlvoTickButton* GetEditEntry() const;
    UlvoTickButton* GetPreviewEntry() const;
    bool IsHintShown() const;
    bool IsListing() const { return m_blListing; }
    // Doors of the rule the last list did not have; they are kept as they are.
    QSet<int> GetUnlistedDoorIds() const { return m_unlisted; }

signals:
    // The door list answered; failure is the text to show when ok is false.
    void SigListDone(bool ok, const QString& failure);

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    QSet<int> RuleDoorIds() const;

    QSet<int> m_committed;
    QSet<int> m_unlisted;
    DoorApplyPicker* m_pPicker;
    bool m_blListing = false;
};
