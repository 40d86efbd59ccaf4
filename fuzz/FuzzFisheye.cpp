// Reads each input as a camera's lens-parameter text and as a layout channel's region
// JSON, then maps a small view through the parsed lens: no text may crash the parse,
// throw out of the JSON guard, or drive the mapping outside its tables.
#include "lib/Json/UlvoJson.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"
#include <QString>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    FisheyeParameter lens;
    lens.ParseLensParam(QString::fromUtf8(bytes));

    Json::Value region;
    Json::Reader reader;
    if (reader.parse(bytes.constData(), bytes.constData() + bytes.size(), region, false)) {
        FisheyeMultiViewInfo layout = FisheyeUtil::CreateMultiViewInfo(region);
        layout.SetDisplaySize(64, 48);
        IsFisheyeRegionToSkip(region);
        for (int i = 0; i < layout.GetViewCount() && i < 4; ++i) {
            const FisheyeViewInfo& view = layout.m_Views[i];
            std::vector<float> table(static_cast<size_t>(2 * 16 - 2) * 12 * 2);
            BuildMappingTable(table.data(), 16, 12, 64, 48, view.m_Pos.x(), view.m_Pos.y(), view.m_nZoom, lens,
                              layout.GetMountType(), view.m_nDewarpType);
        }
    }
    for (int mode : {0, 1, 6}) {
        for (int mount : {0, 1, 2}) {
            std::vector<float> table(static_cast<size_t>(2 * 16 - 2) * 12 * 2);
            BuildMappingTable(table.data(), 16, 12, 64, 48, 700, 300, 30, lens, mount, mode);
        }
    }
    return 0;
}
