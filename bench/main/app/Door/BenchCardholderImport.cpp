// The cardholder import's checks after one edit: a 5,000-row import (names, PINs, card numbers,
// a few clashes) against 2,000 cardholders on the server; one cell is edited and every row is
// checked again, as the dialog does after each edit. Beside it, a plain count of the same
// 5,000 name pairs and card numbers in hashes (the least any duplicate check has to do).
// Printed: microseconds per check run, the plain figure and their ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportChecks.h"
#include "main/app/Door/DoorRecords.h"

#include <QApplication>
#include <QHash>
#include <QStandardItemModel>
#include <cstdio>
#include <memory>

namespace {
constexpr int kRows = 5000;
constexpr int kExisting = 2000;
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace DoorCardholderImport;
    QList<QStringList> rows;
    for (int n = 0; n < kRows; ++n)
        rows.append({QStringLiteral("First%1").arg(n), QStringLiteral("Last%1").arg(n % 4999),
                     n % 3 ? QString::number(1000 + n) : QString(), QString::number(500000 + n % 4990)});
    NameSet names;
    QSet<QString> cards;
    for (int n = 0; n < kExisting; ++n) {
        names.insert(qMakePair(QStringLiteral("Staff%1").arg(n), QStringLiteral("Old")));
        cards.insert(QString::number(900000 + n));
    }
    const QList<int> types = DataTypes();
    QStandardItemModel model;
    FillModel(&model, rows);
    std::unique_ptr<UlvoRegularExpressionValidator> numeric(DoorCardholder::CreateNumberValidator(nullptr));
    RunChecks(&model, types, names, cards, numeric.get());

    int edit = 0;
    const double checks = BestNsPerCall(10, 5, [&] {
        QStandardItem* cell = model.item(2000 + edit++ % 100, 3);
        cell->setData(QString::number(700000 + edit), ROLE_VALUE_TEXT);
        RunChecks(&model, types, names, cards, numeric.get());
    });
    const double plain = BestNsPerCall(10, 5, [&] {
        QHash<QPair<QString, QString>, int> nameCounts;
        QHash<QString, int> cardCounts;
        for (const auto& name : names)
            nameCounts.insert(name, 1);
        for (const QString& card : cards)
            cardCounts.insert(card, 1);
        for (const QStringList& row : rows) {
            ++nameCounts[qMakePair(row.at(0), row.at(1))];
            ++cardCounts[row.at(3)];
        }
        int clashes = 0;
        for (const QStringList& row : rows)
            clashes += (nameCounts.value(qMakePair(row.at(0), row.at(1))) > 1) + (cardCounts.value(row.at(3)) > 1);
        (void)clashes;
    });
    std::printf("%-38s %10.1f us   plain %9.1f us   ratio %6.2f\n", "checks of 5,000 rows after one edit", checks / 1e3,
                plain / 1e3, checks / plain);
    std::printf("conflicts marked %s\n", HasMark(&model, ROLE_DUPLICATE_VALUE) ? "yes" : "no");
    return 0;
}
