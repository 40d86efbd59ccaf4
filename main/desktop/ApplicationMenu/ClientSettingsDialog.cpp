/*
 * Builds the settings window from four pages and moves one ClientSettings record between them and
 * the store. Loading hands the record to each page in turn. A change on a page comes back as
 * SigSettingsChanged, upon which a fresh record is gathered from the four pages and saved if it
 * differs from m_snapshot. m_snapshot is the last record loaded or saved, and m_saving marks the
 * dialog's own save, so that the store's change signal does not reload fields the user is editing.
 */
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"
#include "main/desktop/ApplicationMenu/ClientSettingsTabs.h"
#include "main/desktop/ApplicationMenu/GeneralTab.h"

#include <QPointer>
#include <QVBoxLayout>

ClientSettingsDialog::ClientSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setFixedSize(600, 360);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Asked once, here: a dialog that is already open keeps its modality when the login state
    // changes. An empty hook gives a non-modal window.
    const auto& appModal = GetClientSettingsHooks().appModal;
    setWindowModality(appModal && appModal() ? Qt::ApplicationModal : Qt::NonModal);

    m_pTabs = new UlvoTabWidget(this);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pGeneral = new GeneralTab(this);
    m_pDownload = new DownloadTab(this);
    m_pProxy = new ProxyTab(this);
    m_pHwAcc = new HwAccTab(this);
    // The order here fixes the tab indexes by which Retranslate sets the titles; until then the
    // titles are empty.
    for (QWidget* page : {static_cast<QWidget*>(m_pGeneral), static_cast<QWidget*>(m_pDownload),
                          static_cast<QWidget*>(m_pProxy), static_cast<QWidget*>(m_pHwAcc)})
        m_pTabs->addTab(page, QString());

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("ClientSettingsContent"));
    content->setStyleSheet(QStringLiteral("QWidget#ClientSettingsContent { background-color: #EEEEEE; }"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(10, 10, 10, 0);
    contentLayout->addWidget(m_pTabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    // Must come before the loads: the GPU page fills its resolution list in Retranslate, and
    // LoadSettings can only select an entry that exists.
    Retranslate();
    m_pGeneral->LoadSettings(m_snapshot);
    m_pDownload->LoadSettings(m_snapshot);
    m_pProxy->LoadSettings(m_snapshot);
    m_pHwAcc->LoadSettings(m_snapshot);

    connect(m_pGeneral, &GeneralTab::SigSettingsChanged, this, &ClientSettingsDialog::SlotSaveSettings);
    connect(m_pDownload, &DownloadTab::SigSettingsChanged, this, &ClientSettingsDialog::SlotSaveSettings);
    connect(m_pProxy, &ProxyTab::SigSettingsChanged, this, &ClientSettingsDialog::SlotSaveSettings);
    connect(m_pHwAcc, &HwAccTab::SigSettingsChanged, this, &ClientSettingsDialog::SlotSaveSettings);
    // A setting saved elsewhere (the login's history, another window) shows here too.
    connect(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigClientSettingsChanged, this,
            &ClientSettingsDialog::SlotStoredSettingsChanged);
}

void ClientSettingsDialog::SlotStoredSettingsChanged()
{
    // The dialog's own save: its fields show what it saved, as the user left them.
    if (m_saving)
        return;
    // A default-constructed record carries the current settings, so this reads what the other part
    // has just stored.
    const ClientSettings stored;
    if (stored == m_snapshot)
        return;
    m_snapshot = stored;
    m_pGeneral->LoadSettings(m_snapshot);
    m_pDownload->LoadSettings(m_snapshot);
    m_pProxy->LoadSettings(m_snapshot);
    m_pHwAcc->LoadSettings(m_snapshot);
}

void ClientSettingsDialog::Retranslate()
{
    setWindowTitle(GetText(3306));
    const int titles[] = {3520, 3396, 4654, 1836};
    for (int i = 0; i < 4; ++i)
        m_pTabs->SetTabTextElided(i, GetText(titles[i]));
    m_pGeneral->Retranslate();
    m_pDownload->Retranslate();
    m_pProxy->Retranslate();
    m_pHwAcc->Retranslate();
}

void ClientSettingsDialog::SlotSaveSettings()
{
    // A copy of the record in memory carries whatever other parts of the program stored
    // meanwhile.
    ClientSettings record;
    m_pGeneral->StoreSettings(record);
    m_pDownload->StoreSettings(record);
    m_pProxy->StoreSettings(record);
    m_pHwAcc->StoreSettings(record);
    if (record == m_snapshot)
        return;
    // Raised only around the save, so that a change signal arriving during it returns early in
    // SlotStoredSettingsChanged.
    m_saving = true;
    SaveClientSettings(record);
    m_saving = false;
    m_snapshot = record;
}

ClientSettingsDialog* GetClientSettingsDialog(QWidget* owner)
{
    // Becomes null by itself when the dialog is deleted, on close or with its parent. The owner
    // argument counts only when a new dialog is built.
    static QPointer<ClientSettingsDialog> dialog;
    if (!dialog)
        dialog = new ClientSettingsDialog(owner);
    return dialog;
}
