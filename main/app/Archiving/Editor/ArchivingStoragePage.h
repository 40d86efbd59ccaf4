#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QWidget>

class ArchivingPageMgr;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoLineEdit;

// Where on the logged-in server a task keeps what it pulls (share folder and folder name)
// and when old archives give way (days, size, what happens at the limit).
class ArchivingStoragePage : public QWidget, public ArchPageRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ArchivingStoragePage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import(const Json::Value& task);

    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override;

    UlvoComboBox* GetShareBox() const { return m_pShare; }
    UlvoButton* GetManagementButton() const { return m_pManagement; }
    UlvoCheckBox* GetCustomFolderBox() const { return m_pCustomBox; }
    UlvoLineEdit* GetFolderEdit() const { return m_pFolder; }
    UlvoElideLabel* GetPathLabel() const { return m_pPath; }
    UlvoLineEdit* GetDayEdit() const { return m_pDays; }
    UlvoCheckBox* GetSizeBox() const { return m_pSizeBox; }
    UlvoLineEdit* GetSizeEdit() const { return m_pSize; }
    UlvoComboBox* GetRotateBox() const { return m_pRotate; }
    UlvoCheckBox* GetOneTimeDayBox() const { return m_pOneTimeDayBox; }
    UlvoLineEdit* GetOneTimeDayEdit() const { return m_pOneTimeDays; }
    const QList<QWidget*>& GetScheduledRows() const { return m_scheduledRows; }
    const QList<QWidget*>& GetOneTimeRows() const { return m_oneTimeRows; }

public slots:
    void SlotUpdateCmbShared();
    void SlotTaskTypeChanged();
    void SlotUpdateCustomPath();
    void SlotUpdateSharePath();
    void SlotUpdateEditLimitGb();
    void SlotUpdateEditLimitDayOneTime();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillShareBox();
    void ApplyQuota();

    ArchivingPageMgr* m_pMgr;
    bool m_blFilled = false;
    QString m_strImportedPath;
    QString m_strImportedFolder;
    UlvoComboBox* m_pShare = nullptr;
    UlvoButton* m_pManagement = nullptr;
    UlvoCheckBox* m_pCustomBox = nullptr;
    UlvoLineEdit* m_pFolder = nullptr;
    UlvoElideLabel* m_pPath = nullptr;
    UlvoLineEdit* m_pDays = nullptr;
    UlvoCheckBox* m_pSizeBox = nullptr;
    UlvoLineEdit* m_pSize = nullptr;
    UlvoComboBox* m_pRotate = nullptr;
    UlvoCheckBox* m_pOneTimeDayBox = nullptr;
    UlvoLineEdit* m_pOneTimeDays = nullptr;
    QList<QWidget*> m_scheduledRows;
    QList<QWidget*> m_oneTimeRows;
};

class ArchivingStorageWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingStorageWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    int NextId() override { return 2; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    ArchivingPageMgr* m_pMgr;
};
