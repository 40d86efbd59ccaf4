#pragma once
#include "lib/Json/JsonValue.h"

#include <cstddef>

// The bytes of a string value where they lie, without a copy: a text of megabytes is looked
// at by its size or its start (a cut, a log line) for what that costs, not for its length.
// False, with nothing set, for a value of any other kind. Any thread, as the value allows.
// (Defined beside the conversions, where the library's value is in reach.)
bool JsonTextBytes(const Json::ulvo::Value& value, const char** begin, const char** end);
// The size in bytes of a string value; 0 for a value of any other kind.
std::size_t JsonTextSize(const Json::ulvo::Value& value);
