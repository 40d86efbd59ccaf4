#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "dupfromtq/src/jsonutils.h"

QString RecServerInfo::GetDisplayName() const
{
    if (failover_pair_id == -1)
        return name;
    return GlobalStore::GetServerList()->GetServerName(failover_pair_id, false);
}

RecServerInfo ReadRecServerInfo(const Json::Value& e)
{
    RecServerInfo info;
    info.valid = true;
    info.id = GetJsonIntInRange(e, "id", -1);
    info.name = QString::fromStdString(GetJsonString(e, "name", ""));
    info.cookie = QString::fromStdString(GetJsonString(e, "cookie", ""));
    info.ip = QString::fromStdString(GetJsonString(e, "ip", ""));
    info.hb_model = QString::fromStdString(GetJsonString(e, "hb_model", ""));
    info.accessToken = QString::fromStdString(GetJsonString(e, "accessToken", ""));
    info.failoverServer = QString::fromStdString(GetJsonString(e, "failoverServer", ""));
    info.port = GetJsonIntInRange(e, "port", 80);
    info.status = GetJsonIntInRange(e, "status", 0);
    info.curr_dev_num = GetJsonIntInRange(e, "curr_dev_num", 0);
    info.max_cam_num = GetJsonIntInRange(e, "max_cam_num", 0);
    info.failoverStatus = GetJsonIntInRange(e, "failoverStatus", 0);
    info.slave_mode = GetJsonIntInRange(e, "slave_mode", 0);
    info.failover_pair_id = GetJsonIntInRange(e, "failover_pair_id", -1);
    info.failoverReason = GetJsonIntInRange(e, "failoverReason", -1);
    info.enable = GetJsonBool(e, "enable", false);
    info.useHttps = GetJsonBool(e, "useHttps", false);
    info.transactionsEnabled = GetJsonBool(e, "transactionsEnabled", false);
    info.volSpace = GetJsonDouble(e, "volSpace", 0);
    info.shownDevNum = info.curr_dev_num;
    info.shownCamNum = info.max_cam_num;
    return info;
}
