#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonWriter.h"
#include "main/misc/Debug/DebugLogger.h"
#include <algorithm>
#include <limits>
#include <sstream>

int Parse(const std::string& text, Json::Value& out, bool collectComments)
{
    Json::Reader reader;
    if (!reader.parse(text, out, collectComments)) {
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to parse json: %s",
                 reader.getFormattedErrorMessages().c_str());
        return -1;
    }
    return 0;
}

std::string JsonToString(const Json::Value& value, bool compact)
{
    if (!compact)
        return Json::StyledWriter().write(value);
    std::string text = Json::FastWriter().write(value);
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

namespace {
const Json::Value* FindMember(const Json::Value& object, const char* name)
{
    if (!name || !object.isObject() || !object.isMember(name))
        return nullptr;
    return &object[name];
}
} // namespace

std::string GetJsonString(const Json::Value& object, const char* name, const char* defaultText)
{
    const Json::Value* member = FindMember(object, name);
    if (member && member->isString())
        return member->asString();
    return defaultText ? std::string(defaultText) : std::string();
}

int GetJsonInt(const Json::Value& object, const char* name, int defaultValue)
{
    const Json::Value* member = FindMember(object, name);
    return member && member->isInt() ? member->asInt() : defaultValue;
}

int GetJsonIntInRange(const Json::Value& object, const char* name, int defaultValue)
{
    const Json::Value* member = FindMember(object, name);
    return member ? IntInRange(*member, defaultValue) : defaultValue;
}

int IntInRange(const Json::Value& value, int defaultValue)
{
    // The signed kind holds 64-bit numbers.
    return value.isInt() ? NumberInIntRange(value, defaultValue) : defaultValue;
}

Json::Int64 NumberInInt64Range(const Json::Value& value, Json::Int64 defaultValue)
{
    switch (value.type()) {
    case Json::intValue:
        return value.asInt64();
    case Json::uintValue: {
        const Json::UInt64 wide = value.asUInt64();
        return wide <= Json::UInt64(std::numeric_limits<Json::Int64>::max()) ? Json::Int64(wide) : defaultValue;
    }
    case Json::realValue: {
        // -2^63 is a double; 2^63 is the first one past the range. NaN fails both tests.
        const double real = value.asDouble();
        return real >= -9223372036854775808.0 && real < 9223372036854775808.0 ? Json::Int64(real) : defaultValue;
    }
    case Json::booleanValue:
        return value.asBool() ? 1 : 0;
    default:
        return defaultValue;
    }
}

int NumberInIntRange(const Json::Value& value, int defaultValue)
{
    if (value.type() == Json::realValue) {
        const double real = value.asDouble();
        return real > -2147483649.0 && real < 2147483648.0 ? int(real) : defaultValue;
    }
    // Anything the 64-bit reading refuses lands just past the int range.
    const Json::Int64 beyond = Json::Int64(std::numeric_limits<int>::max()) + 1;
    const Json::Int64 wide = NumberInInt64Range(value, beyond);
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max() ? int(wide)
                                                                                              : defaultValue;
}

double GetJsonDouble(const Json::Value& object, const char* name, double defaultValue)
{
    const Json::Value* member = FindMember(object, name);
    return member && member->isDouble() ? member->asDouble() : defaultValue;
}

bool GetJsonBool(const Json::Value& object, const char* name, bool defaultValue)
{
    const Json::Value* member = FindMember(object, name);
    return member && (member->isBool() || member->isInt()) ? member->asBool() : defaultValue;
}

Json::Value MergeJson(Json::Value base, const Json::Value& extra, bool overwrite)
{
    // Only objects can take members; anything else is returned unchanged rather than
    // made to fail half-way.
    if (!base.isObject() || !extra.isObject())
        return base;
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        const std::string name = it.name();
        if (overwrite || !base.isMember(name))
            base[name] = *it;
    }
    return base;
}

std::vector<std::string> StringSplit(std::string text, std::string separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

std::vector<int> SplitToIntVector(std::string text, std::string separator)
{
    std::vector<int> numbers;
    for (const std::string& piece : StringSplit(std::move(text), std::move(separator))) {
        if (!piece.empty())
            numbers.push_back(std::stoi(piece, nullptr, 10));
    }
    return numbers;
}

std::string UInt64ToStdString(long long value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

bool IsJsonEqualByKeys(const Json::Value& a, const Json::Value& b, const std::set<std::string>& keys)
{
    if (!a.isObject() || !b.isObject())
        return false;
    for (const std::string& key : keys) {
        if (a[key] != b[key])
            return false;
    }
    return true;
}

bool IsJsonArrayEqualByKeys(const Json::Value& a, const Json::Value& b, const std::set<std::string>& keys)
{
    if (!a.isArray() || !b.isArray() || a.size() != b.size())
        return false;
    for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
        if (!IsJsonEqualByKeys(a[i], b[i], keys))
            return false;
    }
    return true;
}
