#pragma once
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QPointer>
#include <memory>

class CamBatchAddHelper;
class CamBatchSearchPage;
class CamEditorTabPage;
class FullCameraEdit;

// Adds many cameras of a LAN search in one go: in one step with their defaults, or as a
// wizard where one model's video, recording, schedule and intercom settings are set up once
// for all of them; on a central host the operator also picks the receiving server. Finish
// asks that server for clashing recording folder names, then hands the batch to the server,
// whose add process the camera list follows. Deletes itself when closed. GUI thread.
class CamBatchAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    CamBatchAddWizard();
    ~CamBatchAddWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    void OnEvent(QObject* watched, QEvent* event);

    FullCameraEdit* GetCameraEdit();
    CamBatchAddHelper* GetHelper() const { return m_helper; }
    UlvoWizardPage* GetPageById(int id) const { return m_pages.value(id); }

signals:
    void SigBatAddProcessStart(int AddProcessId);

public slots:
    void SlotSetupSearchButton();
    void SlotPrepareCameraEdit();
    void SlotCamChecked(QStringList DuplicateNameList);
    void SlotCamAdded(int AddProcessId);
    void SlotShowMessage(QString strErrorMsg);

private:
    bool IsIntercomModel();
    CamBatchSearchPage* SearchPage();

    CamBatchAddHelper* m_helper = nullptr;
    std::unique_ptr<FullCameraEdit> m_editor;
    QHash<int, QPointer<UlvoWizardPage>> m_pages;
};
