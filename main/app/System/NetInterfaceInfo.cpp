#include "main/app/System/NetInterfaceInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {
QString NetText(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

bool IsObjectValue(const Json::Value& value)
{
    return value.isObject() && !value.isNull();
}

bool HasMember(const Json::Value& object, const char* name)
{
    return IsObjectValue(object) && object.isMember(name);
}

int CountLanPortsAt(const Json::Value& value, int depth)
{
    // Bonds hold ports, not bonds: a deeper nesting is outside input gone wrong, and counts nothing.
    if (depth > 4 || value.isNull())
        return 0;
    if (value.isArray()) {
        int count = 0;
        for (const Json::Value& entry : value)
            count += CountLanPortsAt(entry, depth + 1);
        return count;
    }
    if (!value.isObject())
        return 0;
    const QString type = NetText(value, "type");
    if (type == QLatin1String("lan"))
        return 1;
    if (type == QLatin1String("bond") && value.isMember("slaves"))
        return CountLanPortsAt(value["slaves"], depth + 1);
    return 0;
}

// A number written as an integer (not a real, not a bool).
bool IsJsonInteger(const Json::Value& value)
{
    return (value.isInt() || value.isUInt()) && !value.isBool();
}

int KindOf(const Json::Value& entry)
{
    const QString type = NetText(entry, "type");
    return type == QLatin1String("lan") ? NET_KIND_LAN : type == QLatin1String("bond") ? NET_KIND_BOND : NET_KIND_OTHER;
}
} // namespace

QString MakeInterfaceName(const QString& ifname, const QString& type, int count)
{
    static const QRegularExpression vlanSuffix(QStringLiteral("\\.\\d+$"));
    static const QRegularExpression digitsSuffix(QStringLiteral("\\d+$"));
    static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
    QString base = ifname;
    base.remove(vlanSuffix);
    QString stem = base;
    stem.remove(digitsSuffix);
    QString number = base;
    number.remove(nonDigits);
    QString kind = type;
    if (kind.isEmpty())
        kind = stem == QLatin1String("eth") ? QStringLiteral("lan") : stem == QLatin1String("bond") ? QStringLiteral("bond") : QString();
    if (kind != QLatin1String("lan") && kind != QLatin1String("bond"))
        return QStringLiteral("(unknown) ") + ifname;
    const bool bond = kind == QLatin1String("bond");
    const QString text = TranslateTextKey(bond ? "system_if_bond" : "viewdeck_tcpip_lan");
    if (count <= 1 && !bond)
        return text;
    bool ok = false;
    const int index = number.toInt(&ok);
    return QStringLiteral("%1 %2").arg(text).arg((ok ? index : 0) + 1);
}

QString MakeLinkText(const Json::Value& entry)
{
    if (!IsObjectValue(entry) || !entry.isMember("speed") || !IsJsonInteger(entry["speed"]) || !entry.isMember("duplex") ||
        !entry["duplex"].isBool() || !entry.isMember("mtu") || !IsJsonInteger(entry["mtu"]))
        return QStringLiteral("--");
    const Json::Int64 speed = entry["speed"].asInt64();
    if (speed == -1)
        return QStringLiteral("--");
    QString speedText = TranslateTextKey("system_if_speed");
    speedText.replace(QLatin1String("{0}"), QString::number(speed));
    QString mtuText = TranslateTextKey("system_MTU_value");
    mtuText.replace(QLatin1String("{0}"), QString::number(entry["mtu"].asInt64()));
    QString text = QStringLiteral("%1, %2, %3")
                       .arg(speedText, TranslateTextKey(entry["duplex"].asBool() ? "system_full_duplex" : "system_half_duplex"),
                            mtuText);
    if (entry.isMember("error") && entry["error"].isBool() && entry["error"].asBool())
        text += QStringLiteral(", ") + TranslateTextKey("system_linkaggr_8023ad_error");
    return text;
}

int CountLanPorts(const Json::Value& value)
{
    return CountLanPortsAt(value, 0);
}

void FillInterfaceItem(QStandardItem* item, const Json::Value& entry, int count)
{
    item->setData(NetText(entry, "dns"), NET_ROLE_DNS);
    item->setData(GetJsonBool(entry, "enable_ha_ip", false), NET_ROLE_HA_IP);
    item->setData(GetJsonBool(entry, "enable_vlan", false), NET_ROLE_VLAN_ENABLED);
    item->setData(NetText(entry, "gateway"), NET_ROLE_GATEWAY);
    const QString ifname = NetText(entry, "ifname");
    item->setData(ifname, NET_ROLE_IFNAME);
    item->setData(NetText(entry, "ip"), NET_ROLE_IP);
    QStringList ipv6;
    if (HasMember(entry, "ipv6") && entry["ipv6"].isArray())
        for (const Json::Value& address : entry["ipv6"])
            if (address.isString())
                ipv6 << QString::fromStdString(address.asString());
    if (ipv6.isEmpty())
        ipv6 << QStringLiteral("--");
    item->setData(ipv6, NET_ROLE_IPV6);
    item->setData(GetJsonBool(entry, "is_default_gateway", false), NET_ROLE_DEFAULT_GATEWAY);
    item->setData(NetText(entry, "mask"), NET_ROLE_MASK);
    item->setData(GetJsonInt(entry, "mtu", 1500), NET_ROLE_MTU);
    item->setData(NetText(entry, "status"), NET_ROLE_STATUS);
    item->setData(MakeInterfaceName(ifname, NetText(entry, "type"), count), NET_ROLE_NAME);
    item->setData(GetJsonBool(entry, "use_dhcp", true), NET_ROLE_DHCP);
    item->setData(GetJsonInt(entry, "vlan_id", 0), NET_ROLE_VLAN_ID);
    item->setData(MakeLinkText(entry), NET_ROLE_LINK);
    const int kind = KindOf(entry);
    item->setData(kind, NET_ROLE_KIND);
    if (kind == NET_KIND_BOND && HasMember(entry, "slaves")) {
        QVariantList slaves;
        const Json::Value& members = entry["slaves"];
        if (members.isArray())
            for (const Json::Value& member : members) {
                if (!IsObjectValue(member))
                    continue;
                QStandardItem scratch;
                FillInterfaceItem(&scratch, member, count);
                slaves << QVariant::fromValue(BondSlave{scratch.data(NET_ROLE_NAME).toString(),
                                                        scratch.data(NET_ROLE_LINK).toString()});
            }
        item->setData(slaves, NET_ROLE_SLAVES);
    }
}

int RefillInterfaceModel(QStandardItemModel* model, const Json::Value& bonds, const Json::Value& ethernets)
{
    const int count = CountLanPorts(bonds) + CountLanPorts(ethernets);
    if (count == 0)
        return 0;
    int row = 0;
    for (const Json::Value* list : {&bonds, &ethernets}) {
        if (!list->isArray() || list->isNull())
            continue;
        for (const Json::Value& entry : *list) {
            if (!IsObjectValue(entry))
                continue;
            QStandardItem* item = model->item(row);
            if (!item) {
                item = new QStandardItem;
                item->setEditable(false);
                model->setItem(row, item);
            }
            FillInterfaceItem(item, entry, count);
            ++row;
        }
    }
    if (model->rowCount() > row)
        model->removeRows(row, model->rowCount() - row);
    return count;
}

QString GetInterfaceHandleMethod(int kind)
{
    if (kind == NET_KIND_LAN)
        return QStringLiteral("ULVO.Core.Network.Ethernet");
    if (kind == NET_KIND_BOND)
        return QStringLiteral("ULVO.Core.Network.Bond");
    return QString();
}

Json::Value MakeSaveParams(const NetInterfaceData& data)
{
    Json::Value config(Json::objectValue);
    config["ifname"] = data.ifname.toStdString();
    config["is_default_gateway"] = data.is_default_gateway;
    config["enable_ha_ip"] = data.enable_ha_ip;
    config["mtu"] = data.mtu;
    config["use_dhcp"] = data.use_dhcp;
    if (!data.use_dhcp) {
        config["ip"] = data.ip.toStdString();
        config["mask"] = data.mask.toStdString();
        config["gateway"] = data.gateway.toStdString();
        config["dns"] = data.dns.toStdString();
    }
    config["enable_vlan"] = data.enable_vlan;
    if (data.enable_vlan)
        config["vlan_id"] = data.vlan_id;
    Json::Value params(Json::objectValue);
    params["configs"] = Json::Value(Json::arrayValue);
    params["configs"].append(config);
    return params;
}

NetSaveReply ReadSaveReply(const Json::Value& data)
{
    NetSaveReply reply;
    reply.redirect = GetJsonBool(data, "redirect", false);
    if (!reply.redirect)
        return reply;
    if (HasMember(data, "ip_list") && data["ip_list"].isArray() && !data["ip_list"].isNull())
        for (const Json::Value& address : data["ip_list"])
            if (address.isString() && !address.asString().empty())
                reply.addresses << QString::fromStdString(address.asString());
    if (!HasMember(data, "port"))
        return reply;
    // The port comes as text, and some servers send it as a number: both are the port.
    const Json::Value& port = data["port"];
    bool ok = false;
    if (port.isString())
        reply.port = QString::fromStdString(port.asString()).trimmed().toInt(&ok);
    else if (IsJsonInteger(port) && port.asInt64() > 0 && port.asInt64() < 65536)
        reply.port = int(port.asInt64()), ok = true;
    // No address to go to, or no port to reach it on: nothing to redirect to.
    reply.usable = !reply.addresses.isEmpty() && ok && reply.port > 0 && reply.port < 65536;
    return reply;
}

QList<NetOrderData> ReadNetworkOrder(const Json::Value& data)
{
    QList<NetOrderData> order;
    if (!HasMember(data, "configs") || !data["configs"].isArray() || data["configs"].isNull())
        return order;
    for (const Json::Value& entry : data["configs"])
        if (IsObjectValue(entry))
            order.append({NetText(entry, "ifname"), NetText(entry, "gateway"), GetJsonInt(entry, "priority", 0)});
    return order;
}

NetInterfaceData InterfaceDataOf(const QStandardItem* item)
{
    NetInterfaceData data;
    if (!item)
        return data;
    data.ifname = item->data(NET_ROLE_IFNAME).toString();
    data.ip = item->data(NET_ROLE_IP).toString();
    data.mask = item->data(NET_ROLE_MASK).toString();
    data.gateway = item->data(NET_ROLE_GATEWAY).toString();
    data.dns = item->data(NET_ROLE_DNS).toString();
    data.status = item->data(NET_ROLE_STATUS).toString();
    data.use_dhcp = item->data(NET_ROLE_DHCP).toBool();
    data.is_default_gateway = item->data(NET_ROLE_DEFAULT_GATEWAY).toBool();
    data.enable_vlan = item->data(NET_ROLE_VLAN_ENABLED).toBool();
    data.enable_ha_ip = item->data(NET_ROLE_HA_IP).toBool();
    data.vlan_id = item->data(NET_ROLE_VLAN_ID).toInt();
    data.mtu = item->data(NET_ROLE_MTU).toInt();
    data.kind = item->data(NET_ROLE_KIND).toInt();
    return data;
}
