#include "main/misc/HbRecord/HbRecord.h"

bool HbRecord::operator==(const HbRecord& o) const
{
    return checked == o.checked && foundBySearch == o.foundBySearch && cmsMasked == o.cmsMasked &&
           sambaEnabled == o.sambaEnabled && timeSync == o.timeSync && verifyStatus == o.verifyStatus &&
           camCount == o.camCount && cmsMode == o.cmsMode && port == o.port && httpsPort == o.httpsPort &&
           camMaxNum == o.camMaxNum && tableRow == o.tableRow && adminUser == o.adminUser && address == o.address &&
           mac == o.mac && model == o.model && name == o.name && foundName == o.foundName &&
           adminPassword == o.adminPassword && version == o.version;
}

int RegisterHbRecordMetaType()
{
    static const int id = qRegisterMetaType<HbRecord>("HbRecord");
    return id;
}
