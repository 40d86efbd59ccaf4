/*
 * Turns uploaded rows into model items, marks the cells that are invalid or clash, and builds the
 * clash texts and the import list from the marked model. ReadRows and FillModel come first;
 * RunChecks then leaves its result in the items' roles, and HasMark, DescribeClashes and
 * BuildImportList read it from there. They hold no state of their own, so after an edit or a new
 * column choice the marks stay stale until RunChecks runs again. The functions that take
 * columnTypes use a type's index in that list as its model column, with -1 for a type that no
 * column holds.
 */
#include "main/app/Door/CardholderTab/DoorCardholderImportChecks.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>
#include <vector>

namespace DoorCardholderImport {
namespace {
// The marks one check run gives a cell; the first mark's message wins.
struct CellMarks
{
    bool invalid = false;
    bool conflict = false;
    QString tip;
};

class MarkTable
{
public:
    // One flat vector, row after row: with four file columns, row 2, column 1 is element 9. At()
    // checks no bounds, so a column of -1 must be filtered out by the caller; only Invalid()
    // accepts it and answers false.
    MarkTable(int rows) : m_marks(size_t(rows) * FILE_COLUMNS) {}
    CellMarks& At(int row, int column) { return m_marks[size_t(row) * FILE_COLUMNS + size_t(column)]; }
    bool Invalid(int row, int column) { return column >= 0 && At(row, column).invalid; }
    void MarkInvalid(int row, int column, const QString& message)
    {
        CellMarks& cell = At(row, column);
        // The tip doubles as the sign that the cell is already marked, so a later mark changes
        // neither the message nor the flags.
        if (!cell.tip.isEmpty())
            return;
        cell.invalid = true;
        cell.tip = message;
    }
    void MarkConflict(int row, int column, const QString& message)
    {
        CellMarks& cell = At(row, column);
        if (!cell.tip.isEmpty())
            return;
        cell.conflict = true;
        cell.tip = message;
    }

private:
    std::vector<CellMarks> m_marks;
};

QString CellText(const QStandardItemModel* model, int row, int column)
{
    if (column < 0)
        return QString();
    const QStandardItem* item = model->item(row, column);
    return item ? item->data(ROLE_VALUE_TEXT).toString() : QString();
}

// The texts of one typed column, read once per run (empty for a type without a column).
std::vector<QString> ColumnTexts(const QStandardItemModel* model, int rows, int column)
{
    std::vector<QString> texts(static_cast<size_t>(rows));
    if (column >= 0)
        for (int row = 0; row < rows; ++row)
            texts[size_t(row)] = CellText(model, row, column);
    return texts;
}

// Writes a mark only when it changes: a check run over thousands of unchanged cells must
// not flood the view with change signals. Compared as what they are, not as variants.
void WriteMark(QStandardItem* item, int role, bool value)
{
    const QVariant held = item->data(role);
    // A role that was never set reads as false through toBool(). The type test tells it from a
    // stored false, so the first run still writes the mark.
    if (held.userType() != QMetaType::Bool || held.toBool() != value)
        item->setData(value, role);
}

void WriteTip(QStandardItem* item, const QString& tip)
{
    const QVariant held = item->data(Qt::ToolTipRole);
    // No message means an invalid variant, not an empty string, and a cell that has no tip is left
    // untouched.
    if (tip.isEmpty()) {
        if (held.isValid())
            item->setData(QVariant(), Qt::ToolTipRole);
    } else if (held.userType() != QMetaType::QString || held.toString() != tip) {
        item->setData(tip, Qt::ToolTipRole);
    }
}

// Only ASCII digits (or nothing): a text the number validator passes without a regular
// expression match, which would cost more than the rest of a row's checks.
bool IsDigitsOnly(const QString& text)
{
    // Compared by code unit because QChar::isDigit() would also accept digits of other scripts.
    // Empty text runs through the loop and counts as digits only, so RunChecks never hands it to
    // the validator.
    for (const QChar unit : text)
        if (unit.unicode() < '0' || unit.unicode() > '9')
            return false;
    return true;
}

// A name pair of this run's rows, as views of the run's column texts.
struct NameKey
{
    // The views own nothing: the column texts they point into must outlive the key and stay
    // unchanged while it is in use.
    QStringView first;
    QStringView last;
};

uint HashOf(const NameKey& key)
{
    // The factor keeps the two halves apart: with a plain XOR "Ann Lee" and "Lee Ann" would share
    // a hash, and a pair of equal names would always give 0. A collision costs only time, since
    // Compare has the last word.
    return qHash(key.first) ^ (qHash(key.last) * 31u);
}

uint HashOf(QStringView key)
{
    return qHash(key);
}

int Compare(const NameKey& a, const NameKey& b)
{
    // Case-sensitive, as the lookup in the set of existing names is, so "Ann" and "ann" are
    // different names in both places.
    const int first = a.first.compare(b.first);
    return first != 0 ? first : a.last.compare(b.last);
}

int Compare(QStringView a, QStringView b)
{
    return a.compare(b);
}

// For each of the given rows: how many given rows hold its key, one more when `known` (asked
// once per distinct key) holds it too; 0 for the other rows. The rows are sorted by the key's
// hash and then the key, so equal keys lie side by side: one vector instead of a hash node
// per key, and the keys are views, no string is referenced.
template <typename KeyOf, typename Known>
std::vector<int> CountKeys(int rows, const std::vector<int>& given, KeyOf keyOf, Known known)
{
    std::vector<std::pair<uint, int>> order;
    order.reserve(given.size());
    for (int row : given)
        order.emplace_back(HashOf(keyOf(row)), row);
    std::sort(order.begin(), order.end(), [&](const std::pair<uint, int>& a, const std::pair<uint, int>& b) {
        // Comparing hashes first means that strings are compared only when the hashes agree. The
        // row number as the last criterion gives equal keys a fixed order.
        if (a.first != b.first)
            return a.first < b.first;
        const int order = Compare(keyOf(a.second), keyOf(b.second));
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::vector<int> counts(size_t(rows), 0);
    // Each pass handles one run of equal keys, from begin up to but not including end. If rows 0,
    // 2 and 5 share a key that is also known, the run is 3 long and all three rows get 4.
    for (size_t begin = 0; begin < order.size();) {
        size_t end = begin + 1;
        while (end < order.size() && order[end].first == order[begin].first &&
               Compare(keyOf(order[end].second), keyOf(order[begin].second)) == 0)
            ++end;
        // Asking for the first row of the run is enough, because the others have the same key.
        const int count = int(end - begin) + (known(order[begin].second) ? 1 : 0);
        for (size_t i = begin; i < end; ++i)
            counts[size_t(order[i].second)] = count;
        begin = end;
    }
    return counts;
}

QString Text(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

const QList<int>& DataTypes()
{
    static const QList<int> types{DoorCardholder::ROLE_FIRST_NAME, DoorCardholder::ROLE_LAST_NAME,
                                  DoorCardholder::ROLE_PIN, DoorCardholder::ROLE_CARD_NUM};
    return types;
}

std::string RecordKey(int type)
{
    const auto& keys = DoorCardholderRoleKeys();
    const auto it = keys.find(type);
    return it == keys.end() ? std::string() : it->second;
}

bool ReadRows(const Json::Value& data, QList<QStringList>* rows)
{
    rows->clear();
    // The caller's list is already empty at this point, so a false result never leaves rows of an
    // earlier upload in it.
    if (!data.isObject() || !data.isMember("cardHolderData") || !data["cardHolderData"].isArray())
        return false;
    for (const Json::Value& row : data["cardHolderData"]) {
        if (!row.isArray())
            continue;
        QStringList cells;
        // Stops at the fourth cell; the loop below fills up short rows. A row ["Ann ", 5, "12"]
        // becomes "Ann", "", "12", "": trimmed, not a string, kept, missing.
        for (Json::ArrayIndex i = 0; i < row.size() && cells.size() < FILE_COLUMNS; ++i) {
            const Json::Value& cell = row[i];
            cells.append(cell.isString() ? QString::fromStdString(cell.asString()).trimmed() : QString());
        }
        while (cells.size() < FILE_COLUMNS)
            cells.append(QString());
        rows->append(cells);
    }
    return true;
}

QList<QStandardItem*> MakeRow(const QStringList& cells)
{
    // The items belong to nobody yet. The caller has to pass them to a model, as FillModel does
    // with appendRow(), which takes ownership.
    QList<QStandardItem*> items;
    for (int column = 0; column < MODEL_COLUMNS; ++column) {
        auto* item = new QStandardItem;
        item->setEditable(false);
        // The delete column gets a bare item without text or marks. For the file columns, value()
        // yields an empty string when the row has fewer cells.
        if (column < FILE_COLUMNS) {
            item->setData(cells.value(column), ROLE_VALUE_TEXT);
            item->setData(int(CELL_ALIGNMENT), Qt::TextAlignmentRole);
            item->setData(false, ROLE_INVALID_VALUE);
        }
        items.append(item);
    }
    return items;
}

void FillModel(QStandardItemModel* model, const QList<QStringList>& rows)
{
    // Removes the rows alone; QStandardItemModel::clear() would take the header items and the
    // column count with them.
    model->removeRows(0, model->rowCount());
    for (const QStringList& row : rows)
        model->appendRow(MakeRow(row));
}

QString ExistingCardText(const QVariant& value)
{
    switch (value.type()) {
    case QVariant::String:
        return value.toString();
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return value.toString();
    case QVariant::Double: {
        // A number the server wrote as JSON double: whole numbers keep their digits.
        const double number = value.toDouble();
        // 123.0 gives "123", while 12.5 does not survive the round trip through qint64 and counts
        // as no card number.
        return number == double(qint64(number)) ? QString::number(qint64(number)) : QString();
    }
    default:
        return QString();
    }
}

bool CheckTypeChoice(const QList<int>& types, QList<bool>* legal)
{
    legal->clear();
    // Counted in full before any flag is cleared, since the first of two equal choices can be
    // recognised only once the second has been seen. First name, first name, last name, none gives
    // false, false, true, true.
    QHash<int, int> counts;
    for (int type : types) {
        legal->append(true);
        if (type != TYPE_NONE)
            ++counts[type];
    }
    bool doubled = false;
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i) != TYPE_NONE && counts.value(types.at(i)) > 1) {
            (*legal)[i] = false;
            doubled = true;
        }
    }
    if (doubled)
        return false;
    // An incomplete choice is no single chooser's error, so all flags are cleared, those set to
    // none included. First name and last name without PIN or card number therefore gives four
    // false flags.
    const bool names =
        counts.contains(DoorCardholder::ROLE_FIRST_NAME) && counts.contains(DoorCardholder::ROLE_LAST_NAME);
    const bool credential = counts.contains(DoorCardholder::ROLE_PIN) || counts.contains(DoorCardholder::ROLE_CARD_NUM);
    if (names && credential)
        return true;
    for (bool& flag : *legal)
        flag = false;
    return false;
}

void RunChecks(QStandardItemModel* model, const QList<int>& columnTypes, const NameSet& existingNames,
               const QSet<QString>& existingCards, UlvoLineEditValidator* numeric)
{
    // The checks collect their marks in a table and the items are written once at the end, so a
    // mark that comes back unchanged causes no signal. The order matters: the clash counts leave
    // out cells that an earlier check found invalid. columnTypes must not have more than
    // FILE_COLUMNS entries, because its indexes address the mark table.
    const int rows = model->rowCount();
    const int first = columnTypes.indexOf(DoorCardholder::ROLE_FIRST_NAME);
    const int last = columnTypes.indexOf(DoorCardholder::ROLE_LAST_NAME);
    const int pin = columnTypes.indexOf(DoorCardholder::ROLE_PIN);
    const int card = columnTypes.indexOf(DoorCardholder::ROLE_CARD_NUM);
    MarkTable marks(rows);
    // These vectors back the views used as keys in CountKeys, so they live to the end of the run
    // and are never modified.
    const std::vector<QString> firsts = ColumnTexts(model, rows, first);
    const std::vector<QString> lasts = ColumnTexts(model, rows, last);
    const std::vector<QString> pins = ColumnTexts(model, rows, pin);
    const std::vector<QString> cardTexts = ColumnTexts(model, rows, card);

    const QString nameNeeded = Text("axis_access_controller_validation_failed_user_info");
    for (int row = 0; row < rows; ++row) {
        // One filled name is enough: "Ann" with an empty last name passes. When both are missing,
        // both cells are marked, as far as their columns exist.
        if (!firsts[size_t(row)].isEmpty() || !lasts[size_t(row)].isEmpty())
            continue;
        for (int column : {first, last})
            if (column >= 0)
                marks.MarkInvalid(row, column, nameNeeded);
    }

    // A pair counts once for the server's cardholders and once for each row with valid
    // name cells.
    const QString duplicate = Text("axis_access_controller_duplicate_card_info");
    std::vector<int> given;
    given.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row)
        if (!marks.Invalid(row, first) && !marks.Invalid(row, last))
            given.push_back(row);
    // A count above 1 is a clash. A name in one row gives 1, in two rows 2, and in one row and on
    // the server also 2, so a single row can clash with the server alone.
    const std::vector<int> nameCounts = CountKeys(
        rows, given,
        [&](int row) {
            return NameKey{firsts[size_t(row)], lasts[size_t(row)]};
        },
        [&](int row) { return existingNames.contains(qMakePair(firsts[size_t(row)], lasts[size_t(row)])); });
    for (int row : given) {
        if (nameCounts[size_t(row)] <= 1)
            continue;
        for (int column : {first, last})
            if (column >= 0)
                marks.MarkConflict(row, column, duplicate);
    }

    // PIN first, then the card number: a row needs one of them, and only the cells up to the
    // first filled one are checked for digits.
    const QString credentialNeeded = Text("axis_access_controller_validation_failed_cardnumber");
    for (int row = 0; row < rows; ++row) {
        // Remembers the columns actually visited, so that the message about a missing credential
        // lands only on columns that exist.
        int walked[2];
        int walkedCount = 0;
        bool found = false;
        // A filled PIN ends the walk, so a card number beside it skips the digit check but still
        // takes part in the clash count below. A PIN such as "12a" is marked for its digits and
        // counts as found, so the row gets no second message.
        for (int column : {pin, card}) {
            if (column < 0)
                continue;
            walked[walkedCount++] = column;
            const QString& text = column == pin ? pins[size_t(row)] : cardTexts[size_t(row)];
            QString error;
            if (numeric && !IsDigitsOnly(text) && !numeric->Validate(text, error))
                marks.MarkInvalid(row, column, error);
            if (!text.isEmpty()) {
                found = true;
                break;
            }
        }
        if (!found)
            for (int i = 0; i < walkedCount; ++i)
                marks.MarkInvalid(row, walked[i], credentialNeeded);
    }

    // Card numbers clash by their text. A row without a card number (one with a PIN only)
    // clashes with nobody: counting the empty text would mark every such row and the
    // "ignore" choice would then leave them all out.
    if (card >= 0) {
        // The vector is reused for the rows that take part in the card count. A card cell that
        // failed the digit check stays out, and does not turn another row with the same text into
        // a clash.
        given.clear();
        for (int row = 0; row < rows; ++row)
            if (!cardTexts[size_t(row)].isEmpty() && !marks.Invalid(row, card))
                given.push_back(row);
        const std::vector<int> cardCounts = CountKeys(
            rows, given, [&](int row) { return QStringView(cardTexts[size_t(row)]); },
            [&](int row) { return existingCards.contains(cardTexts[size_t(row)]); });
        for (int row : given)
            if (cardCounts[size_t(row)] > 1)
                marks.MarkConflict(row, card, duplicate);
    }

    // Covers all file columns, typed or not. Cells without a mark are written as false with no
    // tip, which clears what an earlier run or another column choice left behind.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < FILE_COLUMNS; ++column) {
            QStandardItem* item = model->item(row, column);
            if (!item)
                continue;
            const CellMarks& cell = marks.At(row, column);
            WriteMark(item, ROLE_INVALID_VALUE, cell.invalid);
            WriteMark(item, ROLE_DUPLICATE_VALUE, cell.conflict);
            WriteTip(item, cell.tip);
        }
    }
}

bool HasMark(const QStandardItemModel* model, int role)
{
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < FILE_COLUMNS; ++column)
            if (const QStandardItem* item = model->item(row, column))
                if (item->data(role).toBool())
                    return true;
    return false;
}

namespace {
QString FullName(const QStandardItemModel* model, int row, int first, int last)
{
    // Trimming removes the space that the join leaves when one of the names is empty.
    return QStringList{CellText(model, row, first), CellText(model, row, last)}.join(QLatin1Char(' ')).trimmed();
}

bool HasConflict(const QStandardItemModel* model, int row, int column)
{
    const QStandardItem* item = column >= 0 ? model->item(row, column) : nullptr;
    return item && item->data(ROLE_DUPLICATE_VALUE).toBool();
}

// One line per clashing key, keys in the order their first row comes: "label key - Import:
// what the rows hold; Tarnwatch: what the server's cardholder holds".
template <typename Key>
class ClashLines
{
public:
    void Add(const Key& key, const QString& shown, const QString& fromRow)
    {
        // The hash finds the line of a key, while the list keeps the order of first appearance,
        // which a QHash does not. The index is taken from the list's size before the append, so it
        // is the new line's position.
        auto it = m_index.constFind(key);
        if (it == m_index.constEnd()) {
            it = m_index.insert(key, m_lines.size());
            m_lines.append(Line{key, shown, {}});
        }
        m_lines[it.value()].fromFile.append(fromRow);
    }
    // onServer(key, held) gives what the server's holder of the key holds, false when none.
    template <typename OnServer>
    void AppendTo(QStringList* lines, const QString& label, OnServer onServer) const
    {
        const QString fromFile = Text("cam_archiving_camera_import");
        const QString server = Text("tq_common_tarnwatch");
        for (const Line& clash : m_lines) {
            // All four texts go into one arg() call, which replaces the markers in a single pass.
            // With chained calls, a name containing "%1" would be taken for a marker.
            QString line = QStringLiteral("%1 %2 - %3: %4")
                               .arg(label, clash.shown, fromFile, clash.fromFile.join(QStringLiteral(", ")));
            QString held;
            if (onServer(clash.key, &held))
                line += QStringLiteral("; %1: %2").arg(server, held);
            lines->append(line);
        }
    }

private:
    struct Line
    {
        Key key;
        QString shown;
        QStringList fromFile;
    };
    QList<Line> m_lines;
    QHash<Key, int> m_index;
};
} // namespace

QStringList DescribeClashes(const QStandardItemModel* model, const QList<int>& columnTypes,
                            const ExistingHolders& existing)
{
    const int first = columnTypes.indexOf(DoorCardholder::ROLE_FIRST_NAME);
    const int last = columnTypes.indexOf(DoorCardholder::ROLE_LAST_NAME);
    const int card = columnTypes.indexOf(DoorCardholder::ROLE_CARD_NUM);
    const QString cardLabel = Text("axis_access_controller_card_num");
    const auto cardText = [&](const QString& number) {
        return QStringLiteral("%1 %2").arg(cardLabel, number.isEmpty() ? QStringLiteral("--") : number);
    };
    ClashLines<QString> cards;
    ClashLines<QPair<QString, QString>> names;
    // Relies on the conflict marks of a RunChecks run with the same columnTypes. A row that
    // clashes by both card and name adds to both collections and so appears in two lines.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString name = FullName(model, row, first, last);
        const QString number = CellText(model, row, card);
        if (HasConflict(model, row, card))
            cards.Add(number, number, name);
        if (HasConflict(model, row, first) || HasConflict(model, row, last))
            names.Add(qMakePair(CellText(model, row, first), CellText(model, row, last)), name, cardText(number));
    }
    QStringList lines;
    cards.AppendTo(&lines, cardLabel, [&](const QString& number, QString* held) {
        const auto owner = existing.nameOfCard.constFind(number);
        if (owner == existing.nameOfCard.constEnd())
            return false;
        *held = owner.value();
        return true;
    });
    names.AppendTo(&lines, Text("axis_access_controller_cardholder"),
                   [&](const QPair<QString, QString>& name, QString* held) {
                       const auto owner = existing.cardOfName.constFind(name);
                       if (owner == existing.cardOfName.constEnd())
                           return false;
                       *held = cardText(owner.value());
                       return true;
                   });
    return lines;
}

Json::Value BuildImportList(const QStandardItemModel* model, const QList<int>& columnTypes, int option)
{
    Json::Value list(Json::arrayValue);
    for (int row = 0; row < model->rowCount(); ++row) {
        Json::Value object(Json::objectValue);
        bool leftOut = false;
        // Goes by data type and not by column, so each object has all four members whatever the
        // column order. With the columns last name, first name, card number, none, the row "Lee",
        // "Ann", "555", "x" sends "Ann" as first name, an empty PIN, and no "x".
        for (int type : DataTypes()) {
            const int column = columnTypes.indexOf(type);
            const QStandardItem* item = column >= 0 ? model->item(row, column) : nullptr;
            // One clashing cell drops the whole row, and the half-filled object is discarded. Two
            // file rows with the same card number are both left out, not just the second. Invalid
            // marks play no part here; HasMark with ROLE_INVALID_VALUE tells whether there are
            // any.
            if (option != 0 && item && item->data(ROLE_DUPLICATE_VALUE).toBool()) {
                leftOut = true;
                break;
            }
            object[RecordKey(type)] = item ? item->data(ROLE_VALUE_TEXT).toString().toStdString() : std::string();
        }
        if (!leftOut)
            list.append(object);
    }
    return list;
}
} // namespace DoorCardholderImport
