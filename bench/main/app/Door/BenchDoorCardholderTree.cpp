// The batch edit's cardholder tree over 10,000 cardholders: building it, ticking one
// cardholder, ticking "All cardholders", one keyword keystroke of the filter and the first
// keystroke after a build, beside a plain QStandardItemModel tree of the same rows (server
// row, "All" row, the cardholders, two columns) behind a recursively filtering
// QSortFilterProxyModel, ticked cell by cell. A tick of one cardholder in the plain tree does
// what the tree's rule asks of ours: every parent's tick is worked out again from its
// children, from the root down. Printed: microseconds per run, the plain figure and their
// ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectTable.h"
#include "main/app/Door/DoorRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kHolders = 10000;

QList<CardholderRoleMap> Holders()
{
    QList<CardholderRoleMap> holders;
    for (int n = 0; n < kHolders; ++n) {
        CardholderRoleMap roles;
        roles.insert(DoorCardholder::ROLE_ID, n + 1);
        roles.insert(DoorCardholder::ROLE_NAME, QStringLiteral("Holder %1").arg((n * 7919) % kHolders));
        roles.insert(DoorCardholder::ROLE_DEPARTMENT, QStringLiteral("Dept %1").arg(n % 23));
        roles.insert(DoorCardholder::ROLE_TITLE, QStringLiteral("Title %1").arg(n % 7));
        roles.insert(DoorCardholder::ROLE_EMAIL, QStringLiteral("holder%1@example.com").arg(n));
        roles.insert(DoorCardholder::ROLE_CARD_NUM, QString::number(100000 + n));
        roles.insert(DoorCardholder::ROLE_ACSRULE_NAME_LIST, QStringLiteral("Rule %1,Rule %2").arg(n % 5).arg(n % 9));
        holders << roles;
    }
    return holders;
}

void PlainBuild(QStandardItemModel* model, const QList<CardholderRoleMap>& holders)
{
    model->removeRows(0, model->rowCount());
    auto* server = new QStandardItem(QStringLiteral("Local Host"));
    auto* all = new QStandardItem(QStringLiteral("All cardholders"));
    auto* allCheck = new QStandardItem;
    allCheck->setCheckable(true);
    for (const CardholderRoleMap& roles : holders) {
        auto* name = new QStandardItem(roles.value(DoorCardholder::ROLE_NAME).toString());
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            name->setData(it.value(), it.key());
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        all->appendRow({name, check});
    }
    server->appendRow({all, allCheck});
    model->appendRow({server, new QStandardItem});
}

QModelIndex PlainAll(QSortFilterProxyModel* proxy)
{
    return proxy->index(0, 0, proxy->index(0, 0));
}

// A parent is ticked when every child shown under it is; its children's parents first.
void PlainUpdateParents(QSortFilterProxyModel* proxy, const QModelIndex& parent)
{
    for (int row = 0; row < proxy->rowCount(parent); ++row) {
        const QModelIndex child = proxy->index(row, 0, parent);
        const int children = proxy->rowCount(child);
        if (children == 0)
            continue;
        PlainUpdateParents(proxy, child);
        bool all = true;
        for (int sub = 0; sub < children && all; ++sub)
            all = proxy->index(sub, 1, child).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        proxy->setData(child.sibling(child.row(), 1), all ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

CardholderBatchFilterParams KeywordParams(const QString& keyword)
{
    CardholderBatchFilterParams params;
    params.blKeywordOn = true;
    params.keyword = keyword;
    return params;
}

// The best of five single runs, each after an untimed preparation.
template <typename Prepare, typename Run>
double BestNsAfter(Prepare&& prepare, Run&& run)
{
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

void Report(const char* what, double ours, double plain)
{
    std::printf("%-38s %10.1f us   plain %9.1f us   ratio %6.2f\n", what, ours / 1e3, plain / 1e3, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<CardholderRoleMap> holders = Holders();

    CardholderSelectTable table(nullptr, 0);
    QStandardItemModel plainModel(0, 2);
    QSortFilterProxyModel plainProxy;
    plainProxy.setSourceModel(&plainModel);
    plainProxy.setRecursiveFilteringEnabled(true);
    plainProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    const double build = BestNsPerCall(5, 1, [&] { table.SetCardholders({{0, holders}}); });
    const double plainBuild = BestNsPerCall(5, 1, [&] { PlainBuild(&plainModel, holders); });
    Report("build 10,000 cardholders", build, plainBuild);

    QAbstractItemModel* view = table.model();
    const QModelIndex all = view->index(0, 0, view->index(0, 0));
    const QModelIndex first = view->index(0, 1, all);
    bool on = false;
    const double one = BestNsPerCall(5, 20, [&] {
        on = !on;
        view->setData(first, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    });
    const QModelIndex plainFirst = plainProxy.index(0, 1, PlainAll(&plainProxy));
    on = false;
    const double plainOne = BestNsPerCall(5, 20, [&] {
        on = !on;
        plainProxy.setData(plainFirst, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        PlainUpdateParents(&plainProxy, QModelIndex());
    });
    Report("tick one cardholder", one, plainOne);

    on = false;
    const double allTick = BestNsPerCall(5, 2, [&] {
        on = !on;
        view->setData(all.sibling(all.row(), 1), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    });
    on = false;
    const double plainAllTick = BestNsPerCall(5, 2, [&] {
        on = !on;
        const QModelIndex parent = PlainAll(&plainProxy);
        for (int row = 0; row < plainProxy.rowCount(parent); ++row)
            plainProxy.setData(plainProxy.index(row, 1, parent), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        plainProxy.setData(parent.sibling(parent.row(), 1), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    });
    Report("tick all cardholders", allTick, plainAllTick);

    // Alternating between two keywords, so that every run filters anew.
    int key = 0;
    const double keyword = BestNsPerCall(5, 2, [&] {
        table.UpdateBatchFilterParams(
            KeywordParams((++key % 2) ? QStringLiteral("holder 12") : QStringLiteral("holder 13")));
    });
    key = 0;
    const double plainKeyword = BestNsPerCall(5, 2, [&] {
        plainProxy.setFilterFixedString((++key % 2) ? QStringLiteral("holder 12") : QStringLiteral("holder 13"));
    });
    Report("keyword keystroke", keyword, plainKeyword);

    // The first keystroke on a fresh tree also prepares what the later ones search.
    const double firstKeyword = BestNsAfter(
        [&] {
            table.UpdateBatchFilterParams(CardholderBatchFilterParams());
            table.SetCardholders({{0, holders}});
        },
        [&] { table.UpdateBatchFilterParams(KeywordParams(QStringLiteral("holder 12"))); });
    const double plainFirstKeyword = BestNsAfter(
        [&] {
            plainProxy.setFilterFixedString(QString());
            PlainBuild(&plainModel, holders);
            // Mapped as a view showing the tree would have it.
            plainProxy.rowCount(PlainAll(&plainProxy));
        },
        [&] { plainProxy.setFilterFixedString(QStringLiteral("holder 12")); });
    Report("first keystroke after a build", firstKeyword, plainFirstKeyword);
    return 0;
}
