// Feeds arbitrary replies to the camera window's smaller requests: the batch verify, check,
// add and progress replies and the stream paths. Whatever the server sends, the readers take
// it or fall back to their defaults, and never crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "main/app/Camera/ListWindow/RtspPathDisplayWindow.h"

#include <QApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camlist_requests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    QHash<QString, CamVerifyData> records;
    for (const char* hash : {"0", "a", "1"}) {
        CamVerifyData record;
        record.idHash = QString::fromLatin1(hash);
        records.insert(record.idHash, record);
    }
    ApplyVerifyResults(records, reply);
    if (records.size() != 3)
        __builtin_trap();
    for (const CamVerifyData& record : records)
        if (record.authState < 0 || record.authState > 2)
            __builtin_trap();
    const QStringList names = ReadDupNameList(reply);
    for (const QString& dup : names)
        if (dup.isEmpty())
            __builtin_trap();
    (void)ReadBatchPid(reply);
    (void)ReadBatchProgress(reply);
    if (RtspPathDisplayWindow::ReadStreamPaths(reply).size() != RtspPathDisplayWindow::ROW_COUNT)
        __builtin_trap();
    return 0;
}
