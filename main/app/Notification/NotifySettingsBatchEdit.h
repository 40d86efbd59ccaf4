#pragma once
#include "main/app/Notification/Text/NotifyFilterItem.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>

class NotifyCameraPage;
class NotifyDoorPage;
class NotifyEventListPage;
class NotifyIoModulePage;
class NotifySchedulePage;
class NotifyTransPage;

// The schedule batch edit wizard of the Notification app: one weekly schedule for the
// ticked event types of the ticked sources, sent as one "SetBatchSchedule". The sources are
// read from the server the schedule is sent to (the Notification window's), so the ids the
// user picks are that server's. Only the source pages on the path the ticked events make
// give their ids; the others send "". Deletes itself when closed. GUI thread.
class NotifySettingsBatchEdit : public UlvoWizard
{
    Q_OBJECT
public:
    enum { PAGE_EVENTS = 0, PAGE_CAMERAS, PAGE_IOMODULES, PAGE_DOORS, PAGE_TRANS, PAGE_SCHEDULE };

    NotifySettingsBatchEdit(QList<NotifyFilterItem> events, int hbId);
    ~NotifySettingsBatchEdit() override;

    int GetServerId() const { return m_nHbId; }
    NotifyEventListPage* GetEventPage() const { return m_pEventPage; }
    NotifyCameraPage* GetCameraPage() const { return m_pCameraPage; }
    NotifyIoModulePage* GetIoModulePage() const { return m_pIoPage; }
    NotifyDoorPage* GetDoorPage() const { return m_pDoorPage; }
    NotifyTransPage* GetTransPage() const { return m_pTransPage; }
    NotifySchedulePage* GetSchedulePage() const { return m_pSchedulePage; }

    // The pages from the event page to the schedule for the current ticks.
    QList<int> FinalPath();
    // The "SetBatchSchedule" parameters for the current choices.
    Json::Value BatchParams();

    void LoadSources();
    void LoadSourcesBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void DoFinish() override;
    void SetBatchScheduleBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

private:
    int m_nHbId;
    int m_nRequestId = 0;
    NotifyEventListPage* m_pEventPage;
    NotifyCameraPage* m_pCameraPage;
    NotifyIoModulePage* m_pIoPage;
    NotifyDoorPage* m_pDoorPage;
    NotifyTransPage* m_pTransPage;
    NotifySchedulePage* m_pSchedulePage;
};
