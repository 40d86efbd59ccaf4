#include "main/app/CMS/CMSPageMgr.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"

CMSPageMgr::CMSPageMgr(QObject* parent, int slaveMode, const Json::Value& listData, int editServerId,
                       const QString& serverName)
    : QObject(parent), m_nSlaveMode(slaveMode), m_nEditServerId(editServerId), m_strServerName(serverName),
      m_listData(listData)
{
}

QString CMSPageMgr::GetAddErrorText(const HbRecord& record) const
{
    if (!IsCompatibleVersion(record.version))
        return TranslateTextKey("tq_centralized_upgrade_notification");
    if (record.cmsMode == 4)
        return TranslateTextKey("tq_centralized_rec_server_has_been_locked");
    if (record.cmsMode == 3)
        return TranslateTextKey("tq_centralized_click_disable_rec_server_msg");
    if (IsDuplicate(0, record.address, record.port, record.httpsPort))
        return TranslateTextKey("tq_centralized_dup_server");
    return QString();
}

bool CMSPageMgr::IsCmsDisabledButCompatible(const HbRecord& record) const
{
    return IsCompatibleVersion(record.version) && record.cmsMode == 3;
}

bool CMSPageMgr::IsDuplicate(int excludeId, const QString& address, int port, int httpsPort) const
{
    if (!m_listData.isObject() || !m_listData["slavehb"].isArray())
        return false;
    for (const Json::Value& server : m_listData["slavehb"]) {
        if (GetJsonInt(server, "id", -1) == excludeId)
            continue;
        if (QString::fromUtf8(GetJsonString(server, "ip", "").c_str()) != address)
            continue;
        const int serverPort = GetJsonInt(server, "port", -1);
        if (serverPort == port || serverPort == httpsPort)
            return true;
    }
    return false;
}

bool CMSPageMgr::IsCompatibleVersion(const QString& version) const
{
    return GlobalStore::GetTqInfo()->GetString(QStringLiteral("CMSMinVersion"), QString()) == version;
}
