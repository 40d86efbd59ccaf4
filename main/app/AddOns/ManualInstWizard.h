#pragma once
#include "main/misc/Wizard/UlvoWizard.h"

class ConfirmPage;
class UploadPage;

// Installs an add-on package file from the PC: upload to the logged-in server, the package's
// details from the wizard's server, then, after the restart warning, the update is handed to
// the Add-ons window. Deletes itself when closed; GUI thread.
class ManualInstWizard : public UlvoWizard
{
    Q_OBJECT
public:
    ManualInstWizard(QWidget* parent, int serverId);

    bool HasHelp() override { return false; }
    void HandleLaunchParam(const Json::Value&) override {}
    void DoFinish() override;
    void CreatePage(int) override {}

    int GetServerId() const { return m_nServerId; }
    UploadPage* GetUploadPage() const { return m_pUpload; }
    ConfirmPage* GetConfirmPage() const { return m_pConfirm; }
    // Asks the wizard's server about the uploaded package; the upload page's wait ends with the answer.
    void GetPkgInfo(const Json::Value& uploadReply);

signals:
    void SigStartUpdate(int ServiceId, QString strFilePath);

public slots:
    void SlotStartUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void GetPkgInfoCallback(bool ok, const Json::Value& data);

    int m_nServerId;
    UploadPage* m_pUpload;
    ConfirmPage* m_pConfirm;
};
