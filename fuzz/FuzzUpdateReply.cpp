// The update service's reply: any bytes parse to an offer or a refusal, never a crash.
#include "lib/Update/Reply/UpdateInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpdateInfo info;
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    if (ParseUpdateReply(body, &info) == UpdateReplyStatus::Ok) {
        int build = 0;
        GetOfferedBuild(info.Version, &build);
    }
    return 0;
}
