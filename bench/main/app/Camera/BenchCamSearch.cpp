// The camera search tab taking 3,000 found cameras (rows added to both tables), sorted by IP
// address and filtered by a keyword, beside a plain QStandardItemModel with a
// QSortFilterProxyModel filled with the same five cells per row, sorted on the same padded
// key and filtered the same way, in the same run; goal: at most 1.5x.
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "gui/Grid/UlvoTable.h"
#include "main/app/Camera/Wizard/CamSearchDialog.h"
#include "media/common_lib/src/Utilities.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Builds one search reply up front, outside the timing, then feeds it to the search tab and to the
// plain models in turn. Each timed run starts by emptying both tables and clearing the keyword,
// because the same tables serve all the runs; it then adds the rows, sorts table 0 and filters.
constexpr int kFound = 3000;

Json::Value MakeReply()
{
    Json::Value data(Json::objectValue);
    Json::Value& list = data["camList"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < kFound; ++i) {
        Json::Value cam(Json::objectValue);
        cam["vendor"] = i % 5 == 0 ? "ONVIF" : (i % 2 ? "Axan" : "Hanwo");
        cam["model"] = QStringLiteral("M%1").arg(i % 40).toStdString();
        cam["ip"] = QStringLiteral("10.%1.%2.%3").arg(i % 7).arg((i * 37) % 256).arg((i * 101) % 250 + 1).toStdString();
        cam["port"] = i % 3 ? 80 : 554;
        cam["mac"] = QStringLiteral("00:11:22:%1").arg(i, 4, 16, QLatin1Char('0')).toStdString();
        list.append(cam);
    }
    data["searchStatus"] = false;
    return data;
}

// The text is what the cell shows; the value goes under Qt::UserRole, the role the reference
// proxies sort on. The item has no parent until appendRow hands it to a model, which then owns it.
QStandardItem* SearchCell(const QString& text, const QVariant& value)
{
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    return item;
}
} // namespace

int main(int argc, char** argv)
{
    // Declared before the application and the tab, so the directory is removed only after both are
    // gone.
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    const Json::Value reply = MakeReply();
    const QString keyword = QStringLiteral("Axan");

    UlvoCamSearchTab tab(nullptr);
    const double ours = BestNsPerCall(5, 3, [&] {
        for (int t = 0; t < UlvoCamSearchTab::TAB_COUNT; ++t)
            tab.GetModel(t)->removeRows(0, tab.GetModel(t)->rowCount());
        // The keyword of the previous run is dropped before the rows go in, so that filtering
        // starts from the full tables.
        tab.SlotFilterResult(QString());
        tab.SetupContent(reply);
        tab.GetTable(0)->sortByColumn(UlvoCamSearchTab::COLUMN_IP, Qt::AscendingOrder);
        tab.SlotFilterResult(keyword);
    });

    QStandardItemModel models[2];
    QSortFilterProxyModel proxies[2];
    for (int t = 0; t < 2; ++t) {
        models[t].setColumnCount(5);
        proxies[t].setSourceModel(&models[t]);
        proxies[t].setSortRole(Qt::UserRole);
        // Column -1 makes the proxy match the keyword against every column.
        proxies[t].setFilterKeyColumn(-1);
    }
    const Json::Value& list = reply["camList"];
    const double reference = BestNsPerCall(5, 3, [&] {
        for (int t = 0; t < 2; ++t) {
            models[t].removeRows(0, models[t].rowCount());
            proxies[t].setFilterFixedString(QString());
        }
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& cam = list[i];
            const QString vendor = QString::fromStdString(cam["vendor"].asString());
            const QString ip = QString::fromStdString(cam["ip"].asString());
            const int port = cam["port"].asInt();
            // Every fifth camera is ONVIF, so 600 rows go to model 1 and 2,400 to model 0. Keys
            // are text: port 80 becomes "000080" and sorts before "000554", where the bare "80"
            // would come after "554".
            models[vendor == QLatin1String("ONVIF") ? 1 : 0].appendRow(
                {SearchCell(vendor, vendor), SearchCell(QString::fromStdString(cam["model"].asString()), QVariant()),
                 SearchCell(ip, PadIpv4Address(ip)), SearchCell(QString::number(port), QString::asprintf("%06d", port)),
                 SearchCell(QString::fromStdString(cam["mac"].asString()), QVariant())});
        }
        proxies[0].sort(2, Qt::AscendingOrder);
        // "Axan" leaves 1,200 rows in proxy 0 and none in proxy 1.
        for (int t = 0; t < 2; ++t)
            proxies[t].setFilterFixedString(keyword);
    });
    const double ratio = ours / reference;
    std::printf("camera search tab: 3,000 found cameras added, sorted by IP address and filtered:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (QStandardItemModel with QSortFilterProxyModel, same cells and key)\n",
                reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
    // A missed goal is only printed; the exit code stays 0.
    return 0;
}
