/*
 * Looks for the embedded model name anywhere in the server's model text, ignoring case.
 */
#include "media/common_lib/src/Session/StoreUtilities.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"

bool IsEmbeddedRecorderModel(int serverId)
{
    return GetServerInfo(serverId).hb_model.contains(UlvoServerList::EmbeddedModelName(), Qt::CaseInsensitive);
}
