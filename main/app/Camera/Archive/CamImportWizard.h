#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class CamImportTable;
class UlvoComboBox;

// The first page: the shared folder and the configuration file in it. The folder list is
// fetched once; the file list whenever the folder changes ("public" is chosen by itself).
class ImportArchiveSelector : public UlvoWizardPage
{
    Q_OBJECT
public:
    ImportArchiveSelector();
    ~ImportArchiveSelector() override;

    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;

    void ShareFolderCallback(bool ok, const Json::Value& data);
    void ArchiveCallback(bool ok, const Json::Value& data);

    UlvoComboBox* GetSource() const { return m_pSource; }
    UlvoComboBox* GetArchive() const { return m_pArchive; }

public slots:
    void SlotQueryArchive();

private:
    void Abort();

    bool m_blLoaded = false;
    Json::Value m_shareList = Json::Value(Json::arrayValue);
    UlvoComboBox* m_pSource;
    UlvoComboBox* m_pArchive;
    int m_nReqId = -1;
};

// On a central-management host: the recording server that receives the cameras.
class ImportServerSelector : public UlvoWizardPage
{
    Q_OBJECT
public:
    ImportServerSelector();

    int NextId() override { return 2; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    ServerTable* GetServerTable() const { return m_pTable; }

public slots:
    void SlotTableUpdateDone(SERVER_TABLE_REFRESH_STATE State);

private:
    ServerTable* m_pTable;
    bool m_blLoaded = false;
};

// The cameras of the file, reloaded each time the page is entered.
class ImportCamSelector : public UlvoWizardPage
{
    Q_OBJECT
public:
    ImportCamSelector();

    int NextId() override { return -1; }
    void InitializePage() override;
    CamImportTable* GetTable() const { return m_pTable; }

public slots:
    void SlotLoadDone();

private:
    CamImportTable* m_pTable;
};

// Creates cameras on the server from a configuration file of a shared folder
// (ULVO.Tarnwatch.Camera.Import). Deletes itself when closed; GUI thread.
class CamImportWizard : public UlvoWizard
{
    Q_OBJECT
public:
    CamImportWizard();
    ~CamImportWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    void SaveCallback(bool ok, const Json::Value& data);

    ImportArchiveSelector* GetArchivePage() const { return m_pArchivePage; }
    ImportServerSelector* GetServerPage() const { return m_pServerPage; }
    ImportCamSelector* GetCamPage() const { return m_pCamPage; }
    const Json::Value& GetSaveParams() const { return m_saveParams; }

signals:
    void SigImportDone();

private:
    ImportArchiveSelector* m_pArchivePage = nullptr;
    ImportServerSelector* m_pServerPage = nullptr;
    ImportCamSelector* m_pCamPage = nullptr;
    Json::Value m_saveParams = Json::Value(Json::objectValue);
    int m_nSaveReqId = -1;
};
