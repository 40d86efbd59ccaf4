/*
 * Declares the general page of an archive task and the wizard step that wraps it. The page owns
 * the input widgets and the wizard step holds only the manager, through which it reaches the page.
 */
#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QWidget>

class ArchivingPageMgr;
class ArchivingSchedulePicker;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoElideLabel;
class UlvoFieldSet;
class UlvoLineEdit;

// The task's name, whether it runs once (now or at a given time) or on a weekly schedule,
// and that schedule. The type and the run time of a stored task cannot change.
class ArchivingGeneralPage : public QWidget, public ArchPageRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ArchivingGeneralPage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import(const Json::Value& task);

    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override;

    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    // The manager derives IsOneTimeTask and IsScheduleTask from this box, so they follow the
    // current choice, saved or not.
    UlvoComboBox* GetTypeBox() const { return m_pType; }
    UlvoComboBox* GetExecTimeBox() const { return m_pExecTime; }
    UlvoDateTimeField* GetDateTimeField() const { return m_pDateTime; }
    ArchivingSchedulePicker* GetSchedulePicker() const { return m_pSchedule; }
    UlvoFieldSet* GetScheduleFieldSet() const { return m_pScheduleSet; }

public slots:
    void SlotUpdateVisibility();

private:
    // Used without a null check from the constructor on, so it must be valid and outlive the
    // page's use.
    ArchivingPageMgr* m_pMgr;
    UlvoLineEdit* m_pName = nullptr;
    UlvoComboBox* m_pType = nullptr;
    UlvoElideLabel* m_pExecTimeLabel = nullptr;
    UlvoComboBox* m_pExecTime = nullptr;
    UlvoDateTimeField* m_pDateTime = nullptr;
    UlvoFieldSet* m_pInfoSet = nullptr;
    UlvoFieldSet* m_pScheduleSet = nullptr;
    ArchivingSchedulePicker* m_pSchedule = nullptr;
    // Set by Import and returned unchanged by Export in edit mode; 0 stands for no later run time.
    int m_nImportedExecTime = 0;
};

class ArchivingGeneralWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingGeneralWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    // 1 is ArchivingPageMgr::STORAGE; the two must change together.
    int NextId() override { return 1; }
    void ValidatePage(int* result) override;

private:
    ArchivingPageMgr* m_pMgr;
};
