#include "main/app/AddOns/ManualInstWizard.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/ConfirmPage.h"
#include "main/app/AddOns/UploadPage.h"

#include <QCloseEvent>
#include <QTimer>

ManualInstWizard::ManualInstWizard(QWidget* parent, int serverId) : m_nServerId(serverId)
{
    if (parent)
        setParent(parent);
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(TranslateTextKey("addons_manual_install"));
    m_pUpload = new UploadPage;
    m_pConfirm = new ConfirmPage;
    setMinimumSize(620, 360);
    setFixedSize(620, 360);
    SetPage(0, m_pUpload);
    SetPage(1, m_pConfirm);
    SetStartId(0);
}

void ManualInstWizard::GetPkgInfo(const Json::Value& uploadReply)
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetPkgInfo"), 1, m_nServerId, uploadReply,
               MakeCustomCallback(this, &ManualInstWizard::GetPkgInfoCallback));
}

void ManualInstWizard::GetPkgInfoCallback(bool ok, const Json::Value& data)
{
    // A wizard closed while it waited takes no more answers.
    if (!m_pUpload->IsUploading())
        return;
    ClearFields();
    const AddOnsPkgInfo info = ReadPkgInfo(ok, data);
    if (ok) {
        OnFieldChanged(QStringLiteral("version"), info.version);
        OnFieldChanged(QStringLiteral("maintainer"), info.maintainer);
        OnFieldChanged(QStringLiteral("filePath"), info.filePath);
        OnFieldChanged(QStringLiteral("service"), info.service);
    } else if (info.hasErrInfo) {
        OnFieldChanged(QStringLiteral("key"), info.key);
        OnFieldChanged(QStringLiteral("param1"), info.param1);
        OnFieldChanged(QStringLiteral("param2"), info.param2);
        OnFieldChanged(QStringLiteral("param3"), info.param3);
    }
    emit m_pUpload->SigCallbackFinished();
}

void ManualInstWizard::DoFinish()
{
    const QString text = TranslateTextKey("addons_update_warning")
                             .replace(QLatin1String("{0}"), TranslateTextKey("tq_common_tarnwatch"));
    // The update restarts the server's package.
    if (UlvoMsgWidget* box = ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &ManualInstWizard::SlotStartUpdate);
}

void ManualInstWizard::SlotStartUpdate()
{
    emit SigStartUpdate(Field(QStringLiteral("service")).toInt(), Field(QStringLiteral("filePath")).toString());
    SlotClose();
}

void ManualInstWizard::closeEvent(QCloseEvent* event)
{
    // Closing while Next waits for the upload would pull the wizard from under its own wait:
    // the wait ends first and the wizard closes right after it.
    if (m_pUpload->IsUploading()) {
        event->ignore();
        m_pUpload->AbortWait();
        QTimer::singleShot(0, this, &ManualInstWizard::SlotClose);
        return;
    }
    UlvoWizard::closeEvent(event);
}
