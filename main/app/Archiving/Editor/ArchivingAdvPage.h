#pragma once
#include "lib/BehaviorInterface/UlvoDelayInitPage.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QMap>

class ArchivingPageMgr;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoMultiSelectField;

// Which recording modes count, whether only event clips are archived, and whether a
// scheduled task keeps off what the source still holds. Built on its first show.
class ArchivingAdvPage : public UlvoDelayInitPage, public ArchPageRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ArchivingAdvPage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import(const Json::Value& task);

    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override { return false; }

    UlvoMultiSelectField* GetModeField() const { return m_pModes; }
    UlvoComboBox* GetEventSummaryBox() const { return m_pEventSummary; }
    UlvoCheckBox* GetRangeBox() const { return m_pRange; }
    UlvoFieldSet* GetRangeSet() const { return m_pRangeSet; }

    // Option id of the mode field -> "recMode" value.
    static const QMap<int, int>& ModeValues();
    // The mode field's option ids (joined with ",") as "recMode", and back.
    static QString ModeIdsToRecMode(const QString& ids);
    static QString RecModeToModeIds(const QString& recMode);

public slots:
    void SlotTaskTypeChanged();

private:
    void Init();

    ArchivingPageMgr* m_pMgr;
    UlvoMultiSelectField* m_pModes = nullptr;
    UlvoComboBox* m_pEventSummary = nullptr;
    UlvoCheckBox* m_pRange = nullptr;
    UlvoFieldSet* m_pRangeSet = nullptr;
};

class ArchivingAdvWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingAdvWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    int NextId() override { return -1; }
    void InitializePage() override;

private:
    ArchivingPageMgr* m_pMgr;
};
