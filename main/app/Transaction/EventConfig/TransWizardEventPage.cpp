/*
 * Wraps the event table as a tab and loads its rows from the server. SetServerId has to come
 * before a load, because the request goes to the id held then. A load emits SigMask once, and its
 * answer, good or bad, emits SigEventConfLoaded and then SigUnmask, which keeps the window's mask
 * count balanced. Dirty state, commit and the values for a save are all taken from the table.
 */
#include "main/app/Transaction/EventConfig/TransWizardEventPage.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/EventConfig/TransEventConfigTable.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

TransWizardEventPage::TransWizardEventPage(QWidget* parent) : QWidget(parent)
{
    auto* fieldSet = new UlvoFieldSet(this);
    auto* content = new QWidget(fieldSet);
    content->setFixedWidth(800);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(4, 8, 4, 8);
    box->setSpacing(0);
    m_pTable = new TransEventConfigTable(content);
    box->addWidget(m_pTable);
    box->addStretch();
    fieldSet->SetContentWidget(content);
    auto* page = new QVBoxLayout(this);
    page->addWidget(fieldSet);
    fieldSet->SetTitle(TranslateTextKey("camera_camera_model_u_define"));
    fieldSet->setToolTip(TranslateTextKey("transactions_event_conf_desc"));
}

void TransWizardEventPage::LoadFromDevice(const QModelIndex& index)
{
    LoadEventConf(index.data(POS_ROLE_ID).toInt());
}

void TransWizardEventPage::LoadEventConf(int id)
{
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["id"] = id;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("GetEventConf"), 1, m_serverId,
               params, MakeCustomCallback(this, &TransWizardEventPage::LoadEventConfBack));
}

void TransWizardEventPage::LoadEventConfBack(bool ok, const Json::Value& data, const Json::Value& request,
                                             DestructiblePtr)
{
    // On failure the table and its last committed state stay as they were.
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Load event config failed");
        emit SigEventConfLoaded(false, GetErrorMsg(data));
        emit SigUnmask();
        return;
    }
    // The id is read from the request this answer belongs to. It must be set before Commit,
    // because it is written into each entry: set later, the fresh rows would already differ from
    // the snapshot.
    m_pTable->SetDeviceId(GetJsonIntInRange(request, "id", 0));
    m_pTable->LoadEventConf(data["data"]);
    m_pTable->Commit();
    // Reported before the mask is lifted, so the load state is settled by the time the user can
    // press Save.
    emit SigEventConfLoaded(true, QString());
    emit SigUnmask();
}

void TransWizardEventPage::FillEventConf(Json::Value& value) const
{
    value = m_pTable->GetEventConf();
}

bool TransWizardEventPage::IsDirty()
{
    return m_pTable->IsDirty();
}

void TransWizardEventPage::Commit()
{
    m_pTable->Commit();
}
