// Reads each input as a device record's region list: rows for the camera tree combo box,
// then the fisheye view of every region type the list names (and a few it does not).
// No record may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/SrcCombo/CamTreeRows.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UlvoDevInfo dev;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), dev.feRegionList, false) != 0)
        return 0;
    dev.stmFisheyeType = 1;
    dev.camStatus = int(size % 20);
    long long sink = 0;
    const QList<CamTreeRow> rows = BuildCamTreeRows(dev);
    for (const CamTreeRow& row : rows) {
        sink += row.name.size() + row.toolTip.size();
        FisheyeMultiViewInfo info;
        FillMultiViewInfo(dev, row.regionType, info);
        sink += info.GetViewCount();
    }
    for (int type : {-1, 0, 1, 2, 3, 4, 5, 99}) {
        FisheyeMultiViewInfo info;
        FillMultiViewInfo(dev, type, info);
        sink += info.GetViewCount();
    }
    sink += CamNameFromToolTip(rows.first().toolTip, dev.camStatus).size();
    return sink == -1 ? 1 : 0;
}
