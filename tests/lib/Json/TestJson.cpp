/*
 * Tests the JSON layer: value kinds and conversions, the reader and writers, the splitting of
 * lists out of a reply, the exchange with QVariant and item models, and the member reader.
 * Table-driven tests keep their cases in a _data slot, and where the kind of a number matters
 * MakeValue builds it, since the spelling of a fixture decides whether it is signed, unsigned or
 * real. Convert and Kind turn a name from a table into a call. Failures show up as exceptions,
 * return values or captured log text, depending on the function tested.
 */
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Json/UlvoMemberReader.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"
#include <QStandardItemModel>
#include <QtTest>
#include <limits>
#include <stdexcept>

namespace {

// "i64:N", "u64:N", "u32:N" and "i32:N" build a value in code (its kind follows the
// constructor); anything else is parsed as JSON text.
Json::Value MakeValue(const QString& spec)
{
    // Cut off before the prefix is known, which works because the four prefixes are all four
    // characters long. For shorter text such as "5" mid() gives an empty string, which then goes
    // unused.
    const QString number = spec.mid(4);
    // Gives a signed value above the int range, which text cannot: the reader makes 3000000000
    // unsigned, while i64:3000000000 stays signed.
    if (spec.startsWith("i64:"))
        return Json::Value(static_cast<Json::Int64>(number.toLongLong()));
    if (spec.startsWith("u64:"))
        return Json::Value(static_cast<Json::UInt64>(number.toULongLong()));
    // Gives a small unsigned value, where the reader would make the text 5 a signed one.
    if (spec.startsWith("u32:"))
        return Json::Value(static_cast<Json::UInt>(number.toUInt()));
    if (spec.startsWith("i32:"))
        return Json::Value(static_cast<Json::Int>(number.toInt()));
    Json::Value value;
    Json::Reader reader;
    // A fixture that does not parse stops the whole run, so a slip in a table cannot pass for the
    // failure a row expects. The false switches off the collecting of comments.
    if (!reader.parse(spec.toStdString(), value, false))
        qFatal("bad fixture %s", qPrintable(spec));
    return value;
}

QString Text(double d)
{
    return QString::number(d, 'g', 17);
}

// Runs one named conversion and renders its result as text.
QString Convert(const Json::Value& v, const QString& conversion)
{
    // Nothing is caught here: an exception from the conversion passes through to Conversions,
    // which compares its text.
    if (conversion == "asInt")
        return QString::number(v.asInt());
    if (conversion == "asUInt")
        return QString::number(v.asUInt());
    if (conversion == "asInt64")
        return QString::number(static_cast<qlonglong>(v.asInt64()));
    if (conversion == "asUInt64")
        return QString::number(static_cast<qulonglong>(v.asUInt64()));
    if (conversion == "asLargestInt")
        return QString::number(static_cast<qlonglong>(v.asLargestInt()));
    if (conversion == "asDouble")
        return Text(v.asDouble());
    // Widening a float to double is exact, so the text shows the rounding done by asFloat and none
    // added here.
    if (conversion == "asFloat")
        return Text(static_cast<double>(v.asFloat()));
    if (conversion == "asString")
        return QString::fromStdString(v.asString());
    if (conversion == "asBool")
        return v.asBool() ? "true" : "false";
    // An unknown name in the table ends the run here; the return below is there for the function's
    // signature.
    qFatal("unknown conversion %s", qPrintable(conversion));
    return QString();
}

// These queries look at the stored kind and convert nothing: the text "5" is a string here,
// although asInt reads 5 from it.
bool Kind(const Json::Value& v, const QString& test)
{
    if (test == "isNull")
        return v.isNull();
    if (test == "isBool")
        return v.isBool();
    if (test == "isInt")
        return v.isInt();
    if (test == "isUInt")
        return v.isUInt();
    if (test == "isDouble")
        return v.isDouble();
    if (test == "isNumeric")
        return v.isNumeric();
    if (test == "isString")
        return v.isString();
    if (test == "isArray")
        return v.isArray();
    if (test == "isObject")
        return v.isObject();
    qFatal("unknown test %s", qPrintable(test));
    return false;
}
} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot named before the suffix, which then runs once for each row, so the two names
// must stay in step.
class TestJson : public QObject
{
    Q_OBJECT
private slots:
    void Conversions_data();
    void Conversions();
    void KindTests_data();
    void KindTests();
    void ConversionLeavesValueUnchanged();
    void ConstLookupNeverFails();
    void MembersSortedByteWise();
    void ReaderIsPermissive_data();
    void ReaderIsPermissive();
    void ReaderSurvivesDeepNesting();
    void SplitListsReadAsInPlace_data();
    void SplitListsReadAsInPlace();
    void WritersAndIteration();
    void GuardTurnsThrowIntoFailure();
    void FromQVariant_data();
    void FromQVariant();
    void ToQVariantKinds();
    void VariantRoundTrip();
    void SetModelItemDataGrowsModel();
    void AppendJsonRowAddsAtEnd();
    void AppendJsonRowsInOneInsertion_data();
    void AppendJsonRowsInOneInsertion();
    void SharedPointerCrossesThreads();
    // The shared reader of the members a page shows and saves back: which replies it reads
    // whole, and which it refuses, naming the members.
    void MemberReaderVerdict_data();
    void MemberReaderVerdict();
    void MemberReaderRequiredMembers_data();
    void MemberReaderRequiredMembers();
};

// A row gives the input, the conversion, and either the expected result or the expected exception
// text, with the other left empty. Exception texts are compared in full, so a change in their
// wording fails the row.
void TestJson::Conversions_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");

    const QString none;
    // asInt
    QTest::newRow("asInt null") << "null"
                                << "asInt"
                                << "0" << none;
    QTest::newRow("asInt int") << "5"
                               << "asInt"
                               << "5" << none;
    QTest::newRow("asInt int min") << "-2147483648"
                                   << "asInt"
                                   << "-2147483648" << none;
    // One message serves signed and unsigned input, so this negative value is refused with the
    // text about an unsigned integer.
    QTest::newRow("asInt signed below range") << "-2147483649"
                                              << "asInt" << none << "unsigned integer out of signed int range";
    // The prefix matters: the same digits as text would be unsigned, which the row "asInt unsigned
    // from text" covers.
    QTest::newRow("asInt 64-bit signed above range") << "i64:3000000000"
                                                     << "asInt" << none << "unsigned integer out of signed int range";
    QTest::newRow("asInt unsigned kind small") << "u32:5"
                                               << "asInt"
                                               << "5" << none;
    QTest::newRow("asInt unsigned from text") << "3000000000"
                                              << "asInt" << none << "unsigned integer out of signed int range";
    // Reals lose their fraction towards zero: 3.99 gives 3 and -3.99 gives -3, where rounding down
    // would give -4.
    QTest::newRow("asInt real truncates") << "3.99"
                                          << "asInt"
                                          << "3" << none;
    QTest::newRow("asInt negative real truncates") << "-3.99"
                                                   << "asInt"
                                                   << "-3" << none;
    QTest::newRow("asInt real at lower bound") << "-2147483648.0"
                                               << "asInt"
                                               << "-2147483648" << none;
    // The range is checked on the real itself, before the fraction goes. 2147483647.5 would
    // truncate to 2147483647, which fits, but it lies above the bound and is refused.
    QTest::newRow("asInt real above range") << "2147483647.5"
                                            << "asInt" << none << "Real out of signed integer range";
    QTest::newRow("asInt real at upper bound") << "2147483647.0"
                                               << "asInt"
                                               << "2147483647" << none;
    QTest::newRow("asInt real below range") << "-2147483649.0"
                                            << "asInt" << none << "Real out of signed integer range";
    QTest::newRow("asInt string") << "\"42\""
                                  << "asInt"
                                  << "42" << none;
    // A string is read as a leading number: blanks in front are skipped, and reading stops at the
    // first character that cannot continue it, so "7 seconds" gives 7 and "12abc" gives 12.
    QTest::newRow("asInt string leading blanks") << "\"  42\""
                                                 << "asInt"
                                                 << "42" << none;
    QTest::newRow("asInt string trailing text") << "\"7 seconds\""
                                                << "asInt"
                                                << "7" << none;
    QTest::newRow("asInt string letters after digits") << "\"12abc\""
                                                       << "asInt"
                                                       << "12" << none;
    // The integer reading knows neither fraction nor exponent: "1.9" stops at the point and "1e3"
    // at the letter, both giving 1. asDouble reads the same "1e3" as 1000.
    QTest::newRow("asInt string fraction") << "\"1.9\""
                                           << "asInt"
                                           << "1" << none;
    QTest::newRow("asInt string exponent") << "\"1e3\""
                                           << "asInt"
                                           << "1" << none;
    QTest::newRow("asInt string negative") << "\"-17\""
                                           << "asInt"
                                           << "-17" << none;
    // One past the largest int. Strings without leading digits, such as "seven" or an empty one,
    // fail with the same message, so the message does not tell an overflow from a missing number.
    QTest::newRow("asInt string out of range") << "\"2147483648\""
                                               << "asInt" << none << "Content is out of int range";
    QTest::newRow("asInt string word") << "\"seven\""
                                       << "asInt" << none << "Content is out of int range";
    QTest::newRow("asInt string empty") << "\"\""
                                        << "asInt" << none << "Content is out of int range";
    QTest::newRow("asInt string blank") << "\"   \""
                                        << "asInt" << none << "Content is out of int range";
    // In quotes the word is a string and fails; the bare true of the next row is a bool and gives
    // 1.
    QTest::newRow("asInt string true") << "\"true\""
                                       << "asInt" << none << "Content is out of int range";
    QTest::newRow("asInt true") << "true"
                                << "asInt"
                                << "1" << none;
    QTest::newRow("asInt false") << "false"
                                 << "asInt"
                                 << "0" << none;
    // Arrays and objects are refused whatever they hold: [1] is not unwrapped to 1. Null, by
    // contrast, converts to 0.
    QTest::newRow("asInt array") << "[1]"
                                 << "asInt" << none << "Type is not convertible to int";
    QTest::newRow("asInt object") << "{}"
                                  << "asInt" << none << "Type is not convertible to int";
    // asUInt
    QTest::newRow("asUInt null") << "null"
                                 << "asUInt"
                                 << "0" << none;
    // For integers a wrong sign has its own message; a negative real gets the general range
    // message, as the row for -0.5 shows.
    QTest::newRow("asUInt negative") << "-1"
                                     << "asUInt" << none << "Negative integer can not be converted to unsigned integer";
    // Reaches the check for signed input. The text 5000000000 is unsigned and meets the other
    // message, in the row "asUInt unsigned above range".
    QTest::newRow("asUInt signed above range") << "i64:5000000000"
                                               << "asUInt" << none << "signed integer out of UInt range";
    QTest::newRow("asUInt unsigned from text") << "3000000000"
                                               << "asUInt"
                                               << "3000000000" << none;
    QTest::newRow("asUInt unsigned above range") << "5000000000"
                                                 << "asUInt" << none << "unsigned integer out of UInt range";
    // Truncation would turn -0.5 into 0, which fits, but the real is compared with zero first and
    // refused.
    QTest::newRow("asUInt real negative") << "-0.5"
                                          << "asUInt" << none << "Real out of unsigned integer range";
    QTest::newRow("asUInt real at upper bound") << "4294967295.0"
                                                << "asUInt"
                                                << "4294967295" << none;
    QTest::newRow("asUInt real above range") << "4294967296.0"
                                             << "asUInt" << none << "Real out of unsigned integer range";
    // The upper end follows the same rule: 4294967295.0 passes and 4294967295.5 does not, although
    // its whole part fits.
    QTest::newRow("asUInt real just above upper bound") << "4294967295.5"
                                                        << "asUInt" << none << "Real out of unsigned integer range";
    // A signed value is judged by its size, not by its kind: 4294967295 is the largest that asUInt
    // takes.
    QTest::newRow("asUInt signed at upper bound") << "i64:4294967295"
                                                  << "asUInt"
                                                  << "4294967295" << none;
    QTest::newRow("asUInt string") << "\"4000000000\""
                                   << "asUInt"
                                   << "4000000000" << none;
    QTest::newRow("asUInt string out of range") << "\"4294967296\""
                                                << "asUInt" << none << "Content is out of UInt range";
    QTest::newRow("asUInt string word") << "\"abc\""
                                        << "asUInt" << none << "Content is out of UInt range";
    QTest::newRow("asUInt true") << "true"
                                 << "asUInt"
                                 << "1" << none;
    QTest::newRow("asUInt array") << "[]"
                                  << "asUInt" << none << "Type is not convertible to uint";
    // asInt64
    QTest::newRow("asInt64 null") << "null"
                                  << "asInt64"
                                  << "0" << none;
    QTest::newRow("asInt64 unsigned from text") << "3000000000"
                                                << "asInt64"
                                                << "3000000000" << none;
    // The reader has to keep this as an integer although its positive counterpart does not fit in
    // a signed 64-bit number. The next row shows that counterpart, which becomes unsigned and is
    // refused.
    QTest::newRow("asInt64 most negative") << "-9223372036854775808"
                                           << "asInt64"
                                           << "-9223372036854775808" << none;
    QTest::newRow("asInt64 unsigned above range") << "9223372036854775808"
                                                  << "asInt64" << none << "unsigned integer out of Int64 range";
    QTest::newRow("asInt64 real") << "5000000000.0"
                                  << "asInt64"
                                  << "5000000000" << none;
    QTest::newRow("asInt64 negative real truncates") << "-2.7"
                                                     << "asInt64"
                                                     << "-2" << none;
    QTest::newRow("asInt64 real above range") << "1e19"
                                              << "asInt64" << none << "Real out of Int64 range";
    // The largest Int64, 9223372036854775807, has no exact double and rounds up to 2^63. A check
    // that lets reals through when they equal that rounded bound would accept 2^63 and overflow in
    // the cast, so the upper bound has to be exclusive.
    QTest::newRow("asInt64 real two to the 63") << "9223372036854775808.0"
                                                << "asInt64" << none << "Real out of Int64 range";
    // Doubles just below 2^63 are 1024 apart, so this value, 2^63 - 1024, is the last real that
    // must still convert.
    QTest::newRow("asInt64 largest real below two to the 63") << "9223372036854774784.0"
                                                              << "asInt64"
                                                              << "9223372036854774784" << none;
    // The lower bound is inclusive, unlike the upper one: -2^63 is an exact double and also the
    // smallest Int64.
    QTest::newRow("asInt64 real most negative") << "-9223372036854775808.0"
                                                << "asInt64"
                                                << "-9223372036854775808" << none;
    QTest::newRow("asInt64 real below range") << "-1e19"
                                              << "asInt64" << none << "Real out of Int64 range";
    // The largest value that unsigned input may have here; one more is the row "asInt64 unsigned
    // above range".
    QTest::newRow("asInt64 unsigned at upper bound") << "u64:9223372036854775807"
                                                     << "asInt64"
                                                     << "9223372036854775807" << none;
    QTest::newRow("asInt64 string") << "\"2147483648\""
                                    << "asInt64"
                                    << "2147483648" << none;
    QTest::newRow("asInt64 string out of range") << "\"9223372036854775808\""
                                                 << "asInt64" << none << "Content is out of Int64 range";
    QTest::newRow("asInt64 string word") << "\"x1\""
                                         << "asInt64" << none << "Content is out of Int64 range";
    QTest::newRow("asInt64 false") << "false"
                                   << "asInt64"
                                   << "0" << none;
    QTest::newRow("asInt64 object") << "{\"a\":1}"
                                    << "asInt64" << none << "Type is not convertible to Int64";
    QTest::newRow("asLargestInt is asInt64") << "\"-5\""
                                             << "asLargestInt"
                                             << "-5" << none;
    // asUInt64
    QTest::newRow("asUInt64 negative") << "-1"
                                       << "asUInt64" << none << "Negative integer can not be converted to UInt64";
    // 2^64 - 1 must survive the reader as an integer; passing through a double would round it to
    // 2^64.
    QTest::newRow("asUInt64 largest") << "18446744073709551615"
                                      << "asUInt64"
                                      << "18446744073709551615" << none;
    QTest::newRow("asUInt64 real") << "5000000000.0"
                                   << "asUInt64"
                                   << "5000000000" << none;
    QTest::newRow("asUInt64 negative real") << "-1.0"
                                            << "asUInt64" << none << "Real out of UInt64 range";
    QTest::newRow("asUInt64 real above range") << "1e20"
                                               << "asUInt64" << none << "Real out of UInt64 range";
    // Below 2^64 doubles are 2048 apart, which makes 2^64 - 2048 the last real that fits.
    QTest::newRow("asUInt64 largest real below two to the 64") << "18446744073709549568.0"
                                                               << "asUInt64"
                                                               << "18446744073709549568" << none;
    // As with 2^63 for asInt64, the largest UInt64 rounds up to exactly this double, so a real
    // equal to it must be refused.
    QTest::newRow("asUInt64 real two to the 64") << "18446744073709551616.0"
                                                 << "asUInt64" << none << "Real out of UInt64 range";
    QTest::newRow("asUInt64 signed largest") << "i64:9223372036854775807"
                                             << "asUInt64"
                                             << "9223372036854775807" << none;
    QTest::newRow("asUInt64 null") << "null"
                                   << "asUInt64"
                                   << "0" << none;
    QTest::newRow("asUInt64 true") << "true"
                                   << "asUInt64"
                                   << "1" << none;
    QTest::newRow("asUInt64 string") << "\"18446744073709551615\""
                                     << "asUInt64"
                                     << "18446744073709551615" << none;
    QTest::newRow("asUInt64 string out of range") << "\"18446744073709551616\""
                                                  << "asUInt64" << none << "Content is out of UInt64 range";
    QTest::newRow("asUInt64 array") << "[]"
                                    << "asUInt64" << none << "Type is not convertible to UInt64";
    // asDouble and asFloat
    QTest::newRow("asDouble null") << "null"
                                   << "asDouble"
                                   << "0" << none;
    QTest::newRow("asDouble int") << "-5"
                                  << "asDouble"
                                  << "-5" << none;
    // No double equals 2^64 - 1, so both the conversion and the literal round to 2^64. Passing the
    // literal through Text gives the expected digits in the same form.
    QTest::newRow("asDouble large unsigned") << "18446744073709551615"
                                             << "asDouble" << Text(18446744073709551615.0) << none;
    QTest::newRow("asDouble real") << "0.25"
                                   << "asDouble"
                                   << "0.25" << none;
    QTest::newRow("asDouble string") << "\"2.5\""
                                     << "asDouble"
                                     << "2.5" << none;
    QTest::newRow("asDouble string exponent") << "\"1e3\""
                                              << "asDouble"
                                              << "1000" << none;
    QTest::newRow("asDouble string word") << "\"abc\""
                                          << "asDouble" << none << "Content is out of double range";
    QTest::newRow("asDouble true") << "true"
                                   << "asDouble"
                                   << "1" << none;
    QTest::newRow("asDouble object") << "{}"
                                     << "asDouble" << none << "Type is not convertible to double";
    QTest::newRow("asFloat null") << "null"
                                  << "asFloat"
                                  << "0" << none;
    // The value is 2^60 + 2^36 + 1, and floats here are 2^37 apart, so it lies just above the
    // midpoint and rounds up to 2^60 + 2^37. Going through a double first would drop the final 1,
    // leave an exact tie, and round down to 2^60.
    QTest::newRow("asFloat large integer rounds once") << "1152921573326323713"
                                                       << "asFloat" << Text(1152921642045800448.0) << none;
    QTest::newRow("asFloat true") << "true"
                                  << "asFloat"
                                  << "1" << none;
    // The expected text is that of 0.1f, not of 0.1: a conversion that kept double precision would
    // differ in the ninth digit.
    QTest::newRow("asFloat real rounds") << "0.1"
                                         << "asFloat" << Text(static_cast<double>(0.1f)) << none;
    QTest::newRow("asFloat string") << "\"2.5\""
                                    << "asFloat"
                                    << "2.5" << none;
    QTest::newRow("asFloat string word") << "\"x\""
                                         << "asFloat" << none << "Content is out of float range";
    QTest::newRow("asFloat array") << "[]"
                                   << "asFloat" << none << "Type is not convertible to float";
    // asString
    QTest::newRow("asString null") << "null"
                                   << "asString"
                                   << "" << none;
    QTest::newRow("asString text") << "\"abc\""
                                   << "asString"
                                   << "abc" << none;
    QTest::newRow("asString true") << "true"
                                   << "asString"
                                   << "true" << none;
    QTest::newRow("asString false") << "false"
                                    << "asString"
                                    << "false" << none;
    QTest::newRow("asString negative int") << "-12"
                                           << "asString"
                                           << "-12" << none;
    QTest::newRow("asString unsigned") << "3000000000"
                                       << "asString"
                                       << "3000000000" << none;
    QTest::newRow("asString real fraction") << "2.5"
                                            << "asString"
                                            << "2.5" << none;
    // A whole real loses its decimal part: 1.0 gives "1", the same text as the integer 1.
    QTest::newRow("asString real integral") << "1.0"
                                            << "asString"
                                            << "1" << none;
    QTest::newRow("asString real three") << "3.0"
                                         << "asString"
                                         << "3" << none;
    // Reals are written with six significant digits, so from a million on the text turns to an
    // exponent and digits are lost: 1234567.0 gives 1.23457e+06. The integer 1234567 would keep
    // all its digits.
    QTest::newRow("asString real millions") << "1234567.0"
                                            << "asString"
                                            << "1.23457e+06" << none;
    QTest::newRow("asString real large") << "123456789.0"
                                         << "asString"
                                         << "1.23457e+08" << none;
    QTest::newRow("asString real small") << "0.0001"
                                         << "asString"
                                         << "0.0001" << none;
    // On the small side the exponent form starts below 0.0001, which the row before still writes
    // in full.
    QTest::newRow("asString real tiny") << "0.00001"
                                        << "asString"
                                        << "1e-05" << none;
    QTest::newRow("asString array") << "[1]"
                                    << "asString" << none << "Type is not convertible to string";
    QTest::newRow("asString object") << "{}"
                                     << "asString" << none << "Type is not convertible to string";
    // asBool
    QTest::newRow("asBool null") << "null"
                                 << "asBool"
                                 << "false" << none;
    QTest::newRow("asBool zero") << "0"
                                 << "asBool"
                                 << "false" << none;
    // Any number other than zero is true, negative ones included.
    QTest::newRow("asBool int") << "-2"
                                << "asBool"
                                << "true" << none;
    QTest::newRow("asBool unsigned") << "3000000000"
                                     << "asBool"
                                     << "true" << none;
    QTest::newRow("asBool real zero") << "0.0"
                                      << "asBool"
                                      << "false" << none;
    QTest::newRow("asBool real") << "0.5"
                                 << "asBool"
                                 << "true" << none;
    // Strings are judged by being empty or not, and their words are not read. Both "0" and "false"
    // are therefore true, which matters to callers that receive flags as text.
    QTest::newRow("asBool string zero") << "\"0\""
                                        << "asBool"
                                        << "true" << none;
    QTest::newRow("asBool string false") << "\"false\""
                                         << "asBool"
                                         << "true" << none;
    QTest::newRow("asBool string empty") << "\"\""
                                         << "asBool"
                                         << "false" << none;
    // Containers follow the same rule: [] and {} are false, while [0] and {"a":0} are true
    // although what they hold is zero.
    QTest::newRow("asBool empty array") << "[]"
                                        << "asBool"
                                        << "false" << none;
    QTest::newRow("asBool array") << "[0]"
                                  << "asBool"
                                  << "true" << none;
    QTest::newRow("asBool empty object") << "{}"
                                         << "asBool"
                                         << "false" << none;
    QTest::newRow("asBool object") << "{\"a\":0}"
                                   << "asBool"
                                   << "true" << none;
}

// A row can fail in two ways besides a wrong result: a value arrives where an exception was due,
// or an exception where a value was due. Both end in a failed comparison that shows what came
// instead.
void TestJson::Conversions()
{
    QFETCH(QString, value);
    QFETCH(QString, conversion);
    QFETCH(QString, result);
    QFETCH(QString, error);

    // Built outside the try block, so an exception from building the fixture is not mistaken for
    // the one under test.
    const Json::Value v = MakeValue(value);
    try {
        const QString got = Convert(v, conversion);
        // Reached only when nothing was thrown. The row must then expect no error, even if its
        // result column would happen to match.
        QVERIFY2(error.isEmpty(), qPrintable("expected \"" + error + "\", got " + got));
        QCOMPARE(got, result);
    } catch (const std::runtime_error& e) {
        // For a row that expects a result the error column is empty, so an unexpected exception
        // fails here and its message is printed.
        QCOMPARE(QString::fromLatin1(e.what()), error);
    }
}

void TestJson::KindTests_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("expected");

    // Null counts as an empty object and as an empty array, so isObject and isArray alone do not
    // prove that a container is there. It does not count as a number.
    QTest::newRow("null is object") << "null"
                                    << "isObject" << true;
    QTest::newRow("null is array") << "null"
                                   << "isArray" << true;
    QTest::newRow("null is not numeric") << "null"
                                         << "isNumeric" << false;
    // The reader stores a whole number without a sign as signed up to 2147483647 and as unsigned
    // above. isInt and isUInt report that stored kind, so they exclude each other: 5 is not
    // isUInt, 2147483648 is not isInt.
    QTest::newRow("small integer is int") << "5"
                                          << "isInt" << true;
    QTest::newRow("int max is int") << "2147483647"
                                    << "isInt" << true;
    QTest::newRow("above int max is not int") << "2147483648"
                                              << "isInt" << false;
    QTest::newRow("above int max is uint") << "2147483648"
                                           << "isUInt" << true;
    QTest::newRow("small integer is not uint") << "5"
                                               << "isUInt" << false;
    // Times in milliseconds are far above the int range and so arrive unsigned; a check with isInt
    // would turn them away.
    QTest::newRow("millisecond stamp is uint") << "1700000000000"
                                               << "isUInt" << true;
    // Negative numbers stay signed down to the smallest Int64, with no change of kind at the int
    // range.
    QTest::newRow("most negative is int") << "-9223372036854775808"
                                          << "isInt" << true;
    // One below the smallest Int64: no integer kind holds it, so the reader falls back to a real
    // and low digits may be lost. The row for 2^64 shows the same at the top.
    QTest::newRow("below int64 is real") << "-9223372036854775809"
                                         << "isDouble" << true;
    QTest::newRow("above uint64 is real") << "18446744073709551616"
                                          << "isDouble" << true;
    QTest::newRow("integer is not double") << "5"
                                           << "isDouble" << false;
    // The spelling decides, not the value: 5.0 has a point and stays real although it is whole.
    QTest::newRow("real five is not int") << "5.0"
                                          << "isInt" << false;
    QTest::newRow("exponent is real") << "1e2"
                                      << "isDouble" << true;
    // A sign of plus is no part of an integer for the reader, so +1 becomes a real, as 1e2 does
    // because of its exponent.
    QTest::newRow("leading plus is real") << "+1"
                                          << "isDouble" << true;
    QTest::newRow("negative exponent is real") << "1e-2"
                                               << "isDouble" << true;
    // A bool passes isNumeric, so a check that must exclude flags has to ask isBool as well.
    QTest::newRow("bool is numeric") << "true"
                                     << "isNumeric" << true;
    QTest::newRow("numeric text is not numeric") << "\"5\""
                                                 << "isNumeric" << false;
    QTest::newRow("text is string") << "\"5\""
                                    << "isString" << true;
    QTest::newRow("array is not object") << "[]"
                                         << "isObject" << false;
    QTest::newRow("object is not array") << "{}"
                                         << "isArray" << false;
    // The constructor fixes the kind whatever the size, so this 5 is unsigned while the text 5 is
    // signed.
    QTest::newRow("built unsigned five is not int") << "u32:5"
                                                    << "isInt" << false;
    QTest::newRow("built unsigned five is uint") << "u32:5"
                                                 << "isUInt" << true;
    // isInt tells of the signed kind, not of the int range: 5000000000 passes, yet asInt would
    // throw on it.
    QTest::newRow("built 64-bit signed is int") << "i64:5000000000"
                                                << "isInt" << true;
    QTest::newRow("false is bool") << "false"
                                   << "isBool" << true;
}

void TestJson::KindTests()
{
    QFETCH(QString, value);
    QFETCH(QString, test);
    QFETCH(bool, expected);
    QCOMPARE(Kind(MakeValue(value), test), expected);
}

void TestJson::ConversionLeavesValueUnchanged()
{
    // Conversions read without changing the value, even when they throw. After a failed asInt the
    // text must still be there for a caller that wants to show it.
    const Json::Value v("seven");
    QVERIFY_EXCEPTION_THROWN(v.asInt(), std::runtime_error);
    QVERIFY(v.isString());
    QCOMPARE(v.asString(), std::string("seven"));
}

void TestJson::ConstLookupNeverFails()
{
    // Const on purpose: a lookup on a non-const value adds a missing name, as
    // MembersSortedByteWise relies on.
    const Json::Value object = MakeValue("{\"a\": null, \"list\": [1, 2], \"text\": \"x\"}");
    QVERIFY(object["missing"].isNull());
    // "a" holds null, which reads just like a missing member; isMember is what tells the two
    // apart.
    QVERIFY(object.isMember("a"));
    QVERIFY(!object.isMember("missing"));
    // Lookups on values of other kinds read as null rather than failing.
    QVERIFY(object["text"]["x"].isNull());
    QVERIFY(object["list"]["x"].isNull());
    QVERIFY(object["text"][0].isNull());
    // An index past the end reads as null too, so a lookup does not prove that an element exists.
    QVERIFY(object["list"][5].isNull());
    QCOMPARE(object["list"][1].asInt(), 2);
    QVERIFY(!object["list"].isMember("x"));
    // Asking an array for its member names gives an empty list rather than an exception.
    QVERIFY(object["list"].getMemberNames().empty());
    const Json::Value null;
    QVERIFY(!null.isMember("x"));
    QVERIFY(null["x"]["y"].isNull());
    // get() gives the default when the name is missing, even on a null value.
    QCOMPARE(null.get("x", Json::Value(3)).asInt(), 3);
}

void TestJson::MembersSortedByteWise()
{
    // Starts as null and becomes an object with the first assignment by name.
    Json::Value object;
    object["b"] = 1;
    object["B"] = 2;
    object["a"] = 3;
    object["ab"] = 4;
    const Json::Value::Members names = object.getMemberNames();
    // The order is that of the bytes, not of insertion or of a dictionary: "B" is 0x42 and comes
    // before "a" at 0x61, and "a" comes before the longer "ab".
    QCOMPARE(names, (Json::Value::Members{"B", "a", "ab", "b"}));
    // The lookup adds "list" as null, and append then turns that null into an array, so a list
    // needs no setting up.
    object["list"].append(Json::Value("x"));
    QVERIFY(object["list"].isArray());
    QCOMPARE(object["list"].size(), 1u);
    object.removeMember("a");
    QVERIFY(!object.isMember("a"));
}

void TestJson::ReaderIsPermissive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("compact");

    // The root may be any value, so a successful parse does not mean that the reply is an object.
    QTest::newRow("bare number at root") << "42" << true << "42";
    QTest::newRow("bare string at root") << "\"x\"" << true << "\"x\"";
    // Comments are accepted and dropped; the compact text is written from the values alone.
    QTest::newRow("line comment skipped") << "{\"a\": 1 // note\n}" << true << "{\"a\":1}";
    QTest::newRow("block comment skipped") << "/* c */ [1, /* d */ 2]" << true << "[1,2]";
    // Reading stops once the root is complete, so whatever follows is neither read nor reported.
    QTest::newRow("text after root ignored") << "[1] trailing" << true << "[1]";
    QTest::newRow("trailing comma fails") << "{\"a\": 1,}" << false << "";
    QTest::newRow("unterminated fails") << "{\"a\": " << false << "";
    QTest::newRow("empty fails") << "" << false << "";
    QTest::newRow("single quotes fail") << "{'a': 1}" << false << "";
}

void TestJson::ReaderIsPermissive()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, compact);

    Json::Reader reader;
    Json::Value value;
    QCOMPARE(reader.parse(text.toStdString(), value, false), ok);
    if (ok) {
        // The writer ends its text with a newline. It is checked and taken off so that the table
        // can hold the bare JSON.
        std::string written = Json::FastWriter().write(value);
        QVERIFY(!written.empty() && written.back() == '\n');
        written.pop_back();
        QCOMPARE(QString::fromStdString(written), compact);
    } else {
        // A failed parse must also leave a message, since callers have nothing else to report.
        QVERIFY(!reader.getFormattedErrorMessages().empty());
    }
}

void TestJson::ReaderSurvivesDeepNesting()
{
    // A reader that calls itself for every level would run out of stack on 100000 levels. It has
    // to stop at a limit and return false with a message instead of crashing.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Json::Reader reader;
    Json::Value value;
    QVERIFY(!reader.parse(deep, value, false));
    QVERIFY(!reader.getFormattedErrorMessages().empty());
    // Nesting within the limit still parses.
    const std::string fine = std::string(200, '[') + std::string(200, ']');
    // Together the two texts place the limit above 200 levels and below 100000.
    QVERIFY(reader.parse(fine, value, false));
}

void TestJson::SplitListsReadAsInPlace_data()
{
    // A reply text, and whether its "cameras" and "delcam" lists are cut out of it: when not,
    // the reply is parsed whole instead, so only plain texts need be cut.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("split");
    // The name holds a comma, both closing brackets and an escaped quote, none of which may end
    // the element. The other elements are no objects, and each has to come out whole, including
    // the nested array with a bracket inside a string.
    QTest::newRow("both lists, rows of every kind")
        << QByteArray(R"({"success": true, "data": {"total": 3, "cameras": [{"id": 1, "name": "a,]}\"b"},)"
                      R"( [1, [2, {"x": "]"}]], "text", -4.5e3, true, null], "delcam": [{"id": 9}]}})")
        << true;
    // A list that is empty and one that is absent both give no elements, and neither is a reason
    // to refuse. "other" is not asked for and stays in the rest.
    QTest::newRow("lists empty and absent") << QByteArray(R"({"data": {"cameras": [ ], "other": [1, 2]}})") << true;
    QTest::newRow("blanks everywhere") << QByteArray(
                                              " \r\n{ \"data\" :\t{ \"delcam\" : [ 1 ,\n 2 ] } , \"success\" : true } ")
                                       << true;
    // Just the "cameras" directly inside the top-level "data" is cut, giving the single element 3.
    // The one inside "nested" and the one beside "data" must be found unchanged in the rest.
    QTest::newRow("lists deeper down are left in place")
        << QByteArray(R"({"data": {"nested": {"cameras": [1, 2]}, "cameras": [3]}, "cameras": [4]})") << true;
    QTest::newRow("text after the root stays after it") << QByteArray(R"({"data": {"cameras": [1]}} trailing)") << true;
    // Two values under one name leave no single list to cut, and the same goes for "data" itself
    // in the next row.
    QTest::newRow("a list named twice") << QByteArray(R"({"data": {"cameras": [1], "cameras": [2]}})") << false;
    QTest::newRow("data named twice") << QByteArray(R"({"data": {"cameras": [1]}, "data": {}})") << false;
    // The raw string passes the escape on as six characters. The name equals "cameras" only after
    // decoding, so the splitter leaves such a text to the reader.
    QTest::newRow("an escaped name") << QByteArray(R"({"data": {"camer\u0061s": [1]}})") << false;
    // The reader skips comments, but the splitter does not try to: a comment could hold brackets
    // or commas that look like structure.
    QTest::newRow("a comment") << QByteArray(R"({"data": {"cameras": [1 /* one */]}})") << false;
    QTest::newRow("a trailing comma") << QByteArray(R"({"data": {"cameras": [1, 2, ]}})") << false;
    // In this row and the next three the shape differs from an object whose "data" object holds
    // the lists, so there is nothing to cut.
    QTest::newRow("a list that is no array") << QByteArray(R"({"data": {"cameras": {"id": 1}}})") << false;
    QTest::newRow("data that is no object") << QByteArray(R"({"data": [1]})") << false;
    QTest::newRow("no data") << QByteArray(R"({"success": true})") << false;
    QTest::newRow("a root that is no object") << QByteArray(R"([{"data": {"cameras": [1]}}])") << false;
    // The quote after the colon is never closed, so the brackets behind it belong to the string
    // and the element has no end.
    QTest::newRow("an element cut short") << QByteArray(R"({"data": {"cameras": [{"id": 1, "name": "x}]}})") << false;
    // Three brackets open and three close, so counting depth would accept this text; the kinds
    // have to be matched, and here a brace closes a square bracket.
    QTest::newRow("brackets that do not match") << QByteArray(R"({"data": {"cameras": [{"id": [1}]]}})") << false;
    // With the two objects and the list around them, the 950 brackets make 953 levels.
    QTest::newRow("nesting past the bound")
        << (QByteArray(R"({"data": {"cameras": [)") + QByteArray(950, '[') + QByteArray(950, ']') + "]}}") << false;
}

void TestJson::SplitListsReadAsInPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, split);
    SplitReplyText cut;
    // The order of the names matters: cut.elements uses the same positions, so index 0 is
    // "cameras" and index 1 is "delcam".
    QCOMPARE(SplitReplyLists(text.constData(), text.constData() + text.size(), {"cameras", "delcam"}, cut), split);
    // A refused text ends the test here; what cut holds then is not looked at.
    if (!split)
        return;
    // The rest and the elements, each parsed on its own, make the reply parsed whole.
    Json::Reader reader;
    Json::Value whole;
    QVERIFY(reader.parse(text.constData(), text.constData() + text.size(), whole, false));
    Json::Value rebuilt;
    QVERIFY(reader.parse(cut.rest, rebuilt, false));
    const char* members[] = {"cameras", "delcam"};
    // Puts the elements back where they were cut out, so that the result can be compared with the
    // reply parsed in one go.
    for (size_t list = 0; list < 2; ++list) {
        if (!whole["data"].isMember(members[list])) {
            // A list missing from the reply must give no elements, and rebuilt is left without the
            // member as well.
            QVERIFY(cut.elements[list].empty());
            continue;
        }
        // The rest keeps the name but none of the elements; elements left in place would be read
        // twice.
        QCOMPARE(rebuilt["data"][members[list]].size(), Json::ArrayIndex(0));
        Json::Value& into = rebuilt["data"][members[list]];
        // Set even when there are no elements, so that an empty list is written as [] whatever
        // stood in the rest.
        into = Json::Value(Json::arrayValue);
        for (const SplitReplyText::Span& element : cut.elements[list]) {
            Json::Value value;
            // Each element has to be complete JSON by itself. The reader ignores text after a
            // root, so a span that is too long can pass here, but one that is cut short inside a
            // bracket fails.
            QVERIFY(reader.parse(element.first, element.second, value, false));
            into.append(value);
        }
    }
    // Members are written in sorted order, so the texts agree when the contents do, and a
    // difference prints readably.
    QCOMPARE(QString::fromStdString(Json::FastWriter().write(rebuilt)),
             QString::fromStdString(Json::FastWriter().write(whole)));
}

void TestJson::WritersAndIteration()
{
    const Json::Value object = MakeValue("{\"b\": [1, 2], \"a\": \"x\"}");
    // The compact writer puts "a" before "b", although the text names "b" first, and ends with one
    // newline.
    QCOMPARE(Json::FastWriter().write(object), std::string("{\"a\":\"x\",\"b\":[1,2]}\n"));
    const std::string styled = Json::StyledWriter().write(object);
    // A newline before the last character shows that the styled text runs over several lines; its
    // exact layout is left open.
    QVERIFY(styled.find('\n') < styled.size() - 1);
    QCOMPARE(styled.back(), '\n');

    QStringList seen;
    // Iterating over an object follows the sorted order of its names. The size of the string "x"
    // is 0, because size() counts children and not characters.
    for (auto it = object.begin(); it != object.end(); ++it)
        seen << QString::fromStdString(it.name()) + "=" + QString::number(it->size());
    QCOMPARE(seen, (QStringList{"a=0", "b=2"}));
    int sum = 0;
    for (const Json::Value& element : object["b"])
        sum += element.asInt();
    QCOMPARE(sum, 3);

    // The copy is deep: multiplying the elements in editable by 10 turns its 2 into 20 and leaves
    // the 2 in object alone.
    Json::Value editable = object;
    for (Json::Value& element : editable["b"])
        element = element.asInt() * 10;
    QCOMPARE(editable["b"][1].asInt(), 20);
    QCOMPARE(object["b"][1].asInt(), 2);
}

void TestJson::GuardTurnsThrowIntoFailure()
{
    const Json::Value reply = MakeValue("{\"total\": \"many\", \"count\": \"12\"}");
    int count = 0;
    // On success the guard returns true and the assignment inside the lambda stands; the text "12"
    // converts to 12.
    QVERIFY(JsonTryConvert(0, "count", [&] { count = reply["count"].asInt(); }));
    QCOMPARE(count, 12);
    // Starts at a value the reply does not hold. asInt throws before the assignment happens, so -1
    // must still be there afterwards.
    int total = -1;
    {
        // Set up before the failing call, so that the line the guard logs is caught. It has to
        // name the category, the caller's label and the exception's text.
        UlvoTestLog capture(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
        QVERIFY(!JsonTryConvert(DebugLogger::WEBAPI, "camera total", [&] { total = reply["total"].asInt(); }));
        const QString log = capture.Text();
        QVERIFY2(log.contains("[WEBAPI][LOG_ERROR]") &&
                     log.contains("Failed to convert camera total: Content is out of int range"),
                 qPrintable(log));
    }
    QCOMPARE(total, -1);
    // The first statement does not fail: "list" is missing, the lookups give null, and null reads
    // as an empty string. It is asUInt on "many" that throws, so the guard covers every statement
    // of the lambda.
    QVERIFY(!JsonTryConvert(0, "list", [&] {
        reply["list"][0]["x"].asString();
        reply["total"].asUInt();
    }));
}

void TestJson::FromQVariant_data()
{
    QTest::addColumn<QVariant>("variant");
    QTest::addColumn<QString>("json");
    // The kind has its own column because the compact text hides it: a signed and an unsigned 5
    // are both written as 5.
    QTest::addColumn<int>("kind");

    QTest::newRow("bool") << QVariant(true) << "true" << int(Json::booleanValue);
    QTest::newRow("int") << QVariant(-3) << "-3" << int(Json::intValue);
    QTest::newRow("unsigned int keeps unsigned kind") << QVariant(5u) << "5" << int(Json::uintValue);
    // Kept signed although it is above the int range; the same digits parsed from text would be
    // unsigned.
    QTest::newRow("qlonglong") << QVariant(qlonglong(5000000000)) << "5000000000" << int(Json::intValue);
    QTest::newRow("qulonglong") << QVariant(qulonglong(7)) << "7" << int(Json::uintValue);
    QTest::newRow("double") << QVariant(2.5) << "2.5" << int(Json::realValue);
    QTest::newRow("string as utf8") << QVariant(QString::fromUtf8("caf\xc3\xa9")) << "\"caf\xc3\xa9\""
                                    << int(Json::stringValue);
    // A float has no number kind of its own here and takes the way through its text, so 1.5f
    // arrives as the string "1.5". Callers that need a number must pass a double.
    QTest::newRow("float becomes text") << QVariant(1.5f) << "\"1.5\"" << int(Json::stringValue);
    QTest::newRow("byte array becomes text") << QVariant(QByteArray("ab")) << "\"ab\"" << int(Json::stringValue);
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << "[\"a\",\"b\"]" << int(Json::arrayValue);
    // Maps and lists are converted all the way down, and the members come out sorted by name.
    QTest::newRow("nested map of lists") << QVariant(QVariantMap{{"b", QVariantList{1, "x"}}, {"a", QVariantMap{}}})
                                         << "{\"a\":{},\"b\":[1,\"x\"]}" << int(Json::objectValue);
    QTest::newRow("hash") << QVariant(QVariantHash{{"k", true}}) << "{\"k\":true}" << int(Json::objectValue);
    // Null is the result both for an empty QVariant and for a type that has no text form, such as
    // QSize; the log line is what marks these cases.
    QTest::newRow("invalid becomes null") << QVariant() << "null" << int(Json::nullValue);
    QTest::newRow("unconvertible becomes null") << QVariant::fromValue(QSize(1, 2)) << "null" << int(Json::nullValue);
}

void TestJson::FromQVariant()
{
    QFETCH(QVariant, variant);
    QFETCH(QString, json);
    QFETCH(int, kind);
    // Has to exist before the conversion, whose error line it is to catch.
    UlvoTestLog capture(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    // The leading colons are needed: inside this class the plain name means the test slot, which
    // takes no argument.
    const Json::Value value = ::FromQVariant(variant);
    const QString log = capture.Text();
    const bool logged = log.contains("[GENERAL][LOG_ERROR]") &&
                        log.contains("Invalid QVariant Type: " + QString::number(variant.userType()));
    // Checks both directions: rows that give null must log the type number, and the other rows
    // must not log that error.
    QCOMPARE(logged, kind == int(Json::nullValue));
    QCOMPARE(int(value.type()), kind);
    QCOMPARE(Json::FastWriter().write(value), Json::FastWriter().write(MakeValue(json)));
}

void TestJson::ToQVariantKinds()
{
    // The variant's type follows the stored kind and not the size: a signed 5 becomes LongLong,
    // not Int, and 3000000000 becomes ULongLong because the reader made it unsigned.
    QCOMPARE(ToQVariant(MakeValue("5")).userType(), int(QMetaType::LongLong));
    QCOMPARE(ToQVariant(MakeValue("5")).toLongLong(), 5);
    QCOMPARE(ToQVariant(MakeValue("3000000000")).userType(), int(QMetaType::ULongLong));
    QCOMPARE(ToQVariant(MakeValue("3000000000")).toULongLong(), 3000000000ull);
    // Null turns into an invalid QVariant, which FromQVariant turns back into null.
    QVERIFY(!ToQVariant(MakeValue("null")).isValid());
    QCOMPARE(ToQVariant(MakeValue("\"caf\xc3\xa9\"")).toString(), QString::fromUtf8("caf\xc3\xa9"));
    QCOMPARE(ToQVariant(MakeValue("1.5")).userType(), int(QMetaType::Double));
    QCOMPARE(ToQVariant(MakeValue("false")).userType(), int(QMetaType::Bool));
    const QVariant nested = ToQVariant(MakeValue("{\"a\": [1, {\"b\": \"c\"}]}"));
    QCOMPARE(nested.toMap()["a"].toList()[1].toMap()["b"].toString(), QString("c"));
}

void TestJson::VariantRoundTrip()
{
    // The array mixes the signed and unsigned kinds, a null and a negative number, since the
    // compact text alone would not show a change of integer kind on the way.
    const Json::Value original =
        MakeValue("{\"obj\": {\"s\": \"t\", \"b\": true, \"r\": 2.5}, \"arr\": [1, 3000000000, \"x\", null, -4]}");
    const Json::Value back = ::FromQVariant(ToQVariant(original));
    QCOMPARE(Json::FastWriter().write(back), Json::FastWriter().write(original));
    QVERIFY(back["arr"][0].isInt());
    QVERIFY(back["arr"][1].isUInt());
    QVERIFY(back["obj"]["r"].isDouble());
}

void TestJson::SetModelItemDataGrowsModel()
{
    QStandardItemModel model;
    // Row 3 and column 1 do not exist in an empty model, so it grows to four rows and two columns,
    // just enough for that cell.
    SetModelItemData(&model, 3, 1, MakeValue("\"v\""), QModelIndex(), Qt::DisplayRole);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(3, 1).data().toString(), QString("v"));
    // A cell that exists already must not make the model grow, and the value goes under the role
    // that was given.
    SetModelItemData(&model, 0, 0, MakeValue("7"), QModelIndex(), Qt::UserRole);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data(Qt::UserRole).toLongLong(), 7);
    // Rows under a parent grow the same way.
    const QModelIndex parent = model.index(0, 0);
    // The parent item has neither rows nor columns yet. Row 1 needs two rows below it, and the
    // count is taken under the parent, not at the top.
    SetModelItemData(&model, 1, 0, MakeValue("true"), parent, Qt::DisplayRole);
    QCOMPARE(model.rowCount(parent), 2);
    QCOMPARE(model.index(1, 0, parent).data().toBool(), true);
}

void TestJson::SharedPointerCrossesThreads()
{
    // No thread is started here. The test checks what a queued signal needs: the types can be
    // found by name, and the pointer survives being carried in a QVariant. The names must match
    // the spelling used in signal signatures.
    RegisterJsonMetaTypes();
    QVERIFY(QMetaType::type("JsonValuePtr") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("Json::Value") != QMetaType::UnknownType);
    const JsonValuePtr ptr(new Json::Value(MakeValue("{\"a\": 1}")));
    const QVariant carried = QVariant::fromValue(ptr);
    QCOMPARE((*carried.value<JsonValuePtr>())["a"].asInt(), 1);
}

void TestJson::MemberReaderVerdict_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("unreadable");
    // The smallest int is still in range, so it is read and not refused.
    QTest::newRow("every member of its kind")
        << QByteArray(R"({"on":true,"n":-2147483648,"t":"x","o":{"m":1}})") << QString();
    // Absence is no error for the plain getters: missing and null members give the default, and
    // the reply still counts as readable.
    QTest::newRow("missing members take their defaults") << QByteArray("{}") << QString();
    QTest::newRow("null members take their defaults") << QByteArray(R"({"on":null,"n":null,"t":null})") << QString();
    // The reader is stricter than the conversions of Json::Value: asBool would make the text
    // "false" true, and asInt would read 5 from "5". Here both are refused because the kind is
    // wrong.
    QTest::newRow("bool as text") << QByteArray(R"({"on":"false"})") << QString("on");
    QTest::newRow("int as text") << QByteArray(R"({"n":"5"})") << QString("n");
    QTest::newRow("int past the int range") << QByteArray(R"({"n":3000000000})") << QString("n");
    QTest::newRow("int below the int range") << QByteArray(R"({"n":-3000000000})") << QString("n");
    // asInt would truncate this to 1; the member reader refuses it instead of losing the fraction.
    QTest::newRow("int as a real") << QByteArray(R"({"n":1.5})") << QString("n");
    QTest::newRow("text as a number") << QByteArray(R"({"t":5})") << QString("t");
    // A member of an inner object is named by its path, so the message says where it is.
    QTest::newRow("member of an object") << QByteArray(R"({"o":{"m":"1"}})") << QString("o.m");
    // When the object itself has the wrong kind it is named alone, with no second entry for the
    // "m" inside it.
    QTest::newRow("object of another kind") << QByteArray(R"({"o":[1]})") << QString("o");
    // With no object to read from, a single entry stands for the whole reply instead of one for
    // every member asked for.
    QTest::newRow("reply no object") << QByteArray("[1]") << QString("(reply)");
    // The names follow the order of the calls in MemberReaderVerdict, so moving those calls
    // changes the expected text.
    QTest::newRow("several, in reading order") << QByteArray(R"({"on":1,"n":"x","t":[]})") << QString("on, n, t");
}

void TestJson::MemberReaderVerdict()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, unreadable);
    const Json::Value data = MakeValue(QString::fromUtf8(reply));
    UlvoMemberReader read(data);
    const bool on = read.Bool("on", true);
    // The default 7 is used in none of the replies, so a number converted from "5" or 1.5 by
    // mistake would show.
    const int n = read.Int("n", 7);
    read.Text("t");
    // The inner reader is a temporary, yet what it refuses must appear in the verdict of read,
    // which is checked next.
    read.Object("o").Int("m", 0);
    QCOMPARE(read.IsReadable(), unreadable.isEmpty());
    QCOMPARE(read.UnreadableText(), unreadable);
    // What could not be read gives the default, never a value guessed from it.
    if (unreadable.contains(QLatin1String("on")))
        QCOMPARE(on, true);
    // The name "on" contains an "n" as well, so this check also runs when just "on" was refused.
    // That reply has no "n", and the default 7 is right there too.
    if (unreadable.contains(QLatin1String("n")))
        QCOMPARE(n, 7);
}

void TestJson::MemberReaderRequiredMembers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("unreadable");
    QTest::newRow("all there") << QByteArray(R"({"a":1,"b":false})") << QString();
    // Required members are named with a note when they are absent, and a null counts as absent.
    // Their kind is not part of the check: "a" is a number and "b" a bool.
    QTest::newRow("one missing") << QByteArray(R"({"a":1})") << QString("b (missing)");
    QTest::newRow("one null") << QByteArray(R"({"a":1,"b":null})") << QString("b (missing)");
    QTest::newRow("in an object") << QByteArray(R"({"a":1,"b":true,"o":{}})") << QString("o.c (missing)");
}

void TestJson::MemberReaderRequiredMembers()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, unreadable);
    const Json::Value data = MakeValue(QString::fromUtf8(reply));
    UlvoMemberReader read(data);
    read.Require({"a", "b"});
    // One row has an "o"; the expected text of the other rows speaks of "a" and "b" alone, so the
    // inner check is left out for them.
    if (data.isMember("o"))
        read.Object("o").Require({"c"});
    QCOMPARE(read.UnreadableText(), unreadable);
}

// The main function made here sets up a QCoreApplication without a GUI, so the tests must not need
// windows or fonts. The moc include follows because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same file.
QTEST_GUILESS_MAIN(TestJson)
#include "TestJson.moc"

void TestJson::AppendJsonRowAddsAtEnd()
{
    QStandardItemModel model(2, 3);
    // The whole record goes into the first cell of the new row as one map, under the role given;
    // its members are not spread over the columns.
    AppendJsonRow(&model, MakeValue("{\"id\": 4, \"user\": \"anna\"}"), QModelIndex(), Qt::UserRole + 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    const QVariantMap record = model.index(2, 0).data(Qt::UserRole + 1).toMap();
    QCOMPARE(record.value("id").toLongLong(), 4);
    QCOMPARE(record.value("user").toString(), QString("anna"));
    // The other cells of the row stay without data, and the model keeps its three columns.
    QVERIFY(!model.index(2, 1).data(Qt::UserRole + 1).isValid());
    // Without a model the call must simply return; getting past this line is the check.
    AppendJsonRow(nullptr, MakeValue("1"), QModelIndex(), Qt::DisplayRole);
}

void TestJson::AppendJsonRowsInOneInsertion_data()
{
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("columnsBefore");
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("columnsAfter");
    // A model without columns has no cell to hold a record, so one column is added along with the
    // rows.
    QTest::newRow("empty model") << 0 << 0 << "[{\"id\": 1}, {\"id\": 2}, {\"id\": 3}]" << 3 << 1;
    QTest::newRow("after rows") << 2 << 3 << "[{\"id\": 1}, {\"id\": 2}]" << 2 << 3;
    QTest::newRow("empty array") << 2 << 3 << "[]" << 0 << 3;
    // An object is not taken for a list of one row: nothing is added, just as for an empty array.
    QTest::newRow("an object") << 2 << 3 << "{\"id\": 1}" << 0 << 3;
}

void TestJson::AppendJsonRowsInOneInsertion()
{
    QFETCH(int, rowsBefore);
    QFETCH(int, columnsBefore);
    QFETCH(QString, json);
    QFETCH(int, added);
    QFETCH(int, columnsAfter);
    QStandardItemModel model(rowsBefore, columnsBefore);
    // Must be connected before the call, as it counts the signals that the append sends.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    AppendJsonRows(&model, MakeValue(json), QModelIndex(), Qt::UserRole + 1);
    QCOMPARE(model.rowCount(), rowsBefore + added);
    QCOMPARE(model.columnCount(), columnsAfter);
    // All rows go in with one insertion, so views update once however long the list is. With
    // nothing to add there must be no signal at all.
    QCOMPARE(inserted.size(), added > 0 ? 1 : 0);
    if (added > 0) {
        // The arguments of rowsInserted are the parent, the first row and the last row, both
        // inclusive. Two rows after two existing ones give 2 and 3.
        QCOMPARE(inserted.first().at(1).toInt(), rowsBefore);
        QCOMPARE(inserted.first().at(2).toInt(), rowsBefore + added - 1);
    }
    // The ids in the table count from 1 in list order, so this also proves that the order is kept.
    for (int i = 0; i < added; ++i)
        QCOMPARE(model.index(rowsBefore + i, 0).data(Qt::UserRole + 1).toMap().value("id").toLongLong(), i + 1);
    // Under a parent row the rows become its children.
    if (rowsBefore > 0 && added > 0) {
        // The parent has no children before the call, so its row count afterwards is exactly the
        // number added.
        const QModelIndex parent = model.index(0, 0);
        AppendJsonRows(&model, MakeValue(json), parent, Qt::UserRole + 1);
        QCOMPARE(model.rowCount(parent), added);
        QCOMPARE(model.index(0, 0, parent).data(Qt::UserRole + 1).toMap().value("id").toLongLong(), 1);
    }
    // A missing model is accepted here as well, with a filled list and with an empty one.
    AppendJsonRows(nullptr, MakeValue(json), QModelIndex(), Qt::DisplayRole);
}
