#pragma once
#include "lib/BehaviorInterface/UlvoDelayInitPage.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class ArchivingPageMgr;
class ArchivingSchedulePicker;
class QLabel;
class QStackedLayout;
class UlvoDateTimeField;
class UlvoFieldSet;
class UlvoRadioButton;

// Which recordings a task pulls: from when (and for a one-time task until when) and in
// which half hours of the week. The range of a stored task cannot change. Built on its
// first show; until then it keeps the imported task and exports it unchanged.
class ArchivingRecordingPage : public UlvoDelayInitPage, public ArchPageRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ArchivingRecordingPage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import(const Json::Value& task);
    void UpdateRangeMode();

    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override { return false; }

    UlvoFieldSet* GetRangeSet() const { return m_pRangeSet; }
    QStackedLayout* GetRangeStack() const { return m_pStack; }
    UlvoDateTimeField* GetOneTimeStart() const { return m_pOneTimeStart; }
    UlvoDateTimeField* GetEnd() const { return m_pEnd; }
    UlvoDateTimeField* GetScheduledStart() const { return m_pScheduledStart; }
    UlvoRadioButton* GetStartRadio() const { return m_pStartRadio; }
    UlvoRadioButton* GetFirstRecordingRadio() const { return m_pFirstRadio; }
    ArchivingSchedulePicker* GetPicker() const { return m_pPicker; }

private:
    void Init();

    ArchivingPageMgr* m_pMgr;
    int m_nStoredStart = 0;
    int m_nStoredEnd = 0;
    UlvoFieldSet* m_pRangeSet = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoDateTimeField* m_pOneTimeStart = nullptr;
    UlvoDateTimeField* m_pEnd = nullptr;
    UlvoDateTimeField* m_pScheduledStart = nullptr;
    UlvoRadioButton* m_pStartRadio = nullptr;
    UlvoRadioButton* m_pFirstRadio = nullptr;
    ArchivingSchedulePicker* m_pPicker = nullptr;
};

class ArchivingRecordingWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingRecordingWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    int NextId() override { return 5; }
    void InitializePage() override;

private:
    ArchivingPageMgr* m_pMgr;
};

// Seconds since the epoch of a date-time field's date and time of day.
uint ArchFieldTimestamp(const UlvoDateTimeField* field);
// Shows a stored time in a date-time field, adding its "hh:mm" to the list when missing.
void ArchShowTimestamp(UlvoDateTimeField* field, uint timestamp);
