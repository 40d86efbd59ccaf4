/*
 * Splits the migration wizard into three pages and a window that ties them together. The pages
 * form a chain of raw pointers, so the server page reads the picked cameras and the record page
 * reads the chosen server directly from the page before. MigrateWizard reads all three when it
 * builds its requests. The page ids 0, 1 and 2 appear both in NextId and in the wizard's SetPage
 * calls, and the two must agree.
 */
#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>

class QButtonGroup;
class CamGroupCamSelectWidget;
class ShareFolderInfo;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoWordWrapLabel;

class MigrateCamPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    MigrateCamPage();
    int NextId() override { return 1; }
    void ValidatePage(int* result) override;
    CamGroupCamSelectWidget* GetPicker() const { return m_pPicker; }

private:
    CamGroupCamSelectWidget* m_pPicker = nullptr;
};

class MigrateServerPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit MigrateServerPage(MigrateCamPage* camPage);
    int NextId() override { return 2; }
    void InitializePage() override;
    void CleanupPage() override;
    void ValidatePage(int* result) override;
    ServerTable* GetTable() const { return m_pTable; }

public slots:
    void SlotServerTableBeforeRefresh();
    void SlotServerTableRefresh(SERVER_TABLE_REFRESH_STATE State);

private:
    // Has to stay valid as long as this page can be initialized, since InitializePage reads its
    // picker.
    MigrateCamPage* m_pCamPage;
    ServerTable* m_pTable = nullptr;
    // True from a successful ValidatePage until the next InitializePage, which then skips the
    // reload.
    bool m_blReturning = false;
};

class MigrateRecordPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit MigrateRecordPage(MigrateServerPage* serverPage);
    int NextId() override { return -1; }
    void InitializePage() override;
    // 0 keep the old recordings, 1 delete them, 2 move them; -1 when none is chosen.
    int GetDelMode() const;
    QString GetSharePath() const;
    UlvoComboBox* GetShareCombo() const { return m_pShareCombo; }
    QButtonGroup* GetRadioGroup() const { return m_pRadios; }
    QString GetTipText() const;

public slots:
    void SlotUpdateShareFolder();
    // Takes a radio button id from 1 to 3, not the delete mode from 0 to 2.
    void SlotUpdateTip(int ClickedBtnId);

private:
    MigrateServerPage* m_pServerPage;
    ShareFolderInfo* m_pShares = nullptr;
    UlvoComboBox* m_pShareCombo = nullptr;
    QButtonGroup* m_pRadios = nullptr;
    UlvoWordWrapLabel* m_pTip = nullptr;
    UlvoFieldSet* m_pNewSet = nullptr;
    UlvoFieldSet* m_pOldSet = nullptr;
};

// The ids BatCheckSambaService is asked about: the destination, then each camera's owner
// (duplicates kept), without the logged-in server's 0.
QStringList MigrationSambaServerIds(int destinationId, const QList<SrcItemInfo>& cameras);

// Moves cameras to another recording server: cameras, destination, what happens to the
// recordings; then the file-service check and "Migrate".
class MigrateWizard : public UlvoWizard
{
    Q_OBJECT
public:
    MigrateWizard();
    void DoFinish() override;
    MigrateCamPage* GetCamPage() const { return m_pCamPage; }
    MigrateServerPage* GetServerPage() const { return m_pServerPage; }
    MigrateRecordPage* GetRecordPage() const { return m_pRecordPage; }
    void SambaCallback(bool blSuccess, const Json::Value& data);
    void MigrateCallback(bool blSuccess, const Json::Value& data);

signals:
    // Sent after a successful "Migrate" reply, just before the wizard closes.
    void SigMigrateDone();

public slots:
    void SlotCheckSamba();
    void SlotMigrate();

private:
    MigrateCamPage* m_pCamPage;
    MigrateServerPage* m_pServerPage;
    MigrateRecordPage* m_pRecordPage;
    // The pending request, shared by the file-service check and "Migrate"; 0 when none is waiting.
    int m_nReqId = 0;
};
