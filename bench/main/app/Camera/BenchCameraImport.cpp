// The camera import table taking 1,000 cameras of a configuration file (rows built, the
// quota rule applied) and sorted by IP address, beside a plain QStandardItemModel with a
// sort proxy filled with the same six cells per row and sorted on the same padded key, in
// the same run; goal: at most 1.5x.
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "main/app/Camera/Archive/CamImportTable.h"
#include "media/common_lib/src/Utilities.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kRows = 1000;

Json::Value MakeFile()
{
    Json::Value data(Json::objectValue);
    Json::Value& list = data["camlist"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < kRows; ++i) {
        Json::Value cam(Json::objectValue);
        cam["id"] = i + 1;
        cam["name"] = QStringLiteral("Camera %1").arg(i + 1).toStdString();
        cam["ipaddr"] =
            QStringLiteral("10.%1.%2.%3").arg(i % 7).arg((i * 37) % 256).arg((i * 101) % 250 + 1).toStdString();
        cam["port"] = 80 + i % 3;
        cam["folder"] = QStringLiteral("cam%1").arg(i + 1).toStdString();
        // Runs from 100 to 1,099, so the file has quotas on both sides of the limit of about 600
        // set in main().
        cam["rotatequota"] = 100 + i;
        cam["enable_quota"] = i % 4 != 0;
        list.append(cam);
    }
    return data;
}

// The text is what a cell shows, while the value under Qt::UserRole is what the proxy sorts by;
// columns that are not sorted may pass an empty QVariant.
QStandardItem* Cell(const QString& text, const QVariant& value)
{
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    return item;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    const Json::Value file = MakeFile();

    CamImportTable table(nullptr);
    table.SetMaxQuota(600.5);
    const double ours = BestNsPerCall(5, 3, [&] {
        // Each call loads into an empty table; without this the rows of earlier calls would pile
        // up and be sorted again.
        table.GetModel()->removeRows(0, table.GetModel()->rowCount());
        table.ArchiveInfoBack(true, file);
        table.sortByColumn(CamImportTable::COL_IP, Qt::AscendingOrder);
    });

    QStandardItemModel model(0, 6);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(Qt::UserRole);
    // Keeps the proxy from sorting on each insertion, so the one sort() after the fill does the
    // work. It also makes a repeated sort() with the same column and order run in full instead of
    // returning early.
    proxy.setDynamicSortFilter(false);
    const Json::Value& list = file["camlist"];
    const double reference = BestNsPerCall(5, 3, [&] {
        model.removeRows(0, model.rowCount());
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& cam = list[i];
            const QString ip = QString::fromStdString(cam["ipaddr"].asString());
            const int port = cam["port"].asInt();
            // The reference's form of the quota rule: i = 600 has a quota of 700 and is shown and
            // stored as 600.
            const int quota = std::min(cam["rotatequota"].asInt(), 600);
            // The key of the address cell ends in the port padded to five digits, because the keys
            // are compared as text: "80" would come after "443", but "00080" comes before "00443".
            model.appendRow({Cell(QString(), false), Cell(QString::fromStdString(cam["name"].asString()), QVariant()),
                             Cell(QStringLiteral("%1:%2").arg(ip).arg(port),
                                  QStringLiteral("%1%2").arg(PadIpv4Address(ip)).arg(port, 5, 10, QLatin1Char('0'))),
                             Cell(QString::fromStdString(cam["folder"].asString()), QVariant()),
                             Cell(QString(), cam["enable_quota"].asBool()), Cell(QString::number(quota), quota)});
        }
        // Column 2 is the address cell, the third of the six appended above.
        proxy.sort(2, Qt::AscendingOrder);
    });
    const double ratio = ours / reference;
    std::printf("camera import table: 1,000 cameras of a file loaded and sorted by IP address:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (a QStandardItemModel with a sort proxy, same cells and key)\n",
                reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
    return 0;
}
