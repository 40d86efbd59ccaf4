#pragma once
#include "lib/Json/JsonValue.h"
#include <set>
#include <string>
#include <vector>

// JSON helpers shared with the server application. Like the rest of this folder they
// report failure by return value; only SplitToIntVector (standard text-to-int
// exceptions) and GetJsonInt (a signed member below the int range) can throw.

// Permissive parse (comments allowed, any root value). 0 parsed, -1 not (logged).
int Parse(const std::string& text, Json::Value& out, bool collectComments);

// compact: one line, no line feeds; otherwise the indented form with its trailing line feed.
std::string JsonToString(const Json::Value& value, bool compact);

// Member getters: the default unless object is an object (or null) holding the member
// with the accepted kind. String: string kind only. Int: signed integer kind. Double:
// real kind only. Bool: boolean or signed integer kind.
std::string GetJsonString(const Json::Value& object, const char* name, const char* defaultText);
int GetJsonInt(const Json::Value& object, const char* name, int defaultValue);
// GetJsonInt for readers that fall back instead of failing the reply: a signed member
// outside the int range gives the default as well. IntInRange does the same for a value.
int GetJsonIntInRange(const Json::Value& object, const char* name, int defaultValue);
int IntInRange(const Json::Value& value, int defaultValue);
// Any number (signed, unsigned, real, or a bool as 0 or 1) as an int, a real cut toward zero
// as the int conversion cuts it; the default for a number outside the int range, which that
// conversion throws on, and for every other kind. NumberInInt64Range does the same in 64 bits.
int NumberInIntRange(const Json::Value& value, int defaultValue);
Json::Int64 NumberInInt64Range(const Json::Value& value, Json::Int64 defaultValue);
double GetJsonDouble(const Json::Value& object, const char* name, double defaultValue);
bool GetJsonBool(const Json::Value& object, const char* name, bool defaultValue);

// base plus every member of extra; existing members of base are replaced only when
// overwrite is true. Both are expected to be objects or null.
Json::Value MergeJson(Json::Value base, const Json::Value& extra, bool overwrite);

// All pieces between separators, empty ones included ("" gives one empty piece).
std::vector<std::string> StringSplit(std::string text, std::string separator);
// Non-empty pieces read as base-10 ints; throws std::invalid_argument / std::out_of_range.
std::vector<int> SplitToIntVector(std::string text, std::string separator);

std::string UInt64ToStdString(long long value);

// Objects (or null) whose members under every key are equal.
bool IsJsonEqualByKeys(const Json::Value& a, const Json::Value& b, const std::set<std::string>& keys);
// Arrays (or null) of the same length whose elements pair up by IsJsonEqualByKeys.
bool IsJsonArrayEqualByKeys(const Json::Value& a, const Json::Value& b, const std::set<std::string>& keys);
