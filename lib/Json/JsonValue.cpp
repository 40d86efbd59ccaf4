/*
 * Gives the client's value and iterator types their behaviour by keeping a live library object in
 * their raw storage and forwarding to it. Constructors build that object in place, destructors end
 * it, and the other methods reach it through ValueAccess. Element access returns references into
 * the same tree, reinterpreted rather than copied, so they last as long as the element does. Const
 * look-ups answer a wrong kind or a missing member with one shared null, whereas the non-const
 * operators may create what they name.
 */
#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonValue.h"
#include <memory>
#include <string>

namespace Json {
inline namespace ulvo {

// Wrap treats a library value in a tree as a Value, so equal size is required, not just enough
// room.
static_assert(sizeof(JsonLib::Value) == sizeof(Value), "storage must match the library's value");
static_assert(alignof(JsonLib::Value) <= alignof(Value), "storage alignment too small");
static_assert(sizeof(JsonLib::ConstIterator) == sizeof(ValueConstIterator), "iterator storage");
static_assert(sizeof(JsonLib::Iterator) == sizeof(ValueIterator), "iterator storage");
// Kinds are cast by number in the constructor and in type(), so these must agree.
static_assert(static_cast<int>(JsonLib::kObject) == static_cast<int>(objectValue), "kind numbers");
static_assert(static_cast<int>(JsonLib::kArray) == static_cast<int>(arrayValue), "kind numbers");
static_assert(static_cast<int>(JsonLib::kUInt) == static_cast<int>(uintValue), "kind numbers");

namespace {
using A = ValueAccess;

// Refers to the library's static null, so the reference outlives the value that was asked.
const Value& NullRef()
{
    return A::Wrap(JsonLib::Value::nullSingleton());
}
} // namespace

Value::Value(ValueType type)
{
    new (m_storage) JsonLib::Value(static_cast<JsonLib::ValueType>(type));
}
Value::Value(Int value)
{
    new (m_storage) JsonLib::Value(value);
}
Value::Value(UInt value)
{
    new (m_storage) JsonLib::Value(value);
}
// Int64 and long long are distinct types here, so each has an overload; both store the signed
// kind.
Value::Value(Int64 value)
{
    new (m_storage) JsonLib::Value(static_cast<JsonLib::Value::Int64>(value));
}
Value::Value(UInt64 value)
{
    new (m_storage) JsonLib::Value(static_cast<JsonLib::Value::UInt64>(value));
}
Value::Value(long long value)
{
    new (m_storage) JsonLib::Value(static_cast<JsonLib::Value::Int64>(value));
}
Value::Value(unsigned long long value)
{
    new (m_storage) JsonLib::Value(static_cast<JsonLib::Value::UInt64>(value));
}
Value::Value(double value)
{
    new (m_storage) JsonLib::Value(value);
}
Value::Value(const char* text)
{
    // A null pointer becomes an empty string, not a null value.
    new (m_storage) JsonLib::Value(text ? text : "");
}
Value::Value(const char* begin, const char* end)
{
    new (m_storage) JsonLib::Value(begin, end);
}
Value::Value(const std::string& text)
{
    new (m_storage) JsonLib::Value(text);
}
Value::Value(bool value)
{
    new (m_storage) JsonLib::Value(value);
}
Value::Value(const Value& other)
{
    new (m_storage) JsonLib::Value(A::Lib(other));
}
// Takes over the tree without copying it. The source still holds a live library value, which its
// own destructor ends.
Value::Value(Value&& other) noexcept
{
    new (m_storage) JsonLib::Value(std::move(A::Lib(other)));
}
Value::~Value()
{
    std::destroy_at(&A::Lib(*this));
}

// Assigns to the live object; constructing a new one over it would leak the old tree.
Value& Value::operator=(const Value& other)
{
    A::Lib(*this) = A::Lib(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    A::Lib(*this) = std::move(A::Lib(other));
    return *this;
}

void Value::swap(Value& other) noexcept
{
    A::Lib(*this).swap(A::Lib(other));
}

ValueType Value::type() const
{
    return static_cast<ValueType>(A::Lib(*this).type());
}

bool Value::isNull() const
{
    return type() == nullValue;
}
bool Value::isBool() const
{
    return type() == booleanValue;
}
// Tests the kind, not the range: 5000000000 stored as Int64 is of the signed kind and passes,
// while 3 stored as UInt does not.
bool Value::isInt() const
{
    return type() == intValue;
}
bool Value::isInt64() const
{
    return type() == intValue;
}
bool Value::isUInt() const
{
    return type() == uintValue;
}
bool Value::isUInt64() const
{
    return type() == uintValue;
}
bool Value::isIntegral() const
{
    return type() == intValue || type() == uintValue;
}
bool Value::isDouble() const
{
    return type() == realValue;
}
bool Value::isNumeric() const
{
    const ValueType t = type();
    return t == intValue || t == uintValue || t == realValue || t == booleanValue;
}
bool Value::isString() const
{
    return type() == stringValue;
}
// Null counts as an empty array, and in isObject as an empty object. Code that needs a real
// container compares type(), as the look-ups here do.
bool Value::isArray() const
{
    return type() == arrayValue || type() == nullValue;
}
bool Value::isObject() const
{
    return type() == objectValue || type() == nullValue;
}

ArrayIndex Value::size() const
{
    return A::Lib(*this).size();
}
// For a scalar this is false, even for an empty string, since emptiness is about elements.
bool Value::empty() const
{
    return A::Lib(*this).empty();
}

void Value::clear()
{
    // The library refuses to clear scalars; clearing one leaves it as it is.
    if (type() == arrayValue || type() == objectValue)
        A::Lib(*this).clear();
}

void Value::resize(ArrayIndex newSize)
{
    A::Lib(*this).resize(newSize);
}
bool Value::operator!() const
{
    return isNull();
}
// Tests for null and nothing else: false, 0 and an empty string all convert to true.
Value::operator bool() const
{
    return !isNull();
}

// Writing access: a null becomes an array and a missing element is added as null. Reading through
// a non-const value can therefore change it.
Value& Value::operator[](ArrayIndex index)
{
    return A::Wrap(A::Lib(*this)[index]);
}
Value& Value::operator[](int index)
{
    return A::Wrap(A::Lib(*this)[index]);
}
// On a null value, v["a"]["b"] = 1 builds {"a":{"b":1}}, as each step creates its missing member.
Value& Value::operator[](const char* key)
{
    return A::Wrap(A::Lib(*this)[key]);
}
Value& Value::operator[](const std::string& key)
{
    return A::Wrap(A::Lib(*this)[key]);
}

// The kind is checked first because the library raises an error when a scalar is indexed. An index
// past the end gives null.
const Value& Value::operator[](ArrayIndex index) const
{
    if (type() != arrayValue)
        return NullRef();
    return A::Wrap(static_cast<const JsonLib::Value&>(A::Lib(*this))[index]);
}

const Value& Value::operator[](int index) const
{
    if (index < 0)
        return NullRef();
    return (*this)[static_cast<ArrayIndex>(index)];
}

// Does not add a missing member. Since the null returned can be indexed again, v["a"]["b"] on a
// const value reads as null when a is absent.
const Value& Value::operator[](const char* key) const
{
    if (type() != objectValue || !key)
        return NullRef();
    const JsonLib::Value* found = A::Lib(*this).find(key, key + std::char_traits<char>::length(key));
    return found ? A::Wrap(*found) : NullRef();
}

const Value& Value::operator[](const std::string& key) const
{
    if (type() != objectValue)
        return NullRef();
    const JsonLib::Value* found = A::Lib(*this).find(key.data(), key.data() + key.size());
    return found ? A::Wrap(*found) : NullRef();
}

Value Value::get(ArrayIndex index, const Value& defaultValue) const
{
    return isValidIndex(index) ? (*this)[index] : defaultValue;
}

// The default stands in for a missing member only: for {"n":null}, get("n", 5) returns null. The
// result is a copy.
Value Value::get(const char* key, const Value& defaultValue) const
{
    return isMember(key) ? (*this)[key] : defaultValue;
}

Value Value::get(const std::string& key, const Value& defaultValue) const
{
    return isMember(key) ? (*this)[key] : defaultValue;
}

bool Value::isValidIndex(ArrayIndex index) const
{
    return type() == arrayValue && index < size();
}

Value& Value::append(const Value& value)
{
    return A::Wrap(A::Lib(*this).append(A::Lib(value)));
}
// Moves the tree in and returns the element in its new place. A null value becomes an array first.
Value& Value::append(Value&& value)
{
    return A::Wrap(A::Lib(*this).append(std::move(A::Lib(value))));
}

// The look-up gives a null pointer just for an absent name, so a member holding null is still a
// member.
bool Value::isMember(const char* key) const
{
    if (type() != objectValue || !key)
        return false;
    return A::Lib(*this).find(key, key + std::char_traits<char>::length(key)) != nullptr;
}

bool Value::isMember(const std::string& key) const
{
    if (type() != objectValue)
        return false;
    return A::Lib(*this).find(key.data(), key.data() + key.size()) != nullptr;
}

void Value::removeMember(const char* key)
{
    if (type() == objectValue && key)
        A::Lib(*this).removeMember(key);
}

void Value::removeMember(const std::string& key)
{
    if (type() == objectValue)
        A::Lib(*this).removeMember(key);
}

bool Value::removeMember(const std::string& key, Value* removed)
{
    if (type() != objectValue)
        return false;
    return A::Lib(*this).removeMember(key, removed ? &A::Lib(*removed) : nullptr);
}

bool Value::removeIndex(ArrayIndex index, Value* removed)
{
    if (type() != arrayValue)
        return false;
    // The library writes the taken value through its pointer, so it gets a target even when the
    // caller wants none. Removing index 1 of [a,b,c] leaves [a,c].
    JsonLib::Value scratch;
    return A::Lib(*this).removeIndex(index, removed ? &A::Lib(*removed) : &scratch);
}

// The names are copies, so a caller can remove members while going through them.
Value::Members Value::getMemberNames() const
{
    if (type() != objectValue)
        return Members();
    return A::Lib(*this).getMemberNames();
}

std::string Value::toStyledString() const
{
    return A::Lib(*this).toStyledString();
}

// Different kinds order by kind number before value: a signed 1 sorts below an unsigned 0 and is
// not equal to an unsigned 1.
int Value::compare(const Value& other) const
{
    return A::Lib(*this).compare(A::Lib(other));
}
bool Value::operator<(const Value& other) const
{
    return A::Lib(*this) < A::Lib(other);
}
bool Value::operator<=(const Value& other) const
{
    return A::Lib(*this) <= A::Lib(other);
}
bool Value::operator>(const Value& other) const
{
    return A::Lib(*this) > A::Lib(other);
}
bool Value::operator>=(const Value& other) const
{
    return A::Lib(*this) >= A::Lib(other);
}
bool Value::operator==(const Value& other) const
{
    return A::Lib(*this) == A::Lib(other);
}
bool Value::operator!=(const Value& other) const
{
    return A::Lib(*this) != A::Lib(other);
}

// A scalar or null gives equal begin and end, so a loop over it runs zero times.
Value::const_iterator Value::begin() const
{
    ValueConstIterator it;
    A::Lib(it) = static_cast<const JsonLib::Value&>(A::Lib(*this)).begin();
    return it;
}

Value::const_iterator Value::end() const
{
    ValueConstIterator it;
    A::Lib(it) = static_cast<const JsonLib::Value&>(A::Lib(*this)).end();
    return it;
}

Value::iterator Value::begin()
{
    ValueIterator it;
    A::Lib(it) = A::Lib(*this).begin();
    return it;
}

Value::iterator Value::end()
{
    ValueIterator it;
    A::Lib(it) = A::Lib(*this).end();
    return it;
}

// Iterators -----------------------------------------------------------------

ValueConstIterator::ValueConstIterator()
{
    new (m_storage) JsonLib::ConstIterator();
}
ValueConstIterator::ValueConstIterator(const ValueConstIterator& other)
{
    new (m_storage) JsonLib::ConstIterator(A::Lib(other));
}
// Makes a read-only iterator at the same position as a writable one.
ValueConstIterator::ValueConstIterator(const ValueIterator& other)
{
    new (m_storage) JsonLib::ConstIterator(A::Lib(other));
}
ValueConstIterator& ValueConstIterator::operator=(const ValueConstIterator& other)
{
    A::Lib(*this) = A::Lib(other);
    return *this;
}
ValueConstIterator::~ValueConstIterator()
{
    std::destroy_at(&A::Lib(*this));
}

// The member name as a string value, or the position as a number for an array element.
Value ValueConstIterator::key() const
{
    return A::Make(A::Lib(*this).key());
}
UInt ValueConstIterator::index() const
{
    return A::Lib(*this).index();
}
std::string ValueConstIterator::name() const
{
    return A::Lib(*this).name();
}
const Value& ValueConstIterator::operator*() const
{
    return A::Wrap(*A::Lib(*this));
}
const Value* ValueConstIterator::operator->() const
{
    return &A::Wrap(*A::Lib(*this));
}
ValueConstIterator& ValueConstIterator::operator++()
{
    ++A::Lib(*this);
    return *this;
}
ValueConstIterator ValueConstIterator::operator++(int)
{
    ValueConstIterator before(*this);
    ++A::Lib(*this);
    return before;
}
ValueConstIterator& ValueConstIterator::operator--()
{
    --A::Lib(*this);
    return *this;
}
ValueConstIterator ValueConstIterator::operator--(int)
{
    ValueConstIterator before(*this);
    --A::Lib(*this);
    return before;
}
bool ValueConstIterator::operator==(const ValueConstIterator& other) const
{
    return A::Lib(*this) == A::Lib(other);
}
bool ValueConstIterator::operator!=(const ValueConstIterator& other) const
{
    return A::Lib(*this) != A::Lib(other);
}

ValueIterator::ValueIterator()
{
    new (m_storage) JsonLib::Iterator();
}
ValueIterator::ValueIterator(const ValueIterator& other)
{
    new (m_storage) JsonLib::Iterator(A::Lib(other));
}
ValueIterator& ValueIterator::operator=(const ValueIterator& other)
{
    A::Lib(*this) = A::Lib(other);
    return *this;
}
ValueIterator::~ValueIterator()
{
    std::destroy_at(&A::Lib(*this));
}

Value ValueIterator::key() const
{
    return A::Make(A::Lib(*this).key());
}
UInt ValueIterator::index() const
{
    return A::Lib(*this).index();
}
std::string ValueIterator::name() const
{
    return A::Lib(*this).name();
}
// Const applies to the iterator, not the element: assigning through *it changes the tree.
Value& ValueIterator::operator*() const
{
    return A::Wrap(*A::Lib(*this));
}
Value* ValueIterator::operator->() const
{
    return &A::Wrap(*A::Lib(*this));
}
ValueIterator& ValueIterator::operator++()
{
    ++A::Lib(*this);
    return *this;
}
ValueIterator ValueIterator::operator++(int)
{
    ValueIterator before(*this);
    ++A::Lib(*this);
    return before;
}
ValueIterator& ValueIterator::operator--()
{
    --A::Lib(*this);
    return *this;
}
ValueIterator ValueIterator::operator--(int)
{
    ValueIterator before(*this);
    --A::Lib(*this);
    return before;
}
bool ValueIterator::operator==(const ValueIterator& other) const
{
    return A::Lib(*this) == A::Lib(other);
}
bool ValueIterator::operator!=(const ValueIterator& other) const
{
    return A::Lib(*this) != A::Lib(other);
}

} // namespace ulvo
} // namespace Json
