#pragma once
// Private to lib/Json (and to benchmarks that measure the library itself): the
// library's own headers. Include this FIRST, before any header of ours: the client's
// Json::Value sits in an inline namespace, so once it is declared the bare name
// Json::Value is ambiguous, and the aliases below are how our code names the
// library's types.
#include <json/json.h>

namespace JsonLib {
using Value = ::Json::Value;
using ValueType = ::Json::ValueType;
using ConstIterator = ::Json::ValueConstIterator;
using Iterator = ::Json::ValueIterator;
using CharReaderBuilder = ::Json::CharReaderBuilder;
using CharReader = ::Json::CharReader;
using ArrayIndex = ::Json::ArrayIndex;
// The classic writers are marked deprecated; their exact output is what the client
// has always written.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
using FastWriter = ::Json::FastWriter;
using StyledWriter = ::Json::StyledWriter;
#pragma GCC diagnostic pop
constexpr ValueType kNull = ::Json::nullValue;
constexpr ValueType kInt = ::Json::intValue;
constexpr ValueType kUInt = ::Json::uintValue;
constexpr ValueType kReal = ::Json::realValue;
constexpr ValueType kString = ::Json::stringValue;
constexpr ValueType kBool = ::Json::booleanValue;
constexpr ValueType kArray = ::Json::arrayValue;
constexpr ValueType kObject = ::Json::objectValue;
} // namespace JsonLib
