// Feeds arbitrary task lists to the archive task list's readers: every element of "task" (or
// the whole value) fills a row, the status and type views count and list it, and the row's
// texts are worked out as the delegate paints them; the bandwidth schedule is parsed. The same
// value then arrives as a source login reply (the Cameras page lists its cameras, the login
// error is read and worded) and as a batch edit reply (process id, progress). Whatever
// arrives, nothing crashes, throws or hangs.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Archiving/ArchivingListDelegate.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/Batch/ArchBatchEditWizard.h"
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingSourcePage.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

// The network stack's TLS library keeps per-process state that it frees at no point.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libcrypto.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_archiving_tasks";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    // No server is logged in: the manager's share folder request goes nowhere.
    static QWidget owner;
    static ArchivingPageMgr* mgr = new ArchivingPageMgr(&owner, 1);
    static ArchivingCamerasPage* cameras = mgr->GetCamerasPage(&owner);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    QList<Json::Value> tasks;
    const Json::Value& list = reply.isObject() && reply.isMember("task") ? reply["task"] : reply;
    if (list.isArray())
        for (const Json::Value& task : list)
            tasks.append(task);
    else
        tasks.append(list);
    (void)CountStatusEntries(tasks);
    (void)CountTypeEntries(tasks);
    QStandardItemModel model;
    for (const Json::Value& task : tasks) {
        for (int entry : {-1, 0, 1, 2, 3})
            (void)IsListedInStatusEntry(task, entry), (void)IsListedInTypeEntry(task, entry);
        auto* item = new QStandardItem;
        FillArchTaskRoles(item, task);
        model.appendRow(item);
        const QModelIndex index = item->index();
        (void)ArchivingListDelegate::StateText(index);
        (void)ArchivingListDelegate::RightTopText(index);
        (void)ArchivingListDelegate::AddressText(index);
        (void)ArchivingListDelegate::TypeText(index);
        (void)ArchivingListDelegate::DetailLabels(index);
        (void)ArchivingListDelegate::DetailValues(index);
        (void)GetSpeedText(index.data(ARCH_ROLE_TRANSMISSION_SPEED).toInt());
    }

    cameras->ListCam(true, reply);
    (void)cameras->Export();
    (void)cameras->HasCheckedCamera();
    (void)ArchivingPageMgr::IsOtpError(reply);
    (void)SourceLoginErrorText(reply, QStringLiteral("10.0.0.1"), true);
    mgr->SetSourceLoginInfo(reply);
    bool done = false;
    (void)ArchBatchEditHelper::ProgressOf(reply, &done);
    (void)ArchBatchEditHelper::ProcessIdOf(reply);
    (void)TaskTextForLog(reply);
    return 0;
}
