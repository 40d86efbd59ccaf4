/*
 * Copies values between two objects by walking their sorted members side by side. CompareNames
 * decides which side advances, so its order must agree with the library's map order, or pairs
 * would be passed over.
 */
#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonMemberFill.h"
#include "lib/Json/JsonValue.h"
#include <algorithm>
#include <cstring>

namespace Json {
inline namespace ulvo {

namespace {
// The order of an object's member names: byte-wise, a name before the longer names it
// begins, as the object's own map orders them.
int CompareNames(const char* a, const char* aEnd, const char* b, const char* bEnd)
{
    const auto aSize = static_cast<size_t>(aEnd - a);
    const auto bSize = static_cast<size_t>(bEnd - b);
    const int common = std::memcmp(a, b, std::min(aSize, bSize));
    if (common != 0)
        return common;
    // With equal common bytes the shorter name comes first: id precedes idx, as 2 is less than 3.
    return aSize < bSize ? -1 : (aSize > bSize ? 1 : 0);
}
} // namespace

void FillMembersFrom(Value& into, const Value& from)
{
    if (into.type() != objectValue || from.type() != objectValue)
        return;
    JsonLib::Value& target = ValueAccess::Lib(into);
    const JsonLib::Value& source = ValueAccess::Lib(from);
    auto to = target.begin();
    const auto toEnd = target.end();
    auto at = source.begin();
    const auto atEnd = source.end();
    // With a, c in the target and b, c, d in the source: a advances the target, b the source, then
    // c is copied and the target ends the walk.
    while (to != toEnd && at != atEnd) {
        const char* toNameEnd = nullptr;
        const char* toName = to.memberName(&toNameEnd);
        const char* atNameEnd = nullptr;
        const char* atName = at.memberName(&atNameEnd);
        const int order = CompareNames(toName, toNameEnd, atName, atNameEnd);
        if (order < 0) {
            ++to;
        } else if (order > 0) {
            ++at;
        } else {
            *to = *at;
            ++to;
            ++at;
        }
    }
}

} // namespace ulvo
} // namespace Json
