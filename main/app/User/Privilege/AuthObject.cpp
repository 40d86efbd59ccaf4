/*
 * Answers questions about one privilege object from the server's map and writes changes back into
 * the same map. The type decides most answers: it gives the section, and the section gives the
 * ordered list of permission keys that GetKeyValue, GetKeyValues and SetKeyValue index into. Names
 * and group names come from text tables, the server list or the map, depending on the type.
 * Missing members read as fixed defaults, so an object built from a sparse map still answers.
 */
#include "main/app/User/Privilege/AuthObject.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

namespace {
const QString kAccessKey = QStringLiteral("access");

// Advanced operations a new profile does not grant: the ones that add, delete or clear.
bool IsWithheldFromNewProfiles(int objId)
{
    return objId == 18 || objId == 20 || objId == 22 || objId == 23 || objId == 26;
}
} // namespace

AuthObject::AuthObject(const QVariantMap& map) : m_map(map), m_type(AuthObjType(map)) {}

int AuthObject::GetType() const
{
    return m_type;
}

int AuthObject::GetObjId() const
{
    return m_map.value(QStringLiteral("objId"), 0).toInt();
}

int AuthObject::GetDeviceType() const
{
    return m_map.value(QStringLiteral("deviceType"), 1).toInt();
}

int AuthObject::GetStatus() const
{
    // A missing status reads as -1, which keeps it apart from a stored 0.
    return m_map.value(QStringLiteral("status"), -1).toInt();
}

bool AuthObject::IsFisheye() const
{
    return m_map.value(QStringLiteral("isFisheye"), false).toBool();
}

int AuthObject::GetSection() const
{
    return AuthObjTypeKinds().value(GetType(), 0);
}

int AuthObject::GroupId() const
{
    // One look-up per key: a section's build asks every object for its group more than once.
    const auto group = m_map.constFind(QStringLiteral("groupId"));
    if (group != m_map.cend())
        return group.value().toInt();
    const auto grouping = m_map.constFind(QStringLiteral("groupingId"));
    if (grouping != m_map.cend())
        return grouping.value().toInt();
    if (GetSection() != PRIV_OBJ_SERVER)
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "AuthObject: Cannot get GroupId");
    return 0;
}

QString AuthObject::GroupName() const
{
    const int type = GetType();
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 7:
    case 8:
    case 11:
    case 12:
        // For these types the group id is looked up as a recording server's id.
        return GetRecServerName(GroupId());
    case 3:
    case 5:
        return GetTextByKey(QStringLiteral("tq_common_local_host"));
    case 4:
    case 6: {
        const int group = GroupId();
        if (group == 1)
            return GetTextByKey(QStringLiteral("event_event_timeline"));
        if (group == 0)
            return GetTextByKey(QStringLiteral("tq_common_common_liveview"));
        // An unknown group still gets a title: group 7 is logged and shown as "7".
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "AuthObject: Invalid Group Id of Layout");
        return QString::number(group);
    }
    case 9:
    case 10:
        return QString();
    case -1: {
        const int group = GroupId();
        const auto text = AdvGroupTexts().constFind(group);
        if (text == AdvGroupTexts().cend()) {
            ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "AuthObject: Invalid Adv Type");
            return QString::number(group);
        }
        return GetText(text.value());
    }
    default:
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "AuthObject: Invalid Type");
        return QStringLiteral("0");
    }
}

bool AuthObject::HasStatus() const
{
    const int type = GetType();
    return type == 0 || type == 7;
}

// Tests the same sources as GetName(), so the two have to change together. Type 9 answers true
// without asking the server list, so its name can still come back empty.
bool AuthObject::HasName() const
{
    const int type = GetType();
    if (type == -1)
        return AdvOperTexts().contains(GetObjId());
    if (AuthObjAllTexts().contains(type) || type == 9)
        return true;
    return m_map.contains(QStringLiteral("name")) || m_map.contains(QStringLiteral("objName"));
}

QString AuthObject::GetName() const
{
    const int type = GetType();
    if (type == -1) {
        // -1 marks an operation without a text; it gives an empty name instead of a look-up with a
        // bad id.
        const int text = AdvOperTexts().value(GetObjId(), -1);
        return text < 0 ? QString() : GetText(text);
    }
    if (AuthObjAllTexts().contains(type))
        return GetText(AuthObjAllTexts().value(type));
    if (type == 9) {
        UlvoServerList* servers = GlobalStore::GetServerList();
        return servers ? servers->GetServerName(GetObjId(), false) : QString();
    }
    if (m_map.contains(QStringLiteral("name")))
        return m_map.value(QStringLiteral("name")).toString();
    if (m_map.contains(QStringLiteral("objName")))
        return m_map.value(QStringLiteral("objName")).toString();
    // Reached only by objects for which HasName() is false; the id stands in for the name.
    return QString::number(GetObjId());
}

int AuthObject::GetDefaultFlags() const
{
    // Keyed by section and id together, so an object of another section with the same id does not
    // pick up an operation's flags.
    return AdvOperFlags().value({GetSection(), GetObjId()}, 0);
}

bool AuthObject::IsShownFor(int privilege) const
{
    const int flags = GetDefaultFlags();
    if (privilege == 1)
        return !(flags & ADV_OPER_HIDDEN_FOR_MANAGER);
    if (privilege == 2)
        return !(flags & ADV_OPER_HIDDEN_FOR_VIEWER);
    return true;
}

// Privilege 1 takes the manager flags and any other value the viewer flags. Grant is tested before
// deny, so it wins if both are set; with neither set the map keeps whatever access it had.
void AuthObject::ApplyDefaultAccess(int privilege)
{
    const int flags = GetDefaultFlags();
    const bool manager = privilege == 1;
    if (flags & (manager ? ADV_OPER_MANAGER_DEFAULT_GRANT : ADV_OPER_VIEWER_DEFAULT_GRANT))
        m_map.insert(kAccessKey, true);
    else if (flags & (manager ? ADV_OPER_MANAGER_DEFAULT_DENY : ADV_OPER_VIEWER_DEFAULT_DENY))
        m_map.insert(kAccessKey, false);
}

bool AuthObject::GetKeyValue(int keyIndex) const
{
    const QStringList keys = PrivObjPermKeys().value(GetSection());
    if (keyIndex < 0 || keyIndex >= keys.size())
        return false;
    return m_map.value(keys.at(keyIndex), false).toBool();
}

QList<bool> AuthObject::GetKeyValues() const
{
    QList<bool> values;
    for (const QString& key : PrivObjPermKeys().value(GetSection()))
        values << m_map.value(key, false).toBool();
    return values;
}

void AuthObject::SetKeyValue(int keyIndex, bool value)
{
    const QStringList keys = PrivObjPermKeys().value(GetSection());
    if (keyIndex >= 0 && keyIndex < keys.size())
        m_map.insert(keys.at(keyIndex), value);
}

// Servers and types that no section lists are granted, advanced operations are granted unless
// withheld, and the other sections start denied. Operation 19 gets true for its keys, for example,
// and operation 20 gets false.
void AuthObject::SetNewProfileDefaults()
{
    const bool listed = AuthObjTypeKinds().contains(GetType());
    const int section = GetSection();
    bool grant = false;
    if (!listed || section == PRIV_OBJ_SERVER)
        grant = true;
    else if (section == PRIV_OBJ_ADV_OPER)
        grant = !IsWithheldFromNewProfiles(GetObjId());
    // Writes each key of the section, replacing stored values and adding keys the map lacked.
    for (const QString& key : PrivObjPermKeys().value(section))
        m_map.insert(key, grant);
}
