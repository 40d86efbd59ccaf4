// The camera batch wizards, each beside a reference measured in the same run on the same input:
//  1. naming 500 cameras of one model on a server where 900 of its numbers are taken, beside
//     a plain QSet loop handing out the same names; goal: at most 1.5x;
//  2. 3,000 found cameras arriving one by one into the search table, sorted by address and
//     filtered by a text, beside a plain QStandardItemModel + QSortFilterProxyModel taking
//     the same rows; goal: at most 1.5x;
//  3. a 3,000-camera privilege profile over 7 recording servers in the camera select table:
//     fill, check all through the header, one toggle, a filter keystroke, flat and back,
//     beside a plain QStandardItemModel tree + QSortFilterProxyModel doing the same writes;
//     goal: at most 1.5x.
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "main/app/Camera/Batch/CamBatchNaming.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/Batch/CamSelectTable.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"

#include <QApplication>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Pads the number with zeros to at least three digits, so 7 becomes "M1-007". The reference loop's
// names are compared as text with those of MakeUniqueBatchName, so a change of separator or width
// here makes that comparison fail.
QString Numbered(const QString& prefix, int n)
{
    return QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
}

void BenchNaming()
{
    const QString model = QStringLiteral("M1");
    QStringList server;
    // Leaves out 10, 20 and so on up to 990, which makes 99 free numbers, so the cut to 900
    // entries below keeps the whole list.
    for (int n = 1; n <= 999; ++n) {
        if (n % 10 != 0) // 900 of the 999 numbers taken, gaps spread out
            server << Numbered(model, n);
    }
    server = server.mid(0, 900);
    QStringList lastOurs;
    const double ours = BestNsPerCall(5, 1, [&] {
        QStringList batch;
        // The growing batch goes into each call, so a name handed out earlier in this run counts
        // as taken, just like the names on the server.
        for (int i = 0; i < 500; ++i)
            batch << MakeUniqueBatchName(model, model, server, batch);
        lastOurs = batch;
    });
    QStringList lastReference;
    const double reference = BestNsPerCall(5, 1, [&] {
        // Built anew inside the timed call: its cost belongs to the reference, and a set kept from
        // the run before would already hold the free names.
        QSet<QString> taken(server.cbegin(), server.cend());
        QStringList batch;
        for (int i = 0; i < 500; ++i) {
            QString name;
            // Each camera searches from 1 again: the first stops at 010, the second at 020, the
            // 99th at 990. After that no number is free, so the loop runs out and leaves the name
            // at 999.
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
    // Just the first 99 names are compared, one for each free number. A difference is printed and
    // the timings still follow.
    if (lastOurs.mid(0, 99) != lastReference.mid(0, 99))
        std::printf("naming: the two loops disagree\n");
    const double ratio = ours / reference;
    std::printf("naming: 500 cameras of one model, 900 of its names taken on the server:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (a plain QSet loop)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
}

// Builds the same camera for the same i, each with its own address: 2999 gives 127.0.11.183. Every
// seventh one, starting at 0, is a "Bolt", so 429 of the 3,000 lack the vendor that the filter
// text "acme" looks for.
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
    // 7919 shares no factor with 3000, so the product's remainder visits each index once in
    // scattered order: 0, 1919, 838 and so on. The rows therefore don't arrive already sorted by
    // address.
    for (int i = 0; i < kCameras; ++i)
        cameras << Found((i * 7919) % kCameras);
    const double ours = BestNsPerCall(3, 1, [&] {
        CamBatchSearchTable table(nullptr);
        // Sorting and filter are set before the first row, as in the reference, so that both sides
        // take the rows with them in force.
        table.sortByColumn(SEARCH_COL_IP, Qt::AscendingOrder);
        table.SlotUpdateFilter(QStringLiteral("acme"));
        for (const CamVerifyData& camera : cameras)
            table.AddVerifyData(camera);
        // Stays inside the timed call, so that the ordering work it does is counted on our side.
        table.FlushSort();
    });
    const double reference = BestNsPerCall(3, 1, [&] {
        QStandardItemModel model(0, SEARCH_COL_COUNT);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(Qt::UserRole);
        // With -1 the proxy looks for the filter text in every column, not just the first.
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
            // Appended once its cells are filled, so the proxy sorts and filters the row once
            // instead of reacting to each text. The model owns the items from here on.
            model.appendRow(row);
        }
    });
    const double ratio = ours / reference;
    std::printf("search table: 3,000 found cameras arriving one by one, sorted by address, filtered:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (QStandardItemModel + QSortFilterProxyModel, dynamic sort)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
}
// Deals the cameras out in turn: with 3,000 over 7, servers 0 to 3 get 429 each and servers 4 to 6
// get 428. Each server's type 2 entry must come before its cameras, because the reference tree
// hangs a camera under the last such entry it met. Object ids start at 1, as 0 is used by the type
// 2 entries.
QList<CamProfileData> Profile(int cameras, int servers)
{
    QList<CamProfileData> list;
    for (int server = 0; server < servers; ++server) {
        CamProfileData all;
        all.type = 2;
        all.objId = 0;
        all.groupingId = server;
        all.objName = QStringLiteral("All cameras %1").arg(server);
        list << all;
        for (int n = server; n < cameras; n += servers) {
            CamProfileData camera;
            camera.type = 0;
            camera.objId = n + 1;
            camera.groupingId = server;
            camera.objName = QStringLiteral("Cam %1-%2").arg(server).arg(n, 4, 10, QLatin1Char('0'));
            list << camera;
        }
    }
    return list;
}

void BenchSelectTable()
{
    constexpr int kCameras = 3000, kServers = 7;
    const QList<CamProfileData> profile = Profile(kCameras, kServers);
    const double ours = BestNsPerCall(3, 1, [&] {
        CamSelectTable table(nullptr, 0, -1);
        table.SlotAddCamera(profile);
        CamBatchSearchHeaderView::ToggleCheckAll(table.header(), 1);
        // The cast is unchecked, so the table's model has to remain a QSortFilterProxyModel.
        auto* proxy = static_cast<QSortFilterProxyModel*>(table.model());
        // Walks down from the first server row to its first child, then to the check cell of that
        // row's first camera. These plain indexes are used at once, since the filter and flat
        // changes below may invalidate them.
        const QModelIndex allCams = proxy->index(0, 0, proxy->index(0, 0));
        const QModelIndex one = proxy->index(0, 1, allCams);
        proxy->setData(one, Qt::Unchecked, Qt::CheckStateRole);
        table.SlotUpdateFilter(QStringLiteral("C"));
        table.SlotUpdateFilter(QString());
        table.SetAllCamTreeFlat(true);
        table.SetAllCamTreeFlat(false);
    });
    const double reference = BestNsPerCall(3, 1, [&] {
        QStandardItemModel model(0, 2);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // Server rows such as "Server 0" don't contain the filter letter themselves; they stay
        // visible because a row below them matches.
        proxy.setRecursiveFilteringEnabled(true);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        QList<QStandardItem*> allRows;
        QStandardItem* allRow = nullptr;
        for (const CamProfileData& entry : profile) {
            auto* name = new QStandardItem(entry.objName);
            auto* check = new QStandardItem;
            check->setCheckable(true);
            check->setCheckState(Qt::Unchecked);
            if (entry.type == 2) {
                auto* server = new QStandardItem(QStringLiteral("Server %1").arg(entry.groupingId));
                model.appendRow(server);
                server->appendRow({name, check});
                allRow = name;
                allRows << name;
            } else {
                allRow->appendRow({name, check});
            }
        }
        // Check all, then one toggle, each a write through the proxy.
        for (QStandardItem* all : allRows)
            for (int row = 0; row < all->rowCount(); ++row)
                proxy.setData(proxy.mapFromSource(all->child(row, 1)->index()), Qt::Checked, Qt::CheckStateRole);
        // Written before any filter is set, while mapFromSource still finds every row; for a row
        // filtered out it would return an invalid index and the write would do nothing.
        proxy.setData(proxy.mapFromSource(allRows.first()->child(0, 1)->index()), Qt::Unchecked, Qt::CheckStateRole);
        proxy.setFilterFixedString(QStringLiteral("C"));
        proxy.setFilterFixedString(QString());
        for (QStandardItem* all : allRows) {
            QStandardItem* server = all->parent();
            QList<QList<QStandardItem*>> rows;
            // takeRow hands the items over without deleting them, so check states survive, but
            // every row taken must be inserted again or it leaks.
            while (all->rowCount() > 0)
                rows << all->takeRow(0);
            // Position 0 under the server belongs to the all-cameras row, so the flat rows go in
            // from 1, and the way back takes from row 1 until only that row is left.
            int position = 1;
            for (const QList<QStandardItem*>& row : rows)
                server->insertRow(position++, row);
            rows.clear();
            while (server->rowCount() > 1)
                rows << server->takeRow(1);
            position = 0;
            for (const QList<QStandardItem*>& row : rows)
                all->insertRow(position++, row);
        }
    });
    // Both figures are nanoseconds, shown as milliseconds below. A ratio of exactly 1.5, such as 3
    // ms against 2 ms, still counts as met.
    const double ratio = ours / reference;
    std::printf("select table: a 3,000-camera profile over 7 servers: fill, check all, one toggle, a filter\n"
                "  keystroke and clearing it, flat and back:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (QStandardItemModel tree + QSortFilterProxyModel, the same writes)\n",
                reference / 1e6);
    std::printf("  ratio      %.2fx; goal 1.5x: %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
}
} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it and the directory outlasts
    // everything that may use it.
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    RegisterBatchRecordTypes();
    InstallCameraItemViewHooks();
    // Named parts only ("naming", "search", "select"), e.g. under a profiler; all by default.
    const QStringList wanted = app.arguments().mid(1);
    // Names must match exactly, including case. Several can be given and run in the fixed order
    // below; an unknown name alone runs nothing.
    const auto want = [&](const char* name) { return wanted.isEmpty() || wanted.contains(QLatin1String(name)); };
    if (want("naming"))
        BenchNaming();
    if (want("search"))
        BenchSearchTable();
    if (want("select"))
        BenchSelectTable();
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}
