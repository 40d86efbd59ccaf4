#include "main/app/System/NetInterfaceInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"

#include <QMap>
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
    // base: the name without a VLAN suffix (".<digits>" at the end); stem: base without its
    // trailing digits; number: the digits of base.
    int end = ifname.size();
    int dot = end;
    while (dot > 0 && ifname.at(dot - 1).isDigit())
        --dot;
    if (dot < end && dot > 0 && ifname.at(dot - 1) == QLatin1Char('.'))
        end = dot - 1;
    const QString base = ifname.left(end);
    int stemEnd = base.size();
    while (stemEnd > 0 && base.at(stemEnd - 1).isDigit())
        --stemEnd;
    const QString stem = base.left(stemEnd);
    QString number;
    for (const QChar c : base)
        if (c.isDigit())
            number += c;
    QString kind = type;
    if (kind.isEmpty())
        kind = stem == QLatin1String("eth")    ? QStringLiteral("lan")
               : stem == QLatin1String("bond") ? QStringLiteral("bond")
                                               : QString();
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
    if (!IsObjectValue(entry) || !entry.isMember("speed") || !IsJsonInteger(entry["speed"]) ||
        !entry.isMember("duplex") || !entry["duplex"].isBool() || !entry.isMember("mtu") ||
        !IsJsonInteger(entry["mtu"]))
        return QStringLiteral("--");
    // A speed past the 64 bits is as unknown as one the server gives as -1.
    const Json::Int64 speed = NumberInInt64Range(entry["speed"], -1);
    if (speed == -1)
        return QStringLiteral("--");
    QString speedText = TranslateTextKey("system_if_speed");
    speedText.replace(QLatin1String("{0}"), QString::number(speed));
    QString mtuText = TranslateTextKey("system_MTU_value");
    mtuText.replace(QLatin1String("{0}"), QString::number(NumberInInt64Range(entry["mtu"], 0)));
    QString text =
        QStringLiteral("%1, %2, %3")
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

namespace {
// Every role of an interface row, gathered first so a row in a model changes in one step.
// The editor starts from these roles and sends most of them back: a member of another kind
// (a flag as the text "false") or one the save needs that the record lacks must not turn into
// the table's default in the editor, or a DNS edit would switch the interface to DHCP.
QMap<int, QVariant> InterfaceRoles(const Json::Value& entry, int count)
{
    UlvoMemberReader read(entry);
    QMap<int, QVariant> roles;
    roles.insert(NET_ROLE_DNS, read.Text("dns", false));
    roles.insert(NET_ROLE_HA_IP, read.BoolOrNumber("enable_ha_ip", false));
    const bool vlan = read.BoolOrNumber("enable_vlan", false);
    roles.insert(NET_ROLE_VLAN_ENABLED, vlan);
    roles.insert(NET_ROLE_GATEWAY, read.Text("gateway", false));
    const QString ifname = read.Text("ifname", false);
    roles.insert(NET_ROLE_IFNAME, ifname);
    roles.insert(NET_ROLE_IP, read.Text("ip", false));
    QStringList ipv6;
    if (HasMember(entry, "ipv6") && entry["ipv6"].isArray())
        for (const Json::Value& address : entry["ipv6"])
            if (address.isString())
                ipv6 << QString::fromStdString(address.asString());
    if (ipv6.isEmpty())
        ipv6 << QStringLiteral("--");
    roles.insert(NET_ROLE_IPV6, ipv6);
    roles.insert(NET_ROLE_DEFAULT_GATEWAY, read.BoolOrNumber("is_default_gateway", false));
    roles.insert(NET_ROLE_MASK, read.Text("mask", false));
    roles.insert(NET_ROLE_MTU, read.Int("mtu", 1500));
    roles.insert(NET_ROLE_MTU_READ, read.Has("mtu"));
    roles.insert(NET_ROLE_STATUS, read.Text("status", false));
    roles.insert(NET_ROLE_NAME, MakeInterfaceName(ifname, read.Text("type", false), count));
    const bool dhcp = read.BoolOrNumber("use_dhcp", true);
    roles.insert(NET_ROLE_DHCP, dhcp);
    roles.insert(NET_ROLE_VLAN_ID, read.Int("vlan_id", 0));
    roles.insert(NET_ROLE_LINK, MakeLinkText(entry));
    read.Require({"ifname", "use_dhcp", "is_default_gateway", "enable_ha_ip", "enable_vlan"});
    // A manual address goes back whole with every save, a VLAN tag with its flag.
    if (!dhcp)
        read.Require({"ip", "mask", "gateway", "dns"});
    if (vlan)
        read.Require({"vlan_id"});
    roles.insert(NET_ROLE_UNREADABLE, read.UnreadableText());
    const int kind = KindOf(entry);
    roles.insert(NET_ROLE_KIND, kind);
    if (kind == NET_KIND_BOND && HasMember(entry, "slaves")) {
        QVariantList slaves;
        const Json::Value& members = entry["slaves"];
        if (members.isArray())
            for (const Json::Value& member : members) {
                if (!IsObjectValue(member))
                    continue;
                slaves << QVariant::fromValue(
                    BondSlave{MakeInterfaceName(NetText(member, "ifname"), NetText(member, "type"), count),
                              MakeLinkText(member)});
            }
        roles.insert(NET_ROLE_SLAVES, slaves);
    }
    return roles;
}
} // namespace

void FillInterfaceItem(QStandardItem* item, const Json::Value& entry, int count)
{
    const QMap<int, QVariant> roles = InterfaceRoles(entry, count);
    if (QStandardItemModel* model = item->model()) {
        // One change for the row; the roles not named (the expanded flag) stay as they are.
        model->setItemData(item->index(), roles);
        return;
    }
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        item->setData(it.value(), it.key());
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
                // A new row is filled before it joins the model, so its roles announce nothing.
                item = new QStandardItem;
                item->setEditable(false);
                FillInterfaceItem(item, entry, count);
                model->setItem(row, item);
            } else {
                FillInterfaceItem(item, entry, count);
            }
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
    if (data.mtuRead)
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
    else if (IsJsonInteger(port) && NumberInInt64Range(port, 0) > 0 && NumberInInt64Range(port, 0) < 65536)
        reply.port = NumberInIntRange(port, 0), ok = true;
    // No address to go to, or no port to reach it on: nothing to redirect to.
    reply.usable = !reply.addresses.isEmpty() && ok && reply.port > 0 && reply.port < 65536;
    return reply;
}

QList<NetOrderData> ReadNetworkOrder(const Json::Value& data, QString* unreadable)
{
    QList<NetOrderData> order;
    if (!HasMember(data, "configs") || !data["configs"].isArray() || data["configs"].isNull())
        return order;
    // The order goes back as the entries' names: one that cannot be read would go back empty.
    for (const Json::Value& entry : data["configs"]) {
        if (!IsObjectValue(entry))
            continue;
        UlvoMemberReader member(entry);
        member.Require({"ifname"});
        order.append({member.Text("ifname", false), member.Text("gateway", false), member.Int("priority", 0)});
        if (!member.IsReadable() && unreadable && unreadable->isEmpty())
            *unreadable = member.UnreadableText();
    }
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
    data.mtuRead = item->data(NET_ROLE_MTU_READ).toBool();
    data.unreadable = item->data(NET_ROLE_UNREADABLE).toString();
    return data;
}
