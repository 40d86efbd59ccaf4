#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonReader.h"
#include <exception>
#include <limits>
#include <memory>
#include <vector>

namespace Json {
inline namespace ulvo {

namespace {
using A = ValueAccess;

// The library gives every integer up to 2^63-1 the signed kind; replies were always
// read with the signed kind only up to the int range, and rules and getters depend on
// that ("int" rejects a 13-digit time stamp), so larger ones move to the unsigned kind.
void NormaliseIntegerKinds(JsonLib::Value& root)
{
    std::vector<JsonLib::Value*> pending{&root};
    while (!pending.empty()) {
        JsonLib::Value* v = pending.back();
        pending.pop_back();
        switch (v->type()) {
        case JsonLib::kInt: {
            const JsonLib::Value::Int64 n = v->asInt64();
            if (n > std::numeric_limits<int>::max())
                *v = JsonLib::Value(static_cast<JsonLib::Value::UInt64>(n));
            break;
        }
        case JsonLib::kArray:
        case JsonLib::kObject:
            for (auto it = v->begin(); it != v->end(); ++it)
                pending.push_back(&*it);
            break;
        default:
            break;
        }
    }
}

std::unique_ptr<JsonLib::CharReader> MakeReader(bool collectComments)
{
    JsonLib::CharReaderBuilder builder;
    JsonLib::Value& s = builder.settings_;
    s["collectComments"] = collectComments;
    s["allowComments"] = true;
    s["allowTrailingCommas"] = false;
    s["strictRoot"] = false;
    s["allowDroppedNullPlaceholders"] = false;
    s["allowNumericKeys"] = false;
    s["allowSingleQuotes"] = false;
    s["failIfExtra"] = false;
    s["rejectDupKeys"] = false;
    s["allowSpecialFloats"] = false;
    s["skipBom"] = false;
    return std::unique_ptr<JsonLib::CharReader>(builder.newCharReader());
}
} // namespace

bool Reader::parse(const std::string& document, Value& root, bool collectComments)
{
    return parse(document.data(), document.data() + document.size(), root, collectComments);
}

bool Reader::parse(const char* begin, const char* end, Value& root, bool collectComments)
{
    m_errors.clear();
    JsonLib::Value parsed;
    bool ok = false;
    try {
        // The library throws, rather than fails, on nesting beyond its stack limit.
        ok = MakeReader(collectComments)->parse(begin, end, &parsed, &m_errors);
    } catch (const std::exception& e) {
        m_errors = std::string("* ") + e.what() + "\n";
        ok = false;
    }
    if (!ok) {
        if (m_errors.empty())
            m_errors = "* Syntax error\n";
        return false;
    }
    NormaliseIntegerKinds(parsed);
    A::Lib(root) = std::move(parsed);
    return true;
}

std::string Reader::getFormattedErrorMessages() const
{
    return m_errors;
}

} // namespace ulvo
} // namespace Json
