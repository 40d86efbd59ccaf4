#pragma once
#include "lib/Json/JsonValue.h"

namespace Json {
inline namespace ulvo {

// Gives each member of `into` the value of the member of the same name in `from`; members
// `from` lacks keep their values, and members only `from` has are not added. Nothing
// happens unless both are objects. Both member lists are kept sorted, so one walk over the
// two finds every pair without a look-up or an insert per member: a record made from a copy
// of an object of null members costs no search of its own map.
void FillMembersFrom(Value& into, const Value& from);

} // namespace ulvo
} // namespace Json
