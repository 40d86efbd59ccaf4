// Reads each input as the CMS app's replies: a recording-server list reply counted by status
// and by model and filtered into every status entry and a model, the same reply as the
// failover list counts and filters it and as the recording servers a failover server
// protects, its sort info, and a search reply's servers read into found-server records;
// the same input as an add wizard's Test answer (verification of a found server) and a
// refused Save, as a migration list and as a recording server's add-on list. No reply may
// crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/CMS/Wizard/AddBatchEditWin.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "main/app/CMS/Migration/CMSMigrationWidget.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/List/CMSServerListData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value parsed;
    if (Parse(text, parsed, false) != 0)
        return 0;
    const Json::Value& reply = parsed;
    long long sink = CountServerRecords(reply);
    sink += CountServersByStatus(reply).size() + CountServersByModel(reply).size();
    for (int entry : {-1, 0, 1, 3, 15, 18, 21})
        sink += FilterServersByStatus(reply, entry)["slavehb"].size();
    sink += FilterServersByModel(reply, "HB-920")["slavehb"].size();
    sink += CountFailoverServersByStatus(reply).size();
    for (int entry : {-1, 0, 1, 3, 15, 18, 20})
        sink += FilterFailoverServersByStatus(reply, entry)["slavehb"].size();
    for (int failoverId : {0, 1, 7})
        sink += ProtectedServerIds(reply, failoverId).size();
    int role = 0, order = 0;
    if (reply.isObject() && reply["sortInfo"].isString())
        sink += ParseServerSortInfo(QString::fromStdString(reply["sortInfo"].asString()), role, order) ? role : 0;
    if (reply.isObject() && reply["hbList"].isArray())
        for (const Json::Value& hb : reply["hbList"])
            sink += CMSHbSearcher::RecordFromJson(hb).port;
    HbRecord verified;
    ApplyHbVerifyReply(verified, reply, QStringLiteral("admin"), QString());
    sink += verified.verifyStatus + verified.name.size();
    sink += CMSPageMgr::GetSaveLoginCode(reply);
    sink += GetSlaveHbNames(reply).size();
    int total = 0;
    for (const MigrationTask& task : ReadMigrationTasks(reply, total))
        sink += task.occupiedGb + task.status;
    sink += total;
    sink += ReadAddOnAppTypes(true, reply, {15, 14, 9, 6, 7, 18, 12, 17, 16, 1, 25}).size();
    return sink == -1 ? 1 : 0;
}
