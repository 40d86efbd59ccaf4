#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class CamGroupCamSelectWidget;
class QLabel;
class UlvoAddDelGridPanel;
class UlvoBottomBar;
class UlvoLineEdit;

// One camera group as the editor keeps it; of its cameras only id, id on the recording
// server, owner server, name and the server's name (auxText) are used.
struct CamGroupInfo
{
    int id = -1;
    QString name;
    QString desc;
    QList<SrcItemInfo> cams;
};

// Refuses a group name that another group has (exactly, letter case counts): while
// creating (-2) any existing name, while editing a group only another group's name.
class CamGroupNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    CamGroupNameValidator(QWidget* parent, const QList<CamGroupInfo>* groups);
    bool Validate(const QString& input, QString& errorText) override;
    void SetGroupId(int id) { groupId = id; }
    // The list goes before the field that validates with it: from then on nothing is taken.
    void ForgetGroups() { groups = nullptr; }
    int GetGroupId() const { return groupId; }

private:
    const QList<CamGroupInfo>* groups;
    int groupId = -1;
};

// The window in which an administrator lists, creates, renames, describes, fills and
// deletes the server's camera groups (ULVO.Tarnwatch.Camera.Group). It asks before unsaved
// edits are thrown away and reloads the groups each time it is shown. Deletes itself when
// closed; GUI thread.
class CamGroupWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    CamGroupWidget();
    ~CamGroupWidget() override;

    virtual void Retranslate();
    void SetEditable(bool editable);
    // The edited group differs from what was loaded (a new group: anything entered).
    bool IsChanged() const;

    void LoadCamGroupDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    // Replaces the groups by those of an Enum reply's data and shows the group of the id (the
    // first row when none has it).
    void FillGroups(const Json::Value& data, int groupId);
    void SaveDone(bool ok, const Json::Value& data);
    void DeleteDone(bool ok, const Json::Value& data);

    int GetCurrentIndex() const { return curIndex; }
    const QList<CamGroupInfo>& GetGroups() const { return groups; }
    UlvoAddDelGridPanel* GetGroupPanel() const { return groupPanel; }
    UlvoLineEdit* GetNameEdit() const { return nameEdit; }
    UlvoLineEdit* GetDescEdit() const { return descEdit; }
    CamGroupCamSelectWidget* GetPicker() const { return picker; }
    UlvoBottomBar* GetBottomBar() const { return bottomBar; }
    CamGroupNameValidator* GetNameValidator() const { return validator; }

public slots:
    void LoadCamGroup(bool blMask, int GroupId = -1);
    void SlotConfirmClose();
    void SlotClose();
    void SlotSave();
    void SlotSwitchCamGrpItem(QModelIndex index);
    void SlotAddGroup();
    void SlotConfirmAddGroup();
    void SlotDelGroup();
    void SlotConfirmDelGroup();
    void SlotLostChange();
    void SlotKeepChange();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUI();
    QWidget* MakeFieldRow(QLabel*& label, UlvoLineEdit* field, int bottomMargin);
    // Asks the lost-changes question; Yes runs the slot, No the other (when given).
    void AskLostChange(const char* yesSlot, const char* noSlot = nullptr);

    int pendingRow = -1;
    int curIndex = -1;
    // The index being saved, given back when the save fails so that the edits still count.
    int savingIndex = -1;
    QList<CamGroupInfo> groups;
    CamGroupNameValidator* validator = nullptr;
    UlvoAddDelGridPanel* groupPanel = nullptr;
    QWidget* groupViewport = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* descLabel = nullptr;
    UlvoLineEdit* nameEdit = nullptr;
    UlvoLineEdit* descEdit = nullptr;
    CamGroupCamSelectWidget* picker = nullptr;
    UlvoBottomBar* bottomBar = nullptr;
};
