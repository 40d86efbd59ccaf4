#pragma once
#include "main/misc/Wizard/UlvoWizardPage.h"

class QButtonGroup;
class QLineEdit;
class QProgressBar;
class QStackedLayout;
class UlvoCheckBox;
class UlvoRadioButton;
class UpdateDownloader;
class UpdateQuerier;
struct UpdateInfo;

// The client update wizard's named fields.
namespace UpdateTqcField {
inline const QString kDownloadMode = QStringLiteral("FieldDownloadMode");
inline const QString kDownloadPath = QStringLiteral("FieldDownloadPath");
inline const QString kInstallerName = QStringLiteral("FieldInstallerName");
inline const QString kInstallerVersion = QStringLiteral("FieldInstallerVersion");
inline const QString kInstallerUrl = QStringLiteral("FieldInstallerUrl");
inline const QString kInstallerCheckSum = QStringLiteral("FieldInstallerCheckSum");
} // namespace UpdateTqcField

enum UpdateTqcPageId { UPDATE_PAGE_TARGET = 0, UPDATE_PAGE_PATH = 1, UPDATE_PAGE_DOWNLOAD = 2 };
// 0: the installer build, saved in the temporary folder; 1: the portable build, saved in
// a folder the operator picks.
enum UpdateTqcMode { UPDATE_MODE_INSTALLER = 0, UPDATE_MODE_PORTABLE = 1 };

// Sets the four installer fields of the page's wizard from an offer, and logs them.
void SetUpdateQuerierInfo(UlvoWizardPage* page, const UpdateInfo& info);
// Where the build is saved: the download folder and the file name, native separators.
QString GetInstallerPath(const UlvoWizardPage* page);

// Page 0: installer or portable build; Next asks the update service for the offer.
class UpdateTqcSelectTargetPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    UpdateTqcSelectTargetPage();
    int NextId() override;
    void ValidatePage(int* result) override;
    UlvoRadioButton* GetInstallerButton() const { return m_pInstaller; }
    UlvoRadioButton* GetPortableButton() const { return m_pPortable; }

public slots:
    void SlotGetQueryResultAndContinue();
    void SlotShowError(QString strErrMsg);

private:
    UlvoRadioButton* m_pInstaller;
    UlvoRadioButton* m_pPortable;
    UpdateQuerier* m_pQuerier;
};

// Page 1 (portable build only): the folder the build is saved in.
class UpdateTqcSelectDownloadPathPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    UpdateTqcSelectDownloadPathPage();
    int NextId() override { return UPDATE_PAGE_DOWNLOAD; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    QLineEdit* GetPathEdit() const { return m_pPath; }

public slots:
    void SlotUpdateLocatText(QString strLocation);

private:
    QLineEdit* m_pPath;
};

// Page 2: the download with its progress; Finish is offered only once the downloader
// has verified the file's checksum.
class UpdateTqcDownloadPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    UpdateTqcDownloadPage();
    // A download still under way is stopped and its partial file removed.
    ~UpdateTqcDownloadPage() override;
    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

    bool IsDownloading() const { return m_blDownloading; }
    bool IsVerified() const { return m_blVerified; }
    bool IsOpenFolderChecked() const;
    QProgressBar* GetProgressBar() const { return m_pProgress; }
    UlvoCheckBox* GetOpenFolderBox() const { return m_pOpenFolder; }
    UpdateDownloader* GetDownloader() const { return m_pDownloader; }

signals:
    void SigDownloadStarted(bool blStart);
    void SigUpdateFinishButtonText(QString strBtnText);
    void SigDownloadFailed();

public slots:
    void SlotUpdateDownloadProgress(qlonglong BytesReceived, qlonglong BytesTotal);
    void SlotShowDownloadFinished();
    void SlotShowDownloadError();
    void SlotClearTmpFile();

private:
    QStackedLayout* m_pPanes;
    QLabel* m_pProgressLabel;
    QProgressBar* m_pProgress;
    QLabel* m_pFinishedLabel;
    UlvoCheckBox* m_pOpenFolder;
    UpdateDownloader* m_pDownloader;
    bool m_blDownloading = false;
    bool m_blVerified = false;
};
