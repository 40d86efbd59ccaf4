// The lenient conversions of Json::Value. Server replies write the same member as a
// number in one version and as a numeric text in another, so every numeric conversion
// also reads texts, the way a default std::istringstream extraction does; a value that
// cannot be converted throws std::runtime_error with a fixed message that callers and
// logs rely on.
#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonValue.h"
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

// 2^63 and 2^64 as doubles: the bounds of the 64-bit conversions of reals.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

template <typename T>
std::string StreamText(T value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}
} // namespace

Int Value::asInt() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0;
    case intValue: {
        const Int64 n = v.asInt64();
        if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
            Fail("unsigned integer out of signed int range");
        return static_cast<Int>(n);
    }
    case uintValue: {
        const UInt64 n = v.asUInt64();
        if (n > static_cast<UInt64>(std::numeric_limits<Int>::max()))
            Fail("unsigned integer out of signed int range");
        return static_cast<Int>(n);
    }
    case realValue: {
        const double d = v.asDouble();
        if (!(d >= -2147483648.0 && d <= 2147483647.0))
            Fail("Real out of signed integer range");
        return static_cast<Int>(d);
    }
    case stringValue:
        return ParseText<Int>(v.asString(), "Content is out of int range");
    case booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        Fail("Type is not convertible to int");
    }
}

UInt Value::asUInt() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0;
    case intValue: {
        const Int64 n = v.asInt64();
        if (n < 0)
            Fail("Negative integer can not be converted to unsigned integer");
        if (n > static_cast<Int64>(std::numeric_limits<UInt>::max()))
            Fail("signed integer out of UInt range");
        return static_cast<UInt>(n);
    }
    case uintValue: {
        const UInt64 n = v.asUInt64();
        if (n > std::numeric_limits<UInt>::max())
            Fail("unsigned integer out of UInt range");
        return static_cast<UInt>(n);
    }
    case realValue: {
        const double d = v.asDouble();
        if (!(d >= 0.0 && d <= 4294967295.0))
            Fail("Real out of unsigned integer range");
        return static_cast<UInt>(d);
    }
    case stringValue:
        return ParseText<UInt>(v.asString(), "Content is out of UInt range");
    case booleanValue:
        return v.asBool() ? 1u : 0u;
    default:
        Fail("Type is not convertible to uint");
    }
}

Int64 Value::asInt64() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0;
    case intValue:
        return v.asInt64();
    case uintValue: {
        const UInt64 n = v.asUInt64();
        if (n > static_cast<UInt64>(std::numeric_limits<Int64>::max()))
            Fail("unsigned integer out of Int64 range");
        return static_cast<Int64>(n);
    }
    case realValue: {
        // 2^63 itself has no 64-bit signed value; truncating it would wrap to the
        // most negative number, so it counts as out of range.
        const double d = v.asDouble();
        if (!(d >= -kTwoPow63 && d < kTwoPow63))
            Fail("Real out of Int64 range");
        return static_cast<Int64>(d);
    }
    case stringValue:
        return ParseText<long long>(v.asString(), "Content is out of Int64 range");
    case booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        Fail("Type is not convertible to Int64");
    }
}

UInt64 Value::asUInt64() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0;
    case intValue: {
        const Int64 n = v.asInt64();
        if (n < 0)
            Fail("Negative integer can not be converted to UInt64");
        return static_cast<UInt64>(n);
    }
    case uintValue:
        return v.asUInt64();
    case realValue: {
        // Likewise 2^64 has no 64-bit unsigned value.
        const double d = v.asDouble();
        if (!(d >= 0.0 && d < kTwoPow64))
            Fail("Real out of UInt64 range");
        return static_cast<UInt64>(d);
    }
    case stringValue:
        return ParseText<unsigned long long>(v.asString(), "Content is out of UInt64 range");
    case booleanValue:
        return v.asBool() ? 1u : 0u;
    default:
        Fail("Type is not convertible to UInt64");
    }
}

LargestInt Value::asLargestInt() const { return asInt64(); }
LargestUInt Value::asLargestUInt() const { return asUInt64(); }

double Value::asDouble() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0.0;
    case intValue:
        return static_cast<double>(v.asInt64());
    case uintValue:
        return static_cast<double>(v.asUInt64());
    case realValue:
        return v.asDouble();
    case stringValue:
        return ParseText<double>(v.asString(), "Content is out of double range");
    case booleanValue:
        return v.asBool() ? 1.0 : 0.0;
    default:
        Fail("Type is not convertible to double");
    }
}

float Value::asFloat() const
{
    const JsonLib::Value& v = A::Lib(*this);
    switch (type()) {
    case nullValue:
        return 0.0f;
    case intValue:
        return static_cast<float>(v.asInt64());
    case uintValue:
        return static_cast<float>(v.asUInt64());
    case realValue:
        return static_cast<float>(v.asDouble());
    case stringValue:
        return ParseText<float>(v.asString(), "Content is out of float range");
    case booleanValue:
        return v.asBool() ? 1.0f : 0.0f;
    default:
        Fail("Type is not convertible to float");
    }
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
