#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QPointer>

class CamGroupCamSelectWidget;
class QLabel;
class UlvoComboBox;
class UlvoLineEdit;

// The first page: the configuration's name and the shared folder that receives
// it. The folder list is fetched once; Next asks the server whether the name is
// taken.
class ExportFolderSelector : public UlvoWizardPage
{
    Q_OBJECT
public:
    ExportFolderSelector();
    ~ExportFolderSelector() override;

    int NextId() override { return 1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

    void ShareFolderCallback(bool ok, const Json::Value& data);
    void CheckNameCallback(bool ok, const Json::Value& data);

    // The chosen folder's entry; the whole list when no folder is chosen.
    Json::Value GetChosenFolder() const;
    QString GetName() const;

    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoComboBox* GetDestination() const { return m_pDestination; }

private:
    bool m_blLoaded = false;
    Json::Value m_shareList = Json::Value(Json::arrayValue);
    UlvoLineEdit* m_pNameEdit;
    UlvoComboBox* m_pDestination;
    int m_nShareReqId = -1;
    int m_nCheckReqId = -1;
};

// The second page: the cameras whose configuration goes into the file.
class ExportCamSelector : public UlvoWizardPage
{
    Q_OBJECT
public:
    ExportCamSelector();

    int NextId() override { return -1; }
    CamGroupCamSelectWidget* GetPicker() const { return m_pPicker; }

private:
    CamGroupCamSelectWidget* m_pPicker;
    QLabel* m_pHint;
};

// Saves the chosen cameras' configuration as a named file in a shared folder of
// the logged-in server (ULVO.Tarnwatch.Camera.Export). Deletes itself when
// closed; GUI thread.
class CamExportWizard : public UlvoWizard
{
    Q_OBJECT
public:
    CamExportWizard();
    ~CamExportWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    void SaveCallback(bool ok, const Json::Value& data);

    ExportFolderSelector* GetFolderPage() const { return m_pFolderPage; }
    ExportCamSelector* GetCamPage() const { return m_pCamPage; }

private:
    ExportFolderSelector* m_pFolderPage = nullptr;
    ExportCamSelector* m_pCamPage = nullptr;
    int m_nSaveReqId = -1;
};
