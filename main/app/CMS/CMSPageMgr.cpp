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
    // A search checks every found server against the group: one lookup by address each,
    // not a pass over the whole group.
    if (m_listData.isObject() && m_listData["slavehb"].isArray())
        for (const Json::Value& server : m_listData["slavehb"])
            m_serversByAddress.insert(QString::fromUtf8(GetJsonString(server, "ip", "").c_str()),
                                      qMakePair(GetJsonInt(server, "id", -1), GetJsonInt(server, "port", -1)));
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
    for (auto it = m_serversByAddress.constFind(address); it != m_serversByAddress.cend() && it.key() == address;
         ++it) {
        if (it.value().first == excludeId)
            continue;
        const int serverPort = it.value().second;
        if (serverPort == port || serverPort == httpsPort)
            return true;
    }
    return false;
}

bool CMSPageMgr::IsCompatibleVersion(const QString& version) const
{
    return GlobalStore::GetTqInfo()->GetString(QStringLiteral("CMSMinVersion"), QString()) == version;
}
