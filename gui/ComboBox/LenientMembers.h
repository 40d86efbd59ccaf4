#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// Members of outside records read leniently: a missing member or one that cannot be
// converted (a number out of the int range, an object where a text belongs) reads as the
// default; a failed conversion logs one line in the UI category.
int IntMember(const Json::Value& object, const char* name, int defaultValue);
bool BoolMember(const Json::Value& object, const char* name);
QString StringMember(const Json::Value& object, const char* name);
