/*
 * Wraps a ServerTable as a wizard page. Entering the page starts a reload, and the table's two
 * signals mask the wizard while the reload runs and unmask it afterwards.
 */
#include "main/misc/Wizard/ServerSelectPage.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

ServerSelectPage::ServerSelectPage(int mode)
{
    m_pContent = new QWidget(this);
    auto* layout = new QVBoxLayout(m_pContent);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new ServerTable(this, mode);
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pTable);
    m_pContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetPageContent(m_pContent);
    SetTitle(GetText(1155));
    connect(m_pTable, &ServerTable::SigBeforeRefresh, this, &ServerSelectPage::OnServerTableBeforeRefresh);
    connect(m_pTable, &ServerTable::SigRefresh, this, &ServerSelectPage::OnServerTableRefresh);
}

void ServerSelectPage::InitializePage()
{
    // The flag works once: a derived page sets it, the next entry skips the reload and clears it,
    // and the entry after that reloads again.
    if (m_blSkipNextRefresh) {
        m_blSkipNextRefresh = false;
        return;
    }
    m_pTable->Refresh();
}

void ServerSelectPage::CleanupPage()
{
    m_pTable->ResetRows();
}

void ServerSelectPage::OnServerTableBeforeRefresh()
{
    Mask(true);
}

void ServerSelectPage::OnServerTableRefresh(SERVER_TABLE_REFRESH_STATE State)
{
    // Unmasking comes before the state is looked at, so a failed reload does not leave the wizard
    // blocked.
    Unmask();
    if (State == SERVER_TABLE_REFRESH_FAILED)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "server table refresh failed");
}
