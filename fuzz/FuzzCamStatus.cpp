// Feeds arbitrary text to the device status message parser and the analytics region
// parser: neither may crash or hang, and what they return must hold together.
#include "media/common_lib/src/CamStatus/CamStatusMessage.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    CamStatusMessage m;
    if (ParseCamStatusMessage(text, &m)) {
        for (const CamStatusEntry& c : m.cameras) {
            if (c.hasDetail == c.detail.isEmpty())
                __builtin_trap();
            const AcapDetectInfoVecType regions = ParseAcapDetectInfo(c.detail);
            // Points written back to back without '&' match the group but no single point,
            // so a region may come without points; it is never marked detected by parsing.
            for (const AcapDetectInfo& r : regions)
                if (r.blDetected)
                    __builtin_trap();
        }
    }
    ParseAcapDetectInfo(text);
    return 0;
}
