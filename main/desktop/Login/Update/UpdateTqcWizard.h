#pragma once
#include "main/misc/Wizard/UlvoWizard.h"

class UpdateTqcDownloadPage;
class UpdateTqcSelectDownloadPathPage;
class UpdateTqcSelectTargetPage;
struct UpdateInfo;

// The three steps of a client update: installer or portable build (with the update
// service's offer), the folder of a portable build, and the download. The downloaded
// file is never run: Finish hands the verified file over (readable, not executable)
// and opens its folder for the operator. GUI thread; owned by UpdateTarnClientDialog.
class UpdateTqcWizard : public UlvoWizard
{
    Q_OBJECT
public:
    // An offer with a file name skips the query: a portable copy starts at the folder
    // page, an installed client at the download page with the temporary folder.
    explicit UpdateTqcWizard(const UpdateInfo& info);

    void DoFinish() override;
    QString GetHelpPage() override { return QString(); }
    bool HasHelp() override { return false; }

    UpdateTqcSelectTargetPage* GetTargetPage() const { return m_pTargetPage; }
    UpdateTqcSelectDownloadPathPage* GetPathPage() const { return m_pPathPage; }
    UpdateTqcDownloadPage* GetDownloadPage() const { return m_pDownloadPage; }

signals:
    void SigCloseApp();
    void SigCloseWizard();

public slots:
    void SlotUpdateButtonStatus(bool blDownloadStart);
    void SlotUpdateFinishButtonText(QString strText);

private:
    UpdateTqcSelectTargetPage* m_pTargetPage;
    UpdateTqcSelectDownloadPathPage* m_pPathPage;
    UpdateTqcDownloadPage* m_pDownloadPage;
};
