// Feeds arbitrary input to the cardholder import: as an upload reply whose "cardHolderData"
// rows go into the import table, through the cell checks under a column choice taken from
// the input, and out again as the rows an import sends; and as a file name in the upload's
// part header. Whatever arrives, nothing may crash, throw or hang, and the header stays one
// line with one quoted name.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportChecks.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportDialog.h"
#include "main/app/Door/DoorRecords.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_cardholder_import";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    static UlvoRegularExpressionValidator* numeric = DoorCardholder::CreateNumberValidator(nullptr);
    (void)headless;
    (void)app;

    const std::string text(reinterpret_cast<const char*>(data), size);
    const QByteArray header =
        DoorCardholderImportDialog::FilePartDisposition(QString::fromUtf8(text.data(), int(text.size())));
    if (header.contains('\r') || header.contains('\n') || header.count('"') != 4)
        std::abort();

    // The first byte picks each column's type (none, or one of the four).
    QList<int> types;
    const QList<int>& all = DoorCardholderImport::DataTypes();
    for (int column = 0; column < DoorCardholderImport::FILE_COLUMNS; ++column) {
        const int pick = size ? (data[0] >> (2 * column)) % 5 : column + 1;
        types.append(pick == 0 ? int(DoorCardholderImport::TYPE_NONE) : all.at(pick - 1));
    }
    QList<bool> legal;
    (void)DoorCardholderImport::CheckTypeChoice(types, &legal);

    Json::Value reply;
    if (Parse(text, reply, false) != 0)
        return 0;
    QList<QStringList> rows;
    if (!DoorCardholderImport::ReadRows(reply, &rows))
        return 0;
    QStandardItemModel model;
    DoorCardholderImport::FillModel(&model, rows);
    DoorCardholderImport::NameSet names;
    QSet<QString> cards;
    for (const QStringList& row : rows) {
        names.insert(qMakePair(row.value(1), row.value(0)));
        cards.insert(row.value(2));
    }
    DoorCardholderImport::RunChecks(&model, types, names, cards, numeric);
    (void)DoorCardholderImport::HasMark(&model, 2268);
    for (int option : {0, 1})
        (void)DoorCardholderImport::BuildImportList(&model, types, option);
    return 0;
}
