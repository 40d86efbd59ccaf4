#pragma once
#include "lib/Json/JsonValue.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;
class UlvoLineEditValidator;

// The rows of a cardholder import as a table model (four file columns and the delete column)
// and the checks that mark their cells: what the import dialog shows and sends. Free
// functions over the model so the dialog, the benchmark and the fuzz target share them.
// GUI thread.
namespace DoorCardholderImport {
enum { FILE_COLUMNS = 4, DELETE_COLUMN = 4, MODEL_COLUMNS = 5 };
// A column that holds none of the data types.
enum { TYPE_NONE = -1 };
// Cell alignment: centred.
enum { CELL_ALIGNMENT = 132 };

using NameSet = QSet<QPair<QString, QString>>;

// First name, last name, PIN, card number: the cardholder roles a column may hold, in the
// order of the choosers and of the members of an imported cardholder.
const QList<int>& DataTypes();
// The record member of a data type ("first_name" ...); empty for none.
std::string RecordKey(int type);

// The rows of an upload reply's "cardHolderData": each cell's text trimmed at both ends only
// (a space inside a name belongs to it), exactly four cells a row (missing ones empty, the
// rest dropped: the file's first four columns). A cell that is not a string counts as empty;
// an element that is not an array is no row. False when the reply holds no such list.
bool ReadRows(const Json::Value& data, QList<QStringList>* rows);
QList<QStandardItem*> MakeRow(const QStringList& cells);
// Replaces the model's rows.
void FillModel(QStandardItemModel* model, const QList<QStringList>& rows);

// A card number of a cardholder on the server as text, compared as text ("00123" is not
// "123" and a number past the int range stays itself); empty when there is none.
QString ExistingCardText(const QVariant& value);

// Whether the choosers' types (-1 for none) make a valid choice: no type twice, first and
// last name both, and PIN or card number. legal gets one flag per chooser.
bool CheckTypeChoice(const QList<int>& types, QList<bool>* legal);

// The cell checks over every row: empty names, duplicate names (in the file or on the
// server), PIN / card number digits and presence, duplicate card numbers. Each cell ends with
// its invalid and conflict marks and the first mark's message as tool tip; a cell whose marks
// did not change is not written (no signal). numeric is the number validator: a text of ASCII
// digits alone passes it and is not handed to it.
void RunChecks(QStandardItemModel* model, const QList<int>& columnTypes, const NameSet& existingNames,
               const QSet<QString>& existingCards, UlvoLineEditValidator* numeric);
bool HasMark(const QStandardItemModel* model, int role);

// The server's cardholders as a clash line names them: the full name of each card number's
// holder, and the card number of the holder of each name (empty when it has none).
struct ExistingHolders
{
    QHash<QString, QString> nameOfCard;
    QHash<QPair<QString, QString>, QString> cardOfName;
};

// The clashes of the marked rows, one line each in the order they first appear: first each
// card number, the names of the file's rows that carry it and, when a cardholder on the server
// has it, that cardholder's name ("Card number 555 - Import: Eve Kim, Ann Lee; Tarnwatch: Bob
// Ray"); then each name, the card numbers of the file's rows of that name and, when a
// cardholder on the server is so named, that cardholder's card number ("Cardholder Ann Lee -
// Import: Card number 555; Tarnwatch: Card number 100"). Two rows on one card mean one
// cardholder written twice; a name held on the server belongs to a cardholder the row may not
// be, since a replace matches by card number. "--" stands for a card number that is empty.
QStringList DescribeClashes(const QStandardItemModel* model, const QList<int>& columnTypes,
                            const ExistingHolders& existing);

// The "importCardHdrList" array: every row (option 0, replace existing cardholders) or the
// rows without a conflict mark on a typed cell (any other option).
Json::Value BuildImportList(const QStandardItemModel* model, const QList<int>& columnTypes, int option);
} // namespace DoorCardholderImport
