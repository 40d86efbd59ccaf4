// Feeds arbitrary input to the decoder app's readers: as the "Enum" reply (then filtered,
// counted, split by entry, judged for buttons and commands), as the "TimeGet" reply, and as
// the elements of a LAN search's "vdList" and a "SearchIP" reply. Whatever arrives, nothing
// may crash, throw or hang.
#include "lib/Json/JsonReader.h"
#include "main/app/Viewdeck/Data/VdSearchRules.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"

#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_viewdeck_replies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;

    Json::Value reply;
    Json::Reader reader;
    const char* text = reinterpret_cast<const char*>(data);
    if (!reader.parse(text, text + size, reply, false))
        return 0;
    ViewdeckController controller(nullptr);
    controller.LoadVdListCallback(true, reply);
    controller.LoadTimezoneCallback(true, reply);
    Json::Value filtered;
    for (const char* filter : {"", "dhcp", "unknown", "RK"}) {
        controller.FilterList(QString::fromLatin1(filter), filtered);
        (void)VdCategoryCounts(filtered);
    }
    (void)VdRecordsOfEntry(filtered, QStringLiteral("vd_status"), QStringLiteral("0"));
    (void)VdRecordsOfEntry(filtered, QStringLiteral("vd_model"), QStringLiteral("RK410"));
    QList<Json::Value> selected;
    if (controller.GetVdList().isArray())
        for (const Json::Value& record : controller.GetVdList())
            selected << record;
    (void)VdButtonRules(selected);
    for (int method = 0; method <= 5; ++method)
        (void)VdCommandIds(selected, method);
    for (const Json::Value& record : selected)
        (void)VdStatusTextKey(VdInt(record, "status"), VdBool(record, "lock"), VdInt(record, "ownerHbId"));
    const Json::Value list = reply.isObject() ? reply["vdList"] : Json::Value();
    if (list.isArray())
        for (const Json::Value& element : list)
            (void)VdRefusalKey(ParseVdInfo(element), &controller);
    (void)VdRefusalKey(ParseVdInfo(reply), &controller);
    return 0;
}
