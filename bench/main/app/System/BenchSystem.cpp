// The network tab's 5 s refresh over 64 interfaces (16 bonds of two ports and 32 ports), written
// in place into the rows that are there, beside a plain model cleared and rebuilt with the same
// roles; and the information tab's 10 s refresh (the reply read into the four panels' rows),
// beside a plain loop that copies the same members into rows. Printed: microseconds per
// refresh, the plain figure and their ratio (goal 1.5 or less). Nothing is asserted.
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/SysInfoFormat.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdio>
#include <string>

namespace {
Json::Value Port(const std::string& name)
{
    Json::Value port(Json::objectValue);
    port["ifname"] = name;
    port["type"] = "lan";
    port["use_dhcp"] = false;
    port["ip"] = "10.0.0.1";
    port["mask"] = "255.255.255.0";
    port["gateway"] = "10.0.0.254";
    port["dns"] = "10.0.0.254";
    port["ipv6"].append("fe80::1");
    port["mtu"] = 1500;
    port["status"] = "connected";
    port["speed"] = 1000;
    port["duplex"] = true;
    return port;
}

void Lists(Json::Value* bonds, Json::Value* ports)
{
    *bonds = Json::Value(Json::arrayValue);
    *ports = Json::Value(Json::arrayValue);
    for (int b = 0; b < 16; ++b) {
        Json::Value bond = Port("bond" + std::to_string(b));
        bond["type"] = "bond";
        bond["slaves"].append(Port("eth" + std::to_string(2 * b)));
        bond["slaves"].append(Port("eth" + std::to_string(2 * b + 1)));
        bonds->append(bond);
    }
    for (int p = 32; p < 64; ++p)
        ports->append(Port("eth" + std::to_string(p)));
}

void PlainNetworkRebuild(QStandardItemModel* model, const Json::Value& bonds, const Json::Value& ports)
{
    model->clear();
    for (const Json::Value* list : {&bonds, &ports})
        for (const Json::Value& entry : *list) {
            auto* item = new QStandardItem;
            item->setData(QString::fromStdString(entry["ifname"].asString()), NET_ROLE_IFNAME);
            item->setData(QString::fromStdString(entry["ip"].asString()), NET_ROLE_IP);
            item->setData(QString::fromStdString(entry["mask"].asString()), NET_ROLE_MASK);
            item->setData(QString::fromStdString(entry["gateway"].asString()), NET_ROLE_GATEWAY);
            item->setData(QString::fromStdString(entry["dns"].asString()), NET_ROLE_DNS);
            item->setData(QString::fromStdString(entry["status"].asString()), NET_ROLE_STATUS);
            item->setData(entry["mtu"].asInt(), NET_ROLE_MTU);
            item->setData(QString::fromStdString(entry["ifname"].asString()), NET_ROLE_NAME);
            item->setData(QStringLiteral("1000 Mbps, Full duplex, MTU 1500"), NET_ROLE_LINK);
            item->setData(QStringList{QStringLiteral("fe80::1")}, NET_ROLE_IPV6);
            if (entry.isMember("slaves")) {
                QVariantList slaves;
                for (const Json::Value& slave : entry["slaves"])
                    slaves << QVariant::fromValue(
                        BondSlave{QString::fromStdString(slave["ifname"].asString()), QString()});
                item->setData(slaves, NET_ROLE_SLAVES);
            }
            model->appendRow(item);
        }
}

Json::Value InfoReply()
{
    Json::Value reply;
    Parse(R"({"serial":"2270PDN458921","model":"TW-NVR1640","cpu_vendor":"INTEL","cpu_family":"Celeron",
              "cpu_series":"J4125","cpu_clock_speed":2000,"cpu_num":1,"cpu_cores":"4","ram_size":16384,
              "time":"2026-01-05 13:45:12","up_time":"295:41:5","support_rp":true,"rp1":1,"rp2":1,
              "eunit":[{"model":"DX517","rp1":1,"rp2":1}],"sys_temp":45,"sys_tempwarn":false,
              "firmware_ver":"Hollex 7.2.1","tq_version":"9.2.0","ld_version":"4.1.2","rb_version":"2.0.6",
              "enabled_ntp":true,"ntp_server":"pool.ntp.org","time_zone":"Amsterdam",
              "usb_dev":[{"cls":"ups","producer":"APC","product":"Back-UPS"}],"sata_dev":[],"sd_dev":[]})",
          reply, false);
    return reply;
}

void FillRows(QStandardItemModel* model, const QList<InfoRow>& rows)
{
    model->removeRows(0, model->rowCount());
    for (const InfoRow& row : rows)
        model->appendRow({new QStandardItem, new QStandardItem(row.label), new QStandardItem(row.value)});
}

void PlainInfoRebuild(QStandardItemModel* model, const Json::Value& reply)
{
    model->removeRows(0, model->rowCount());
    for (const std::string& name : reply.getMemberNames()) {
        const Json::Value& value = reply[name];
        const QString text = value.isString() ? QString::fromStdString(value.asString())
                                              : QString::fromStdString(JsonToString(value, true));
        model->appendRow({new QStandardItem, new QStandardItem(QString::fromStdString(name)), new QStandardItem(text)});
    }
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-44s ours %9.1f us   plain %9.1f us   ratio %.2f\n", what, ours / 1000, plain / 1000, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Json::Value bonds, ports;
    Lists(&bonds, &ports);
    QStandardItemModel ours;
    QStandardItemModel plain;
    RefillInterfaceModel(&ours, bonds, ports);
    PlainNetworkRebuild(&plain, bonds, ports);
    std::printf("rows: ours %d, plain %d\n", ours.rowCount(), plain.rowCount());
    const double refill = BestNsPerCall(5, 20, [&] { RefillInterfaceModel(&ours, bonds, ports); });
    const double rebuild = BestNsPerCall(5, 20, [&] { PlainNetworkRebuild(&plain, bonds, ports); });
    Print("network refresh, 64 interfaces", refill, rebuild);

    const Json::Value reply = InfoReply();
    QStandardItemModel panels[4];
    QStandardItemModel plainInfo;
    const double info = BestNsPerCall(5, 50, [&] {
        FillRows(&panels[0], BuildBasicInfoRows(reply, QStringLiteral("NVR216")));
        FillRows(&panels[1], BuildVersionInfoRows(reply));
        FillRows(&panels[2], BuildTimeInfoRows(reply));
        FillRows(&panels[3], BuildExternalDeviceRows(reply));
    });
    const double plainInfoRun = BestNsPerCall(5, 50, [&] { PlainInfoRebuild(&plainInfo, reply); });
    Print("information refresh", info, plainInfoRun);
    return 0;
}
