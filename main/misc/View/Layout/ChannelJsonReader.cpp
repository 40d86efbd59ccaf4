/*
 * Binds the channel record reader to the server list by passing the address lookup as a function
 * of the server id.
 */
#include "main/misc/View/Layout/ChannelJsonReader.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "main/misc/View/Channels/ChannelRecordReader.h"

ChannelServerAddress CurrentChannelServer(int hbId)
{
    return {GetRecServerHost(hbId), GetRecServerPort(hbId)};
}

void FillChannelInfoByJson(ChannelInfo& channel, const Json::Value& object)
{
    ReadChannelRecord(channel, object, &CurrentChannelServer, true);
}
