/*
 * Joins the task-queue manager and an UpdateQuerier in both directions: the manager's hook starts
 * a query, and the finished or error signal hands the worker a result.
 */
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "lib/Tools/UlvoVersions.h"
#include "lib/Update/UpdateQuerier.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QPointer>

void InstallDailyUpdateQuery(QObject* owner)
{
    auto* querier = new UpdateQuerier(owner);
    TaskWorker* worker = TaskQueueMgr::Instance()->GetWorker();
    QObject::connect(querier, &UpdateQuerier::SigFinished, worker, [querier, worker] {
        const UpdateInfo info = querier->GetUpdateInfo();
        ClientUpdateResult result;
        // A negative comparison means the running build is older than the offered one.
        result.hasNewVersion = CompareBuildNumbers(GetClientVersionWithBuild(false), info.Version) < 0;
        result.name = info.Name;
        result.version = info.Version;
        result.url = info.Url;
        result.checksum = info.Checksum;
        worker->SlotHandleQueryClientUpdateResult(result);
    });
    // A failed query still answers, with a default result.
    QObject::connect(querier, &UpdateQuerier::SigError, worker,
                     [worker] { worker->SlotHandleQueryClientUpdateResult(ClientUpdateResult()); });
    // The hook can outlive the querier, which its owner deletes; the guard then turns null.
    QPointer<UpdateQuerier> guard = querier;
    TaskQueueMgr::Instance()->SetUpdateQueryHook([guard] {
        if (guard)
            guard->Query();
    });
}

void RemoveDailyUpdateQuery()
{
    TaskQueueMgr::Instance()->SetUpdateQueryHook({});
}
