// The cardholder tab's batch edit entry: opens the wizard on the selected cardholder and
// follows the server process it starts.
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditWizard.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"

CardholderBatchEditWizard* DoorCardholderListTab::GetBatchWizard() const
{
    return m_pBatchWizard.data();
}

void DoorCardholderListTab::SlotBatchEdit()
{
    if (!HasAdvancedPriv(kEditPriv))
        return;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    if (rows.size() != 1)
        return;
    auto* wizard = new CardholderBatchEditWizard(rows.first());
    connect(wizard, &CardholderBatchEditWizard::SigBatEditProcessStart, this, [this](int EditProcessId) {
        StartProgress(EditProcessId, GetTextByKey(QStringLiteral("tq_common_msg_waiting")));
    });
    wizard->SetParentAppWin(GetParentAppWin(this));
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(wizard);
    else
        wizard->show();
    m_pBatchWizard = wizard;
}
