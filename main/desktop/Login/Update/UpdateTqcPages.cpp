#include "main/desktop/Login/Update/UpdateTqcPages.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Update/UpdateDownloader.h"
#include "lib/Update/UpdateQuerier.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedLayout>

namespace {
QString Key(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QLabel* WrapLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The page's content: a column with spacing 4 and margins 0, 20, 0, 20.
QVBoxLayout* MakeContent(UlvoWizardPage* page, QWidget** content)
{
    *content = new QWidget(page);
    auto* layout = new QVBoxLayout(*content);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 20, 0, 20);
    return layout;
}

QString AppText(QString text, const QString& version)
{
    text.replace(QStringLiteral("{0}"), Key("tq_client_app_name"));
    text.replace(QStringLiteral("{1}"), version);
    return text;
}

void SetDownloadMode(UlvoWizardPage* page, bool portable)
{
    emit page->SigFieldChanged(UpdateTqcField::kDownloadMode, portable ? UPDATE_MODE_PORTABLE : UPDATE_MODE_INSTALLER);
    if (!portable)
        emit page->SigFieldChanged(UpdateTqcField::kDownloadPath, QDir::toNativeSeparators(QDir::tempPath()));
}
} // namespace

void SetUpdateQuerierInfo(UlvoWizardPage* page, const UpdateInfo& info)
{
    emit page->SigFieldChanged(UpdateTqcField::kInstallerName, info.Name);
    emit page->SigFieldChanged(UpdateTqcField::kInstallerVersion, info.Version);
    emit page->SigFieldChanged(UpdateTqcField::kInstallerUrl, info.Url);
    emit page->SigFieldChanged(UpdateTqcField::kInstallerCheckSum, info.Checksum);
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG,
             "Installer info: name=[%s] version=[%s] url=[%s] checksum=[%s]", qUtf8Printable(info.Name),
             qUtf8Printable(info.Version), qUtf8Printable(info.Url), qUtf8Printable(info.Checksum));
}

QString GetInstallerPath(const UlvoWizardPage* page)
{
    const QString path = page->Field(UpdateTqcField::kDownloadPath).toString() + QDir::separator() +
                         page->Field(UpdateTqcField::kInstallerName).toString();
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// ---- Page 0 ----

UpdateTqcSelectTargetPage::UpdateTqcSelectTargetPage() : m_pQuerier(new UpdateQuerier(this))
{
    QWidget* content = nullptr;
    QVBoxLayout* layout = MakeContent(this, &content);
    m_pInstaller = new UlvoRadioButton(Key("tq_client_upgrade_select_install_version"), content);
    m_pPortable = new UlvoRadioButton(Key("tq_client_upgrade_select_portable_version"), content);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pInstaller);
    group->addButton(m_pPortable);
    (IsPortableCopy() ? m_pPortable : m_pInstaller)->setChecked(true);
    layout->addWidget(WrapLabel(Key("tq_client_upgrade_select_action"), content));
    layout->addWidget(m_pInstaller);
    layout->addWidget(m_pPortable);
    layout->addStretch();
    SetPageContent(content);
    connect(m_pQuerier, &UpdateQuerier::SigFinished, this, &UpdateTqcSelectTargetPage::SlotGetQueryResultAndContinue);
    connect(m_pQuerier, &UpdateQuerier::SigError, this, &UpdateTqcSelectTargetPage::SlotShowError);
}

int UpdateTqcSelectTargetPage::NextId()
{
    return m_pInstaller->isChecked() ? UPDATE_PAGE_DOWNLOAD : UPDATE_PAGE_PATH;
}

void UpdateTqcSelectTargetPage::ValidatePage(int* result)
{
    m_pQuerier->SetFileType(m_pInstaller->isChecked() ? UpdateQuerier::FILE_TYPE_INSTALLER
                                                      : UpdateQuerier::FILE_TYPE_PORTABLE);
    m_pQuerier->Query();
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotMask(true);
    *result = PENDING_SELF;
}

void UpdateTqcSelectTargetPage::SlotGetQueryResultAndContinue()
{
    SetDownloadMode(this, m_pPortable->isChecked());
    SetUpdateQuerierInfo(this, m_pQuerier->GetUpdateInfo());
    if (UlvoWizard* wizard = GetWizard()) {
        wizard->SlotUnmask();
        wizard->GotoNextPage();
    }
}

void UpdateTqcSelectTargetPage::SlotShowError(QString strErrMsg)
{
    UlvoWizard* wizard = GetWizard();
    QWidget* parent = wizard && wizard->parentWidget() ? wizard->parentWidget() : this;
    ShowMsgBox(parent, strErrMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (wizard)
        wizard->SlotUnmask();
}

// ---- Page 1 ----

UpdateTqcSelectDownloadPathPage::UpdateTqcSelectDownloadPathPage()
{
    QWidget* content = nullptr;
    QVBoxLayout* layout = MakeContent(this, &content);
    m_pPath = new QLineEdit(content);
    m_pPath->setReadOnly(true);
    auto* button = new UlvoFileButton(Key("tq_client_change_folder"), content, true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pPath);
    row->addWidget(button);
    layout->addWidget(WrapLabel(Key("tq_client_upgrade_select_download_dir"), content));
    layout->addLayout(row);
    layout->addStretch();
    SetPageContent(content);
    connect(button, &UlvoFileButton::SigPathSelected, this, &UpdateTqcSelectDownloadPathPage::SlotUpdateLocatText);
}

void UpdateTqcSelectDownloadPathPage::InitializePage()
{
    SlotUpdateLocatText(QDir::fromNativeSeparators(DefaultDownloadFolder()));
}

void UpdateTqcSelectDownloadPathPage::SlotUpdateLocatText(QString strLocation)
{
    m_pPath->setText(QDir::toNativeSeparators(strLocation));
    UlvoFileButton::SetDefaultPath(strLocation);
}

void UpdateTqcSelectDownloadPathPage::ValidatePage(int* result)
{
    emit SigFieldChanged(UpdateTqcField::kDownloadPath, m_pPath->text());
    *result = VALID;
}

// ---- Page 2 ----

UpdateTqcDownloadPage::UpdateTqcDownloadPage() : m_pDownloader(new UpdateDownloader(this))
{
    QWidget* content = nullptr;
    QVBoxLayout* layout = MakeContent(this, &content);
    auto* progressPane = new QWidget(content);
    auto* progressLayout = new QVBoxLayout(progressPane);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_pProgressLabel = WrapLabel(QString(), progressPane);
    m_pProgress = new UlvoProgressBar(progressPane);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(true);
    progressLayout->addWidget(m_pProgressLabel);
    progressLayout->addWidget(m_pProgress);
    progressLayout->addStretch();
    auto* finishedPane = new QWidget(content);
    auto* finishedLayout = new QVBoxLayout(finishedPane);
    finishedLayout->setContentsMargins(0, 0, 0, 0);
    m_pFinishedLabel = WrapLabel(QString(), finishedPane);
    m_pOpenFolder = new UlvoCheckBox(Key("tq_client_upgrade_open_download_dir"), finishedPane);
    m_pOpenFolder->setChecked(true);
    m_pOpenFolder->hide();
    finishedLayout->addWidget(m_pFinishedLabel);
    finishedLayout->addWidget(m_pOpenFolder);
    finishedLayout->addStretch();
    m_pPanes = new QStackedLayout;
    m_pPanes->addWidget(progressPane);
    m_pPanes->addWidget(finishedPane);
    layout->addLayout(m_pPanes);
    layout->addStretch();
    SetPageContent(content);
    connect(m_pDownloader, &UpdateDownloader::SigDownloadProgress, this,
            &UpdateTqcDownloadPage::SlotUpdateDownloadProgress);
    connect(m_pDownloader, &UpdateDownloader::SigFinished, this, &UpdateTqcDownloadPage::SlotShowDownloadFinished);
    connect(m_pDownloader, &UpdateDownloader::SigError, this, &UpdateTqcDownloadPage::SlotShowDownloadError);
}

UpdateTqcDownloadPage::~UpdateTqcDownloadPage()
{
    SlotClearTmpFile();
}

void UpdateTqcDownloadPage::InitializePage()
{
    m_pPanes->setCurrentIndex(0);
    const QString version = Field(UpdateTqcField::kInstallerVersion).toString();
    m_pProgressLabel->setText(AppText(Key("tq_client_upgrade_wait_download_tqc"), version));
    m_pFinishedLabel->setText(AppText(Key("tq_client_upgrade_download_complete"), version));
    const bool portable = Field(UpdateTqcField::kDownloadMode).toInt() == UPDATE_MODE_PORTABLE;
    m_pOpenFolder->setVisible(portable);
    emit SigUpdateFinishButtonText(portable ? Key("tq_common_common_finish") : Key("tq_common_common_install"));
    emit SigDownloadStarted(true);
    m_blVerified = false;
    m_pDownloader->SetUrl(Field(UpdateTqcField::kInstallerUrl).toString());
    m_pDownloader->SetChecksum(Field(UpdateTqcField::kInstallerCheckSum).toString());
    m_pDownloader->SetSavePath(GetInstallerPath(this));
    if (m_pDownloader->Download())
        m_blDownloading = true;
    else
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Failed to start download.");
}

void UpdateTqcDownloadPage::ValidatePage(int* result)
{
    // Only a file whose checksum was verified may be handed on.
    *result = m_blVerified ? VALID : INVALID;
}

bool UpdateTqcDownloadPage::IsOpenFolderChecked() const
{
    return m_pOpenFolder->isChecked();
}

void UpdateTqcDownloadPage::SlotUpdateDownloadProgress(qlonglong BytesReceived, qlonglong BytesTotal)
{
    // An unknown size (0 or less) leaves the bar where it is.
    if (BytesTotal <= 0)
        return;
    const int percent = int(qBound<qlonglong>(0, BytesReceived * 100 / BytesTotal, 100));
    m_pProgress->setValue(percent);
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "%d%% (%lld/%lld)", percent, BytesReceived, BytesTotal);
}

void UpdateTqcDownloadPage::SlotShowDownloadFinished()
{
    m_pPanes->setCurrentIndex(1);
    m_blDownloading = false;
    m_blVerified = true;
    emit SigDownloadStarted(false);
}

void UpdateTqcDownloadPage::SlotShowDownloadError()
{
    m_blDownloading = false;
    UlvoWizard* wizard = GetWizard();
    QWidget* parent = wizard && wizard->parentWidget() ? wizard->parentWidget() : this;
    QString text = Key("tq_client_upgrade_msg_download_tqc_error");
    text.replace(QStringLiteral("{0}"), Key("tq_client_app_name"));
    UlvoMsgWidget* box = ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (box)
        connect(box, &UlvoMsgWidget::SigOkClicked, this, &UpdateTqcDownloadPage::SigDownloadFailed);
    else
        emit SigDownloadFailed();
}

void UpdateTqcDownloadPage::SlotClearTmpFile()
{
    if (!m_blDownloading)
        return;
    m_blDownloading = false;
    // A stopped download is no failure to report.
    m_pDownloader->disconnect(this);
    m_pDownloader->SlotAbort();
    m_pDownloader->ClearTmpFile();
}
