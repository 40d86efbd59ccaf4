/*
 * Builds a device identifier from an item record, translating its item type.
 */
#include "main/misc/View/Emap/ViewItemInfo.h"

#include "media/src/ChannelInfo.h"

DeviceIdentifier ViewItemInfo::GetDeviceIdentifier() const
{
    return DeviceIdentifier(HbId, ItemId, ItemTypeToViewType(ItemType), DetectTypes);
}
