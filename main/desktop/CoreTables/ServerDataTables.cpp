/*
 * Keeps the tables that translate between server values and the apps' own choices, with the
 * conversions that use them. Tables made from other tables rely on top-to-bottom initialisation
 * within this source file, so their order matters. Recording modes and POS control characters are
 * each converted in both directions from a single table, with the reverse lookup derived from it.
 */
#include "main/desktop/CoreTables/ServerDataTables.h"

#include <QRegularExpression>

namespace {

// Rows stand in group order, and the attribute numbers run from 0 to 8 without a gap.
const QList<ArchiveAttributeRow> kArchiveAttributeRows = {
    {0, QStringLiteral("schedule"), 0, false, true},          {1, QStringLiteral("storagePath"), 1, true, false},
    {1, QStringLiteral("dayLimit"), 2, true, false},          {1, QStringLiteral("sizeLimitGB"), 3, false, true},
    {1, QStringLiteral("blRotateFile"), 4, false, true},      {2, QStringLiteral("recSchedule"), 5, false, false},
    {3, QStringLiteral("recMode"), 6, false, false},          {3, QStringLiteral("blUseRecDet"), 7, false, false},
    {3, QStringLiteral("blSrcRecNoOverlap"), 8, false, true},
};

// The server numbers must stay unique, because ArchiveRecModesFromServer searches by value and
// takes the first hit. None of them is 0, which ArchiveRecModesToServer uses for an unknown
// choice.
const QMap<int, int> kArchiveRecModeMap = {
    {0, 1}, {1, 10}, {2, 2}, {3, 5}, {4, 8}, {5, 9}, {6, 3}, {7, 4},
};

// Must be defined above the operation tables, which copy these names during static initialisation.
const QString kMountApi = QStringLiteral("ULVO.Tarnwatch.Recording.Mount");
const QString kShareApi = QStringLiteral("ULVO.Tarnwatch.Share");

// The position is the controller's operation number, so a new row may only be added at the end
// unless those numbers change too.
const QVector<RecServerOperation> kRecMountOperations = {
    {QStringLiteral("ULVO.Tarnwatch.Recording.Mount.Wizard"), QStringLiteral("Save"), "SigSaveMountDone"},
    {kMountApi, QStringLiteral("Delete"), "SigOperationDone"},
    {kMountApi, QStringLiteral("Enable"), "SigOperationDone"},
    {kMountApi, QStringLiteral("Disable"), "SigOperationDone"},
};

const QVector<RecServerOperation> kRecShareOperations = {
    {kShareApi, QStringLiteral("CreateRecShare"), "SigCreateFolderDone"},
    {kShareApi, QStringLiteral("EditRecShare"), "SigEditFolderDone"},
    {kShareApi, QStringLiteral("DelRecShare"), "SigDeleteFolderDone"},
    // The server's own spelling of the method.
    {kShareApi, QStringLiteral("ReconnetRemoteMount"), "SigReconnectFolderDone"},
};

// The index is the character code: entry 10 is LF, 13 is CR and 27 is ESC.
const char* const kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                       "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                       "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// The angle brackets are stored already escaped, so a name can go into rich text as it is.
QMap<QChar, QString> BuildPosControlCharNames()
{
    QMap<QChar, QString> names;
    for (int i = 0; i < 32; ++i)
        names.insert(QChar(i), QStringLiteral("&lt;%1&gt;").arg(QLatin1String(kControlNames[i])));
    // DEL lies outside the range 0 to 31 covered by the loop.
    names.insert(QChar(0x7F), QStringLiteral("&lt;DEL&gt;"));
    return names;
}

const QMap<QChar, QString> kPosControlCharNames = BuildPosControlCharNames();

// Typed form "<NAME>" -> character, from the table above (built after it).
QMap<QString, QChar> BuildPosTypedNames()
{
    QMap<QString, QChar> typed;
    for (auto it = kPosControlCharNames.cbegin(); it != kPosControlCharNames.cend(); ++it) {
        QString name = it.value();
        // Undoes the escaping: "&lt;CR&gt;" becomes the key "<CR>" for U+000D.
        name.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        typed.insert(name, it.key());
    }
    return typed;
}

const QMap<QString, QChar> kPosTypedNames = BuildPosTypedNames();

// The option numbers are strings here but serve as vector indexes in kUserCountKeys, so both must
// keep the same 0 to 2 meaning.
const QMap<QString, QMap<QString, int>> kUserFilterOptionTexts = {
    {QStringLiteral("privilege"),
     {{QStringLiteral("0"), 4331}, {QStringLiteral("1"), 4430}, {QStringLiteral("2"), 4450}}},
    {QStringLiteral("status"), {{QStringLiteral("0"), 3352}, {QStringLiteral("1"), 4466}, {QStringLiteral("2"), 4463}}},
};

QVector<QVector<QSet<QString>>> BuildUserCountKeys()
{
    QVector<QVector<QSet<QString>>> keys(2, QVector<QSet<QString>>(3));
    keys[0][1] = {QStringLiteral("managerCnt")};
    keys[0][2] = {QStringLiteral("spectatorCnt")};
    keys[1][1] = {QStringLiteral("normalCnt"), QStringLiteral("unexpiredCnt")};
    keys[1][2] = {QStringLiteral("disabledCnt"), QStringLiteral("expiredCnt")};
    // Runs after options 1 and 2 are filled, since option 0 is their union: for privilege it
    // becomes managerCnt and spectatorCnt.
    for (auto& filter : keys)
        filter[0] = filter[1] + filter[2];
    return keys;
}

const QVector<QVector<QSet<QString>>> kUserCountKeys = BuildUserCountKeys();
const QSet<int> kBuiltInProfileIds = {1, 2};

} // namespace

const QList<ArchiveAttributeRow>& ArchiveAttributeRows()
{
    return kArchiveAttributeRows;
}

const QVector<int>& ArchiveAttributeGroupTexts()
{
    static const QVector<int> texts = {3520, 260, 3401, 3333};
    return texts;
}

const QMap<int, int>& ArchiveRecModeMap()
{
    return kArchiveRecModeMap;
}

// Keeps order and duplicates: choices 0, 1 and 3 give "1,10,5", and an empty list gives an empty
// string.
QString ArchiveRecModesToServer(const QList<int>& choices)
{
    QStringList numbers;
    for (int choice : choices)
        numbers << QString::number(kArchiveRecModeMap.value(choice, 0));
    return numbers.join(QLatin1Char(','));
}

// Reads "1, 10,x,7" as choices 0 and 1: the blank is trimmed, "x" is no number, and 7 is not in
// the map. The 0 written for an unknown choice is dropped in the same way, so such a choice does
// not survive a round trip.
QList<int> ArchiveRecModesFromServer(const QString& recMode)
{
    QList<int> choices;
    for (const QString& part : recMode.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        for (auto it = kArchiveRecModeMap.cbegin(); it != kArchiveRecModeMap.cend(); ++it) {
            if (it.value() == number) {
                choices << it.key();
                break;
            }
        }
    }
    return choices;
}

const QVector<RecServerOperation>& RecMountOperations()
{
    return kRecMountOperations;
}
const QVector<RecServerOperation>& RecShareOperations()
{
    return kRecShareOperations;
}

const QMap<QChar, QString>& PosControlCharNames()
{
    return kPosControlCharNames;
}

// Works in one pass over the input, so the ampersands of inserted names are not escaped again.
// "A<" followed by U+000D gives "A&lt;&lt;CR&gt;" without a colour. Line feeds and tabs also
// become names and no longer break or indent the text.
QString PosTextToRichText(const QString& text, const QColor& nameColour)
{
    QString rich;
    for (const QChar c : text) {
        const auto name = kPosControlCharNames.constFind(c);
        if (name != kPosControlCharNames.cend()) {
            // The default QColor is invalid, which leaves the name without a font tag.
            rich += nameColour.isValid()
                        ? QStringLiteral("<font color=%1>%2</font>").arg(nameColour.name(), name.value())
                        : name.value();
        } else if (c == QLatin1Char('<')) {
            rich += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            rich += QLatin1String("&gt;");
        } else if (c == QLatin1Char('&')) {
            rich += QLatin1String("&amp;");
        } else {
            rich += c;
        }
    }
    return rich;
}

// Copies the text between matches and replaces each match found in the typed names. "A<CR>B"
// becomes A, U+000D, B. Names are case-sensitive, so "<cr>" stays as typed. Expects plain angle
// brackets, not the escaped form that PosTextToRichText produces.
QString PosNamesToText(const QString& edited)
{
    // Letters only: a range from 'A' to 'z' would also take "[", "^", "_" and the backquote.
    static const QRegularExpression typedName(QStringLiteral("<[A-Za-z]+>"));
    QString text;
    int from = 0;
    auto match = typedName.globalMatch(edited);
    while (match.hasNext()) {
        const QRegularExpressionMatch m = match.next();
        text += edited.midRef(from, m.capturedStart() - from);
        const auto character = kPosTypedNames.constFind(m.captured());
        text += character != kPosTypedNames.cend() ? QString(character.value()) : m.captured();
        // Marks the end of what has been copied; in "A<CR>B" it moves from 0 to 5.
        from = m.capturedEnd();
    }
    // Adds the rest after the last match, which is the whole input when nothing matched.
    text += edited.midRef(from);
    return text;
}

const QMap<QString, QMap<QString, int>>& UserFilterOptionTexts()
{
    return kUserFilterOptionTexts;
}
const QVector<QVector<QSet<QString>>>& UserCountKeys()
{
    return kUserCountKeys;
}
const QSet<int>& BuiltInProfileIds()
{
    return kBuiltInProfileIds;
}

bool CanDeleteProfiles(const QList<int>& profileIds)
{
    if (profileIds.isEmpty())
        return false;
    // One built-in profile refuses the whole selection: ids 3 and 4 pass, 3 and 1 do not.
    for (int id : profileIds) {
        if (kBuiltInProfileIds.contains(id))
            return false;
    }
    return true;
}
