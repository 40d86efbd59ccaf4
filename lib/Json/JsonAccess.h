#pragma once
// Private to lib/Json: how our value and iterator types reach the library objects they
// hold. Include after lib/Json/JsonLib.h.
#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonValue.h"
#include <new>
#include <utility>

namespace Json {
inline namespace ulvo {

struct ValueAccess
{
    static JsonLib::Value& Lib(Value& v) { return *std::launder(reinterpret_cast<JsonLib::Value*>(v.m_storage)); }
    static const JsonLib::Value& Lib(const Value& v)
    {
        return *std::launder(reinterpret_cast<const JsonLib::Value*>(v.m_storage));
    }
    // A library value inside a tree, seen as ours: the layouts are the same, and our
    // type adds no state of its own.
    static Value& Wrap(JsonLib::Value& v) { return *reinterpret_cast<Value*>(&v); }
    static const Value& Wrap(const JsonLib::Value& v) { return *reinterpret_cast<const Value*>(&v); }

    static Value Make(JsonLib::Value&& v)
    {
        Value result;
        Lib(result) = std::move(v);
        return result;
    }

    static JsonLib::ConstIterator& Lib(ValueConstIterator& it)
    {
        return *std::launder(reinterpret_cast<JsonLib::ConstIterator*>(it.m_storage));
    }
    static const JsonLib::ConstIterator& Lib(const ValueConstIterator& it)
    {
        return *std::launder(reinterpret_cast<const JsonLib::ConstIterator*>(it.m_storage));
    }
    static JsonLib::Iterator& Lib(ValueIterator& it)
    {
        return *std::launder(reinterpret_cast<JsonLib::Iterator*>(it.m_storage));
    }
    static const JsonLib::Iterator& Lib(const ValueIterator& it)
    {
        return *std::launder(reinterpret_cast<const JsonLib::Iterator*>(it.m_storage));
    }
    static void* Storage(ValueConstIterator& it) { return it.m_storage; }
    static void* Storage(ValueIterator& it) { return it.m_storage; }
    static void* Storage(Value& v) { return v.m_storage; }
};

} // namespace ulvo
} // namespace Json
