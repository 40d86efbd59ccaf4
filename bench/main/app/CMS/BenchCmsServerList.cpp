// The CMS recording-server list on a group of 500 servers, each beside plain Qt in the same
// run:
//  1. the list reply turned into rows: counts by status, the entry's records, every role of
//     every row, the sort (a rebuild, the model empty before);
//  2. the same reply again (an unchanged poll), and replies with the same ids of which one
//     server changes each time: the rows refilled in place;
//  3. one row painted by the server delegate (collapsed, with status text and links);
//  4. 1,000 servers a network search finds, appended to the search table one by one with
//     their add checks, beside plain appends of the same texts to a QStandardItemModel;
// The reference fills a plain QStandardItemModel with the same fields of the same records
// and sorts it, and paints the same rectangle with a plain QStyledItemDelegate. Goal: the
// list at most 1.5x plain, a row paint under 1 ms. Prints microseconds (best of several
// rounds) and the ratio, ours over plain.
#include "BenchTiming.h"
#include "lib/Json/JsonValue.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"
#include "main/app/CMS/List/CMSServerWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <cstdio>

namespace {
constexpr int kServers = 500;
constexpr int kRounds = 5;
constexpr int kRepeats = 5;

Json::Value MakeReply()
{
    Json::Value data(Json::objectValue);
    for (int id = 1; id <= kServers; ++id) {
        Json::Value s(Json::objectValue);
        s["id"] = id;
        s["name"] = "Server " + std::to_string((id * 7919) % kServers);
        s["ip"] = "10.0." + std::to_string(id / 250) + "." + std::to_string(id % 250);
        s["port"] = 5000;
        s["status"] = id % 17 == 0 ? 3 : (id % 23 == 0 ? 1 : 0);
        s["status_flags"] = 0;
        s["enable"] = id % 23 != 0;
        s["hb_model"] = id % 3 ? "HB-920" : "HB-420";
        s["tq_version"] = "9.2.0-6120";
        s["serial_num"] = "SN" + std::to_string(100000 + id);
        s["curr_dev_num"] = id % 40;
        s["max_cam_num"] = 40;
        s["failoverServer"] = "";
        s["failoverStatus"] = 0;
        s["volStatus"] = 0;
        s["pkgStatus"] = 1;
        s["cms_locked"] = id % 11 == 0;
        data["slavehb"].append(s);
    }
    data["total"] = kServers;
    data["sortInfo"] = "name,asc";
    return data;
}

void PlainFill(QStandardItemModel& model, const Json::Value& data)
{
    model.clear();
    int row = 0;
    for (const Json::Value& s : data["slavehb"]) {
        auto* item = new QStandardItem;
        item->setData(s["id"].asInt(), CMS_ROLE_ID);
        item->setData(QString::fromStdString(s["name"].asString()), CMS_ROLE_NAME);
        item->setData(QString::fromStdString(s["name"].asString()).toCaseFolded(), CMS_ROLE_SORT_NAME);
        item->setData(QString::fromStdString(s["ip"].asString()), CMS_ROLE_IP);
        item->setData(s["port"].asInt(), CMS_ROLE_PORT);
        item->setData(s["status"].asInt(), CMS_ROLE_STATUS);
        item->setData(s["status_flags"].asInt(), CMS_ROLE_STATUS_FLAGS);
        item->setData(s["enable"].asBool(), CMS_ROLE_ENABLE);
        item->setData(QString::fromStdString(s["hb_model"].asString()), CMS_ROLE_MODEL);
        item->setData(QString::fromStdString(s["tq_version"].asString()), CMS_ROLE_VERSION);
        item->setData(s["curr_dev_num"].asInt(), CMS_ROLE_DEV_NUM);
        item->setData(s["max_cam_num"].asInt(), CMS_ROLE_MAX_CAM_NUM);
        model.setItem(row++, 0, item);
    }
    model.setSortRole(CMS_ROLE_SORT_NAME);
    model.sort(0);
}

constexpr int kFound = 1000;

QList<HbRecord> MakeFound()
{
    QList<HbRecord> found;
    for (int i = 0; i < kFound; ++i) {
        HbRecord r;
        r.name = r.foundName = QStringLiteral("Found %1").arg(i);
        r.address = QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250);
        r.port = 5000;
        r.httpsPort = 5001;
        r.cmsMode = i % 7 == 0 ? 3 : 1;
        r.version = QStringLiteral("9.2.0-6120");
        r.model = QStringLiteral("HB-920");
        r.mac = QStringLiteral("00:11:32:%1").arg(i, 6, 16, QLatin1Char('0'));
        r.foundBySearch = true;
        found.append(r);
    }
    return found;
}

void PlainAppend(QStandardItemModel& model, const QList<HbRecord>& found)
{
    model.clear();
    model.setColumnCount(8);
    for (const HbRecord& r : found) {
        QList<QStandardItem*> row;
        for (const QString& text :
             {r.name, r.address, QString::number(r.port), r.model, r.version, r.mac, QString(), QString()})
            row.append(new QStandardItem(text));
        model.appendRow(row);
    }
}

void Report(const char* what, double ours, double plain)
{
    std::printf("%-34s ours %9.1f us  plain %9.1f us  ratio %.2f\n", what, ours / 1000.0, plain / 1000.0,
                plain > 0 ? ours / plain : 0.0);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Json::Value reply = MakeReply();
    CMSServerWidget widget(nullptr);
    widget.resize(1000, 600);
    QStandardItemModel plain;

    const double rebuild = BestNsPerCall(kRounds, kRepeats, [&] {
        widget.LoadCallback(true, Json::Value(Json::objectValue));
        widget.LoadCallback(true, reply);
    });
    const double rebuildEmpty =
        BestNsPerCall(kRounds, kRepeats, [&] { widget.LoadCallback(true, Json::Value(Json::objectValue)); });
    const double plainFill = BestNsPerCall(kRounds, kRepeats, [&] { PlainFill(plain, reply); });
    Report("500 servers, reply to rows", rebuild - rebuildEmpty, plainFill);

    widget.LoadCallback(true, reply);
    const double reload = BestNsPerCall(kRounds, kRepeats, [&] { widget.LoadCallback(true, reply); });
    Report("500 servers, same-id reload", reload, plainFill);
    Json::Value changed[2] = {reply, reply};
    changed[1]["slavehb"][Json::ArrayIndex(kServers / 2)]["curr_dev_num"] = 39;
    int turn = 0;
    const double refill = BestNsPerCall(kRounds, kRepeats, [&] { widget.LoadCallback(true, changed[++turn % 2]); });
    Report("500 servers, one changed, in place", refill, plainFill);

    QImage image(1000, 68, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 1000, 68);
    const QModelIndex row = widget.GetModel()->index(0, 0);
    QStyledItemDelegate plainDelegate;
    const double paint = BestNsPerCall(kRounds, 50, [&] {
        QPainter painter(&image);
        widget.GetDelegate()->paint(&painter, option, row);
    });
    const double plainPaint = BestNsPerCall(kRounds, 50, [&] {
        QPainter painter(&image);
        plainDelegate.paint(&painter, option, plain.index(0, 0));
    });
    Report("one row painted", paint, plainPaint);
    const QList<HbRecord> found = MakeFound();
    CMSPageMgr pageMgr(nullptr, 0, reply);
    QStandardItemModel plainFound;
    const double search = BestNsPerCall(kRounds, 1, [&] {
        CMSSearchTable table(nullptr, 0, &pageMgr);
        for (const HbRecord& r : found)
            table.SlotAddRow(r);
    });
    const double searchEmpty = BestNsPerCall(kRounds, 1, [&] { CMSSearchTable table(nullptr, 0, &pageMgr); });
    const double plainSearch = BestNsPerCall(kRounds, 1, [&] { PlainAppend(plainFound, found); });
    Report("1,000 found servers appended", search - searchEmpty, plainSearch);
    std::printf("rows %d\n", widget.GetModel()->rowCount());
    return 0;
}
