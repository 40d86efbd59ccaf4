#include "main/app/Door/CardholderTab/DoorCardholderEditor.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditInfo.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLayout>
#include <QPushButton>

namespace {
const int kUnreachable = 415;
const int kDuplicate = 519;

QString EditorText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

DoorCardholderEditor::DoorCardholderEditor() : UlvoWindow(Json::Value())
{
    setFixedSize(667, 500);
    if (QLayout* body = GetContentWidget()->layout())
        body->setContentsMargins(20, 0, 20, 0);
    else
        GetContentWidget()->setContentsMargins(20, 0, 20, 0);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pInfo = new DoorCardholderEditInfo(m_pTabs);
    m_pCredential = new DoorCardholderEditCredential(m_pTabs);
    m_pRule = new DoorCardholderEditRule(m_pTabs);
    m_pTabs->AddRevertable(m_pInfo);
    m_pTabs->addTab(m_pInfo, EditorText("tq_common_device_info"));
    m_pTabs->AddRevertable(m_pCredential);
    m_pTabs->addTab(m_pCredential, EditorText("tq_common_credential"));
    m_pTabs->AddRevertable(m_pRule);
    m_pTabs->addTab(m_pRule, EditorText("axis_access_controller_access_rule"));
    AddContentWidget(m_pTabs);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    GetBottomBar()->RetranslateButtons();
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &DoorCardholderEditor::SlotCheckClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &DoorCardholderEditor::SlotCheckSave);
    AddRevertable(m_pInfo);
    AddRevertable(m_pCredential);
    AddRevertable(m_pRule);
}

void DoorCardholderEditor::LoadCardholder(const QModelIndex& row)
{
    QMap<int, QVariant> roles;
    for (const auto& entry : DoorCardholderRoleKeys())
        roles.insert(entry.first, row.data(entry.first));
    m_store = DoorCardholder::CreateStore(GetHbIdByWidget(this), 0);
    m_store->Load(Json::Value(Json::objectValue));
    m_pInfo->SetData(roles);
    m_pInfo->SetStore(m_store);
    m_pCredential->SetData(roles);
    m_pCredential->SetStore(m_store);
    m_pRule->SetData(roles);
    m_record.clear();
    for (const auto& entry : DoorCardholderRoleKeys())
        m_record[entry.second] = row.data(entry.first);
    UpdateTitle();
}

void DoorCardholderEditor::UpdateTitle()
{
    const auto name = m_record.find(DoorCardholderRoleKeys().at(DoorCardholder::ROLE_NAME));
    SetTitle(EditorText("axis_access_controller_edit_card_holder") + QStringLiteral(" - ") +
             (name == m_record.end() ? QString() : name->second.toString()));
}

bool DoorCardholderEditor::ValidateTabs()
{
    // The rule tab is left out: a cardholder may keep no rule at all.
    QWidget* current = m_pTabs->currentWidget();
    if (current == m_pInfo && !m_pInfo->Validate())
        return false;
    if (current == m_pCredential && !m_pCredential->Validate())
        return false;
    return m_pInfo->Validate() && m_pCredential->Validate();
}

void DoorCardholderEditor::SlotCheckSave()
{
    if (!ValidateTabs()) {
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!IsDirty()) {
        GetBottomBar()->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    SaveCardholder();
}

QString DoorCardholderEditor::BuildArrayJson()
{
    for (const auto& pair : m_pInfo->GetValues())
        m_record[pair.first] = pair.second;
    for (const auto& pair : m_pCredential->GetValues())
        m_record[pair.first] = pair.second;
    for (const auto& pair : m_pRule->GetValues())
        m_record[pair.first] = pair.second;
    Json::Value record(Json::objectValue);
    for (const auto& member : m_record)
        record[member.first] = FromQVariant(member.second);
    Json::Value array(Json::arrayValue);
    array.append(record);
    return QString::fromStdString(JsonToString(array, true));
}

void DoorCardholderEditor::SaveCardholder()
{
    if (!m_pRule->IsLoaded())
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE,
                 "Access rules not listed: the cardholder keeps the rules it has");
    Json::Value params(Json::objectValue);
    params["arrayJson"] = BuildArrayJson().toStdString();
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    SlotMask(false);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("SaveCardHolder"), 1,
               GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderEditor>(this, &DoorCardholderEditor::SaveCardholderBack)));
}

void DoorCardholderEditor::SaveCardholderBack(bool ok, const Json::Value& reply)
{
    if (ok) {
        Commit();
        GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
        UpdateTitle();
        emit SigSaved();
    } else {
        const Json::Value& error = reply.isObject() ? reply["error"] : Json::Value();
        const int code = GetJsonIntInRange(error, "code", 0);
        if (code == kUnreachable) {
            UlvoMsgWidget::ShowMsgBox(this, EditorText("axis_access_controller_conn_err_msg"), MSG_ICON_NONE,
                                      MSG_BUTTONS_OK, true);
        } else if (code == kDuplicate) {
            UlvoMsgWidget::ShowMsgBox(this, EditorText("axis_access_controller_duplicate_card_info"), MSG_ICON_NONE,
                                      MSG_BUTTONS_OK, true);
            if (m_store)
                m_store->Load(Json::Value(Json::objectValue));
            emit SigRefresh();
        } else {
            UlvoMsgWidget::ShowMsgBox(this, EditorText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        }
        GetBottomBar()->ClearStatusAfter(0);
    }
    SlotUnmask();
}

void DoorCardholderEditor::SlotCheckClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
