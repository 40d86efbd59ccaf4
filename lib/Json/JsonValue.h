#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// The client's JSON value. Storage, parsing and writing are jsoncpp's; the kinds,
// the kind tests and the conversions are the client's own, because server data
// writes numbers as numbers or as numeric strings and every reader must take both.
//
// Conversions (as*) throw std::runtime_error with a fixed message when a value cannot
// be converted; nothing else here throws for data it reads. Server data is outside
// input: convert it inside JsonTryConvert (lib/Json/JsonGuard.h) or read members with
// the getters of dupfromtq/src/jsonutils.h, which take a default.
//
// The type lives in an inline namespace so that it never clashes with the library's
// own symbols; code names it Json::Value. Include this header (or lib/Json/UlvoJson.h),
// never the library's headers. A value is not thread-safe; copies are independent.
namespace Json {
inline namespace ulvo {

using Int = int;
using UInt = unsigned int;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using LargestInt = Int64;
using LargestUInt = UInt64;
using ArrayIndex = unsigned int;

enum ValueType { nullValue = 0, intValue, uintValue, realValue, stringValue, booleanValue, arrayValue, objectValue };

class ValueIterator;
class ValueConstIterator;
struct ValueAccess;

class Value
{
public:
    using Members = std::vector<std::string>;
    using iterator = ValueIterator;
    using const_iterator = ValueConstIterator;
    using Int = Json::Int;
    using UInt = Json::UInt;
    using Int64 = Json::Int64;
    using UInt64 = Json::UInt64;
    using LargestInt = Json::LargestInt;
    using LargestUInt = Json::LargestUInt;
    using ArrayIndex = Json::ArrayIndex;

    Value(ValueType type = nullValue);
    Value(Int value);
    Value(UInt value);
    Value(Int64 value);
    Value(UInt64 value);
    // qint64 and quint64 are long long on this platform, distinct from Int64.
    Value(long long value);
    Value(unsigned long long value);
    Value(double value);
    Value(const char* text);
    Value(const char* begin, const char* end);
    Value(const std::string& text);
    Value(bool value);
    Value(std::nullptr_t) = delete;
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();

    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    void swap(Value& other) noexcept;

    ValueType type() const;

    // Kind tests: isInt and isUInt test the kind, not the range; isArray and
    // isObject are also true for null, so a missing member passes a shape test.
    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isInt64() const;
    bool isUInt() const;
    bool isUInt64() const;
    bool isIntegral() const;
    bool isDouble() const;
    bool isNumeric() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Lenient conversions; see the class comment.
    Int asInt() const;
    UInt asUInt() const;
    Int64 asInt64() const;
    UInt64 asUInt64() const;
    LargestInt asLargestInt() const;
    LargestUInt asLargestUInt() const;
    double asDouble() const;
    float asFloat() const;
    std::string asString() const;
    bool asBool() const;

    // Elements of an array or members of an object; 0 for anything else.
    ArrayIndex size() const;
    bool empty() const;
    void clear();
    void resize(ArrayIndex newSize);
    bool operator!() const;
    explicit operator bool() const;

    // Writing access turns a null value into an array or object as needed.
    Value& operator[](ArrayIndex index);
    Value& operator[](int index);
    Value& operator[](const char* key);
    Value& operator[](const std::string& key);
    // Reading access never fails: a missing member or element, or a lookup on a value
    // of another kind, yields null.
    const Value& operator[](ArrayIndex index) const;
    const Value& operator[](int index) const;
    const Value& operator[](const char* key) const;
    const Value& operator[](const std::string& key) const;

    Value get(ArrayIndex index, const Value& defaultValue) const;
    Value get(const char* key, const Value& defaultValue) const;
    Value get(const std::string& key, const Value& defaultValue) const;
    bool isValidIndex(ArrayIndex index) const;
    Value& append(const Value& value);
    Value& append(Value&& value);

    bool isMember(const char* key) const;
    bool isMember(const std::string& key) const;
    void removeMember(const char* key);
    void removeMember(const std::string& key);
    bool removeMember(const std::string& key, Value* removed);
    bool removeIndex(ArrayIndex index, Value* removed);
    // Member names in the object's order (sorted byte-wise); empty for non-objects.
    Members getMemberNames() const;

    std::string toStyledString() const;

    int compare(const Value& other) const;
    bool operator<(const Value& other) const;
    bool operator<=(const Value& other) const;
    bool operator>(const Value& other) const;
    bool operator>=(const Value& other) const;
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const;

    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();

private:
    friend struct ValueAccess;
    // Holds the library's value in place; children of a tree are library values that
    // are read through this same layout, so this must stay the only member.
    static constexpr std::size_t kStorageSize = 40;
    alignas(alignof(void*)) unsigned char m_storage[kStorageSize];
};

// Iteration over the elements of an array or the members of an object.
class ValueConstIterator
{
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = const Value;
    using difference_type = std::ptrdiff_t;
    using reference = const Value&;
    using pointer = const Value*;

    ValueConstIterator();
    ValueConstIterator(const ValueConstIterator& other);
    ValueConstIterator(const ValueIterator& other);
    ValueConstIterator& operator=(const ValueConstIterator& other);
    ~ValueConstIterator();

    // The member name (a string) or the element index (an unsigned integer).
    Value key() const;
    // The element index, or -1 (as unsigned) for an object member.
    UInt index() const;
    // The member name, or empty for an array element.
    std::string name() const;

    reference operator*() const;
    pointer operator->() const;
    ValueConstIterator& operator++();
    ValueConstIterator operator++(int);
    ValueConstIterator& operator--();
    ValueConstIterator operator--(int);
    bool operator==(const ValueConstIterator& other) const;
    bool operator!=(const ValueConstIterator& other) const;

private:
    friend struct ValueAccess;
    static constexpr std::size_t kStorageSize = 16;
    alignas(alignof(void*)) unsigned char m_storage[kStorageSize];
};

class ValueIterator
{
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = Value&;
    using pointer = Value*;

    ValueIterator();
    ValueIterator(const ValueIterator& other);
    ValueIterator& operator=(const ValueIterator& other);
    ~ValueIterator();

    Value key() const;
    UInt index() const;
    std::string name() const;

    reference operator*() const;
    pointer operator->() const;
    ValueIterator& operator++();
    ValueIterator operator++(int);
    ValueIterator& operator--();
    ValueIterator operator--(int);
    bool operator==(const ValueIterator& other) const;
    bool operator!=(const ValueIterator& other) const;

private:
    friend struct ValueAccess;
    friend class ValueConstIterator;
    static constexpr std::size_t kStorageSize = 16;
    alignas(alignof(void*)) unsigned char m_storage[kStorageSize];
};

} // namespace ulvo
} // namespace Json
