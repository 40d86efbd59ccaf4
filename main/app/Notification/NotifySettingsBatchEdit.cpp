#include "main/app/Notification/NotifySettingsBatchEdit.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyBatchPages.h"
#include "main/app/Notification/NotifySourcePages.h"

NotifySettingsBatchEdit::NotifySettingsBatchEdit(QList<NotifyFilterItem> events, int hbId) : m_nHbId(hbId)
{
    setMinimumSize(658, 500);
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(TranslateTextKey("tq_notification_schedule_wizard_title"));
    AddWindowFlags(4);
    m_pEventPage = new NotifyEventListPage(events);
    m_pCameraPage = new NotifyCameraPage;
    m_pIoPage = new NotifyIoModulePage;
    m_pDoorPage = new NotifyDoorPage(hbId);
    m_pTransPage = new NotifyTransPage(hbId);
    m_pSchedulePage = new NotifySchedulePage;
    SetPage(PAGE_EVENTS, m_pEventPage);
    SetPage(PAGE_CAMERAS, m_pCameraPage);
    SetPage(PAGE_IOMODULES, m_pIoPage);
    SetPage(PAGE_DOORS, m_pDoorPage);
    SetPage(PAGE_TRANS, m_pTransPage);
    SetPage(PAGE_SCHEDULE, m_pSchedulePage);
    SetStartId(PAGE_EVENTS);
    LoadSources();
}

NotifySettingsBatchEdit::~NotifySettingsBatchEdit()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

void NotifySettingsBatchEdit::LoadSources()
{
    if (m_nRequestId > 0) {
        AbortReq(m_nRequestId);
        m_nRequestId = 0;
    }
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadProfile"), 1, m_nHbId,
                              Json::Value(), MakeCustomCallback(this, &NotifySettingsBatchEdit::LoadSourcesBack));
}

void NotifySettingsBatchEdit::LoadSourcesBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nRequestId = 0;
    if (!ok) {
        ShowNotifyConnFailed(this, m_nHbId);
        return;
    }
    if (!data.isObject())
        return;
    m_pCameraPage->LoadAuthList(data["authCamList"]);
    m_pIoPage->LoadAuthList(data["authIOList"]);
}

QList<int> NotifySettingsBatchEdit::FinalPath()
{
    // The pages' own flow, from the event page's current ticks: the fields the later pages
    // read are those the event page sets when it validates.
    const bool io = m_pEventPage->HasCheckedEventInGroup(NOTIFY_GROUP_IOMODULE);
    const bool door = m_pEventPage->HasCheckedEventInGroup(NOTIFY_GROUP_DOOR);
    const bool trans = m_pEventPage->HasCheckedEventInGroup(NOTIFY_GROUP_TRANS);
    QList<int> path{PAGE_EVENTS};
    if (m_pEventPage->HasCheckedEventInGroup(NOTIFY_GROUP_CAMERA))
        path << PAGE_CAMERAS;
    if (io)
        path << PAGE_IOMODULES;
    if (door)
        path << PAGE_DOORS;
    if (trans)
        path << PAGE_TRANS;
    path << PAGE_SCHEDULE;
    return path;
}

Json::Value NotifySettingsBatchEdit::BatchParams()
{
    const QList<int> path = FinalPath();
    const auto onPath = [&path](int page, const QString& ids) {
        return (path.contains(page) ? ids : QString()).toStdString();
    };
    Json::Value params(Json::objectValue);
    params["eventTypes"] = m_pEventPage->GetEventTypes().toStdString();
    params["filter"] = 7;
    params["cameraIds"] = onPath(PAGE_CAMERAS, m_pCameraPage->GetCameraIds());
    params["cameraGroupIds"] = onPath(PAGE_CAMERAS, m_pCameraPage->GetCameraGroupIds());
    params["ioModuleIds"] = onPath(PAGE_IOMODULES, m_pIoPage->GetIoModuleIds());
    params["ctrlerIds"] = onPath(PAGE_DOORS, m_pDoorPage->GetCtrlerIds());
    params["transDevIds"] = onPath(PAGE_TRANS, m_pTransPage->GetTransDevIds());
    m_pSchedulePage->AddScheduleParam(params);
    return params;
}

void NotifySettingsBatchEdit::DoFinish()
{
    SlotMask(true);
    const Json::Value params = BatchParams();
    if (m_nRequestId > 0) {
        AbortReq(m_nRequestId);
        m_nRequestId = 0;
    }
    m_nRequestId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Notification.Schedule"), QStringLiteral("SetBatchSchedule"), 1,
                   m_nHbId, params, MakeCustomCallback(this, &NotifySettingsBatchEdit::SetBatchScheduleBack));
}

void NotifySettingsBatchEdit::SetBatchScheduleBack(bool ok, const Json::Value&, const Json::Value&, DestructiblePtr)
{
    m_nRequestId = 0;
    SlotUnmask();
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    SlotClose();
}
