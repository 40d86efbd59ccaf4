// The lenient conversions of Json::Value. Server replies write the same member as a
// number in one version and as a numeric text in another, so every numeric conversion
// also reads texts, the way a default std::istringstream extraction does; a value that
// cannot be converted throws std::runtime_error with a fixed message that callers and
// logs rely on.
#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonTextBytes.h"
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Json {
inline namespace ulvo {

namespace {
using A = ValueAccess;

[[noreturn]] void Fail(const char* message)
{
    throw std::runtime_error(message);
}

// One formatted extraction from a fresh default stream; what follows the number is
// ignored, and only a failed extraction (nothing numeric, or out of the type's range)
// is an error.
template <typename T>
T ParseText(const std::string& text, const char* message)
{
    std::istringstream stream(text);
    T result{};
    stream >> result;
    if (stream.fail() || stream.bad())
        Fail(message);
    return result;
}

template <typename T>
std::string StreamText(T value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// The largest doubles below 2^63 and 2^64: 2^63 and 2^64 themselves have no 64-bit
// value, and truncating them would wrap, so the 64-bit conversions of reals stop here.
constexpr double kBelowTwoPow63 = 9223372036854774784.0;
constexpr double kBelowTwoPow64 = 18446744073709549568.0;

// What one integer conversion accepts and the fixed message of each way it fails.
struct IntegerRange
{
    double realLowest;         // reals are accepted from realLowest to realHighest,
    double realHighest;        // both included, and truncated toward zero
    const char* negative;      // a signed kind below the target's range
    const char* signedAbove;   // a signed kind above it
    const char* unsignedAbove; // an unsigned kind above it
    const char* realOutside;
    const char* content; // a text that does not read as the target type
    const char* type;    // arrays and objects
};

// The shared body of asInt, asUInt, asInt64 and asUInt64: T is the target, Text the
// type a text is read as.
template <typename T, typename Text = T>
T ConvertInteger(const JsonLib::Value& v, ValueType kind, const IntegerRange& range)
{
    switch (kind) {
    case nullValue:
        return 0;
    case intValue: {
        const Int64 n = v.asInt64();
        if (n < static_cast<Int64>(std::numeric_limits<T>::lowest()))
            Fail(range.negative);
        if (n > 0 && static_cast<UInt64>(n) > static_cast<UInt64>(std::numeric_limits<T>::max()))
            Fail(range.signedAbove);
        return static_cast<T>(n);
    }
    case uintValue: {
        const UInt64 n = v.asUInt64();
        if (n > static_cast<UInt64>(std::numeric_limits<T>::max()))
            Fail(range.unsignedAbove);
        return static_cast<T>(n);
    }
    case realValue: {
        const double d = v.asDouble();
        if (!(d >= range.realLowest && d <= range.realHighest))
            Fail(range.realOutside);
        return static_cast<T>(d);
    }
    case stringValue:
        return ParseText<Text>(v.asString(), range.content);
    case booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        Fail(range.type);
    }
}

// The shared body of asDouble and asFloat. Integers convert straight to T: going through
// double first would round a large one twice on its way to float.
template <typename T>
T ConvertReal(const JsonLib::Value& v, ValueType kind, const char* contentMessage, const char* typeMessage)
{
    switch (kind) {
    case nullValue:
        return 0;
    case intValue:
        return static_cast<T>(v.asInt64());
    case uintValue:
        return static_cast<T>(v.asUInt64());
    case realValue:
        return static_cast<T>(v.asDouble());
    case stringValue:
        return ParseText<T>(v.asString(), contentMessage);
    case booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        Fail(typeMessage);
    }
}

} // namespace

Int Value::asInt() const
{
    static constexpr IntegerRange kRange{-2147483648.0,
                                         2147483647.0,
                                         "unsigned integer out of signed int range",
                                         "unsigned integer out of signed int range",
                                         "unsigned integer out of signed int range",
                                         "Real out of signed integer range",
                                         "Content is out of int range",
                                         "Type is not convertible to int"};
    return ConvertInteger<Int>(A::Lib(*this), type(), kRange);
}

UInt Value::asUInt() const
{
    static constexpr IntegerRange kRange{0.0,
                                         4294967295.0,
                                         "Negative integer can not be converted to unsigned integer",
                                         "signed integer out of UInt range",
                                         "unsigned integer out of UInt range",
                                         "Real out of unsigned integer range",
                                         "Content is out of UInt range",
                                         "Type is not convertible to uint"};
    return ConvertInteger<UInt>(A::Lib(*this), type(), kRange);
}

Int64 Value::asInt64() const
{
    // Every signed kind fits, so the first two messages are never used.
    static constexpr IntegerRange kRange{-9223372036854775808.0,
                                         kBelowTwoPow63,
                                         "",
                                         "",
                                         "unsigned integer out of Int64 range",
                                         "Real out of Int64 range",
                                         "Content is out of Int64 range",
                                         "Type is not convertible to Int64"};
    return ConvertInteger<Int64, long long>(A::Lib(*this), type(), kRange);
}

UInt64 Value::asUInt64() const
{
    // Every unsigned kind fits, and no signed one is above the range.
    static constexpr IntegerRange kRange{0.0,
                                         kBelowTwoPow64,
                                         "Negative integer can not be converted to UInt64",
                                         "",
                                         "",
                                         "Real out of UInt64 range",
                                         "Content is out of UInt64 range",
                                         "Type is not convertible to UInt64"};
    return ConvertInteger<UInt64, unsigned long long>(A::Lib(*this), type(), kRange);
}

LargestInt Value::asLargestInt() const
{
    return asInt64();
}
LargestUInt Value::asLargestUInt() const
{
    return asUInt64();
}

double Value::asDouble() const
{
    return ConvertReal<double>(A::Lib(*this), type(), "Content is out of double range",
                               "Type is not convertible to double");
}

float Value::asFloat() const
{
    return ConvertReal<float>(A::Lib(*this), type(), "Content is out of float range",
                              "Type is not convertible to float");
}

std::string Value::asString() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return std::string();
    case stringValue:
        return v.asString();
    case booleanValue:
        return v.asBool() ? "true" : "false";
    case intValue:
        return StreamText(static_cast<long long>(v.asInt64()));
    case uintValue:
        return StreamText(static_cast<unsigned long long>(v.asUInt64()));
    case realValue:
        return StreamText(v.asDouble());
    default:
        Fail("Type is not convertible to string");
    }
}

bool Value::asBool() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return false;
    case intValue:
        return v.asInt64() != 0;
    case uintValue:
        return v.asUInt64() != 0;
    case realValue:
        return v.asDouble() != 0.0;
    case booleanValue:
        return v.asBool();
    case stringValue: {
        // A text is true when it is not empty: the text "false" is true.
        const char* begin = nullptr;
        const char* end = nullptr;
        return v.getString(&begin, &end) && end != begin;
    }
    case arrayValue:
    case objectValue:
        return v.size() > 0;
    }
    return false;
}

} // namespace ulvo
} // namespace Json

bool JsonTextBytes(const Json::ulvo::Value& value, const char** begin, const char** end)
{
    if (value.type() != Json::ulvo::stringValue)
        return false;
    return Json::ValueAccess::Lib(value).getString(begin, end);
}

std::size_t JsonTextSize(const Json::ulvo::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    return JsonTextBytes(value, &begin, &end) && begin ? std::size_t(end - begin) : 0;
}
