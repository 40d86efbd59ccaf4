#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// Members of notification settings replies, each with its default when missing or of
// another type (a number beyond int included). Strings are trimmed unless asked otherwise.
bool NotifyReadBool(const Json::Value& data, const char* name, bool fallback);
QString NotifyReadText(const Json::Value& data, const char* name, bool trim = true);
int NotifyReadInt(const Json::Value& data, const char* name, int fallback);
// Element `index` of an array of strings, trimmed; empty when missing or not a string.
QString NotifyArrayText(const Json::Value& list, int index);
