#pragma once
#include <exception>
#include <utility>

// The one boundary between outside data (replies, pushes, RPC messages, stored
// settings) and code that converts it: the lenient conversions throw on a mistyped
// member, and an exception must never leave a slot or a reply handler. Run the
// conversion inside JsonTryConvert; on failure it logs one line in the given log
// category, "Failed to convert <what>: <reason>", and returns false.
//
//   bool ok = JsonTryConvert(DebugLogger::WEBAPI, "camera list", [&] {
//       total = data["total"].asInt();
//   });

// Writes the failure line; category is a DebugLogger::LOG_CATEGORY.
void LogJsonConversionFailure(int category, const char* what, const char* reason);

template <typename Conversion>
bool JsonTryConvert(int category, const char* what, Conversion&& conversion) noexcept
{
    try {
        std::forward<Conversion>(conversion)();
        return true;
    } catch (const std::exception& e) {
        LogJsonConversionFailure(category, what, e.what());
    } catch (...) {
        LogJsonConversionFailure(category, what, "unknown error");
    }
    return false;
}
