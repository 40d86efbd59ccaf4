// Applies each input as a stored analytics zone string of every zone type, on a normal
// and on an empty view and detector: no text may crash the parse, overflow a position
// or reach outside the mask.
#include "media/common_lib/src/ImgProcess/AnalyticsZone.h"
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    long long sink = 0;
    for (int type : {1, 2, 3, 4, 6, 7, 8}) {
        for (const QSize& view : {QSize(400, 300), QSize(0, 0), QSize(1, 1)}) {
            AnalyticsZone zone;
            zone.SetAnalyticsType(type);
            zone.SetViewRect(QRect(QPoint(0, 0), view));
            zone.SetWorkSize(type == 1 ? 40 : 80, type == 1 ? 30 : 60);
            zone.SetRegionString(text);
            zone.RememberHandlePositions();
            for (int key = 10; key <= 17; ++key)
                sink += zone.GetPointParam(key);
            sink += zone.GetRegionCell(39, 29) + zone.HandleInWork(1).x();
            zone.AreaSelection(QPoint(3, 3), zone.GetHandle(2), true, false);
            zone.ApplyViewRect(QRect(0, 0, 800, 600), true);
        }
    }
    return sink == 42 ? 1 : 0;
}
