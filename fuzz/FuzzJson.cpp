// Feeds arbitrary bytes to the JSON layer and the rule validator. The input's first
// line is also tried as rule text for the rest, so rules and data are both fuzzed.
// Conversions may only ever throw std::runtime_error; the validator and everything
// else must not throw at all.
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoJson.h"
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {
template <typename F>
void Convert(F&& conversion)
{
    try {
        conversion();
    } catch (const std::runtime_error&) {
    }
}

void Exercise(const Json::Value& value, int depth)
{
    Convert([&] { (void)value.asInt(); });
    Convert([&] { (void)value.asUInt(); });
    Convert([&] { (void)value.asInt64(); });
    Convert([&] { (void)value.asUInt64(); });
    Convert([&] { (void)value.asDouble(); });
    Convert([&] { (void)value.asFloat(); });
    Convert([&] { (void)value.asString(); });
    (void)value.asBool();
    // GetJsonInt throws for a member below the int range, by contract.
    Convert([&] { (void)GetJsonInt(value, "a", 0); });
    (void)GetJsonString(value, "a", "");
    Convert([&] { (void)GetJsonDouble(value, "a", 0.0); });
    (void)GetJsonBool(value, "a", false);
    (void)value["a"]["b"][0];
    if (depth > 64)
        return;
    for (auto it = value.begin(); it != value.end(); ++it)
        Exercise(*it, depth + 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value value;
    if (Parse(text, value, true) == 0) {
        Exercise(value, 0);
        (void)JsonToString(value, true);
        (void)JsonToString(value, false);
        (void)FromQVariant(ToQVariant(value));
        (void)ValidateJsonByRule(value, value);
        (void)Validate("{type: object, required: {data: {type: array, element: {type: object, "
                       "required: {id: string|int}, optional: {name: string, *: number}}}, total: int}}",
                       value);
    }
    const std::string::size_type lineEnd = text.find('\n');
    if (lineEnd != std::string::npos) {
        Json::Value rest;
        if (Parse(text.substr(lineEnd + 1), rest, false) == 0)
            (void)Validate(text.substr(0, lineEnd), rest);
    }
    (void)Validate(text, value);
    return 0;
}
