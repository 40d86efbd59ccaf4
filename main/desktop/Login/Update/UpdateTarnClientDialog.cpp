#include "main/desktop/Login/Update/UpdateTarnClientDialog.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Update/Reply/UpdateInfo.h"
#include "main/desktop/Login/LoginHooks.h"
#include "main/desktop/Login/Update/UpdateTqcPages.h"
#include "main/desktop/Login/Update/UpdateTqcWizard.h"

#include <QCloseEvent>
#include <QVBoxLayout>

UpdateTarnClientDialog::UpdateTarnClientDialog(QWidget* parent, const UpdateInfo& info)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_pWizard(new UpdateTqcWizard(info))
{
    setWindowTitle(GetTextByKey(QStringLiteral("tq_client_app_name")));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    m_pWizard->setParent(this);
    m_pWizard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWizard);
    connect(m_pWizard, &UpdateTqcWizard::SigCloseApp, this, [this] {
        close();
        emit SigCloseApp();
    });
    connect(m_pWizard, &UpdateTqcWizard::SigCloseWizard, this, &QWidget::close);
    m_pWizard->show();
}

void UpdateTarnClientDialog::Install()
{
    SetUpgradeWizardMaker([](QWidget* parent) -> QWidget* { return new UpdateTarnClientDialog(parent, UpdateInfo()); });
}

void UpdateTarnClientDialog::reject()
{
    close();
}

void UpdateTarnClientDialog::closeEvent(QCloseEvent* event)
{
    if (!m_blCloseConfirmed && m_pWizard->GetDownloadPage()->IsDownloading()) {
        event->ignore();
        if (m_pConfirmBox)
            return;
        m_pConfirmBox =
            new UlvoDialogMsgBox(this, GetTextByKey(QStringLiteral("tq_client_upgrade_msg_cancel_download")),
                                 MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
        m_pConfirmBox->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pConfirmBox, &UlvoDialogMsgBox::SigYesClicked, this, &UpdateTarnClientDialog::SlotConfirmClose);
        m_pConfirmBox->show();
        return;
    }
    emit SigCancelLogin();
    // Accepted here: the dialog's own close handling would reject (and so close) again.
    event->accept();
}

void UpdateTarnClientDialog::SlotConfirmClose()
{
    m_blCloseConfirmed = true;
    if (m_pConfirmBox)
        m_pConfirmBox->close();
    close();
}
