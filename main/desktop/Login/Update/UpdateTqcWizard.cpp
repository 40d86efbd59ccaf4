/*
 * Ties three pages into one small wizard that walks from the choice of build to a finished
 * download, or starts further on when an offer is already known. The constructor registers the
 * pages, reroutes Cancel and picks the start page; the download page's signals then switch the
 * bottom bar's buttons, and DoFinish passes the file on. Cancel, a failed download and a completed
 * hand-over all end in SigCloseWizard, so the listener decides about closing.
 */
#include "main/desktop/Login/Update/UpdateTqcWizard.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Update/Reply/UpdateInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/Login/Update/UpdateTqcPages.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/InstallerHandOver/InstallerHandOver.h"

#include <QDir>

UpdateTqcWizard::UpdateTqcWizard(const UpdateInfo& info)
    : m_pTargetPage(new UpdateTqcSelectTargetPage), m_pPathPage(new UpdateTqcSelectDownloadPathPage),
      m_pDownloadPage(new UpdateTqcDownloadPage)
{
    SetHeaderHidden(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(0, 0);
    setFixedSize(500, 300);
    SetPage(UPDATE_PAGE_TARGET, m_pTargetPage);
    SetPage(UPDATE_PAGE_PATH, m_pPathPage);
    SetPage(UPDATE_PAGE_DOWNLOAD, m_pDownloadPage);

    // Cancel leaves the decision to the dialog (it asks while a download runs).
    QAbstractButton* cancel = GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL);
    // Drops every connection from the button to this wizard first, so that no other handling of
    // Cancel here runs beside the signal.
    disconnect(cancel, nullptr, this, nullptr);
    connect(cancel, &QAbstractButton::clicked, this, &UpdateTqcWizard::SigCloseWizard);
    connect(m_pDownloadPage, &UpdateTqcDownloadPage::SigDownloadStarted, this,
            &UpdateTqcWizard::SlotUpdateButtonStatus);
    connect(m_pDownloadPage, &UpdateTqcDownloadPage::SigUpdateFinishButtonText, this,
            &UpdateTqcWizard::SlotUpdateFinishButtonText);
    connect(m_pDownloadPage, &UpdateTqcDownloadPage::SigDownloadFailed, this, &UpdateTqcWizard::SigCloseWizard);

    if (info.Name.isEmpty()) {
        SetStartId(UPDATE_PAGE_TARGET);
        return;
    }
    const bool portable = IsPortableCopy();
    // The target page is skipped on this path, so the mode it would have settled is set here;
    // DoFinish reads it again at the end.
    OnFieldChanged(UpdateTqcField::kDownloadMode, portable ? UPDATE_MODE_PORTABLE : UPDATE_MODE_INSTALLER);
    if (!portable)
        OnFieldChanged(UpdateTqcField::kDownloadPath, QDir::toNativeSeparators(QDir::tempPath()));
    SetUpdateQuerierInfo(m_pTargetPage, info);
    SetStartId(portable ? UPDATE_PAGE_PATH : UPDATE_PAGE_DOWNLOAD);
}

void UpdateTqcWizard::SlotUpdateButtonStatus(bool blDownloadStart)
{
    UlvoBottomBar* bar = GetBottomBar();
    bar->GetButton(BOTTOM_BAR_PREVIOUS)->setEnabled(false);
    // Finish and Cancel are always opposites: true leaves only Cancel usable, false only Finish.
    // Previous stays off in both cases.
    bar->GetButton(BOTTOM_BAR_FINISH)->setEnabled(!blDownloadStart);
    bar->GetButton(BOTTOM_BAR_CANCEL)->setEnabled(blDownloadStart);
}

void UpdateTqcWizard::SlotUpdateFinishButtonText(QString strText)
{
    GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->SetElidedText(strText);
}

void UpdateTqcWizard::DoFinish()
{
    if (!m_pDownloadPage->IsVerified())
        return;
    const QString path = GetInstallerPath(m_pDownloadPage);
    QString folder;
    // HandOver also fills in the folder, which is why a failure closes the wizard without opening
    // one.
    if (!InstallerHandOver::HandOver(path, &folder)) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to hand over the downloaded installer.");
        emit SigCloseWizard();
        return;
    }
    // The installer build is not run here: its folder opens so the operator installs it
    // with the system's package tools, and the client keeps running.
    const bool portable = Field(UpdateTqcField::kDownloadMode).toInt() == UPDATE_MODE_PORTABLE;
    // The check box counts for the portable build only; for the installer build the folder opens
    // regardless.
    if (!portable || m_pDownloadPage->IsOpenFolderChecked())
        InstallerHandOver::OpenFolder(folder);
    emit SigCloseWizard();
}
