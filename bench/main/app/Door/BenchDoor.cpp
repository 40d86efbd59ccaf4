// The access rule tab over 3,000 rules: the "EnumAccessRule" reply turned into rows (five cells
// per rule, each with the rule's roles and its column's texts and colour), a sort by name, and
// one filter keystroke, beside a plain QStandardItemModel that fills the same five texts and a
// plain QSortFilterProxyModel. Printed: microseconds per run, the plain figure and their ratio.
// Nothing is asserted.
#include "BenchTiming.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <cstdio>
#include <string>

namespace {
constexpr int kRules = 3000;

Json::Value Rules()
{
    Json::Value reply(Json::objectValue);
    for (int n = 0; n < kRules; ++n) {
        Json::Value r(Json::objectValue);
        r["id"] = n + 1;
        // Since 7919 and 3000 share no factor, the names come out shuffled but unique: n = 1 gives
        // "Rule 1919", n = 2 "Rule 838". A kRules that is a multiple of 7919 would bring
        // duplicates.
        r["name"] = "Rule " + std::to_string((n * 7919) % kRules);
        // Every third rule has 0 here. The sum is plain int arithmetic: n = 2999 gives 1963180800,
        // which still fits 32 bits, but somewhat above 5,100 rules it would overflow.
        r["start_date"] = n % 3 ? 1704067200 + n * 86400 : 0;
        r["expired_date"] = n % 4 ? 0 : 1767225600;
        r["status"] = n % 5 ? "normal" : "expired";
        r["description"] = n % 2 ? "Door group " + std::to_string(n % 17) : "";
        r["door_ids"] = std::to_string(n % 40) + "," + std::to_string(n % 40 + 1);
        reply["data"].append(r);
    }
    return reply;
}

void PlainLoad(QStandardItemModel* model, const Json::Value& rules)
{
    // Emptied first, so that each timed call loads 3,000 rows instead of adding to those of the
    // call before; the old cells are deleted within the timing.
    model->removeRows(0, model->rowCount());
    for (const Json::Value& rule : rules["data"]) {
        QList<QStandardItem*> cells;
        for (const char* key : {"name", "start_date", "expired_date", "status", "description"}) {
            const Json::Value& v = rule[key];
            auto* cell =
                new QStandardItem(v.isString() ? QString::fromStdString(v.asString()) : QString::number(v.asInt64()));
            // The plain proxy filters on Qt::UserRole, so without this copy of the text no row
            // would match a keystroke.
            cell->setData(cell->text(), Qt::UserRole);
            cell->setData(rule["id"].asInt(), Qt::UserRole + 1);
            cells << cell;
        }
        model->appendRow(cells);
    }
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
    const Json::Value rules = Rules();

    DoorAccessRuleListTab tab(nullptr);
    QStandardItemModel plainModel;
    QSortFilterProxyModel plainProxy;
    plainProxy.setSourceModel(&plainModel);
    plainProxy.setFilterRole(Qt::UserRole);
    plainProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    plainProxy.setFilterKeyColumn(-1);

    const double load = BestNsPerCall(5, 1, [&] { tab.RefreshCallback(true, rules); });
    const double plainLoad = BestNsPerCall(5, 1, [&] { PlainLoad(&plainModel, rules); });
    Report("load 3,000 rules", load, plainLoad);

    // Flipped after each sort, so that no call repeats the order of the one before it and finds
    // the rows already arranged. The plain sort carries on from the last value.
    bool ascending = true;
    const double sort = BestNsPerCall(5, 1, [&] {
        tab.GetProxy()->sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    });
    const double plainSort = BestNsPerCall(5, 1, [&] {
        plainProxy.sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    });
    Report("sort by name", sort, plainSort);

    // Counts on through both measurements, so that consecutive calls never set the same text. Each
    // digit matches equally many names: "rule 17" finds 17, 170 to 179 and 1700 to 1799, 111 in
    // all.
    int key = 0;
    const double filter =
        BestNsPerCall(5, 1, [&] { tab.GetFilterBox()->setText(QStringLiteral("rule 1%1").arg(key++ % 10)); });
    const double plainFilter =
        BestNsPerCall(5, 1, [&] { plainProxy.setFilterFixedString(QStringLiteral("rule 1%1").arg(key++ % 10)); });
    Report("filter keystroke", filter, plainFilter);
    // Read while the last keystroke's filter is still set, so the plain side shows 111 of its
    // 3,000 rows; a different count on our side means the two filters did not do the same work.
    std::printf("rows: ours %d shown %d, plain %d shown %d\n", tab.GetModel()->rowCount(), tab.GetProxy()->rowCount(),
                plainModel.rowCount(), plainProxy.rowCount());
    return 0;
}
