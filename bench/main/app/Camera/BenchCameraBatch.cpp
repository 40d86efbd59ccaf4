// The camera batch wizards, each beside a reference measured in the same run on the same input:
//  1. naming 500 cameras of one model on a server where 900 of its numbers are taken, beside
//     a plain QSet loop handing out the same names; goal: at most 1.5x;
//  2. 3,000 found cameras arriving one by one into the search table, sorted by address and
//     filtered by a text, beside a plain QStandardItemModel + QSortFilterProxyModel taking
//     the same rows; goal: at most 1.5x.
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "main/app/Camera/Batch/CamBatchNaming.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"

#include <QApplication>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>

namespace {
QString Numbered(const QString& prefix, int n)
{
    return QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
}

void BenchNaming()
{
    const QString model = QStringLiteral("M1");
    QStringList server;
    for (int n = 1; n <= 999; ++n) {
        if (n % 10 != 0) // 900 of the 999 numbers taken, gaps spread out
            server << Numbered(model, n);
    }
    server = server.mid(0, 900);
    QStringList lastOurs;
    const double ours = BestNsPerCall(5, 1, [&] {
        QStringList batch;
        for (int i = 0; i < 500; ++i)
            batch << MakeUniqueBatchName(model, model, server, batch);
        lastOurs = batch;
    });
    QStringList lastReference;
    const double reference = BestNsPerCall(5, 1, [&] {
        QSet<QString> taken(server.cbegin(), server.cend());
        QStringList batch;
        for (int i = 0; i < 500; ++i) {
            QString name;
            for (int n = 1; n <= 999; ++n) {
                name = Numbered(model, n);
                if (!taken.contains(name))
                    break;
            }
            taken.insert(name);
            batch << name;
        }
        lastReference = batch;
    });
    if (lastOurs.mid(0, 99) != lastReference.mid(0, 99))
        std::printf("naming: the two loops disagree\n");
    const double ratio = ours / reference;
    std::printf("naming: 500 cameras of one model, 900 of its names taken on the server:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (a plain QSet loop)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
}

CamVerifyData Found(int i)
{
    CamVerifyData camera;
    camera.vendor = i % 7 ? QStringLiteral("Acme") : QStringLiteral("Bolt");
    camera.model = QStringLiteral("M%1").arg(i % 13);
    camera.name = camera.model;
    camera.ip = QStringLiteral("127.%1.%2.%3").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
    camera.port = 80;
    camera.idHash = camera.MakeIdHash();
    return camera;
}

void BenchSearchTable()
{
    constexpr int kCameras = 3000;
    QList<CamVerifyData> cameras;
    for (int i = 0; i < kCameras; ++i)
        cameras << Found((i * 7919) % kCameras);
    const double ours = BestNsPerCall(3, 1, [&] {
        CamBatchSearchTable table(nullptr);
        table.sortByColumn(SEARCH_COL_IP, Qt::AscendingOrder);
        table.SlotUpdateFilter(QStringLiteral("acme"));
        for (const CamVerifyData& camera : cameras)
            table.AddVerifyData(camera);
        table.FlushSort();
    });
    const double reference = BestNsPerCall(3, 1, [&] {
        QStandardItemModel model(0, SEARCH_COL_COUNT);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(Qt::UserRole);
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setFilterFixedString(QStringLiteral("acme"));
        proxy.sort(SEARCH_COL_IP, Qt::AscendingOrder);
        for (const CamVerifyData& camera : cameras) {
            QList<QStandardItem*> row;
            for (int column = 0; column < SEARCH_COL_COUNT; ++column)
                row << new QStandardItem;
            row[SEARCH_COL_VENDOR]->setText(camera.vendor);
            row[SEARCH_COL_MODEL]->setText(camera.model);
            row[SEARCH_COL_IP]->setText(camera.ip);
            row[SEARCH_COL_IP]->setData(camera.ip, Qt::UserRole);
            row[SEARCH_COL_NAME]->setText(camera.name);
            row[SEARCH_COL_ID_HASH]->setText(camera.idHash);
            model.appendRow(row);
        }
    });
    const double ratio = ours / reference;
    std::printf("search table: 3,000 found cameras arriving one by one, sorted by address, filtered:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (QStandardItemModel + QSortFilterProxyModel, dynamic sort)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    RegisterBatchRecordTypes();
    BenchNaming();
    BenchSearchTable();
    return 0;
}
