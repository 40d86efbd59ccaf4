// The cardholder tab's import from a file: the dialog it opens and the server process it
// follows once the dialog has sent the rows.
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportDialog.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"

DoorCardholderImportDialog* DoorCardholderListTab::GetImportDialog() const
{
    return m_pImportDialog.data();
}

void DoorCardholderListTab::SlotOpenImportDialog()
{
    if (!HasAdvancedPriv(kImportPriv))
        return;
    auto* dialog = new DoorCardholderImportDialog(GetServerId());
    connect(dialog, &DoorCardholderImportDialog::SigImportProcessStart, this,
            [this](int pid) { StartProgress(pid, GetTextByKey(QStringLiteral("tq_common_msg_waiting"))); });
    dialog->SetParentAppWin(GetParentAppWin(this));
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(dialog);
    else
        dialog->show();
    m_pImportDialog = dialog;
}
