#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;

// The server's network interfaces as the network tab, its editor and the gateway order see
// them, and the plain readers and writers of the ULVO.Core.Network replies and requests.
enum NetInterfaceKind { NET_KIND_LAN = 0, NET_KIND_BOND = 1, NET_KIND_OTHER = 2 };

// The data roles of an interface row's item (column 0).
enum NetInterfaceRole {
    NET_ROLE_DNS = Qt::UserRole + 1,
    NET_ROLE_HA_IP,
    NET_ROLE_VLAN_ENABLED,
    NET_ROLE_GATEWAY,
    NET_ROLE_IFNAME,
    NET_ROLE_IP,
    NET_ROLE_IPV6,
    NET_ROLE_DEFAULT_GATEWAY,
    NET_ROLE_MASK,
    NET_ROLE_MTU,
    NET_ROLE_EXPANDED,
    NET_ROLE_STATUS,
    NET_ROLE_NAME,
    NET_ROLE_DHCP,
    NET_ROLE_VLAN_ID,
    NET_ROLE_LINK,
    NET_ROLE_KIND,
    NET_ROLE_SLAVES,
    // The members of the record that could not be read, for the log; empty when it read whole.
    NET_ROLE_UNREADABLE,
    // Whether the record holds its MTU: the editor sends back only an MTU it read.
    NET_ROLE_MTU_READ,
};

struct NetInterfaceData
{
    QString ifname;
    QString ip;
    QString mask;
    QString gateway;
    QString dns;
    QString status = QStringLiteral("connected");
    bool use_dhcp = false;
    bool is_default_gateway = false;
    bool enable_vlan = false;
    bool enable_ha_ip = false;
    int vlan_id = 0;
    int mtu = 0;
    int kind = NET_KIND_LAN;
    // The MTU came from the server's record (else the save leaves it to the server).
    bool mtuRead = false;
    // The record's members that could not be read; the editor saves nothing while any are.
    QString unreadable;
};

struct NetOrderData
{
    QString ifname;
    QString gateway;
    int priority = 0;
};

struct BondSlave
{
    QString name;
    QString link;
};
Q_DECLARE_METATYPE(BondSlave)

// What a "set" reply asks of the client: to move to the first of the new addresses.
struct NetSaveReply
{
    bool redirect = false;
    // A redirect with at least one address and a port the client can use.
    bool usable = false;
    QStringList addresses;
    int port = 0;
};

// "LAN", "LAN 2", "Bond 1" or "(unknown) <ifname>" (a server with one LAN port names it "LAN").
QString MakeInterfaceName(const QString& ifname, const QString& type, int count);
// "1000 Mbps, Full duplex, MTU 1500", or "--" without a link.
QString MakeLinkText(const Json::Value& entry);
// The physical LAN ports of a list reply, bond members included.
int CountLanPorts(const Json::Value& value);
// Fills the roles of a row; a record whose members the editor shows or sends back cannot all
// be read gets NET_ROLE_UNREADABLE.
void FillInterfaceItem(QStandardItem* item, const Json::Value& entry, int count);
// Rewrites the rows in place from the two list replies (bonds first); rows past the last
// interface go. Nothing changes when the replies name no LAN port. Returns the port count.
int RefillInterfaceModel(QStandardItemModel* model, const Json::Value& bonds, const Json::Value& ethernets);
// The API that saves an interface of the kind; empty for a kind that has none.
QString GetInterfaceHandleMethod(int kind);
// The interface as the editor saves it: "mtu" only when it was read.
Json::Value MakeSaveParams(const NetInterfaceData& data);
NetSaveReply ReadSaveReply(const Json::Value& data);
// The gateway order of a "get" reply; the members of the first entry that could not be read
// go to unreadable (left empty when all could).
QList<NetOrderData> ReadNetworkOrder(const Json::Value& data, QString* unreadable = nullptr);
// The interface of a model row, as the editor starts from it.
NetInterfaceData InterfaceDataOf(const QStandardItem* item);
