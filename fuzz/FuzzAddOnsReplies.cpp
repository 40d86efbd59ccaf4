// Feeds arbitrary input to the Add-ons app's reply readers: as a GetInfo, CheckUpdateInfo,
// DownloadProgress, GetUpdateInfo and CheckSambaEnabled reply, as a refused Enable, and as a
// GetPkgInfo answer or refusal with its message; and the input's text as an uploaded file's
// name. Whatever arrives, nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/AddOns/AddOnsReplies.h"

#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_addons_replies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;

    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)MakeQvkContentDisposition(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    Json::Value reply;
    if (Parse(text, reply, false) != 0)
        return 0;
    (void)ReadPackageInfo(reply);
    (void)UpdateStatusOf(ReadCheckUpdateStatus(reply));
    const AddOnsProgress progress = ReadDownloadProgress(reply);
    (void)MakeProgressText(progress.percent);
    (void)ReadNewUpdateCount(reply);
    (void)ReadSambaEnabled(reply);
    (void)IsTransactionsStillRunning(reply);
    for (bool ok : {true, false}) {
        const AddOnsPkgInfo info = ReadPkgInfo(ok, reply);
        (void)PkgErrorMessage(info.hasErrInfo, info.key, info.param1, info.param2, info.param3);
    }
    return 0;
}
